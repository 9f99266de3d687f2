// Speed of the whole system on the self-test game: emulated time per second of host time with
// throttling off and no window, i.e. the speed as a multiple of real time; and the cost of its start-up
// (ROM loading into the board's regions, machine set-up) with one frame.
#include "driver.h"
#include "drivers/selftest.h"
#include "host/host_options.h"
#include "lifecycle.h"
#include "machine.h"
#include "osdepend.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

constexpr int frames_per_run = 600;
constexpr double cps2_frame_rate = 59.633331;

int selftest_index()
{
    for (int i = 0; drivers[i]; i++)
        if (std::strcmp(drivers[i]->name, "selftest") == 0)
            return i;
    return -1;
}

} // namespace

static void BM_SelftestRealTimeMultiple(benchmark::State& state)
{
    host_options.rompath = OVIK_SELFTEST_ROMPATH;
    host_options.headless = true;
    host_options.throttle = false;
    host_options.frames = frames_per_run;
    int index = selftest_index();
    for (auto _ : state) {
        if (osd_init() != 0 || game_run_by_index(index) != 0 || !selftest_passed(selftest_results())) {
            state.SkipWithError("the self-test did not run or did not pass");
            break;
        }
        osd_exit();
    }
    state.counters["x_real_time"] = benchmark::Counter(
        double(state.iterations()) * frames_per_run / cps2_frame_rate, benchmark::Counter::kIsRate);
    state.counters["frames_per_second"] =
        benchmark::Counter(double(state.iterations()) * frames_per_run, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SelftestRealTimeMultiple)->Unit(benchmark::kMillisecond)->MinTime(2.0);

static void BM_SelftestStartupAndOneFrame(benchmark::State& state)
{
    host_options.rompath = OVIK_SELFTEST_ROMPATH;
    host_options.headless = true;
    host_options.throttle = false;
    host_options.frames = 1;
    int index = selftest_index();
    for (auto _ : state) {
        if (osd_init() != 0 || game_run_by_index(index) != 0) {
            state.SkipWithError("the self-test did not start");
            break;
        }
        osd_exit();
    }
}
BENCHMARK(BM_SelftestStartupAndOneFrame)->Unit(benchmark::kMillisecond);
