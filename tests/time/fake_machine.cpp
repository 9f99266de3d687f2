/*
 * Puts a test board around fake cores and offers two ways to run it: the normal run loop, ended by
 * quit_at, or run_until, which drives the scheduler slice by slice itself. The constructor
 * installs the CPU rows and makes its machine current, init starts the CPUs, and the destructor
 * undoes this in a fixed order. The cores record into this object's event list, so it must outlive
 * every run.
 */
#include "time/fake_machine.h"

#include "cpuexec.h"
#include "state.h"
#include "timer.h"

namespace {

constexpr int BOARD_CPU_TYPES[2] = {CPU_Z80, CPU_68000};

uint32_t unmapped_read(uint32_t) { return 0; }
void unmapped_write(uint32_t, uint32_t) {}
void no_op_base(uint32_t) {}

// The row parameters the scheduler reads: interrupt lines and defaults per type, an unmapped 8-bit bus.
CpuInterface scheduler_row(int type)
{
    CpuInterface base{};
    base.irq_line_count = type == CPU_Z80 ? 1 : 8;
    base.default_irq_vector = type == CPU_Z80 ? 0xff : -1;
    base.default_irq_line = type == CPU_Z80 ? -1000 : -1;
    base.overclock = 1.0;
    base.databus_width = 8;
    base.read_byte = unmapped_read;
    base.write_byte = unmapped_write;
    base.set_op_base = no_op_base;
    base.address_bits = 16;
    base.align_unit = 1;
    base.max_inst_len = 1;
    return fake_row(type, base);
}

void quit_callback(int)
{
    machine_request_quit();
}

// local_time counts from timer_time_base, so the sum is absolute: base 1.0 plus local 0.25 is
// still before 1.5.
bool some_cpu_before(double until)
{
    for (int cpu = 0; cpu < cpu_count; cpu++)
        if (timer_cpu_state(cpu).local_time + timer_time_base < until)
            return true;
    return false;
}

} // namespace

FakeMachine::FakeMachine(const BoardLayout& board)
{
    for (int cpu = 0; cpu < 2; cpu++) {
        int type = BOARD_CPU_TYPES[cpu];
        rows_[cpu] = scheduler_row(type);
        // The row is passed by address, so it lives in a member rather than a local.
        cpuintrf_replace_row(type, &rows_[cpu]);
        FakeCpuCore& core = fake_cpu_core(type);
        // Wiped first, so no action or interrupt from an earlier test carries over.
        core = FakeCpuCore{};
        core.cpu = cpu;
        core.events = &events;
    }
    state_save_reset();

    for (size_t n = 0; n < board.cpus.size() && n < MAX_CPU; n++) {
        const CpuLayout& cpu = board.cpus[n];
        MachineCpu& slot = board_.cpu[n];
        // CPUs past the first share the 68000 core.
        slot.cpu_type = BOARD_CPU_TYPES[n == 0 ? 0 : 1] | cpu.flags;
        slot.cpu_clock = cpu.clock;
        slot.vblank_interrupt = cpu.vblank_interrupt;
        slot.vblank_interrupts_per_frame = cpu.vblank_interrupts_per_frame;
        slot.timed_interrupt = cpu.timed_interrupt;
        slot.timed_interrupts_per_second = cpu.timed_interrupts_per_second;
    }
    board_.frames_per_second = board.frames_per_second;
    board_.vblank_duration = board.vblank_duration;
    board_.cpu_slices_per_frame = board.cpu_slices_per_frame;
    board_.init_machine = board.init_machine;
    board_.screen_width = 320;
    board_.screen_height = 240;
    board_.default_visible_area = Rectangle{0, 319, 0, 223};
    board_.video_attributes = board.video_attributes;
    board_.vh_eof = board.vh_eof;

    game_.name = "timetest";
    game_.description = "Scheduler test board";
    game_.machine = &board_;

    machine_.game_definition = &game_;
    machine_.machine_definition = &board_;
    machine_.sound_sample_rate = board.sample_rate;
    machine_.visible_rect = board_.default_visible_area;
    previous_machine_ = Machine;
    Machine = &machine_;
}

FakeMachine::~FakeMachine()
{
    // Runs while Machine and the rows are still the fake ones; the later steps remove them.
    cpu_exit_all();
    state_save_reset();
    for (int type : BOARD_CPU_TYPES) {
        fake_cpu_core(type) = FakeCpuCore{};
        cpuintrf_replace_row(type, nullptr);
    }
    Machine = previous_machine_;
}

bool FakeMachine::init()
{
    return cpu_init_all() == 0;
}

void quit_at(double seconds)
{
    // Turns the absolute time into the delay the timer takes.
    timer_create_oneshot(seconds - timer_current_time(), 0, quit_callback);
}

// Returns at once with no CPUs. The last slices may carry a CPU past until, as the time is tested
// only between slices.
void run_until(double until)
{
    while (some_cpu_before(until)) {
        int cpu = 0, cycles = 0;
        if (timer_next_cpu_slice(&cpu, &cycles)) {
            int ran = cpunum_execute(cpu, cycles);
            // Charges the cycles really run, which can differ from those asked for.
            timer_account_cpu_cycles(cpu, ran);
        }
    }
}
