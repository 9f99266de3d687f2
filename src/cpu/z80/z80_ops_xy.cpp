// The DD and FD tables: the unprefixed instruction set on IX or IY where it has an index form; every other
// opcode is logged and passed on to the unprefixed handler, which works on HL.
#include "cpu/z80/z80_ops.h"
#include "osdepend.h"

namespace z80 {

void log_illegal_index_opcode()
{
    error_log_printf("Z80 #%d ill. opcode $%02x $%02x\n", activecpu, read_opcode((Z.pc.w.l - 1) & 0xFFFF),
                     read_opcode(Z.pc.w.l));
}

template <Index X, unsigned Op> inline void index_instruction()
{
    if constexpr (!has_index_form(Op)) {
        log_illegal_index_opcode();
        run_unprefixed_alone(Op);
    } else if constexpr (X == USE_IX && (Op == 0x64 || Op == 0x6D)) {
        // LD IXh,IXh and LD IXl,IXl: nothing at all, not even the refresh count
    } else {
        Z.r++;
        main_instruction<X, Op>(on_globals);
    }
}

} // namespace z80

using namespace z80;

#define Z80_XY_HANDLERS(h, l) \
    void z80_op_dd_##h##l() { index_instruction<USE_IX, 0x##h##l>(); } \
    void z80_op_fd_##h##l() { index_instruction<USE_IY, 0x##h##l>(); }
Z80_HEX_ALL(Z80_XY_HANDLERS)
#undef Z80_XY_HANDLERS

namespace z80 {

#define Z80_DD_ENTRY(h, l) z80_op_dd_##h##l,
#define Z80_FD_ENTRY(h, l) z80_op_fd_##h##l,
const Z80OpHandler dd_table[256] = {Z80_HEX_ALL(Z80_DD_ENTRY)};
const Z80OpHandler fd_table[256] = {Z80_HEX_ALL(Z80_FD_ENTRY)};
#undef Z80_DD_ENTRY
#undef Z80_FD_ENTRY

} // namespace z80
