// The Z80 core from memory the input fills (its program starts at address 0).
#include "cpu_run.h"
#include "cpuintrf.h"
#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_run_cpu(CPU_Z80, data, size);
    return 0;
}

std::vector<std::vector<uint8_t>> fuzz_seeds()
{
    // ld sp,0xf000; ld hl,0x8000; ld b,16; loop: ld (hl),b; inc hl; out (0x10),a; in a,(0x11); djnz loop;
    // ld (0xc000),a (the bank's page); ld (0xc001),a (the IRQ line); im 1; ei; jp 0x4000 (into the bank)
    const std::vector<uint8_t> program = {0x31, 0x00, 0xf0, 0x21, 0x00, 0x80, 0x06, 0x10, 0x70, 0x23, 0xd3,
                                          0x10, 0xdb, 0x11, 0x10, 0xf8, 0x32, 0x00, 0xc0, 0x32, 0x01, 0xc0,
                                          0xed, 0x56, 0xfb, 0xc3, 0x00, 0x40};
    return fuzz_cpu_seeds({program}, "selftest.m1", 256);
}
