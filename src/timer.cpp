#include "timer.h"

#include "cpuintrf.h"
#include "machine.h"
#include "osdepend.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

TimerNode* timer_active_list = nullptr;
double timer_global_time = 0;
double timer_time_base = 0;
double cpu_cycles_per_second[MAX_CPU];
double cpu_seconds_per_cycle[MAX_CPU];

namespace {

// Timers due within this much of each other keep their order of insertion.
constexpr double TIMER_ORDER_SLACK = 1e-9;

TimerNode timer_pool[TIMER_POOL_SIZE];
TimerNode* timer_free_list = nullptr;
CpuTimingState cpu_timing[MAX_CPU];
int timing_cpu_count = 0;
CpuTimingState* timer_running_cpu = nullptr;
int timer_last_cpu = 0;
TimerNode* timer_in_callback = nullptr;
// The callback timer was restarted or freed by its own callback: the firing loop leaves it alone.
int timer_callback_modified = 0;

double sort_time(const TimerNode* timer)
{
    return timer->enabled ? timer->expire : TIME_NEVER;
}

// Truncated cycles in a span of time, held inside int so that "never" gives a large budget, not overflow.
int cycles_in(double seconds, double cycles_per_second)
{
    double cycles = seconds * cycles_per_second;
    if (cycles >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (cycles <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(cycles);
}

// The caller's present: inside a running slice, the point the running CPU has reached.
double time_now()
{
    if (timer_running_cpu) {
        long long pending = static_cast<long long>(timer_running_cpu->cycles_taken) + *timer_running_cpu->icount;
        if (pending > 0)
            return timer_global_time - static_cast<double>(pending) * timer_running_cpu->seconds_per_cycle;
    }
    return timer_global_time;
}

void list_insert(TimerNode* timer)
{
    double key = sort_time(timer) + TIMER_ORDER_SLACK;
    TimerNode* previous = nullptr;
    TimerNode* node = timer_active_list;
    while (node && sort_time(node) <= key) {
        previous = node;
        node = node->next;
    }
    timer->previous = previous;
    timer->next = node;
    if (node)
        node->previous = timer;
    if (previous)
        previous->next = timer;
    else
        timer_active_list = timer;
}

void list_remove(TimerNode* timer)
{
    if (timer->previous)
        timer->previous->next = timer->next;
    else
        timer_active_list = timer->next;
    if (timer->next)
        timer->next->previous = timer->previous;
    timer->next = timer->previous = nullptr;
}

void release_to_pool(TimerNode* timer)
{
    list_remove(timer);
    timer->active = 0;
    timer->next = timer_free_list;
    timer_free_list = timer;
}

// Misuse of a timer handle (not from the pool, or already back on the free list) must not touch the lists.
bool is_active_timer(const TimerNode* timer, const char* operation)
{
    if (!timer) {
        error_log_printf("%s() called with a null timer\n", operation);
        return false;
    }
    if (timer < timer_pool || timer >= timer_pool + TIMER_POOL_SIZE) {
        error_log_printf("%s() called with a timer outside the pool\n", operation);
        return false;
    }
    if (!timer->active) {
        error_log_printf("%s() called with a timer that is not active\n", operation);
        return false;
    }
    return true;
}

// A CPU that stops itself burns the rest of its slice as its core would spend it (a Z80 counts R on, in whole
// units). What the burn takes was not run: it joins the taken cycles, so the present stays at the stop.
void burn_remaining_cycles(CpuTimingState& cpu, int cycles)
{
    const int before = *cpu.icount;
    if (cpu.skip_cycles)
        cpu.skip_cycles(cycles);
    else
        *cpu.icount -= cycles;
    cpu.cycles_taken += before - *cpu.icount;
}

// Cuts and triggers only end the slice early: the cycles they take were never run, so exactly they leave the
// counter, never rounded up to a core's burn unit nor counted in its registers.
void take_slice_cycles(CpuTimingState& cpu, int cycles)
{
    cpu.cycles_taken += cycles;
    cpu.cycles_cut += cycles;
    *cpu.icount -= cycles;
}

// A timer due before the end of the running slice shortens it so that the timer fires on time.
void cut_running_slice(double expire, double now, double duration)
{
    CpuTimingState* cpu = timer_running_cpu;
    if (!cpu || !(expire < timer_global_time))
        return;
    int cycles = duration == 0 ? 0 : cycles_in(expire - now, cpu->cycles_per_second) + 1;
    long long excess = static_cast<long long>(*cpu->icount) - cycles;
    if (excess > 0)
        take_slice_cycles(*cpu, static_cast<int>(excess));
}

TimerNode* create_timer(double duration, int parameter, void (*callback)(int), double period)
{
    double now = time_now();
    TimerNode* timer = timer_free_list;
    if (!timer) {
        // Callers keep and use the handle without testing it; a null here would crash far from the cause.
        std::fprintf(stderr, "Out of timers: all %d timers are in use\n", TIMER_POOL_SIZE);
        error_log_printf("Out of timers: all %d timers are in use\n", TIMER_POOL_SIZE);
        std::exit(1);
    }
    timer_free_list = timer->next;
    timer->callback = callback;
    timer->parameter = parameter;
    timer->enabled = 1;
    timer->period = period;
    timer->start = now;
    timer->expire = now + duration;
    timer->active = 1;
    list_insert(timer);
    cut_running_slice(timer->expire, now, duration);
    return timer;
}

bool valid_cpu(int cpu, const char* operation)
{
    if (cpu >= 0 && cpu < timing_cpu_count)
        return true;
    error_log_printf("%s() called for invalid cpu num!\n", operation);
    return false;
}

// Chooses the next CPU below the target time; fails when each has reached it (or lies within a cycle).
bool pick_cpu(int* out_cpu, int* out_cycles, double target)
{
    int cpu = timer_last_cpu;
    for (int visited = 0; visited < timing_cpu_count; visited++) {
        cpu = (cpu + 1) % timing_cpu_count;
        CpuTimingState& state = cpu_timing[cpu];
        if (state.suspend || state.local_time >= target)
            continue;
        *out_cpu = cpu;
        timer_last_cpu = cpu;
        int cycles = cycles_in(target - state.local_time, state.cycles_per_second);
        *out_cycles = cycles;
        if (cycles > 0) {
            timer_running_cpu = &state;
            timer_global_time = state.local_time + cycles * state.seconds_per_cycle;
            return true;
        }
        break;
    }
    // A CPU that stopped itself inside an instruction stands at the instruction's end, which may lie past the
    // timer that wakes it: its time never goes back.
    for (int n = 0; n < timing_cpu_count; n++) {
        CpuTimingState& state = cpu_timing[n];
        if (state.suspend && !state.held) {
            if (target > state.local_time)
                state.local_time = target;
            state.cycles_taken = 0;
        }
    }
    return false;
}

double first_expiry()
{
    return timer_active_list ? sort_time(timer_active_list) : TIME_NEVER;
}

} // namespace

void timer_system_init()
{
    timer_global_time = 0;
    timer_time_base = 0;
    timer_running_cpu = nullptr;
    timer_in_callback = nullptr;
    timer_callback_modified = 0;

    timer_active_list = nullptr;
    timer_free_list = nullptr;
    for (int i = TIMER_POOL_SIZE - 1; i >= 0; i--) {
        timer_pool[i] = TimerNode{};
        timer_pool[i].next = timer_free_list;
        timer_free_list = &timer_pool[i];
    }

    timing_cpu_count = cpu_count;
    for (int n = 0; n < timing_cpu_count; n++) {
        const CpuInterface* row = cputype_interface(cpunum_get_type(n));
        CpuTimingState& state = cpu_timing[n];
        state = CpuTimingState{};
        state.suspend = CPUSUSP_RESET;
        state.cpunum = n;
        state.icount = row->icount;
        state.skip_cycles = row->skip_cycles;
        timer_cpu_set_overclock(n, row->overclock);
    }
    timer_last_cpu = timing_cpu_count - 1;
}

TimerNode* timer_create_periodic(double duration, int parameter, void (*callback)(int))
{
    return create_timer(duration, parameter, callback, duration);
}

TimerNode* timer_create_oneshot(double duration, int parameter, void (*callback)(int))
{
    return create_timer(duration, parameter, callback, 0);
}

void timer_restart(TimerNode* timer, double duration)
{
    if (!is_active_timer(timer, "timer_restart"))
        return;
    double now = time_now();
    timer->start = now;
    timer->expire = now + duration;
    list_remove(timer);
    list_insert(timer);
    cut_running_slice(timer->expire, now, duration);
    if (timer == timer_in_callback)
        timer_callback_modified = 1;
}

void timer_free(TimerNode* timer)
{
    if (!is_active_timer(timer, "timer_free"))
        return;
    if (timer == timer_in_callback)
        timer_callback_modified = 1;
    release_to_pool(timer);
}

double timer_elapsed(const TimerNode* timer)
{
    return time_now() - timer->start;
}

double timer_remaining(const TimerNode* timer)
{
    return timer->expire - time_now();
}

double timer_current_time()
{
    return time_now() + timer_time_base;
}

double timer_started_at(const TimerNode* timer)
{
    return timer->start + timer_time_base;
}

double timer_expires_at(const TimerNode* timer)
{
    return timer->expire + timer_time_base;
}

int timer_free_count()
{
    int count = 0;
    for (const TimerNode* node = timer_free_list; node; node = node->next)
        count++;
    return count;
}

int timer_next_cpu_slice(int* cpu, int* cycles)
{
    double end = first_expiry();
    if (pick_cpu(cpu, cycles, end))
        return 1;

    while (timer_active_list && sort_time(timer_active_list) <= end) {
        TimerNode* timer = timer_active_list;
        timer_global_time = timer->expire;
        timer_in_callback = timer;
        timer_callback_modified = 0;
        if (timer->callback)
            timer->callback(timer->parameter);
        timer_in_callback = nullptr;
        if (timer_callback_modified)
            continue;
        if (timer->period == 0) {
            release_to_pool(timer);
        } else {
            timer->start = timer->expire;
            timer->expire += timer->period;
            list_remove(timer);
            list_insert(timer);
        }
    }

    timer_last_cpu = timing_cpu_count - 1;
    return pick_cpu(cpu, cycles, first_expiry()) ? 1 : 0;
}

void timer_account_cpu_cycles(int cpu, int cycles_run)
{
    if (!valid_cpu(cpu, "timer_account_cpu_cycles"))
        return;
    CpuTimingState& state = cpu_timing[cpu];
    // A CPU that suspended itself in this slice counts what it ran too: the instruction that stopped it may
    // charge its cycles after the handler that did so.
    if (!state.suspend || &state == timer_running_cpu) {
        state.local_time += (static_cast<double>(cycles_run) - state.cycles_taken) * state.seconds_per_cycle;
        state.cycles_taken = 0;
    }
    // Keep relative times below about a second so that they hold their precision.
    if (state.local_time >= 1.0) {
        for (int n = 0; n < timing_cpu_count; n++)
            cpu_timing[n].local_time -= 1.0;
        for (TimerNode* timer = timer_active_list; timer; timer = timer->next) {
            timer->start -= 1.0;
            timer->expire -= 1.0;
        }
        timer_time_base += 1.0;
    }
    state.cycles_cut = 0;
    timer_global_time = state.local_time;
    timer_running_cpu = nullptr;
}

void timer_change_cpu_suspend(int cpu, int set, int reasons)
{
    if (!valid_cpu(cpu, "timer_change_cpu_suspend"))
        return;
    CpuTimingState& state = cpu_timing[cpu];
    int old_suspend = state.suspend;
    int old_held = state.held;
    state.suspend = set ? (old_suspend | reasons) : (old_suspend & ~reasons);
    state.held = 0;

    if (&state == timer_running_cpu) {
        // The running CPU suspending itself: its slice ends here, and the accounting after the slice sets its
        // time from what it ran (a resume in the same slice leaves that to it as well).
        int remaining = *state.icount;
        if (old_suspend == 0 && state.suspend != 0 && remaining > 0)
            burn_remaining_cycles(state, remaining);
    } else if (old_suspend != 0 && state.suspend == 0 && !old_held) {
        double now = time_now();
        if (now > state.local_time)
            state.local_time = now;
        state.cycles_taken = 0;
    }
}

void timer_change_cpu_hold(int cpu, int set, int reasons)
{
    if (!valid_cpu(cpu, "timer_change_cpu_hold"))
        return;
    timer_change_cpu_suspend(cpu, set, reasons);
    if (set)
        cpu_timing[cpu].held = 1;
}

int timer_cpu_suspended_for(int cpu, int reasons)
{
    if (!valid_cpu(cpu, "timer_cpu_suspended_for"))
        return 0;
    return (cpu_timing[cpu].suspend & reasons) && !cpu_timing[cpu].held ? 1 : 0;
}

int timer_cpu_held_for(int cpu, int reasons)
{
    if (!valid_cpu(cpu, "timer_cpu_held_for"))
        return 0;
    return (cpu_timing[cpu].suspend & reasons) && cpu_timing[cpu].held ? 1 : 0;
}

void timer_cpu_wait_trigger(int cpu, int trigger)
{
    if (!valid_cpu(cpu, "timer_cpu_wait_trigger"))
        return;
    timer_change_cpu_suspend(cpu, 1, CPUSUSP_TRIGGER);
    cpu_timing[cpu].trigger = trigger;
}

void timer_cpu_hold_trigger(int cpu, int trigger)
{
    if (!valid_cpu(cpu, "timer_cpu_hold_trigger"))
        return;
    timer_change_cpu_hold(cpu, 1, CPUSUSP_TRIGGER);
    cpu_timing[cpu].trigger = trigger;
}

void timer_fire_trigger(int trigger)
{
    if (CpuTimingState* running = timer_running_cpu) {
        int remaining = *running->icount;
        if (remaining > 0)
            take_slice_cycles(*running, remaining);
    }
    for (int n = 0; n < timing_cpu_count; n++) {
        CpuTimingState& state = cpu_timing[n];
        if (state.suspend && state.trigger == trigger) {
            timer_change_cpu_suspend(n, 0, CPUSUSP_TRIGGER);
            state.trigger = 0;
        }
    }
}

double timer_cpu_overclock(int cpu)
{
    if (!valid_cpu(cpu, "timer_cpu_overclock"))
        return 0;
    return cpu_timing[cpu].overclock;
}

void timer_cpu_set_overclock(int cpu, double factor)
{
    if (!valid_cpu(cpu, "timer_cpu_set_overclock"))
        return;
    CpuTimingState& state = cpu_timing[cpu];
    state.overclock = factor;
    state.cycles_per_second = Machine->machine_definition->cpu[cpu].cpu_clock * factor;
    state.seconds_per_cycle = 1.0 / state.cycles_per_second;
    cpu_cycles_per_second[cpu] = state.cycles_per_second;
    cpu_seconds_per_cycle[cpu] = state.seconds_per_cycle;
}

const CpuTimingState& timer_cpu_state(int cpu)
{
    return cpu_timing[cpu];
}
