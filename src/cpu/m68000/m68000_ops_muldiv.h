// MULU, MULS, DIVU and DIVS: 16 x 16 -> 32 and 32 / 16 -> 16:16, at fixed times.
#pragma once

#include "cpu/m68000/m68000_rows.h"

namespace m68000 {

template <bool Signed> struct Multiply {
    template <class S, int M> static void run(uint32_t opcode)
    {
        const uint32_t source = Operand<Word, M>(opcode & 7).read();
        uint32_t& dn = D((opcode >> 9) & 7);
        uint32_t product;
        if constexpr (Signed)
            product = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(dn)) * static_cast<int16_t>(source));
        else
            product = (dn & 0xFFFF) * source;
        dn = product;
        set_logic_flags<Long>(product);
    }
    template <class S, int M> static constexpr int cycles() { return M == EA_IMM ? 70 : 70 + ea_cycles<Word>(M); }
};

// C is cleared on every outcome; a zero divisor gives back part of the charge and traps (vector 5, the
// next instruction's address stacked); an overflowing quotient sets V and leaves Dn, N and Z alone.
template <bool Signed> struct Divide {
    static constexpr int zero_divide_refund = Signed ? 112 : 95;
    static constexpr bool charges_itself = true;

    // The charge comes before the division, and the slice ends at zero after it.
    template <class S, int M> static void run(uint32_t opcode)
    {
        m68k_icount -= cycles<S, M>();
        const uint32_t source = Operand<Word, M>(opcode & 7).read();
        uint32_t& dn = D((opcode >> 9) & 7);
        const uint32_t kept = ctx.ccr_flags & ~FLAG_C;
        if (source == 0) {
            ctx.ccr_flags = kept;
            m68k_icount += zero_divide_refund;
            if (!m68000_exception(5))   // an odd vector drops the rest of the charge too
                m68k_icount += cycles<S, M>() - zero_divide_refund;
            end_slice_at_zero();
            return;
        }
        uint32_t quotient, remainder;
        bool overflow;
        if constexpr (Signed) {
            const int32_t dividend = static_cast<int32_t>(dn);
            const int32_t divisor = static_cast<int16_t>(source);
            if (dividend == INT32_MIN && divisor == -1) {
                overflow = true;
                quotient = remainder = 0;
            } else {
                const int32_t q = dividend / divisor;
                overflow = q < -32768 || q > 32767;
                quotient = static_cast<uint32_t>(q);
                remainder = static_cast<uint32_t>(dividend % divisor);
            }
        } else {
            quotient = dn / source;
            remainder = dn % source;
            overflow = quotient > 0xFFFF;
        }
        if (overflow) {
            ctx.ccr_flags = kept | FLAG_V;
        } else {
            dn = (remainder << 16) | (quotient & 0xFFFF);
            ctx.ccr_flags = flags_nz<Word>(quotient);
        }
        end_slice_at_zero();
    }
    // The indexed An mode counts 12, not 10; the immediate costs its published 4.
    template <class S, int M> static constexpr int cycles() { return (Signed ? 150 : 133) + (M == EA_D8X ? 12 : ea_cycles<Word>(M)); }
};

constexpr void add_multiply_divide_rows(OpcodeRows& rows)
{
    add_ea<Multiply<false>, Word>(rows, 0xF1C0, 0xC0C0, DataModes{});
    add_ea<Multiply<true>, Word>(rows, 0xF1C0, 0xC1C0, DataModes{});
    add_ea<Divide<false>, Word>(rows, 0xF1C0, 0x80C0, DataModes{});
    add_ea<Divide<true>, Word>(rows, 0xF1C0, 0x81C0, DataModes{});
}

} // namespace m68000
