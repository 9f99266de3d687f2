// Both 68000 cores on the mix68k program, from RAM through the real memory system: emulated instructions per
// second (items) and emulated cycles per second. The general core runs as its 68000 model.
#include "cpu/m68000/m68000.h"
#include "cpu/m68000/m68kovik/m68kovik_state.h"
#include "flat_machine.h"
#include "m68k_image.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int SLICE_CYCLES = 200000;

struct Mix68kRun {
    uint32_t frames;
    int64_t instructions;   // executed up to and including the final STOP
    uint32_t checksum;
};
constexpr Mix68kRun runs[] = {
    {1000, 4296437, 0x127D294C},
    {46700, 200225805, 0xA3684783},
};

// How the benchmark drives one core: its CPU type, what it needs once its context is live, and its STOP state.
struct Core68k {
    int cpu_type;
    void (*prepare)();
    bool (*stopped)();
};
const Core68k fast_core = {CPU_68000, [] {}, [] { return (m68000_context.irq_state & M68000_IRQ_STOPPED) != 0; }};
const Core68k general_core = {CPU_68020, [] { m68k_select_model(M68K_TYPE_68000); },
                              [] { return (m68k_cpu.stopped & 1) != 0; }};

void run_mix68k(benchmark::State& state, const Core68k& core)
{
    const Mix68kRun& run = runs[state.range(0)];
    std::string error;
    std::vector<uint8_t> image;
    FlatMachine machine;
    if (!read_mix68k_image(OVIK_SOURCE_DIR "/../shared/bench/mix68k.bin", run.frames, image, error) ||
        !machine.start(core.cpu_type, error) || !load_image(machine, image, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    machine.activate();
    core.prepare();
    int64_t cycles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        machine.clear_all();
        load_image(machine, image, error);
        machine.reset();
        state.ResumeTiming();
        while (!core.stopped())
            cycles += machine.run(SLICE_CYCLES);
    }
    uint32_t checksum = read_long(machine, MIX68K_CHECKSUM);
    machine.deactivate();
    if (checksum != run.checksum) {
        state.SkipWithError("wrong checksum");
        return;
    }
    state.SetItemsProcessed(state.iterations() * run.instructions);
    state.counters["cycles_per_second"] = benchmark::Counter(static_cast<double>(cycles), benchmark::Counter::kIsRate);
}

void BM_Mix68k(benchmark::State& state) { run_mix68k(state, fast_core); }
void BM_Mix68kGeneralCore(benchmark::State& state) { run_mix68k(state, general_core); }
BENCHMARK(BM_Mix68k)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Mix68kGeneralCore)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
