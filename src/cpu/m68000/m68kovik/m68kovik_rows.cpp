// The row table of the general 68000-family core: every instruction pattern with its handler and its cycles on the
// 68000, 68010 and 68020 columns. Rows stand in groups by mask in build order (see m68kovik_builder.cpp); within a
// group, a later row overrides an earlier one on the opcodes both serve. The comment after a row names the handler
// it stands for in the m68k_op_<mnemonic>[_<size>]_<operands> scheme, so that a row can be found by that name.
#include "cpu/m68000/m68kovik/m68kovik_dispatch.h"
#include "cpu/m68000/m68kovik/m68kovik_ops_arith.h"
#include "cpu/m68000/m68kovik/m68kovik_ops_bits.h"
#include "cpu/m68000/m68kovik/m68kovik_ops_flow.h"
#include "cpu/m68000/m68kovik/m68kovik_ops_move.h"

using namespace m68kovik;

namespace m68kovik {

// Supplies the constant tables that drive instruction dispatch, with no logic of its own. Each
// opcode row binds a mask and a match value to one compile-time instance of an instruction
// template, together with a cycle count per model column. The instances are wrapped by run, which
// turns an instruction function into the handler type that the rows store. A null row closes the
// list, and the exported row count leaves it out, so both the end mark and the count describe the
// same rows. The illegal-instruction handler is also exported by itself, beside its own row.
const uint8_t index_ea_cycle_table[64] = {
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    0, 5, 7, 7, 0, 5, 7, 7, 0, 5, 7, 7, 0, 5, 7, 7,
    2, 7, 9, 9, 0, 7, 9, 9, 0, 7, 9, 9, 0, 7, 9, 9,
    6, 11, 13, 13, 0, 11, 13, 13, 0, 11, 13, 13, 0, 11, 13, 13,
};

namespace {
// Shortens the rows: it passes an instruction function to handler as a template argument, so every
// operand size and addressing mode yields a handler of its own. The function must be known at
// compile time, and an instance comes into being only when a row names it.
template <void (*Instruction)(RunState&)> constexpr M68kOpcodeHandler run = handler<Instruction>;
// Named once because it is used twice, by the exported pointer below and by the row for opcode
// 0x4afc, so both hold the same handler.
constexpr M68kOpcodeHandler op_illegal = run<op_illegal_opcode>;
}

} // namespace m68kovik

// Makes the handler reachable by name outside this table. Its value is a compile-time constant, so
// it is set before any dynamic initialisation runs.
const M68kOpcodeHandler m68k_op_illegal = op_illegal;

