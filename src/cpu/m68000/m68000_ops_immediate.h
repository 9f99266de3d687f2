// ORI, ANDI, SUBI, ADDI, EORI, CMPI, and the forms of ORI, ANDI and EORI on the CCR and the SR.
#pragma once

#include "cpu/m68000/m68000_alu.h"
#include "cpu/m68000/m68000_rows.h"

namespace m68000 {

template <AluOp Op> struct Immediate {
    template <class S, int M> static void run(uint32_t opcode)
    {
        const uint32_t immediate = S::bytes == 4 ? fetch32() : (fetch16() & S::mask);
        const Operand<S, M> destination(opcode & 7);
        const uint32_t result = alu<Op, S>(destination.read(), immediate);
        if constexpr (Op != AluOp::Cmp)
            destination.write(result);
    }
    template <class S, int M> static constexpr int cycles()
    {
        if constexpr (M == EA_DN) {
            if constexpr (S::bytes != 4) return 8;
            else return (Op == AluOp::And || Op == AluOp::Cmp) ? 14 : 16;
        } else if constexpr (Op == AluOp::Cmp) {
            return base_plus_ea<S, M, 8, 12>();
        } else {
            return base_plus_ea<S, M, 12, 20>();
        }
    }
};

template <AluOp Op> inline uint32_t combine_status(uint32_t value, uint32_t immediate)
{
    if constexpr (Op == AluOp::Or) return value | immediate;
    else if constexpr (Op == AluOp::And) return value & immediate;
    else return value ^ immediate;
}

// To CCR: the low byte of the immediate word against the 5-bit CCR.
template <AluOp Op> struct ImmediateToCcr {
    static void run(uint32_t) { set_ccr(combine_status<Op>(get_ccr(), fetch16() & 0xFF)); }
};

// To SR (privileged): the whole word against the SR; lowering the mask lets a pending interrupt in.
template <AluOp Op> struct ImmediateToSr {
    static constexpr int charge = 20;
    static constexpr bool charges_itself = true;
    static void run(uint32_t)
    {
        if (privilege_violation(charge))
            return;
        load_sr(combine_status<Op>(m68000_get_sr(), fetch16()));
        m68k_icount -= charge;
        after_sr_load();
    }
};

constexpr void add_immediate_rows(OpcodeRows& rows)
{
    add_ea_sizes<Immediate<AluOp::Or>>(rows, 0xFFC0, 0x0000, DataAlterableModes{});
    add_ea_sizes<Immediate<AluOp::And>>(rows, 0xFFC0, 0x0200, DataAlterableModes{});
    add_ea_sizes<Immediate<AluOp::Sub>>(rows, 0xFFC0, 0x0400, DataAlterableModes{});
    add_ea_sizes<Immediate<AluOp::Add>>(rows, 0xFFC0, 0x0600, DataAlterableModes{});
    add_ea_sizes<Immediate<AluOp::Eor>>(rows, 0xFFC0, 0x0A00, DataAlterableModes{});
    add_ea_sizes<Immediate<AluOp::Cmp>>(rows, 0xFFC0, 0x0C00, DataAlterableModes{});
    add_fixed<ImmediateToCcr<AluOp::Or>, 20>(rows, 0xFFFF, 0x003C);
    add_fixed<ImmediateToCcr<AluOp::And>, 20>(rows, 0xFFFF, 0x023C);
    add_fixed<ImmediateToCcr<AluOp::Eor>, 20>(rows, 0xFFFF, 0x0A3C);
    add_charged<ImmediateToSr<AluOp::Or>>(rows, 0xFFFF, 0x007C);
    add_charged<ImmediateToSr<AluOp::And>>(rows, 0xFFFF, 0x027C);
    add_charged<ImmediateToSr<AluOp::Eor>>(rows, 0xFFFF, 0x0A7C);
}

} // namespace m68000
