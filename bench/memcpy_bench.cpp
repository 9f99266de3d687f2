// The reference figure the pixel benchmarks are compared with.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

// Copies between two equal buffers, allocated before the timed loop, and reports bytes per second.
static void BM_Memcpy(benchmark::State& state)
{
    const size_t bytes = static_cast<size_t>(state.range(0));
    std::vector<unsigned char> src(bytes, 0x5a), dst(bytes);
    for (auto _ : state) {
        std::memcpy(dst.data(), src.data(), bytes);
        // Nothing reads dst, so without these two barriers the compiler could drop the copy.
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
}
// Sizes in bytes: 512, 1024 and 524288.
BENCHMARK(BM_Memcpy)->Arg(16 * 16 * 2)->Arg(16 * 16 * 4)->Arg(512 * 256 * 4);
