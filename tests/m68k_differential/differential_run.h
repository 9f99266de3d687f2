// Runs both 68000 cores over one seeded random instruction stream and compares them after every
// instruction: registers, SR, PC, the stopped state, the compared memory windows and the cycles. Where they
// differ, a table of known differences says whether the two cores' rules explain it.
#pragma once

#include "m68k_differential/core_pair.h"
#include "m68k_differential/instruction_stream.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Parts of the state two cores can disagree on.
struct M68kFields {
    uint32_t registers = 0;    // bit n: D0-D7 (0-7), A0-A6 (8-14); bit 16 USP, bit 17 SSP
    uint32_t sr = 0;           // SR bits
    uint32_t stacked_sr = 0;   // bits of the SR an exception entry stacked
    bool pc = false, stopped = false, memory = false, cycles = false;
    int register_field = -1;   // in a row: the lowest bit of an opcode field naming a data register it covers

    bool any() const { return registers || sr || stacked_sr || pc || stopped || memory || cycles; }
    bool within(const M68kFields& cover) const
    {
        return !(registers & ~cover.registers) && !(sr & ~cover.sr) && !(stacked_sr & ~cover.stacked_sr) &&
               (!pc || cover.pc) && (!stopped || cover.stopped) && (!memory || cover.memory) && (!cycles || cover.cycles);
    }
    bool meets(const M68kFields& cover) const
    {
        return (registers & cover.registers) || (sr & cover.sr) || (stacked_sr & cover.stacked_sr) ||
               (pc && cover.pc) || (stopped && cover.stopped) || (memory && cover.memory) || (cycles && cover.cycles);
    }
};

constexpr uint32_t M68K_USP = 1u << 16, M68K_SSP = 1u << 17;
constexpr uint32_t m68k_data_register(int n) { return 1u << n; }
constexpr M68kFields M68K_ALL_FIELDS{.registers = 0x3FFFF, .sr = 0xFFFF, .stacked_sr = 0xFFFF, .pc = true,
                                     .stopped = true, .memory = true, .cycles = true};

// One compared instruction: the state both cores started from and what each left.
struct M68kStep {
    const M68kInstruction& instruction;
    const M68kRegisters& before;
    M68kRegisters after[M68K_CORE_COUNT];
    int cycles[M68K_CORE_COUNT];

    const M68kRegisters& fast() const { return after[0]; }
    const M68kRegisters& general() const { return after[1]; }
    uint16_t opcode() const { return instruction.opcode(); }
    // The fast core entered an exception, or that of the vector.
    bool fast_took_exception() const { return m68k_stream_map::is_handler_address(fast().pc); }
    bool fast_took(uint32_t vector) const { return fast().pc == m68k_stream_map::handler_address(vector); }
};

// Where the two cores follow different rules: for the instructions it applies to, the row names the fields
// its rule decides differently, and which core's outcome the run goes on from.
struct M68kKnownDifference {
    const char* rule;
    bool (*applies)(const M68kStep& step);
    M68kFields covers;
    M68kCore adopt;
};

struct M68kDifferentialReport {
    uint64_t compared = 0;
    std::vector<uint64_t> counts;   // per row of the table: divergences it explained
    std::string unexplained;        // the first divergence no row explains; empty when there was none
};

// Called after both cores ran instruction n, before they are compared: lets a test plant a fault.
using M68kPlant = void (*)(uint64_t n, M68kStep& step, M68kCorePair& pair);

M68kDifferentialReport run_differential(uint64_t seed, uint64_t instructions,
                                        std::span<const M68kKnownDifference> table, M68kPlant plant = nullptr);
