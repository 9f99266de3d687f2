// The CB table (rotates, shifts, BIT, RES, SET on B..A and (HL)) and the DD CB / FD CB table on (IX+d).
#include "cpu/z80/z80_ops.h"

namespace z80 {

// Bits 6-7 the group, bits 3-5 the shift kind or bit number, bits 0-2 the operand.
template <unsigned Op> inline void cb_instruction()
{
    constexpr unsigned group = Op >> 6, n = (Op >> 3) & 7, operand = Op & 7;
    uint8_t v;
    if constexpr (operand == 6)
        v = read_mem(Z.hl.w.l);
    else
        v = reg8<operand>();
    uint8_t result;
    if constexpr (group == 0) {
        result = shift_rotate<n>(v);
    } else if constexpr (group == 1) {
        F() = static_cast<uint8_t>((F() & FLAG_C) | FLAG_H | z80_bit_test_flags[v & (1u << n)]);
        return;
    } else if constexpr (group == 2) {
        result = static_cast<uint8_t>(v & ~(1u << n));
    } else {
        result = static_cast<uint8_t>(v | (1u << n));
    }
    if constexpr (operand == 6)
        write_mem(Z.hl.w.l, result);
    else
        reg8<operand>() = result;
}

// The byte at z80_ea; the register forms also copy the result into the register. BIT takes bits 5 and 3
// from the upper byte of the address.
template <unsigned Op> inline void xycb_instruction()
{
    constexpr unsigned group = Op >> 6, n = (Op >> 3) & 7, copy_target = Op & 7;
    const uint8_t v = read_mem(z80_ea);
    uint8_t result;
    if constexpr (group == 0) {
        result = shift_rotate<n>(v);
    } else if constexpr (group == 1) {
        F() = static_cast<uint8_t>((F() & FLAG_C) | FLAG_H |
                                   (z80_bit_test_flags[v & (1u << n)] & ~(FLAG_5 | FLAG_3)) |
                                   ((z80_ea >> 8) & (FLAG_5 | FLAG_3)));
        return;
    } else if constexpr (group == 2) {
        result = static_cast<uint8_t>(v & ~(1u << n));
    } else {
        result = static_cast<uint8_t>(v | (1u << n));
    }
    if constexpr (copy_target != 6)
        reg8<copy_target>() = result;
    write_mem(z80_ea, result);
}

} // namespace z80

using namespace z80;

#define Z80_CB_HANDLERS(h, l) \
    void z80_op_cb_##h##l() { cb_instruction<0x##h##l>(); } \
    void z80_op_xycb_##h##l() { xycb_instruction<0x##h##l>(); }
Z80_HEX_ALL(Z80_CB_HANDLERS)
#undef Z80_CB_HANDLERS

namespace z80 {

#define Z80_CB_ENTRY(h, l) z80_op_cb_##h##l,
#define Z80_XYCB_ENTRY(h, l) z80_op_xycb_##h##l,
const Z80OpHandler cb_table[256] = {Z80_HEX_ALL(Z80_CB_ENTRY)};
const Z80OpHandler xycb_table[256] = {Z80_HEX_ALL(Z80_XYCB_ENTRY)};
#undef Z80_CB_ENTRY
#undef Z80_XYCB_ENTRY

} // namespace z80
