// The general 68000-family core in each of its four models (the input's first byte picks it) from memory
// the rest of the input fills.
#include "cpu/m68000/m68kovik/m68kovik_state.h"
#include "cpu_run.h"
#include "cpuintrf.h"
#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An empty input has no model byte, and size - 1 would wrap around to a huge length.
    if (size == 0)
        return 0;
    // The callback runs after the machine's reset, so the core's first instruction already runs on
    // the chosen model. Model numbers start at 1: a first byte of 6 gives 1 + 6 % 4 = 3.
    fuzz_run_cpu(CPU_68020, data + 1, size - 1, [](uint8_t model) { m68k_select_model(1u + model % 4u); }, data[0]);
    return 0;
}

std::vector<std::vector<uint8_t>> fuzz_seeds()
{
    const std::vector<uint8_t> program = {0x00, 0x0f, 0x80, 0x00, 0x00, 0x00, 0x00, 0x08, 0x70, 0x05, 0x41, 0xf9, 0x00, 0x0f,
                                          0x20, 0x00, 0xd0, 0x80, 0x30, 0xc0, 0x51, 0xc8, 0xff, 0xfa, 0x23, 0xfc,
                                          0x00, 0x00, 0x00, 0x01, 0x00, 0x20, 0x00, 0x00, 0x23, 0xfc, 0x00, 0x00,
                                          0x00, 0x03, 0x00, 0x20, 0x00, 0x04, 0x46, 0xfc, 0x20, 0x00, 0x4e, 0x7a,
                                          0x08, 0x01, 0x4e, 0x40};
    std::vector<std::vector<uint8_t>> seeds;
    for (uint8_t model = 0; model < 4; model++) {
        std::vector<uint8_t> seed{model};
        seed.insert(seed.end(), program.begin(), program.end());
        seeds.push_back(seed);
    }
    for (std::vector<uint8_t>& slice : fuzz_cpu_seeds({}, "selftest.p1", 512)) {
        // seeds.size() is 4 for the first slice and grows by one with each push, so up to four
        // slices get the bytes 4 to 7, which the modulo turns into each model once.
        slice.insert(slice.begin(), uint8_t(seeds.size()));
        seeds.push_back(slice);
    }
    return seeds;
}
