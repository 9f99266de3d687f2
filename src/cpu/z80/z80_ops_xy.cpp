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

// A run of DD and FD bytes and the instruction that ends it are one instruction: each prefix after the first
// costs its XY entry and a log line, and the last one decides between IX and IY. The run is taken here one
// prefix at a time, so no call nests. Only a run that has gone round the whole address space (memory holding
// nothing but prefixes, so it can never end) hands the execution loop its turn, with PC back on a prefix.
void index_prefix_run(uint8_t prefix)
{
    for (unsigned prefixes = 1;; ++prefixes) {
        Z.r++;
        const uint8_t op = fetch_opcode();
        charge(Z80_CYCLES_XY, op);
        if (op != 0xDD && op != 0xFD) {
            (prefix == 0xDD ? dd_table : fd_table)[op]();
            return;
        }
        log_illegal_index_opcode();
        prefix = op;
        if (prefixes == 0x10000) {
            // The loop fetches this prefix again as the start of the run: no second charge or count.
            Z.pc.w.l--;
            Z.r--;
            return;
        }
    }
}

template <Index X, unsigned Op> inline void index_instruction()
{
    if constexpr (!has_index_form(Op)) {
        log_illegal_index_opcode();
        main_table[Op]();
    } else if constexpr (X == USE_IX && (Op == 0x64 || Op == 0x6D)) {
        // LD IXh,IXh and LD IXl,IXl: nothing at all, not even the refresh count
    } else {
        Z.r++;
        main_instruction<X, Op>();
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
