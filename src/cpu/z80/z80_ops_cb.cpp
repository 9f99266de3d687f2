// The CB table: rotates, shifts, BIT, RES and SET on B, C, D, E, H, L, (HL) and A.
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

} // namespace z80

using namespace z80;

#define Z80_CB_HANDLER(h, l) void z80_op_cb_##h##l() { cb_instruction<0x##h##l>(); }
Z80_HEX_ALL(Z80_CB_HANDLER)
#undef Z80_CB_HANDLER

namespace z80 {

#define Z80_CB_ENTRY(h, l) z80_op_cb_##h##l,
const Z80OpHandler cb_table[256] = {Z80_HEX_ALL(Z80_CB_ENTRY)};
#undef Z80_CB_ENTRY

} // namespace z80