// An opcode belongs to a row when opcode & mask equals the match value: 0x2a03 & 0xf1f8 is 0x2000,
// the long move between data registers. Narrower masks carve out special cases. Opcode 0x4e5f fits
// the general UNLK row 0x4e58 under 0xfff8, but its exact row must win, since A7 needs
// op_unlk<true>. A zero cycle count does not reliably mark a missing instruction, as the RESET row
// has zeros throughout; handlers such as op_moves test the model themselves. MOVEM counts are base
// costs, to which the handler adds its share per register.
const M68kOpcodeHandlerEntry m68k_opcode_rows[] = {
    {run<op_line_a>, 0xf000, 0xa000, {4, 4, 4}},  // m68k_op_line_a
    {run<op_line_f>, 0xf000, 0xf000, {4, 4, 4}},  // m68k_op_line_f
    {run<op_moveq>, 0xf100, 0x7000, {4, 4, 2}},  // m68k_op_moveq
    {run<op_coprocessor>, 0xf180, 0xf080, {0, 0, 4}},  // m68k_op_cpbcc
    {run<op_coprocessor>, 0xf1c0, 0xf000, {0, 0, 4}},  // m68k_op_cpgen
    {run<op_coprocessor>, 0xf1c0, 0xf040, {0, 0, 4}},  // m68k_op_cpscc
    {run<op_bcc<HI, 8>>, 0xff00, 0x6200, {8, 8, 6}},  // m68k_op_bhi_8
    {run<op_bcc<LS, 8>>, 0xff00, 0x6300, {8, 8, 6}},  // m68k_op_bls_8
    {run<op_bcc<CC, 8>>, 0xff00, 0x6400, {8, 8, 6}},  // m68k_op_bcc_8
    {run<op_bcc<CS, 8>>, 0xff00, 0x6500, {8, 8, 6}},  // m68k_op_bcs_8
    {run<op_bcc<NE, 8>>, 0xff00, 0x6600, {8, 8, 6}},  // m68k_op_bne_8
    {run<op_bcc<EQ, 8>>, 0xff00, 0x6700, {8, 8, 6}},  // m68k_op_beq_8
    {run<op_bcc<VC, 8>>, 0xff00, 0x6800, {8, 8, 6}},  // m68k_op_bvc_8
    {run<op_bcc<VS, 8>>, 0xff00, 0x6900, {8, 8, 6}},  // m68k_op_bvs_8
    {run<op_bcc<PL, 8>>, 0xff00, 0x6a00, {8, 8, 6}},  // m68k_op_bpl_8
    {run<op_bcc<MI, 8>>, 0xff00, 0x6b00, {8, 8, 6}},  // m68k_op_bmi_8
    {run<op_bcc<GE, 8>>, 0xff00, 0x6c00, {8, 8, 6}},  // m68k_op_bge_8
    {run<op_bcc<LT, 8>>, 0xff00, 0x6d00, {8, 8, 6}},  // m68k_op_blt_8
    {run<op_bcc<GT, 8>>, 0xff00, 0x6e00, {8, 8, 6}},  // m68k_op_bgt_8
    {run<op_bcc<LE, 8>>, 0xff00, 0x6f00, {8, 8, 6}},  // m68k_op_ble_8
    {run<op_bra<8>>, 0xff00, 0x6000, {10, 10, 10}},  // m68k_op_bra_8
    {run<op_bsr<8>>, 0xff00, 0x6100, {18, 18, 7}},  // m68k_op_bsr_8
    {run<op_exg<EXG_DD>>, 0xf1f8, 0xc140, {6, 6, 2}},  // m68k_op_exg_dreg_dreg
    {run<op_exg<EXG_AA>>, 0xf1f8, 0xc148, {6, 6, 2}},  // m68k_op_exg_areg_areg
    {run<op_exg<EXG_DA>>, 0xf1f8, 0xc188, {6, 6, 2}},  // m68k_op_exg_dreg_areg
    {run<op_move<4, DREG, DREG>>, 0xf1f8, 0x2000, {4, 4, 2}},  // m68k_op_move_l_dreg_dreg
    {run<op_move<4, AREG, DREG>>, 0xf1f8, 0x2008, {4, 4, 2}},  // m68k_op_move_l_areg_dreg
    {run<op_move<4, IND, DREG>>, 0xf1f8, 0x2010, {12, 12, 6}},  // m68k_op_move_l_ind_dreg
    {run<op_move<4, POSTINC, DREG>>, 0xf1f8, 0x2018, {12, 12, 6}},  // m68k_op_move_l_postinc_dreg
    {run<op_move<4, PREDEC, DREG>>, 0xf1f8, 0x2020, {14, 14, 7}},  // m68k_op_move_l_predec_dreg
    {run<op_move<4, DISP, DREG>>, 0xf1f8, 0x2028, {16, 16, 7}},  // m68k_op_move_l_disp_dreg
    {run<op_move<4, INDEX, DREG>>, 0xf1f8, 0x2030, {18, 18, 9}},  // m68k_op_move_l_index_dreg
    {run<op_move<4, DREG, IND>>, 0xf1f8, 0x2080, {12, 12, 4}},  // m68k_op_move_l_dreg_ind
    {run<op_move<4, AREG, IND>>, 0xf1f8, 0x2088, {12, 12, 4}},  // m68k_op_move_l_areg_ind
    {run<op_move<4, IND, IND>>, 0xf1f8, 0x2090, {20, 20, 8}},  // m68k_op_move_l_ind_ind
    {run<op_move<4, POSTINC, IND>>, 0xf1f8, 0x2098, {20, 20, 8}},  // m68k_op_move_l_postinc_ind
    {run<op_move<4, PREDEC, IND>>, 0xf1f8, 0x20a0, {22, 22, 9}},  // m68k_op_move_l_predec_ind
    {run<op_move<4, DISP, IND>>, 0xf1f8, 0x20a8, {24, 24, 9}},  // m68k_op_move_l_disp_ind
    {run<op_move<4, INDEX, IND>>, 0xf1f8, 0x20b0, {26, 26, 11}},  // m68k_op_move_l_index_ind
    {run<op_move<4, DREG, POSTINC>>, 0xf1f8, 0x20c0, {12, 12, 4}},  // m68k_op_move_l_dreg_postinc
    {run<op_move<4, AREG, POSTINC>>, 0xf1f8, 0x20c8, {12, 12, 4}},  // m68k_op_move_l_areg_postinc
    {run<op_move<4, IND, POSTINC>>, 0xf1f8, 0x20d0, {20, 20, 8}},  // m68k_op_move_l_ind_postinc
    {run<op_move<4, POSTINC, POSTINC>>, 0xf1f8, 0x20d8, {20, 20, 8}},  // m68k_op_move_l_postinc_postinc
    {run<op_move<4, PREDEC, POSTINC>>, 0xf1f8, 0x20e0, {22, 22, 9}},  // m68k_op_move_l_predec_postinc
    {run<op_move<4, DISP, POSTINC>>, 0xf1f8, 0x20e8, {24, 24, 9}},  // m68k_op_move_l_disp_postinc
    {run<op_move<4, INDEX, POSTINC>>, 0xf1f8, 0x20f0, {26, 26, 11}},  // m68k_op_move_l_index_postinc
    {run<op_move<4, DREG, PREDEC>>, 0xf1f8, 0x2100, {12, 14, 5}},  // m68k_op_move_l_dreg_predec
    {run<op_move<4, AREG, PREDEC>>, 0xf1f8, 0x2108, {12, 14, 5}},  // m68k_op_move_l_areg_predec
    {run<op_move<4, IND, PREDEC>>, 0xf1f8, 0x2110, {20, 22, 9}},  // m68k_op_move_l_ind_predec
    {run<op_move<4, POSTINC, PREDEC>>, 0xf1f8, 0x2118, {20, 22, 9}},  // m68k_op_move_l_postinc_predec
    {run<op_move<4, PREDEC, PREDEC>>, 0xf1f8, 0x2120, {22, 24, 10}},  // m68k_op_move_l_predec_predec
    {run<op_move<4, DISP, PREDEC>>, 0xf1f8, 0x2128, {24, 26, 10}},  // m68k_op_move_l_disp_predec
    {run<op_move<4, INDEX, PREDEC>>, 0xf1f8, 0x2130, {26, 28, 12}},  // m68k_op_move_l_index_predec
    {run<op_move<4, DREG, DISP>>, 0xf1f8, 0x2140, {16, 16, 5}},  // m68k_op_move_l_dreg_disp
    {run<op_move<4, AREG, DISP>>, 0xf1f8, 0x2148, {16, 16, 5}},  // m68k_op_move_l_areg_disp
    {run<op_move<4, IND, DISP>>, 0xf1f8, 0x2150, {24, 24, 9}},  // m68k_op_move_l_ind_disp
    {run<op_move<4, POSTINC, DISP>>, 0xf1f8, 0x2158, {24, 24, 9}},  // m68k_op_move_l_postinc_disp
    {run<op_move<4, PREDEC, DISP>>, 0xf1f8, 0x2160, {26, 26, 10}},  // m68k_op_move_l_predec_disp
    {run<op_move<4, DISP, DISP>>, 0xf1f8, 0x2168, {28, 28, 10}},  // m68k_op_move_l_disp_disp
    {run<op_move<4, INDEX, DISP>>, 0xf1f8, 0x2170, {30, 30, 12}},  // m68k_op_move_l_index_disp
    {run<op_move<4, DREG, INDEX>>, 0xf1f8, 0x2180, {18, 18, 7}},  // m68k_op_move_l_dreg_index
    {run<op_move<4, AREG, INDEX>>, 0xf1f8, 0x2188, {18, 18, 7}},  // m68k_op_move_l_areg_index
    {run<op_move<4, IND, INDEX>>, 0xf1f8, 0x2190, {26, 26, 11}},  // m68k_op_move_l_ind_index
    {run<op_move<4, POSTINC, INDEX>>, 0xf1f8, 0x2198, {26, 26, 11}},  // m68k_op_move_l_postinc_index
    {run<op_move<4, PREDEC, INDEX>>, 0xf1f8, 0x21a0, {28, 28, 12}},  // m68k_op_move_l_predec_index
    {run<op_move<4, DISP, INDEX>>, 0xf1f8, 0x21a8, {30, 30, 12}},  // m68k_op_move_l_disp_index
    {run<op_move<4, INDEX, INDEX>>, 0xf1f8, 0x21b0, {32, 32, 14}},  // m68k_op_move_l_index_index
    {run<op_move<2, DREG, DREG>>, 0xf1f8, 0x3000, {4, 4, 2}},  // m68k_op_move_w_dreg_dreg
    {run<op_move<2, AREG, DREG>>, 0xf1f8, 0x3008, {4, 4, 2}},  // m68k_op_move_w_areg_dreg
    {run<op_move<2, IND, DREG>>, 0xf1f8, 0x3010, {8, 8, 6}},  // m68k_op_move_w_ind_dreg
    {run<op_move<2, POSTINC, DREG>>, 0xf1f8, 0x3018, {8, 8, 6}},  // m68k_op_move_w_postinc_dreg
    {run<op_move<2, PREDEC, DREG>>, 0xf1f8, 0x3020, {10, 10, 7}},  // m68k_op_move_w_predec_dreg
    {run<op_move<2, DISP, DREG>>, 0xf1f8, 0x3028, {12, 12, 7}},  // m68k_op_move_w_disp_dreg
    {run<op_move<2, INDEX, DREG>>, 0xf1f8, 0x3030, {14, 14, 9}},  // m68k_op_move_w_index_dreg
    {run<op_move<2, DREG, IND>>, 0xf1f8, 0x3080, {8, 8, 4}},  // m68k_op_move_w_dreg_ind
    {run<op_move<2, AREG, IND>>, 0xf1f8, 0x3088, {8, 8, 4}},  // m68k_op_move_w_areg_ind
    {run<op_move<2, IND, IND>>, 0xf1f8, 0x3090, {12, 12, 8}},  // m68k_op_move_w_ind_ind
    {run<op_move<2, POSTINC, IND>>, 0xf1f8, 0x3098, {12, 12, 8}},  // m68k_op_move_w_postinc_ind
    {run<op_move<2, PREDEC, IND>>, 0xf1f8, 0x30a0, {14, 14, 9}},  // m68k_op_move_w_predec_ind
    {run<op_move<2, DISP, IND>>, 0xf1f8, 0x30a8, {16, 16, 9}},  // m68k_op_move_w_disp_ind
    {run<op_move<2, INDEX, IND>>, 0xf1f8, 0x30b0, {18, 18, 11}},  // m68k_op_move_w_index_ind
    {run<op_move<2, DREG, POSTINC>>, 0xf1f8, 0x30c0, {8, 8, 4}},  // m68k_op_move_w_dreg_postinc
    {run<op_move<2, AREG, POSTINC>>, 0xf1f8, 0x30c8, {8, 8, 4}},  // m68k_op_move_w_areg_postinc
    {run<op_move<2, IND, POSTINC>>, 0xf1f8, 0x30d0, {12, 12, 8}},  // m68k_op_move_w_ind_postinc
    {run<op_move<2, POSTINC, POSTINC>>, 0xf1f8, 0x30d8, {12, 12, 8}},  // m68k_op_move_w_postinc_postinc
    {run<op_move<2, PREDEC, POSTINC>>, 0xf1f8, 0x30e0, {14, 14, 9}},  // m68k_op_move_w_predec_postinc
    {run<op_move<2, DISP, POSTINC>>, 0xf1f8, 0x30e8, {16, 16, 9}},  // m68k_op_move_w_disp_postinc
    {run<op_move<2, INDEX, POSTINC>>, 0xf1f8, 0x30f0, {18, 18, 11}},  // m68k_op_move_w_index_postinc
    {run<op_move<2, DREG, PREDEC>>, 0xf1f8, 0x3100, {8, 8, 5}},  // m68k_op_move_w_dreg_predec
    {run<op_move<2, AREG, PREDEC>>, 0xf1f8, 0x3108, {8, 8, 5}},  // m68k_op_move_w_areg_predec
    {run<op_move<2, IND, PREDEC>>, 0xf1f8, 0x3110, {12, 12, 9}},  // m68k_op_move_w_ind_predec
    {run<op_move<2, POSTINC, PREDEC>>, 0xf1f8, 0x3118, {12, 12, 9}},  // m68k_op_move_w_postinc_predec
    {run<op_move<2, PREDEC, PREDEC>>, 0xf1f8, 0x3120, {14, 14, 10}},  // m68k_op_move_w_predec_predec
    {run<op_move<2, DISP, PREDEC>>, 0xf1f8, 0x3128, {16, 16, 10}},  // m68k_op_move_w_disp_predec
    {run<op_move<2, INDEX, PREDEC>>, 0xf1f8, 0x3130, {18, 18, 12}},  // m68k_op_move_w_index_predec
    {run<op_move<2, DREG, DISP>>, 0xf1f8, 0x3140, {12, 12, 5}},  // m68k_op_move_w_dreg_disp
    {run<op_move<2, AREG, DISP>>, 0xf1f8, 0x3148, {12, 12, 5}},  // m68k_op_move_w_areg_disp
    {run<op_move<2, IND, DISP>>, 0xf1f8, 0x3150, {16, 16, 9}},  // m68k_op_move_w_ind_disp
    {run<op_move<2, POSTINC, DISP>>, 0xf1f8, 0x3158, {16, 16, 9}},  // m68k_op_move_w_postinc_disp
    {run<op_move<2, PREDEC, DISP>>, 0xf1f8, 0x3160, {18, 18, 10}},  // m68k_op_move_w_predec_disp
    {run<op_move<2, DISP, DISP>>, 0xf1f8, 0x3168, {20, 20, 10}},  // m68k_op_move_w_disp_disp
    {run<op_move<2, INDEX, DISP>>, 0xf1f8, 0x3170, {22, 22, 12}},  // m68k_op_move_w_index_disp
    {run<op_move<2, DREG, INDEX>>, 0xf1f8, 0x3180, {14, 14, 7}},  // m68k_op_move_w_dreg_index
    {run<op_move<2, AREG, INDEX>>, 0xf1f8, 0x3188, {14, 14, 7}},  // m68k_op_move_w_areg_index
    {run<op_move<2, IND, INDEX>>, 0xf1f8, 0x3190, {18, 18, 11}},  // m68k_op_move_w_ind_index
    {run<op_move<2, POSTINC, INDEX>>, 0xf1f8, 0x3198, {18, 18, 11}},  // m68k_op_move_w_postinc_index
    {run<op_move<2, PREDEC, INDEX>>, 0xf1f8, 0x31a0, {20, 20, 12}},  // m68k_op_move_w_predec_index
    {run<op_move<2, DISP, INDEX>>, 0xf1f8, 0x31a8, {22, 22, 12}},  // m68k_op_move_w_disp_index
    {run<op_move<2, INDEX, INDEX>>, 0xf1f8, 0x31b0, {24, 24, 14}},  // m68k_op_move_w_index_index
    {run<op_movea<4, DREG>>, 0xf1f8, 0x2040, {4, 4, 2}},  // m68k_op_movea_l_dreg_areg
    {run<op_movea<4, AREG>>, 0xf1f8, 0x2048, {4, 4, 2}},  // m68k_op_movea_l_areg_areg
    {run<op_movea<4, IND>>, 0xf1f8, 0x2050, {12, 12, 6}},  // m68k_op_movea_l_ind_areg
    {run<op_movea<4, POSTINC>>, 0xf1f8, 0x2058, {12, 12, 6}},  // m68k_op_movea_l_postinc_areg
    {run<op_movea<4, PREDEC>>, 0xf1f8, 0x2060, {14, 14, 7}},  // m68k_op_movea_l_predec_areg
    {run<op_movea<4, DISP>>, 0xf1f8, 0x2068, {16, 16, 7}},  // m68k_op_movea_l_disp_areg
    {run<op_movea<4, INDEX>>, 0xf1f8, 0x2070, {18, 18, 9}},  // m68k_op_movea_l_index_areg
    {run<op_movea<2, DREG>>, 0xf1f8, 0x3040, {4, 4, 2}},  // m68k_op_movea_w_dreg_areg
    {run<op_movea<2, AREG>>, 0xf1f8, 0x3048, {4, 4, 2}},  // m68k_op_movea_w_areg_areg
    {run<op_movea<2, IND>>, 0xf1f8, 0x3050, {8, 8, 6}},  // m68k_op_movea_w_ind_areg
    {run<op_movea<2, POSTINC>>, 0xf1f8, 0x3058, {8, 8, 6}},  // m68k_op_movea_w_postinc_areg
    {run<op_movea<2, PREDEC>>, 0xf1f8, 0x3060, {10, 10, 7}},  // m68k_op_movea_w_predec_areg
    {run<op_movea<2, DISP>>, 0xf1f8, 0x3068, {12, 12, 7}},  // m68k_op_movea_w_disp_areg
    {run<op_movea<2, INDEX>>, 0xf1f8, 0x3070, {14, 14, 9}},  // m68k_op_movea_w_index_areg
    {run<op_movep<2, true>>, 0xf1f8, 0x0108, {16, 16, 12}},  // m68k_op_movep_w_disp_dreg
    {run<op_movep<4, true>>, 0xf1f8, 0x0148, {24, 24, 18}},  // m68k_op_movep_l_disp_dreg
    {run<op_movep<2, false>>, 0xf1f8, 0x0188, {16, 16, 11}},  // m68k_op_movep_w_dreg_disp
    {run<op_movep<4, false>>, 0xf1f8, 0x01c8, {24, 24, 17}},  // m68k_op_movep_l_dreg_disp
    {run<op_mul_w<true, DREG>>, 0xf1f8, 0xc1c0, {54, 32, 27}},  // m68k_op_muls_w_dreg_dreg
    {run<op_mul_w<true, IND>>, 0xf1f8, 0xc1d0, {58, 36, 31}},  // m68k_op_muls_w_ind_dreg
    {run<op_mul_w<true, POSTINC>>, 0xf1f8, 0xc1d8, {58, 36, 31}},  // m68k_op_muls_w_postinc_dreg
    {run<op_mul_w<true, PREDEC>>, 0xf1f8, 0xc1e0, {60, 38, 32}},  // m68k_op_muls_w_predec_dreg
    {run<op_mul_w<true, DISP>>, 0xf1f8, 0xc1e8, {62, 40, 32}},  // m68k_op_muls_w_disp_dreg
    {run<op_mul_w<true, INDEX>>, 0xf1f8, 0xc1f0, {64, 42, 34}},  // m68k_op_muls_w_index_dreg
    {run<op_mul_w<false, DREG>>, 0xf1f8, 0xc0c0, {54, 30, 27}},  // m68k_op_mulu_w_dreg_dreg
    {run<op_mul_w<false, IND>>, 0xf1f8, 0xc0d0, {58, 34, 31}},  // m68k_op_mulu_w_ind_dreg
    {run<op_mul_w<false, POSTINC>>, 0xf1f8, 0xc0d8, {58, 34, 31}},  // m68k_op_mulu_w_postinc_dreg
    {run<op_mul_w<false, PREDEC>>, 0xf1f8, 0xc0e0, {60, 36, 32}},  // m68k_op_mulu_w_predec_dreg
    {run<op_mul_w<false, DISP>>, 0xf1f8, 0xc0e8, {62, 38, 32}},  // m68k_op_mulu_w_disp_dreg
    {run<op_mul_w<false, INDEX>>, 0xf1f8, 0xc0f0, {64, 40, 34}},  // m68k_op_mulu_w_index_dreg
    {run<op_ea_dn<OR, 1, DREG>>, 0xf1f8, 0x8000, {4, 4, 2}},  // m68k_op_or_b_dreg_dreg
    {run<op_ea_dn<OR, 1, IND>>, 0xf1f8, 0x8010, {8, 8, 6}},  // m68k_op_or_b_ind_dreg
    {run<op_ea_dn<OR, 1, POSTINC>>, 0xf1f8, 0x8018, {8, 8, 6}},  // m68k_op_or_b_postinc_dreg
    {run<op_ea_dn<OR, 1, PREDEC>>, 0xf1f8, 0x8020, {10, 10, 7}},  // m68k_op_or_b_predec_dreg
    {run<op_ea_dn<OR, 1, DISP>>, 0xf1f8, 0x8028, {12, 12, 7}},  // m68k_op_or_b_disp_dreg
    {run<op_ea_dn<OR, 1, INDEX>>, 0xf1f8, 0x8030, {14, 14, 9}},  // m68k_op_or_b_index_dreg
    {run<op_ea_dn<OR, 2, DREG>>, 0xf1f8, 0x8040, {4, 4, 2}},  // m68k_op_or_w_dreg_dreg
    {run<op_ea_dn<OR, 2, IND>>, 0xf1f8, 0x8050, {8, 8, 6}},  // m68k_op_or_w_ind_dreg
    {run<op_ea_dn<OR, 2, POSTINC>>, 0xf1f8, 0x8058, {8, 8, 6}},  // m68k_op_or_w_postinc_dreg
    {run<op_ea_dn<OR, 2, PREDEC>>, 0xf1f8, 0x8060, {10, 10, 7}},  // m68k_op_or_w_predec_dreg
    {run<op_ea_dn<OR, 2, DISP>>, 0xf1f8, 0x8068, {12, 12, 7}},  // m68k_op_or_w_disp_dreg
    {run<op_ea_dn<OR, 2, INDEX>>, 0xf1f8, 0x8070, {14, 14, 9}},  // m68k_op_or_w_index_dreg
    {run<op_ea_dn<OR, 4, DREG>>, 0xf1f8, 0x8080, {6, 6, 2}},  // m68k_op_or_l_dreg_dreg
    {run<op_ea_dn<OR, 4, IND>>, 0xf1f8, 0x8090, {14, 14, 6}},  // m68k_op_or_l_ind_dreg
    {run<op_ea_dn<OR, 4, POSTINC>>, 0xf1f8, 0x8098, {14, 14, 6}},  // m68k_op_or_l_postinc_dreg
    {run<op_ea_dn<OR, 4, PREDEC>>, 0xf1f8, 0x80a0, {16, 16, 7}},  // m68k_op_or_l_predec_dreg
    {run<op_ea_dn<OR, 4, DISP>>, 0xf1f8, 0x80a8, {18, 18, 7}},  // m68k_op_or_l_disp_dreg
    {run<op_ea_dn<OR, 4, INDEX>>, 0xf1f8, 0x80b0, {20, 20, 9}},  // m68k_op_or_l_index_dreg
    {run<op_dn_ea<OR, 1, IND>>, 0xf1f8, 0x8110, {12, 12, 8}},  // m68k_op_or_b_dreg_ind
    {run<op_dn_ea<OR, 1, POSTINC>>, 0xf1f8, 0x8118, {12, 12, 8}},  // m68k_op_or_b_dreg_postinc
    {run<op_dn_ea<OR, 1, PREDEC>>, 0xf1f8, 0x8120, {14, 14, 9}},  // m68k_op_or_b_dreg_predec
    {run<op_dn_ea<OR, 1, DISP>>, 0xf1f8, 0x8128, {16, 16, 9}},  // m68k_op_or_b_dreg_disp
    {run<op_dn_ea<OR, 1, INDEX>>, 0xf1f8, 0x8130, {18, 18, 11}},  // m68k_op_or_b_dreg_index
    {run<op_dn_ea<OR, 2, IND>>, 0xf1f8, 0x8150, {12, 12, 8}},  // m68k_op_or_w_dreg_ind
    {run<op_dn_ea<OR, 2, POSTINC>>, 0xf1f8, 0x8158, {12, 12, 8}},  // m68k_op_or_w_dreg_postinc
    {run<op_dn_ea<OR, 2, PREDEC>>, 0xf1f8, 0x8160, {14, 14, 9}},  // m68k_op_or_w_dreg_predec
    {run<op_dn_ea<OR, 2, DISP>>, 0xf1f8, 0x8168, {16, 16, 9}},  // m68k_op_or_w_dreg_disp
    {run<op_dn_ea<OR, 2, INDEX>>, 0xf1f8, 0x8170, {18, 18, 11}},  // m68k_op_or_w_dreg_index
    {run<op_dn_ea<OR, 4, IND>>, 0xf1f8, 0x8190, {20, 20, 8}},  // m68k_op_or_l_dreg_ind
    {run<op_dn_ea<OR, 4, POSTINC>>, 0xf1f8, 0x8198, {20, 20, 8}},  // m68k_op_or_l_dreg_postinc
    {run<op_dn_ea<OR, 4, PREDEC>>, 0xf1f8, 0x81a0, {22, 22, 9}},  // m68k_op_or_l_dreg_predec
    {run<op_dn_ea<OR, 4, DISP>>, 0xf1f8, 0x81a8, {24, 24, 9}},  // m68k_op_or_l_dreg_disp
    {run<op_dn_ea<OR, 4, INDEX>>, 0xf1f8, 0x81b0, {26, 26, 11}},  // m68k_op_or_l_dreg_index
    {run<op_bcd_reg<PACK>>, 0xf1f8, 0x8140, {0, 0, 6}},  // m68k_op_pack_dreg_dreg
    {run<op_bcd_mem<PACK, false, false>>, 0xf1f8, 0x8148, {0, 0, 13}},  // m68k_op_pack_predec_predec
    {run<op_shift_reg<ROT, true, 1, false>>, 0xf1f8, 0xe118, {6, 6, 8}},  // m68k_op_rol_b_quick
    {run<op_shift_reg<ROT, true, 1, true>>, 0xf1f8, 0xe138, {6, 6, 8}},  // m68k_op_rol_b_dreg
    {run<op_shift_reg<ROT, true, 2, false>>, 0xf1f8, 0xe158, {6, 6, 8}},  // m68k_op_rol_w_quick
    {run<op_shift_reg<ROT, true, 2, true>>, 0xf1f8, 0xe178, {6, 6, 8}},  // m68k_op_rol_w_dreg
    {run<op_shift_reg<ROT, true, 4, false>>, 0xf1f8, 0xe198, {8, 8, 8}},  // m68k_op_rol_l_quick
    {run<op_shift_reg<ROT, true, 4, true>>, 0xf1f8, 0xe1b8, {8, 8, 8}},  // m68k_op_rol_l_dreg
    {run<op_shift_reg<ROT, false, 1, false>>, 0xf1f8, 0xe018, {6, 6, 8}},  // m68k_op_ror_b_quick
    {run<op_shift_reg<ROT, false, 1, true>>, 0xf1f8, 0xe038, {6, 6, 8}},  // m68k_op_ror_b_dreg
    {run<op_shift_reg<ROT, false, 2, false>>, 0xf1f8, 0xe058, {6, 6, 8}},  // m68k_op_ror_w_quick
    {run<op_shift_reg<ROT, false, 2, true>>, 0xf1f8, 0xe078, {6, 6, 8}},  // m68k_op_ror_w_dreg
    {run<op_shift_reg<ROT, false, 4, false>>, 0xf1f8, 0xe098, {8, 8, 8}},  // m68k_op_ror_l_quick
    {run<op_shift_reg<ROT, false, 4, true>>, 0xf1f8, 0xe0b8, {8, 8, 8}},  // m68k_op_ror_l_dreg
    {run<op_shift_reg<ROTX, true, 1, false>>, 0xf1f8, 0xe110, {6, 6, 12}},  // m68k_op_roxl_b_quick
    {run<op_shift_reg<ROTX, true, 1, true>>, 0xf1f8, 0xe130, {6, 6, 12}},  // m68k_op_roxl_b_dreg
    {run<op_shift_reg<ROTX, true, 2, false>>, 0xf1f8, 0xe150, {6, 6, 12}},  // m68k_op_roxl_w_quick
    {run<op_shift_reg<ROTX, true, 2, true>>, 0xf1f8, 0xe170, {6, 6, 12}},  // m68k_op_roxl_w_dreg
    {run<op_shift_reg<ROTX, true, 4, false>>, 0xf1f8, 0xe190, {8, 8, 12}},  // m68k_op_roxl_l_quick
    {run<op_shift_reg<ROTX, true, 4, true>>, 0xf1f8, 0xe1b0, {8, 8, 12}},  // m68k_op_roxl_l_dreg
    {run<op_shift_reg<ROTX, false, 1, false>>, 0xf1f8, 0xe010, {6, 6, 12}},  // m68k_op_roxr_b_quick
    {run<op_shift_reg<ROTX, false, 1, true>>, 0xf1f8, 0xe030, {6, 6, 12}},  // m68k_op_roxr_b_dreg
    {run<op_shift_reg<ROTX, false, 2, false>>, 0xf1f8, 0xe050, {6, 6, 12}},  // m68k_op_roxr_w_quick
    {run<op_shift_reg<ROTX, false, 2, true>>, 0xf1f8, 0xe070, {6, 6, 12}},  // m68k_op_roxr_w_dreg
    {run<op_shift_reg<ROTX, false, 4, false>>, 0xf1f8, 0xe090, {8, 8, 12}},  // m68k_op_roxr_l_quick
    {run<op_shift_reg<ROTX, false, 4, true>>, 0xf1f8, 0xe0b0, {8, 8, 12}},  // m68k_op_roxr_l_dreg
    {run<op_bcd_reg<SBCD>>, 0xf1f8, 0x8100, {6, 6, 4}},  // m68k_op_sbcd_dreg_dreg
    {run<op_bcd_mem<SBCD, false, false>>, 0xf1f8, 0x8108, {18, 18, 16}},  // m68k_op_sbcd_predec_predec
    {run<op_ea_dn<SUB, 1, DREG>>, 0xf1f8, 0x9000, {4, 4, 2}},  // m68k_op_sub_b_dreg_dreg
    {run<op_ea_dn<SUB, 1, IND>>, 0xf1f8, 0x9010, {8, 8, 6}},  // m68k_op_sub_b_ind_dreg
    {run<op_ea_dn<SUB, 1, POSTINC>>, 0xf1f8, 0x9018, {8, 8, 6}},  // m68k_op_sub_b_postinc_dreg
    {run<op_ea_dn<SUB, 1, PREDEC>>, 0xf1f8, 0x9020, {10, 10, 7}},  // m68k_op_sub_b_predec_dreg
    {run<op_ea_dn<SUB, 1, DISP>>, 0xf1f8, 0x9028, {12, 12, 7}},  // m68k_op_sub_b_disp_dreg
    {run<op_ea_dn<SUB, 1, INDEX>>, 0xf1f8, 0x9030, {14, 14, 9}},  // m68k_op_sub_b_index_dreg
    {run<op_ea_dn<SUB, 2, DREG>>, 0xf1f8, 0x9040, {4, 4, 2}},  // m68k_op_sub_w_dreg_dreg
    {run<op_ea_dn<SUB, 2, AREG>>, 0xf1f8, 0x9048, {4, 4, 2}},  // m68k_op_sub_w_areg_dreg
    {run<op_ea_dn<SUB, 2, IND>>, 0xf1f8, 0x9050, {8, 8, 6}},  // m68k_op_sub_w_ind_dreg
    {run<op_ea_dn<SUB, 2, POSTINC>>, 0xf1f8, 0x9058, {8, 8, 6}},  // m68k_op_sub_w_postinc_dreg
    {run<op_ea_dn<SUB, 2, PREDEC>>, 0xf1f8, 0x9060, {10, 10, 7}},  // m68k_op_sub_w_predec_dreg
    {run<op_ea_dn<SUB, 2, DISP>>, 0xf1f8, 0x9068, {12, 12, 7}},  // m68k_op_sub_w_disp_dreg
    {run<op_ea_dn<SUB, 2, INDEX>>, 0xf1f8, 0x9070, {14, 14, 9}},  // m68k_op_sub_w_index_dreg
    {run<op_ea_dn<SUB, 4, DREG>>, 0xf1f8, 0x9080, {6, 6, 2}},  // m68k_op_sub_l_dreg_dreg
    {run<op_ea_dn<SUB, 4, AREG>>, 0xf1f8, 0x9088, {6, 6, 2}},  // m68k_op_sub_l_areg_dreg
    {run<op_ea_dn<SUB, 4, IND>>, 0xf1f8, 0x9090, {14, 14, 6}},  // m68k_op_sub_l_ind_dreg
    {run<op_ea_dn<SUB, 4, POSTINC>>, 0xf1f8, 0x9098, {14, 14, 6}},  // m68k_op_sub_l_postinc_dreg
    {run<op_ea_dn<SUB, 4, PREDEC>>, 0xf1f8, 0x90a0, {16, 16, 7}},  // m68k_op_sub_l_predec_dreg
    {run<op_ea_dn<SUB, 4, DISP>>, 0xf1f8, 0x90a8, {18, 18, 7}},  // m68k_op_sub_l_disp_dreg
    {run<op_ea_dn<SUB, 4, INDEX>>, 0xf1f8, 0x90b0, {20, 20, 9}},  // m68k_op_sub_l_index_dreg
    {run<op_dn_ea<SUB, 1, IND>>, 0xf1f8, 0x9110, {12, 12, 8}},  // m68k_op_sub_b_dreg_ind
    {run<op_dn_ea<SUB, 1, POSTINC>>, 0xf1f8, 0x9118, {12, 12, 8}},  // m68k_op_sub_b_dreg_postinc
    {run<op_dn_ea<SUB, 1, PREDEC>>, 0xf1f8, 0x9120, {14, 14, 9}},  // m68k_op_sub_b_dreg_predec
    {run<op_dn_ea<SUB, 1, DISP>>, 0xf1f8, 0x9128, {16, 16, 9}},  // m68k_op_sub_b_dreg_disp
    {run<op_dn_ea<SUB, 1, INDEX>>, 0xf1f8, 0x9130, {18, 18, 11}},  // m68k_op_sub_b_dreg_index
    {run<op_dn_ea<SUB, 2, IND>>, 0xf1f8, 0x9150, {12, 12, 8}},  // m68k_op_sub_w_dreg_ind
    {run<op_dn_ea<SUB, 2, POSTINC>>, 0xf1f8, 0x9158, {12, 12, 8}},  // m68k_op_sub_w_dreg_postinc
    {run<op_dn_ea<SUB, 2, PREDEC>>, 0xf1f8, 0x9160, {14, 14, 9}},  // m68k_op_sub_w_dreg_predec
    {run<op_dn_ea<SUB, 2, DISP>>, 0xf1f8, 0x9168, {16, 16, 9}},  // m68k_op_sub_w_dreg_disp
    {run<op_dn_ea<SUB, 2, INDEX>>, 0xf1f8, 0x9170, {18, 18, 11}},  // m68k_op_sub_w_dreg_index
    {run<op_dn_ea<SUB, 4, IND>>, 0xf1f8, 0x9190, {20, 20, 8}},  // m68k_op_sub_l_dreg_ind
    {run<op_dn_ea<SUB, 4, POSTINC>>, 0xf1f8, 0x9198, {20, 20, 8}},  // m68k_op_sub_l_dreg_postinc
    {run<op_dn_ea<SUB, 4, PREDEC>>, 0xf1f8, 0x91a0, {22, 22, 9}},  // m68k_op_sub_l_dreg_predec
    {run<op_dn_ea<SUB, 4, DISP>>, 0xf1f8, 0x91a8, {24, 24, 9}},  // m68k_op_sub_l_dreg_disp
    {run<op_dn_ea<SUB, 4, INDEX>>, 0xf1f8, 0x91b0, {26, 26, 11}},  // m68k_op_sub_l_dreg_index
    {run<op_ea_an<SUB, 2, DREG>>, 0xf1f8, 0x90c0, {8, 8, 2}},  // m68k_op_suba_w_dreg_areg
    {run<op_ea_an<SUB, 2, AREG>>, 0xf1f8, 0x90c8, {8, 8, 2}},  // m68k_op_suba_w_areg_areg
    {run<op_ea_an<SUB, 2, IND>>, 0xf1f8, 0x90d0, {12, 12, 6}},  // m68k_op_suba_w_ind_areg
    {run<op_ea_an<SUB, 2, POSTINC>>, 0xf1f8, 0x90d8, {12, 12, 6}},  // m68k_op_suba_w_postinc_areg
    {run<op_ea_an<SUB, 2, PREDEC>>, 0xf1f8, 0x90e0, {14, 14, 7}},  // m68k_op_suba_w_predec_areg
    {run<op_ea_an<SUB, 2, DISP>>, 0xf1f8, 0x90e8, {16, 16, 7}},  // m68k_op_suba_w_disp_areg
    {run<op_ea_an<SUB, 2, INDEX>>, 0xf1f8, 0x90f0, {18, 18, 9}},  // m68k_op_suba_w_index_areg
    {run<op_ea_an<SUB, 4, DREG>>, 0xf1f8, 0x91c0, {6, 6, 2}},  // m68k_op_suba_l_dreg_areg
    {run<op_ea_an<SUB, 4, AREG>>, 0xf1f8, 0x91c8, {6, 6, 2}},  // m68k_op_suba_l_areg_areg
    {run<op_ea_an<SUB, 4, IND>>, 0xf1f8, 0x91d0, {14, 14, 6}},  // m68k_op_suba_l_ind_areg
    {run<op_ea_an<SUB, 4, POSTINC>>, 0xf1f8, 0x91d8, {14, 14, 6}},  // m68k_op_suba_l_postinc_areg
    {run<op_ea_an<SUB, 4, PREDEC>>, 0xf1f8, 0x91e0, {16, 16, 7}},  // m68k_op_suba_l_predec_areg
    {run<op_ea_an<SUB, 4, DISP>>, 0xf1f8, 0x91e8, {18, 18, 7}},  // m68k_op_suba_l_disp_areg
    {run<op_ea_an<SUB, 4, INDEX>>, 0xf1f8, 0x91f0, {20, 20, 9}},  // m68k_op_suba_l_index_areg
    {run<op_quick<SUB, 1, DREG>>, 0xf1f8, 0x5100, {4, 4, 2}},  // m68k_op_subq_b_dreg
    {run<op_quick<SUB, 1, IND>>, 0xf1f8, 0x5110, {12, 12, 8}},  // m68k_op_subq_b_ind
    {run<op_quick<SUB, 1, POSTINC>>, 0xf1f8, 0x5118, {12, 12, 8}},  // m68k_op_subq_b_postinc
    {run<op_quick<SUB, 1, PREDEC>>, 0xf1f8, 0x5120, {14, 14, 9}},  // m68k_op_subq_b_predec
    {run<op_quick<SUB, 1, DISP>>, 0xf1f8, 0x5128, {16, 16, 9}},  // m68k_op_subq_b_disp
    {run<op_quick<SUB, 1, INDEX>>, 0xf1f8, 0x5130, {18, 18, 11}},  // m68k_op_subq_b_index
    {run<op_quick<SUB, 2, DREG>>, 0xf1f8, 0x5140, {4, 4, 2}},  // m68k_op_subq_w_dreg
    {run<op_quick<SUB, 2, AREG>>, 0xf1f8, 0x5148, {8, 4, 2}},  // m68k_op_subq_w_areg
    {run<op_quick<SUB, 2, IND>>, 0xf1f8, 0x5150, {12, 12, 8}},  // m68k_op_subq_w_ind
    {run<op_quick<SUB, 2, POSTINC>>, 0xf1f8, 0x5158, {12, 12, 8}},  // m68k_op_subq_w_postinc
    {run<op_quick<SUB, 2, PREDEC>>, 0xf1f8, 0x5160, {14, 14, 9}},  // m68k_op_subq_w_predec
    {run<op_quick<SUB, 2, DISP>>, 0xf1f8, 0x5168, {16, 16, 9}},  // m68k_op_subq_w_disp
    {run<op_quick<SUB, 2, INDEX>>, 0xf1f8, 0x5170, {18, 18, 11}},  // m68k_op_subq_w_index
    {run<op_quick<SUB, 4, DREG>>, 0xf1f8, 0x5180, {8, 8, 2}},  // m68k_op_subq_l_dreg
    {run<op_quick<SUB, 4, AREG>>, 0xf1f8, 0x5188, {8, 8, 2}},  // m68k_op_subq_l_areg
    {run<op_quick<SUB, 4, IND>>, 0xf1f8, 0x5190, {20, 20, 8}},  // m68k_op_subq_l_ind
    {run<op_quick<SUB, 4, POSTINC>>, 0xf1f8, 0x5198, {20, 20, 8}},  // m68k_op_subq_l_postinc
    {run<op_quick<SUB, 4, PREDEC>>, 0xf1f8, 0x51a0, {22, 22, 9}},  // m68k_op_subq_l_predec
    {run<op_quick<SUB, 4, DISP>>, 0xf1f8, 0x51a8, {24, 24, 9}},  // m68k_op_subq_l_disp
    {run<op_quick<SUB, 4, INDEX>>, 0xf1f8, 0x51b0, {26, 26, 11}},  // m68k_op_subq_l_index
    {run<op_x_reg<SUB, 1>>, 0xf1f8, 0x9100, {4, 4, 2}},  // m68k_op_subx_b_dreg_dreg
    {run<op_x_mem<SUB, 1, false, false>>, 0xf1f8, 0x9108, {18, 18, 12}},  // m68k_op_subx_b_predec_predec
    {run<op_x_reg<SUB, 2>>, 0xf1f8, 0x9140, {4, 4, 2}},  // m68k_op_subx_w_dreg_dreg
    {run<op_x_mem<SUB, 2, false, false>>, 0xf1f8, 0x9148, {18, 18, 12}},  // m68k_op_subx_w_predec_predec
    {run<op_x_reg<SUB, 4>>, 0xf1f8, 0x9180, {8, 6, 2}},  // m68k_op_subx_l_dreg_dreg
    {run<op_x_mem<SUB, 4, false, false>>, 0xf1f8, 0x9188, {30, 30, 12}},  // m68k_op_subx_l_predec_predec
    {run<op_bcd_reg<UNPK>>, 0xf1f8, 0x8180, {0, 0, 8}},  // m68k_op_unpk_dreg_dreg
    {run<op_bcd_mem<UNPK, false, false>>, 0xf1f8, 0x8188, {0, 0, 13}},  // m68k_op_unpk_predec_predec
    {run<op_shift_reg<LOGIC, true, 1, false>>, 0xf1f8, 0xe108, {6, 6, 4}},  // m68k_op_lsl_b_quick
    {run<op_shift_reg<LOGIC, true, 2, false>>, 0xf1f8, 0xe148, {6, 6, 4}},  // m68k_op_lsl_w_quick
    {run<op_shift_reg<LOGIC, true, 4, false>>, 0xf1f8, 0xe188, {8, 8, 4}},  // m68k_op_lsl_l_quick
    {run<op_shift_reg<LOGIC, false, 1, false>>, 0xf1f8, 0xe008, {6, 6, 4}},  // m68k_op_lsr_b_quick
    {run<op_shift_reg<LOGIC, false, 2, false>>, 0xf1f8, 0xe048, {6, 6, 4}},  // m68k_op_lsr_w_quick
    {run<op_shift_reg<LOGIC, false, 4, false>>, 0xf1f8, 0xe088, {8, 8, 4}},  // m68k_op_lsr_l_quick
    {run<op_move<1, DREG, DREG>>, 0xf1f8, 0x1000, {4, 4, 2}},  // m68k_op_move_b_dreg_dreg
    {run<op_move<1, IND, DREG>>, 0xf1f8, 0x1010, {8, 8, 6}},  // m68k_op_move_b_ind_dreg
    {run<op_move<1, POSTINC, DREG>>, 0xf1f8, 0x1018, {8, 8, 6}},  // m68k_op_move_b_postinc_dreg
    {run<op_move<1, PREDEC, DREG>>, 0xf1f8, 0x1020, {10, 10, 7}},  // m68k_op_move_b_predec_dreg
    {run<op_move<1, DREG, IND>>, 0xf1f8, 0x1080, {8, 8, 4}},  // m68k_op_move_b_dreg_ind
    {run<op_move<1, IND, IND>>, 0xf1f8, 0x1090, {12, 12, 8}},  // m68k_op_move_b_ind_ind
    {run<op_move<1, POSTINC, IND>>, 0xf1f8, 0x1098, {12, 12, 8}},  // m68k_op_move_b_postinc_ind
    {run<op_move<1, PREDEC, IND>>, 0xf1f8, 0x10a0, {14, 14, 9}},  // m68k_op_move_b_predec_ind
    {run<op_move<1, DREG, POSTINC>>, 0xf1f8, 0x10c0, {8, 8, 4}},  // m68k_op_move_b_dreg_postinc
    {run<op_move<1, IND, POSTINC>>, 0xf1f8, 0x10d0, {12, 12, 8}},  // m68k_op_move_b_ind_postinc
    {run<op_move<1, POSTINC, POSTINC>>, 0xf1f8, 0x10d8, {12, 12, 8}},  // m68k_op_move_b_postinc_postinc
    {run<op_move<1, PREDEC, POSTINC>>, 0xf1f8, 0x10e0, {14, 14, 9}},  // m68k_op_move_b_predec_postinc
    {run<op_move<1, DREG, PREDEC>>, 0xf1f8, 0x1100, {8, 8, 5}},  // m68k_op_move_b_dreg_predec
    {run<op_move<1, IND, PREDEC>>, 0xf1f8, 0x1110, {12, 12, 9}},  // m68k_op_move_b_ind_predec
    {run<op_move<1, POSTINC, PREDEC>>, 0xf1f8, 0x1118, {12, 12, 9}},  // m68k_op_move_b_postinc_predec
    {run<op_move<1, PREDEC, PREDEC>>, 0xf1f8, 0x1120, {14, 14, 10}},  // m68k_op_move_b_predec_predec
    {run<op_coprocessor>, 0xf1f8, 0xf048, {0, 0, 4}},  // m68k_op_cpdbcc
    {run<op_coprocessor>, 0xf1f8, 0xf078, {0, 0, 4}},  // m68k_op_cptrapcc
    {run<op_ea_dn<ADD, 1, DREG>>, 0xf1f8, 0xd000, {4, 4, 2}},  // m68k_op_add_b_dreg
    {run<op_ea_dn<ADD, 1, IND>>, 0xf1f8, 0xd010, {8, 8, 6}},  // m68k_op_add_b_ind
    {run<op_ea_dn<ADD, 1, POSTINC>>, 0xf1f8, 0xd018, {8, 8, 6}},  // m68k_op_add_b_postinc
    {run<op_ea_dn<ADD, 1, PREDEC>>, 0xf1f8, 0xd020, {10, 10, 7}},  // m68k_op_add_b_predec
    {run<op_ea_dn<ADD, 1, DISP>>, 0xf1f8, 0xd028, {12, 12, 7}},  // m68k_op_add_b_disp
    {run<op_ea_dn<ADD, 1, INDEX>>, 0xf1f8, 0xd030, {14, 14, 9}},  // m68k_op_add_b_index
    {run<op_ea_dn<ADD, 2, DREG>>, 0xf1f8, 0xd040, {4, 4, 2}},  // m68k_op_add_w_dreg
    {run<op_ea_dn<ADD, 2, AREG>>, 0xf1f8, 0xd048, {4, 4, 2}},  // m68k_op_add_w_areg
    {run<op_ea_dn<ADD, 2, IND>>, 0xf1f8, 0xd050, {8, 8, 6}},  // m68k_op_add_w_ind
    {run<op_ea_dn<ADD, 2, POSTINC>>, 0xf1f8, 0xd058, {8, 8, 6}},  // m68k_op_add_w_postinc
    {run<op_ea_dn<ADD, 2, PREDEC>>, 0xf1f8, 0xd060, {10, 10, 7}},  // m68k_op_add_w_predec
    {run<op_ea_dn<ADD, 2, DISP>>, 0xf1f8, 0xd068, {12, 12, 7}},  // m68k_op_add_w_disp
    {run<op_ea_dn<ADD, 2, INDEX>>, 0xf1f8, 0xd070, {14, 14, 9}},  // m68k_op_add_w_index
    {run<op_ea_dn<ADD, 4, DREG>>, 0xf1f8, 0xd080, {6, 6, 2}},  // m68k_op_add_l_dreg
    {run<op_ea_dn<ADD, 4, AREG>>, 0xf1f8, 0xd088, {6, 6, 2}},  // m68k_op_add_l_areg
    {run<op_ea_dn<ADD, 4, IND>>, 0xf1f8, 0xd090, {14, 14, 6}},  // m68k_op_add_l_ind
    {run<op_ea_dn<ADD, 4, POSTINC>>, 0xf1f8, 0xd098, {14, 14, 6}},  // m68k_op_add_l_postinc
    {run<op_ea_dn<ADD, 4, PREDEC>>, 0xf1f8, 0xd0a0, {16, 16, 7}},  // m68k_op_add_l_predec
    {run<op_ea_dn<ADD, 4, DISP>>, 0xf1f8, 0xd0a8, {18, 18, 7}},  // m68k_op_add_l_disp
    {run<op_ea_dn<ADD, 4, INDEX>>, 0xf1f8, 0xd0b0, {20, 20, 9}},  // m68k_op_add_l_index
    {run<op_dn_ea<ADD, 1, IND>>, 0xf1f8, 0xd110, {12, 12, 8}},  // m68k_op_add_b_to_ind
    {run<op_dn_ea<ADD, 1, POSTINC>>, 0xf1f8, 0xd118, {12, 12, 8}},  // m68k_op_add_b_to_postinc
    {run<op_dn_ea<ADD, 1, PREDEC>>, 0xf1f8, 0xd120, {14, 14, 9}},  // m68k_op_add_b_to_predec
    {run<op_dn_ea<ADD, 1, DISP>>, 0xf1f8, 0xd128, {16, 16, 9}},  // m68k_op_add_b_to_disp
    {run<op_dn_ea<ADD, 1, INDEX>>, 0xf1f8, 0xd130, {18, 18, 11}},  // m68k_op_add_b_to_index
    {run<op_dn_ea<ADD, 2, IND>>, 0xf1f8, 0xd150, {12, 12, 8}},  // m68k_op_add_w_to_ind
    {run<op_dn_ea<ADD, 2, POSTINC>>, 0xf1f8, 0xd158, {12, 12, 8}},  // m68k_op_add_w_to_postinc
    {run<op_dn_ea<ADD, 2, PREDEC>>, 0xf1f8, 0xd160, {14, 14, 9}},  // m68k_op_add_w_to_predec
    {run<op_dn_ea<ADD, 2, DISP>>, 0xf1f8, 0xd168, {16, 16, 9}},  // m68k_op_add_w_to_disp
    {run<op_dn_ea<ADD, 2, INDEX>>, 0xf1f8, 0xd170, {18, 18, 11}},  // m68k_op_add_w_to_index
    {run<op_dn_ea<ADD, 4, IND>>, 0xf1f8, 0xd190, {20, 20, 8}},  // m68k_op_add_l_to_ind
    {run<op_dn_ea<ADD, 4, POSTINC>>, 0xf1f8, 0xd198, {20, 20, 8}},  // m68k_op_add_l_to_postinc
    {run<op_dn_ea<ADD, 4, PREDEC>>, 0xf1f8, 0xd1a0, {22, 22, 9}},  // m68k_op_add_l_to_predec
    {run<op_dn_ea<ADD, 4, DISP>>, 0xf1f8, 0xd1a8, {24, 24, 9}},  // m68k_op_add_l_to_disp
    {run<op_dn_ea<ADD, 4, INDEX>>, 0xf1f8, 0xd1b0, {26, 26, 11}},  // m68k_op_add_l_to_index
    {run<op_ea_an<ADD, 2, DREG>>, 0xf1f8, 0xd0c0, {8, 8, 2}},  // m68k_op_adda_w_dreg
    {run<op_ea_an<ADD, 2, AREG>>, 0xf1f8, 0xd0c8, {8, 8, 2}},  // m68k_op_adda_w_areg
    {run<op_ea_an<ADD, 2, IND>>, 0xf1f8, 0xd0d0, {12, 12, 6}},  // m68k_op_adda_w_ind
    {run<op_ea_an<ADD, 2, POSTINC>>, 0xf1f8, 0xd0d8, {12, 12, 6}},  // m68k_op_adda_w_postinc
    {run<op_ea_an<ADD, 2, PREDEC>>, 0xf1f8, 0xd0e0, {14, 14, 7}},  // m68k_op_adda_w_predec
    {run<op_ea_an<ADD, 2, DISP>>, 0xf1f8, 0xd0e8, {16, 16, 7}},  // m68k_op_adda_w_disp
    {run<op_ea_an<ADD, 2, INDEX>>, 0xf1f8, 0xd0f0, {18, 18, 9}},  // m68k_op_adda_w_index
    {run<op_ea_an<ADD, 4, DREG>>, 0xf1f8, 0xd1c0, {6, 6, 2}},  // m68k_op_adda_l_dreg
    {run<op_ea_an<ADD, 4, AREG>>, 0xf1f8, 0xd1c8, {6, 6, 2}},  // m68k_op_adda_l_areg
    {run<op_ea_an<ADD, 4, IND>>, 0xf1f8, 0xd1d0, {14, 14, 6}},  // m68k_op_adda_l_ind
    {run<op_ea_an<ADD, 4, POSTINC>>, 0xf1f8, 0xd1d8, {14, 14, 6}},  // m68k_op_adda_l_postinc
    {run<op_ea_an<ADD, 4, PREDEC>>, 0xf1f8, 0xd1e0, {16, 16, 7}},  // m68k_op_adda_l_predec
    {run<op_ea_an<ADD, 4, DISP>>, 0xf1f8, 0xd1e8, {18, 18, 7}},  // m68k_op_adda_l_disp
    {run<op_ea_an<ADD, 4, INDEX>>, 0xf1f8, 0xd1f0, {20, 20, 9}},  // m68k_op_adda_l_index
    {run<op_quick<ADD, 1, DREG>>, 0xf1f8, 0x5000, {4, 4, 2}},  // m68k_op_addq_b_dreg
    {run<op_quick<ADD, 1, IND>>, 0xf1f8, 0x5010, {12, 12, 8}},  // m68k_op_addq_b_ind
    {run<op_quick<ADD, 1, POSTINC>>, 0xf1f8, 0x5018, {12, 12, 8}},  // m68k_op_addq_b_postinc
    {run<op_quick<ADD, 1, PREDEC>>, 0xf1f8, 0x5020, {14, 14, 9}},  // m68k_op_addq_b_predec
    {run<op_quick<ADD, 1, DISP>>, 0xf1f8, 0x5028, {16, 16, 9}},  // m68k_op_addq_b_disp
    {run<op_quick<ADD, 1, INDEX>>, 0xf1f8, 0x5030, {18, 18, 11}},  // m68k_op_addq_b_index
    {run<op_quick<ADD, 2, DREG>>, 0xf1f8, 0x5040, {4, 4, 2}},  // m68k_op_addq_w_dreg
    {run<op_quick<ADD, 2, AREG>>, 0xf1f8, 0x5048, {4, 4, 2}},  // m68k_op_addq_w_areg
    {run<op_quick<ADD, 2, IND>>, 0xf1f8, 0x5050, {12, 12, 8}},  // m68k_op_addq_w_ind
    {run<op_quick<ADD, 2, POSTINC>>, 0xf1f8, 0x5058, {12, 12, 8}},  // m68k_op_addq_w_postinc
    {run<op_quick<ADD, 2, PREDEC>>, 0xf1f8, 0x5060, {14, 14, 9}},  // m68k_op_addq_w_predec
    {run<op_quick<ADD, 2, DISP>>, 0xf1f8, 0x5068, {16, 16, 9}},  // m68k_op_addq_w_disp
    {run<op_quick<ADD, 2, INDEX>>, 0xf1f8, 0x5070, {18, 18, 11}},  // m68k_op_addq_w_index
    {run<op_quick<ADD, 4, DREG>>, 0xf1f8, 0x5080, {8, 8, 2}},  // m68k_op_addq_l_dreg
    {run<op_quick<ADD, 4, AREG>>, 0xf1f8, 0x5088, {8, 8, 2}},  // m68k_op_addq_l_areg
    {run<op_quick<ADD, 4, IND>>, 0xf1f8, 0x5090, {20, 20, 8}},  // m68k_op_addq_l_ind
    {run<op_quick<ADD, 4, POSTINC>>, 0xf1f8, 0x5098, {20, 20, 8}},  // m68k_op_addq_l_postinc
    {run<op_quick<ADD, 4, PREDEC>>, 0xf1f8, 0x50a0, {22, 22, 9}},  // m68k_op_addq_l_predec
    {run<op_quick<ADD, 4, DISP>>, 0xf1f8, 0x50a8, {24, 24, 9}},  // m68k_op_addq_l_disp
    {run<op_quick<ADD, 4, INDEX>>, 0xf1f8, 0x50b0, {26, 26, 11}},  // m68k_op_addq_l_index
    {run<op_bcd_reg<ABCD>>, 0xf1f8, 0xc100, {6, 6, 4}},  // m68k_op_abcd_dreg
    {run<op_bcd_mem<ABCD, false, false>>, 0xf1f8, 0xc108, {18, 18, 16}},  // m68k_op_abcd_mm
    {run<op_x_reg<ADD, 1>>, 0xf1f8, 0xd100, {4, 4, 2}},  // m68k_op_addx_b_dreg
    {run<op_x_reg<ADD, 2>>, 0xf1f8, 0xd140, {4, 4, 2}},  // m68k_op_addx_w_dreg
    {run<op_x_reg<ADD, 4>>, 0xf1f8, 0xd180, {8, 6, 2}},  // m68k_op_addx_l_dreg
    {run<op_x_mem<ADD, 1, false, false>>, 0xf1f8, 0xd108, {18, 18, 12}},  // m68k_op_addx_b_mm
    {run<op_x_mem<ADD, 2, false, false>>, 0xf1f8, 0xd148, {18, 18, 12}},  // m68k_op_addx_w_mm
    {run<op_x_mem<ADD, 4, false, false>>, 0xf1f8, 0xd188, {30, 30, 12}},  // m68k_op_addx_l_mm
    {run<op_ea_dn<AND, 1, DREG>>, 0xf1f8, 0xc000, {4, 4, 2}},  // m68k_op_and_b_dreg
    {run<op_ea_dn<AND, 2, DREG>>, 0xf1f8, 0xc040, {4, 4, 2}},  // m68k_op_and_w_dreg
    {run<op_ea_dn<AND, 4, DREG>>, 0xf1f8, 0xc080, {6, 6, 2}},  // m68k_op_and_l_dreg
    {run<op_ea_dn<AND, 1, IND>>, 0xf1f8, 0xc010, {8, 8, 6}},  // m68k_op_and_b_ind
    {run<op_ea_dn<AND, 2, IND>>, 0xf1f8, 0xc050, {8, 8, 6}},  // m68k_op_and_w_ind
    {run<op_ea_dn<AND, 4, IND>>, 0xf1f8, 0xc090, {14, 14, 6}},  // m68k_op_and_l_ind
    {run<op_ea_dn<AND, 1, POSTINC>>, 0xf1f8, 0xc018, {8, 8, 6}},  // m68k_op_and_b_postinc
    {run<op_ea_dn<AND, 2, POSTINC>>, 0xf1f8, 0xc058, {8, 8, 6}},  // m68k_op_and_w_postinc
    {run<op_ea_dn<AND, 4, POSTINC>>, 0xf1f8, 0xc098, {14, 14, 6}},  // m68k_op_and_l_postinc
    {run<op_ea_dn<AND, 1, PREDEC>>, 0xf1f8, 0xc020, {10, 10, 7}},  // m68k_op_and_b_predec
    {run<op_ea_dn<AND, 2, PREDEC>>, 0xf1f8, 0xc060, {10, 10, 7}},  // m68k_op_and_w_predec
    {run<op_ea_dn<AND, 4, PREDEC>>, 0xf1f8, 0xc0a0, {16, 16, 7}},  // m68k_op_and_l_predec
    {run<op_ea_dn<AND, 1, DISP>>, 0xf1f8, 0xc028, {12, 12, 7}},  // m68k_op_and_b_disp
    {run<op_ea_dn<AND, 2, DISP>>, 0xf1f8, 0xc068, {12, 12, 7}},  // m68k_op_and_w_disp
    {run<op_ea_dn<AND, 4, DISP>>, 0xf1f8, 0xc0a8, {18, 18, 7}},  // m68k_op_and_l_disp
    {run<op_ea_dn<AND, 1, INDEX>>, 0xf1f8, 0xc030, {14, 14, 9}},  // m68k_op_and_b_index
    {run<op_ea_dn<AND, 2, INDEX>>, 0xf1f8, 0xc070, {14, 14, 9}},  // m68k_op_and_w_index
    {run<op_ea_dn<AND, 4, INDEX>>, 0xf1f8, 0xc0b0, {20, 20, 9}},  // m68k_op_and_l_index
    {run<op_dn_ea<AND, 1, IND>>, 0xf1f8, 0xc110, {12, 12, 8}},  // m68k_op_and_b_to_ind
    {run<op_dn_ea<AND, 2, IND>>, 0xf1f8, 0xc150, {12, 12, 8}},  // m68k_op_and_w_to_ind
    {run<op_dn_ea<AND, 4, IND>>, 0xf1f8, 0xc190, {20, 20, 8}},  // m68k_op_and_l_to_ind
    {run<op_dn_ea<AND, 1, POSTINC>>, 0xf1f8, 0xc118, {12, 12, 8}},  // m68k_op_and_b_to_postinc
    {run<op_dn_ea<AND, 2, POSTINC>>, 0xf1f8, 0xc158, {12, 12, 8}},  // m68k_op_and_w_to_postinc
    {run<op_dn_ea<AND, 4, POSTINC>>, 0xf1f8, 0xc198, {20, 20, 8}},  // m68k_op_and_l_to_postinc
    {run<op_dn_ea<AND, 1, PREDEC>>, 0xf1f8, 0xc120, {14, 14, 9}},  // m68k_op_and_b_to_predec
    {run<op_dn_ea<AND, 2, PREDEC>>, 0xf1f8, 0xc160, {14, 14, 9}},  // m68k_op_and_w_to_predec
    {run<op_dn_ea<AND, 4, PREDEC>>, 0xf1f8, 0xc1a0, {22, 22, 9}},  // m68k_op_and_l_to_predec
    {run<op_dn_ea<AND, 1, DISP>>, 0xf1f8, 0xc128, {16, 16, 9}},  // m68k_op_and_b_to_disp
    {run<op_dn_ea<AND, 2, DISP>>, 0xf1f8, 0xc168, {16, 16, 9}},  // m68k_op_and_w_to_disp
    {run<op_dn_ea<AND, 4, DISP>>, 0xf1f8, 0xc1a8, {24, 24, 9}},  // m68k_op_and_l_to_disp
    {run<op_dn_ea<AND, 1, INDEX>>, 0xf1f8, 0xc130, {18, 18, 11}},  // m68k_op_and_b_to_index
    {run<op_dn_ea<AND, 2, INDEX>>, 0xf1f8, 0xc170, {18, 18, 11}},  // m68k_op_and_w_to_index
    {run<op_dn_ea<AND, 4, INDEX>>, 0xf1f8, 0xc1b0, {26, 26, 11}},  // m68k_op_and_l_to_index
    {run<op_shift_reg<ARITH, false, 1, false>>, 0xf1f8, 0xe000, {6, 6, 6}},  // m68k_op_asr_b_quick
    {run<op_shift_reg<ARITH, false, 2, false>>, 0xf1f8, 0xe040, {6, 6, 6}},  // m68k_op_asr_w_quick
    {run<op_shift_reg<ARITH, false, 4, false>>, 0xf1f8, 0xe080, {8, 8, 6}},  // m68k_op_asr_l_quick
    {run<op_shift_reg<ARITH, false, 1, true>>, 0xf1f8, 0xe020, {6, 6, 6}},  // m68k_op_asr_b_dreg
    {run<op_shift_reg<ARITH, false, 2, true>>, 0xf1f8, 0xe060, {6, 6, 6}},  // m68k_op_asr_w_dreg
    {run<op_shift_reg<ARITH, false, 4, true>>, 0xf1f8, 0xe0a0, {8, 8, 6}},  // m68k_op_asr_l_dreg
    {run<op_shift_reg<ARITH, true, 1, false>>, 0xf1f8, 0xe100, {6, 6, 8}},  // m68k_op_asl_b_quick
    {run<op_shift_reg<ARITH, true, 2, false>>, 0xf1f8, 0xe140, {6, 6, 8}},  // m68k_op_asl_w_quick
    {run<op_shift_reg<ARITH, true, 4, false>>, 0xf1f8, 0xe180, {8, 8, 8}},  // m68k_op_asl_l_quick
    {run<op_shift_reg<ARITH, true, 1, true>>, 0xf1f8, 0xe120, {6, 6, 8}},  // m68k_op_asl_b_dreg
    {run<op_shift_reg<ARITH, true, 2, true>>, 0xf1f8, 0xe160, {6, 6, 8}},  // m68k_op_asl_w_dreg
    {run<op_shift_reg<ARITH, true, 4, true>>, 0xf1f8, 0xe1a0, {8, 8, 8}},  // m68k_op_asl_l_dreg
    {run<op_shift_reg<LOGIC, false, 1, true>>, 0xf1f8, 0xe028, {6, 6, 6}},  // m68k_op_lsr_b_dreg
    {run<op_shift_reg<LOGIC, false, 2, true>>, 0xf1f8, 0xe068, {6, 6, 6}},  // m68k_op_lsr_w_dreg
    {run<op_shift_reg<LOGIC, false, 4, true>>, 0xf1f8, 0xe0a8, {8, 8, 6}},  // m68k_op_lsr_l_dreg
    {run<op_shift_reg<LOGIC, true, 1, true>>, 0xf1f8, 0xe128, {6, 6, 6}},  // m68k_op_lsl_b_dreg
    {run<op_shift_reg<LOGIC, true, 2, true>>, 0xf1f8, 0xe168, {6, 6, 6}},  // m68k_op_lsl_w_dreg
    {run<op_shift_reg<LOGIC, true, 4, true>>, 0xf1f8, 0xe1a8, {8, 8, 6}},  // m68k_op_lsl_l_dreg
    {run<op_bit<BTST, true, DREG>>, 0xf1f8, 0x0100, {6, 6, 4}},  // m68k_op_btst_reg_dreg
    {run<op_bit<BCHG, true, DREG>>, 0xf1f8, 0x0140, {8, 8, 4}},  // m68k_op_bchg_reg_dreg
    {run<op_bit<BCLR, true, DREG>>, 0xf1f8, 0x0180, {10, 10, 4}},  // m68k_op_bclr_reg_dreg
    {run<op_bit<BSET, true, DREG>>, 0xf1f8, 0x01c0, {8, 8, 4}},  // m68k_op_bset_reg_dreg
    {run<op_bit<BTST, true, IND>>, 0xf1f8, 0x0110, {8, 8, 8}},  // m68k_op_btst_reg_ind
    {run<op_bit<BCHG, true, IND>>, 0xf1f8, 0x0150, {12, 12, 8}},  // m68k_op_bchg_reg_ind
    {run<op_bit<BCLR, true, IND>>, 0xf1f8, 0x0190, {12, 14, 8}},  // m68k_op_bclr_reg_ind
    {run<op_bit<BSET, true, IND>>, 0xf1f8, 0x01d0, {12, 12, 8}},  // m68k_op_bset_reg_ind
    {run<op_bit<BTST, true, POSTINC>>, 0xf1f8, 0x0118, {8, 8, 8}},  // m68k_op_btst_reg_postinc
    {run<op_bit<BCHG, true, POSTINC>>, 0xf1f8, 0x0158, {12, 12, 8}},  // m68k_op_bchg_reg_postinc
    {run<op_bit<BCLR, true, POSTINC>>, 0xf1f8, 0x0198, {12, 14, 8}},  // m68k_op_bclr_reg_postinc
    {run<op_bit<BSET, true, POSTINC>>, 0xf1f8, 0x01d8, {12, 12, 8}},  // m68k_op_bset_reg_postinc
    {run<op_bit<BTST, true, PREDEC>>, 0xf1f8, 0x0120, {10, 10, 9}},  // m68k_op_btst_reg_predec
    {run<op_bit<BCHG, true, PREDEC>>, 0xf1f8, 0x0160, {14, 14, 9}},  // m68k_op_bchg_reg_predec
    {run<op_bit<BCLR, true, PREDEC>>, 0xf1f8, 0x01a0, {14, 16, 9}},  // m68k_op_bclr_reg_predec
    {run<op_bit<BSET, true, PREDEC>>, 0xf1f8, 0x01e0, {14, 14, 9}},  // m68k_op_bset_reg_predec
    {run<op_bit<BTST, true, DISP>>, 0xf1f8, 0x0128, {12, 12, 9}},  // m68k_op_btst_reg_disp
    {run<op_bit<BCHG, true, DISP>>, 0xf1f8, 0x0168, {16, 16, 9}},  // m68k_op_bchg_reg_disp
    {run<op_bit<BCLR, true, DISP>>, 0xf1f8, 0x01a8, {16, 18, 9}},  // m68k_op_bclr_reg_disp
    {run<op_bit<BSET, true, DISP>>, 0xf1f8, 0x01e8, {16, 16, 9}},  // m68k_op_bset_reg_disp
    {run<op_bit<BTST, true, INDEX>>, 0xf1f8, 0x0130, {14, 14, 11}},  // m68k_op_btst_reg_index
    {run<op_bit<BCHG, true, INDEX>>, 0xf1f8, 0x0170, {18, 18, 11}},  // m68k_op_bchg_reg_index
    {run<op_bit<BCLR, true, INDEX>>, 0xf1f8, 0x01b0, {18, 20, 11}},  // m68k_op_bclr_reg_index
    {run<op_bit<BSET, true, INDEX>>, 0xf1f8, 0x01f0, {18, 18, 11}},  // m68k_op_bset_reg_index
    {run<op_chk<2, DREG>>, 0xf1f8, 0x4180, {10, 8, 8}},  // m68k_op_chk_w_dreg
    {run<op_chk<4, DREG>>, 0xf1f8, 0x4100, {0, 0, 8}},  // m68k_op_chk_l_dreg
    {run<op_chk<2, IND>>, 0xf1f8, 0x4190, {14, 12, 12}},  // m68k_op_chk_w_ind
    {run<op_chk<4, IND>>, 0xf1f8, 0x4110, {0, 0, 12}},  // m68k_op_chk_l_ind
    {run<op_chk<2, POSTINC>>, 0xf1f8, 0x4198, {14, 12, 12}},  // m68k_op_chk_w_postinc
    {run<op_chk<4, POSTINC>>, 0xf1f8, 0x4118, {0, 0, 12}},  // m68k_op_chk_l_postinc
    {run<op_chk<2, PREDEC>>, 0xf1f8, 0x41a0, {16, 14, 13}},  // m68k_op_chk_w_predec
    {run<op_chk<4, PREDEC>>, 0xf1f8, 0x4120, {0, 0, 13}},  // m68k_op_chk_l_predec
    {run<op_chk<2, DISP>>, 0xf1f8, 0x41a8, {18, 16, 13}},  // m68k_op_chk_w_disp
    {run<op_chk<4, DISP>>, 0xf1f8, 0x4128, {0, 0, 13}},  // m68k_op_chk_l_disp
    {run<op_chk<2, INDEX>>, 0xf1f8, 0x41b0, {20, 18, 15}},  // m68k_op_chk_w_index
    {run<op_chk<4, INDEX>>, 0xf1f8, 0x4130, {0, 0, 15}},  // m68k_op_chk_l_index
    {run<op_ea_dn<CMP, 1, DREG>>, 0xf1f8, 0xb000, {4, 4, 2}},  // m68k_op_cmp_b_dreg
    {run<op_ea_dn<CMP, 2, DREG>>, 0xf1f8, 0xb040, {4, 4, 2}},  // m68k_op_cmp_w_dreg
    {run<op_ea_dn<CMP, 4, DREG>>, 0xf1f8, 0xb080, {6, 6, 2}},  // m68k_op_cmp_l_dreg
    {run<op_ea_dn<CMP, 2, AREG>>, 0xf1f8, 0xb048, {4, 4, 2}},  // m68k_op_cmp_w_areg
    {run<op_ea_dn<CMP, 4, AREG>>, 0xf1f8, 0xb088, {6, 6, 2}},  // m68k_op_cmp_l_areg
    {run<op_ea_dn<CMP, 1, IND>>, 0xf1f8, 0xb010, {8, 8, 6}},  // m68k_op_cmp_b_ind
    {run<op_ea_dn<CMP, 2, IND>>, 0xf1f8, 0xb050, {8, 8, 6}},  // m68k_op_cmp_w_ind
    {run<op_ea_dn<CMP, 4, IND>>, 0xf1f8, 0xb090, {14, 14, 6}},  // m68k_op_cmp_l_ind
    {run<op_ea_dn<CMP, 1, POSTINC>>, 0xf1f8, 0xb018, {8, 8, 6}},  // m68k_op_cmp_b_postinc
    {run<op_ea_dn<CMP, 2, POSTINC>>, 0xf1f8, 0xb058, {8, 8, 6}},  // m68k_op_cmp_w_postinc
    {run<op_ea_dn<CMP, 4, POSTINC>>, 0xf1f8, 0xb098, {14, 14, 6}},  // m68k_op_cmp_l_postinc
    {run<op_ea_dn<CMP, 1, PREDEC>>, 0xf1f8, 0xb020, {10, 10, 7}},  // m68k_op_cmp_b_predec
    {run<op_ea_dn<CMP, 2, PREDEC>>, 0xf1f8, 0xb060, {10, 10, 7}},  // m68k_op_cmp_w_predec
    {run<op_ea_dn<CMP, 4, PREDEC>>, 0xf1f8, 0xb0a0, {16, 16, 7}},  // m68k_op_cmp_l_predec
    {run<op_ea_dn<CMP, 1, DISP>>, 0xf1f8, 0xb028, {12, 12, 7}},  // m68k_op_cmp_b_disp
    {run<op_ea_dn<CMP, 2, DISP>>, 0xf1f8, 0xb068, {12, 12, 7}},  // m68k_op_cmp_w_disp
    {run<op_ea_dn<CMP, 4, DISP>>, 0xf1f8, 0xb0a8, {18, 18, 7}},  // m68k_op_cmp_l_disp
    {run<op_ea_dn<CMP, 1, INDEX>>, 0xf1f8, 0xb030, {14, 14, 9}},  // m68k_op_cmp_b_index
    {run<op_ea_dn<CMP, 2, INDEX>>, 0xf1f8, 0xb070, {14, 14, 9}},  // m68k_op_cmp_w_index
    {run<op_ea_dn<CMP, 4, INDEX>>, 0xf1f8, 0xb0b0, {20, 20, 9}},  // m68k_op_cmp_l_index
    {run<op_ea_an<CMP, 2, DREG>>, 0xf1f8, 0xb0c0, {6, 6, 4}},  // m68k_op_cmpa_w_dreg
    {run<op_ea_an<CMP, 4, DREG>>, 0xf1f8, 0xb1c0, {6, 6, 4}},  // m68k_op_cmpa_l_dreg
    {run<op_ea_an<CMP, 2, AREG>>, 0xf1f8, 0xb0c8, {6, 6, 4}},  // m68k_op_cmpa_w_areg
    {run<op_ea_an<CMP, 4, AREG>>, 0xf1f8, 0xb1c8, {6, 6, 4}},  // m68k_op_cmpa_l_areg
    {run<op_ea_an<CMP, 2, IND>>, 0xf1f8, 0xb0d0, {10, 10, 8}},  // m68k_op_cmpa_w_ind
    {run<op_ea_an<CMP, 4, IND>>, 0xf1f8, 0xb1d0, {14, 14, 8}},  // m68k_op_cmpa_l_ind
    {run<op_ea_an<CMP, 2, POSTINC>>, 0xf1f8, 0xb0d8, {10, 10, 8}},  // m68k_op_cmpa_w_postinc
    {run<op_ea_an<CMP, 4, POSTINC>>, 0xf1f8, 0xb1d8, {14, 14, 8}},  // m68k_op_cmpa_l_postinc
    {run<op_ea_an<CMP, 2, PREDEC>>, 0xf1f8, 0xb0e0, {12, 12, 9}},  // m68k_op_cmpa_w_predec
    {run<op_ea_an<CMP, 4, PREDEC>>, 0xf1f8, 0xb1e0, {16, 16, 9}},  // m68k_op_cmpa_l_predec
    {run<op_ea_an<CMP, 2, DISP>>, 0xf1f8, 0xb0e8, {14, 14, 9}},  // m68k_op_cmpa_w_disp
    {run<op_ea_an<CMP, 4, DISP>>, 0xf1f8, 0xb1e8, {18, 18, 9}},  // m68k_op_cmpa_l_disp
    {run<op_ea_an<CMP, 2, INDEX>>, 0xf1f8, 0xb0f0, {16, 16, 11}},  // m68k_op_cmpa_w_index
    {run<op_ea_an<CMP, 4, INDEX>>, 0xf1f8, 0xb1f0, {20, 20, 11}},  // m68k_op_cmpa_l_index
    {run<op_cmpm<2, false, false>>, 0xf1f8, 0xb148, {12, 12, 9}},  // m68k_op_cmpm_w_mm
    {run<op_cmpm<4, false, false>>, 0xf1f8, 0xb188, {20, 20, 9}},  // m68k_op_cmpm_l_mm
    {run<op_cmpm<1, false, false>>, 0xf1f8, 0xb108, {12, 12, 9}},  // m68k_op_cmpm_b_mm
    {run<op_div_w<false, DREG>>, 0xf1f8, 0x80c0, {140, 108, 44}},  // m68k_op_divu_w_dreg
    {run<op_div_w<true, DREG>>, 0xf1f8, 0x81c0, {158, 122, 56}},  // m68k_op_divs_w_dreg
    {run<op_div_w<false, IND>>, 0xf1f8, 0x80d0, {144, 112, 48}},  // m68k_op_divu_w_ind
    {run<op_div_w<true, IND>>, 0xf1f8, 0x81d0, {162, 126, 60}},  // m68k_op_divs_w_ind
    {run<op_div_w<false, POSTINC>>, 0xf1f8, 0x80d8, {144, 112, 48}},  // m68k_op_divu_w_postinc
    {run<op_div_w<true, POSTINC>>, 0xf1f8, 0x81d8, {162, 126, 60}},  // m68k_op_divs_w_postinc
    {run<op_div_w<false, PREDEC>>, 0xf1f8, 0x80e0, {146, 114, 49}},  // m68k_op_divu_w_predec
    {run<op_div_w<true, PREDEC>>, 0xf1f8, 0x81e0, {164, 128, 61}},  // m68k_op_divs_w_predec
    {run<op_div_w<false, DISP>>, 0xf1f8, 0x80e8, {148, 116, 49}},  // m68k_op_divu_w_disp
    {run<op_div_w<true, DISP>>, 0xf1f8, 0x81e8, {166, 130, 61}},  // m68k_op_divs_w_disp
    {run<op_div_w<false, INDEX>>, 0xf1f8, 0x80f0, {150, 118, 51}},  // m68k_op_divu_w_index
    {run<op_div_w<true, INDEX>>, 0xf1f8, 0x81f0, {168, 132, 63}},  // m68k_op_divs_w_index
    {run<op_dn_ea<EOR, 1, DREG>>, 0xf1f8, 0xb100, {4, 4, 2}},  // m68k_op_eor_b_dreg
    {run<op_dn_ea<EOR, 1, IND>>, 0xf1f8, 0xb110, {12, 12, 8}},  // m68k_op_eor_b_ind
    {run<op_dn_ea<EOR, 1, POSTINC>>, 0xf1f8, 0xb118, {12, 12, 8}},  // m68k_op_eor_b_postinc
    {run<op_dn_ea<EOR, 1, PREDEC>>, 0xf1f8, 0xb120, {14, 14, 9}},  // m68k_op_eor_b_predec
    {run<op_dn_ea<EOR, 1, DISP>>, 0xf1f8, 0xb128, {16, 16, 9}},  // m68k_op_eor_b_disp
    {run<op_dn_ea<EOR, 1, INDEX>>, 0xf1f8, 0xb130, {18, 18, 11}},  // m68k_op_eor_b_index
    {run<op_dn_ea<EOR, 2, DREG>>, 0xf1f8, 0xb140, {4, 4, 2}},  // m68k_op_eor_w_dreg
    {run<op_dn_ea<EOR, 2, IND>>, 0xf1f8, 0xb150, {12, 12, 8}},  // m68k_op_eor_w_ind
    {run<op_dn_ea<EOR, 2, POSTINC>>, 0xf1f8, 0xb158, {12, 12, 8}},  // m68k_op_eor_w_postinc
    {run<op_dn_ea<EOR, 2, PREDEC>>, 0xf1f8, 0xb160, {14, 14, 9}},  // m68k_op_eor_w_predec
    {run<op_dn_ea<EOR, 2, DISP>>, 0xf1f8, 0xb168, {16, 16, 9}},  // m68k_op_eor_w_disp
    {run<op_dn_ea<EOR, 2, INDEX>>, 0xf1f8, 0xb170, {18, 18, 11}},  // m68k_op_eor_w_index
    {run<op_dn_ea<EOR, 4, DREG>>, 0xf1f8, 0xb180, {8, 6, 2}},  // m68k_op_eor_l_dreg
    {run<op_dn_ea<EOR, 4, IND>>, 0xf1f8, 0xb190, {20, 20, 8}},  // m68k_op_eor_l_ind
    {run<op_dn_ea<EOR, 4, POSTINC>>, 0xf1f8, 0xb198, {20, 20, 8}},  // m68k_op_eor_l_postinc
    {run<op_dn_ea<EOR, 4, PREDEC>>, 0xf1f8, 0xb1a0, {22, 22, 9}},  // m68k_op_eor_l_predec
    {run<op_dn_ea<EOR, 4, DISP>>, 0xf1f8, 0xb1a8, {24, 24, 9}},  // m68k_op_eor_l_disp
    {run<op_dn_ea<EOR, 4, INDEX>>, 0xf1f8, 0xb1b0, {26, 26, 11}},  // m68k_op_eor_l_index
    {run<op_lea<IND>>, 0xf1f8, 0x41d0, {4, 4, 6}},  // m68k_op_lea_ind
    {run<op_lea<DISP>>, 0xf1f8, 0x41e8, {8, 8, 7}},  // m68k_op_lea_disp
    {run<op_lea<INDEX>>, 0xf1f8, 0x41f0, {12, 12, 9}},  // m68k_op_lea_index
    {run<op_move<1, DREG, DISP>>, 0xf1f8, 0x1140, {12, 12, 5}},  // m68k_op_move_b_dreg_disp
    {run<op_move<1, DREG, INDEX>>, 0xf1f8, 0x1180, {14, 14, 7}},  // m68k_op_move_b_dreg_index
    {run<op_move<1, IND, DISP>>, 0xf1f8, 0x1150, {16, 16, 9}},  // m68k_op_move_b_ind_disp
    {run<op_move<1, IND, INDEX>>, 0xf1f8, 0x1190, {18, 18, 11}},  // m68k_op_move_b_ind_index
    {run<op_move<1, POSTINC, DISP>>, 0xf1f8, 0x1158, {16, 16, 9}},  // m68k_op_move_b_postinc_disp
    {run<op_move<1, POSTINC, INDEX>>, 0xf1f8, 0x1198, {18, 18, 11}},  // m68k_op_move_b_postinc_index
    {run<op_move<1, PREDEC, DISP>>, 0xf1f8, 0x1160, {18, 18, 10}},  // m68k_op_move_b_predec_disp
    {run<op_move<1, PREDEC, INDEX>>, 0xf1f8, 0x11a0, {20, 20, 12}},  // m68k_op_move_b_predec_index
    {run<op_move<1, DISP, DREG>>, 0xf1f8, 0x1028, {12, 12, 7}},  // m68k_op_move_b_disp_dreg
    {run<op_move<1, DISP, IND>>, 0xf1f8, 0x10a8, {16, 16, 9}},  // m68k_op_move_b_disp_ind
    {run<op_move<1, DISP, POSTINC>>, 0xf1f8, 0x10e8, {16, 16, 9}},  // m68k_op_move_b_disp_postinc
    {run<op_move<1, DISP, PREDEC>>, 0xf1f8, 0x1128, {16, 16, 10}},  // m68k_op_move_b_disp_predec
    {run<op_move<1, DISP, DISP>>, 0xf1f8, 0x1168, {20, 20, 10}},  // m68k_op_move_b_disp_disp
    {run<op_move<1, DISP, INDEX>>, 0xf1f8, 0x11a8, {22, 22, 12}},  // m68k_op_move_b_disp_index
    {run<op_move<1, INDEX, DREG>>, 0xf1f8, 0x1030, {14, 14, 9}},  // m68k_op_move_b_index_dreg
    {run<op_move<1, INDEX, IND>>, 0xf1f8, 0x10b0, {18, 18, 11}},  // m68k_op_move_b_index_ind
    {run<op_move<1, INDEX, POSTINC>>, 0xf1f8, 0x10f0, {18, 18, 11}},  // m68k_op_move_b_index_postinc
    {run<op_move<1, INDEX, PREDEC>>, 0xf1f8, 0x1130, {18, 18, 12}},  // m68k_op_move_b_index_predec
    {run<op_move<1, INDEX, DISP>>, 0xf1f8, 0x1170, {22, 22, 12}},  // m68k_op_move_b_index_disp
    {run<op_move<1, INDEX, INDEX>>, 0xf1f8, 0x11b0, {24, 24, 14}},  // m68k_op_move_b_index_index
    {run<op_rtm>, 0xfff0, 0x06c0, {0, 0, 19}},  // m68k_op_rtm
    {run<op_trap>, 0xfff0, 0x4e40, {4, 4, 4}},  // m68k_op_trap
    {run<op_move<4, ABSW, DREG>>, 0xf1ff, 0x2038, {16, 16, 6}},  // m68k_op_move_l_absw_dreg
    {run<op_move<4, ABSL, DREG>>, 0xf1ff, 0x2039, {20, 20, 6}},  // m68k_op_move_l_absl_dreg
    {run<op_move<4, PCDISP, DREG>>, 0xf1ff, 0x203a, {16, 16, 7}},  // m68k_op_move_l_pcdisp_dreg
    {run<op_move<4, PCINDEX, DREG>>, 0xf1ff, 0x203b, {18, 18, 9}},  // m68k_op_move_l_pcindex_dreg
    {run<op_move<4, IMM, DREG>>, 0xf1ff, 0x203c, {12, 12, 6}},  // m68k_op_move_l_imm_dreg
    {run<op_move<4, ABSW, IND>>, 0xf1ff, 0x20b8, {24, 24, 8}},  // m68k_op_move_l_absw_ind
    {run<op_move<4, ABSL, IND>>, 0xf1ff, 0x20b9, {28, 28, 8}},  // m68k_op_move_l_absl_ind
    {run<op_move<4, PCDISP, IND>>, 0xf1ff, 0x20ba, {24, 24, 9}},  // m68k_op_move_l_pcdisp_ind
    {run<op_move<4, PCINDEX, IND>>, 0xf1ff, 0x20bb, {26, 26, 11}},  // m68k_op_move_l_pcindex_ind
    {run<op_move<4, IMM, IND>>, 0xf1ff, 0x20bc, {20, 20, 8}},  // m68k_op_move_l_imm_ind
    {run<op_move<4, ABSW, POSTINC>>, 0xf1ff, 0x20f8, {24, 24, 8}},  // m68k_op_move_l_absw_postinc
    {run<op_move<4, ABSL, POSTINC>>, 0xf1ff, 0x20f9, {28, 28, 8}},  // m68k_op_move_l_absl_postinc
    {run<op_move<4, PCDISP, POSTINC>>, 0xf1ff, 0x20fa, {24, 24, 9}},  // m68k_op_move_l_pcdisp_postinc
    {run<op_move<4, PCINDEX, POSTINC>>, 0xf1ff, 0x20fb, {26, 26, 11}},  // m68k_op_move_l_pcindex_postinc
    {run<op_move<4, IMM, POSTINC>>, 0xf1ff, 0x20fc, {20, 20, 8}},  // m68k_op_move_l_imm_postinc
    {run<op_move<4, ABSW, PREDEC>>, 0xf1ff, 0x2138, {24, 26, 9}},  // m68k_op_move_l_absw_predec
    {run<op_move<4, ABSL, PREDEC>>, 0xf1ff, 0x2139, {28, 30, 9}},  // m68k_op_move_l_absl_predec
    {run<op_move<4, PCDISP, PREDEC>>, 0xf1ff, 0x213a, {24, 26, 10}},  // m68k_op_move_l_pcdisp_predec
    {run<op_move<4, PCINDEX, PREDEC>>, 0xf1ff, 0x213b, {26, 28, 12}},  // m68k_op_move_l_pcindex_predec
    {run<op_move<4, IMM, PREDEC>>, 0xf1ff, 0x213c, {20, 22, 9}},  // m68k_op_move_l_imm_predec
    {run<op_move<4, ABSW, DISP>>, 0xf1ff, 0x2178, {28, 28, 9}},  // m68k_op_move_l_absw_disp
    {run<op_move<4, ABSL, DISP>>, 0xf1ff, 0x2179, {32, 32, 9}},  // m68k_op_move_l_absl_disp
    {run<op_move<4, PCDISP, DISP>>, 0xf1ff, 0x217a, {28, 28, 10}},  // m68k_op_move_l_pcdisp_disp
    {run<op_move<4, PCINDEX, DISP>>, 0xf1ff, 0x217b, {30, 30, 12}},  // m68k_op_move_l_pcindex_disp
    {run<op_move<4, IMM, DISP>>, 0xf1ff, 0x217c, {24, 24, 9}},  // m68k_op_move_l_imm_disp
    {run<op_move<4, ABSW, INDEX>>, 0xf1ff, 0x21b8, {30, 30, 11}},  // m68k_op_move_l_absw_index
    {run<op_move<4, ABSL, INDEX>>, 0xf1ff, 0x21b9, {34, 34, 11}},  // m68k_op_move_l_absl_index
    {run<op_move<4, PCDISP, INDEX>>, 0xf1ff, 0x21ba, {30, 30, 12}},  // m68k_op_move_l_pcdisp_index
    {run<op_move<4, PCINDEX, INDEX>>, 0xf1ff, 0x21bb, {32, 32, 14}},  // m68k_op_move_l_pcindex_index
    {run<op_move<4, IMM, INDEX>>, 0xf1ff, 0x21bc, {26, 26, 11}},  // m68k_op_move_l_imm_index
    {run<op_move<2, ABSW, DREG>>, 0xf1ff, 0x3038, {12, 12, 6}},  // m68k_op_move_w_absw_dreg
    {run<op_move<2, ABSL, DREG>>, 0xf1ff, 0x3039, {16, 16, 6}},  // m68k_op_move_w_absl_dreg
    {run<op_move<2, PCDISP, DREG>>, 0xf1ff, 0x303a, {12, 12, 7}},  // m68k_op_move_w_pcdisp_dreg
    {run<op_move<2, PCINDEX, DREG>>, 0xf1ff, 0x303b, {14, 14, 9}},  // m68k_op_move_w_pcindex_dreg
    {run<op_move<2, IMM, DREG>>, 0xf1ff, 0x303c, {8, 8, 4}},  // m68k_op_move_w_imm_dreg
    {run<op_move<2, ABSW, IND>>, 0xf1ff, 0x30b8, {16, 16, 8}},  // m68k_op_move_w_absw_ind
    {run<op_move<2, ABSL, IND>>, 0xf1ff, 0x30b9, {20, 20, 8}},  // m68k_op_move_w_absl_ind
    {run<op_move<2, PCDISP, IND>>, 0xf1ff, 0x30ba, {16, 16, 9}},  // m68k_op_move_w_pcdisp_ind
    {run<op_move<2, PCINDEX, IND>>, 0xf1ff, 0x30bb, {18, 18, 11}},  // m68k_op_move_w_pcindex_ind
    {run<op_move<2, IMM, IND>>, 0xf1ff, 0x30bc, {12, 12, 6}},  // m68k_op_move_w_imm_ind
    {run<op_move<2, ABSW, POSTINC>>, 0xf1ff, 0x30f8, {16, 16, 8}},  // m68k_op_move_w_absw_postinc
    {run<op_move<2, ABSL, POSTINC>>, 0xf1ff, 0x30f9, {20, 20, 8}},  // m68k_op_move_w_absl_postinc
    {run<op_move<2, PCDISP, POSTINC>>, 0xf1ff, 0x30fa, {16, 16, 9}},  // m68k_op_move_w_pcdisp_postinc
    {run<op_move<2, PCINDEX, POSTINC>>, 0xf1ff, 0x30fb, {18, 18, 11}},  // m68k_op_move_w_pcindex_postinc
    {run<op_move<2, IMM, POSTINC>>, 0xf1ff, 0x30fc, {12, 12, 6}},  // m68k_op_move_w_imm_postinc
    {run<op_move<2, ABSW, PREDEC>>, 0xf1ff, 0x3138, {16, 16, 9}},  // m68k_op_move_w_absw_predec
    {run<op_move<2, ABSL, PREDEC>>, 0xf1ff, 0x3139, {20, 20, 9}},  // m68k_op_move_w_absl_predec
    {run<op_move<2, PCDISP, PREDEC>>, 0xf1ff, 0x313a, {16, 16, 10}},  // m68k_op_move_w_pcdisp_predec
    {run<op_move<2, PCINDEX, PREDEC>>, 0xf1ff, 0x313b, {18, 18, 12}},  // m68k_op_move_w_pcindex_predec
    {run<op_move<2, IMM, PREDEC>>, 0xf1ff, 0x313c, {12, 12, 7}},  // m68k_op_move_w_imm_predec
    {run<op_move<2, ABSW, DISP>>, 0xf1ff, 0x3178, {20, 20, 9}},  // m68k_op_move_w_absw_disp
    {run<op_move<2, ABSL, DISP>>, 0xf1ff, 0x3179, {24, 24, 9}},  // m68k_op_move_w_absl_disp
    {run<op_move<2, PCDISP, DISP>>, 0xf1ff, 0x317a, {20, 20, 10}},  // m68k_op_move_w_pcdisp_disp
    {run<op_move<2, PCINDEX, DISP>>, 0xf1ff, 0x317b, {22, 22, 12}},  // m68k_op_move_w_pcindex_disp
    {run<op_move<2, IMM, DISP>>, 0xf1ff, 0x317c, {16, 16, 7}},  // m68k_op_move_w_imm_disp
    {run<op_move<2, ABSW, INDEX>>, 0xf1ff, 0x31b8, {22, 22, 11}},  // m68k_op_move_w_absw_index
    {run<op_move<2, ABSL, INDEX>>, 0xf1ff, 0x31b9, {26, 26, 11}},  // m68k_op_move_w_absl_index
    {run<op_move<2, PCDISP, INDEX>>, 0xf1ff, 0x31ba, {22, 22, 12}},  // m68k_op_move_w_pcdisp_index
    {run<op_move<2, PCINDEX, INDEX>>, 0xf1ff, 0x31bb, {24, 24, 14}},  // m68k_op_move_w_pcindex_index
    {run<op_move<2, IMM, INDEX>>, 0xf1ff, 0x31bc, {18, 18, 9}},  // m68k_op_move_w_imm_index
    {run<op_movea<4, ABSW>>, 0xf1ff, 0x2078, {16, 16, 6}},  // m68k_op_movea_l_absw_areg
    {run<op_movea<4, ABSL>>, 0xf1ff, 0x2079, {20, 20, 6}},  // m68k_op_movea_l_absl_areg
    {run<op_movea<4, PCDISP>>, 0xf1ff, 0x207a, {16, 16, 7}},  // m68k_op_movea_l_pcdisp_areg
    {run<op_movea<4, PCINDEX>>, 0xf1ff, 0x207b, {18, 18, 9}},  // m68k_op_movea_l_pcindex_areg
    {run<op_movea<4, IMM>>, 0xf1ff, 0x207c, {12, 12, 6}},  // m68k_op_movea_l_imm_areg
    {run<op_movea<2, ABSW>>, 0xf1ff, 0x3078, {12, 12, 6}},  // m68k_op_movea_w_absw_areg
    {run<op_movea<2, ABSL>>, 0xf1ff, 0x3079, {16, 16, 6}},  // m68k_op_movea_w_absl_areg
    {run<op_movea<2, PCDISP>>, 0xf1ff, 0x307a, {12, 12, 7}},  // m68k_op_movea_w_pcdisp_areg
    {run<op_movea<2, PCINDEX>>, 0xf1ff, 0x307b, {14, 14, 9}},  // m68k_op_movea_w_pcindex_areg
    {run<op_movea<2, IMM>>, 0xf1ff, 0x307c, {8, 8, 4}},  // m68k_op_movea_w_imm_areg
    {run<op_mul_w<true, ABSW>>, 0xf1ff, 0xc1f8, {62, 40, 31}},  // m68k_op_muls_w_absw_dreg
    {run<op_mul_w<true, ABSL>>, 0xf1ff, 0xc1f9, {66, 44, 31}},  // m68k_op_muls_w_absl_dreg
    {run<op_mul_w<true, PCDISP>>, 0xf1ff, 0xc1fa, {62, 40, 32}},  // m68k_op_muls_w_pcdisp_dreg
    {run<op_mul_w<true, PCINDEX>>, 0xf1ff, 0xc1fb, {64, 42, 34}},  // m68k_op_muls_w_pcindex_dreg
    {run<op_mul_w<true, IMM>>, 0xf1ff, 0xc1fc, {58, 36, 29}},  // m68k_op_muls_w_imm_dreg
    {run<op_mul_w<false, ABSW>>, 0xf1ff, 0xc0f8, {62, 38, 31}},  // m68k_op_mulu_w_absw_dreg
    {run<op_mul_w<false, ABSL>>, 0xf1ff, 0xc0f9, {66, 42, 31}},  // m68k_op_mulu_w_absl_dreg
    {run<op_mul_w<false, PCDISP>>, 0xf1ff, 0xc0fa, {62, 38, 32}},  // m68k_op_mulu_w_pcdisp_dreg
    {run<op_mul_w<false, PCINDEX>>, 0xf1ff, 0xc0fb, {64, 40, 34}},  // m68k_op_mulu_w_pcindex_dreg
    {run<op_mul_w<false, IMM>>, 0xf1ff, 0xc0fc, {58, 34, 29}},  // m68k_op_mulu_w_imm_dreg
    {run<op_ea_dn<OR, 1, POSTINC7>>, 0xf1ff, 0x801f, {8, 8, 6}},  // m68k_op_or_b_postinc_a7_dreg
    {run<op_ea_dn<OR, 1, PREDEC7>>, 0xf1ff, 0x8027, {10, 10, 7}},  // m68k_op_or_b_predec_a7_dreg
    {run<op_ea_dn<OR, 1, ABSW>>, 0xf1ff, 0x8038, {12, 12, 6}},  // m68k_op_or_b_absw_dreg
    {run<op_ea_dn<OR, 1, ABSL>>, 0xf1ff, 0x8039, {16, 16, 6}},  // m68k_op_or_b_absl_dreg
    {run<op_ea_dn<OR, 1, PCDISP>>, 0xf1ff, 0x803a, {12, 12, 7}},  // m68k_op_or_b_pcdisp_dreg
    {run<op_ea_dn<OR, 1, PCINDEX>>, 0xf1ff, 0x803b, {14, 14, 9}},  // m68k_op_or_b_pcindex_dreg
    {run<op_ea_dn<OR, 1, IMM>>, 0xf1ff, 0x803c, {10, 8, 4}},  // m68k_op_or_b_imm_dreg
    {run<op_ea_dn<OR, 2, ABSW>>, 0xf1ff, 0x8078, {12, 12, 6}},  // m68k_op_or_w_absw_dreg
    {run<op_ea_dn<OR, 2, ABSL>>, 0xf1ff, 0x8079, {16, 16, 6}},  // m68k_op_or_w_absl_dreg
    {run<op_ea_dn<OR, 2, PCDISP>>, 0xf1ff, 0x807a, {12, 12, 7}},  // m68k_op_or_w_pcdisp_dreg
    {run<op_ea_dn<OR, 2, PCINDEX>>, 0xf1ff, 0x807b, {14, 14, 9}},  // m68k_op_or_w_pcindex_dreg
    {run<op_ea_dn<OR, 2, IMM>>, 0xf1ff, 0x807c, {10, 8, 4}},  // m68k_op_or_w_imm_dreg
    {run<op_ea_dn<OR, 4, ABSW>>, 0xf1ff, 0x80b8, {18, 18, 6}},  // m68k_op_or_l_absw_dreg
    {run<op_ea_dn<OR, 4, ABSL>>, 0xf1ff, 0x80b9, {22, 22, 6}},  // m68k_op_or_l_absl_dreg
    {run<op_ea_dn<OR, 4, PCDISP>>, 0xf1ff, 0x80ba, {18, 18, 7}},  // m68k_op_or_l_pcdisp_dreg
    {run<op_ea_dn<OR, 4, PCINDEX>>, 0xf1ff, 0x80bb, {20, 20, 9}},  // m68k_op_or_l_pcindex_dreg
    {run<op_ea_dn<OR, 4, IMM>>, 0xf1ff, 0x80bc, {16, 14, 6}},  // m68k_op_or_l_imm_dreg
    {run<op_dn_ea<OR, 1, POSTINC7>>, 0xf1ff, 0x811f, {12, 12, 8}},  // m68k_op_or_b_dreg_postinc_a7
    {run<op_dn_ea<OR, 1, PREDEC7>>, 0xf1ff, 0x8127, {14, 14, 9}},  // m68k_op_or_b_dreg_predec_a7
    {run<op_dn_ea<OR, 1, ABSW>>, 0xf1ff, 0x8138, {16, 16, 8}},  // m68k_op_or_b_dreg_absw
    {run<op_dn_ea<OR, 1, ABSL>>, 0xf1ff, 0x8139, {20, 20, 8}},  // m68k_op_or_b_dreg_absl
    {run<op_dn_ea<OR, 2, ABSW>>, 0xf1ff, 0x8178, {16, 16, 8}},  // m68k_op_or_w_dreg_absw
    {run<op_dn_ea<OR, 2, ABSL>>, 0xf1ff, 0x8179, {20, 20, 8}},  // m68k_op_or_w_dreg_absl
    {run<op_dn_ea<OR, 4, ABSW>>, 0xf1ff, 0x81b8, {24, 24, 8}},  // m68k_op_or_l_dreg_absw
    {run<op_dn_ea<OR, 4, ABSL>>, 0xf1ff, 0x81b9, {28, 28, 8}},  // m68k_op_or_l_dreg_absl
    {run<op_bcd_mem<PACK, true, false>>, 0xf1ff, 0x814f, {0, 0, 13}},  // m68k_op_pack_predec_a7_predec
    {run<op_bcd_mem<SBCD, true, false>>, 0xf1ff, 0x810f, {18, 18, 16}},  // m68k_op_sbcd_predec_a7_predec
    {run<op_ea_dn<SUB, 1, POSTINC7>>, 0xf1ff, 0x901f, {8, 8, 6}},  // m68k_op_sub_b_postinc_a7_dreg
    {run<op_ea_dn<SUB, 1, PREDEC7>>, 0xf1ff, 0x9027, {10, 10, 7}},  // m68k_op_sub_b_predec_a7_dreg
    {run<op_ea_dn<SUB, 1, ABSW>>, 0xf1ff, 0x9038, {12, 12, 6}},  // m68k_op_sub_b_absw_dreg
    {run<op_ea_dn<SUB, 1, ABSL>>, 0xf1ff, 0x9039, {16, 16, 6}},  // m68k_op_sub_b_absl_dreg
    {run<op_ea_dn<SUB, 1, PCDISP>>, 0xf1ff, 0x903a, {12, 12, 7}},  // m68k_op_sub_b_pcdisp_dreg
    {run<op_ea_dn<SUB, 1, PCINDEX>>, 0xf1ff, 0x903b, {14, 14, 9}},  // m68k_op_sub_b_pcindex_dreg
    {run<op_ea_dn<SUB, 1, IMM>>, 0xf1ff, 0x903c, {10, 8, 4}},  // m68k_op_sub_b_imm_dreg
    {run<op_ea_dn<SUB, 2, ABSW>>, 0xf1ff, 0x9078, {12, 12, 6}},  // m68k_op_sub_w_absw_dreg
    {run<op_ea_dn<SUB, 2, ABSL>>, 0xf1ff, 0x9079, {16, 16, 6}},  // m68k_op_sub_w_absl_dreg
    {run<op_ea_dn<SUB, 2, PCDISP>>, 0xf1ff, 0x907a, {12, 12, 7}},  // m68k_op_sub_w_pcdisp_dreg
    {run<op_ea_dn<SUB, 2, PCINDEX>>, 0xf1ff, 0x907b, {14, 14, 9}},  // m68k_op_sub_w_pcindex_dreg
    {run<op_ea_dn<SUB, 2, IMM>>, 0xf1ff, 0x907c, {10, 8, 4}},  // m68k_op_sub_w_imm_dreg
    {run<op_ea_dn<SUB, 4, ABSW>>, 0xf1ff, 0x90b8, {18, 18, 6}},  // m68k_op_sub_l_absw_dreg
    {run<op_ea_dn<SUB, 4, ABSL>>, 0xf1ff, 0x90b9, {22, 22, 6}},  // m68k_op_sub_l_absl_dreg
    {run<op_ea_dn<SUB, 4, PCDISP>>, 0xf1ff, 0x90ba, {18, 18, 7}},  // m68k_op_sub_l_pcdisp_dreg
    {run<op_ea_dn<SUB, 4, PCINDEX>>, 0xf1ff, 0x90bb, {20, 20, 9}},  // m68k_op_sub_l_pcindex_dreg
    {run<op_ea_dn<SUB, 4, IMM>>, 0xf1ff, 0x90bc, {16, 14, 6}},  // m68k_op_sub_l_imm_dreg
    {run<op_dn_ea<SUB, 1, POSTINC7>>, 0xf1ff, 0x911f, {12, 12, 8}},  // m68k_op_sub_b_dreg_postinc_a7
    {run<op_dn_ea<SUB, 1, PREDEC7>>, 0xf1ff, 0x9127, {14, 14, 9}},  // m68k_op_sub_b_dreg_predec_a7
    {run<op_dn_ea<SUB, 1, ABSW>>, 0xf1ff, 0x9138, {16, 16, 8}},  // m68k_op_sub_b_dreg_absw
    {run<op_dn_ea<SUB, 1, ABSL>>, 0xf1ff, 0x9139, {20, 20, 8}},  // m68k_op_sub_b_dreg_absl
    {run<op_dn_ea<SUB, 2, ABSW>>, 0xf1ff, 0x9178, {16, 16, 8}},  // m68k_op_sub_w_dreg_absw
    {run<op_dn_ea<SUB, 2, ABSL>>, 0xf1ff, 0x9179, {20, 20, 8}},  // m68k_op_sub_w_dreg_absl
    {run<op_dn_ea<SUB, 4, ABSW>>, 0xf1ff, 0x91b8, {24, 24, 8}},  // m68k_op_sub_l_dreg_absw
    {run<op_dn_ea<SUB, 4, ABSL>>, 0xf1ff, 0x91b9, {28, 28, 8}},  // m68k_op_sub_l_dreg_absl
    {run<op_ea_an<SUB, 2, ABSW>>, 0xf1ff, 0x90f8, {16, 16, 6}},  // m68k_op_suba_w_absw_areg
    {run<op_ea_an<SUB, 2, ABSL>>, 0xf1ff, 0x90f9, {20, 20, 6}},  // m68k_op_suba_w_absl_areg
    {run<op_ea_an<SUB, 2, PCDISP>>, 0xf1ff, 0x90fa, {16, 16, 7}},  // m68k_op_suba_w_pcdisp_areg
    {run<op_ea_an<SUB, 2, PCINDEX>>, 0xf1ff, 0x90fb, {18, 18, 9}},  // m68k_op_suba_w_pcindex_areg
    {run<op_ea_an<SUB, 2, IMM>>, 0xf1ff, 0x90fc, {14, 12, 4}},  // m68k_op_suba_w_imm_areg
    {run<op_ea_an<SUB, 4, ABSW>>, 0xf1ff, 0x91f8, {18, 18, 6}},  // m68k_op_suba_l_absw_areg
    {run<op_ea_an<SUB, 4, ABSL>>, 0xf1ff, 0x91f9, {22, 22, 6}},  // m68k_op_suba_l_absl_areg
    {run<op_ea_an<SUB, 4, PCDISP>>, 0xf1ff, 0x91fa, {18, 18, 7}},  // m68k_op_suba_l_pcdisp_areg
    {run<op_ea_an<SUB, 4, PCINDEX>>, 0xf1ff, 0x91fb, {20, 20, 9}},  // m68k_op_suba_l_pcindex_areg
    {run<op_ea_an<SUB, 4, IMM>>, 0xf1ff, 0x91fc, {16, 14, 6}},  // m68k_op_suba_l_imm_areg
    {run<op_quick<SUB, 1, POSTINC7>>, 0xf1ff, 0x511f, {12, 12, 8}},  // m68k_op_subq_b_postinc_a7
    {run<op_quick<SUB, 1, PREDEC7>>, 0xf1ff, 0x5127, {14, 14, 9}},  // m68k_op_subq_b_predec_a7
    {run<op_quick<SUB, 1, ABSW>>, 0xf1ff, 0x5138, {16, 16, 8}},  // m68k_op_subq_b_absw
    {run<op_quick<SUB, 1, ABSL>>, 0xf1ff, 0x5139, {20, 20, 8}},  // m68k_op_subq_b_absl
    {run<op_quick<SUB, 2, ABSW>>, 0xf1ff, 0x5178, {16, 16, 8}},  // m68k_op_subq_w_absw
    {run<op_quick<SUB, 2, ABSL>>, 0xf1ff, 0x5179, {20, 20, 8}},  // m68k_op_subq_w_absl
    {run<op_quick<SUB, 4, ABSW>>, 0xf1ff, 0x51b8, {24, 24, 8}},  // m68k_op_subq_l_absw
    {run<op_quick<SUB, 4, ABSL>>, 0xf1ff, 0x51b9, {28, 28, 8}},  // m68k_op_subq_l_absl
    {run<op_x_mem<SUB, 1, true, false>>, 0xf1ff, 0x910f, {18, 18, 12}},  // m68k_op_subx_b_predec_a7_predec
    {run<op_bcd_mem<UNPK, true, false>>, 0xf1ff, 0x818f, {0, 0, 13}},  // m68k_op_unpk_predec_a7_predec
    {run<op_move<1, POSTINC7, DREG>>, 0xf1ff, 0x101f, {8, 8, 6}},  // m68k_op_move_b_postinc_a7_dreg
    {run<op_move<1, PREDEC7, DREG>>, 0xf1ff, 0x1027, {10, 10, 7}},  // m68k_op_move_b_predec_a7_dreg
    {run<op_move<1, POSTINC7, IND>>, 0xf1ff, 0x109f, {12, 12, 8}},  // m68k_op_move_b_postinc_a7_ind
    {run<op_move<1, PREDEC7, IND>>, 0xf1ff, 0x10a7, {14, 14, 9}},  // m68k_op_move_b_predec_a7_ind
    {run<op_move<1, POSTINC7, POSTINC>>, 0xf1ff, 0x10df, {12, 12, 8}},  // m68k_op_move_b_postinc_a7_postinc
    {run<op_move<1, PREDEC7, POSTINC>>, 0xf1ff, 0x10e7, {14, 14, 9}},  // m68k_op_move_b_predec_a7_postinc
    {run<op_move<1, POSTINC7, PREDEC>>, 0xf1ff, 0x111f, {12, 12, 9}},  // m68k_op_move_b_postinc_a7_predec
    {run<op_move<1, PREDEC7, PREDEC>>, 0xf1ff, 0x1127, {14, 14, 10}},  // m68k_op_move_b_predec_a7_predec
    {run<op_ea_dn<ADD, 1, POSTINC7>>, 0xf1ff, 0xd01f, {8, 8, 6}},  // m68k_op_add_b_postinc_a7
    {run<op_ea_dn<ADD, 1, PREDEC7>>, 0xf1ff, 0xd027, {10, 10, 7}},  // m68k_op_add_b_predec_a7
    {run<op_ea_dn<ADD, 1, ABSW>>, 0xf1ff, 0xd038, {12, 12, 6}},  // m68k_op_add_b_absw
    {run<op_ea_dn<ADD, 1, ABSL>>, 0xf1ff, 0xd039, {16, 16, 6}},  // m68k_op_add_b_absl
    {run<op_ea_dn<ADD, 1, PCDISP>>, 0xf1ff, 0xd03a, {12, 12, 7}},  // m68k_op_add_b_pcdisp
    {run<op_ea_dn<ADD, 1, PCINDEX>>, 0xf1ff, 0xd03b, {14, 14, 9}},  // m68k_op_add_b_pcindex
    {run<op_ea_dn<ADD, 1, IMM>>, 0xf1ff, 0xd03c, {10, 8, 4}},  // m68k_op_add_b_imm
    {run<op_ea_dn<ADD, 2, ABSW>>, 0xf1ff, 0xd078, {12, 12, 6}},  // m68k_op_add_w_absw
    {run<op_ea_dn<ADD, 2, ABSL>>, 0xf1ff, 0xd079, {16, 16, 6}},  // m68k_op_add_w_absl
    {run<op_ea_dn<ADD, 2, PCDISP>>, 0xf1ff, 0xd07a, {12, 12, 7}},  // m68k_op_add_w_pcdisp
    {run<op_ea_dn<ADD, 2, PCINDEX>>, 0xf1ff, 0xd07b, {14, 14, 9}},  // m68k_op_add_w_pcindex
    {run<op_ea_dn<ADD, 2, IMM>>, 0xf1ff, 0xd07c, {10, 8, 4}},  // m68k_op_add_w_imm
    {run<op_ea_dn<ADD, 4, ABSW>>, 0xf1ff, 0xd0b8, {18, 18, 6}},  // m68k_op_add_l_absw
    {run<op_ea_dn<ADD, 4, ABSL>>, 0xf1ff, 0xd0b9, {22, 22, 6}},  // m68k_op_add_l_absl
    {run<op_ea_dn<ADD, 4, PCDISP>>, 0xf1ff, 0xd0ba, {18, 18, 7}},  // m68k_op_add_l_pcdisp
    {run<op_ea_dn<ADD, 4, PCINDEX>>, 0xf1ff, 0xd0bb, {20, 20, 9}},  // m68k_op_add_l_pcindex
    {run<op_ea_dn<ADD, 4, IMM>>, 0xf1ff, 0xd0bc, {16, 14, 6}},  // m68k_op_add_l_imm
    {run<op_dn_ea<ADD, 1, POSTINC7>>, 0xf1ff, 0xd11f, {12, 12, 8}},  // m68k_op_add_b_to_postinc_a7
    {run<op_dn_ea<ADD, 1, PREDEC7>>, 0xf1ff, 0xd127, {14, 14, 9}},  // m68k_op_add_b_to_predec_a7
    {run<op_dn_ea<ADD, 1, ABSW>>, 0xf1ff, 0xd138, {16, 16, 8}},  // m68k_op_add_b_to_absw
    {run<op_dn_ea<ADD, 1, ABSL>>, 0xf1ff, 0xd139, {20, 20, 8}},  // m68k_op_add_b_to_absl
    {run<op_dn_ea<ADD, 2, ABSW>>, 0xf1ff, 0xd178, {16, 16, 8}},  // m68k_op_add_w_to_absw
    {run<op_dn_ea<ADD, 2, ABSL>>, 0xf1ff, 0xd179, {20, 20, 8}},  // m68k_op_add_w_to_absl
    {run<op_dn_ea<ADD, 4, ABSW>>, 0xf1ff, 0xd1b8, {24, 24, 8}},  // m68k_op_add_l_to_absw
    {run<op_dn_ea<ADD, 4, ABSL>>, 0xf1ff, 0xd1b9, {28, 28, 8}},  // m68k_op_add_l_to_absl
    {run<op_ea_an<ADD, 2, ABSW>>, 0xf1ff, 0xd0f8, {16, 16, 6}},  // m68k_op_adda_w_absw
    {run<op_ea_an<ADD, 2, ABSL>>, 0xf1ff, 0xd0f9, {20, 20, 6}},  // m68k_op_adda_w_absl
    {run<op_ea_an<ADD, 2, PCDISP>>, 0xf1ff, 0xd0fa, {16, 16, 7}},  // m68k_op_adda_w_pcdisp
    {run<op_ea_an<ADD, 2, PCINDEX>>, 0xf1ff, 0xd0fb, {18, 18, 9}},  // m68k_op_adda_w_pcindex
    {run<op_ea_an<ADD, 2, IMM>>, 0xf1ff, 0xd0fc, {14, 12, 4}},  // m68k_op_adda_w_imm
    {run<op_ea_an<ADD, 4, ABSW>>, 0xf1ff, 0xd1f8, {18, 18, 6}},  // m68k_op_adda_l_absw
    {run<op_ea_an<ADD, 4, ABSL>>, 0xf1ff, 0xd1f9, {22, 22, 6}},  // m68k_op_adda_l_absl
    {run<op_ea_an<ADD, 4, PCDISP>>, 0xf1ff, 0xd1fa, {18, 18, 7}},  // m68k_op_adda_l_pcdisp
    {run<op_ea_an<ADD, 4, PCINDEX>>, 0xf1ff, 0xd1fb, {20, 20, 9}},  // m68k_op_adda_l_pcindex
    {run<op_ea_an<ADD, 4, IMM>>, 0xf1ff, 0xd1fc, {16, 14, 6}},  // m68k_op_adda_l_imm
    {run<op_quick<ADD, 1, POSTINC7>>, 0xf1ff, 0x501f, {12, 12, 8}},  // m68k_op_addq_b_postinc_a7
    {run<op_quick<ADD, 1, PREDEC7>>, 0xf1ff, 0x5027, {14, 14, 9}},  // m68k_op_addq_b_predec_a7
    {run<op_quick<ADD, 1, ABSW>>, 0xf1ff, 0x5038, {16, 16, 8}},  // m68k_op_addq_b_absw
    {run<op_quick<ADD, 1, ABSL>>, 0xf1ff, 0x5039, {20, 20, 8}},  // m68k_op_addq_b_absl
    {run<op_quick<ADD, 2, ABSW>>, 0xf1ff, 0x5078, {16, 16, 8}},  // m68k_op_addq_w_absw
    {run<op_quick<ADD, 2, ABSL>>, 0xf1ff, 0x5079, {20, 20, 8}},  // m68k_op_addq_w_absl
    {run<op_quick<ADD, 4, ABSW>>, 0xf1ff, 0x50b8, {24, 24, 8}},  // m68k_op_addq_l_absw
    {run<op_quick<ADD, 4, ABSL>>, 0xf1ff, 0x50b9, {28, 28, 8}},  // m68k_op_addq_l_absl
    {run<op_bcd_mem<ABCD, true, false>>, 0xf1ff, 0xc10f, {18, 18, 16}},  // m68k_op_abcd_mm_ay7
    {run<op_x_mem<ADD, 1, true, false>>, 0xf1ff, 0xd10f, {18, 18, 12}},  // m68k_op_addx_b_mm_ay7
    {run<op_ea_dn<AND, 1, POSTINC7>>, 0xf1ff, 0xc01f, {8, 8, 6}},  // m68k_op_and_b_postinc_a7
    {run<op_ea_dn<AND, 1, PREDEC7>>, 0xf1ff, 0xc027, {10, 10, 7}},  // m68k_op_and_b_predec_a7
    {run<op_ea_dn<AND, 1, ABSW>>, 0xf1ff, 0xc038, {12, 12, 6}},  // m68k_op_and_b_absw
    {run<op_ea_dn<AND, 2, ABSW>>, 0xf1ff, 0xc078, {12, 12, 6}},  // m68k_op_and_w_absw
    {run<op_ea_dn<AND, 4, ABSW>>, 0xf1ff, 0xc0b8, {18, 18, 6}},  // m68k_op_and_l_absw
    {run<op_ea_dn<AND, 1, ABSL>>, 0xf1ff, 0xc039, {16, 16, 6}},  // m68k_op_and_b_absl
    {run<op_ea_dn<AND, 2, ABSL>>, 0xf1ff, 0xc079, {16, 16, 6}},  // m68k_op_and_w_absl
    {run<op_ea_dn<AND, 4, ABSL>>, 0xf1ff, 0xc0b9, {22, 22, 6}},  // m68k_op_and_l_absl
    {run<op_ea_dn<AND, 1, PCDISP>>, 0xf1ff, 0xc03a, {12, 12, 7}},  // m68k_op_and_b_pcdisp
    {run<op_ea_dn<AND, 2, PCDISP>>, 0xf1ff, 0xc07a, {12, 12, 7}},  // m68k_op_and_w_pcdisp
    {run<op_ea_dn<AND, 4, PCDISP>>, 0xf1ff, 0xc0ba, {18, 18, 7}},  // m68k_op_and_l_pcdisp
    {run<op_ea_dn<AND, 1, PCINDEX>>, 0xf1ff, 0xc03b, {14, 14, 9}},  // m68k_op_and_b_pcindex
    {run<op_ea_dn<AND, 2, PCINDEX>>, 0xf1ff, 0xc07b, {14, 14, 9}},  // m68k_op_and_w_pcindex
    {run<op_ea_dn<AND, 4, PCINDEX>>, 0xf1ff, 0xc0bb, {20, 20, 9}},  // m68k_op_and_l_pcindex
    {run<op_ea_dn<AND, 1, IMM>>, 0xf1ff, 0xc03c, {10, 8, 4}},  // m68k_op_and_b_imm
    {run<op_ea_dn<AND, 2, IMM>>, 0xf1ff, 0xc07c, {10, 8, 4}},  // m68k_op_and_w_imm
    {run<op_ea_dn<AND, 4, IMM>>, 0xf1ff, 0xc0bc, {16, 14, 6}},  // m68k_op_and_l_imm
    {run<op_dn_ea<AND, 1, POSTINC7>>, 0xf1ff, 0xc11f, {12, 12, 8}},  // m68k_op_and_b_to_postinc_a7
    {run<op_dn_ea<AND, 1, PREDEC7>>, 0xf1ff, 0xc127, {14, 14, 9}},  // m68k_op_and_b_to_predec_a7
    {run<op_dn_ea<AND, 1, ABSW>>, 0xf1ff, 0xc138, {16, 16, 8}},  // m68k_op_and_b_to_absw
    {run<op_dn_ea<AND, 2, ABSW>>, 0xf1ff, 0xc178, {16, 16, 8}},  // m68k_op_and_w_to_absw
    {run<op_dn_ea<AND, 4, ABSW>>, 0xf1ff, 0xc1b8, {24, 24, 8}},  // m68k_op_and_l_to_absw
    {run<op_dn_ea<AND, 1, ABSL>>, 0xf1ff, 0xc139, {20, 20, 8}},  // m68k_op_and_b_to_absl
    {run<op_dn_ea<AND, 2, ABSL>>, 0xf1ff, 0xc179, {20, 20, 8}},  // m68k_op_and_w_to_absl
    {run<op_dn_ea<AND, 4, ABSL>>, 0xf1ff, 0xc1b9, {28, 28, 8}},  // m68k_op_and_l_to_absl
    {run<op_bit<BTST, true, POSTINC7>>, 0xf1ff, 0x011f, {8, 8, 8}},  // m68k_op_btst_reg_postinc_a7
    {run<op_bit<BCHG, true, POSTINC7>>, 0xf1ff, 0x015f, {12, 12, 8}},  // m68k_op_bchg_reg_postinc_a7
    {run<op_bit<BCLR, true, POSTINC7>>, 0xf1ff, 0x019f, {12, 14, 8}},  // m68k_op_bclr_reg_postinc_a7
    {run<op_bit<BSET, true, POSTINC7>>, 0xf1ff, 0x01df, {12, 12, 8}},  // m68k_op_bset_reg_postinc_a7
    {run<op_bit<BTST, true, PREDEC7>>, 0xf1ff, 0x0127, {10, 10, 9}},  // m68k_op_btst_reg_predec_a7
    {run<op_bit<BCHG, true, PREDEC7>>, 0xf1ff, 0x0167, {14, 14, 9}},  // m68k_op_bchg_reg_predec_a7
    {run<op_bit<BCLR, true, PREDEC7>>, 0xf1ff, 0x01a7, {14, 16, 9}},  // m68k_op_bclr_reg_predec_a7
    {run<op_bit<BSET, true, PREDEC7>>, 0xf1ff, 0x01e7, {14, 14, 9}},  // m68k_op_bset_reg_predec_a7
    {run<op_bit<BTST, true, ABSW>>, 0xf1ff, 0x0138, {12, 12, 8}},  // m68k_op_btst_reg_absw
    {run<op_bit<BCHG, true, ABSW>>, 0xf1ff, 0x0178, {16, 16, 8}},  // m68k_op_bchg_reg_absw
    {run<op_bit<BCLR, true, ABSW>>, 0xf1ff, 0x01b8, {16, 18, 8}},  // m68k_op_bclr_reg_absw
    {run<op_bit<BSET, true, ABSW>>, 0xf1ff, 0x01f8, {16, 16, 8}},  // m68k_op_bset_reg_absw
    {run<op_bit<BTST, true, ABSL>>, 0xf1ff, 0x0139, {16, 16, 8}},  // m68k_op_btst_reg_absl
    {run<op_bit<BCHG, true, ABSL>>, 0xf1ff, 0x0179, {20, 20, 8}},  // m68k_op_bchg_reg_absl
    {run<op_bit<BCLR, true, ABSL>>, 0xf1ff, 0x01b9, {20, 22, 8}},  // m68k_op_bclr_reg_absl
    {run<op_bit<BSET, true, ABSL>>, 0xf1ff, 0x01f9, {20, 20, 8}},  // m68k_op_bset_reg_absl
    {run<op_bit<BTST, true, PCDISP>>, 0xf1ff, 0x013a, {12, 12, 9}},  // m68k_op_btst_reg_pcdisp
    {run<op_bit<BTST, true, PCINDEX>>, 0xf1ff, 0x013b, {14, 14, 11}},  // m68k_op_btst_reg_pcindex
    {run<op_bit<BTST, true, IMM>>, 0xf1ff, 0x013c, {8, 8, 6}},  // m68k_op_btst_reg_imm
    {run<op_chk<2, ABSW>>, 0xf1ff, 0x41b8, {18, 16, 12}},  // m68k_op_chk_w_absw
    {run<op_chk<4, ABSW>>, 0xf1ff, 0x4138, {0, 0, 12}},  // m68k_op_chk_l_absw
    {run<op_chk<2, ABSL>>, 0xf1ff, 0x41b9, {22, 20, 12}},  // m68k_op_chk_w_absl
    {run<op_chk<4, ABSL>>, 0xf1ff, 0x4139, {0, 0, 12}},  // m68k_op_chk_l_absl
    {run<op_chk<2, PCDISP>>, 0xf1ff, 0x41ba, {18, 16, 13}},  // m68k_op_chk_w_pcdisp
    {run<op_chk<4, PCDISP>>, 0xf1ff, 0x413a, {0, 0, 13}},  // m68k_op_chk_l_pcdisp
    {run<op_chk<2, PCINDEX>>, 0xf1ff, 0x41bb, {20, 18, 15}},  // m68k_op_chk_w_pcindex
    {run<op_chk<4, PCINDEX>>, 0xf1ff, 0x413b, {0, 0, 15}},  // m68k_op_chk_l_pcindex
    {run<op_chk<2, IMM>>, 0xf1ff, 0x41bc, {14, 12, 10}},  // m68k_op_chk_w_imm
    {run<op_chk<4, IMM>>, 0xf1ff, 0x413c, {0, 0, 12}},  // m68k_op_chk_l_imm
    {run<op_ea_dn<CMP, 1, POSTINC7>>, 0xf1ff, 0xb01f, {8, 8, 6}},  // m68k_op_cmp_b_postinc_a7
    {run<op_ea_dn<CMP, 1, PREDEC7>>, 0xf1ff, 0xb027, {10, 10, 7}},  // m68k_op_cmp_b_predec_a7
    {run<op_ea_dn<CMP, 1, ABSW>>, 0xf1ff, 0xb038, {12, 12, 6}},  // m68k_op_cmp_b_absw
    {run<op_ea_dn<CMP, 2, ABSW>>, 0xf1ff, 0xb078, {12, 12, 6}},  // m68k_op_cmp_w_absw
    {run<op_ea_dn<CMP, 4, ABSW>>, 0xf1ff, 0xb0b8, {18, 18, 6}},  // m68k_op_cmp_l_absw
    {run<op_ea_dn<CMP, 1, ABSL>>, 0xf1ff, 0xb039, {16, 16, 6}},  // m68k_op_cmp_b_absl
    {run<op_ea_dn<CMP, 2, ABSL>>, 0xf1ff, 0xb079, {16, 16, 6}},  // m68k_op_cmp_w_absl
    {run<op_ea_dn<CMP, 4, ABSL>>, 0xf1ff, 0xb0b9, {22, 22, 6}},  // m68k_op_cmp_l_absl
    {run<op_ea_dn<CMP, 1, PCDISP>>, 0xf1ff, 0xb03a, {12, 12, 7}},  // m68k_op_cmp_b_pcdisp
    {run<op_ea_dn<CMP, 2, PCDISP>>, 0xf1ff, 0xb07a, {12, 12, 7}},  // m68k_op_cmp_w_pcdisp
    {run<op_ea_dn<CMP, 4, PCDISP>>, 0xf1ff, 0xb0ba, {18, 18, 7}},  // m68k_op_cmp_l_pcdisp
    {run<op_ea_dn<CMP, 1, PCINDEX>>, 0xf1ff, 0xb03b, {14, 14, 9}},  // m68k_op_cmp_b_pcindex
    {run<op_ea_dn<CMP, 2, PCINDEX>>, 0xf1ff, 0xb07b, {14, 14, 9}},  // m68k_op_cmp_w_pcindex
    {run<op_ea_dn<CMP, 4, PCINDEX>>, 0xf1ff, 0xb0bb, {20, 20, 9}},  // m68k_op_cmp_l_pcindex
    {run<op_ea_dn<CMP, 1, IMM>>, 0xf1ff, 0xb03c, {8, 8, 4}},  // m68k_op_cmp_b_imm
    {run<op_ea_dn<CMP, 2, IMM>>, 0xf1ff, 0xb07c, {8, 8, 4}},  // m68k_op_cmp_w_imm
    {run<op_ea_dn<CMP, 4, IMM>>, 0xf1ff, 0xb0bc, {14, 14, 6}},  // m68k_op_cmp_l_imm
    {run<op_ea_an<CMP, 2, ABSW>>, 0xf1ff, 0xb0f8, {14, 14, 8}},  // m68k_op_cmpa_w_absw
    {run<op_ea_an<CMP, 4, ABSW>>, 0xf1ff, 0xb1f8, {18, 18, 8}},  // m68k_op_cmpa_l_absw
    {run<op_ea_an<CMP, 2, ABSL>>, 0xf1ff, 0xb0f9, {18, 18, 8}},  // m68k_op_cmpa_w_absl
    {run<op_ea_an<CMP, 4, ABSL>>, 0xf1ff, 0xb1f9, {22, 22, 8}},  // m68k_op_cmpa_l_absl
    {run<op_ea_an<CMP, 2, PCDISP>>, 0xf1ff, 0xb0fa, {14, 14, 9}},  // m68k_op_cmpa_w_pcdisp
    {run<op_ea_an<CMP, 4, PCDISP>>, 0xf1ff, 0xb1fa, {18, 18, 9}},  // m68k_op_cmpa_l_pcdisp
    {run<op_ea_an<CMP, 2, PCINDEX>>, 0xf1ff, 0xb0fb, {16, 16, 11}},  // m68k_op_cmpa_w_pcindex
    {run<op_ea_an<CMP, 4, PCINDEX>>, 0xf1ff, 0xb1fb, {20, 20, 11}},  // m68k_op_cmpa_l_pcindex
    {run<op_ea_an<CMP, 2, IMM>>, 0xf1ff, 0xb0fc, {10, 10, 6}},  // m68k_op_cmpa_w_imm
    {run<op_ea_an<CMP, 4, IMM>>, 0xf1ff, 0xb1fc, {14, 14, 8}},  // m68k_op_cmpa_l_imm
    {run<op_cmpm<1, true, false>>, 0xf1ff, 0xb10f, {12, 12, 9}},  // m68k_op_cmpm_b_mm_ay7
    {run<op_div_w<false, ABSW>>, 0xf1ff, 0x80f8, {148, 116, 48}},  // m68k_op_divu_w_absw
    {run<op_div_w<true, ABSW>>, 0xf1ff, 0x81f8, {166, 130, 60}},  // m68k_op_divs_w_absw
    {run<op_div_w<false, ABSL>>, 0xf1ff, 0x80f9, {152, 120, 48}},  // m68k_op_divu_w_absl
    {run<op_div_w<true, ABSL>>, 0xf1ff, 0x81f9, {170, 134, 60}},  // m68k_op_divs_w_absl
    {run<op_div_w<false, PCDISP>>, 0xf1ff, 0x80fa, {148, 116, 49}},  // m68k_op_divu_w_pcdisp
    {run<op_div_w<true, PCDISP>>, 0xf1ff, 0x81fa, {166, 130, 61}},  // m68k_op_divs_w_pcdisp
    {run<op_div_w<false, PCINDEX>>, 0xf1ff, 0x80fb, {150, 118, 51}},  // m68k_op_divu_w_pcindex
    {run<op_div_w<true, PCINDEX>>, 0xf1ff, 0x81fb, {168, 132, 63}},  // m68k_op_divs_w_pcindex
    {run<op_div_w<false, IMM>>, 0xf1ff, 0x80fc, {144, 112, 46}},  // m68k_op_divu_w_imm
    {run<op_div_w<true, IMM>>, 0xf1ff, 0x81fc, {162, 126, 58}},  // m68k_op_divs_w_imm
    {run<op_dn_ea<EOR, 1, POSTINC7>>, 0xf1ff, 0xb11f, {12, 12, 8}},  // m68k_op_eor_b_postinc_a7
    {run<op_dn_ea<EOR, 1, PREDEC7>>, 0xf1ff, 0xb127, {14, 14, 9}},  // m68k_op_eor_b_predec_a7
    {run<op_dn_ea<EOR, 1, ABSW>>, 0xf1ff, 0xb138, {16, 16, 8}},  // m68k_op_eor_b_absw
    {run<op_dn_ea<EOR, 1, ABSL>>, 0xf1ff, 0xb139, {20, 20, 8}},  // m68k_op_eor_b_absl
    {run<op_dn_ea<EOR, 2, ABSW>>, 0xf1ff, 0xb178, {16, 16, 8}},  // m68k_op_eor_w_absw
    {run<op_dn_ea<EOR, 2, ABSL>>, 0xf1ff, 0xb179, {20, 20, 8}},  // m68k_op_eor_w_absl
    {run<op_dn_ea<EOR, 4, ABSW>>, 0xf1ff, 0xb1b8, {24, 24, 8}},  // m68k_op_eor_l_absw
    {run<op_dn_ea<EOR, 4, ABSL>>, 0xf1ff, 0xb1b9, {28, 28, 8}},  // m68k_op_eor_l_absl
    {run<op_lea<ABSW>>, 0xf1ff, 0x41f8, {8, 8, 6}},  // m68k_op_lea_absw
    {run<op_lea<ABSL>>, 0xf1ff, 0x41f9, {12, 12, 6}},  // m68k_op_lea_absl
    {run<op_lea<PCDISP>>, 0xf1ff, 0x41fa, {8, 8, 7}},  // m68k_op_lea_pcdisp
    {run<op_lea<PCINDEX>>, 0xf1ff, 0x41fb, {12, 12, 9}},  // m68k_op_lea_pcindex
    {run<op_move<1, POSTINC7, DISP>>, 0xf1ff, 0x115f, {16, 16, 9}},  // m68k_op_move_b_postinc_a7_disp
    {run<op_move<1, POSTINC7, INDEX>>, 0xf1ff, 0x119f, {18, 18, 11}},  // m68k_op_move_b_postinc_a7_index
    {run<op_move<1, PREDEC7, DISP>>, 0xf1ff, 0x1167, {18, 18, 10}},  // m68k_op_move_b_predec_a7_disp
    {run<op_move<1, PREDEC7, INDEX>>, 0xf1ff, 0x11a7, {20, 20, 12}},  // m68k_op_move_b_predec_a7_index
    {run<op_move<1, ABSW, DREG>>, 0xf1ff, 0x1038, {12, 12, 6}},  // m68k_op_move_b_absw_dreg
    {run<op_move<1, ABSW, IND>>, 0xf1ff, 0x10b8, {16, 16, 8}},  // m68k_op_move_b_absw_ind
    {run<op_move<1, ABSW, POSTINC>>, 0xf1ff, 0x10f8, {16, 16, 8}},  // m68k_op_move_b_absw_postinc
    {run<op_move<1, ABSW, PREDEC>>, 0xf1ff, 0x1138, {16, 16, 9}},  // m68k_op_move_b_absw_predec
    {run<op_move<1, ABSW, DISP>>, 0xf1ff, 0x1178, {20, 20, 9}},  // m68k_op_move_b_absw_disp
    {run<op_move<1, ABSW, INDEX>>, 0xf1ff, 0x11b8, {22, 22, 11}},  // m68k_op_move_b_absw_index
    {run<op_move<1, ABSL, DREG>>, 0xf1ff, 0x1039, {16, 16, 6}},  // m68k_op_move_b_absl_dreg
    {run<op_move<1, ABSL, IND>>, 0xf1ff, 0x10b9, {20, 20, 8}},  // m68k_op_move_b_absl_ind
    {run<op_move<1, ABSL, POSTINC>>, 0xf1ff, 0x10f9, {20, 20, 8}},  // m68k_op_move_b_absl_postinc
    {run<op_move<1, ABSL, PREDEC>>, 0xf1ff, 0x1139, {20, 20, 9}},  // m68k_op_move_b_absl_predec
    {run<op_move<1, ABSL, DISP>>, 0xf1ff, 0x1179, {24, 24, 9}},  // m68k_op_move_b_absl_disp
    {run<op_move<1, ABSL, INDEX>>, 0xf1ff, 0x11b9, {26, 26, 11}},  // m68k_op_move_b_absl_index
    {run<op_move<1, PCDISP, DREG>>, 0xf1ff, 0x103a, {12, 12, 7}},  // m68k_op_move_b_pcdisp_dreg
    {run<op_move<1, PCDISP, IND>>, 0xf1ff, 0x10ba, {16, 16, 9}},  // m68k_op_move_b_pcdisp_ind
    {run<op_move<1, PCDISP, POSTINC>>, 0xf1ff, 0x10fa, {16, 16, 9}},  // m68k_op_move_b_pcdisp_postinc
    {run<op_move<1, PCDISP, PREDEC>>, 0xf1ff, 0x113a, {16, 16, 10}},  // m68k_op_move_b_pcdisp_predec
    {run<op_move<1, PCDISP, DISP>>, 0xf1ff, 0x117a, {20, 20, 10}},  // m68k_op_move_b_pcdisp_disp
    {run<op_move<1, PCDISP, INDEX>>, 0xf1ff, 0x11ba, {22, 22, 12}},  // m68k_op_move_b_pcdisp_index
    {run<op_move<1, PCINDEX, DREG>>, 0xf1ff, 0x103b, {14, 14, 9}},  // m68k_op_move_b_pcindex_dreg
    {run<op_move<1, PCINDEX, IND>>, 0xf1ff, 0x10bb, {18, 18, 11}},  // m68k_op_move_b_pcindex_ind
    {run<op_move<1, PCINDEX, POSTINC>>, 0xf1ff, 0x10fb, {18, 18, 11}},  // m68k_op_move_b_pcindex_postinc
    {run<op_move<1, PCINDEX, PREDEC>>, 0xf1ff, 0x113b, {18, 18, 12}},  // m68k_op_move_b_pcindex_predec
    {run<op_move<1, PCINDEX, DISP>>, 0xf1ff, 0x117b, {22, 22, 12}},  // m68k_op_move_b_pcindex_disp
    {run<op_move<1, PCINDEX, INDEX>>, 0xf1ff, 0x11bb, {24, 24, 14}},  // m68k_op_move_b_pcindex_index
    {run<op_move<1, IMM, DREG>>, 0xf1ff, 0x103c, {8, 8, 4}},  // m68k_op_move_b_imm_dreg
    {run<op_move<1, IMM, IND>>, 0xf1ff, 0x10bc, {12, 12, 6}},  // m68k_op_move_b_imm_ind
    {run<op_move<1, IMM, POSTINC>>, 0xf1ff, 0x10fc, {12, 12, 6}},  // m68k_op_move_b_imm_postinc
    {run<op_move<1, IMM, PREDEC>>, 0xf1ff, 0x113c, {12, 12, 7}},  // m68k_op_move_b_imm_predec
    {run<op_move<1, IMM, DISP>>, 0xf1ff, 0x117c, {16, 16, 7}},  // m68k_op_move_b_imm_disp
    {run<op_move<1, IMM, INDEX>>, 0xf1ff, 0x11bc, {18, 18, 9}},  // m68k_op_move_b_imm_index
    {run<op_ext<2>>, 0xfff8, 0x4880, {4, 4, 4}},  // m68k_op_ext_w_dreg
    {run<op_ext<4>>, 0xfff8, 0x48c0, {4, 4, 4}},  // m68k_op_ext_l_dreg
    {run<op_move_from_ccr<DREG>>, 0xfff8, 0x42c0, {0, 4, 4}},  // m68k_op_move_ccr_dreg
    {run<op_move_from_ccr<IND>>, 0xfff8, 0x42d0, {0, 12, 8}},  // m68k_op_move_ccr_ind
    {run<op_move_from_ccr<POSTINC>>, 0xfff8, 0x42d8, {0, 12, 8}},  // m68k_op_move_ccr_postinc
    {run<op_move_from_ccr<PREDEC>>, 0xfff8, 0x42e0, {0, 14, 9}},  // m68k_op_move_ccr_predec
    {run<op_move_from_ccr<DISP>>, 0xfff8, 0x42e8, {0, 16, 9}},  // m68k_op_move_ccr_disp
    {run<op_move_from_ccr<INDEX>>, 0xfff8, 0x42f0, {0, 18, 11}},  // m68k_op_move_ccr_index
    {run<op_move_from_sr<DREG>>, 0xfff8, 0x40c0, {6, 4, 8}},  // m68k_op_move_sr_dreg
    {run<op_move_from_sr<IND>>, 0xfff8, 0x40d0, {12, 12, 12}},  // m68k_op_move_sr_ind
    {run<op_move_from_sr<POSTINC>>, 0xfff8, 0x40d8, {12, 12, 12}},  // m68k_op_move_sr_postinc
    {run<op_move_from_sr<PREDEC>>, 0xfff8, 0x40e0, {14, 14, 13}},  // m68k_op_move_sr_predec
    {run<op_move_from_sr<DISP>>, 0xfff8, 0x40e8, {16, 16, 13}},  // m68k_op_move_sr_disp
    {run<op_move_from_sr<INDEX>>, 0xfff8, 0x40f0, {18, 18, 15}},  // m68k_op_move_sr_index
    {run<op_move_to_ccr<DREG>>, 0xfff8, 0x44c0, {12, 12, 4}},  // m68k_op_move_dreg_ccr
    {run<op_move_to_ccr<IND>>, 0xfff8, 0x44d0, {16, 16, 8}},  // m68k_op_move_ind_ccr
    {run<op_move_to_ccr<POSTINC>>, 0xfff8, 0x44d8, {16, 16, 8}},  // m68k_op_move_postinc_ccr
    {run<op_move_to_ccr<PREDEC>>, 0xfff8, 0x44e0, {18, 18, 9}},  // m68k_op_move_predec_ccr
    {run<op_move_to_ccr<DISP>>, 0xfff8, 0x44e8, {20, 20, 9}},  // m68k_op_move_disp_ccr
    {run<op_move_to_ccr<INDEX>>, 0xfff8, 0x44f0, {22, 22, 11}},  // m68k_op_move_index_ccr
    {run<op_move_to_sr<DREG>>, 0xfff8, 0x46c0, {12, 12, 8}},  // m68k_op_move_dreg_sr
    {run<op_move_to_sr<IND>>, 0xfff8, 0x46d0, {16, 16, 12}},  // m68k_op_move_ind_sr
    {run<op_move_to_sr<POSTINC>>, 0xfff8, 0x46d8, {16, 16, 12}},  // m68k_op_move_postinc_sr
    {run<op_move_to_sr<PREDEC>>, 0xfff8, 0x46e0, {18, 18, 13}},  // m68k_op_move_predec_sr
    {run<op_move_to_sr<DISP>>, 0xfff8, 0x46e8, {20, 20, 13}},  // m68k_op_move_disp_sr
    {run<op_move_to_sr<INDEX>>, 0xfff8, 0x46f0, {22, 22, 15}},  // m68k_op_move_index_sr
    {run<op_move_usp<true>>, 0xfff8, 0x4e60, {4, 6, 2}},  // m68k_op_move_areg_usp
    {run<op_move_usp<false>>, 0xfff8, 0x4e68, {4, 6, 2}},  // m68k_op_move_usp_areg
    {run<op_move<4, DREG, ABSW>>, 0xfff8, 0x21c0, {16, 16, 4}},  // m68k_op_move_l_dreg_absw
    {run<op_move<4, AREG, ABSW>>, 0xfff8, 0x21c8, {16, 16, 4}},  // m68k_op_move_l_areg_absw
    {run<op_move<4, IND, ABSW>>, 0xfff8, 0x21d0, {24, 24, 8}},  // m68k_op_move_l_ind_absw
    {run<op_move<4, POSTINC, ABSW>>, 0xfff8, 0x21d8, {24, 24, 8}},  // m68k_op_move_l_postinc_absw
    {run<op_move<4, PREDEC, ABSW>>, 0xfff8, 0x21e0, {26, 26, 9}},  // m68k_op_move_l_predec_absw
    {run<op_move<4, DISP, ABSW>>, 0xfff8, 0x21e8, {28, 28, 9}},  // m68k_op_move_l_disp_absw
    {run<op_move<4, INDEX, ABSW>>, 0xfff8, 0x21f0, {30, 30, 11}},  // m68k_op_move_l_index_absw
    {run<op_move<4, DREG, ABSL>>, 0xfff8, 0x23c0, {20, 20, 6}},  // m68k_op_move_l_dreg_absl
    {run<op_move<4, AREG, ABSL>>, 0xfff8, 0x23c8, {20, 20, 6}},  // m68k_op_move_l_areg_absl
    {run<op_move<4, IND, ABSL>>, 0xfff8, 0x23d0, {28, 28, 10}},  // m68k_op_move_l_ind_absl
    {run<op_move<4, POSTINC, ABSL>>, 0xfff8, 0x23d8, {28, 28, 10}},  // m68k_op_move_l_postinc_absl
    {run<op_move<4, PREDEC, ABSL>>, 0xfff8, 0x23e0, {30, 30, 11}},  // m68k_op_move_l_predec_absl
    {run<op_move<4, DISP, ABSL>>, 0xfff8, 0x23e8, {32, 32, 11}},  // m68k_op_move_l_disp_absl
    {run<op_move<4, INDEX, ABSL>>, 0xfff8, 0x23f0, {34, 34, 13}},  // m68k_op_move_l_index_absl
    {run<op_move<2, DREG, ABSW>>, 0xfff8, 0x31c0, {12, 12, 4}},  // m68k_op_move_w_dreg_absw
    {run<op_move<2, AREG, ABSW>>, 0xfff8, 0x31c8, {12, 12, 4}},  // m68k_op_move_w_areg_absw
    {run<op_move<2, IND, ABSW>>, 0xfff8, 0x31d0, {16, 16, 8}},  // m68k_op_move_w_ind_absw
    {run<op_move<2, POSTINC, ABSW>>, 0xfff8, 0x31d8, {16, 16, 8}},  // m68k_op_move_w_postinc_absw
    {run<op_move<2, PREDEC, ABSW>>, 0xfff8, 0x31e0, {18, 18, 9}},  // m68k_op_move_w_predec_absw
    {run<op_move<2, DISP, ABSW>>, 0xfff8, 0x31e8, {20, 20, 9}},  // m68k_op_move_w_disp_absw
    {run<op_move<2, INDEX, ABSW>>, 0xfff8, 0x31f0, {22, 22, 11}},  // m68k_op_move_w_index_absw
    {run<op_move<2, DREG, ABSL>>, 0xfff8, 0x33c0, {16, 16, 6}},  // m68k_op_move_w_dreg_absl
    {run<op_move<2, AREG, ABSL>>, 0xfff8, 0x33c8, {16, 16, 6}},  // m68k_op_move_w_areg_absl
    {run<op_move<2, IND, ABSL>>, 0xfff8, 0x33d0, {20, 20, 10}},  // m68k_op_move_w_ind_absl
    {run<op_move<2, POSTINC, ABSL>>, 0xfff8, 0x33d8, {20, 20, 10}},  // m68k_op_move_w_postinc_absl
    {run<op_move<2, PREDEC, ABSL>>, 0xfff8, 0x33e0, {22, 22, 11}},  // m68k_op_move_w_predec_absl
    {run<op_move<2, DISP, ABSL>>, 0xfff8, 0x33e8, {24, 24, 11}},  // m68k_op_move_w_disp_absl
    {run<op_move<2, INDEX, ABSL>>, 0xfff8, 0x33f0, {26, 26, 13}},  // m68k_op_move_w_index_absl
    {run<op_movem_rm<2, IND>>, 0xfff8, 0x4890, {12, 12, 8}},  // m68k_op_movem_w_list_ind
    {run<op_movem_rm<2, PREDEC>>, 0xfff8, 0x48a0, {8, 8, 4}},  // m68k_op_movem_w_list_predec
    {run<op_movem_rm<2, DISP>>, 0xfff8, 0x48a8, {16, 16, 9}},  // m68k_op_movem_w_list_disp
    {run<op_movem_rm<2, INDEX>>, 0xfff8, 0x48b0, {18, 18, 11}},  // m68k_op_movem_w_list_index
    {run<op_movem_rm<4, IND>>, 0xfff8, 0x48d0, {16, 16, 8}},  // m68k_op_movem_l_list_ind
    {run<op_movem_rm<4, PREDEC>>, 0xfff8, 0x48e0, {8, 8, 4}},  // m68k_op_movem_l_list_predec
    {run<op_movem_rm<4, DISP>>, 0xfff8, 0x48e8, {20, 20, 9}},  // m68k_op_movem_l_list_disp
    {run<op_movem_rm<4, INDEX>>, 0xfff8, 0x48f0, {22, 22, 11}},  // m68k_op_movem_l_list_index
    {run<op_movem_mr<2, IND>>, 0xfff8, 0x4c90, {16, 16, 12}},  // m68k_op_movem_w_ind_list
    {run<op_movem_mr<2, POSTINC>>, 0xfff8, 0x4c98, {12, 12, 8}},  // m68k_op_movem_w_postinc_list
    {run<op_movem_mr<2, DISP>>, 0xfff8, 0x4ca8, {20, 20, 13}},  // m68k_op_movem_w_disp_list
    {run<op_movem_mr<2, INDEX>>, 0xfff8, 0x4cb0, {22, 22, 15}},  // m68k_op_movem_w_index_list
    {run<op_movem_mr<4, IND>>, 0xfff8, 0x4cd0, {20, 20, 12}},  // m68k_op_movem_l_ind_list
    {run<op_movem_mr<4, POSTINC>>, 0xfff8, 0x4cd8, {12, 12, 8}},  // m68k_op_movem_l_postinc_list
    {run<op_movem_mr<4, DISP>>, 0xfff8, 0x4ce8, {24, 24, 13}},  // m68k_op_movem_l_disp_list
    {run<op_movem_mr<4, INDEX>>, 0xfff8, 0x4cf0, {26, 26, 15}},  // m68k_op_movem_l_index_list
    {run<op_moves<1, IND>>, 0xfff8, 0x0e10, {0, 18, 9}},  // m68k_op_moves_b_ind
    {run<op_moves<1, POSTINC>>, 0xfff8, 0x0e18, {0, 18, 9}},  // m68k_op_moves_b_postinc
    {run<op_moves<1, PREDEC>>, 0xfff8, 0x0e20, {0, 20, 10}},  // m68k_op_moves_b_predec
    {run<op_moves<1, DISP>>, 0xfff8, 0x0e28, {0, 26, 10}},  // m68k_op_moves_b_disp
    {run<op_moves<1, INDEX>>, 0xfff8, 0x0e30, {0, 30, 12}},  // m68k_op_moves_b_index
    {run<op_moves<2, IND>>, 0xfff8, 0x0e50, {0, 18, 9}},  // m68k_op_moves_w_ind
    {run<op_moves<2, POSTINC>>, 0xfff8, 0x0e58, {0, 18, 9}},  // m68k_op_moves_w_postinc
    {run<op_moves<2, PREDEC>>, 0xfff8, 0x0e60, {0, 20, 10}},  // m68k_op_moves_w_predec
    {run<op_moves<2, DISP>>, 0xfff8, 0x0e68, {0, 26, 10}},  // m68k_op_moves_w_disp
    {run<op_moves<2, INDEX>>, 0xfff8, 0x0e70, {0, 30, 12}},  // m68k_op_moves_w_index
    {run<op_moves<4, IND>>, 0xfff8, 0x0e90, {0, 22, 9}},  // m68k_op_moves_l_ind
    {run<op_moves<4, POSTINC>>, 0xfff8, 0x0e98, {0, 22, 9}},  // m68k_op_moves_l_postinc
    {run<op_moves<4, PREDEC>>, 0xfff8, 0x0ea0, {0, 28, 10}},  // m68k_op_moves_l_predec
    {run<op_moves<4, DISP>>, 0xfff8, 0x0ea8, {0, 32, 10}},  // m68k_op_moves_l_disp
    {run<op_moves<4, INDEX>>, 0xfff8, 0x0eb0, {0, 36, 12}},  // m68k_op_moves_l_index
    {run<op_mul_l<DREG>>, 0xfff8, 0x4c00, {0, 0, 43}},  // m68k_op_mul_l_dreg
    {run<op_mul_l<IND>>, 0xfff8, 0x4c10, {0, 0, 47}},  // m68k_op_mul_l_ind
    {run<op_mul_l<POSTINC>>, 0xfff8, 0x4c18, {0, 0, 47}},  // m68k_op_mul_l_postinc
    {run<op_mul_l<PREDEC>>, 0xfff8, 0x4c20, {0, 0, 48}},  // m68k_op_mul_l_predec
    {run<op_mul_l<DISP>>, 0xfff8, 0x4c28, {0, 0, 48}},  // m68k_op_mul_l_disp
    {run<op_mul_l<INDEX>>, 0xfff8, 0x4c30, {0, 0, 50}},  // m68k_op_mul_l_index
    {run<op_nbcd<DREG>>, 0xfff8, 0x4800, {6, 6, 6}},  // m68k_op_nbcd_dreg
    {run<op_nbcd<IND>>, 0xfff8, 0x4810, {12, 12, 10}},  // m68k_op_nbcd_ind
    {run<op_nbcd<POSTINC>>, 0xfff8, 0x4818, {12, 12, 10}},  // m68k_op_nbcd_postinc
    {run<op_nbcd<PREDEC>>, 0xfff8, 0x4820, {14, 14, 11}},  // m68k_op_nbcd_predec
    {run<op_nbcd<DISP>>, 0xfff8, 0x4828, {16, 16, 11}},  // m68k_op_nbcd_disp
    {run<op_nbcd<INDEX>>, 0xfff8, 0x4830, {18, 18, 13}},  // m68k_op_nbcd_index
    {run<op_unary<NEG, 1, DREG>>, 0xfff8, 0x4400, {4, 4, 2}},  // m68k_op_neg_b_dreg
    {run<op_unary<NEG, 1, IND>>, 0xfff8, 0x4410, {12, 12, 8}},  // m68k_op_neg_b_ind
    {run<op_unary<NEG, 1, POSTINC>>, 0xfff8, 0x4418, {12, 12, 8}},  // m68k_op_neg_b_postinc
    {run<op_unary<NEG, 1, PREDEC>>, 0xfff8, 0x4420, {14, 14, 9}},  // m68k_op_neg_b_predec
    {run<op_unary<NEG, 1, DISP>>, 0xfff8, 0x4428, {16, 16, 9}},  // m68k_op_neg_b_disp
    {run<op_unary<NEG, 1, INDEX>>, 0xfff8, 0x4430, {18, 18, 11}},  // m68k_op_neg_b_index
    {run<op_unary<NEG, 2, DREG>>, 0xfff8, 0x4440, {4, 4, 2}},  // m68k_op_neg_w_dreg
    {run<op_unary<NEG, 2, IND>>, 0xfff8, 0x4450, {12, 12, 8}},  // m68k_op_neg_w_ind
    {run<op_unary<NEG, 2, POSTINC>>, 0xfff8, 0x4458, {12, 12, 8}},  // m68k_op_neg_w_postinc
    {run<op_unary<NEG, 2, PREDEC>>, 0xfff8, 0x4460, {14, 14, 9}},  // m68k_op_neg_w_predec
    {run<op_unary<NEG, 2, DISP>>, 0xfff8, 0x4468, {16, 16, 9}},  // m68k_op_neg_w_disp
    {run<op_unary<NEG, 2, INDEX>>, 0xfff8, 0x4470, {18, 18, 11}},  // m68k_op_neg_w_index
    {run<op_unary<NEG, 4, DREG>>, 0xfff8, 0x4480, {6, 6, 2}},  // m68k_op_neg_l_dreg
    {run<op_unary<NEG, 4, IND>>, 0xfff8, 0x4490, {20, 20, 8}},  // m68k_op_neg_l_ind
    {run<op_unary<NEG, 4, POSTINC>>, 0xfff8, 0x4498, {20, 20, 8}},  // m68k_op_neg_l_postinc
    {run<op_unary<NEG, 4, PREDEC>>, 0xfff8, 0x44a0, {22, 22, 9}},  // m68k_op_neg_l_predec
    {run<op_unary<NEG, 4, DISP>>, 0xfff8, 0x44a8, {24, 24, 9}},  // m68k_op_neg_l_disp
    {run<op_unary<NEG, 4, INDEX>>, 0xfff8, 0x44b0, {26, 26, 11}},  // m68k_op_neg_l_index
    {run<op_unary<NEGX, 1, DREG>>, 0xfff8, 0x4000, {4, 4, 2}},  // m68k_op_negx_b_dreg
    {run<op_unary<NEGX, 1, IND>>, 0xfff8, 0x4010, {12, 12, 8}},  // m68k_op_negx_b_ind
    {run<op_unary<NEGX, 1, POSTINC>>, 0xfff8, 0x4018, {12, 12, 8}},  // m68k_op_negx_b_postinc
    {run<op_unary<NEGX, 1, PREDEC>>, 0xfff8, 0x4020, {14, 14, 9}},  // m68k_op_negx_b_predec
    {run<op_unary<NEGX, 1, DISP>>, 0xfff8, 0x4028, {16, 16, 9}},  // m68k_op_negx_b_disp
    {run<op_unary<NEGX, 1, INDEX>>, 0xfff8, 0x4030, {18, 18, 11}},  // m68k_op_negx_b_index
    {run<op_unary<NEGX, 2, DREG>>, 0xfff8, 0x4040, {4, 4, 2}},  // m68k_op_negx_w_dreg
    {run<op_unary<NEGX, 2, IND>>, 0xfff8, 0x4050, {12, 12, 8}},  // m68k_op_negx_w_ind
    {run<op_unary<NEGX, 2, POSTINC>>, 0xfff8, 0x4058, {12, 12, 8}},  // m68k_op_negx_w_postinc
    {run<op_unary<NEGX, 2, PREDEC>>, 0xfff8, 0x4060, {14, 14, 9}},  // m68k_op_negx_w_predec
    {run<op_unary<NEGX, 2, DISP>>, 0xfff8, 0x4068, {16, 16, 9}},  // m68k_op_negx_w_disp
    {run<op_unary<NEGX, 2, INDEX>>, 0xfff8, 0x4070, {18, 18, 11}},  // m68k_op_negx_w_index
    {run<op_unary<NEGX, 4, DREG>>, 0xfff8, 0x4080, {6, 6, 2}},  // m68k_op_negx_l_dreg
    {run<op_unary<NEGX, 4, IND>>, 0xfff8, 0x4090, {20, 20, 8}},  // m68k_op_negx_l_ind
    {run<op_unary<NEGX, 4, POSTINC>>, 0xfff8, 0x4098, {20, 20, 8}},  // m68k_op_negx_l_postinc
    {run<op_unary<NEGX, 4, PREDEC>>, 0xfff8, 0x40a0, {22, 22, 9}},  // m68k_op_negx_l_predec
    {run<op_unary<NEGX, 4, DISP>>, 0xfff8, 0x40a8, {24, 24, 9}},  // m68k_op_negx_l_disp
    {run<op_unary<NEGX, 4, INDEX>>, 0xfff8, 0x40b0, {26, 26, 11}},  // m68k_op_negx_l_index
    {run<op_unary<NOT, 1, DREG>>, 0xfff8, 0x4600, {4, 4, 2}},  // m68k_op_not_b_dreg
    {run<op_unary<NOT, 1, IND>>, 0xfff8, 0x4610, {12, 12, 8}},  // m68k_op_not_b_ind
    {run<op_unary<NOT, 1, POSTINC>>, 0xfff8, 0x4618, {12, 12, 8}},  // m68k_op_not_b_postinc
    {run<op_unary<NOT, 1, PREDEC>>, 0xfff8, 0x4620, {14, 14, 9}},  // m68k_op_not_b_predec
    {run<op_unary<NOT, 1, DISP>>, 0xfff8, 0x4628, {16, 16, 9}},  // m68k_op_not_b_disp
    {run<op_unary<NOT, 1, INDEX>>, 0xfff8, 0x4630, {18, 18, 11}},  // m68k_op_not_b_index
    {run<op_unary<NOT, 2, DREG>>, 0xfff8, 0x4640, {4, 4, 2}},  // m68k_op_not_w_dreg
    {run<op_unary<NOT, 2, IND>>, 0xfff8, 0x4650, {12, 12, 8}},  // m68k_op_not_w_ind
    {run<op_unary<NOT, 2, POSTINC>>, 0xfff8, 0x4658, {12, 12, 8}},  // m68k_op_not_w_postinc
    {run<op_unary<NOT, 2, PREDEC>>, 0xfff8, 0x4660, {14, 14, 9}},  // m68k_op_not_w_predec
    {run<op_unary<NOT, 2, DISP>>, 0xfff8, 0x4668, {16, 16, 9}},  // m68k_op_not_w_disp
    {run<op_unary<NOT, 2, INDEX>>, 0xfff8, 0x4670, {18, 18, 11}},  // m68k_op_not_w_index
    {run<op_unary<NOT, 4, DREG>>, 0xfff8, 0x4680, {6, 6, 2}},  // m68k_op_not_l_dreg
    {run<op_unary<NOT, 4, IND>>, 0xfff8, 0x4690, {20, 20, 8}},  // m68k_op_not_l_ind
    {run<op_unary<NOT, 4, POSTINC>>, 0xfff8, 0x4698, {20, 20, 8}},  // m68k_op_not_l_postinc
    {run<op_unary<NOT, 4, PREDEC>>, 0xfff8, 0x46a0, {22, 22, 9}},  // m68k_op_not_l_predec
    {run<op_unary<NOT, 4, DISP>>, 0xfff8, 0x46a8, {24, 24, 9}},  // m68k_op_not_l_disp
    {run<op_unary<NOT, 4, INDEX>>, 0xfff8, 0x46b0, {26, 26, 11}},  // m68k_op_not_l_index
    {run<op_imm_ea<OR, 1, DREG>>, 0xfff8, 0x0000, {8, 8, 2}},  // m68k_op_ori_b_imm_dreg
    {run<op_imm_ea<OR, 1, IND>>, 0xfff8, 0x0010, {16, 16, 8}},  // m68k_op_ori_b_imm_ind
    {run<op_imm_ea<OR, 1, POSTINC>>, 0xfff8, 0x0018, {16, 16, 8}},  // m68k_op_ori_b_imm_postinc
    {run<op_imm_ea<OR, 1, PREDEC>>, 0xfff8, 0x0020, {18, 18, 9}},  // m68k_op_ori_b_imm_predec
    {run<op_imm_ea<OR, 1, DISP>>, 0xfff8, 0x0028, {20, 20, 9}},  // m68k_op_ori_b_imm_disp
    {run<op_imm_ea<OR, 1, INDEX>>, 0xfff8, 0x0030, {22, 22, 11}},  // m68k_op_ori_b_imm_index
    {run<op_imm_ea<OR, 2, DREG>>, 0xfff8, 0x0040, {8, 8, 2}},  // m68k_op_ori_w_imm_dreg
    {run<op_imm_ea<OR, 2, IND>>, 0xfff8, 0x0050, {16, 16, 8}},  // m68k_op_ori_w_imm_ind
    {run<op_imm_ea<OR, 2, POSTINC>>, 0xfff8, 0x0058, {16, 16, 8}},  // m68k_op_ori_w_imm_postinc
    {run<op_imm_ea<OR, 2, PREDEC>>, 0xfff8, 0x0060, {18, 18, 9}},  // m68k_op_ori_w_imm_predec
    {run<op_imm_ea<OR, 2, DISP>>, 0xfff8, 0x0068, {20, 20, 9}},  // m68k_op_ori_w_imm_disp
    {run<op_imm_ea<OR, 2, INDEX>>, 0xfff8, 0x0070, {22, 22, 11}},  // m68k_op_ori_w_imm_index
    {run<op_imm_ea<OR, 4, DREG>>, 0xfff8, 0x0080, {16, 14, 2}},  // m68k_op_ori_l_imm_dreg
    {run<op_imm_ea<OR, 4, IND>>, 0xfff8, 0x0090, {28, 28, 8}},  // m68k_op_ori_l_imm_ind
    {run<op_imm_ea<OR, 4, POSTINC>>, 0xfff8, 0x0098, {28, 28, 8}},  // m68k_op_ori_l_imm_postinc
    {run<op_imm_ea<OR, 4, PREDEC>>, 0xfff8, 0x00a0, {30, 30, 9}},  // m68k_op_ori_l_imm_predec
    {run<op_imm_ea<OR, 4, DISP>>, 0xfff8, 0x00a8, {32, 32, 9}},  // m68k_op_ori_l_imm_disp
    {run<op_imm_ea<OR, 4, INDEX>>, 0xfff8, 0x00b0, {34, 34, 11}},  // m68k_op_ori_l_imm_index
    {run<op_bcd_mem<PACK, false, true>>, 0xfff8, 0x8f48, {0, 0, 13}},  // m68k_op_pack_predec_predec_a7
    {run<op_pea<IND>>, 0xfff8, 0x4850, {10, 10, 9}},  // m68k_op_pea_ind
    {run<op_pea<DISP>>, 0xfff8, 0x4868, {16, 16, 10}},  // m68k_op_pea_disp
    {run<op_pea<INDEX>>, 0xfff8, 0x4870, {20, 20, 12}},  // m68k_op_pea_index
    {run<op_shift_mem<ROT, true, IND>>, 0xfff8, 0xe7d0, {12, 12, 11}},  // m68k_op_rol_w_ind
    {run<op_shift_mem<ROT, true, POSTINC>>, 0xfff8, 0xe7d8, {12, 12, 11}},  // m68k_op_rol_w_postinc
    {run<op_shift_mem<ROT, true, PREDEC>>, 0xfff8, 0xe7e0, {14, 14, 12}},  // m68k_op_rol_w_predec
    {run<op_shift_mem<ROT, true, DISP>>, 0xfff8, 0xe7e8, {16, 16, 12}},  // m68k_op_rol_w_disp
    {run<op_shift_mem<ROT, true, INDEX>>, 0xfff8, 0xe7f0, {18, 18, 14}},  // m68k_op_rol_w_index
    {run<op_shift_mem<ROT, false, IND>>, 0xfff8, 0xe6d0, {12, 12, 11}},  // m68k_op_ror_w_ind
    {run<op_shift_mem<ROT, false, POSTINC>>, 0xfff8, 0xe6d8, {12, 12, 11}},  // m68k_op_ror_w_postinc
    {run<op_shift_mem<ROT, false, PREDEC>>, 0xfff8, 0xe6e0, {14, 14, 12}},  // m68k_op_ror_w_predec
    {run<op_shift_mem<ROT, false, DISP>>, 0xfff8, 0xe6e8, {16, 16, 12}},  // m68k_op_ror_w_disp
    {run<op_shift_mem<ROT, false, INDEX>>, 0xfff8, 0xe6f0, {18, 18, 14}},  // m68k_op_ror_w_index
    {run<op_shift_mem<ROTX, true, IND>>, 0xfff8, 0xe5d0, {12, 12, 9}},  // m68k_op_roxl_w_ind
    {run<op_shift_mem<ROTX, true, POSTINC>>, 0xfff8, 0xe5d8, {12, 12, 9}},  // m68k_op_roxl_w_postinc
    {run<op_shift_mem<ROTX, true, PREDEC>>, 0xfff8, 0xe5e0, {14, 14, 10}},  // m68k_op_roxl_w_predec
    {run<op_shift_mem<ROTX, true, DISP>>, 0xfff8, 0xe5e8, {16, 16, 10}},  // m68k_op_roxl_w_disp
    {run<op_shift_mem<ROTX, true, INDEX>>, 0xfff8, 0xe5f0, {18, 18, 12}},  // m68k_op_roxl_w_index
    {run<op_shift_mem<ROTX, false, IND>>, 0xfff8, 0xe4d0, {12, 12, 9}},  // m68k_op_roxr_w_ind
    {run<op_shift_mem<ROTX, false, POSTINC>>, 0xfff8, 0xe4d8, {12, 12, 9}},  // m68k_op_roxr_w_postinc
    {run<op_shift_mem<ROTX, false, PREDEC>>, 0xfff8, 0xe4e0, {14, 14, 10}},  // m68k_op_roxr_w_predec
    {run<op_shift_mem<ROTX, false, DISP>>, 0xfff8, 0xe4e8, {16, 16, 10}},  // m68k_op_roxr_w_disp
    {run<op_shift_mem<ROTX, false, INDEX>>, 0xfff8, 0xe4f0, {18, 18, 12}},  // m68k_op_roxr_w_index
    {run<op_bcd_mem<SBCD, false, true>>, 0xfff8, 0x8f08, {18, 18, 16}},  // m68k_op_sbcd_predec_predec_a7
    {run<op_scc<T, DREG>>, 0xfff8, 0x50c0, {6, 4, 4}},  // m68k_op_st_dreg
    {run<op_scc<T, IND>>, 0xfff8, 0x50d0, {12, 12, 10}},  // m68k_op_st_ind
    {run<op_scc<T, POSTINC>>, 0xfff8, 0x50d8, {12, 12, 10}},  // m68k_op_st_postinc
    {run<op_scc<T, PREDEC>>, 0xfff8, 0x50e0, {14, 14, 11}},  // m68k_op_st_predec
    {run<op_scc<T, DISP>>, 0xfff8, 0x50e8, {16, 16, 11}},  // m68k_op_st_disp
    {run<op_scc<T, INDEX>>, 0xfff8, 0x50f0, {18, 18, 13}},  // m68k_op_st_index
    {run<op_scc<F, DREG>>, 0xfff8, 0x51c0, {4, 4, 4}},  // m68k_op_sf_dreg
    {run<op_scc<F, IND>>, 0xfff8, 0x51d0, {12, 12, 10}},  // m68k_op_sf_ind
    {run<op_scc<F, POSTINC>>, 0xfff8, 0x51d8, {12, 12, 10}},  // m68k_op_sf_postinc
    {run<op_scc<F, PREDEC>>, 0xfff8, 0x51e0, {14, 14, 11}},  // m68k_op_sf_predec
    {run<op_scc<F, DISP>>, 0xfff8, 0x51e8, {16, 16, 11}},  // m68k_op_sf_disp
    {run<op_scc<F, INDEX>>, 0xfff8, 0x51f0, {18, 18, 13}},  // m68k_op_sf_index
    {run<op_scc<HI, DREG>>, 0xfff8, 0x52c0, {4, 4, 4}},  // m68k_op_shi_dreg
    {run<op_scc<HI, IND>>, 0xfff8, 0x52d0, {12, 12, 10}},  // m68k_op_shi_ind
    {run<op_scc<HI, POSTINC>>, 0xfff8, 0x52d8, {12, 12, 10}},  // m68k_op_shi_postinc
    {run<op_scc<HI, PREDEC>>, 0xfff8, 0x52e0, {14, 14, 11}},  // m68k_op_shi_predec
    {run<op_scc<HI, DISP>>, 0xfff8, 0x52e8, {16, 16, 11}},  // m68k_op_shi_disp
    {run<op_scc<HI, INDEX>>, 0xfff8, 0x52f0, {18, 18, 13}},  // m68k_op_shi_index
    {run<op_scc<LS, DREG>>, 0xfff8, 0x53c0, {4, 4, 4}},  // m68k_op_sls_dreg
    {run<op_scc<LS, IND>>, 0xfff8, 0x53d0, {12, 12, 10}},  // m68k_op_sls_ind
    {run<op_scc<LS, POSTINC>>, 0xfff8, 0x53d8, {12, 12, 10}},  // m68k_op_sls_postinc
    {run<op_scc<LS, PREDEC>>, 0xfff8, 0x53e0, {14, 14, 11}},  // m68k_op_sls_predec
    {run<op_scc<LS, DISP>>, 0xfff8, 0x53e8, {16, 16, 11}},  // m68k_op_sls_disp
    {run<op_scc<LS, INDEX>>, 0xfff8, 0x53f0, {18, 18, 13}},  // m68k_op_sls_index
    {run<op_scc<CC, DREG>>, 0xfff8, 0x54c0, {4, 4, 4}},  // m68k_op_scc_dreg
    {run<op_scc<CC, IND>>, 0xfff8, 0x54d0, {12, 12, 10}},  // m68k_op_scc_ind
    {run<op_scc<CC, POSTINC>>, 0xfff8, 0x54d8, {12, 12, 10}},  // m68k_op_scc_postinc
    {run<op_scc<CC, PREDEC>>, 0xfff8, 0x54e0, {14, 14, 11}},  // m68k_op_scc_predec
    {run<op_scc<CC, DISP>>, 0xfff8, 0x54e8, {16, 16, 11}},  // m68k_op_scc_disp
    {run<op_scc<CC, INDEX>>, 0xfff8, 0x54f0, {18, 18, 13}},  // m68k_op_scc_index
    {run<op_scc<CS, DREG>>, 0xfff8, 0x55c0, {4, 4, 4}},  // m68k_op_scs_dreg
    {run<op_scc<CS, IND>>, 0xfff8, 0x55d0, {12, 12, 10}},  // m68k_op_scs_ind
    {run<op_scc<CS, POSTINC>>, 0xfff8, 0x55d8, {12, 12, 10}},  // m68k_op_scs_postinc
    {run<op_scc<CS, PREDEC>>, 0xfff8, 0x55e0, {14, 14, 11}},  // m68k_op_scs_predec
    {run<op_scc<CS, DISP>>, 0xfff8, 0x55e8, {16, 16, 11}},  // m68k_op_scs_disp
    {run<op_scc<CS, INDEX>>, 0xfff8, 0x55f0, {18, 18, 13}},  // m68k_op_scs_index
    {run<op_scc<NE, DREG>>, 0xfff8, 0x56c0, {4, 4, 4}},  // m68k_op_sne_dreg
    {run<op_scc<NE, IND>>, 0xfff8, 0x56d0, {12, 12, 10}},  // m68k_op_sne_ind
    {run<op_scc<NE, POSTINC>>, 0xfff8, 0x56d8, {12, 12, 10}},  // m68k_op_sne_postinc
    {run<op_scc<NE, PREDEC>>, 0xfff8, 0x56e0, {14, 14, 11}},  // m68k_op_sne_predec
    {run<op_scc<NE, DISP>>, 0xfff8, 0x56e8, {16, 16, 11}},  // m68k_op_sne_disp
    {run<op_scc<NE, INDEX>>, 0xfff8, 0x56f0, {18, 18, 13}},  // m68k_op_sne_index
    {run<op_scc<EQ, DREG>>, 0xfff8, 0x57c0, {4, 4, 4}},  // m68k_op_seq_dreg
    {run<op_scc<EQ, IND>>, 0xfff8, 0x57d0, {12, 12, 10}},  // m68k_op_seq_ind
    {run<op_scc<EQ, POSTINC>>, 0xfff8, 0x57d8, {12, 12, 10}},  // m68k_op_seq_postinc
    {run<op_scc<EQ, PREDEC>>, 0xfff8, 0x57e0, {14, 14, 11}},  // m68k_op_seq_predec
    {run<op_scc<EQ, DISP>>, 0xfff8, 0x57e8, {16, 16, 11}},  // m68k_op_seq_disp
    {run<op_scc<EQ, INDEX>>, 0xfff8, 0x57f0, {18, 18, 13}},  // m68k_op_seq_index
    {run<op_scc<VC, DREG>>, 0xfff8, 0x58c0, {4, 4, 4}},  // m68k_op_svc_dreg
    {run<op_scc<VC, IND>>, 0xfff8, 0x58d0, {12, 12, 10}},  // m68k_op_svc_ind
    {run<op_scc<VC, POSTINC>>, 0xfff8, 0x58d8, {12, 12, 10}},  // m68k_op_svc_postinc
    {run<op_scc<VC, PREDEC>>, 0xfff8, 0x58e0, {14, 14, 11}},  // m68k_op_svc_predec
    {run<op_scc<VC, DISP>>, 0xfff8, 0x58e8, {16, 16, 11}},  // m68k_op_svc_disp
    {run<op_scc<VC, INDEX>>, 0xfff8, 0x58f0, {18, 18, 13}},  // m68k_op_svc_index
    {run<op_scc<VS, DREG>>, 0xfff8, 0x59c0, {4, 4, 4}},  // m68k_op_svs_dreg
    {run<op_scc<VS, IND>>, 0xfff8, 0x59d0, {12, 12, 10}},  // m68k_op_svs_ind
    {run<op_scc<VS, POSTINC>>, 0xfff8, 0x59d8, {12, 12, 10}},  // m68k_op_svs_postinc
    {run<op_scc<VS, PREDEC>>, 0xfff8, 0x59e0, {14, 14, 11}},  // m68k_op_svs_predec
    {run<op_scc<VS, DISP>>, 0xfff8, 0x59e8, {16, 16, 11}},  // m68k_op_svs_disp
    {run<op_scc<VS, INDEX>>, 0xfff8, 0x59f0, {18, 18, 13}},  // m68k_op_svs_index
    {run<op_scc<PL, DREG>>, 0xfff8, 0x5ac0, {4, 4, 4}},  // m68k_op_spl_dreg
    {run<op_scc<PL, IND>>, 0xfff8, 0x5ad0, {12, 12, 10}},  // m68k_op_spl_ind
    {run<op_scc<PL, POSTINC>>, 0xfff8, 0x5ad8, {12, 12, 10}},  // m68k_op_spl_postinc
    {run<op_scc<PL, PREDEC>>, 0xfff8, 0x5ae0, {14, 14, 11}},  // m68k_op_spl_predec
    {run<op_scc<PL, DISP>>, 0xfff8, 0x5ae8, {16, 16, 11}},  // m68k_op_spl_disp
    {run<op_scc<PL, INDEX>>, 0xfff8, 0x5af0, {18, 18, 13}},  // m68k_op_spl_index
    {run<op_scc<MI, DREG>>, 0xfff8, 0x5bc0, {4, 4, 4}},  // m68k_op_smi_dreg
    {run<op_scc<MI, IND>>, 0xfff8, 0x5bd0, {12, 12, 10}},  // m68k_op_smi_ind
    {run<op_scc<MI, POSTINC>>, 0xfff8, 0x5bd8, {12, 12, 10}},  // m68k_op_smi_postinc
    {run<op_scc<MI, PREDEC>>, 0xfff8, 0x5be0, {14, 14, 11}},  // m68k_op_smi_predec
    {run<op_scc<MI, DISP>>, 0xfff8, 0x5be8, {16, 16, 11}},  // m68k_op_smi_disp
    {run<op_scc<MI, INDEX>>, 0xfff8, 0x5bf0, {18, 18, 13}},  // m68k_op_smi_index
    {run<op_scc<GE, DREG>>, 0xfff8, 0x5cc0, {4, 4, 4}},  // m68k_op_sge_dreg
    {run<op_scc<GE, IND>>, 0xfff8, 0x5cd0, {12, 12, 10}},  // m68k_op_sge_ind
    {run<op_scc<GE, POSTINC>>, 0xfff8, 0x5cd8, {12, 12, 10}},  // m68k_op_sge_postinc
    {run<op_scc<GE, PREDEC>>, 0xfff8, 0x5ce0, {14, 14, 11}},  // m68k_op_sge_predec
    {run<op_scc<GE, DISP>>, 0xfff8, 0x5ce8, {16, 16, 11}},  // m68k_op_sge_disp
    {run<op_scc<GE, INDEX>>, 0xfff8, 0x5cf0, {18, 18, 13}},  // m68k_op_sge_index
    {run<op_scc<LT, DREG>>, 0xfff8, 0x5dc0, {4, 4, 4}},  // m68k_op_slt_dreg
    {run<op_scc<LT, IND>>, 0xfff8, 0x5dd0, {12, 12, 10}},  // m68k_op_slt_ind
    {run<op_scc<LT, POSTINC>>, 0xfff8, 0x5dd8, {12, 12, 10}},  // m68k_op_slt_postinc
    {run<op_scc<LT, PREDEC>>, 0xfff8, 0x5de0, {14, 14, 11}},  // m68k_op_slt_predec
    {run<op_scc<LT, DISP>>, 0xfff8, 0x5de8, {16, 16, 11}},  // m68k_op_slt_disp
    {run<op_scc<LT, INDEX>>, 0xfff8, 0x5df0, {18, 18, 13}},  // m68k_op_slt_index
    {run<op_scc<GT, DREG>>, 0xfff8, 0x5ec0, {4, 4, 4}},  // m68k_op_sgt_dreg
    {run<op_scc<GT, IND>>, 0xfff8, 0x5ed0, {12, 12, 10}},  // m68k_op_sgt_ind
    {run<op_scc<GT, POSTINC>>, 0xfff8, 0x5ed8, {12, 12, 10}},  // m68k_op_sgt_postinc
    {run<op_scc<GT, PREDEC>>, 0xfff8, 0x5ee0, {14, 14, 11}},  // m68k_op_sgt_predec
    {run<op_scc<GT, DISP>>, 0xfff8, 0x5ee8, {16, 16, 11}},  // m68k_op_sgt_disp
    {run<op_scc<GT, INDEX>>, 0xfff8, 0x5ef0, {18, 18, 13}},  // m68k_op_sgt_index
    {run<op_scc<LE, DREG>>, 0xfff8, 0x5fc0, {4, 4, 4}},  // m68k_op_sle_dreg
    {run<op_scc<LE, IND>>, 0xfff8, 0x5fd0, {12, 12, 10}},  // m68k_op_sle_ind
    {run<op_scc<LE, POSTINC>>, 0xfff8, 0x5fd8, {12, 12, 10}},  // m68k_op_sle_postinc
    {run<op_scc<LE, PREDEC>>, 0xfff8, 0x5fe0, {14, 14, 11}},  // m68k_op_sle_predec
    {run<op_scc<LE, DISP>>, 0xfff8, 0x5fe8, {16, 16, 11}},  // m68k_op_sle_disp
    {run<op_scc<LE, INDEX>>, 0xfff8, 0x5ff0, {18, 18, 13}},  // m68k_op_sle_index
    {run<op_imm_ea<SUB, 1, DREG>>, 0xfff8, 0x0400, {8, 8, 2}},  // m68k_op_subi_b_imm_dreg
    {run<op_imm_ea<SUB, 1, IND>>, 0xfff8, 0x0410, {16, 16, 8}},  // m68k_op_subi_b_imm_ind
    {run<op_imm_ea<SUB, 1, POSTINC>>, 0xfff8, 0x0418, {16, 16, 8}},  // m68k_op_subi_b_imm_postinc
    {run<op_imm_ea<SUB, 1, PREDEC>>, 0xfff8, 0x0420, {18, 18, 9}},  // m68k_op_subi_b_imm_predec
    {run<op_imm_ea<SUB, 1, DISP>>, 0xfff8, 0x0428, {20, 20, 9}},  // m68k_op_subi_b_imm_disp
    {run<op_imm_ea<SUB, 1, INDEX>>, 0xfff8, 0x0430, {22, 22, 11}},  // m68k_op_subi_b_imm_index
    {run<op_imm_ea<SUB, 2, DREG>>, 0xfff8, 0x0440, {8, 8, 2}},  // m68k_op_subi_w_imm_dreg
    {run<op_imm_ea<SUB, 2, IND>>, 0xfff8, 0x0450, {16, 16, 8}},  // m68k_op_subi_w_imm_ind
    {run<op_imm_ea<SUB, 2, POSTINC>>, 0xfff8, 0x0458, {16, 16, 8}},  // m68k_op_subi_w_imm_postinc
    {run<op_imm_ea<SUB, 2, PREDEC>>, 0xfff8, 0x0460, {18, 18, 9}},  // m68k_op_subi_w_imm_predec
    {run<op_imm_ea<SUB, 2, DISP>>, 0xfff8, 0x0468, {20, 20, 9}},  // m68k_op_subi_w_imm_disp
    {run<op_imm_ea<SUB, 2, INDEX>>, 0xfff8, 0x0470, {22, 22, 11}},  // m68k_op_subi_w_imm_index
    {run<op_imm_ea<SUB, 4, DREG>>, 0xfff8, 0x0480, {16, 14, 2}},  // m68k_op_subi_l_imm_dreg
    {run<op_imm_ea<SUB, 4, IND>>, 0xfff8, 0x0490, {28, 28, 8}},  // m68k_op_subi_l_imm_ind
    {run<op_imm_ea<SUB, 4, POSTINC>>, 0xfff8, 0x0498, {28, 28, 8}},  // m68k_op_subi_l_imm_postinc
    {run<op_imm_ea<SUB, 4, PREDEC>>, 0xfff8, 0x04a0, {30, 30, 9}},  // m68k_op_subi_l_imm_predec
    {run<op_imm_ea<SUB, 4, DISP>>, 0xfff8, 0x04a8, {32, 32, 9}},  // m68k_op_subi_l_imm_disp
    {run<op_imm_ea<SUB, 4, INDEX>>, 0xfff8, 0x04b0, {34, 34, 11}},  // m68k_op_subi_l_imm_index
    {run<op_x_mem<SUB, 1, false, true>>, 0xfff8, 0x9f08, {18, 18, 12}},  // m68k_op_subx_b_predec_predec_a7
    {run<op_swap>, 0xfff8, 0x4840, {4, 4, 4}},  // m68k_op_swap_dreg
    {run<op_tas<DREG>>, 0xfff8, 0x4ac0, {4, 4, 4}},  // m68k_op_tas_dreg
    {run<op_tas<IND>>, 0xfff8, 0x4ad0, {18, 18, 16}},  // m68k_op_tas_ind
    {run<op_tas<POSTINC>>, 0xfff8, 0x4ad8, {18, 18, 16}},  // m68k_op_tas_postinc
    {run<op_tas<PREDEC>>, 0xfff8, 0x4ae0, {20, 20, 17}},  // m68k_op_tas_predec
    {run<op_tas<DISP>>, 0xfff8, 0x4ae8, {22, 22, 17}},  // m68k_op_tas_disp
    {run<op_tas<INDEX>>, 0xfff8, 0x4af0, {24, 24, 19}},  // m68k_op_tas_index
    {run<op_unary<TST, 1, DREG>>, 0xfff8, 0x4a00, {4, 4, 2}},  // m68k_op_tst_b_dreg
    {run<op_unary<TST, 1, IND>>, 0xfff8, 0x4a10, {8, 8, 6}},  // m68k_op_tst_b_ind
    {run<op_unary<TST, 1, POSTINC>>, 0xfff8, 0x4a18, {8, 8, 6}},  // m68k_op_tst_b_postinc
    {run<op_unary<TST, 1, PREDEC>>, 0xfff8, 0x4a20, {10, 10, 7}},  // m68k_op_tst_b_predec
    {run<op_unary<TST, 1, DISP>>, 0xfff8, 0x4a28, {12, 12, 7}},  // m68k_op_tst_b_disp
    {run<op_unary<TST, 1, INDEX>>, 0xfff8, 0x4a30, {14, 14, 9}},  // m68k_op_tst_b_index
    {run<op_unary<TST, 2, DREG>>, 0xfff8, 0x4a40, {4, 4, 2}},  // m68k_op_tst_w_dreg
    {run<op_unary<TST, 2, AREG>>, 0xfff8, 0x4a48, {0, 0, 2}},  // m68k_op_tst_w_areg
    {run<op_unary<TST, 2, IND>>, 0xfff8, 0x4a50, {8, 8, 6}},  // m68k_op_tst_w_ind
    {run<op_unary<TST, 2, POSTINC>>, 0xfff8, 0x4a58, {8, 8, 6}},  // m68k_op_tst_w_postinc
    {run<op_unary<TST, 2, PREDEC>>, 0xfff8, 0x4a60, {10, 10, 7}},  // m68k_op_tst_w_predec
    {run<op_unary<TST, 2, DISP>>, 0xfff8, 0x4a68, {12, 12, 7}},  // m68k_op_tst_w_disp
    {run<op_unary<TST, 2, INDEX>>, 0xfff8, 0x4a70, {14, 14, 9}},  // m68k_op_tst_w_index
    {run<op_unary<TST, 4, DREG>>, 0xfff8, 0x4a80, {4, 4, 2}},  // m68k_op_tst_l_dreg
    {run<op_unary<TST, 4, AREG>>, 0xfff8, 0x4a88, {0, 0, 2}},  // m68k_op_tst_l_areg
    {run<op_unary<TST, 4, IND>>, 0xfff8, 0x4a90, {12, 12, 6}},  // m68k_op_tst_l_ind
    {run<op_unary<TST, 4, POSTINC>>, 0xfff8, 0x4a98, {12, 12, 6}},  // m68k_op_tst_l_postinc
    {run<op_unary<TST, 4, PREDEC>>, 0xfff8, 0x4aa0, {14, 14, 7}},  // m68k_op_tst_l_predec
    {run<op_unary<TST, 4, DISP>>, 0xfff8, 0x4aa8, {16, 16, 7}},  // m68k_op_tst_l_disp
    {run<op_unary<TST, 4, INDEX>>, 0xfff8, 0x4ab0, {18, 18, 9}},  // m68k_op_tst_l_index
    {run<op_unlk<false>>, 0xfff8, 0x4e58, {12, 12, 6}},  // m68k_op_unlk_areg
    {run<op_bcd_mem<UNPK, false, true>>, 0xfff8, 0x8f88, {0, 0, 13}},  // m68k_op_unpk_predec_predec_a7
    {run<op_shift_mem<LOGIC, true, IND>>, 0xfff8, 0xe3d0, {12, 12, 9}},  // m68k_op_lsl_w_ind
    {run<op_shift_mem<LOGIC, true, POSTINC>>, 0xfff8, 0xe3d8, {12, 12, 9}},  // m68k_op_lsl_w_postinc
    {run<op_shift_mem<LOGIC, true, PREDEC>>, 0xfff8, 0xe3e0, {14, 14, 10}},  // m68k_op_lsl_w_predec
    {run<op_shift_mem<LOGIC, false, IND>>, 0xfff8, 0xe2d0, {12, 12, 9}},  // m68k_op_lsr_w_ind
    {run<op_shift_mem<LOGIC, false, POSTINC>>, 0xfff8, 0xe2d8, {12, 12, 9}},  // m68k_op_lsr_w_postinc
    {run<op_shift_mem<LOGIC, false, PREDEC>>, 0xfff8, 0xe2e0, {14, 14, 10}},  // m68k_op_lsr_w_predec
    {run<op_move<1, DREG, POSTINC7>>, 0xfff8, 0x1ec0, {8, 8, 4}},  // m68k_op_move_b_dreg_postinc_a7
    {run<op_move<1, IND, POSTINC7>>, 0xfff8, 0x1ed0, {12, 12, 8}},  // m68k_op_move_b_ind_postinc_a7
    {run<op_move<1, POSTINC, POSTINC7>>, 0xfff8, 0x1ed8, {12, 12, 8}},  // m68k_op_move_b_postinc_postinc_a7
    {run<op_move<1, PREDEC, POSTINC7>>, 0xfff8, 0x1ee0, {14, 14, 9}},  // m68k_op_move_b_predec_postinc_a7
    {run<op_move<1, DREG, PREDEC7>>, 0xfff8, 0x1f00, {8, 8, 5}},  // m68k_op_move_b_dreg_predec_a7
    {run<op_move<1, IND, PREDEC7>>, 0xfff8, 0x1f10, {12, 12, 9}},  // m68k_op_move_b_ind_predec_a7
    {run<op_move<1, POSTINC, PREDEC7>>, 0xfff8, 0x1f18, {12, 12, 9}},  // m68k_op_move_b_postinc_predec_a7
    {run<op_move<1, PREDEC, PREDEC7>>, 0xfff8, 0x1f20, {14, 14, 10}},  // m68k_op_move_b_predec_predec_a7
    {run<op_bkpt>, 0xfff8, 0x4848, {0, 10, 10}},  // m68k_op_bkpt
    {run<op_callm<IND>>, 0xfff8, 0x06d0, {0, 0, 64}},  // m68k_op_callm_ind
    {run<op_callm<DISP>>, 0xfff8, 0x06e8, {0, 0, 65}},  // m68k_op_callm_disp
    {run<op_callm<INDEX>>, 0xfff8, 0x06f0, {0, 0, 67}},  // m68k_op_callm_index
    {run<op_imm_ea<ADD, 1, DREG>>, 0xfff8, 0x0600, {8, 8, 2}},  // m68k_op_addi_b_dreg
    {run<op_imm_ea<ADD, 1, IND>>, 0xfff8, 0x0610, {16, 16, 8}},  // m68k_op_addi_b_ind
    {run<op_imm_ea<ADD, 1, POSTINC>>, 0xfff8, 0x0618, {16, 16, 8}},  // m68k_op_addi_b_postinc
    {run<op_imm_ea<ADD, 1, PREDEC>>, 0xfff8, 0x0620, {18, 18, 9}},  // m68k_op_addi_b_predec
    {run<op_imm_ea<ADD, 1, DISP>>, 0xfff8, 0x0628, {20, 20, 9}},  // m68k_op_addi_b_disp
    {run<op_imm_ea<ADD, 1, INDEX>>, 0xfff8, 0x0630, {22, 22, 11}},  // m68k_op_addi_b_index
    {run<op_imm_ea<ADD, 2, DREG>>, 0xfff8, 0x0640, {8, 8, 2}},  // m68k_op_addi_w_dreg
    {run<op_imm_ea<ADD, 2, IND>>, 0xfff8, 0x0650, {16, 16, 8}},  // m68k_op_addi_w_ind
    {run<op_imm_ea<ADD, 2, POSTINC>>, 0xfff8, 0x0658, {16, 16, 8}},  // m68k_op_addi_w_postinc
    {run<op_imm_ea<ADD, 2, PREDEC>>, 0xfff8, 0x0660, {18, 18, 9}},  // m68k_op_addi_w_predec
    {run<op_imm_ea<ADD, 2, DISP>>, 0xfff8, 0x0668, {20, 20, 9}},  // m68k_op_addi_w_disp
    {run<op_imm_ea<ADD, 2, INDEX>>, 0xfff8, 0x0670, {22, 22, 11}},  // m68k_op_addi_w_index
    {run<op_imm_ea<ADD, 4, DREG>>, 0xfff8, 0x0680, {16, 14, 2}},  // m68k_op_addi_l_dreg
    {run<op_imm_ea<ADD, 4, IND>>, 0xfff8, 0x0690, {28, 28, 8}},  // m68k_op_addi_l_ind
    {run<op_imm_ea<ADD, 4, POSTINC>>, 0xfff8, 0x0698, {28, 28, 8}},  // m68k_op_addi_l_postinc
    {run<op_imm_ea<ADD, 4, PREDEC>>, 0xfff8, 0x06a0, {30, 30, 9}},  // m68k_op_addi_l_predec
    {run<op_imm_ea<ADD, 4, DISP>>, 0xfff8, 0x06a8, {32, 32, 9}},  // m68k_op_addi_l_disp
    {run<op_imm_ea<ADD, 4, INDEX>>, 0xfff8, 0x06b0, {34, 34, 11}},  // m68k_op_addi_l_index
    {run<op_bcd_mem<ABCD, false, true>>, 0xfff8, 0xcf08, {18, 18, 16}},  // m68k_op_abcd_mm_ax7
    {run<op_x_mem<ADD, 1, false, true>>, 0xfff8, 0xdf08, {18, 18, 12}},  // m68k_op_addx_b_mm_ax7
    {run<op_imm_ea<AND, 1, DREG>>, 0xfff8, 0x0200, {8, 8, 2}},  // m68k_op_andi_b_dreg
    {run<op_imm_ea<AND, 2, DREG>>, 0xfff8, 0x0240, {8, 8, 2}},  // m68k_op_andi_w_dreg
    {run<op_imm_ea<AND, 4, DREG>>, 0xfff8, 0x0280, {14, 14, 2}},  // m68k_op_andi_l_dreg
    {run<op_imm_ea<AND, 1, IND>>, 0xfff8, 0x0210, {16, 16, 8}},  // m68k_op_andi_b_ind
    {run<op_imm_ea<AND, 2, IND>>, 0xfff8, 0x0250, {16, 16, 8}},  // m68k_op_andi_w_ind
    {run<op_imm_ea<AND, 4, IND>>, 0xfff8, 0x0290, {28, 28, 8}},  // m68k_op_andi_l_ind
    {run<op_imm_ea<AND, 1, POSTINC>>, 0xfff8, 0x0218, {16, 16, 8}},  // m68k_op_andi_b_postinc
    {run<op_imm_ea<AND, 2, POSTINC>>, 0xfff8, 0x0258, {16, 16, 8}},  // m68k_op_andi_w_postinc
    {run<op_imm_ea<AND, 4, POSTINC>>, 0xfff8, 0x0298, {28, 28, 8}},  // m68k_op_andi_l_postinc
    {run<op_imm_ea<AND, 1, PREDEC>>, 0xfff8, 0x0220, {18, 18, 9}},  // m68k_op_andi_b_predec
    {run<op_imm_ea<AND, 2, PREDEC>>, 0xfff8, 0x0260, {18, 18, 9}},  // m68k_op_andi_w_predec
    {run<op_imm_ea<AND, 4, PREDEC>>, 0xfff8, 0x02a0, {30, 30, 9}},  // m68k_op_andi_l_predec
    {run<op_imm_ea<AND, 1, DISP>>, 0xfff8, 0x0228, {20, 20, 9}},  // m68k_op_andi_b_disp
    {run<op_imm_ea<AND, 2, DISP>>, 0xfff8, 0x0268, {20, 20, 9}},  // m68k_op_andi_w_disp
    {run<op_imm_ea<AND, 4, DISP>>, 0xfff8, 0x02a8, {32, 32, 9}},  // m68k_op_andi_l_disp
    {run<op_imm_ea<AND, 1, INDEX>>, 0xfff8, 0x0230, {22, 22, 11}},  // m68k_op_andi_b_index
    {run<op_imm_ea<AND, 2, INDEX>>, 0xfff8, 0x0270, {22, 22, 11}},  // m68k_op_andi_w_index
    {run<op_imm_ea<AND, 4, INDEX>>, 0xfff8, 0x02b0, {34, 34, 11}},  // m68k_op_andi_l_index
    {run<op_shift_mem<ARITH, false, IND>>, 0xfff8, 0xe0d0, {12, 12, 9}},  // m68k_op_asr_w_ind
    {run<op_shift_mem<ARITH, true, IND>>, 0xfff8, 0xe1d0, {12, 12, 10}},  // m68k_op_asl_w_ind
    {run<op_shift_mem<ARITH, false, POSTINC>>, 0xfff8, 0xe0d8, {12, 12, 9}},  // m68k_op_asr_w_postinc
    {run<op_shift_mem<ARITH, true, POSTINC>>, 0xfff8, 0xe1d8, {12, 12, 10}},  // m68k_op_asl_w_postinc
    {run<op_shift_mem<ARITH, false, PREDEC>>, 0xfff8, 0xe0e0, {14, 14, 10}},  // m68k_op_asr_w_predec
    {run<op_shift_mem<ARITH, true, PREDEC>>, 0xfff8, 0xe1e0, {14, 14, 11}},  // m68k_op_asl_w_predec
    {run<op_shift_mem<ARITH, false, DISP>>, 0xfff8, 0xe0e8, {16, 16, 10}},  // m68k_op_asr_w_disp
    {run<op_shift_mem<ARITH, true, DISP>>, 0xfff8, 0xe1e8, {16, 16, 11}},  // m68k_op_asl_w_disp
    {run<op_shift_mem<ARITH, false, INDEX>>, 0xfff8, 0xe0f0, {18, 18, 12}},  // m68k_op_asr_w_index
    {run<op_shift_mem<ARITH, true, INDEX>>, 0xfff8, 0xe1f0, {18, 18, 13}},  // m68k_op_asl_w_index
    {run<op_shift_mem<LOGIC, false, DISP>>, 0xfff8, 0xe2e8, {16, 16, 10}},  // m68k_op_lsr_w_disp
    {run<op_shift_mem<LOGIC, true, DISP>>, 0xfff8, 0xe3e8, {16, 16, 10}},  // m68k_op_lsl_w_disp
    {run<op_shift_mem<LOGIC, false, INDEX>>, 0xfff8, 0xe2f0, {18, 18, 12}},  // m68k_op_lsr_w_index
    {run<op_shift_mem<LOGIC, true, INDEX>>, 0xfff8, 0xe3f0, {18, 18, 12}},  // m68k_op_lsl_w_index
    {run<op_bit<BTST, false, DREG>>, 0xfff8, 0x0800, {10, 10, 4}},  // m68k_op_btst_imm_dreg
    {run<op_bit<BCHG, false, DREG>>, 0xfff8, 0x0840, {12, 12, 4}},  // m68k_op_bchg_imm_dreg
    {run<op_bit<BCLR, false, DREG>>, 0xfff8, 0x0880, {14, 14, 4}},  // m68k_op_bclr_imm_dreg
    {run<op_bit<BSET, false, DREG>>, 0xfff8, 0x08c0, {12, 12, 4}},  // m68k_op_bset_imm_dreg
    {run<op_bit<BTST, false, IND>>, 0xfff8, 0x0810, {12, 12, 8}},  // m68k_op_btst_imm_ind
    {run<op_bit<BCHG, false, IND>>, 0xfff8, 0x0850, {16, 16, 8}},  // m68k_op_bchg_imm_ind
    {run<op_bit<BCLR, false, IND>>, 0xfff8, 0x0890, {16, 16, 8}},  // m68k_op_bclr_imm_ind
    {run<op_bit<BSET, false, IND>>, 0xfff8, 0x08d0, {16, 16, 8}},  // m68k_op_bset_imm_ind
    {run<op_bit<BTST, false, POSTINC>>, 0xfff8, 0x0818, {12, 12, 8}},  // m68k_op_btst_imm_postinc
    {run<op_bit<BCHG, false, POSTINC>>, 0xfff8, 0x0858, {16, 16, 8}},  // m68k_op_bchg_imm_postinc
    {run<op_bit<BCLR, false, POSTINC>>, 0xfff8, 0x0898, {16, 16, 8}},  // m68k_op_bclr_imm_postinc
    {run<op_bit<BSET, false, POSTINC>>, 0xfff8, 0x08d8, {16, 16, 8}},  // m68k_op_bset_imm_postinc
    {run<op_bit<BTST, false, PREDEC>>, 0xfff8, 0x0820, {14, 14, 9}},  // m68k_op_btst_imm_predec
    {run<op_bit<BCHG, false, PREDEC>>, 0xfff8, 0x0860, {18, 18, 9}},  // m68k_op_bchg_imm_predec
    {run<op_bit<BCLR, false, PREDEC>>, 0xfff8, 0x08a0, {18, 18, 9}},  // m68k_op_bclr_imm_predec
    {run<op_bit<BSET, false, PREDEC>>, 0xfff8, 0x08e0, {18, 18, 9}},  // m68k_op_bset_imm_predec
    {run<op_bit<BTST, false, DISP>>, 0xfff8, 0x0828, {16, 16, 9}},  // m68k_op_btst_imm_disp
    {run<op_bit<BCHG, false, DISP>>, 0xfff8, 0x0868, {20, 20, 9}},  // m68k_op_bchg_imm_disp
    {run<op_bit<BCLR, false, DISP>>, 0xfff8, 0x08a8, {20, 20, 9}},  // m68k_op_bclr_imm_disp
    {run<op_bit<BSET, false, DISP>>, 0xfff8, 0x08e8, {20, 20, 9}},  // m68k_op_bset_imm_disp
    {run<op_bit<BTST, false, INDEX>>, 0xfff8, 0x0830, {18, 18, 11}},  // m68k_op_btst_imm_index
    {run<op_bit<BCHG, false, INDEX>>, 0xfff8, 0x0870, {22, 22, 11}},  // m68k_op_bchg_imm_index
    {run<op_bit<BCLR, false, INDEX>>, 0xfff8, 0x08b0, {22, 22, 11}},  // m68k_op_bclr_imm_index
    {run<op_bit<BSET, false, INDEX>>, 0xfff8, 0x08f0, {22, 22, 11}},  // m68k_op_bset_imm_index
    {run<op_bf<BFTST, DREG>>, 0xfff8, 0xe8c0, {0, 0, 6}},  // m68k_op_bftst_dreg
    {run<op_bf<BFTST, IND>>, 0xfff8, 0xe8d0, {0, 0, 17}},  // m68k_op_bftst_ind
    {run<op_bf<BFTST, DISP>>, 0xfff8, 0xe8e8, {0, 0, 18}},  // m68k_op_bftst_disp
    {run<op_bf<BFTST, INDEX>>, 0xfff8, 0xe8f0, {0, 0, 20}},  // m68k_op_bftst_index
    {run<op_bf<BFEXTU, DREG>>, 0xfff8, 0xe9c0, {0, 0, 8}},  // m68k_op_bfextu_dreg
    {run<op_bf<BFEXTU, IND>>, 0xfff8, 0xe9d0, {0, 0, 19}},  // m68k_op_bfextu_ind
    {run<op_bf<BFEXTU, DISP>>, 0xfff8, 0xe9e8, {0, 0, 20}},  // m68k_op_bfextu_disp
    {run<op_bf<BFEXTU, INDEX>>, 0xfff8, 0xe9f0, {0, 0, 22}},  // m68k_op_bfextu_index
    {run<op_bf<BFCHG, DREG>>, 0xfff8, 0xeac0, {0, 0, 12}},  // m68k_op_bfchg_dreg
    {run<op_bf<BFCHG, IND>>, 0xfff8, 0xead0, {0, 0, 24}},  // m68k_op_bfchg_ind
    {run<op_bf<BFCHG, DISP>>, 0xfff8, 0xeae8, {0, 0, 25}},  // m68k_op_bfchg_disp
    {run<op_bf<BFCHG, INDEX>>, 0xfff8, 0xeaf0, {0, 0, 27}},  // m68k_op_bfchg_index
    {run<op_bf<BFEXTS, DREG>>, 0xfff8, 0xebc0, {0, 0, 8}},  // m68k_op_bfexts_dreg
    {run<op_bf<BFEXTS, IND>>, 0xfff8, 0xebd0, {0, 0, 19}},  // m68k_op_bfexts_ind
    {run<op_bf<BFEXTS, DISP>>, 0xfff8, 0xebe8, {0, 0, 20}},  // m68k_op_bfexts_disp
    {run<op_bf<BFEXTS, INDEX>>, 0xfff8, 0xebf0, {0, 0, 22}},  // m68k_op_bfexts_index
    {run<op_bf<BFCLR, DREG>>, 0xfff8, 0xecc0, {0, 0, 12}},  // m68k_op_bfclr_dreg
    {run<op_bf<BFCLR, IND>>, 0xfff8, 0xecd0, {0, 0, 24}},  // m68k_op_bfclr_ind
    {run<op_bf<BFCLR, DISP>>, 0xfff8, 0xece8, {0, 0, 25}},  // m68k_op_bfclr_disp
    {run<op_bf<BFCLR, INDEX>>, 0xfff8, 0xecf0, {0, 0, 27}},  // m68k_op_bfclr_index
    {run<op_bf<BFFFO, DREG>>, 0xfff8, 0xedc0, {0, 0, 18}},  // m68k_op_bfffo_dreg
    {run<op_bf<BFFFO, IND>>, 0xfff8, 0xedd0, {0, 0, 32}},  // m68k_op_bfffo_ind
    {run<op_bf<BFFFO, DISP>>, 0xfff8, 0xede8, {0, 0, 33}},  // m68k_op_bfffo_disp
    {run<op_bf<BFFFO, INDEX>>, 0xfff8, 0xedf0, {0, 0, 35}},  // m68k_op_bfffo_index
    {run<op_bf<BFSET, DREG>>, 0xfff8, 0xeec0, {0, 0, 12}},  // m68k_op_bfset_dreg
    {run<op_bf<BFSET, IND>>, 0xfff8, 0xeed0, {0, 0, 24}},  // m68k_op_bfset_ind
    {run<op_bf<BFSET, DISP>>, 0xfff8, 0xeee8, {0, 0, 25}},  // m68k_op_bfset_disp
    {run<op_bf<BFSET, INDEX>>, 0xfff8, 0xeef0, {0, 0, 27}},  // m68k_op_bfset_index
    {run<op_bf<BFINS, DREG>>, 0xfff8, 0xefc0, {0, 0, 10}},  // m68k_op_bfins_dreg
    {run<op_bf<BFINS, IND>>, 0xfff8, 0xefd0, {0, 0, 21}},  // m68k_op_bfins_ind
    {run<op_bf<BFINS, DISP>>, 0xfff8, 0xefe8, {0, 0, 22}},  // m68k_op_bfins_disp
    {run<op_bf<BFINS, INDEX>>, 0xfff8, 0xeff0, {0, 0, 24}},  // m68k_op_bfins_index
    {run<op_cas<1, IND>>, 0xfff8, 0x0ad0, {0, 0, 16}},  // m68k_op_cas_b_ind
    {run<op_cas<2, IND>>, 0xfff8, 0x0cd0, {0, 0, 16}},  // m68k_op_cas_w_ind
    {run<op_cas<4, IND>>, 0xfff8, 0x0ed0, {0, 0, 16}},  // m68k_op_cas_l_ind
    {run<op_cas<1, POSTINC>>, 0xfff8, 0x0ad8, {0, 0, 16}},  // m68k_op_cas_b_postinc
    {run<op_cas<2, POSTINC>>, 0xfff8, 0x0cd8, {0, 0, 16}},  // m68k_op_cas_w_postinc
    {run<op_cas<4, POSTINC>>, 0xfff8, 0x0ed8, {0, 0, 16}},  // m68k_op_cas_l_postinc
    {run<op_cas<1, PREDEC>>, 0xfff8, 0x0ae0, {0, 0, 17}},  // m68k_op_cas_b_predec
    {run<op_cas<2, PREDEC>>, 0xfff8, 0x0ce0, {0, 0, 17}},  // m68k_op_cas_w_predec
    {run<op_cas<4, PREDEC>>, 0xfff8, 0x0ee0, {0, 0, 17}},  // m68k_op_cas_l_predec
    {run<op_cas<1, DISP>>, 0xfff8, 0x0ae8, {0, 0, 17}},  // m68k_op_cas_b_disp
    {run<op_cas<2, DISP>>, 0xfff8, 0x0ce8, {0, 0, 17}},  // m68k_op_cas_w_disp
    {run<op_cas<4, DISP>>, 0xfff8, 0x0ee8, {0, 0, 17}},  // m68k_op_cas_l_disp
    {run<op_cas<1, INDEX>>, 0xfff8, 0x0af0, {0, 0, 19}},  // m68k_op_cas_b_index
    {run<op_cas<2, INDEX>>, 0xfff8, 0x0cf0, {0, 0, 19}},  // m68k_op_cas_w_index
    {run<op_cas<4, INDEX>>, 0xfff8, 0x0ef0, {0, 0, 19}},  // m68k_op_cas_l_index
    {run<op_chk2<1, IND>>, 0xfff8, 0x00d0, {0, 0, 22}},  // m68k_op_chk2cmp2_b_ind
    {run<op_chk2<2, IND>>, 0xfff8, 0x02d0, {0, 0, 22}},  // m68k_op_chk2cmp2_w_ind
    {run<op_chk2<4, IND>>, 0xfff8, 0x04d0, {0, 0, 22}},  // m68k_op_chk2cmp2_l_ind
    {run<op_chk2<1, DISP>>, 0xfff8, 0x00e8, {0, 0, 23}},  // m68k_op_chk2cmp2_b_disp
    {run<op_chk2<2, DISP>>, 0xfff8, 0x02e8, {0, 0, 23}},  // m68k_op_chk2cmp2_w_disp
    {run<op_chk2<4, DISP>>, 0xfff8, 0x04e8, {0, 0, 23}},  // m68k_op_chk2cmp2_l_disp
    {run<op_chk2<1, INDEX>>, 0xfff8, 0x00f0, {0, 0, 25}},  // m68k_op_chk2cmp2_b_index
    {run<op_chk2<2, INDEX>>, 0xfff8, 0x02f0, {0, 0, 25}},  // m68k_op_chk2cmp2_w_index
    {run<op_chk2<4, INDEX>>, 0xfff8, 0x04f0, {0, 0, 25}},  // m68k_op_chk2cmp2_l_index
    {run<op_unary<CLR, 1, DREG>>, 0xfff8, 0x4200, {4, 4, 2}},  // m68k_op_clr_b_dreg
    {run<op_unary<CLR, 2, DREG>>, 0xfff8, 0x4240, {4, 4, 2}},  // m68k_op_clr_w_dreg
    {run<op_unary<CLR, 4, DREG>>, 0xfff8, 0x4280, {6, 6, 2}},  // m68k_op_clr_l_dreg
    {run<op_unary<CLR, 1, IND>>, 0xfff8, 0x4210, {12, 8, 8}},  // m68k_op_clr_b_ind
    {run<op_unary<CLR, 2, IND>>, 0xfff8, 0x4250, {12, 8, 8}},  // m68k_op_clr_w_ind
    {run<op_unary<CLR, 4, IND>>, 0xfff8, 0x4290, {20, 12, 8}},  // m68k_op_clr_l_ind
    {run<op_unary<CLR, 1, POSTINC>>, 0xfff8, 0x4218, {12, 8, 8}},  // m68k_op_clr_b_postinc
    {run<op_unary<CLR, 2, POSTINC>>, 0xfff8, 0x4258, {12, 8, 8}},  // m68k_op_clr_w_postinc
    {run<op_unary<CLR, 4, POSTINC>>, 0xfff8, 0x4298, {20, 12, 8}},  // m68k_op_clr_l_postinc
    {run<op_unary<CLR, 1, PREDEC>>, 0xfff8, 0x4220, {14, 10, 9}},  // m68k_op_clr_b_predec
    {run<op_unary<CLR, 2, PREDEC>>, 0xfff8, 0x4260, {14, 10, 9}},  // m68k_op_clr_w_predec
    {run<op_unary<CLR, 4, PREDEC>>, 0xfff8, 0x42a0, {22, 14, 9}},  // m68k_op_clr_l_predec
    {run<op_unary<CLR, 1, DISP>>, 0xfff8, 0x4228, {16, 12, 9}},  // m68k_op_clr_b_disp
    {run<op_unary<CLR, 2, DISP>>, 0xfff8, 0x4268, {16, 12, 9}},  // m68k_op_clr_w_disp
    {run<op_unary<CLR, 4, DISP>>, 0xfff8, 0x42a8, {24, 16, 9}},  // m68k_op_clr_l_disp
    {run<op_unary<CLR, 1, INDEX>>, 0xfff8, 0x4230, {18, 14, 11}},  // m68k_op_clr_b_index
    {run<op_unary<CLR, 2, INDEX>>, 0xfff8, 0x4270, {18, 14, 11}},  // m68k_op_clr_w_index
    {run<op_unary<CLR, 4, INDEX>>, 0xfff8, 0x42b0, {26, 20, 11}},  // m68k_op_clr_l_index
    {run<op_imm_ea<CMP, 1, DREG>>, 0xfff8, 0x0c00, {8, 8, 2}},  // m68k_op_cmpi_b_dreg
    {run<op_imm_ea<CMP, 2, DREG>>, 0xfff8, 0x0c40, {8, 8, 2}},  // m68k_op_cmpi_w_dreg
    {run<op_imm_ea<CMP, 4, DREG>>, 0xfff8, 0x0c80, {14, 12, 2}},  // m68k_op_cmpi_l_dreg
    {run<op_imm_ea<CMP, 1, IND>>, 0xfff8, 0x0c10, {12, 12, 6}},  // m68k_op_cmpi_b_ind
    {run<op_imm_ea<CMP, 2, IND>>, 0xfff8, 0x0c50, {12, 12, 6}},  // m68k_op_cmpi_w_ind
    {run<op_imm_ea<CMP, 4, IND>>, 0xfff8, 0x0c90, {20, 20, 6}},  // m68k_op_cmpi_l_ind
    {run<op_imm_ea<CMP, 1, POSTINC>>, 0xfff8, 0x0c18, {12, 12, 6}},  // m68k_op_cmpi_b_postinc
    {run<op_imm_ea<CMP, 2, POSTINC>>, 0xfff8, 0x0c58, {12, 12, 6}},  // m68k_op_cmpi_w_postinc
    {run<op_imm_ea<CMP, 4, POSTINC>>, 0xfff8, 0x0c98, {20, 20, 6}},  // m68k_op_cmpi_l_postinc
    {run<op_imm_ea<CMP, 1, PREDEC>>, 0xfff8, 0x0c20, {14, 14, 7}},  // m68k_op_cmpi_b_predec
    {run<op_imm_ea<CMP, 2, PREDEC>>, 0xfff8, 0x0c60, {14, 14, 7}},  // m68k_op_cmpi_w_predec
    {run<op_imm_ea<CMP, 4, PREDEC>>, 0xfff8, 0x0ca0, {22, 22, 7}},  // m68k_op_cmpi_l_predec
    {run<op_imm_ea<CMP, 1, DISP>>, 0xfff8, 0x0c28, {16, 16, 7}},  // m68k_op_cmpi_b_disp
    {run<op_imm_ea<CMP, 2, DISP>>, 0xfff8, 0x0c68, {16, 16, 7}},  // m68k_op_cmpi_w_disp
    {run<op_imm_ea<CMP, 4, DISP>>, 0xfff8, 0x0ca8, {24, 24, 7}},  // m68k_op_cmpi_l_disp
    {run<op_imm_ea<CMP, 1, INDEX>>, 0xfff8, 0x0c30, {18, 18, 9}},  // m68k_op_cmpi_b_index
    {run<op_imm_ea<CMP, 2, INDEX>>, 0xfff8, 0x0c70, {18, 18, 9}},  // m68k_op_cmpi_w_index
    {run<op_imm_ea<CMP, 4, INDEX>>, 0xfff8, 0x0cb0, {26, 26, 9}},  // m68k_op_cmpi_l_index
    {run<op_cmpm<1, false, true>>, 0xfff8, 0xbf08, {12, 12, 9}},  // m68k_op_cmpm_b_mm_ax7
    {run<op_dbcc<T>>, 0xfff8, 0x50c8, {12, 12, 6}},  // m68k_op_dbt
    {run<op_dbcc<F>>, 0xfff8, 0x51c8, {14, 14, 6}},  // m68k_op_dbf
    {run<op_dbcc<HI>>, 0xfff8, 0x52c8, {12, 12, 6}},  // m68k_op_dbhi
    {run<op_dbcc<LS>>, 0xfff8, 0x53c8, {12, 12, 6}},  // m68k_op_dbls
    {run<op_dbcc<CC>>, 0xfff8, 0x54c8, {12, 12, 6}},  // m68k_op_dbcc
    {run<op_dbcc<CS>>, 0xfff8, 0x55c8, {12, 12, 6}},  // m68k_op_dbcs
    {run<op_dbcc<NE>>, 0xfff8, 0x56c8, {12, 12, 6}},  // m68k_op_dbne
    {run<op_dbcc<EQ>>, 0xfff8, 0x57c8, {12, 12, 6}},  // m68k_op_dbeq
    {run<op_dbcc<VC>>, 0xfff8, 0x58c8, {12, 12, 6}},  // m68k_op_dbvc
    {run<op_dbcc<VS>>, 0xfff8, 0x59c8, {12, 12, 6}},  // m68k_op_dbvs
    {run<op_dbcc<PL>>, 0xfff8, 0x5ac8, {12, 12, 6}},  // m68k_op_dbpl
    {run<op_dbcc<MI>>, 0xfff8, 0x5bc8, {12, 12, 6}},  // m68k_op_dbmi
    {run<op_dbcc<GE>>, 0xfff8, 0x5cc8, {12, 12, 6}},  // m68k_op_dbge
    {run<op_dbcc<LT>>, 0xfff8, 0x5dc8, {12, 12, 6}},  // m68k_op_dblt
    {run<op_dbcc<GT>>, 0xfff8, 0x5ec8, {12, 12, 6}},  // m68k_op_dbgt
    {run<op_dbcc<LE>>, 0xfff8, 0x5fc8, {12, 12, 6}},  // m68k_op_dble
    {run<op_div_l<DREG>>, 0xfff8, 0x4c40, {0, 0, 84}},  // m68k_op_div_l_dreg
    {run<op_div_l<IND>>, 0xfff8, 0x4c50, {0, 0, 88}},  // m68k_op_div_l_ind
    {run<op_div_l<POSTINC>>, 0xfff8, 0x4c58, {0, 0, 88}},  // m68k_op_div_l_postinc
    {run<op_div_l<PREDEC>>, 0xfff8, 0x4c60, {0, 0, 89}},  // m68k_op_div_l_predec
    {run<op_div_l<DISP>>, 0xfff8, 0x4c68, {0, 0, 89}},  // m68k_op_div_l_disp
    {run<op_div_l<INDEX>>, 0xfff8, 0x4c70, {0, 0, 91}},  // m68k_op_div_l_index
    {run<op_imm_ea<EOR, 1, DREG>>, 0xfff8, 0x0a00, {8, 8, 2}},  // m68k_op_eori_b_dreg
    {run<op_imm_ea<EOR, 1, IND>>, 0xfff8, 0x0a10, {16, 16, 8}},  // m68k_op_eori_b_ind
    {run<op_imm_ea<EOR, 1, POSTINC>>, 0xfff8, 0x0a18, {16, 16, 8}},  // m68k_op_eori_b_postinc
    {run<op_imm_ea<EOR, 1, PREDEC>>, 0xfff8, 0x0a20, {18, 18, 9}},  // m68k_op_eori_b_predec
    {run<op_imm_ea<EOR, 1, DISP>>, 0xfff8, 0x0a28, {20, 20, 9}},  // m68k_op_eori_b_disp
    {run<op_imm_ea<EOR, 1, INDEX>>, 0xfff8, 0x0a30, {22, 22, 11}},  // m68k_op_eori_b_index
    {run<op_imm_ea<EOR, 2, DREG>>, 0xfff8, 0x0a40, {8, 8, 2}},  // m68k_op_eori_w_dreg
    {run<op_imm_ea<EOR, 2, IND>>, 0xfff8, 0x0a50, {16, 16, 8}},  // m68k_op_eori_w_ind
    {run<op_imm_ea<EOR, 2, POSTINC>>, 0xfff8, 0x0a58, {16, 16, 8}},  // m68k_op_eori_w_postinc
    {run<op_imm_ea<EOR, 2, PREDEC>>, 0xfff8, 0x0a60, {18, 18, 9}},  // m68k_op_eori_w_predec
    {run<op_imm_ea<EOR, 2, DISP>>, 0xfff8, 0x0a68, {20, 20, 9}},  // m68k_op_eori_w_disp
    {run<op_imm_ea<EOR, 2, INDEX>>, 0xfff8, 0x0a70, {22, 22, 11}},  // m68k_op_eori_w_index
    {run<op_imm_ea<EOR, 4, DREG>>, 0xfff8, 0x0a80, {16, 14, 2}},  // m68k_op_eori_l_dreg
    {run<op_imm_ea<EOR, 4, IND>>, 0xfff8, 0x0a90, {28, 28, 8}},  // m68k_op_eori_l_ind
    {run<op_imm_ea<EOR, 4, POSTINC>>, 0xfff8, 0x0a98, {28, 28, 8}},  // m68k_op_eori_l_postinc
    {run<op_imm_ea<EOR, 4, PREDEC>>, 0xfff8, 0x0aa0, {30, 30, 9}},  // m68k_op_eori_l_predec
    {run<op_imm_ea<EOR, 4, DISP>>, 0xfff8, 0x0aa8, {32, 32, 9}},  // m68k_op_eori_l_disp
    {run<op_imm_ea<EOR, 4, INDEX>>, 0xfff8, 0x0ab0, {34, 34, 11}},  // m68k_op_eori_l_index
    {run<op_extb>, 0xfff8, 0x49c0, {0, 0, 4}},  // m68k_op_extb_l
    {run<op_jmp<IND>>, 0xfff8, 0x4ed0, {8, 8, 4}},  // m68k_op_jmp_ind
    {run<op_jsr<IND>>, 0xfff8, 0x4e90, {16, 16, 4}},  // m68k_op_jsr_ind
    {run<op_jmp<DISP>>, 0xfff8, 0x4ee8, {10, 10, 5}},  // m68k_op_jmp_disp
    {run<op_jsr<DISP>>, 0xfff8, 0x4ea8, {18, 18, 5}},  // m68k_op_jsr_disp
    {run<op_jmp<INDEX>>, 0xfff8, 0x4ef0, {12, 12, 7}},  // m68k_op_jmp_index
    {run<op_jsr<INDEX>>, 0xfff8, 0x4eb0, {22, 22, 7}},  // m68k_op_jsr_index
    {run<op_link<2, false>>, 0xfff8, 0x4e50, {16, 16, 5}},  // m68k_op_link_w
    {run<op_link<4, false>>, 0xfff8, 0x4808, {0, 0, 6}},  // m68k_op_link_l
    {run<op_move<1, DREG, ABSW>>, 0xfff8, 0x11c0, {12, 12, 4}},  // m68k_op_move_b_dreg_absw
    {run<op_move<1, DREG, ABSL>>, 0xfff8, 0x13c0, {16, 16, 6}},  // m68k_op_move_b_dreg_absl
    {run<op_move<1, IND, ABSW>>, 0xfff8, 0x11d0, {16, 16, 8}},  // m68k_op_move_b_ind_absw
    {run<op_move<1, IND, ABSL>>, 0xfff8, 0x13d0, {20, 20, 10}},  // m68k_op_move_b_ind_absl
    {run<op_move<1, POSTINC, ABSW>>, 0xfff8, 0x11d8, {16, 16, 8}},  // m68k_op_move_b_postinc_absw
    {run<op_move<1, POSTINC, ABSL>>, 0xfff8, 0x13d8, {20, 20, 10}},  // m68k_op_move_b_postinc_absl
    {run<op_move<1, PREDEC, ABSW>>, 0xfff8, 0x11e0, {18, 18, 9}},  // m68k_op_move_b_predec_absw
    {run<op_move<1, PREDEC, ABSL>>, 0xfff8, 0x13e0, {22, 22, 11}},  // m68k_op_move_b_predec_absl
    {run<op_move<1, DISP, POSTINC7>>, 0xfff8, 0x1ee8, {16, 16, 9}},  // m68k_op_move_b_disp_postinc_a7
    {run<op_move<1, DISP, PREDEC7>>, 0xfff8, 0x1f28, {16, 16, 10}},  // m68k_op_move_b_disp_predec_a7
    {run<op_move<1, DISP, ABSW>>, 0xfff8, 0x11e8, {20, 20, 9}},  // m68k_op_move_b_disp_absw
    {run<op_move<1, DISP, ABSL>>, 0xfff8, 0x13e8, {24, 24, 11}},  // m68k_op_move_b_disp_absl
    {run<op_move<1, INDEX, POSTINC7>>, 0xfff8, 0x1ef0, {18, 18, 11}},  // m68k_op_move_b_index_postinc_a7
    {run<op_move<1, INDEX, PREDEC7>>, 0xfff8, 0x1f30, {18, 18, 12}},  // m68k_op_move_b_index_predec_a7
    {run<op_move<1, INDEX, ABSW>>, 0xfff8, 0x11f0, {22, 22, 11}},  // m68k_op_move_b_index_absw
    {run<op_move<1, INDEX, ABSL>>, 0xfff8, 0x13f0, {26, 26, 13}},  // m68k_op_move_b_index_absl
    {run<op_move_from_ccr<ABSW>>, 0xffff, 0x42f8, {0, 16, 8}},  // m68k_op_move_ccr_absw
    {run<op_move_from_ccr<ABSL>>, 0xffff, 0x42f9, {0, 20, 8}},  // m68k_op_move_ccr_absl
    {run<op_move_from_sr<ABSW>>, 0xffff, 0x40f8, {16, 16, 12}},  // m68k_op_move_sr_absw
    {run<op_move_from_sr<ABSL>>, 0xffff, 0x40f9, {20, 20, 12}},  // m68k_op_move_sr_absl
    {run<op_move_to_ccr<ABSW>>, 0xffff, 0x44f8, {20, 20, 8}},  // m68k_op_move_absw_ccr
    {run<op_move_to_ccr<ABSL>>, 0xffff, 0x44f9, {24, 24, 8}},  // m68k_op_move_absl_ccr
    {run<op_move_to_ccr<PCDISP>>, 0xffff, 0x44fa, {20, 20, 9}},  // m68k_op_move_pcdisp_ccr
    {run<op_move_to_ccr<PCINDEX>>, 0xffff, 0x44fb, {22, 22, 11}},  // m68k_op_move_pcindex_ccr
    {run<op_move_to_ccr<IMM>>, 0xffff, 0x44fc, {16, 16, 6}},  // m68k_op_move_imm_ccr
    {run<op_move_to_sr<ABSW>>, 0xffff, 0x46f8, {20, 20, 12}},  // m68k_op_move_absw_sr
    {run<op_move_to_sr<ABSL>>, 0xffff, 0x46f9, {24, 24, 12}},  // m68k_op_move_absl_sr
    {run<op_move_to_sr<PCDISP>>, 0xffff, 0x46fa, {20, 20, 13}},  // m68k_op_move_pcdisp_sr
    {run<op_move_to_sr<PCINDEX>>, 0xffff, 0x46fb, {22, 22, 15}},  // m68k_op_move_pcindex_sr
    {run<op_move_to_sr<IMM>>, 0xffff, 0x46fc, {16, 16, 10}},  // m68k_op_move_imm_sr
    {run<op_move<4, ABSW, ABSW>>, 0xffff, 0x21f8, {28, 28, 8}},  // m68k_op_move_l_absw_absw
    {run<op_move<4, ABSL, ABSW>>, 0xffff, 0x21f9, {32, 32, 8}},  // m68k_op_move_l_absl_absw
    {run<op_move<4, PCDISP, ABSW>>, 0xffff, 0x21fa, {28, 28, 9}},  // m68k_op_move_l_pcdisp_absw
    {run<op_move<4, PCINDEX, ABSW>>, 0xffff, 0x21fb, {30, 30, 11}},  // m68k_op_move_l_pcindex_absw
    {run<op_move<4, IMM, ABSW>>, 0xffff, 0x21fc, {24, 24, 8}},  // m68k_op_move_l_imm_absw
    {run<op_move<4, ABSW, ABSL>>, 0xffff, 0x23f8, {32, 32, 10}},  // m68k_op_move_l_absw_absl
    {run<op_move<4, ABSL, ABSL>>, 0xffff, 0x23f9, {36, 36, 10}},  // m68k_op_move_l_absl_absl
    {run<op_move<4, PCDISP, ABSL>>, 0xffff, 0x23fa, {32, 32, 11}},  // m68k_op_move_l_pcdisp_absl
    {run<op_move<4, PCINDEX, ABSL>>, 0xffff, 0x23fb, {34, 34, 13}},  // m68k_op_move_l_pcindex_absl
    {run<op_move<4, IMM, ABSL>>, 0xffff, 0x23fc, {28, 28, 10}},  // m68k_op_move_l_imm_absl
    {run<op_move<2, ABSW, ABSW>>, 0xffff, 0x31f8, {20, 20, 8}},  // m68k_op_move_w_absw_absw
    {run<op_move<2, ABSL, ABSW>>, 0xffff, 0x31f9, {24, 24, 8}},  // m68k_op_move_w_absl_absw
    {run<op_move<2, PCDISP, ABSW>>, 0xffff, 0x31fa, {20, 20, 9}},  // m68k_op_move_w_pcdisp_absw
    {run<op_move<2, PCINDEX, ABSW>>, 0xffff, 0x31fb, {22, 22, 11}},  // m68k_op_move_w_pcindex_absw
    {run<op_move<2, IMM, ABSW>>, 0xffff, 0x31fc, {16, 16, 6}},  // m68k_op_move_w_imm_absw
    {run<op_move<2, ABSW, ABSL>>, 0xffff, 0x33f8, {24, 24, 10}},  // m68k_op_move_w_absw_absl
    {run<op_move<2, ABSL, ABSL>>, 0xffff, 0x33f9, {28, 28, 10}},  // m68k_op_move_w_absl_absl
    {run<op_move<2, PCDISP, ABSL>>, 0xffff, 0x33fa, {24, 24, 11}},  // m68k_op_move_w_pcdisp_absl
    {run<op_move<2, PCINDEX, ABSL>>, 0xffff, 0x33fb, {26, 26, 13}},  // m68k_op_move_w_pcindex_absl
    {run<op_move<2, IMM, ABSL>>, 0xffff, 0x33fc, {20, 20, 8}},  // m68k_op_move_w_imm_absl
    {run<op_movec<false>>, 0xffff, 0x4e7a, {0, 12, 6}},  // m68k_op_movec_cr_reg
    {run<op_movec<true>>, 0xffff, 0x4e7b, {0, 10, 12}},  // m68k_op_movec_reg_cr
    {run<op_movem_rm<2, ABSW>>, 0xffff, 0x48b8, {16, 16, 8}},  // m68k_op_movem_w_list_absw
    {run<op_movem_rm<2, ABSL>>, 0xffff, 0x48b9, {20, 20, 8}},  // m68k_op_movem_w_list_absl
    {run<op_movem_rm<4, ABSW>>, 0xffff, 0x48f8, {20, 20, 8}},  // m68k_op_movem_l_list_absw
    {run<op_movem_rm<4, ABSL>>, 0xffff, 0x48f9, {24, 24, 8}},  // m68k_op_movem_l_list_absl
    {run<op_movem_mr<2, ABSW>>, 0xffff, 0x4cb8, {20, 20, 12}},  // m68k_op_movem_w_absw_list
    {run<op_movem_mr<2, ABSL>>, 0xffff, 0x4cb9, {24, 24, 12}},  // m68k_op_movem_w_absl_list
    {run<op_movem_mr<2, PCDISP>>, 0xffff, 0x4cba, {16, 16, 9}},  // m68k_op_movem_w_pcdisp_list
    {run<op_movem_mr<2, PCINDEX>>, 0xffff, 0x4cbb, {18, 18, 11}},  // m68k_op_movem_w_pcindex_list
    {run<op_movem_mr<4, ABSW>>, 0xffff, 0x4cf8, {24, 24, 12}},  // m68k_op_movem_l_absw_list
    {run<op_movem_mr<4, ABSL>>, 0xffff, 0x4cf9, {28, 28, 12}},  // m68k_op_movem_l_absl_list
    {run<op_movem_mr<4, PCDISP>>, 0xffff, 0x4cfa, {20, 20, 9}},  // m68k_op_movem_l_pcdisp_list
    {run<op_movem_mr<4, PCINDEX>>, 0xffff, 0x4cfb, {22, 22, 11}},  // m68k_op_movem_l_pcindex_list
    {run<op_moves<1, POSTINC7>>, 0xffff, 0x0e1f, {0, 18, 9}},  // m68k_op_moves_b_postinc_a7
    {run<op_moves<1, PREDEC7>>, 0xffff, 0x0e27, {0, 20, 10}},  // m68k_op_moves_b_predec_a7
    {run<op_moves<1, ABSW>>, 0xffff, 0x0e38, {0, 26, 9}},  // m68k_op_moves_b_absw
    {run<op_moves<1, ABSL>>, 0xffff, 0x0e39, {0, 30, 9}},  // m68k_op_moves_b_absl
    {run<op_moves<2, ABSW>>, 0xffff, 0x0e78, {0, 26, 9}},  // m68k_op_moves_w_absw
    {run<op_moves<2, ABSL>>, 0xffff, 0x0e79, {0, 30, 9}},  // m68k_op_moves_w_absl
    {run<op_moves<4, ABSW>>, 0xffff, 0x0eb8, {0, 32, 9}},  // m68k_op_moves_l_absw
    {run<op_moves<4, ABSL>>, 0xffff, 0x0eb9, {0, 36, 9}},  // m68k_op_moves_l_absl
    {run<op_mul_l<ABSW>>, 0xffff, 0x4c38, {0, 0, 47}},  // m68k_op_mul_l_absw
    {run<op_mul_l<ABSL>>, 0xffff, 0x4c39, {0, 0, 47}},  // m68k_op_mul_l_absl
    {run<op_mul_l<PCDISP>>, 0xffff, 0x4c3a, {0, 0, 48}},  // m68k_op_mul_l_pcdisp
    {run<op_mul_l<PCINDEX>>, 0xffff, 0x4c3b, {0, 0, 50}},  // m68k_op_mul_l_pcindex
    {run<op_mul_l<IMM>>, 0xffff, 0x4c3c, {0, 0, 47}},  // m68k_op_mul_l_imm
    {run<op_nbcd<POSTINC7>>, 0xffff, 0x481f, {12, 12, 10}},  // m68k_op_nbcd_postinc_a7
    {run<op_nbcd<PREDEC7>>, 0xffff, 0x4827, {14, 14, 11}},  // m68k_op_nbcd_predec_a7
    {run<op_nbcd<ABSW>>, 0xffff, 0x4838, {16, 16, 10}},  // m68k_op_nbcd_absw
    {run<op_nbcd<ABSL>>, 0xffff, 0x4839, {20, 20, 10}},  // m68k_op_nbcd_absl
    {run<op_unary<NEG, 1, POSTINC7>>, 0xffff, 0x441f, {12, 12, 8}},  // m68k_op_neg_b_postinc_a7
    {run<op_unary<NEG, 1, PREDEC7>>, 0xffff, 0x4427, {14, 14, 9}},  // m68k_op_neg_b_predec_a7
    {run<op_unary<NEG, 1, ABSW>>, 0xffff, 0x4438, {16, 16, 8}},  // m68k_op_neg_b_absw
    {run<op_unary<NEG, 1, ABSL>>, 0xffff, 0x4439, {20, 20, 8}},  // m68k_op_neg_b_absl
    {run<op_unary<NEG, 2, ABSW>>, 0xffff, 0x4478, {16, 16, 8}},  // m68k_op_neg_w_absw
    {run<op_unary<NEG, 2, ABSL>>, 0xffff, 0x4479, {20, 20, 8}},  // m68k_op_neg_w_absl
    {run<op_unary<NEG, 4, ABSW>>, 0xffff, 0x44b8, {24, 24, 8}},  // m68k_op_neg_l_absw
    {run<op_unary<NEG, 4, ABSL>>, 0xffff, 0x44b9, {28, 28, 8}},  // m68k_op_neg_l_absl
    {run<op_unary<NEGX, 1, POSTINC7>>, 0xffff, 0x401f, {12, 12, 8}},  // m68k_op_negx_b_postinc_a7
    {run<op_unary<NEGX, 1, PREDEC7>>, 0xffff, 0x4027, {14, 14, 9}},  // m68k_op_negx_b_predec_a7
    {run<op_unary<NEGX, 1, ABSW>>, 0xffff, 0x4038, {16, 16, 8}},  // m68k_op_negx_b_absw
    {run<op_unary<NEGX, 1, ABSL>>, 0xffff, 0x4039, {20, 20, 8}},  // m68k_op_negx_b_absl
    {run<op_unary<NEGX, 2, ABSW>>, 0xffff, 0x4078, {16, 16, 8}},  // m68k_op_negx_w_absw
    {run<op_unary<NEGX, 2, ABSL>>, 0xffff, 0x4079, {20, 20, 8}},  // m68k_op_negx_w_absl
    {run<op_unary<NEGX, 4, ABSW>>, 0xffff, 0x40b8, {24, 24, 8}},  // m68k_op_negx_l_absw
    {run<op_unary<NEGX, 4, ABSL>>, 0xffff, 0x40b9, {28, 28, 8}},  // m68k_op_negx_l_absl
    {run<op_nop>, 0xffff, 0x4e71, {4, 4, 2}},  // m68k_op_nop
    {run<op_unary<NOT, 1, POSTINC7>>, 0xffff, 0x461f, {12, 12, 8}},  // m68k_op_not_b_postinc_a7
    {run<op_unary<NOT, 1, PREDEC7>>, 0xffff, 0x4627, {14, 14, 9}},  // m68k_op_not_b_predec_a7
    {run<op_unary<NOT, 1, ABSW>>, 0xffff, 0x4638, {16, 16, 8}},  // m68k_op_not_b_absw
    {run<op_unary<NOT, 1, ABSL>>, 0xffff, 0x4639, {20, 20, 8}},  // m68k_op_not_b_absl
    {run<op_unary<NOT, 2, ABSW>>, 0xffff, 0x4678, {16, 16, 8}},  // m68k_op_not_w_absw
    {run<op_unary<NOT, 2, ABSL>>, 0xffff, 0x4679, {20, 20, 8}},  // m68k_op_not_w_absl
    {run<op_unary<NOT, 4, ABSW>>, 0xffff, 0x46b8, {24, 24, 8}},  // m68k_op_not_l_absw
    {run<op_unary<NOT, 4, ABSL>>, 0xffff, 0x46b9, {28, 28, 8}},  // m68k_op_not_l_absl
    {run<op_imm_ea<OR, 1, POSTINC7>>, 0xffff, 0x001f, {16, 16, 8}},  // m68k_op_ori_b_imm_postinc_a7
    {run<op_imm_ea<OR, 1, PREDEC7>>, 0xffff, 0x0027, {18, 18, 9}},  // m68k_op_ori_b_imm_predec_a7
    {run<op_imm_ea<OR, 1, ABSW>>, 0xffff, 0x0038, {20, 20, 8}},  // m68k_op_ori_b_imm_absw
    {run<op_imm_ea<OR, 1, ABSL>>, 0xffff, 0x0039, {24, 24, 8}},  // m68k_op_ori_b_imm_absl
    {run<op_imm_ea<OR, 2, ABSW>>, 0xffff, 0x0078, {20, 20, 8}},  // m68k_op_ori_w_imm_absw
    {run<op_imm_ea<OR, 2, ABSL>>, 0xffff, 0x0079, {24, 24, 8}},  // m68k_op_ori_w_imm_absl
    {run<op_imm_ea<OR, 4, ABSW>>, 0xffff, 0x00b8, {32, 32, 8}},  // m68k_op_ori_l_imm_absw
    {run<op_imm_ea<OR, 4, ABSL>>, 0xffff, 0x00b9, {36, 36, 8}},  // m68k_op_ori_l_imm_absl
    {run<op_logic_ccr<OR>>, 0xffff, 0x003c, {20, 16, 12}},  // m68k_op_ori_imm_ccr
    {run<op_logic_sr<OR>>, 0xffff, 0x007c, {20, 16, 12}},  // m68k_op_ori_imm_sr
    {run<op_bcd_mem<PACK, true, true>>, 0xffff, 0x8f4f, {0, 0, 13}},  // m68k_op_pack_predec_a7_predec_a7
    {run<op_pea<ABSW>>, 0xffff, 0x4878, {16, 16, 9}},  // m68k_op_pea_absw
    {run<op_pea<ABSL>>, 0xffff, 0x4879, {20, 20, 9}},  // m68k_op_pea_absl
    {run<op_pea<PCDISP>>, 0xffff, 0x487a, {16, 16, 10}},  // m68k_op_pea_pcdisp
    {run<op_pea<PCINDEX>>, 0xffff, 0x487b, {20, 20, 12}},  // m68k_op_pea_pcindex
    {run<op_reset>, 0xffff, 0x4e70, {0, 0, 0}},  // m68k_op_reset
    {run<op_shift_mem<ROT, true, ABSW>>, 0xffff, 0xe7f8, {16, 16, 11}},  // m68k_op_rol_w_absw
    {run<op_shift_mem<ROT, true, ABSL>>, 0xffff, 0xe7f9, {20, 20, 11}},  // m68k_op_rol_w_absl
    {run<op_shift_mem<ROT, false, ABSW>>, 0xffff, 0xe6f8, {16, 16, 11}},  // m68k_op_ror_w_absw
    {run<op_shift_mem<ROT, false, ABSL>>, 0xffff, 0xe6f9, {20, 20, 11}},  // m68k_op_ror_w_absl
    {run<op_shift_mem<ROTX, true, ABSW>>, 0xffff, 0xe5f8, {16, 16, 9}},  // m68k_op_roxl_w_absw
    {run<op_shift_mem<ROTX, true, ABSL>>, 0xffff, 0xe5f9, {20, 20, 9}},  // m68k_op_roxl_w_absl
    {run<op_shift_mem<ROTX, false, ABSW>>, 0xffff, 0xe4f8, {16, 16, 9}},  // m68k_op_roxr_w_absw
    {run<op_shift_mem<ROTX, false, ABSL>>, 0xffff, 0xe4f9, {20, 20, 9}},  // m68k_op_roxr_w_absl
    {run<op_rtd>, 0xffff, 0x4e74, {0, 16, 10}},  // m68k_op_rtd
    {run<op_rte>, 0xffff, 0x4e73, {20, 24, 20}},  // m68k_op_rte
    {run<op_rtr>, 0xffff, 0x4e77, {20, 20, 14}},  // m68k_op_rtr
    {run<op_rts>, 0xffff, 0x4e75, {16, 16, 10}},  // m68k_op_rts
    {run<op_bcd_mem<SBCD, true, true>>, 0xffff, 0x8f0f, {18, 18, 16}},  // m68k_op_sbcd_predec_a7_predec_a7
    {run<op_scc<T, POSTINC7>>, 0xffff, 0x50df, {12, 12, 10}},  // m68k_op_st_postinc_a7
    {run<op_scc<T, PREDEC7>>, 0xffff, 0x50e7, {14, 14, 11}},  // m68k_op_st_predec_a7
    {run<op_scc<T, ABSW>>, 0xffff, 0x50f8, {16, 16, 10}},  // m68k_op_st_absw
    {run<op_scc<T, ABSL>>, 0xffff, 0x50f9, {20, 20, 10}},  // m68k_op_st_absl
    {run<op_scc<F, POSTINC7>>, 0xffff, 0x51df, {12, 12, 10}},  // m68k_op_sf_postinc_a7
    {run<op_scc<F, PREDEC7>>, 0xffff, 0x51e7, {14, 14, 11}},  // m68k_op_sf_predec_a7
    {run<op_scc<F, ABSW>>, 0xffff, 0x51f8, {16, 16, 10}},  // m68k_op_sf_absw
    {run<op_scc<F, ABSL>>, 0xffff, 0x51f9, {20, 20, 10}},  // m68k_op_sf_absl
    {run<op_scc<HI, POSTINC7>>, 0xffff, 0x52df, {12, 12, 10}},  // m68k_op_shi_postinc_a7
    {run<op_scc<HI, PREDEC7>>, 0xffff, 0x52e7, {14, 14, 11}},  // m68k_op_shi_predec_a7
    {run<op_scc<HI, ABSW>>, 0xffff, 0x52f8, {16, 16, 10}},  // m68k_op_shi_absw
    {run<op_scc<HI, ABSL>>, 0xffff, 0x52f9, {20, 20, 10}},  // m68k_op_shi_absl
    {run<op_scc<LS, POSTINC7>>, 0xffff, 0x53df, {12, 12, 10}},  // m68k_op_sls_postinc_a7
    {run<op_scc<LS, PREDEC7>>, 0xffff, 0x53e7, {14, 14, 11}},  // m68k_op_sls_predec_a7
    {run<op_scc<LS, ABSW>>, 0xffff, 0x53f8, {16, 16, 10}},  // m68k_op_sls_absw
    {run<op_scc<LS, ABSL>>, 0xffff, 0x53f9, {20, 20, 10}},  // m68k_op_sls_absl
    {run<op_scc<CC, POSTINC7>>, 0xffff, 0x54df, {12, 12, 10}},  // m68k_op_scc_postinc_a7
    {run<op_scc<CC, PREDEC7>>, 0xffff, 0x54e7, {14, 14, 11}},  // m68k_op_scc_predec_a7
    {run<op_scc<CC, ABSW>>, 0xffff, 0x54f8, {16, 16, 10}},  // m68k_op_scc_absw
    {run<op_scc<CC, ABSL>>, 0xffff, 0x54f9, {20, 20, 10}},  // m68k_op_scc_absl
    {run<op_scc<CS, POSTINC7>>, 0xffff, 0x55df, {12, 12, 10}},  // m68k_op_scs_postinc_a7
    {run<op_scc<CS, PREDEC7>>, 0xffff, 0x55e7, {14, 14, 11}},  // m68k_op_scs_predec_a7
    {run<op_scc<CS, ABSW>>, 0xffff, 0x55f8, {16, 16, 10}},  // m68k_op_scs_absw
    {run<op_scc<CS, ABSL>>, 0xffff, 0x55f9, {20, 20, 10}},  // m68k_op_scs_absl
    {run<op_scc<NE, POSTINC7>>, 0xffff, 0x56df, {12, 12, 10}},  // m68k_op_sne_postinc_a7
    {run<op_scc<NE, PREDEC7>>, 0xffff, 0x56e7, {14, 14, 11}},  // m68k_op_sne_predec_a7
    {run<op_scc<NE, ABSW>>, 0xffff, 0x56f8, {16, 16, 10}},  // m68k_op_sne_absw
    {run<op_scc<NE, ABSL>>, 0xffff, 0x56f9, {20, 20, 10}},  // m68k_op_sne_absl
    {run<op_scc<EQ, POSTINC7>>, 0xffff, 0x57df, {12, 12, 10}},  // m68k_op_seq_postinc_a7
    {run<op_scc<EQ, PREDEC7>>, 0xffff, 0x57e7, {14, 14, 11}},  // m68k_op_seq_predec_a7
    {run<op_scc<EQ, ABSW>>, 0xffff, 0x57f8, {16, 16, 10}},  // m68k_op_seq_absw
    {run<op_scc<EQ, ABSL>>, 0xffff, 0x57f9, {20, 20, 10}},  // m68k_op_seq_absl
    {run<op_scc<VC, POSTINC7>>, 0xffff, 0x58df, {12, 12, 10}},  // m68k_op_svc_postinc_a7
    {run<op_scc<VC, PREDEC7>>, 0xffff, 0x58e7, {14, 14, 11}},  // m68k_op_svc_predec_a7
    {run<op_scc<VC, ABSW>>, 0xffff, 0x58f8, {16, 16, 10}},  // m68k_op_svc_absw
    {run<op_scc<VC, ABSL>>, 0xffff, 0x58f9, {20, 20, 10}},  // m68k_op_svc_absl
    {run<op_scc<VS, POSTINC7>>, 0xffff, 0x59df, {12, 12, 10}},  // m68k_op_svs_postinc_a7
    {run<op_scc<VS, PREDEC7>>, 0xffff, 0x59e7, {14, 14, 11}},  // m68k_op_svs_predec_a7
    {run<op_scc<VS, ABSW>>, 0xffff, 0x59f8, {16, 16, 10}},  // m68k_op_svs_absw
    {run<op_scc<VS, ABSL>>, 0xffff, 0x59f9, {20, 20, 10}},  // m68k_op_svs_absl
    {run<op_scc<PL, POSTINC7>>, 0xffff, 0x5adf, {12, 12, 10}},  // m68k_op_spl_postinc_a7
    {run<op_scc<PL, PREDEC7>>, 0xffff, 0x5ae7, {14, 14, 11}},  // m68k_op_spl_predec_a7
    {run<op_scc<PL, ABSW>>, 0xffff, 0x5af8, {16, 16, 10}},  // m68k_op_spl_absw
    {run<op_scc<PL, ABSL>>, 0xffff, 0x5af9, {20, 20, 10}},  // m68k_op_spl_absl
    {run<op_scc<MI, POSTINC7>>, 0xffff, 0x5bdf, {12, 12, 10}},  // m68k_op_smi_postinc_a7
    {run<op_scc<MI, PREDEC7>>, 0xffff, 0x5be7, {14, 14, 11}},  // m68k_op_smi_predec_a7
    {run<op_scc<MI, ABSW>>, 0xffff, 0x5bf8, {16, 16, 10}},  // m68k_op_smi_absw
    {run<op_scc<MI, ABSL>>, 0xffff, 0x5bf9, {20, 20, 10}},  // m68k_op_smi_absl
    {run<op_scc<GE, POSTINC7>>, 0xffff, 0x5cdf, {12, 12, 10}},  // m68k_op_sge_postinc_a7
    {run<op_scc<GE, PREDEC7>>, 0xffff, 0x5ce7, {14, 14, 11}},  // m68k_op_sge_predec_a7
    {run<op_scc<GE, ABSW>>, 0xffff, 0x5cf8, {16, 16, 10}},  // m68k_op_sge_absw
    {run<op_scc<GE, ABSL>>, 0xffff, 0x5cf9, {20, 20, 10}},  // m68k_op_sge_absl
    {run<op_scc<LT, POSTINC7>>, 0xffff, 0x5ddf, {12, 12, 10}},  // m68k_op_slt_postinc_a7
    {run<op_scc<LT, PREDEC7>>, 0xffff, 0x5de7, {14, 14, 11}},  // m68k_op_slt_predec_a7
    {run<op_scc<LT, ABSW>>, 0xffff, 0x5df8, {16, 16, 10}},  // m68k_op_slt_absw
    {run<op_scc<LT, ABSL>>, 0xffff, 0x5df9, {20, 20, 10}},  // m68k_op_slt_absl
    {run<op_scc<GT, POSTINC7>>, 0xffff, 0x5edf, {12, 12, 10}},  // m68k_op_sgt_postinc_a7
    {run<op_scc<GT, PREDEC7>>, 0xffff, 0x5ee7, {14, 14, 11}},  // m68k_op_sgt_predec_a7
    {run<op_scc<GT, ABSW>>, 0xffff, 0x5ef8, {16, 16, 10}},  // m68k_op_sgt_absw
    {run<op_scc<GT, ABSL>>, 0xffff, 0x5ef9, {20, 20, 10}},  // m68k_op_sgt_absl
    {run<op_scc<LE, POSTINC7>>, 0xffff, 0x5fdf, {12, 12, 10}},  // m68k_op_sle_postinc_a7
    {run<op_scc<LE, PREDEC7>>, 0xffff, 0x5fe7, {14, 14, 11}},  // m68k_op_sle_predec_a7
    {run<op_scc<LE, ABSW>>, 0xffff, 0x5ff8, {16, 16, 10}},  // m68k_op_sle_absw
    {run<op_scc<LE, ABSL>>, 0xffff, 0x5ff9, {20, 20, 10}},  // m68k_op_sle_absl
    {run<op_stop>, 0xffff, 0x4e72, {4, 4, 8}},  // m68k_op_stop
    {run<op_imm_ea<SUB, 1, POSTINC7>>, 0xffff, 0x041f, {16, 16, 8}},  // m68k_op_subi_b_imm_postinc_a7
    {run<op_imm_ea<SUB, 1, PREDEC7>>, 0xffff, 0x0427, {18, 18, 9}},  // m68k_op_subi_b_imm_predec_a7
    {run<op_imm_ea<SUB, 1, ABSW>>, 0xffff, 0x0438, {20, 20, 8}},  // m68k_op_subi_b_imm_absw
    {run<op_imm_ea<SUB, 1, ABSL>>, 0xffff, 0x0439, {24, 24, 8}},  // m68k_op_subi_b_imm_absl
    {run<op_imm_ea<SUB, 2, ABSW>>, 0xffff, 0x0478, {20, 20, 8}},  // m68k_op_subi_w_imm_absw
    {run<op_imm_ea<SUB, 2, ABSL>>, 0xffff, 0x0479, {24, 24, 8}},  // m68k_op_subi_w_imm_absl
    {run<op_imm_ea<SUB, 4, ABSW>>, 0xffff, 0x04b8, {32, 32, 8}},  // m68k_op_subi_l_imm_absw
    {run<op_imm_ea<SUB, 4, ABSL>>, 0xffff, 0x04b9, {36, 36, 8}},  // m68k_op_subi_l_imm_absl
    {run<op_x_mem<SUB, 1, true, true>>, 0xffff, 0x9f0f, {18, 18, 12}},  // m68k_op_subx_b_predec_a7_predec_a7
    {run<op_tas<POSTINC7>>, 0xffff, 0x4adf, {18, 18, 16}},  // m68k_op_tas_postinc_a7
    {run<op_tas<PREDEC7>>, 0xffff, 0x4ae7, {20, 20, 17}},  // m68k_op_tas_predec_a7
    {run<op_tas<ABSW>>, 0xffff, 0x4af8, {22, 22, 16}},  // m68k_op_tas_absw
    {run<op_tas<ABSL>>, 0xffff, 0x4af9, {26, 26, 16}},  // m68k_op_tas_absl
    {run<op_trapcc<T, 2>>, 0xffff, 0x50fa, {0, 0, 6}},  // m68k_op_trapt_w
    {run<op_trapcc<T, 4>>, 0xffff, 0x50fb, {0, 0, 8}},  // m68k_op_trapt_l
    {run<op_trapcc<T, 0>>, 0xffff, 0x50fc, {0, 0, 4}},  // m68k_op_trapt
    {run<op_trapcc<F, 2>>, 0xffff, 0x51fa, {0, 0, 6}},  // m68k_op_trapf_w
    {run<op_trapcc<F, 4>>, 0xffff, 0x51fb, {0, 0, 8}},  // m68k_op_trapf_l
    {run<op_trapcc<F, 0>>, 0xffff, 0x51fc, {0, 0, 4}},  // m68k_op_trapf
    {run<op_trapcc<HI, 2>>, 0xffff, 0x52fa, {0, 0, 6}},  // m68k_op_traphi_w
    {run<op_trapcc<HI, 4>>, 0xffff, 0x52fb, {0, 0, 8}},  // m68k_op_traphi_l
    {run<op_trapcc<HI, 0>>, 0xffff, 0x52fc, {0, 0, 4}},  // m68k_op_traphi
    {run<op_trapcc<LS, 2>>, 0xffff, 0x53fa, {0, 0, 6}},  // m68k_op_trapls_w
    {run<op_trapcc<LS, 4>>, 0xffff, 0x53fb, {0, 0, 8}},  // m68k_op_trapls_l
    {run<op_trapcc<LS, 0>>, 0xffff, 0x53fc, {0, 0, 4}},  // m68k_op_trapls
    {run<op_trapcc<CC, 2>>, 0xffff, 0x54fa, {0, 0, 6}},  // m68k_op_trapcc_w
    {run<op_trapcc<CC, 4>>, 0xffff, 0x54fb, {0, 0, 8}},  // m68k_op_trapcc_l
    {run<op_trapcc<CC, 0>>, 0xffff, 0x54fc, {0, 0, 4}},  // m68k_op_trapcc
    {run<op_trapcc<CS, 2>>, 0xffff, 0x55fa, {0, 0, 6}},  // m68k_op_trapcs_w
    {run<op_trapcc<CS, 4>>, 0xffff, 0x55fb, {0, 0, 8}},  // m68k_op_trapcs_l
    {run<op_trapcc<CS, 0>>, 0xffff, 0x55fc, {0, 0, 4}},  // m68k_op_trapcs
    {run<op_trapcc<NE, 2>>, 0xffff, 0x56fa, {0, 0, 6}},  // m68k_op_trapne_w
    {run<op_trapcc<NE, 4>>, 0xffff, 0x56fb, {0, 0, 8}},  // m68k_op_trapne_l
    {run<op_trapcc<NE, 0>>, 0xffff, 0x56fc, {0, 0, 4}},  // m68k_op_trapne
    {run<op_trapcc<EQ, 2>>, 0xffff, 0x57fa, {0, 0, 6}},  // m68k_op_trapeq_w
    {run<op_trapcc<EQ, 4>>, 0xffff, 0x57fb, {0, 0, 8}},  // m68k_op_trapeq_l
    {run<op_trapcc<EQ, 0>>, 0xffff, 0x57fc, {0, 0, 4}},  // m68k_op_trapeq
    {run<op_trapcc<VC, 2>>, 0xffff, 0x58fa, {0, 0, 6}},  // m68k_op_trapvc_w
    {run<op_trapcc<VC, 4>>, 0xffff, 0x58fb, {0, 0, 8}},  // m68k_op_trapvc_l
    {run<op_trapcc<VC, 0>>, 0xffff, 0x58fc, {0, 0, 4}},  // m68k_op_trapvc
    {run<op_trapcc<VS, 2>>, 0xffff, 0x59fa, {0, 0, 6}},  // m68k_op_trapvs_w
    {run<op_trapcc<VS, 4>>, 0xffff, 0x59fb, {0, 0, 8}},  // m68k_op_trapvs_l
    {run<op_trapcc<VS, 0>>, 0xffff, 0x59fc, {0, 0, 4}},  // m68k_op_trapvs
    {run<op_trapcc<PL, 2>>, 0xffff, 0x5afa, {0, 0, 6}},  // m68k_op_trappl_w
    {run<op_trapcc<PL, 4>>, 0xffff, 0x5afb, {0, 0, 8}},  // m68k_op_trappl_l
    {run<op_trapcc<PL, 0>>, 0xffff, 0x5afc, {0, 0, 4}},  // m68k_op_trappl
    {run<op_trapcc<MI, 2>>, 0xffff, 0x5bfa, {0, 0, 6}},  // m68k_op_trapmi_w
    {run<op_trapcc<MI, 4>>, 0xffff, 0x5bfb, {0, 0, 8}},  // m68k_op_trapmi_l
    {run<op_trapcc<MI, 0>>, 0xffff, 0x5bfc, {0, 0, 4}},  // m68k_op_trapmi
    {run<op_trapcc<GE, 2>>, 0xffff, 0x5cfa, {0, 0, 6}},  // m68k_op_trapge_w
    {run<op_trapcc<GE, 4>>, 0xffff, 0x5cfb, {0, 0, 8}},  // m68k_op_trapge_l
    {run<op_trapcc<GE, 0>>, 0xffff, 0x5cfc, {0, 0, 4}},  // m68k_op_trapge
    {run<op_trapcc<LT, 2>>, 0xffff, 0x5dfa, {0, 0, 6}},  // m68k_op_traplt_w
    {run<op_trapcc<LT, 4>>, 0xffff, 0x5dfb, {0, 0, 8}},  // m68k_op_traplt_l
    {run<op_trapcc<LT, 0>>, 0xffff, 0x5dfc, {0, 0, 4}},  // m68k_op_traplt
    {run<op_trapcc<GT, 2>>, 0xffff, 0x5efa, {0, 0, 6}},  // m68k_op_trapgt_w
    {run<op_trapcc<GT, 4>>, 0xffff, 0x5efb, {0, 0, 8}},  // m68k_op_trapgt_l
    {run<op_trapcc<GT, 0>>, 0xffff, 0x5efc, {0, 0, 4}},  // m68k_op_trapgt
    {run<op_trapcc<LE, 2>>, 0xffff, 0x5ffa, {0, 0, 6}},  // m68k_op_traple_w
    {run<op_trapcc<LE, 4>>, 0xffff, 0x5ffb, {0, 0, 8}},  // m68k_op_traple_l
    {run<op_trapcc<LE, 0>>, 0xffff, 0x5ffc, {0, 0, 4}},  // m68k_op_traple
    {run<op_trapv>, 0xffff, 0x4e76, {4, 4, 4}},  // m68k_op_trapv
    {run<op_unary<TST, 1, POSTINC7>>, 0xffff, 0x4a1f, {8, 8, 6}},  // m68k_op_tst_b_postinc_a7
    {run<op_unary<TST, 1, PREDEC7>>, 0xffff, 0x4a27, {10, 10, 7}},  // m68k_op_tst_b_predec_a7
    {run<op_unary<TST, 1, ABSW>>, 0xffff, 0x4a38, {12, 12, 6}},  // m68k_op_tst_b_absw
    {run<op_unary<TST, 1, ABSL>>, 0xffff, 0x4a39, {16, 16, 6}},  // m68k_op_tst_b_absl
    {run<op_unary<TST, 1, PCDISP>>, 0xffff, 0x4a3a, {0, 0, 7}},  // m68k_op_tst_b_pcdisp
    {run<op_unary<TST, 1, PCINDEX>>, 0xffff, 0x4a3b, {0, 0, 9}},  // m68k_op_tst_b_pcindex
    {run<op_unary<TST, 1, IMM>>, 0xffff, 0x4a3c, {0, 0, 6}},  // m68k_op_tst_b_imm
    {run<op_unary<TST, 2, ABSW>>, 0xffff, 0x4a78, {12, 12, 6}},  // m68k_op_tst_w_absw
    {run<op_unary<TST, 2, ABSL>>, 0xffff, 0x4a79, {16, 16, 6}},  // m68k_op_tst_w_absl
    {run<op_unary<TST, 2, PCDISP>>, 0xffff, 0x4a7a, {0, 0, 7}},  // m68k_op_tst_w_pcdisp
    {run<op_unary<TST, 2, PCINDEX>>, 0xffff, 0x4a7b, {0, 0, 9}},  // m68k_op_tst_w_pcindex
    {run<op_unary<TST, 2, IMM>>, 0xffff, 0x4a7c, {0, 0, 6}},  // m68k_op_tst_w_imm
    {run<op_unary<TST, 4, ABSW>>, 0xffff, 0x4ab8, {16, 16, 6}},  // m68k_op_tst_l_absw
    {run<op_unary<TST, 4, ABSL>>, 0xffff, 0x4ab9, {20, 20, 6}},  // m68k_op_tst_l_absl
    {run<op_unary<TST, 4, PCDISP>>, 0xffff, 0x4aba, {0, 0, 7}},  // m68k_op_tst_l_pcdisp
    {run<op_unary<TST, 4, PCINDEX>>, 0xffff, 0x4abb, {0, 0, 9}},  // m68k_op_tst_l_pcindex
    {run<op_unary<TST, 4, IMM>>, 0xffff, 0x4abc, {0, 0, 6}},  // m68k_op_tst_l_imm
    {run<op_unlk<true>>, 0xffff, 0x4e5f, {12, 12, 6}},  // m68k_op_unlk_a7
    {run<op_bcd_mem<UNPK, true, true>>, 0xffff, 0x8f8f, {0, 0, 13}},  // m68k_op_unpk_predec_a7_predec_a7
    {run<op_move<1, POSTINC7, POSTINC7>>, 0xffff, 0x1edf, {12, 12, 8}},  // m68k_op_move_b_postinc_a7_postinc_a7
    {run<op_move<1, PREDEC7, POSTINC7>>, 0xffff, 0x1ee7, {14, 14, 9}},  // m68k_op_move_b_predec_a7_postinc_a7
    {run<op_move<1, POSTINC7, PREDEC7>>, 0xffff, 0x1f1f, {12, 12, 9}},  // m68k_op_move_b_postinc_a7_predec_a7
    {run<op_move<1, PREDEC7, PREDEC7>>, 0xffff, 0x1f27, {14, 14, 10}},  // m68k_op_move_b_predec_a7_predec_a7
    {run<op_callm<ABSW>>, 0xffff, 0x06f8, {0, 0, 64}},  // m68k_op_callm_absw
    {run<op_callm<ABSL>>, 0xffff, 0x06f9, {0, 0, 64}},  // m68k_op_callm_absl
    {run<op_callm<PCDISP>>, 0xffff, 0x06fa, {0, 0, 65}},  // m68k_op_callm_pcdisp
    {run<op_callm<PCINDEX>>, 0xffff, 0x06fb, {0, 0, 67}},  // m68k_op_callm_pcindex
    {op_illegal, 0xffff, 0x4afc, {4, 4, 4}},  // m68k_op_illegal
    {run<op_imm_ea<ADD, 1, POSTINC7>>, 0xffff, 0x061f, {16, 16, 8}},  // m68k_op_addi_b_postinc_a7
    {run<op_imm_ea<ADD, 1, PREDEC7>>, 0xffff, 0x0627, {18, 18, 9}},  // m68k_op_addi_b_predec_a7
    {run<op_imm_ea<ADD, 1, ABSW>>, 0xffff, 0x0638, {20, 20, 8}},  // m68k_op_addi_b_absw
    {run<op_imm_ea<ADD, 1, ABSL>>, 0xffff, 0x0639, {24, 24, 8}},  // m68k_op_addi_b_absl
    {run<op_imm_ea<ADD, 2, ABSW>>, 0xffff, 0x0678, {20, 20, 8}},  // m68k_op_addi_w_absw
    {run<op_imm_ea<ADD, 2, ABSL>>, 0xffff, 0x0679, {24, 24, 8}},  // m68k_op_addi_w_absl
    {run<op_imm_ea<ADD, 4, ABSW>>, 0xffff, 0x06b8, {32, 32, 8}},  // m68k_op_addi_l_absw
    {run<op_imm_ea<ADD, 4, ABSL>>, 0xffff, 0x06b9, {36, 36, 8}},  // m68k_op_addi_l_absl
    {run<op_bcd_mem<ABCD, true, true>>, 0xffff, 0xcf0f, {18, 18, 16}},  // m68k_op_abcd_mm_axy7
    {run<op_x_mem<ADD, 1, true, true>>, 0xffff, 0xdf0f, {18, 18, 12}},  // m68k_op_addx_b_mm_axy7
    {run<op_imm_ea<AND, 1, POSTINC7>>, 0xffff, 0x021f, {16, 16, 8}},  // m68k_op_andi_b_postinc_a7
    {run<op_imm_ea<AND, 1, PREDEC7>>, 0xffff, 0x0227, {18, 18, 9}},  // m68k_op_andi_b_predec_a7
    {run<op_imm_ea<AND, 1, ABSW>>, 0xffff, 0x0238, {20, 20, 8}},  // m68k_op_andi_b_absw
    {run<op_imm_ea<AND, 2, ABSW>>, 0xffff, 0x0278, {20, 20, 8}},  // m68k_op_andi_w_absw
    {run<op_imm_ea<AND, 4, ABSW>>, 0xffff, 0x02b8, {32, 32, 8}},  // m68k_op_andi_l_absw
    {run<op_imm_ea<AND, 1, ABSL>>, 0xffff, 0x0239, {24, 24, 8}},  // m68k_op_andi_b_absl
    {run<op_imm_ea<AND, 2, ABSL>>, 0xffff, 0x0279, {24, 24, 8}},  // m68k_op_andi_w_absl
    {run<op_imm_ea<AND, 4, ABSL>>, 0xffff, 0x02b9, {36, 36, 8}},  // m68k_op_andi_l_absl
    {run<op_logic_ccr<AND>>, 0xffff, 0x023c, {20, 16, 12}},  // m68k_op_andi_ccr
    {run<op_logic_sr<AND>>, 0xffff, 0x027c, {20, 16, 12}},  // m68k_op_andi_sr
    {run<op_bcc<HI, 16>>, 0xffff, 0x6200, {10, 10, 6}},  // m68k_op_bhi_16
    {run<op_bcc<LS, 16>>, 0xffff, 0x6300, {10, 10, 6}},  // m68k_op_bls_16
    {run<op_bcc<CC, 16>>, 0xffff, 0x6400, {10, 10, 6}},  // m68k_op_bcc_16
    {run<op_bcc<CS, 16>>, 0xffff, 0x6500, {10, 10, 6}},  // m68k_op_bcs_16
    {run<op_bcc<NE, 16>>, 0xffff, 0x6600, {10, 10, 6}},  // m68k_op_bne_16
    {run<op_bcc<EQ, 16>>, 0xffff, 0x6700, {10, 10, 6}},  // m68k_op_beq_16
    {run<op_bcc<VC, 16>>, 0xffff, 0x6800, {10, 10, 6}},  // m68k_op_bvc_16
    {run<op_bcc<VS, 16>>, 0xffff, 0x6900, {10, 10, 6}},  // m68k_op_bvs_16
    {run<op_bcc<PL, 16>>, 0xffff, 0x6a00, {10, 10, 6}},  // m68k_op_bpl_16
    {run<op_bcc<MI, 16>>, 0xffff, 0x6b00, {10, 10, 6}},  // m68k_op_bmi_16
    {run<op_bcc<GE, 16>>, 0xffff, 0x6c00, {10, 10, 6}},  // m68k_op_bge_16
    {run<op_bcc<LT, 16>>, 0xffff, 0x6d00, {10, 10, 6}},  // m68k_op_blt_16
    {run<op_bcc<GT, 16>>, 0xffff, 0x6e00, {10, 10, 6}},  // m68k_op_bgt_16
    {run<op_bcc<LE, 16>>, 0xffff, 0x6f00, {10, 10, 6}},  // m68k_op_ble_16
    {run<op_bcc<HI, 32>>, 0xffff, 0x62ff, {0, 0, 6}},  // m68k_op_bhi_32
    {run<op_bcc<LS, 32>>, 0xffff, 0x63ff, {0, 0, 6}},  // m68k_op_bls_32
    {run<op_bcc<CC, 32>>, 0xffff, 0x64ff, {0, 0, 6}},  // m68k_op_bcc_32
    {run<op_bcc<CS, 32>>, 0xffff, 0x65ff, {0, 0, 6}},  // m68k_op_bcs_32
    {run<op_bcc<NE, 32>>, 0xffff, 0x66ff, {0, 0, 6}},  // m68k_op_bne_32
    {run<op_bcc<EQ, 32>>, 0xffff, 0x67ff, {0, 0, 6}},  // m68k_op_beq_32
    {run<op_bcc<VC, 32>>, 0xffff, 0x68ff, {0, 0, 6}},  // m68k_op_bvc_32
    {run<op_bcc<VS, 32>>, 0xffff, 0x69ff, {0, 0, 6}},  // m68k_op_bvs_32
    {run<op_bcc<PL, 32>>, 0xffff, 0x6aff, {0, 0, 6}},  // m68k_op_bpl_32
    {run<op_bcc<MI, 32>>, 0xffff, 0x6bff, {0, 0, 6}},  // m68k_op_bmi_32
    {run<op_bcc<GE, 32>>, 0xffff, 0x6cff, {0, 0, 6}},  // m68k_op_bge_32
    {run<op_bcc<LT, 32>>, 0xffff, 0x6dff, {0, 0, 6}},  // m68k_op_blt_32
    {run<op_bcc<GT, 32>>, 0xffff, 0x6eff, {0, 0, 6}},  // m68k_op_bgt_32
    {run<op_bcc<LE, 32>>, 0xffff, 0x6fff, {0, 0, 6}},  // m68k_op_ble_32
    {run<op_bra<16>>, 0xffff, 0x6000, {10, 10, 10}},  // m68k_op_bra_16
    {run<op_bra<32>>, 0xffff, 0x60ff, {0, 0, 10}},  // m68k_op_bra_32
    {run<op_bsr<16>>, 0xffff, 0x6100, {18, 18, 7}},  // m68k_op_bsr_16
    {run<op_bsr<32>>, 0xffff, 0x61ff, {0, 0, 7}},  // m68k_op_bsr_32
    {run<op_shift_mem<ARITH, false, ABSW>>, 0xffff, 0xe0f8, {16, 16, 9}},  // m68k_op_asr_w_absw
    {run<op_shift_mem<ARITH, true, ABSW>>, 0xffff, 0xe1f8, {16, 16, 10}},  // m68k_op_asl_w_absw
    {run<op_shift_mem<ARITH, false, ABSL>>, 0xffff, 0xe0f9, {20, 20, 9}},  // m68k_op_asr_w_absl
    {run<op_shift_mem<ARITH, true, ABSL>>, 0xffff, 0xe1f9, {20, 20, 10}},  // m68k_op_asl_w_absl
    {run<op_shift_mem<LOGIC, false, ABSW>>, 0xffff, 0xe2f8, {16, 16, 9}},  // m68k_op_lsr_w_absw
    {run<op_shift_mem<LOGIC, true, ABSW>>, 0xffff, 0xe3f8, {16, 16, 9}},  // m68k_op_lsl_w_absw
    {run<op_shift_mem<LOGIC, false, ABSL>>, 0xffff, 0xe2f9, {20, 20, 9}},  // m68k_op_lsr_w_absl
    {run<op_shift_mem<LOGIC, true, ABSL>>, 0xffff, 0xe3f9, {20, 20, 9}},  // m68k_op_lsl_w_absl
    {run<op_bit<BTST, false, POSTINC7>>, 0xffff, 0x081f, {12, 12, 8}},  // m68k_op_btst_imm_postinc_a7
    {run<op_bit<BCHG, false, POSTINC7>>, 0xffff, 0x085f, {16, 16, 8}},  // m68k_op_bchg_imm_postinc_a7
    {run<op_bit<BCLR, false, POSTINC7>>, 0xffff, 0x089f, {16, 16, 8}},  // m68k_op_bclr_imm_postinc_a7
    {run<op_bit<BSET, false, POSTINC7>>, 0xffff, 0x08df, {16, 16, 8}},  // m68k_op_bset_imm_postinc_a7
    {run<op_bit<BTST, false, PREDEC7>>, 0xffff, 0x0827, {14, 14, 9}},  // m68k_op_btst_imm_predec_a7
    {run<op_bit<BCHG, false, PREDEC7>>, 0xffff, 0x0867, {18, 18, 9}},  // m68k_op_bchg_imm_predec_a7
    {run<op_bit<BCLR, false, PREDEC7>>, 0xffff, 0x08a7, {18, 18, 9}},  // m68k_op_bclr_imm_predec_a7
    {run<op_bit<BSET, false, PREDEC7>>, 0xffff, 0x08e7, {18, 18, 9}},  // m68k_op_bset_imm_predec_a7
    {run<op_bit<BTST, false, ABSW>>, 0xffff, 0x0838, {16, 16, 8}},  // m68k_op_btst_imm_absw
    {run<op_bit<BCHG, false, ABSW>>, 0xffff, 0x0878, {20, 20, 8}},  // m68k_op_bchg_imm_absw
    {run<op_bit<BCLR, false, ABSW>>, 0xffff, 0x08b8, {20, 20, 8}},  // m68k_op_bclr_imm_absw
    {run<op_bit<BSET, false, ABSW>>, 0xffff, 0x08f8, {20, 20, 8}},  // m68k_op_bset_imm_absw
    {run<op_bit<BTST, false, ABSL>>, 0xffff, 0x0839, {20, 20, 8}},  // m68k_op_btst_imm_absl
    {run<op_bit<BCHG, false, ABSL>>, 0xffff, 0x0879, {24, 24, 8}},  // m68k_op_bchg_imm_absl
    {run<op_bit<BCLR, false, ABSL>>, 0xffff, 0x08b9, {24, 24, 8}},  // m68k_op_bclr_imm_absl
    {run<op_bit<BSET, false, ABSL>>, 0xffff, 0x08f9, {24, 24, 8}},  // m68k_op_bset_imm_absl
    {run<op_bit<BTST, false, PCDISP>>, 0xffff, 0x083a, {16, 16, 9}},  // m68k_op_btst_imm_pcdisp
    {run<op_bit<BTST, false, PCINDEX>>, 0xffff, 0x083b, {18, 18, 11}},  // m68k_op_btst_imm_pcindex
    {run<op_bf<BFTST, ABSW>>, 0xffff, 0xe8f8, {0, 0, 17}},  // m68k_op_bftst_absw
    {run<op_bf<BFTST, ABSL>>, 0xffff, 0xe8f9, {0, 0, 17}},  // m68k_op_bftst_absl
    {run<op_bf<BFTST, PCDISP>>, 0xffff, 0xe8fa, {0, 0, 18}},  // m68k_op_bftst_pcdisp
    {run<op_bf<BFTST, PCINDEX>>, 0xffff, 0xe8fb, {0, 0, 20}},  // m68k_op_bftst_pcindex
    {run<op_bf<BFEXTU, ABSW>>, 0xffff, 0xe9f8, {0, 0, 19}},  // m68k_op_bfextu_absw
    {run<op_bf<BFEXTU, ABSL>>, 0xffff, 0xe9f9, {0, 0, 19}},  // m68k_op_bfextu_absl
    {run<op_bf<BFEXTU, PCDISP>>, 0xffff, 0xe9fa, {0, 0, 20}},  // m68k_op_bfextu_pcdisp
    {run<op_bf<BFEXTU, PCINDEX>>, 0xffff, 0xe9fb, {0, 0, 22}},  // m68k_op_bfextu_pcindex
    {run<op_bf<BFCHG, ABSW>>, 0xffff, 0xeaf8, {0, 0, 24}},  // m68k_op_bfchg_absw
    {run<op_bf<BFCHG, ABSL>>, 0xffff, 0xeaf9, {0, 0, 24}},  // m68k_op_bfchg_absl
    {run<op_bf<BFEXTS, ABSW>>, 0xffff, 0xebf8, {0, 0, 19}},  // m68k_op_bfexts_absw
    {run<op_bf<BFEXTS, ABSL>>, 0xffff, 0xebf9, {0, 0, 19}},  // m68k_op_bfexts_absl
    {run<op_bf<BFEXTS, PCDISP>>, 0xffff, 0xebfa, {0, 0, 20}},  // m68k_op_bfexts_pcdisp
    {run<op_bf<BFEXTS, PCINDEX>>, 0xffff, 0xebfb, {0, 0, 22}},  // m68k_op_bfexts_pcindex
    {run<op_bf<BFCLR, ABSW>>, 0xffff, 0xecf8, {0, 0, 24}},  // m68k_op_bfclr_absw
    {run<op_bf<BFCLR, ABSL>>, 0xffff, 0xecf9, {0, 0, 24}},  // m68k_op_bfclr_absl
    {run<op_bf<BFFFO, ABSW>>, 0xffff, 0xedf8, {0, 0, 32}},  // m68k_op_bfffo_absw
    {run<op_bf<BFFFO, ABSL>>, 0xffff, 0xedf9, {0, 0, 32}},  // m68k_op_bfffo_absl
    {run<op_bf<BFFFO, PCDISP>>, 0xffff, 0xedfa, {0, 0, 33}},  // m68k_op_bfffo_pcdisp
    {run<op_bf<BFFFO, PCINDEX>>, 0xffff, 0xedfb, {0, 0, 35}},  // m68k_op_bfffo_pcindex
    {run<op_bf<BFSET, ABSW>>, 0xffff, 0xeef8, {0, 0, 24}},  // m68k_op_bfset_absw
    {run<op_bf<BFSET, ABSL>>, 0xffff, 0xeef9, {0, 0, 24}},  // m68k_op_bfset_absl
    {run<op_bf<BFINS, ABSW>>, 0xffff, 0xeff8, {0, 0, 21}},  // m68k_op_bfins_absw
    {run<op_bf<BFINS, ABSL>>, 0xffff, 0xeff9, {0, 0, 21}},  // m68k_op_bfins_absl
    {run<op_cas<1, POSTINC7>>, 0xffff, 0x0adf, {0, 0, 16}},  // m68k_op_cas_b_postinc_a7
    {run<op_cas<1, PREDEC7>>, 0xffff, 0x0ae7, {0, 0, 17}},  // m68k_op_cas_b_predec_a7
    {run<op_cas<1, ABSW>>, 0xffff, 0x0af8, {0, 0, 16}},  // m68k_op_cas_b_absw
    {run<op_cas<2, ABSW>>, 0xffff, 0x0cf8, {0, 0, 16}},  // m68k_op_cas_w_absw
    {run<op_cas<4, ABSW>>, 0xffff, 0x0ef8, {0, 0, 16}},  // m68k_op_cas_l_absw
    {run<op_cas<1, ABSL>>, 0xffff, 0x0af9, {0, 0, 16}},  // m68k_op_cas_b_absl
    {run<op_cas<2, ABSL>>, 0xffff, 0x0cf9, {0, 0, 16}},  // m68k_op_cas_w_absl
    {run<op_cas<4, ABSL>>, 0xffff, 0x0ef9, {0, 0, 16}},  // m68k_op_cas_l_absl
    {run<op_cas2<2>>, 0xffff, 0x0cfc, {0, 0, 12}},  // m68k_op_cas2_w
    {run<op_cas2<4>>, 0xffff, 0x0efc, {0, 0, 12}},  // m68k_op_cas2_l
    {run<op_chk2<1, ABSW>>, 0xffff, 0x00f8, {0, 0, 22}},  // m68k_op_chk2cmp2_b_absw
    {run<op_chk2<2, ABSW>>, 0xffff, 0x02f8, {0, 0, 22}},  // m68k_op_chk2cmp2_w_absw
    {run<op_chk2<4, ABSW>>, 0xffff, 0x04f8, {0, 0, 22}},  // m68k_op_chk2cmp2_l_absw
    {run<op_chk2<1, ABSL>>, 0xffff, 0x00f9, {0, 0, 22}},  // m68k_op_chk2cmp2_b_absl
    {run<op_chk2<2, ABSL>>, 0xffff, 0x02f9, {0, 0, 22}},  // m68k_op_chk2cmp2_w_absl
    {run<op_chk2<4, ABSL>>, 0xffff, 0x04f9, {0, 0, 22}},  // m68k_op_chk2cmp2_l_absl
    {run<op_chk2<1, PCDISP>>, 0xffff, 0x00fa, {0, 0, 23}},  // m68k_op_chk2cmp2_b_pcdisp
    {run<op_chk2<2, PCDISP>>, 0xffff, 0x02fa, {0, 0, 23}},  // m68k_op_chk2cmp2_w_pcdisp
    {run<op_chk2<4, PCDISP>>, 0xffff, 0x04fa, {0, 0, 23}},  // m68k_op_chk2cmp2_l_pcdisp
    {run<op_chk2<1, PCINDEX>>, 0xffff, 0x00fb, {0, 0, 23}},  // m68k_op_chk2cmp2_b_pcindex
    {run<op_chk2<2, PCINDEX>>, 0xffff, 0x02fb, {0, 0, 23}},  // m68k_op_chk2cmp2_w_pcindex
    {run<op_chk2<4, PCINDEX>>, 0xffff, 0x04fb, {0, 0, 23}},  // m68k_op_chk2cmp2_l_pcindex
    {run<op_unary<CLR, 1, POSTINC7>>, 0xffff, 0x421f, {12, 8, 8}},  // m68k_op_clr_b_postinc_a7
    {run<op_unary<CLR, 1, PREDEC7>>, 0xffff, 0x4227, {14, 10, 9}},  // m68k_op_clr_b_predec_a7
    {run<op_unary<CLR, 1, ABSW>>, 0xffff, 0x4238, {16, 12, 8}},  // m68k_op_clr_b_absw
    {run<op_unary<CLR, 2, ABSW>>, 0xffff, 0x4278, {16, 12, 8}},  // m68k_op_clr_w_absw
    {run<op_unary<CLR, 4, ABSW>>, 0xffff, 0x42b8, {24, 16, 8}},  // m68k_op_clr_l_absw
    {run<op_unary<CLR, 1, ABSL>>, 0xffff, 0x4239, {20, 14, 8}},  // m68k_op_clr_b_absl
    {run<op_unary<CLR, 2, ABSL>>, 0xffff, 0x4279, {20, 14, 8}},  // m68k_op_clr_w_absl
    {run<op_unary<CLR, 4, ABSL>>, 0xffff, 0x42b9, {28, 20, 8}},  // m68k_op_clr_l_absl
    {run<op_imm_ea<CMP, 1, POSTINC7>>, 0xffff, 0x0c1f, {12, 12, 6}},  // m68k_op_cmpi_b_postinc_a7
    {run<op_imm_ea<CMP, 1, PREDEC7>>, 0xffff, 0x0c27, {14, 14, 7}},  // m68k_op_cmpi_b_predec_a7
    {run<op_imm_ea<CMP, 1, ABSW>>, 0xffff, 0x0c38, {16, 16, 6}},  // m68k_op_cmpi_b_absw
    {run<op_imm_ea<CMP, 2, ABSW>>, 0xffff, 0x0c78, {16, 16, 6}},  // m68k_op_cmpi_w_absw
    {run<op_imm_ea<CMP, 4, ABSW>>, 0xffff, 0x0cb8, {24, 24, 6}},  // m68k_op_cmpi_l_absw
    {run<op_imm_ea<CMP, 1, ABSL>>, 0xffff, 0x0c39, {20, 20, 6}},  // m68k_op_cmpi_b_absl
    {run<op_imm_ea<CMP, 2, ABSL>>, 0xffff, 0x0c79, {20, 20, 6}},  // m68k_op_cmpi_w_absl
    {run<op_imm_ea<CMP, 4, ABSL>>, 0xffff, 0x0cb9, {28, 28, 6}},  // m68k_op_cmpi_l_absl
    {run<op_imm_ea<CMP, 1, PCDISP>>, 0xffff, 0x0c3a, {0, 0, 7}},  // m68k_op_cmpi_b_pcdisp
    {run<op_imm_ea<CMP, 2, PCDISP>>, 0xffff, 0x0c7a, {0, 0, 7}},  // m68k_op_cmpi_w_pcdisp
    {run<op_imm_ea<CMP, 4, PCDISP>>, 0xffff, 0x0cba, {0, 0, 7}},  // m68k_op_cmpi_l_pcdisp
    {run<op_imm_ea<CMP, 1, PCINDEX>>, 0xffff, 0x0c3b, {0, 0, 9}},  // m68k_op_cmpi_b_pcindex
    {run<op_imm_ea<CMP, 2, PCINDEX>>, 0xffff, 0x0c7b, {0, 0, 9}},  // m68k_op_cmpi_w_pcindex
    {run<op_imm_ea<CMP, 4, PCINDEX>>, 0xffff, 0x0cbb, {0, 0, 9}},  // m68k_op_cmpi_l_pcindex
    {run<op_cmpm<1, true, true>>, 0xffff, 0xbf0f, {12, 12, 9}},  // m68k_op_cmpm_b_mm_axy7
    {run<op_div_l<ABSW>>, 0xffff, 0x4c78, {0, 0, 88}},  // m68k_op_div_l_absw
    {run<op_div_l<ABSL>>, 0xffff, 0x4c79, {0, 0, 88}},  // m68k_op_div_l_absl
    {run<op_div_l<PCDISP>>, 0xffff, 0x4c7a, {0, 0, 89}},  // m68k_op_div_l_pcdisp
    {run<op_div_l<PCINDEX>>, 0xffff, 0x4c7b, {0, 0, 91}},  // m68k_op_div_l_pcindex
    {run<op_div_l<IMM>>, 0xffff, 0x4c7c, {0, 0, 88}},  // m68k_op_div_l_imm
    {run<op_imm_ea<EOR, 1, POSTINC7>>, 0xffff, 0x0a1f, {16, 16, 8}},  // m68k_op_eori_b_postinc_a7
    {run<op_imm_ea<EOR, 1, PREDEC7>>, 0xffff, 0x0a27, {18, 18, 9}},  // m68k_op_eori_b_predec_a7
    {run<op_imm_ea<EOR, 1, ABSW>>, 0xffff, 0x0a38, {20, 20, 8}},  // m68k_op_eori_b_absw
    {run<op_imm_ea<EOR, 1, ABSL>>, 0xffff, 0x0a39, {24, 24, 8}},  // m68k_op_eori_b_absl
    {run<op_imm_ea<EOR, 2, ABSW>>, 0xffff, 0x0a78, {20, 20, 8}},  // m68k_op_eori_w_absw
    {run<op_imm_ea<EOR, 2, ABSL>>, 0xffff, 0x0a79, {24, 24, 8}},  // m68k_op_eori_w_absl
    {run<op_imm_ea<EOR, 4, ABSW>>, 0xffff, 0x0ab8, {32, 32, 8}},  // m68k_op_eori_l_absw
    {run<op_imm_ea<EOR, 4, ABSL>>, 0xffff, 0x0ab9, {36, 36, 8}},  // m68k_op_eori_l_absl
    {run<op_logic_ccr<EOR>>, 0xffff, 0x0a3c, {20, 16, 12}},  // m68k_op_eori_ccr
    {run<op_logic_sr<EOR>>, 0xffff, 0x0a7c, {20, 16, 12}},  // m68k_op_eori_sr
    {run<op_jmp<ABSW>>, 0xffff, 0x4ef8, {10, 10, 4}},  // m68k_op_jmp_absw
    {run<op_jsr<ABSW>>, 0xffff, 0x4eb8, {18, 18, 4}},  // m68k_op_jsr_absw
    {run<op_jmp<ABSL>>, 0xffff, 0x4ef9, {12, 12, 4}},  // m68k_op_jmp_absl
    {run<op_jsr<ABSL>>, 0xffff, 0x4eb9, {20, 20, 4}},  // m68k_op_jsr_absl
    {run<op_jmp<PCDISP>>, 0xffff, 0x4efa, {10, 10, 5}},  // m68k_op_jmp_pcdisp
    {run<op_jsr<PCDISP>>, 0xffff, 0x4eba, {18, 18, 5}},  // m68k_op_jsr_pcdisp
    {run<op_jmp<PCINDEX>>, 0xffff, 0x4efb, {14, 14, 7}},  // m68k_op_jmp_pcindex
    {run<op_jsr<PCINDEX>>, 0xffff, 0x4ebb, {22, 22, 7}},  // m68k_op_jsr_pcindex
    {run<op_link<2, true>>, 0xffff, 0x4e57, {16, 16, 5}},  // m68k_op_link_w_a7
    {run<op_link<4, true>>, 0xffff, 0x480f, {0, 0, 6}},  // m68k_op_link_l_a7
    {run<op_move<1, POSTINC7, ABSW>>, 0xffff, 0x11df, {16, 16, 8}},  // m68k_op_move_b_postinc_a7_absw
    {run<op_move<1, POSTINC7, ABSL>>, 0xffff, 0x13df, {20, 20, 10}},  // m68k_op_move_b_postinc_a7_absl
    {run<op_move<1, PREDEC7, ABSW>>, 0xffff, 0x11e7, {18, 18, 9}},  // m68k_op_move_b_predec_a7_absw
    {run<op_move<1, PREDEC7, ABSL>>, 0xffff, 0x13e7, {22, 22, 11}},  // m68k_op_move_b_predec_a7_absl
    {run<op_move<1, ABSW, POSTINC7>>, 0xffff, 0x1ef8, {16, 16, 8}},  // m68k_op_move_b_absw_postinc_a7
    {run<op_move<1, ABSW, PREDEC7>>, 0xffff, 0x1f38, {16, 16, 9}},  // m68k_op_move_b_absw_predec_a7
    {run<op_move<1, ABSW, ABSW>>, 0xffff, 0x11f8, {20, 20, 8}},  // m68k_op_move_b_absw_absw
    {run<op_move<1, ABSW, ABSL>>, 0xffff, 0x13f8, {24, 24, 10}},  // m68k_op_move_b_absw_absl
    {run<op_move<1, ABSL, POSTINC7>>, 0xffff, 0x1ef9, {20, 20, 8}},  // m68k_op_move_b_absl_postinc_a7
    {run<op_move<1, ABSL, PREDEC7>>, 0xffff, 0x1f39, {20, 20, 9}},  // m68k_op_move_b_absl_predec_a7
    {run<op_move<1, ABSL, ABSW>>, 0xffff, 0x11f9, {24, 24, 8}},  // m68k_op_move_b_absl_absw
    {run<op_move<1, ABSL, ABSL>>, 0xffff, 0x13f9, {28, 28, 10}},  // m68k_op_move_b_absl_absl
    {run<op_move<1, PCDISP, POSTINC7>>, 0xffff, 0x1efa, {16, 16, 9}},  // m68k_op_move_b_pcdisp_postinc_a7
    {run<op_move<1, PCDISP, PREDEC7>>, 0xffff, 0x1f3a, {16, 16, 10}},  // m68k_op_move_b_pcdisp_predec_a7
    {run<op_move<1, PCDISP, ABSW>>, 0xffff, 0x11fa, {20, 20, 9}},  // m68k_op_move_b_pcdisp_absw
    {run<op_move<1, PCDISP, ABSL>>, 0xffff, 0x13fa, {24, 24, 11}},  // m68k_op_move_b_pcdisp_absl
    {run<op_move<1, PCINDEX, POSTINC7>>, 0xffff, 0x1efb, {18, 18, 11}},  // m68k_op_move_b_pcindex_postinc_a7
    {run<op_move<1, PCINDEX, PREDEC7>>, 0xffff, 0x1f3b, {18, 18, 12}},  // m68k_op_move_b_pcindex_predec_a7
    {run<op_move<1, PCINDEX, ABSW>>, 0xffff, 0x11fb, {22, 22, 11}},  // m68k_op_move_b_pcindex_absw
    {run<op_move<1, PCINDEX, ABSL>>, 0xffff, 0x13fb, {26, 26, 13}},  // m68k_op_move_b_pcindex_absl
    {run<op_move<1, IMM, POSTINC7>>, 0xffff, 0x1efc, {12, 12, 6}},  // m68k_op_move_b_imm_postinc_a7
    {run<op_move<1, IMM, PREDEC7>>, 0xffff, 0x1f3c, {12, 12, 7}},  // m68k_op_move_b_imm_predec_a7
    {run<op_move<1, IMM, ABSW>>, 0xffff, 0x11fc, {16, 16, 6}},  // m68k_op_move_b_imm_absw
    {run<op_move<1, IMM, ABSL>>, 0xffff, 0x13fc, {20, 20, 8}},  // m68k_op_move_b_imm_absl
    {nullptr, 0, 0, {0, 0, 0}},
};

// The subtraction leaves out the closing null row, so valid indexes run from 0 to the count minus
// one. The count follows the array by itself when rows are added, provided the null row stays last
// and stays single.
const size_t m68k_opcode_row_count = sizeof m68k_opcode_rows / sizeof m68k_opcode_rows[0] - 1;
