// CPU set-up, machine reset, the main loop and the frame laid out in slices.
#include "cpuexec.h"

#include "hiscore.h"
#include "inptport_hooks.h"
#include "machine.h"
#include "machine_frame.h"
#include "osdepend.h"
#include "sndintrf.h"
#include "timer.h"
#include "ui_popup.h"

#include <algorithm>
#include <cstdint>

namespace {

// Sets the CPUs up, resets the machine and runs it until a quit, handing each core the slices of
// time the timer system picks. cpu_init_all comes first; cpu_run_loop then repeats reset, slices
// and clean-up. Within a frame, cpu_slice_tick raises the per-frame interrupts at slice ends and,
// after the last slice, starts the next frame and schedules the end of the blank. Requests to
// reset, quit, save or load are noted in shared variables, which the loop checks between slices.
// Each CPU's counters and interrupt timers sit in cpu_frame.
struct CpuFrameState {
    int iloops; // per-frame interrupts still to come this frame; -1 for a disabled audio CPU
    int64_t totalcycles; // wide so that long runs never overflow; reported modulo 2^32
    int slices_to_interrupt;
    int slices_per_interrupt; // -1: no per-frame interrupts
    TimerNode* interrupt_ref_timer; // restarted at each per-frame interrupt, never fires
    double interrupt_period;
    TimerNode* timed_interrupt_timer;
    double timed_interrupt_period;
};

CpuFrameState cpu_frame[MAX_CPU];

double frame_period = 0;
double frame_rate = 0;
double scanline_period = 0;
double scanline_rate = 0;
int slices_per_frame = 1;
int slices_left = 1;
double slice_period = 0;
TimerNode* slice_timer = nullptr;
TimerNode* timeslice_timer = nullptr;
TimerNode* refresh_timer = nullptr;

int frame_counter = 0;
int quit_requested = 0;
int reset_requested = 0;
// 1 asks for a save, 2 for a load, 0 means nothing is pending; other values are dropped when
// processed.
int state_request = 0;
char state_request_slot = 0;
// Frames left before the watchdog resets the machine; -1 until the first watchdog access after a
// reset arms it.
int32_t watchdog_counter = -1;
// Length of the slice last handed out. It keeps its value between slices, so it means something
// only while executing_cpu is set.
int cycles_running = 0;
// The CPU inside cpunum_execute, or -1 between slices (timer callbacks, state requests).
int executing_cpu = -1;

const MachineDefinition& board()
{
    return *Machine->machine_definition;
}

const MachineCpu& cpu_slot(int cpu)
{
    return board().cpu[cpu];
}

// What the active CPU has run of its slice so far: nothing unless it is the one executing (a callback or
// another CPU's handler asks between its slices); cut cycles still in the counter are not run.
int cycles_run_in_slice()
{
    if (activecpu != executing_cpu)
        return 0;
    // With 1000 cycles granted, 300 still in the counter and 200 cut by the timer system, 500 have
    // been run.
    return cycles_running - activecpu_get_icount() - timer_cpu_state(activecpu).cycles_taken;
}

double elapsed_or_zero(const TimerNode* timer)
{
    return timer ? timer_elapsed(timer) : 0.0;
}

// The handle is taken by reference and cleared, so freeing it a second time does nothing.
void free_timer(TimerNode*& timer)
{
    if (timer)
        timer_free(timer);
    timer = nullptr;
}

// A CPU with 4 interrupts per frame starts at 3. The count drops after each handler has run, so
// the handler sees 3, 2, 1 and then 0 at the last one.
void set_iloops()
{
    for (int cpu = 0; cpu < cpu_count; cpu++)
        cpu_frame[cpu].iloops = timer_cpu_suspended_for(cpu, CPUSUSP_DISABLED)
            ? -1
            : cpu_slot(cpu).vblank_interrupts_per_frame - 1;
}

void cpu_start_frame()
{
    hiscore_update();
    update_input_ports();
    set_iloops();
}

// A quit asked for elsewhere in the same frame is kept: the frame update only adds its own.
void request_quit_after_frame()
{
    if (machine_frame_update())
        quit_requested = 1;
}

void cpu_vblank_end_callback(int)
{
    if (board().video_attributes & VIDEO_UPDATE_AT_VBLANK)
        request_quit_after_frame();
    input_ports_vblank_end();
    // The test for > 0 keeps an unarmed watchdog (-1) from counting.
    if (watchdog_counter > 0 && --watchdog_counter == 0) {
        error_log_printf("reset caused by the watchdog\n");
        reset_requested = 1;
    }
    frame_counter++;
    timer_restart(refresh_timer, TIME_NEVER);
}

// The end of a slice: per-frame interrupts that are due, and the end of the frame after the last slice.
// An argument of -1 marks a catch-up tick at set-up, which raises no interrupts.
void cpu_slice_tick(int argument)
{
    for (int cpu = 0; cpu < cpu_count; cpu++) {
        CpuFrameState& frame = cpu_frame[cpu];
        if (frame.slices_per_interrupt == -1) {
            // Without per-frame interrupts the reference timer restarts once per frame, at the
            // last slice, which matches the one-frame interrupt_period such a CPU gets.
            if (slices_left == 1)
                timer_restart(frame.interrupt_ref_timer, TIME_NEVER);
            continue;
        }
        if (--frame.slices_to_interrupt != 0)
            continue;
        if (argument != -1) {
            int (*vblank_interrupt)() = cpu_slot(cpu).vblank_interrupt;
            // A suspended CPU misses the interrupt, but its counters below still move on, so it
            // stays in step with the frame when it resumes.
            if (vblank_interrupt && cpu_is_running(cpu)) {
                // The handler runs with its own CPU active, so calls such as cpu_getiloops answer
                // for that CPU.
                activecpu_push(cpu);
                cpu_deliver_interrupt_result(cpu, vblank_interrupt());
                activecpu_pop();
            }
            frame.iloops--;
        }
        frame.slices_to_interrupt = frame.slices_per_interrupt;
        timer_restart(frame.interrupt_ref_timer, TIME_NEVER);
    }

    if (--slices_left != 0)
        return;
    // The frame is drawn here, at the start of the blank, unless the board asks for it at the end;
    // cpu_vblank_end_callback tests the same flag the other way round, so each frame is updated
    // once.
    if (!(board().video_attributes & VIDEO_UPDATE_AT_VBLANK))
        request_quit_after_frame();
    timer_create_oneshot(board().vblank_duration * 1e-6, 0, cpu_vblank_end_callback);
    cpu_start_frame();
    slices_left = slices_per_frame;
}

// The first slice has a length of its own, so a one-shot timer ends it. From here on a periodic
// timer takes over the handle, and the tick for that first slice is made by hand.
void cpu_first_slice_callback(int)
{
    slice_timer = timer_create_periodic(slice_period, 0, cpu_slice_tick);
    cpu_slice_tick(0);
}

void cpu_slice_trigger_callback(int)
{
    timer_fire_trigger(TRIG_SLICE_END);
}

// timed_interrupts_per_second: 1-49999 a frequency, 50000 and above a period in nanoseconds.
double timed_interrupt_period_of(int rate)
{
    if (rate > 49999)
        return rate * 1e-9;
    if (rate >= 1)
        return 1.0 / rate;
    return 0;
}

void cpu_setup_frame_timing()
{
    const MachineDefinition& machine = board();
    double fps = machine.frames_per_second;
    int sync_slices = machine.cpu_slices_per_frame < 1 ? 1 : machine.cpu_slices_per_frame;
    // These triggers only divide the frame so that CPUs can wait for each other; they are
    // independent of slice_period. At 60 frames and 10 slices per frame the trigger fires 600
    // times a second.
    timeslice_timer = timer_create_periodic(1.0 / (fps * sync_slices), 0, cpu_slice_trigger_callback);

    frame_period = 1.0 / fps;
    frame_rate = fps;
    refresh_timer = timer_create_oneshot(TIME_NEVER, 0, nullptr);
    if (machine.vblank_duration) {
        int lines = Machine->visible_rect.max_y - Machine->visible_rect.min_y + 1;
        // The visible lines share what the blank leaves of the frame: at 60 fps, a blank of 2500
        // microseconds and 224 lines, about 63.2 microseconds each.
        scanline_period = (frame_period - machine.vblank_duration * 1e-6) / (lines > 0 ? lines : 1);
    } else {
        scanline_period = frame_period / (machine.screen_height > 0 ? machine.screen_height : 1);
    }
    scanline_rate = 1.0 / scanline_period;

    int most = 1;
    for (int cpu = 0; cpu < cpu_count; cpu++)
        if (cpu_slot(cpu).vblank_interrupts_per_frame > most)
            most = cpu_slot(cpu).vblank_interrupts_per_frame;
    // Finds the smallest multiple of the highest interrupt count that every non-zero count
    // divides. Counts of 4 and 6 start at 6, which 4 does not divide, and end at 12: one CPU is
    // then interrupted every 3 slices, the other every 2.
    slices_per_frame = most;
    for (bool divides_all = false; !divides_all; ) {
        divides_all = true;
        for (int cpu = 0; cpu < cpu_count; cpu++) {
            int count = cpu_slot(cpu).vblank_interrupts_per_frame;
            if (count > 0 && slices_per_frame % count != 0)
                divides_all = false;
        }
        if (!divides_all)
            slices_per_frame += most;
    }

    for (int cpu = 0; cpu < cpu_count; cpu++) {
        int count = cpu_slot(cpu).vblank_interrupts_per_frame;
        CpuFrameState& frame = cpu_frame[cpu];
        frame.slices_per_interrupt = frame.slices_to_interrupt = count > 0 ? slices_per_frame / count : -1;
    }
    slice_period = 1.0 / (slices_per_frame * fps);
    slices_left = slices_per_frame;

    for (int cpu = 0; cpu < cpu_count; cpu++) {
        CpuFrameState& frame = cpu_frame[cpu];
        const MachineCpu& slot = cpu_slot(cpu);
        // The per-CPU timers of the previous run are released here, not in
        // cpu_remove_frame_timers, which frees just the three machine-wide ones.
        free_timer(frame.interrupt_ref_timer);
        free_timer(frame.timed_interrupt_timer);
        int count = slot.vblank_interrupts_per_frame;
        frame.interrupt_period = 1.0 / (fps * (count > 0 ? count : 1));
        frame.interrupt_ref_timer = timer_create_oneshot(TIME_NEVER, 0, nullptr);
        frame.timed_interrupt_period = timed_interrupt_period_of(slot.timed_interrupts_per_second);
        // A period of 0 would fire once and leave a dead handle that the next reset frees.
        if (slot.timed_interrupts_per_second != 0 && frame.timed_interrupt_period > 0)
            frame.timed_interrupt_timer = timer_create_periodic(frame.timed_interrupt_period, cpu,
                cpu_periodic_interrupt_callback);
        else if (slot.timed_interrupts_per_second != 0)
            error_log_printf("cpu #%d: timed interrupt rate %d ignored\n", cpu, slot.timed_interrupts_per_second);
    }

    // Slices end at multiples of slice_period, shifted so that the blank after the last ends on a frame boundary.
    double first = slice_period - machine.vblank_duration * 1e-6;
    // A blank longer than a slice puts the first slice end in the past. At 60 fps with 4 slices, a
    // slice is 4167 microseconds; a 5000 microsecond blank gives -833, so one catch-up tick is
    // made and the first real one comes after 3333. The ticks restart the reference timers, so
    // those must exist by now.
    while (first < 0) {
        cpu_slice_tick(-1);
        first += slice_period;
    }
    slice_timer = timer_create_oneshot(first, 0, cpu_first_slice_callback);
}

void cpu_remove_frame_timers()
{
    free_timer(timeslice_timer);
    free_timer(refresh_timer);
    free_timer(slice_timer);
}

void cpu_reset_line_callback(int parameter)
{
    // The CPU number is in the low byte and the line state above it, as cpu_drive_reset_line packs
    // them.
    int cpu = parameter & 0xff;
    int state = parameter >> 8;
    if (cpu >= cpu_count)
        return;
    if (state == IRQSTATE_ASSERT) {
        timer_change_cpu_suspend(cpu, 1, CPUSUSP_RESET);
        return;
    }
    // A pulse resets the CPU whether or not it was held; releasing the line resets it only if it
    // was held, so a repeated clear does not restart a running CPU. The reset comes before the
    // suspension is lifted.
    if (state == IRQSTATE_PULSE || (state == IRQSTATE_CLEAR && timer_cpu_suspended_for(cpu, CPUSUSP_RESET)))
        cpunum_reset(cpu, cpu_slot(cpu).reset_param, cpu_irq_ack_callbacks[cpu]);
    timer_change_cpu_suspend(cpu, 0, CPUSUSP_RESET);
}

void cpu_halt_line_callback(int parameter)
{
    int cpu = parameter & 0xff;
    int state = parameter >> 8;
    if (cpu >= cpu_count)
        return;
    // A pulse matches neither case and leaves the halt state as it was.
    if (state == IRQSTATE_ASSERT)
        timer_change_cpu_suspend(cpu, 1, CPUSUSP_HALT);
    else if (state == IRQSTATE_CLEAR)
        timer_change_cpu_suspend(cpu, 0, CPUSUSP_HALT);
}

} // namespace

