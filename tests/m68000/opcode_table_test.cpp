// The jump table built from the opcode rows: every word served once, the illegal-instruction handler where
// the 68000 defines nothing, and a sample of rows executed at their charges.
#include "cpu/m68000/m68000_dispatch.h"
#include "m68000_fixture.h"
#include "support/case_name.h"

#include <gtest/gtest.h>

#include <set>

TEST(M68000OpcodeTable, NoOpcodeWordIsClaimedByTwoRows) { EXPECT_EQ(m68000_build_jump_table(), 0); }

TEST(M68000OpcodeTable, IllegalOpcodesPerLine)
{
    ASSERT_EQ(m68000_build_jump_table(), 0);
    // The undefined encodings of each opcode line; lines 6, 7, A and F have none.
    const int expected[16] = {1108, 1046, 558, 558, 2062, 384, 0, 0, 840, 328, 0, 264, 648, 328, 688, 0};
    int counted[16] = {};
    for (uint32_t opcode = 0; opcode < 65536; ++opcode)
        counted[opcode >> 12] += m68000_jump_table[opcode] == m68000_illegal_handler;
    for (int line = 0; line < 16; ++line)
        EXPECT_EQ(counted[line], expected[line]) << "line " << line;
}

TEST(M68000OpcodeTable, LineAAndLineFEachHaveOneHandler)
{
    ASSERT_EQ(m68000_build_jump_table(), 0);
    for (uint32_t line : {0xA000u, 0xF000u}) {
        std::set<M68000Handler> handlers;
        for (uint32_t opcode = line; opcode < line + 0x1000; ++opcode)
            handlers.insert(m68000_jump_table[opcode]);
        EXPECT_EQ(handlers.size(), 1u);
        EXPECT_NE(*handlers.begin(), m68000_illegal_handler);
    }
}

struct RowCase {
    uint16_t opcode;
    const char* instruction;
    int cycles;   // executed from the state below; -1: served by the illegal-instruction handler (38 in all)
};

// Every extension word is 0x0002 (an immediate 2, displacement 2, mask bit 1, an even address 0x00020002);
// the address registers point into words of 1, so that no divisor is zero; the data registers are 0 and Z is
// clear. Each instruction then takes its row's path: the charge is the row's, plus what its data adds.
class M68000RowCharge : public M68000Test, public ::testing::WithParamInterface<RowCase> {
protected:
    static constexpr uint32_t DATA = 0x002000;
};

TEST_P(M68000RowCharge, ExecutesAtItsCharge)
{
    const RowCase& c = GetParam();
    const M68000OpcodeRow* row = m68000_find_opcode_row(c.opcode);
    EXPECT_EQ(row == nullptr, c.cycles < 0) << c.instruction;
    write_code(CODE, {c.opcode, 0x0002, 0x0002, 0x0002, 0x0002});
    for (uint32_t address = DATA - 0x100; address < DATA + 0x100; address += 2)
        write_word(address, 0x0001);
    set_vector(4, 0x3000);
    reset_at(CODE);
    for (int n = 0; n < 7; ++n)
        a(n) = DATA;
    EXPECT_EQ(step(), c.cycles < 0 ? 38 : c.cycles) << c.instruction;
}

