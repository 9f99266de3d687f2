// Flag rules of the 68000's arithmetic and logic, shared by the immediate, quick, two-operand and
// one-operand families.
#pragma once

#include "cpu/m68000/m68000_core.h"

namespace m68000 {

enum class AluOp { Or, And, Sub, Add, Eor, Cmp };

// dst op src at size S; sets the condition codes (X too for ADD and SUB) and returns the result.
template <AluOp Op, class S> [[gnu::always_inline]] inline uint32_t alu(uint32_t dst, uint32_t src)
{
    dst &= S::mask;
    src &= S::mask;
    if constexpr (Op == AluOp::Or || Op == AluOp::And || Op == AluOp::Eor) {
        const uint32_t result = Op == AluOp::Or ? (dst | src) : Op == AluOp::And ? (dst & src) : (dst ^ src);
        set_logic_flags<S>(result);
        return result;
    } else if constexpr (Op == AluOp::Add) {
        uint32_t flags;
        const uint32_t result = arithmetic_no_carry_in<S, false>(dst, src, flags);
        ctx.ccr_flags = ctx.x_flag = flags;
        return result;
    } else {
        uint32_t flags;
        const uint32_t result = arithmetic_no_carry_in<S, true>(dst, src, flags);
        ctx.ccr_flags = flags;
        if constexpr (Op == AluOp::Sub)
            ctx.x_flag = flags;
        return result;
    }
}

// ADDX, SUBX, NEGX: with X in; Z is cleared by a non-zero result and otherwise kept.
template <class S, bool Subtract> inline uint32_t alu_extended(uint32_t dst, uint32_t src)
{
    dst &= S::mask;
    src &= S::mask;
    const uint32_t x = ctx.x_flag & 1;
    const uint32_t result = (Subtract ? dst - src - x : dst + src + x) & S::mask;
    uint32_t flags = Subtract ? sub_flags<S>(dst, src, result) : add_flags<S>(dst, src, result);
    if (result == 0)
        flags = (flags & ~FLAG_Z) | (ctx.ccr_flags & FLAG_Z);
    ctx.ccr_flags = ctx.x_flag = flags;
    return result;
}

// The flags of ABCD and SBCD (NBCD sets its own N): X = N = C = the decimal carry; Z cleared by a non-zero result; V kept.
inline uint32_t decimal_result(uint32_t result, bool carry)
{
    uint32_t flags = (ctx.ccr_flags & (FLAG_Z | FLAG_V)) | (carry ? FLAG_C | FLAG_N : 0);
    if (result)
        flags &= ~FLAG_Z;
    ctx.ccr_flags = ctx.x_flag = flags;
    return result;
}

// ABCD: binary add with X, then the decimal adjustment.
inline uint32_t add_decimal(uint32_t dst, uint32_t src)
{
    dst &= 0xFF;
    src &= 0xFF;
    const uint32_t x = ctx.x_flag & 1;
    const uint32_t sum = dst + src + x;
    const bool half_carry = (dst & 0xF) + (src & 0xF) + x > 0xF;
    const uint32_t unadjusted = sum & 0xFF;
    uint32_t result = unadjusted;
    if ((result & 0xF) > 9 || half_carry)
        result += 6;
    const bool carry = unadjusted > 0x99 || sum > 0xFF;
    if (carry)
        result += 0x60;
    result &= 0xFF;
    return decimal_result(result, carry);
}

// SBCD (and NBCD, from 0): binary subtract with X, then the decimal adjustment.
inline uint32_t subtract_decimal(uint32_t dst, uint32_t src)
{
    dst &= 0xFF;
    src &= 0xFF;
    const uint32_t x = ctx.x_flag & 1;
    const uint32_t unadjusted = (dst - src - x) & 0xFF;
    const bool borrow = dst < src + x;
    const bool half_borrow = (dst & 0xF) < (src & 0xF) + x;
    uint32_t result = unadjusted;
    bool carry = false;
    if ((result & 0xF) > 9 || half_borrow) {
        carry = borrow || result < 6;
        result = (result - 6) & 0xFF;
    }
    if (unadjusted > 0x99 || borrow) {
        result = (result - 0x60) & 0xFF;
        carry = true;
    }
    return decimal_result(result, carry);
}

} // namespace m68000
