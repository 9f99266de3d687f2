/*
 * Supplies two CPU table rows backed by scripted cores, a board that uses them and a timed quit.
 * The row functions take no object argument, so they reach their state through the static cores
 * array. A FakeMachine wipes those cores and points them at its own event list, where slices,
 * resets and interrupts then leave records. The cores are shared, so just one FakeMachine can be
 * in use at a time.
 */
#include "time/fake_cpu.h"

#include "cpuexec.h"
#include "state.h"
#include "timer.h"

#include <cstring>

namespace {

FakeCpuCore cores[2];

void record(FakeCpuCore& core, FakeCpuEvent::Kind kind, int a, int b)
{
    if (core.events)
        core.events->push_back(FakeCpuEvent{kind, core.row, a, b, timer_current_time()});
}

// One set of static functions per row number, since a plain function pointer cannot say which core
// it means.
template <int Row>
struct FakeRow {
    static FakeCpuCore& core() { return cores[Row]; }
    static void init() {}
    // Keeps the callback, the cycle total and the test's action; just the lines are cleared.
    static void reset(void*)
    {
        for (int line = 0; line < 128; line++) {
            core().irq_line[line] = 0;
            core().irq_pending[line] = false;
        }
        record(core(), FakeCpuEvent::Reset, 0, 0);
    }
    static void take_pending_interrupt()
    {
        for (int line = 0; line < 128; line++) {
            if (!core().irq_pending[line])
                continue;
            core().irq_pending[line] = false;
            // Lines from 8 up get vector 0 and no callback.
            int vector = core().ack && line < 8 ? core().ack(line) : 0;
            record(core(), FakeCpuEvent::Acknowledge, line, vector);
            return;
        }
    }
    // Whole instructions run, at least one, so a slice may overshoot: a budget of 10 at cost 4
    // takes icount through 6, 2 and -2 and returns 12. icount is also reachable through the row,
    // and a change made there shifts the returned count but not cycles_executed.
    static int execute(int cycles)
    {
        FakeCpuCore& c = core();
        c.icount = cycles;
        do {
            take_pending_interrupt();
            if (c.before_instruction)
                c.before_instruction(cycles - c.icount);
            c.icount -= c.instruction_cycles;
            c.cycles_executed += c.instruction_cycles;
        } while (c.icount > 0);
        record(c, FakeCpuEvent::Execute, cycles, cycles - c.icount);
        return cycles - c.icount;
    }
    // A null dst asks for the size alone. The saved context is a dummy 0, as the state stays in
    // cores.
    static unsigned get_context(void* dst)
    {
        if (dst)
            std::memset(dst, 0, sizeof(int));
        return sizeof(int);
    }
    static void set_context(void*) {}
    static unsigned get_reg(int) { return 0; }
    static void set_reg(int, unsigned) {}
    static void set_irq_line(int line, int state)
    {
        FakeCpuCore& c = core();
        if (line < 0 || line >= 128)
            return;
        // Compares with the old level, so irq_line must be updated last.
        if (state && !c.irq_line[line])
            c.irq_pending[line] = true;
        // Releasing a line before it is taken withdraws the request.
        if (!state)
            c.irq_pending[line] = false;
        c.irq_line[line] = state;
        record(c, FakeCpuEvent::IrqLine, line, state);
    }
    static void set_irq_callback(IrqAckCallback callback) { core().ack = callback; }
    static const char* info(void*, int code)
    {
        if (code == CORE_INFO_FILE)
            return Row == 0 ? "fake_cpu_row0" : "fake_cpu_row1";
        if (code == CORE_INFO_NAME)
            return Row == 0 ? "Fake Z80" : "Fake 68000";
        return "";
    }
    static unsigned dasm(char* buffer, unsigned)
    {
        std::strcpy(buffer, "???");
        return 1;
    }
    static uint32_t read_byte(uint32_t) { return 0; }
    static void write_byte(uint32_t, uint32_t) {}
    static void set_op_base(uint32_t) {}
};

template <int Row>
CpuInterface make_row(int type, int irq_lines, int default_vector, int default_line)
{
    using R = FakeRow<Row>;
    CpuInterface row{};
    row.type_id = type;
    row.init = R::init;
    row.reset = R::reset;
    row.execute = R::execute;
    row.get_context = R::get_context;
    row.set_context = R::set_context;
    row.get_reg = R::get_reg;
    row.set_reg = R::set_reg;
    row.set_irq_line = R::set_irq_line;
    row.set_irq_callback = R::set_irq_callback;
    row.info = R::info;
    row.dasm = R::dasm;
    row.irq_line_count = irq_lines;
    row.default_irq_vector = default_vector;
    // Points into the static array, so resetting a core by assignment keeps it valid.
    row.icount = &cores[Row].icount;
    row.overclock = 1.0;
    row.default_irq_line = default_line;
    row.databus_width = 8;
    row.read_byte = R::read_byte;
    row.write_byte = R::write_byte;
    row.set_op_base = R::set_op_base;
    row.address_bits = 16;
    row.align_unit = 1;
    row.max_inst_len = 1;
    return row;
}

const CpuInterface fake_rows[2] = {
    make_row<0>(CPU_Z80, 1, 0xff, -1000),
    make_row<1>(CPU_68000, 8, -1, -1),
};

void quit_callback(int)
{
    machine_request_quit();
}

} // namespace

FakeCpuCore& fake_cpu_core(int row)
{
    return cores[row];
}

const CpuInterface& fake_cpu_row(int row)
{
    return fake_rows[row];
}

FakeMachine::FakeMachine(const BoardLayout& board)
{
    cpuintrf_replace_row(CPU_Z80, &fake_rows[0]);
    cpuintrf_replace_row(CPU_68000, &fake_rows[1]);
    for (int row = 0; row < 2; row++) {
        cores[row] = FakeCpuCore{};
        cores[row].row = row;
        // The cores now point into this object, so the destructor must reset them.
        cores[row].events = &events;
    }
    state_save_reset();

    // CPUs past MAX_CPU are ignored, and those after the second share row 1.
    for (size_t n = 0; n < board.cpus.size() && n < MAX_CPU; n++) {
        const CpuLayout& cpu = board.cpus[n];
        MachineCpu& slot = board_.cpu[n];
        // CPU 0 runs on fake row 0 (Z80 type), CPU 1 on fake row 1 (68000 type).
        slot.cpu_type = (n == 0 ? CPU_Z80 : CPU_68000) | cpu.flags;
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

// cpu_exit_all comes first, while Machine and the fake rows are still in place.
FakeMachine::~FakeMachine()
{
    cpu_exit_all();
    state_save_reset();
    for (int row = 0; row < 2; row++)
        cores[row] = FakeCpuCore{};
    cpuintrf_replace_row(CPU_Z80, nullptr);
    cpuintrf_replace_row(CPU_68000, nullptr);
    Machine = previous_machine_;
}

// Kept apart from the constructor, which wipes the cores, so a test can script them in between.
bool FakeMachine::init()
{
    return cpu_init_all() == 0;
}

void quit_at(double seconds)
{
    // The timer takes a delay: quit_at(2.0) called at 0.5 arms 1.5 seconds.
    timer_create_oneshot(seconds - timer_current_time(), 0, quit_callback);
}
