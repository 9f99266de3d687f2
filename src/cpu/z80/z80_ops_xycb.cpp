// The DD CB / FD CB table: the CB operations on the byte at (IX+d) or (IY+d), whose address the hand-over of
// the index tables has put in z80_ea.
#include "cpu/z80/z80_ops.h"

namespace z80 {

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

#define Z80_XYCB_HANDLER(h, l) void z80_op_xycb_##h##l() { xycb_instruction<0x##h##l>(); }
Z80_HEX_ALL(Z80_XYCB_HANDLER)
#undef Z80_XYCB_HANDLER

namespace z80 {

#define Z80_XYCB_ENTRY(h, l) z80_op_xycb_##h##l,
const Z80OpHandler xycb_table[256] = {Z80_HEX_ALL(Z80_XYCB_ENTRY)};
#undef Z80_XYCB_ENTRY

} // namespace z80