// Runs one save or load pass for the shared state under tag 0, then one per CPU under tag cpu + 1,
// the tags cpu_init_all registers with. Each CPU is made active with its banking set before its
// pass. Saving and loading both come through here, so they visit the tags in the same order.
void cpu_state_passes(void (*pass)())
{
    state_save_set_current_tag(0);
    pass();
    for (int cpu = 0; cpu < cpu_count; cpu++) {
        activecpu_push(cpu);
        activecpu_reset_banking();
        state_save_set_current_tag(cpu + 1);
        pass();
        activecpu_pop();
    }
    state_save_set_current_tag(0);
}

namespace {

// The registry's view of a host file; the host moves at most 4 GiB less one byte per call.
StateFile host_state_file(FakeFileHandle* handle)
{
    static constexpr size_t most = UINT32_MAX;
    return StateFile{
        handle,
        [](void* file) { return osd_fsize(static_cast<FakeFileHandle*>(file)); },
        [](void* file, void* buffer, size_t length) -> size_t {
            return osd_fread(static_cast<FakeFileHandle*>(file), buffer, static_cast<uint32_t>(std::min(length, most)));
        },
        [](void* file, const void* buffer, size_t length) -> size_t {
            size_t written = 0;
            const uint8_t* bytes = static_cast<const uint8_t*>(buffer);
            // Long blocks go out in several calls. A short write ends the loop, and the smaller
            // total returned tells the caller that it failed.
            while (written < length) {
                uint32_t chunk = static_cast<uint32_t>(std::min(length - written, most));
                uint32_t done = osd_fwrite(static_cast<FakeFileHandle*>(file), bytes + written, chunk);
                written += done;
                if (done < chunk)
                    break;
            }
            return written;
        },
    };
}

void watchdog_rearm()
{
    if (watchdog_counter == -1)
        error_log_printf("watchdog armed\n");
    // Three seconds counted in frames: 180 at 60 fps. Each further access starts the count afresh.
    watchdog_counter = static_cast<int32_t>(board().frames_per_second * 3);
}

} // namespace

