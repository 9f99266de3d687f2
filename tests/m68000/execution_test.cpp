// Dispatch, cycle counting and slices of the fast 68000 core on small programs in RAM.
#include "m68000_fixture.h"
#include "support/case_name.h"

using M68000Execution = M68000Test;

// moveq #3,d0 / loop: move.w d0,(a0)+ / bsr.s sub / subq.w #1,d0 / bne.s loop / stop #$2700
// sub: addq.l #1,d1 / rts
const std::vector<uint16_t> counting_loop = {0x7003, 0x30C0, 0x6108, 0x5340, 0x66F8,
                                                          0x4E72, 0x2700, 0x5281, 0x4E75};

TEST_F(M68000Execution, LoopWithSubroutineRunsWithExactCycles)
{
    write_code(CODE, counting_loop);
    reset_at(CODE);
    a(0) = 0x2000;
    // Per instruction: MOVEQ 4; MOVE.W Dn,(An)+ 8; BSR 18; ADDQ.L 8; RTS 16; SUBQ.W 4; BNE 10 taken, 8 not.
    const int expected[] = {4, 8, 18, 8, 16, 4, 10, 8, 18, 8, 16, 4, 10, 8, 18, 8, 16, 4, 8, 4};
    for (int cycles : expected)
        ASSERT_EQ(step(), cycles) << "at PC " << std::hex << pc();
    EXPECT_TRUE(stopped());
    EXPECT_EQ(d(1), 3u);
    EXPECT_EQ(a(0), 0x2006u);
    EXPECT_EQ(read_word(0x2000), 3u);
    EXPECT_EQ(read_word(0x2004), 1u);
    EXPECT_EQ(a(7), STACK);
    EXPECT_EQ(pc(), CODE + 14);
}

TEST_F(M68000Execution, SliceEndsOnlyBelowZeroAndStopTakesTheRest)
{
    write_code(CODE, counting_loop);
    reset_at(CODE);
    a(0) = 0x2000;
    // 4 + 8 = 12 leaves the counter at 0, which goes on: the BSR runs too and overshoots by 18.
    EXPECT_EQ(m68000_execute(12), 30);
    EXPECT_EQ(pc(), CODE + 14);
    // The rest of the program up to the STOP costs 194 - 30 = 164; STOP ends the slice at -4.
    EXPECT_EQ(m68000_execute(1000), 1004);
    EXPECT_TRUE(stopped());
    // Stopped with nothing pending: execute returns at once.
    EXPECT_EQ(m68000_execute(500), 500);
    EXPECT_EQ(pc(), CODE + 14);
}

struct WrapCase {
    const char* instruction;
    std::vector<uint16_t> code;   // at 0x000010, displacement -0x20 from 0x000012: 0xFFFFFFF2
    int cycles;
};

class M68000BranchWrap : public M68000Test, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(M68000BranchWrap, TargetIsMaskedToTheAddressBus)
{
    write_code(0x000010, GetParam().code);
    write_code(0xFFFFF2, {0x7209});
    reset_at(0x000010);
    d(0) = 5;
    EXPECT_EQ(step(), GetParam().cycles);
    EXPECT_EQ(pc(), 0xFFFFF2u);
    step();
    EXPECT_EQ(d(1), 9u);
}

INSTANTIATE_TEST_SUITE_P(Branches, M68000BranchWrap,
                         ::testing::Values(WrapCase{"DBF D0", {0x51C8, 0xFFE0}, 10}, WrapCase{"BRA.W", {0x6000, 0xFFE0}, 10},
                                           WrapCase{"BSR.W", {0x6100, 0xFFE0}, 18},
                                           WrapCase{"JMP d16(PC)", {0x4EFA, 0xFFE0}, 22}),
                         NamedBy<&WrapCase::instruction>());

TEST_F(M68000Execution, BranchToSubroutineCarriesTheTopByteOfTheLastJump)
{
    // jmp $12000500 (runs at 0x000500 on the 24-bit bus), then bsr.s: the return address keeps 0x12.
    write_code(CODE, {0x4EF9, 0x1200, 0x0500});
    write_code(0x000500, {0x6102});
    reset_at(CODE);
    step();
    EXPECT_EQ(pc(), 0x000500u);
    EXPECT_EQ(step(), 18);
    EXPECT_EQ(read_long(STACK - 4), 0x12000502u);
}

