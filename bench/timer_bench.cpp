// Timer insertions and expiries per second with 32 active timers, as a board with chips and latches has.
#include "cpuintrf.h"
#include "timer.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int ACTIVE_TIMERS = 32;

long long expiries = 0;

void count_expiry(int)
{
    expiries++;
}

// 32 periodic timers with unrelated periods between 1 and 13 ms, so that the order keeps changing.
void start_active_timers()
{
    cpuintrf_setup();
    timer_system_init();
    for (int k = 0; k < ACTIVE_TIMERS; k++)
        timer_create_periodic(1e-3 * (1.0 + 0.37 * k), k, count_expiry);
}

void BM_TimerExpiry(benchmark::State& state)
{
    start_active_timers();
    expiries = 0;
    int cpu = 0, cycles = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(timer_next_cpu_slice(&cpu, &cycles));
    state.SetItemsProcessed(expiries);
    state.counters["expiries/s"] = benchmark::Counter(static_cast<double>(expiries), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TimerExpiry);

void BM_TimerInsertion(benchmark::State& state)
{
    start_active_timers();
    double duration = 0;
    for (auto _ : state) {
        // Durations sweep across the span of the active timers, so insertions land all along the list.
        duration += 0.73e-3;
        if (duration > 14e-3)
            duration -= 14e-3;
        TimerNode* timer = timer_create_oneshot(duration, 0, count_expiry);
        timer_free(timer);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["insertions/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TimerInsertion);

} // namespace
