// ADDQ, SUBQ, Scc and DBcc (opcode line 5).
#pragma once

#include "cpu/m68000/m68000_alu.h"
#include "cpu/m68000/m68000_rows.h"

namespace m68000 {

// Quick data 1-8 (0 means 8). On An the whole register changes at every size, flags untouched.
template <AluOp Op> struct AddSubQuick {
    template <class S, int M> static void run(uint32_t opcode)
    {
        const uint32_t data = (((opcode >> 9) - 1) & 7) + 1;
        if constexpr (M == EA_AN) {
            A(opcode & 7) += Op == AluOp::Add ? data : 0u - data;
        } else {
            const Operand<S, M> destination(opcode & 7);
            destination.write(alu<Op, S>(destination.read(), data));
        }
    }
    template <class S, int M> static constexpr int cycles()
    {
        if constexpr (M == EA_AN) return 8;
        else if constexpr (M == EA_DN) return S::bytes == 4 ? 8 : 4;
        else return base_plus_ea<S, M, 8, 12>();
    }
};

// Scc: 0xFF or 0x00, written without a read; a true condition on Dn costs 2 more.
template <int Cond> struct SetIf {
    template <class S, int M> static void run(uint32_t opcode)
    {
        const bool holds = condition<Cond>();
        Operand<Byte, M>(opcode & 7).write(holds ? 0xFF : 0x00);
        if constexpr (M == EA_DN)
            m68k_icount -= holds ? 2 : 0;
    }
    template <class S, int M> static constexpr int cycles() { return M == EA_DN ? 4 : 8 + ea_cycles<Byte>(M); }
};

// DBcc: the row charges the taken branch (10); falling through costs 12. The target is masked and goes
// through the op-base update like every branch; an odd target takes the address error.
template <int Cond> struct DecrementAndBranch {
    static constexpr int charge = 10;
    static constexpr bool charges_itself = true;
    static constexpr bool continues_itself = true;
    static void run(uint32_t opcode, int chain_left)
    {
        const uint32_t base = ctx.pc;
        const uint32_t target = base + sign_extend16(fetch16());
        if (condition<Cond>()) {
            continue_run(chain_left, charge + 2);
            return;
        }
        const uint32_t reg = opcode & 7;
        const uint32_t count = (D(reg) - 1) & 0xFFFF;
        write_data_reg<Word>(reg, count);
        if (count == 0xFFFF) {
            continue_run(chain_left, charge + 2);
        } else if (target & 1) {
            jump_to_odd(target);
            continue_run(chain_left, charge);
        } else {
            continue_at(target & memory_address_mask, charge, chain_left);
        }
    }
};

template <int... Cond> constexpr void add_condition_rows(OpcodeRows& rows, std::integer_sequence<int, Cond...>)
{
    (add_ea<SetIf<Cond>, Byte>(rows, 0xFFC0, static_cast<uint16_t>(0x50C0 | (Cond << 8)), DataAlterableModes{}), ...);
    (add_charged<DecrementAndBranch<Cond>>(rows, 0xFFF8, static_cast<uint16_t>(0x50C8 | (Cond << 8))), ...);
}

constexpr void add_quick_rows(OpcodeRows& rows)
{
    add_ea_sizes<AddSubQuick<AluOp::Add>>(rows, 0xF1C0, 0x5000, AlterableModes{});
    add_ea_sizes<AddSubQuick<AluOp::Sub>>(rows, 0xF1C0, 0x5100, AlterableModes{});
    add_condition_rows(rows, std::make_integer_sequence<int, 16>{});
}

} // namespace m68000
