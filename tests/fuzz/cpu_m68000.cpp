// The fast 68000 core from memory the input fills.
#include "cpu_run.h"
#include "cpuintrf.h"
#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_run_cpu(CPU_68000, data, size);
    return 0;
}

std::vector<std::vector<uint8_t>> fuzz_seeds()
{
    // SSP 0x0F8000, PC 8: moveq, a loop of adds and stores through (a0)+ into RAM, the bank's page and an
    // interrupt level through the handler page, interrupts let in, an odd-address word write, trap #0.
    const std::vector<uint8_t> program = {0x00, 0x0f, 0x80, 0x00, 0x00, 0x00, 0x00, 0x08, 0x70, 0x05, 0x41, 0xf9, 0x00, 0x0f,
                                          0x20, 0x00, 0xd0, 0x80, 0x30, 0xc0, 0x51, 0xc8, 0xff, 0xfa, 0x33, 0xfc,
                                          0x00, 0x01, 0x00, 0x20, 0x00, 0x00, 0x33, 0xfc, 0x00, 0x03, 0x00, 0x20,
                                          0x00, 0x02, 0x46, 0xfc, 0x20, 0x00, 0x31, 0xfc, 0x12, 0x34, 0x7f, 0xff,
                                          0x4e, 0x40};
    return fuzz_cpu_seeds({program}, "selftest.p1", 512);
}
