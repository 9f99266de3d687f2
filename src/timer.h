// Emulated time: a fixed pool of timers at absolute emulated times, the local time of every CPU, and the
// choice of which CPU runs next for how many cycles so that none runs past the earliest timer.
#pragma once

constexpr int TIMER_POOL_SIZE = 256;
constexpr double TIME_NEVER = 1e30;

// Times are seconds relative to timer_time_base, a whole number of seconds kept apart for precision.
struct TimerNode {
    TimerNode* next;
    TimerNode* previous;
    void (*callback)(int parameter);
    int parameter;
    int enabled;
    double period; // 0 for a one-shot timer
    double start;
    double expire;
    int active; // on the active list (else on the free list)
};

// Why a CPU does not run (bits of CpuTimingState::suspend).
enum CpuSuspendReason : int {
    CPUSUSP_HALT = 1,
    CPUSUSP_RESET = 2,
    CPUSUSP_TRIGGER = 8,
    CPUSUSP_DISABLED = 16,
};

struct CpuTimingState {
    int* icount;
    void (*skip_cycles)(int cycles);
    int cpunum;
    int suspend;
    int trigger;
    int held; // the current suspension is a hold: the missed time is caught up on resume
    int cycles_taken; // removed from the running slice by timer cuts, triggers and a self-suspend's burn: not run
    int cycles_cut;   // those of cuts and triggers alone, which the CPU's total of cycles run leaves out too
    double local_time;
    double cycles_per_second;
    double seconds_per_cycle;
    double overclock;
};

extern TimerNode* timer_active_list;
extern double timer_global_time;
extern double timer_time_base;
extern double cpu_cycles_per_second[];
extern double cpu_seconds_per_cycle[];

void timer_system_init();

// Never null: an exhausted pool ends the program with a message.
TimerNode* timer_create_periodic(double duration, int parameter, void (*callback)(int));
TimerNode* timer_create_oneshot(double duration, int parameter, void (*callback)(int));
void timer_restart(TimerNode* timer, double duration);
void timer_free(TimerNode* timer);
double timer_elapsed(const TimerNode* timer);
double timer_remaining(const TimerNode* timer);
double timer_current_time();
double timer_started_at(const TimerNode* timer);
double timer_expires_at(const TimerNode* timer);
// Timers free in the pool.
int timer_free_count();

// Scheduling: 1 and a CPU with its cycle budget, or 0 when every CPU has reached the next timer (those that
// were due have fired).
int timer_next_cpu_slice(int* cpu, int* cycles);
void timer_account_cpu_cycles(int cpu, int cycles_run);

void timer_change_cpu_suspend(int cpu, int set, int reasons);
void timer_change_cpu_hold(int cpu, int set, int reasons);
int timer_cpu_suspended_for(int cpu, int reasons);
int timer_cpu_held_for(int cpu, int reasons);
void timer_cpu_wait_trigger(int cpu, int trigger);
void timer_cpu_hold_trigger(int cpu, int trigger);
void timer_fire_trigger(int trigger);
double timer_cpu_overclock(int cpu);
void timer_cpu_set_overclock(int cpu, double factor);
// The timing record of CPU n (for tests and the scheduler's queries).
const CpuTimingState& timer_cpu_state(int cpu);