int cpu_init_all()
{
    cpuintrf_setup();
    for (int cpu = 0; cpu < MAX_CPU; cpu++) {
        int type = board().cpu[cpu].cpu_type & CPU_TYPE_MASK;
        // The first empty slot ends the list, so CPUs must fill the slots without gaps.
        if (type == CPU_NONE)
            break;
        state_save_set_current_tag(cpu + 1);
        if (cpunum_init_core(cpu, type) != 0) {
            state_save_set_current_tag(0);
            return 1;
        }
        cpu_interrupts_init(cpu, cpunum_default_irq_vector(cpu));
        cpu_frame[cpu] = CpuFrameState{};
    }
    state_save_set_current_tag(0);
    cpu_interrupts_register_state();
    state_save_register_int32("cpu", 0, "watchdog count", &watchdog_counter, 1);
    timer_system_init();
    return 0;
}

void cpu_exit_all()
{
    for (int cpu = 0; cpu < cpu_count; cpu++)
        cpunum_exit_core(cpu);
}

void cpu_run_loop()
{
    quit_requested = 0;
    for (;;) {
        cpu_reset_machine();
        // Cleared after the reset, so a request raised by the reset's own steps does not cause
        // another one. A quit raised there is kept.
        reset_requested = 0;
        while (!quit_requested && !reset_requested) {
            // No CPU is executing at this point, so a save or load never catches one in mid-slice.
            if (state_request)
                cpu_process_state_request();
            int cpu = 0;
            // When no CPU gets a slice, the loop goes round again and looks at the requests first.
            if (timer_next_cpu_slice(&cpu, &cycles_running)) {
                executing_cpu = cpu;
                int ran = cpunum_execute(cpu, cycles_running);
                executing_cpu = -1;
                // Cycles that timer cuts and triggers took from the slice were not run.
                cpu_frame[cpu].totalcycles += ran - timer_cpu_state(cpu).cycles_taken;
                timer_account_cpu_cycles(cpu, ran);
            }
        }
        // The frame timers go before the next reset, which creates new ones and overwrites these
        // handles.
        cpu_remove_frame_timers();
        hiscore_close();
        tracking_level_leave();
        if (quit_requested)
            break;
    }
}