INSTANTIATE_TEST_SUITE_P(
    Sample, M68000RowCharge,
    ::testing::Values(RowCase{0x4AFC, "ILLEGAL", -1}, RowCase{0x42C0, "MOVE CCR,D0 (68010)", 38},
                      RowCase{0x4E74, "RTD (68010)", 38}, RowCase{0x4E7B, "MOVEC (68010)", 38},
                      RowCase{0x1040, "MOVEA.B", -1}, RowCase{0x13FD, "MOVE.B #imm,d16(PC)", -1},
                      RowCase{0x043C, "SUBI to CCR", -1}, RowCase{0x0C3A, "CMPI d16(PC)", -1},
                      RowCase{0x083C, "BTST #n,#imm", -1}, RowCase{0x41C0, "LEA D0,A0", -1},
                      RowCase{0xD008, "ADD.B A0,D0", -1}, RowCase{0x4A7C, "TST.W #imm", -1},
                      RowCase{0xE8C0, "shift memory with bit 11", -1},
                      RowCase{0x7100, "MOVEQ with bit 8", 4}, RowCase{0x1009, "MOVE.B A1,D0", 4},
                      RowCase{0xB008, "CMP.B A0,D0", 4}, RowCase{0x49C3, "EXT.L through 0x49C0", 4},
                      RowCase{0x4A48, "TST.W A0", 4}, RowCase{0x5208, "ADDQ.B #1,A0", 8},
                      RowCase{0x303C, "MOVE.W #imm,D0", 4}, RowCase{0x223C, "MOVE.L #imm,D1", 4},
                      RowCase{0x3300, "MOVE.W D0,-(A1)", 10}, RowCase{0x2310, "MOVE.L (A0),-(A1)", 22},
                      RowCase{0x23F9, "MOVE.L abs.L,abs.L", 36}, RowCase{0x3670, "MOVEA.W d8(A0,Xn),A3", 14},
                      RowCase{0xD549, "ADDX.W -(A1),-(A2)", 18}, RowCase{0x9380, "SUBX.L D0,D1", 8},
                      RowCase{0xC308, "ABCD -(A0),-(A1)", 18}, RowCase{0xB388, "CMPM.L (A0)+,(A1)+", 20},
                      RowCase{0xC348, "EXG A1,A0", 6}, RowCase{0xB381, "EOR.L D1,D1", 12},
                      RowCase{0xB280, "CMP.L D0,D1", 8}, RowCase{0xD0FC, "ADDA.W #imm,A0", 4},
                      RowCase{0x0C90, "CMPI.L #imm,(A0)", 20}, RowCase{0x0281, "ANDI.L #imm,D1", 14},
                      RowCase{0x0081, "ORI.L #imm,D1", 16}, RowCase{0x027C, "ANDI #imm,SR", 20},
                      RowCase{0x0107, "BTST D0,D7", 6}, RowCase{0x013C, "BTST D0,#imm", 4},
                      RowCase{0x08D0, "BSET #n,(A0)", 16}, RowCase{0x0583, "BCLR D2,D3", 10},
                      RowCase{0x01C8, "MOVEP.L D0,d16(A0)", 36}, RowCase{0x43D0, "LEA (A0),A1", 12},
                      RowCase{0x486F, "PEA d16(A7)", 28}, RowCase{0x46FC, "MOVE #imm,SR", 12},
                      RowCase{0x40C0, "MOVE SR,D0", 6}, RowCase{0x50C8, "DBT D0 (condition true: 2 more)", 12},
                      RowCase{0x56D0, "SNE (A0)", 12}, RowCase{0xC0FC, "MULU #imm,D0", 70},
                      RowCase{0x80F0, "DIVU d8(A0,Xn),D0", 145}, RowCase{0x81FB, "DIVS d8(PC,Xn),D0", 160},
                      RowCase{0x4290, "CLR.L (A0)", 14}, RowCase{0x4AD0, "TAS (A0)", 18},
                      RowCase{0x41BC, "CHK #imm,D0", 10}, RowCase{0x4ED0, "JMP (A0)", 16},
                      RowCase{0x4EBB, "JSR d8(PC,Xn)", 32}, RowCase{0x4CD8, "MOVEM.L (A0)+ (one register)", 0 + 8},
                      RowCase{0x48E7, "MOVEM.L -(A7) (one register)", 8 + 8}, RowCase{0x4E56, "LINK A6", 16},
                      RowCase{0xE380, "ASL.L #1,D0", 8}, RowCase{0xE5D0, "ROXL (A0)", 12},
                      RowCase{0x6700, "BEQ.W not taken", 8}, RowCase{0x6100, "BSR.W", 18}),
    NamedBy<&RowCase::instruction>());
