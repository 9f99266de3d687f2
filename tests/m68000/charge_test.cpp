// Cycles the fast 68000 core charges as it executes (not the rows' declared field): the data-dependent
// extras, the fixed multiply and divide times, DBcc's three paths, and the handlers that end a slice when
// the counter reaches exactly zero.
#include "m68000_fixture.h"
#include "support/case_name.h"

namespace {

constexpr uint32_t DATA = 0x002000;

struct ChargeCase {
    const char* instruction;
    std::vector<uint16_t> code;
    uint32_t d0, d1;
    uint16_t sr;          // before the instruction (supervisor; the low byte is the CCR)
    uint16_t data_word;   // at DATA, where A0 points
    int cycles;
};

class M68000Charge : public M68000Test, public ::testing::WithParamInterface<ChargeCase> {
protected:
    void start(const ChargeCase& c)
    {
        write_code(CODE, c.code);
        write_word(DATA, c.data_word);
        reset_at(CODE);
        m68000_set_reg(M68K_IFREG_SR, c.sr);
        d(0) = c.d0;
        d(1) = c.d1;
        a(0) = DATA;
    }
};

TEST_P(M68000Charge, ChargesTheRuleOfItsForm)
{
    const ChargeCase& c = GetParam();
    start(c);
    EXPECT_EQ(step(), c.cycles);
}

INSTANTIATE_TEST_SUITE_P(
    Executed, M68000Charge,
    ::testing::Values(
        // MOVEM: the form's base plus 4 per word or 8 per long register moved.
        ChargeCase{"MOVEM.L D0-D3,(A0)", {0x48D0, 0x000F}, 0, 0, 0x2700, 0, 16 + 4 * 8},
        ChargeCase{"MOVEM.W (A0)+,D0/A1", {0x4C98, 0x0201}, 0, 0, 0x2700, 0, 2 * 4},
        ChargeCase{"MOVEM.W (A0)+ with an empty mask", {0x4C98, 0x0000}, 0, 0, 0x2700, 0, 0},
        ChargeCase{"MOVEM.L D0-D7,-(A0)", {0x48E0, 0xFF00}, 0, 0, 0x2700, 0, 8 + 8 * 8},
        ChargeCase{"MOVEM.L d16(A0),D0-D7", {0x4CE8, 0x00FF, 0x0010}, 0, 0, 0x2700, 0, 24 + 8 * 8},
        ChargeCase{"MOVEM.W d8(PC,D0),D1", {0x4CBB, 0x0002, 0x0000}, 0, 0, 0x2700, 0, 26 + 4},
        // Shifts: 2 per bit of the count; a register count is taken modulo 64.
        ChargeCase{"LSL.W D1,D0 by 5", {0xE368}, 1, 5, 0x2700, 0, 6 + 2 * 5},
        ChargeCase{"LSL.L D1,D0 by 70 (6)", {0xE3A8}, 1, 70, 0x2700, 0, 8 + 2 * 6},
        ChargeCase{"ROR.W D1,D0 by 64 (0)", {0xE278}, 1, 64, 0x2700, 0, 6},
        ChargeCase{"ROXR.B #8,D0", {0xE010}, 1, 0, 0x2700, 0, 6 + 2 * 8},
        ChargeCase{"ASL.L #1,D0", {0xE380}, 1, 0, 0x2700, 0, 8},
        ChargeCase{"ASL.L #2,D0", {0xE580}, 1, 0, 0x2700, 0, 12},
        ChargeCase{"ASL.W #1,D0", {0xE340}, 1, 0, 0x2700, 0, 8},
        // Scc on a register costs 2 more when the condition holds.
        ChargeCase{"SNE D0 with Z clear", {0x56C0}, 0, 0, 0x2700, 0, 6},
        ChargeCase{"SEQ D0 with Z clear", {0x57C0}, 0, 0, 0x2700, 0, 4},
        ChargeCase{"SNE (A0)", {0x56D0}, 0, 0, 0x2700, 0, 12},
        // DBcc: condition true 12, branch 10, counter expired 12.
        ChargeCase{"DBF D0 branching", {0x51C8, 0xFFFE}, 2, 0, 0x2700, 0, 10},
        ChargeCase{"DBF D0 expiring", {0x51C8, 0xFFFE}, 0x00010000, 0, 0x2700, 0, 12},
        ChargeCase{"DBEQ D0 with Z set", {0x57C8, 0xFFFE}, 2, 0, 0x2704, 0, 12},
        // Branches: the word form not taken costs 8.
        ChargeCase{"BEQ.W not taken", {0x6700, 0x0010}, 0, 0, 0x2700, 0, 8},
        ChargeCase{"BNE.S taken", {0x6602}, 0, 0, 0x2700, 0, 10},
        // Multiply and divide at their fixed times, whatever the operands.
        ChargeCase{"MULU.W #$FFFF,D0", {0xC0FC, 0xFFFF}, 0xFFFF, 0, 0x2700, 0, 70},
        ChargeCase{"MULU.W D1,D0 of zero", {0xC0C1}, 0, 0, 0x2700, 0, 70},
        ChargeCase{"MULS.W (A0),D0", {0xC1D0}, 3, 0, 0x2700, 0x8000, 70 + 4},
        ChargeCase{"DIVU.W D1,D0", {0x80C1}, 10, 3, 0x2700, 0, 133},
        ChargeCase{"DIVU.W overflowing", {0x80C1}, 0x00010000, 1, 0x2700, 0, 133},
        ChargeCase{"DIVU.W #3,D0", {0x80FC, 0x0003}, 10, 0, 0x2700, 0, 133 + 4},
        ChargeCase{"DIVU.W d8(A0,D1),D0", {0x80F0, 0x1000}, 10, 0, 0x2700, 3, 133 + 12},
        ChargeCase{"DIVS.W d8(PC,D1),D0", {0x81FB, 0x1000}, 10, 0, 0x2700, 0, 150 + 10},
        ChargeCase{"DIVU.W D1,D0 by zero", {0x80C1}, 10, 0, 0x2700, 0, 38 + 42},
        ChargeCase{"DIVS.W (A0),D0 by zero", {0x81D0}, 10, 0, 0x2700, 0, 38 + 4 + 42},
        // CHK: 10 + ea with or without the trap; the trap adds the exception entry.
        ChargeCase{"CHK.W D1,D0 in bounds", {0x4181}, 5, 7, 0x2700, 0, 10},
        ChargeCase{"CHK.W D1,D0 below zero", {0x4181}, 0xFFFF, 7, 0x2700, 0, 10 + 44},
        ChargeCase{"CHK.W (A0),D0 above the bound", {0x4190}, 9, 0, 0x2700, 7, 10 + 4 + 44},
        // Forms whose charge differs from the published time.
        ChargeCase{"JMP (A0)", {0x4ED0}, 0, 0, 0x2700, 0, 16},
        ChargeCase{"JSR d16(PC)", {0x4EBA, 0x0010}, 0, 0, 0x2700, 0, 30},
        ChargeCase{"LEA d8(A0,D0),A1", {0x43F0, 0x0000}, 0, 0, 0x2700, 0, 26},
        ChargeCase{"MOVE.W D0,-(A0)", {0x3100}, 0, 0, 0x2700, 0, 4 + 6},
        ChargeCase{"MOVE.L #imm,D0", {0x203C, 0x1234, 0x5678}, 0, 0, 0x2700, 0, 4},
        ChargeCase{"NOT.W (A0)", {0x4650}, 0, 0, 0x2700, 0, 4 + 4},
        ChargeCase{"CLR.L (A0)", {0x4290}, 0, 0, 0x2700, 0, 6 + 8},
        ChargeCase{"TAS (A0)", {0x4AD0}, 0, 0, 0x2700, 0, 14 + 4},
        ChargeCase{"BCHG D1,D0 with bit 3", {0x0340}, 0, 3, 0x2700, 0, 8},
        ChargeCase{"CMP.L D1,D0", {0xB081}, 0, 0, 0x2700, 0, 8},
        ChargeCase{"EOR.W D1,D0", {0xB340}, 0, 0, 0x2700, 0, 8},
        ChargeCase{"ADDA.W #1,A1", {0xD2FC, 0x0001}, 0, 0, 0x2700, 0, 4},
        ChargeCase{"MOVEP.L d16(A0),D0", {0x0148, 0x0000}, 0, 0, 0x2700, 0, 36},
        ChargeCase{"MOVE #$2700,SR", {0x46FC, 0x2700}, 0, 0, 0x2700, 0, 12}),
    NamedBy<&ChargeCase::instruction>());

struct SliceEndCase {
    const char* instruction;
    std::vector<uint16_t> code;
    uint32_t d0, d1;
    int charge;          // what the instruction costs
    bool ends_at_zero;   // a slice of exactly its charge ends after it
};

class M68000SliceEnd : public M68000Test, public ::testing::WithParamInterface<SliceEndCase> {};

// The slice is the instruction's charge: the counter reaches 0. Most handlers go on (0 is not below zero)
// and run the MOVEQ behind them; the divides, MOVEM (An)+ and the traps stop there.
TEST_P(M68000SliceEnd, EndsTheSliceAtZeroOnlyWhereItsRuleSaysSo)
{
    const SliceEndCase& c = GetParam();
    for (int vector = 2; vector < 64; ++vector)
        set_vector(vector, 0x000800);
    write_code(0x000800, {0x7E01});   // every exception handler begins with moveq #1,d7
    write_code(CODE, c.code);
    write_code(CODE + 2 * static_cast<uint32_t>(c.code.size()), {0x7E01});
    reset_at(CODE);
    d(0) = c.d0;
    d(1) = c.d1;
    a(0) = DATA;
    d(7) = 0;
    const int ran = m68000_execute(c.charge);
    if (c.ends_at_zero) {
        EXPECT_EQ(ran, c.charge);
        EXPECT_EQ(d(7), 0u);
    } else {
        EXPECT_EQ(ran, c.charge + 4);
        EXPECT_EQ(d(7), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, M68000SliceEnd,
    ::testing::Values(SliceEndCase{"DIVU.W D1,D0", {0x80C1}, 10, 3, 133, true},
                      SliceEndCase{"DIVS.W D1,D0 overflowing", {0x81C1}, 0x7FFFFFFF, 1, 150, true},
                      SliceEndCase{"DIVU.W D1,D0 by zero", {0x80C1}, 10, 0, 38 + 42, true},
                      SliceEndCase{"MOVEM.L (A0)+,D0-D1", {0x4CD8, 0x0003}, 0, 0, 16, true},
                      SliceEndCase{"MOVEM.L (A0),D0-D1", {0x4CD0, 0x0003}, 0, 0, 32, false},
                      SliceEndCase{"TRAP #1", {0x4E41}, 0, 0, 38, true},
                      SliceEndCase{"ILLEGAL", {0x4AFC}, 0, 0, 38, true},
                      SliceEndCase{"line A", {0xA000}, 0, 0, 38, true},
                      SliceEndCase{"CHK.W D1,D0 trapping", {0x4181}, 9, 7, 54, false},
                      SliceEndCase{"MULU.W D1,D0", {0xC0C1}, 3, 3, 70, false},
                      SliceEndCase{"NOP", {0x4E71}, 0, 0, 4, false}),
    NamedBy<&SliceEndCase::instruction>());

TEST_F(M68000Test, DbccLoopRunsItsRoundsAndFallsThroughWhenTheCounterExpires)
{
    // loop: addq.w #1,d1 / dbf d0,loop / moveq #7,d2
    write_code(CODE, {0x5241, 0x51C8, 0xFFFC, 0x7407});
    reset_at(CODE);
    d(0) = 0xABCD0003;
    d(1) = 0;
    // Four rounds: three branches (4 + 10) and the expiry (4 + 12), then the MOVEQ.
    EXPECT_EQ(m68000_execute(3 * 14 + 16), 3 * 14 + 16 + 4);
    EXPECT_EQ(d(1), 4u);
    EXPECT_EQ(d(0), 0xABCDFFFFu);   // the upper word stays
    EXPECT_EQ(d(2), 7u);
    EXPECT_EQ(pc(), CODE + 8);
}

} // namespace
