// Flag rules and condition tests on the separate flag words of the general 68000-family core.
#pragma once

#include "cpu/m68000/m68kovik/m68kovik_ea.h"

namespace m68kovik {

// Brings the sign bit of an S-byte value to bit 7.
template <int S> constexpr uint32_t high_byte(uint32_t r) { return S == 1 ? r : S == 2 ? r >> 8 : r >> 24; }

// N counts only in bit 7 and may carry other bits above it. flag_not_z is nonzero when Z is clear,
// and X is left alone.
template <int S> inline void flags_logical(uint32_t r)
{
    m68k_cpu.flag_n = high_byte<S>(r);
    m68k_cpu.flag_not_z = r & size_mask(S);
    m68k_cpu.flag_v = 0;
    m68k_cpu.flag_c = 0;
}

// r = d + s (+ x); the carry word lands in bit 8 for every size.
template <int S> inline uint32_t add_carry(uint32_t s, uint32_t d, uint32_t r)
{
    // A long sum has no bit 32 to look at, so the carry out of bit 31 is rebuilt and shifted to
    // bit 8. Narrow sizes need zero-extended operands and an uncut sum: 0xff + 1 = 0x100 has bit 8
    // set.
    if constexpr (S == 4) return ((s & d) | (~r & (s | d))) >> 23;
    else return high_byte<S>(r);
}
template <int S> inline uint32_t sub_carry(uint32_t s, uint32_t d, uint32_t r)
{
    if constexpr (S == 4) return ((s & r) | (~d & (s | r))) >> 23;
    else return high_byte<S>(r);
}

// Overflow means both operands differ in sign from the result: the byte sum 0x7f + 1 = 0x80 sets
// bit 7 of flag_v.
template <int S> inline void flags_add(uint32_t s, uint32_t d, uint32_t r)
{
    m68k_cpu.flag_n = high_byte<S>(r);
    m68k_cpu.flag_v = high_byte<S>((s ^ r) & (d ^ r));
    m68k_cpu.flag_x = m68k_cpu.flag_c = add_carry<S>(s, d, r);
    m68k_cpu.flag_not_z = r & size_mask(S);
}

// Expects r = d - s, uncut. X is untouched, which is what separates a compare from flags_sub.
template <int S> inline void flags_cmp(uint32_t s, uint32_t d, uint32_t r)
{
    m68k_cpu.flag_n = high_byte<S>(r);
    m68k_cpu.flag_v = high_byte<S>((s ^ d) & (r ^ d));
    m68k_cpu.flag_c = sub_carry<S>(s, d, r);
    m68k_cpu.flag_not_z = r & size_mask(S);
}

template <int S> inline void flags_sub(uint32_t s, uint32_t d, uint32_t r)
{
    flags_cmp<S>(s, d, r);
    m68k_cpu.flag_x = m68k_cpu.flag_c;
}

// The order is that of the processor's four-bit condition codes, T being 0 and LE 15, so it must
// not change.
enum Cond : int { T, F, HI, LS, CC, CS, NE, EQ, VC, VS, PL, MI, GE, LT, GT, LE };

// Carry is tested in bit 8, N and V in bit 7. Signed tests combine N and V: comparing byte 0x80
// with 1 leaves 0x7f, N clear and V set, so LT holds.
template <Cond C> inline bool test_cond()
{
    const M68kCpuState& c = m68k_cpu;
    if constexpr (C == T) return true;
    else if constexpr (C == F) return false;
    else if constexpr (C == HI) return !(c.flag_c & 0x100) && c.flag_not_z;
    else if constexpr (C == LS) return (c.flag_c & 0x100) || !c.flag_not_z;
    else if constexpr (C == CC) return !(c.flag_c & 0x100);
    else if constexpr (C == CS) return c.flag_c & 0x100;
    else if constexpr (C == NE) return c.flag_not_z;
    else if constexpr (C == EQ) return !c.flag_not_z;
    else if constexpr (C == VC) return !(c.flag_v & 0x80);
    else if constexpr (C == VS) return c.flag_v & 0x80;
    else if constexpr (C == PL) return !(c.flag_n & 0x80);
    else if constexpr (C == MI) return c.flag_n & 0x80;
    else if constexpr (C == GE) return !((c.flag_n ^ c.flag_v) & 0x80);
    else if constexpr (C == LT) return (c.flag_n ^ c.flag_v) & 0x80;
    else if constexpr (C == GT) return !((c.flag_n ^ c.flag_v) & 0x80) && c.flag_not_z;
    else return ((c.flag_n ^ c.flag_v) & 0x80) || !c.flag_not_z;
}

} // namespace m68kovik
