// Random but valid 68000 instructions, made one at a time at the PC both cores have reached. Each one comes
// with the registers (and the stack words a return pops) set so that every data access lands in the windows
// the test compares, every jump lands in code, and the stacks stay in RAM; the choices are seeded, so a
// run is the same every time.
#pragma once

#include "m68k_differential/core_pair.h"

#include <cstdint>
#include <random>
#include <string>

// The memory map of the run. Vectors at 0; code below 0x4000 (reached by absolute words) and in one
// megabyte above; data and both stacks in the compared windows.
namespace m68k_stream_map {
constexpr uint32_t LOW_CODE_BEGIN = 0x000400, LOW_CODE_END = 0x004000;
constexpr uint32_t LOW_DATA_BEGIN = 0x004000, LOW_DATA_END = 0x006000;
constexpr uint32_t USER_STACK_BEGIN = 0x006000, USER_STACK_END = 0x007000;
constexpr uint32_t SUPERVISOR_STACK_BEGIN = 0x007000, SUPERVISOR_STACK_END = 0x008000;
constexpr uint32_t CODE_BEGIN = 0x010000, CODE_END = 0x100000;
constexpr uint32_t HIGH_DATA_BEGIN = 0xFFF000, HIGH_DATA_END = 0x1000000;
// Exception vector v leads to a handler of its own. No jump lands in the handlers' area and the run leaves it
// after one instruction, so a PC at a handler address means that exception was taken.
constexpr uint32_t HANDLERS_BEGIN = 0x020000, HANDLERS_END = 0x030000;
constexpr uint32_t handler_address(uint32_t vector) { return HANDLERS_BEGIN + 0x100 * vector; }
constexpr bool is_handler_address(uint32_t pc)
{
    return pc >= HANDLERS_BEGIN && pc < HANDLERS_END && (pc & 0xFF) == 0;
}
// The windows where instructions write: low data and the stacks, and the high data.
constexpr uint32_t COMPARED[][2] = {{LOW_DATA_BEGIN, SUPERVISOR_STACK_END}, {HIGH_DATA_BEGIN, HIGH_DATA_END}};
} // namespace m68k_stream_map

struct M68kInstruction {
    std::string text;          // mnemonic and operands, as "ADD.W (d16,A3),D1"
    uint32_t address = 0;
    uint16_t words[10] = {};
    int length = 0;            // in words
    bool jumps = false;        // a branch, jump or return, to target when it is taken
    uint32_t target = 0;
    bool runs_on = false;
    int decimal_operand_count = 0;   // ABCD, SBCD, NBCD: their operand bytes as the instruction finds them
    uint8_t decimal_operands[2] = {};      // the fast core goes on with the next opcode in the same step (RESET)

    uint16_t opcode() const { return words[0]; }
};

class M68kStreamGenerator {
public:
    explicit M68kStreamGenerator(uint64_t seed) : random_(seed) {}

    // Lays out the vectors and sets the registers for a run.
    void start(M68kCorePair& pair, M68kRegisters& r);
    // Makes the instruction at r.pc, adjusting r first where an operand needs it, and writes it (and any
    // stack words it will pop) into both RAMs.
    M68kInstruction next(M68kCorePair& pair, M68kRegisters& r);

    uint32_t below(uint32_t n) { return uint32_t(random_() % n); }
    uint32_t bits32() { return uint32_t(random_()); }
    bool one_in(uint32_t n) { return below(n) == 0; }

private:
    std::mt19937_64 random_;
};
