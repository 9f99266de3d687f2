// Line A, line F and the illegal-instruction handler: exceptions with the opcode's own address stacked.
#pragma once

#include "cpu/m68000/m68000_rows.h"

namespace m68000 {

template <int Vector> struct OpcodeTrap {
    static void run(uint32_t)
    {
        ctx.pc = ctx.ppc;
        exception(Vector);
        end_slice_at_zero();
    }
};

// Every opcode word no row serves (ILLEGAL, the undefined encodings, RTD, MOVEC, MOVE from CCR).
using IllegalInstruction = OpcodeTrap<4>;

constexpr void add_line_trap_rows(OpcodeRows& rows)
{
    add_fixed<OpcodeTrap<10>, 0>(rows, 0xF000, 0xA000);
    add_fixed<OpcodeTrap<11>, 0>(rows, 0xF000, 0xF000);
}

} // namespace m68000