TEST_F(M68000Execution, RegistersReadAndWriteTheLiveStatusRegister)
{
    // moveq #0,d0 sets Z; the SR id shows it at once, without a state save in between.
    write_code(CODE, {0x7000, 0x6702, 0x7201, 0x7402});
    reset_at(CODE);
    step();
    EXPECT_EQ(m68000_get_reg(M68K_IFREG_SR), 0x2704u);
    // Clearing Z through the id makes the BEQ fall through to moveq #1,d1.
    m68000_set_reg(M68K_IFREG_SR, 0x2700);
    EXPECT_EQ(step(), 8);
    step();
    EXPECT_EQ(d(1), 1u);
    // Writing the SR with S clear switches A7 to the user stack pointer.
    m68000_set_reg(M68K_IFREG_USP, 0x5000);
    m68000_set_reg(M68K_IFREG_SR, 0x0000);
    EXPECT_EQ(a(7), 0x5000u);
    EXPECT_EQ(m68000_get_reg(M68K_IFREG_ISP), STACK);
}

TEST_F(M68000Execution, InfoFlagsShowTheStatusRegister)
{
    reset_at(CODE);
    m68000_set_reg(M68K_IFREG_SR, 0x2704);
    EXPECT_STREQ(m68000_info(nullptr, CORE_INFO_FLAGS), "..S..III.....Z..");
    m68000_set_reg(M68K_IFREG_SR, 0x0000);
    EXPECT_STREQ(m68000_info(nullptr, CORE_INFO_FLAGS), "................");
}

TEST_F(M68000Execution, ResetReadsTheStackAndProgramCounterFromTheVectors)
{
    write_long(0, 0x00FF8000);
    write_long(4, 0x12000400);
    m68000_reset(nullptr);
    EXPECT_EQ(a(7), 0x00FF8000u);
    EXPECT_EQ(m68000_get_reg(CPUREG_SP), 0x00FF8000u);
    EXPECT_EQ(pc(), 0x000400u);
    EXPECT_EQ(sr(), 0x2700u);
}

TEST_F(M68000Execution, StackEntriesAreReadFromTheSupervisorStackUpToTheEndOfTheBus)
{
    reset_at(CODE);
    write_long(STACK, 0x11223344);
    write_long(STACK + 8, 0x55667788);
    EXPECT_EQ(m68000_get_reg(CPUREG_STACK_BASE), 0x11223344u);
    EXPECT_EQ(m68000_get_reg(CPUREG_STACK_BASE - 2), 0x55667788u);
    m68000_set_reg(CPUREG_STACK_BASE - 1, 0xA5A5A5A5);
    EXPECT_EQ(read_long(STACK + 4), 0xA5A5A5A5u);
    // An entry past 0xFFFFFC, even one whose address would wrap round to the stack, reads 0.
    a(7) = 0xFFFFF8;
    write_long(0xFFFFFC, 0x01020304);
    EXPECT_EQ(m68000_get_reg(CPUREG_STACK_BASE - 1), 0x01020304u);
    EXPECT_EQ(m68000_get_reg(CPUREG_STACK_BASE - 2), 0u);
    a(7) = STACK;
    EXPECT_EQ(m68000_get_reg(CPUREG_STACK_BASE - 0x40000000), 0u);
}

struct NegateDecimalCase {
    const char* name;
    uint8_t operand;
    uint16_t sr;         // before: X in bit 4, Z in bit 2
    uint8_t result;
    uint16_t after;      // SR after
};

class M68000NegateDecimal : public M68000Test, public ::testing::WithParamInterface<NegateDecimalCase> {};

