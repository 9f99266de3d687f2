// Shifts, rotates, single-bit and bit-field instructions of the general 68000-family core.
#pragma once

#include "cpu/m68000/m68kovik/m68kovik_ops_arith.h"

namespace m68kovik {

// Implements shifts, rotates, single-bit and bit-field instructions on registers and memory. The
// shift and rotate handlers work out a count and an operand, and shift returns the result after
// setting the flags in the shared m68k_cpu, which the callers then store. Bit handlers set Z from
// the bit as it was before the change. Bit-field handlers number bits from the most significant
// end: they bring the field to the top of a 32-bit word, take N and Z there or through a mask, and
// may need a fifth byte when the field lies in memory.
enum ShiftKind : int { ARITH, LOGIC, ROTX, ROT };

// Shifts the low S bytes of v by n (0-63) and sets the flags; returns the result at size.
template <ShiftKind K, bool Left, int S> inline uint32_t shift(uint32_t v, uint32_t n)
{
    constexpr uint32_t w = S * 8;
    constexpr uint32_t m = size_mask(S);
    constexpr uint32_t top = 1u << (w - 1);
    M68kCpuState& c = m68k_cpu;
    v &= m;
    uint32_t r = v;
    uint32_t carry = 0;   // the last bit shifted out, 0 or 1
    c.flag_v = 0;
    if constexpr (K == ROTX) {
        // Rotation through X: a (w + 1)-bit rotation, n taken modulo w + 1.
        uint32_t x = (c.flag_x >> 8) & 1;
        // A byte rotates through nine positions, so a count of 10 does one step.
        uint32_t k = n % (w + 1);
        for (uint32_t i = 0; i < k; ++i) {
            if (Left) {
                uint32_t out = (r & top) ? 1 : 0;
                r = ((r << 1) | x) & m;
                x = out;
            } else {
                uint32_t out = r & 1;
                r = (r >> 1) | (x ? top : 0);
                x = out;
            }
        }
        // With a count of 0 the loop does not run, and C simply takes the value of X.
        c.flag_x = c.flag_c = x << 8;
    } else if (n == 0) {
        // A zero count clears C but leaves X alone.
        c.flag_c = 0;
    } else if constexpr (K == ROT) {
        // A nonzero count that is a multiple of the width leaves v unchanged, and skipping the
        // expression avoids a shift by the full width. The carry still comes from the result: 0x81
        // rotated left by 8 sets C from bit 0.
        uint32_t k = n & (w - 1);
        if (k) r = Left ? ((v << k) | (v >> (w - k))) & m : ((v >> k) | (v << (w - k))) & m;
        carry = Left ? (r & 1) : ((r & top) ? 1 : 0);
        c.flag_c = carry << 8;
    } else {
        if constexpr (Left) {
            if (n < w) { r = (v << n) & m; carry = (v >> (w - n)) & 1; }
            else { r = 0; carry = n == w ? v & 1 : 0; }
            if constexpr (K == ARITH) {
                // V: the top n + 1 bits of the source are not all equal.
                uint32_t span = n + 1 >= w ? m : (m & ~((1u << (w - n - 1)) - 1));
                uint32_t t = v & span;
                // Byte 0x40 shifted by 1 has span 0xc0 and t 0x40, so the sign changes and V is
                // set. From n = w on, the equal-bits test would miss 0xff, which becomes 0, so any
                // nonzero v counts as overflow there.
                c.flag_v = (n >= w ? v != 0 : (t != 0 && t != span)) ? 0x80 : 0;
            }
        } else {
            bool sign = K == ARITH && (v & top);
            if (n < w) {
                r = v >> n;
                // Fills the vacated top bits with the sign: for a byte and n = 2 this ORs in 0xc0.
                if (sign) r |= m & ~(m >> n);
                carry = (v >> (n - 1)) & 1;
            } else {
                r = sign ? m : 0;
                // Past the width, an arithmetic shift keeps moving out copies of the sign. A
                // logical one moves out the old top bit at n = w and zeros beyond that.
                carry = K == ARITH ? (sign ? 1 : 0) : (n == w ? (v >> (w - 1)) & 1 : 0);
            }
        }
        c.flag_c = c.flag_x = carry << 8;
    }
    c.flag_n = high_byte<S>(r);
    c.flag_not_z = r;
    return r;
}

template <ShiftKind K, bool Left, int S, bool CountInReg> [[gnu::always_inline]] inline void op_shift_reg(RunState& st)
{
    uint32_t n;
    if constexpr (CountInReg) {
        // Register counts run from 0 to 63 and cost extra time in proportion to the count.
        n = dreg(rx(st)) & 63;
        if (n) st.icount -= int(n << m68k_cpu.shift_cycle_log2);
    } else {
        // The count field is encoded as in op_quick, 0 meaning 8.
        n = (((st.ir >> 9) - 1) & 7) + 1;
    }
    set_dreg<S>(ry(st), shift<K, Left, S>(dreg(ry(st)), n));
}

template <ShiftKind K, bool Left, Ea M> [[gnu::always_inline]] inline void op_shift_mem(RunState& st)
{
    // Memory shifts handle one word by one position. The address is formed once for both accesses.
    uint32_t a = ea_address<M, 2>(st, ry(st));
    m68k_write_16(st, a, shift<K, Left, 2>(m68k_read_16(st, a), 1));
}

enum BitOp : int { BTST, BCHG, BCLR, BSET };

template <BitOp Op, bool Dynamic, Ea M> [[gnu::always_inline]] inline void op_bit(RunState& st)
{
    // An immediate bit number comes before the address extension words, so it is fetched first.
    uint32_t b = Dynamic ? dreg(rx(st)) : m68k_fetch_imm_16(st);
    if constexpr (M == DREG) {
        // Bit numbers wrap at 32 in a register but at 8 in memory: number 35 means bit 3 in both,
        // while 13 means bit 13 or bit 5.
        uint32_t mask = 1u << (b & 31);
        uint32_t& d = dreg(ry(st));
        m68k_cpu.flag_not_z = d & mask;
        if constexpr (Op == BCHG) d ^= mask;
        else if constexpr (Op == BCLR) d &= ~mask;
        else if constexpr (Op == BSET) d |= mask;
    } else if constexpr (M == IMM) {
        m68k_cpu.flag_not_z = m68k_fetch_imm_16(st) & (1u << (b & 7));
    } else {
        uint32_t mask = 1u << (b & 7);
        uint32_t a = ea_address<M, 1>(st, ry(st));
        uint32_t v = (M == PCDISP || M == PCINDEX) ? m68k_read_pcrel_8(st, a) : m68k_read_8(st, a);
        m68k_cpu.flag_not_z = v & mask;
        if constexpr (Op == BCHG) m68k_write_8(st, a, v ^ mask);
        else if constexpr (Op == BCLR) m68k_write_8(st, a, v & ~mask);
        else if constexpr (Op == BSET) m68k_write_8(st, a, v | mask);
    }
}

enum BfOp : int { BFTST, BFEXTU, BFCHG, BFEXTS, BFCLR, BFFFO, BFSET, BFINS };

// Counts from the top bit of the field down: 00101 at width 5 gives 2, and an all-zero field gives
// width. The width must be 1 to 32, or the first shift is invalid.
inline uint32_t leading_zeros(uint32_t field, uint32_t width)
{
    uint32_t count = 0;
    for (uint32_t probe = 1u << (width - 1); probe && !(field & probe); probe >>= 1) ++count;
    return count;
}

template <BfOp Op, Ea M> [[gnu::always_inline]] inline void op_bf(RunState& st)
{
    if (!is_68020()) { call_out(st, &m68k_exception_illegal); return; }
    M68kCpuState& c = m68k_cpu;
    uint32_t ext = m68k_fetch_imm_16(st);
    // An offset from a register is a full signed 32-bit number, while an immediate one is 0 to 31.
    int32_t offset = (ext & 0x800) ? int32_t(dreg(ext >> 6)) : int32_t((ext >> 6) & 31);
    uint32_t width = (ext & 0x20) ? dreg(ext) : ext;
    // A width of 0 means 32: (0 - 1) & 31 is 31, plus 1.
    width = ((width - 1) & 31) + 1;
    unsigned dx = (ext >> 12) & 7;
    c.flag_v = c.flag_c = 0;
    if constexpr (M == DREG) {
        uint32_t o = uint32_t(offset) & 31;
        uint32_t& d = dreg(ry(st));
        uint32_t mask = width == 32 ? 0xffffffffu : ~(0xffffffffu >> width);
        // A register field wraps round from bit 0 to bit 31. Offset 28 and width 8 turn the mask
        // 0xff000000 into 0xf000000f. The test on o avoids a shift by 32.
        mask = (mask >> o) | (o ? mask << (32 - o) : 0);
        uint32_t rot = (d << o) | (o ? d >> (32 - o) : 0);
        c.flag_n = rot >> 24;
        uint32_t field = rot >> (32 - width);
        if constexpr (Op == BFINS) {
            uint32_t v = dreg(dx) << (32 - width);
            // BFINS takes N and Z from the inserted value, not from the old field.
            c.flag_n = v >> 24;
            c.flag_not_z = v;
            d = (d & ~mask) | ((v >> o) | (o ? v << (32 - o) : 0));
            return;
        }
        c.flag_not_z = d & mask;
        if constexpr (Op == BFCHG) d ^= mask;
        else if constexpr (Op == BFCLR) d &= ~mask;
        else if constexpr (Op == BFSET) d |= mask;
        else if constexpr (Op == BFEXTU) { c.flag_not_z = field; dreg(dx) = field; }
        else if constexpr (Op == BFEXTS) {
            uint32_t s = uint32_t(int32_t(rot) >> (32 - width));
            c.flag_not_z = s;
            dreg(dx) = s;
        } else if constexpr (Op == BFFFO) {
            c.flag_not_z = field;
            dreg(dx) = o + leading_zeros(field, width);   // the offset within the register, not the one given
        }
    } else {
        uint32_t a = ea_address<M, 1>(st, ry(st));
        // The shift rounds down, so negative offsets reach bytes below the address: offset -3 is
        // byte -1, bit 5.
        a += uint32_t(offset >> 3);
        uint32_t b = uint32_t(offset) & 7;
        uint32_t long_mask = (width == 32 ? 0xffffffffu : ~(0xffffffffu >> width)) >> b;
        bool crosses = b + width > 32;
        // For b = 5 and width 30 the field runs 3 bits into the fifth byte, and the mask is 0xe0.
        uint32_t byte_mask = crosses ? (0xff00u >> (b + width - 32)) & 0xff : 0;
        uint32_t l = m68k_read_32(st, a);
        if constexpr (Op == BFTST || Op == BFCHG || Op == BFCLR || Op == BFSET) {
            c.flag_n = Op == BFTST ? ((l >> (31 - b)) & 1) << 7 : (l << b) >> 24;
            c.flag_not_z = l & long_mask;
            if constexpr (Op != BFTST) {
                uint32_t nl = Op == BFCHG ? l ^ long_mask : Op == BFCLR ? l & ~long_mask : l | long_mask;
                m68k_write_32(st, a, nl);
            }
            if (crosses) {
                uint32_t by = m68k_read_8(st, a + 4);
                c.flag_not_z |= by & byte_mask;
                if constexpr (Op != BFTST) {
                    uint32_t nb = Op == BFCHG ? by ^ byte_mask : Op == BFCLR ? by & ~byte_mask : by | byte_mask;
                    m68k_write_8(st, a + 4, nb & 0xff);
                }
            }
        } else if constexpr (Op == BFINS) {
            uint32_t v = dreg(dx) << (32 - width);
            c.flag_n = v >> 24;
            c.flag_not_z = v;
            m68k_write_32(st, a, (l & ~long_mask) | (v >> b));
            if (crosses) {
                uint32_t by = m68k_read_8(st, a + 4);
                // Crossing implies b is at least 1. The low b bits of v, lost in v >> b above, go
                // to the top of the fifth byte.
                m68k_write_8(st, a + 4, ((by & ~byte_mask) | ((v << (8 - b)) & 0xff)) & 0xff);
            }
        } else {
            uint32_t x = l << b;
            // The left shift emptied the low b bits of x, and the fifth byte's top b bits fill
            // them.
            if (crosses) x |= (m68k_read_8(st, a + 4) << b) >> 8;
            c.flag_n = x >> 24;
            uint32_t field = Op == BFEXTS ? uint32_t(int32_t(x) >> (32 - width)) : x >> (32 - width);
            c.flag_not_z = field;
            // Here the result counts from the full offset given, unlike in the register form.
            if constexpr (Op == BFFFO) dreg(dx) = uint32_t(offset) + leading_zeros(field, width);
            else dreg(dx) = field;
        }
    }
}

} // namespace m68kovik
