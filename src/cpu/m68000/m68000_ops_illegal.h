// Line A, line F and the illegal-instruction handler: exceptions with the opcode's own address stacked.
#pragma once

#include "cpu/m68000/m68000_rows.h"

namespace m68000 {

template <int Vector> struct OpcodeTrap {
    static void run(uint32_t)
    {
        ctx.pc = opcode_address();
        m68000_exception(Vector);
        end_slice_at_zero();
    }
};

// Every opcode word no row serves: ILLEGAL and the undefined encodings.
using IllegalInstruction = OpcodeTrap<4>;

// The 68010 additions MOVE from CCR, RTD and MOVEC: illegal instructions while the 68010 mode is off, which
// it always is in this core.
struct Mc68010Instruction {
    template <class S, int M> static void run(uint32_t opcode) { OpcodeTrap<4>::run(opcode); }
    template <class S, int M> static constexpr int cycles() { return 0; }
    static void run(uint32_t opcode) { OpcodeTrap<4>::run(opcode); }
};

constexpr void add_line_trap_rows(OpcodeRows& rows)
{
    add_fixed<OpcodeTrap<10>, 0>(rows, 0xF000, 0xA000);
    add_fixed<OpcodeTrap<11>, 0>(rows, 0xF000, 0xF000);
    add_ea<Mc68010Instruction, Word>(rows, 0xFFC0, 0x42C0, DataAlterableModes{});   // MOVE from CCR
    add_fixed<Mc68010Instruction, 0>(rows, 0xFFFF, 0x4E74);                          // RTD
    add_fixed<Mc68010Instruction, 0>(rows, 0xFFFE, 0x4E7A);                          // MOVEC
}

} // namespace m68000
