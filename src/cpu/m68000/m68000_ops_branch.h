// Bcc, BRA, BSR (opcode line 6) and MOVEQ (line 7).
#pragma once

#include "cpu/m68000/m68000_rows.h"

namespace m68000 {

// Target = opcode address + 2 + displacement: the low opcode byte, or the word after it when that is 0.
inline uint32_t branch_target(uint32_t opcode)
{
    const uint32_t base = ctx.pc;
    if ((opcode & 0xFF) == 0)
        return base + sign_extend16(fetch16());
    return base + sign_extend8(opcode);
}

// Bcc and BRA: the row charges the not-taken time; a taken branch costs 2 more (10 in all).
template <int Cond> struct BranchIf {
    static constexpr int charge = 8;
    static constexpr bool charges_itself = true;
    static constexpr bool continues_itself = true;
    static void run(uint32_t opcode, int chain_left)
    {
        // The short form apart, so that its counter stays in a register past the word form's fetch.
        if (opcode & 0xFF) [[likely]]
            go_on(ctx.pc + sign_extend8(opcode), chain_left);
        else
            go_on(branch_target(opcode), chain_left);
    }
    [[gnu::always_inline]] static void go_on(uint32_t target, int chain_left)
    {
        if (condition<Cond>())
            jump_and_continue(target, charge + 2, chain_left);
        else
            continue_run(chain_left, charge);
    }
};

struct BranchToSubroutine {
    static constexpr int charge = 18;
    static constexpr bool charges_itself = true;
    static constexpr bool continues_itself = true;
    static void run(uint32_t opcode, int chain_left)
    {
        const uint32_t target = branch_target(opcode);
        push32(return_address());
        jump_and_continue(target, charge, chain_left);
    }
};

// Bit 8 is ignored: 0x7100-0x7FFF with bit 8 set act as MOVEQ.
struct MoveQuick {
    static void run(uint32_t opcode)
    {
        const uint32_t value = sign_extend8(opcode);
        D((opcode >> 9) & 7) = value;
        set_logic_flags<Long>(value);
    }
};

template <int... Cond> constexpr void add_conditional_branches(OpcodeRows& rows, std::integer_sequence<int, Cond...>)
{
    (add_charged<BranchIf<Cond + 2>>(rows, 0xFF00, static_cast<uint16_t>(0x6000 | ((Cond + 2) << 8))), ...);
}

constexpr void add_branch_rows(OpcodeRows& rows)
{
    add_charged<BranchIf<0>>(rows, 0xFF00, 0x6000);            // BRA: 8 + 2 = 10
    add_charged<BranchToSubroutine>(rows, 0xFF00, 0x6100);     // BSR
    add_conditional_branches(rows, std::make_integer_sequence<int, 14>{});
    add_fixed<MoveQuick, 4>(rows, 0xF000, 0x7000);
}

} // namespace m68000
