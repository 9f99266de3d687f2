// Both 68000 cores side by side on the flat machine: the fast core as CPU 0, the general core in its 68000
// model as CPU 1, each on 16 MB of RAM of its own. The pair loads one register state into both, steps both
// by one instruction and reads back what each did.
#pragma once

#include "flat_machine.h"

#include <cstdint>
#include <string>

struct M68kRegisters {
    uint32_t d[8] = {}, a[8] = {};   // a[7] is the stack pointer of the mode SR selects
    uint32_t usp = 0, ssp = 0;       // both stack pointers (one of them equals a[7])
    uint32_t sr = 0x2700, pc = 0;
    bool stopped = false;

    bool supervisor() const { return sr & 0x2000; }
    // Makes a[7] the pointer of the mode SR selects, from usp and ssp.
    void select_stack() { a[7] = supervisor() ? ssp : usp; }
};

enum class M68kCore { Fast, General };
constexpr int M68K_CORE_COUNT = 2;
inline const char* core_name(M68kCore core) { return core == M68kCore::Fast ? "fast" : "general"; }

class M68kCorePair {
public:
    bool start(std::string& error);
    void stop() { machine_.stop(); }

    M68kRegisters registers(M68kCore core) const;
    // Loads the registers into both cores: running, no interrupt pending, the prefetch forgotten.
    void load(const M68kRegisters& r);
    // Runs one instruction on the core (instructions more on the general core, for a fast-core handler that
    // runs on into the next opcode); returns the cycles it used.
    int step(M68kCore core, int instructions = 1);

    uint8_t peek(M68kCore core, uint32_t address) const { return machine_.peek(address, cpu(core)); }
    uint32_t peek16(M68kCore core, uint32_t address) const
    {
        return uint32_t(peek(core, address)) << 8 | peek(core, address + 1);
    }
    void poke(M68kCore core, uint32_t address, uint8_t value) { machine_.poke(address, value, cpu(core)); }
    // Writes into both RAMs.
    void poke16(uint32_t address, uint16_t value);
    void poke32(uint32_t address, uint32_t value);

    // The first address in [begin, end) (both multiples of 4) where the two RAMs differ; end when none.
    uint32_t first_difference(uint32_t begin, uint32_t end) const;
    // Copies [begin, end) of one core's RAM into the other's.
    void copy_memory(M68kCore from, uint32_t begin, uint32_t end);

private:
    static int cpu(M68kCore core) { return core == M68kCore::Fast ? 0 : 1; }
    void load(M68kCore core, const M68kRegisters& r);
    FlatMachine machine_;
};
