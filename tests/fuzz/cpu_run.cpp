#include "cpu_run.h"

#include "cpuintrf.h"
#include "fuzz_target.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace {

// Lives until the process ends: its teardown would run after the registries it uses are gone.
FlatMachine& machine = *new FlatMachine;

constexpr size_t FILLED_BYTES = 0x10000;

// Zeroes a large block cheaply: its whole pages are handed back to the system, which gives them back zeroed
// on the next touch (most of 16 MB is never touched by a run of a few thousand cycles).
void zero_memory(uint8_t* base, size_t length)
{
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t start = (uintptr_t(base) + page - 1) & ~(page - 1);
    const uintptr_t end = (uintptr_t(base) + length) & ~(page - 1);
    if (end <= start || madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED) != 0) {
        std::memset(base, 0, length);
        return;
    }
    std::memset(base, 0, start - uintptr_t(base));
    std::memset(reinterpret_cast<void*>(end), 0, uintptr_t(base) + length - end);
}
constexpr int RUN_CYCLES = 4000;

} // namespace

void fuzz_run_cpu(int cpu_type, const uint8_t* data, size_t size, void (*after_reset)(uint8_t), uint8_t selector)
{
    if (!machine.started()) {
        std::string error;
        if (!machine.start(cpu_type, error))
            fuzz_fail(error.c_str());
    }
    // The CPU may have written anywhere; the machine's list of poked bytes is emptied with them.
    zero_memory(machine.ram(), machine.ram_size());
    machine.clear_touched();
    if (size > 0)
        for (size_t a = 0; a < std::min<size_t>(FILLED_BYTES, machine.ram_size()); a++)
            machine.poke(uint32_t(a), data[a % size]);
    machine.reset();
    if (after_reset) {
        machine.activate();
        after_reset(selector);
        machine.deactivate();
    }
    machine.run(RUN_CYCLES);
}

std::vector<std::vector<uint8_t>> fuzz_cpu_seeds(const std::vector<std::vector<uint8_t>>& programs, const char* rom_file,
                                                 size_t slice_bytes)
{
    std::vector<std::vector<uint8_t>> seeds = programs;
#ifdef OVIK_SELFTEST_ROMPATH
    const std::filesystem::path rom = std::filesystem::path(OVIK_SELFTEST_ROMPATH) / "selftest" / rom_file;
    std::ifstream in(rom, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (size_t at = 0; at + slice_bytes <= bytes.size() && seeds.size() < programs.size() + 4; at += slice_bytes * 3)
        seeds.emplace_back(bytes.begin() + long(at), bytes.begin() + long(at + slice_bytes));
#else
    (void)rom_file;
    (void)slice_bytes;
#endif
    return seeds;
}
