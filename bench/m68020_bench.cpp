// The general 68000-family core, set to its 68000 model, on the mix68k program from RAM through the real memory
// system: emulated instructions per second (items) and emulated cycles per second, beside the fast core's figures.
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

void BM_Mix68kGeneralCore(benchmark::State& state)
{
    const Mix68kRun& run = runs[state.range(0)];
    std::string error;
    std::vector<uint8_t> image;
    FlatMachine machine;
    if (!read_mix68k_image(OVIK_SOURCE_DIR "/../shared/bench/mix68k.bin", run.frames, image, error) ||
        !machine.start(CPU_68020, error) || !load_image(machine, image, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    machine.activate();
    m68k_select_model(M68K_TYPE_68000);
    int64_t cycles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        machine.clear_all();
        load_image(machine, image, error);
        machine.reset();
        state.ResumeTiming();
        while (!(m68k_cpu.stopped & 1))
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
BENCHMARK(BM_Mix68kGeneralCore)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