void cpu_reset_machine()
{
    error_log_printf("Machine reset\n");
    tracking_level_enter();
    hiscore_init(Machine->game_definition->name);
    hiscore_reset();
    cpu_setup_frame_timing();
    watchdog_counter = -1;
    sound_reset();

    // An audio CPU is kept disabled when sound is off; for other CPUs every reason to be suspended
    // is cleared. This comes before init_machine, so suspensions that the board's set-up asks for
    // are not wiped out.
    for (int cpu = 0; cpu < cpu_count; cpu++) {
        if ((cpu_slot(cpu).cpu_type & CPU_FLAG_AUDIO) && Machine->sound_sample_rate == 0)
            timer_change_cpu_suspend(cpu, 1, CPUSUSP_DISABLED);
        else
            timer_change_cpu_suspend(cpu, 0, ~0);
        cpu_interrupts_reset(cpu);
        cpu_frame[cpu].totalcycles = 0;
    }
    if (board().init_machine)
        board().init_machine();
    // The cores are reset only after init_machine, so they start on what it has set up.
    for (int cpu = 0; cpu < cpu_count; cpu++)
        cpunum_reset(cpu, cpu_slot(cpu).reset_param, cpu_irq_ack_callbacks[cpu]);

    cpu_start_frame();
    frame_counter = 0;
    state_save_after_reset();
}