// NBCD: 0 - operand - X, decimal adjusted; X = C = the decimal borrow, N = bit 7 of the result, Z cleared
// by a non-zero result and kept otherwise.
TEST_P(M68000NegateDecimal, SetsNFromTheResultAndCFromTheBorrow)
{
    const NegateDecimalCase& c = GetParam();
    write_code(CODE, {0x4800});   // nbcd d0
    reset_at(CODE);
    m68000_set_reg(M68K_IFREG_SR, c.sr);
    d(0) = 0x12345600 | c.operand;
    EXPECT_EQ(step(), 6);
    EXPECT_EQ(d(0), 0x12345600u | c.result);
    EXPECT_EQ(sr(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Operands, M68000NegateDecimal,
                         ::testing::Values(NegateDecimalCase{"BorrowBit7Clear", 0x50, 0x2700, 0x50, 0x2711},
                                           NegateDecimalCase{"BorrowBit7Set", 0x01, 0x2704, 0x99, 0x2719},
                                           NegateDecimalCase{"NothingZKept", 0x00, 0x2704, 0x00, 0x2704},
                                           NegateDecimalCase{"XIn", 0x00, 0x2710, 0x99, 0x2719},
                                           NegateDecimalCase{"NClear", 0x79, 0x2700, 0x21, 0x2711}),
                         NamedBy<&NegateDecimalCase::name>());

TEST_F(M68000Execution, LinkPushesTheRegisterAndLinkA7PushesTheDecrementedStackPointer)
{
    // link a6,#-8 / link a7,#-8
    write_code(CODE, {0x4E56, 0xFFF8, 0x4E57, 0xFFF8});
    reset_at(CODE);
    a(6) = 0x12345678;
    EXPECT_EQ(step(), 16);
    EXPECT_EQ(read_long(STACK - 4), 0x12345678u);
    EXPECT_EQ(a(6), STACK - 4);
    EXPECT_EQ(a(7), STACK - 12);
    EXPECT_EQ(step(), 16);
    EXPECT_EQ(read_long(STACK - 16), STACK - 16);
    EXPECT_EQ(a(7), STACK - 24);
}

struct PreviousPcCase {
    const char* instruction;
    std::vector<uint16_t> code;
    bool records;   // records its own address as the previous PC
};

class M68000PreviousPc : public M68000Test, public ::testing::WithParamInterface<PreviousPcCase> {};

// The previous PC is recorded by the handlers that reach data memory (and JMP and RESET), not by the
// byte forms through (A7)+ or -(A7), BSR, CHK, register-only forms, branches, MOVEQ or the traps.
TEST_P(M68000PreviousPc, IsRecordedOnlyByTheHandlersThatReachMemory)
{
    const PreviousPcCase& c = GetParam();
    write_code(CODE, {0x3E10});   // move.w (a0),d7: records CODE
    write_code(CODE + 2, c.code);
    reset_at(CODE);
    a(0) = 0x2000;
    a(1) = 0x2100;
    d(1) = 5;
    step();
    ASSERT_EQ(m68000_get_reg(CPUREG_PREV_PC), CODE);
    step();
    EXPECT_EQ(m68000_get_reg(CPUREG_PREV_PC), c.records ? CODE + 2 : CODE);
}

INSTANTIATE_TEST_SUITE_P(
    Handlers, M68000PreviousPc,
    ::testing::Values(PreviousPcCase{"MOVE.W (A1),D0", {0x3011}, true}, PreviousPcCase{"MOVE.L D0,-(A1)", {0x2300}, true},
                      PreviousPcCase{"MOVE.B (A7)+,D0", {0x101F}, false}, PreviousPcCase{"MOVE.B D0,-(A7)", {0x1F00}, false},
                      PreviousPcCase{"MOVE.W (A7)+,D0", {0x301F}, true}, PreviousPcCase{"ADD.B -(A7),D0", {0xD027}, false},
                      PreviousPcCase{"ADDQ.B #1,(A7)+", {0x521F}, false}, PreviousPcCase{"ADD.B (A1)+,D0", {0xD019}, true},
                      PreviousPcCase{"ADDX.B -(A7),-(A7)", {0xDF0F}, true}, PreviousPcCase{"CMPM.B (A7)+,(A7)+", {0xBF0F}, true},
                      PreviousPcCase{"TST.L (A1)", {0x4A91}, true}, PreviousPcCase{"MOVEQ #1,D0", {0x7001}, false},
                      PreviousPcCase{"ADD.L D1,D0", {0xD081}, false}, PreviousPcCase{"MOVE.W #1,D0", {0x303C, 0x0001}, false},
                      PreviousPcCase{"LEA (A1),A2", {0x45D1}, false}, PreviousPcCase{"PEA (A1)", {0x4851}, true},
                      PreviousPcCase{"CHK.W (A1),D1", {0x4391}, false}, PreviousPcCase{"BSR.S", {0x6100, 0x0002}, false},
                      PreviousPcCase{"BRA.S", {0x6002}, false}, PreviousPcCase{"JMP (A1)", {0x4ED1}, true},
                      PreviousPcCase{"RESET", {0x4E70}, true}, PreviousPcCase{"LINK A6,#0", {0x4E56, 0x0000}, true},
                      PreviousPcCase{"MOVEM.L (A1),D0", {0x4CD1, 0x0001}, true}, PreviousPcCase{"DBF D1", {0x51C9, 0x0002}, false},
                      PreviousPcCase{"TRAP #0", {0x4E40}, false}, PreviousPcCase{"ILLEGAL", {0x4AFC}, false},
                      PreviousPcCase{"SWAP D0", {0x4840}, false}, PreviousPcCase{"MOVE USP,A0", {0x4E68}, false},
                      PreviousPcCase{"MOVE.W (A1),SR", {0x46D1}, true}, PreviousPcCase{"LSL.W (A1)", {0xE3D1}, true},
                      PreviousPcCase{"MOVEP.W 0(A1),D0", {0x0109, 0x0000}, true}, PreviousPcCase{"ST (A7)+", {0x50DF}, false}),
    NamedBy<&PreviousPcCase::instruction>());

TEST_F(M68000Execution, InfoNamesTheInterfaceSourceByItsFixedText)
{
    EXPECT_STREQ(m68000_info(nullptr, CORE_INFO_FILE), "src/cpu/m68000/asmintf.cpp");
    EXPECT_STREQ(m68000_info(nullptr, CORE_INFO_NAME), "68000");
}
