// MOVE from SR, MOVE to CCR and MOVE to SR (MOVE from CCR, a 68010 instruction, is with the illegal ones).
#pragma once

#include "cpu/m68000/m68000_rows.h"

namespace m68000 {

// Written without a read of the destination first.
struct MoveFromSr {
    template <class S, int M> static void run(uint32_t opcode) { Operand<Word, M>(opcode & 7).write(m68000_get_sr()); }
    template <class S, int M> static constexpr int cycles() { return M == EA_DN ? 6 : 8 + ea_cycles<Word>(M); }
};

struct MoveToCcr {
    template <class S, int M> static void run(uint32_t opcode) { set_ccr(Operand<Word, M>(opcode & 7).read()); }
    template <class S, int M> static constexpr int cycles() { return M == EA_DN || M == EA_IMM ? 12 : 12 + ea_cycles<Word>(M); }
};

// Privileged: in user mode the operand is not decoded, so (An)+ and -(An) leave An alone.
struct MoveToSr {
    static constexpr bool charges_itself = true;
    template <class S, int M> static void run(uint32_t opcode)
    {
        if (privilege_violation(cycles<S, M>()))
            return;
        load_sr(Operand<Word, M>(opcode & 7).read());
        m68k_icount -= cycles<S, M>();
        after_sr_load();
    }
    template <class S, int M> static constexpr int cycles() { return MoveToCcr::cycles<S, M>(); }
};

constexpr void add_status_rows(OpcodeRows& rows)
{
    add_ea<MoveFromSr, Word>(rows, 0xFFC0, 0x40C0, DataAlterableModes{});
    add_ea<MoveToCcr, Word>(rows, 0xFFC0, 0x44C0, DataModes{});
    add_ea<MoveToSr, Word>(rows, 0xFFC0, 0x46C0, DataModes{});
}

} // namespace m68000