void machine_request_reset()
{
    reset_requested = 1;
}

void machine_request_quit()
{
    quit_requested = 1;
}

// Only notes the request; a second one before the loop gets to it replaces the first.
void cpu_request_state(int mode, char slot)
{
    state_request = mode;
    state_request_slot = slot;
}

void cpu_cancel_state_request()
{
    state_request = 0;
}

namespace {

// The new file takes the old one's place only when it is whole; either way the handle is closed.
bool save_state_file(FakeFileHandle* handle)
{
    state_save_save_begin(host_state_file(handle));
    cpu_state_passes(state_save_save_continue);
    if (state_save_save_finish() != 0) {
        osd_fclose(handle);
        return false;
    }
    return osd_fcommit(handle) == 0;
}

} // namespace

void cpu_process_state_request()
{
    int mode = state_request;
    // Cleared before the work starts, so a request is tried once even if it fails.
    state_request = 0;
    if (mode != 1 && mode != 2)
        return;
    bool writing = mode == 1;
    const char slot_name[2] = {state_request_slot, 0};
    FakeFileHandle* handle = osd_fopen(Machine->game_definition->name, slot_name, FILEKIND_STATE, writing ? 1 : 0);
    if (writing) {
        // save_state_file closes the handle on success and on failure, so this branch must not
        // close it again.
        if (!handle || !save_state_file(handle))
            ui_show_popup_message("Error: State could not be saved");
        return;
    }
    if (!handle)
        return;
    // The passes and the finish run only if the file was accepted at the start; otherwise the
    // running state is left alone here.
    if (state_save_load_begin(host_state_file(handle)) == 0) {
        cpu_state_passes(state_save_load_continue);
        state_save_load_finish();
    }
    osd_fclose(handle);
}

// The change is made by a timer with no delay instead of inside the call, so a CPU's handler may
// use it on its own CPU. CPU 1 travels as state * 256 + 1.
void cpu_drive_reset_line(int cpu, int state)
{
    timer_create_oneshot(0, state * 256 + cpu, cpu_reset_line_callback);
}

void cpu_drive_halt_line(int cpu, int state)
{
    timer_create_oneshot(0, state * 256 + cpu, cpu_halt_line_callback);
}

// A number outside the CPUs in use counts as not running.
int cpu_is_running(int cpu)
{
    if (cpu < 0 || cpu >= cpu_count)
        return 0;
    return timer_cpu_suspended_for(cpu, CPUSUSP_HALT | CPUSUSP_RESET | CPUSUSP_DISABLED) ? 0 : 1;
}

int cycles_currently_ran()
{
    if (!activecpu_or_log("cycles_currently_ran"))
        return 0;
    return cycles_run_in_slice();
}

int cycles_left_to_run()
{
    if (!activecpu_or_log("cycles_left_to_run"))
        return 0;
    return activecpu_get_icount();
}

int cpu_gettotalcycles()
{
    if (!activecpu_or_log("cpu_gettotalcycles"))
        return 0;
    int64_t total = cpu_frame[activecpu].totalcycles + cycles_run_in_slice();
    // Wraps modulo 2^32 and turns negative past 2^31 - 1; compare two readings by their unsigned
    // difference.
    return static_cast<int>(static_cast<uint32_t>(total));
}

int cpu_geticount()
{
    if (!activecpu_or_log("cpu_geticount"))
        return 0;
    const CpuFrameState& frame = cpu_frame[activecpu];
    // Cycles until the next per-frame interrupt: with one per frame at 60 fps, 4 ms gone and a 3
    // MHz clock, 38000 are left. An overdue interrupt gives 0.
    double left = (frame.interrupt_period - elapsed_or_zero(frame.interrupt_ref_timer))
        * cpu_cycles_per_second[activecpu];
    return left < 0 ? 0 : static_cast<int>(left);
}

int cpu_getiloops()
{
    if (!activecpu_or_log("cpu_getiloops"))
        return 0;
    return cpu_frame[activecpu].iloops;
}

int cpu_scale_by_frame_elapsed(int value)
{
    // A quarter into the frame, 256 gives 64. A result of 0, or one that reaches the full value,
    // returns the value itself, so at the very start of a frame the answer is 256 and not 0.
    // Negative values work the same way mirrored.
    int scaled = static_cast<int>(elapsed_or_zero(refresh_timer) * value * frame_rate);
    bool inside = value > 0 ? (scaled > 0 && scaled < value) : (scaled < 0 && scaled > value);
    return inside ? scaled : value;
}

// Lines since the blank ended; the count runs on past the last visible line during the next blank.
int cpu_current_scanline()
{
    return static_cast<int>(elapsed_or_zero(refresh_timer) * scanline_rate);
}

double cpu_scanline_period()
{
    return scanline_period;
}

int cpu_current_hpos()
{
    double elapsed = elapsed_or_zero(refresh_timer);
    int line = static_cast<int>(elapsed * scanline_rate);
    // The time left over after the whole lines, as a fraction of a line, scaled to the screen
    // width: half a line on a 320 pixel screen gives 160.
    return static_cast<int>(scanline_rate * (elapsed - line * scanline_period) * board().screen_width);
}

int cpu_current_frame()
{
    return frame_counter;
}

// The address and data do not matter: any access through these handlers, read or write and of any
// width, rearms the watchdog, and the reads return 0.
void watchdog_reset_w(uint32_t, uint8_t)
{
    watchdog_rearm();
}

uint8_t watchdog_reset_r(uint32_t)
{
    watchdog_rearm();
    return 0;
}

void watchdog_reset16_w(uint32_t, uint16_t, uint16_t)
{
    watchdog_rearm();
}

uint16_t watchdog_reset16_r(uint32_t, uint16_t)
{
    watchdog_rearm();
    return 0;
}

void watchdog_reset32_w(uint32_t, uint32_t, uint32_t)
{
    watchdog_rearm();
}

uint32_t watchdog_reset32_r(uint32_t, uint32_t)
{
    watchdog_rearm();
    return 0;
}
