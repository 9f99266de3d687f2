// Exceptions and interrupts of the fast 68000 core: frames, vectors, cycles, privilege, STOP and RESET.
#include "m68000_fixture.h"
#include "support/case_name.h"

#include "memory.h"

namespace {

constexpr uint32_t HANDLER = 0x000800;
int acknowledged_level;
int acknowledge_vector;
int acknowledge(int level)
{
    acknowledged_level = level;
    return acknowledge_vector;
}
int reset_hook_calls;
void count_reset_hook() { ++reset_hook_calls; }
// A board's reset that rewrites the word after the RESET: the core runs the word it read before.
uint32_t pc_seen_by_hook;
void rewrite_next_word()
{
    pc_seen_by_hook = m68000_get_reg(M68K_IFREG_PC);
    mem_write_word_a24_d16be(pc_seen_by_hook, 0x7002);   // moveq #2,d0
}

} // namespace

class M68000Exceptions : public M68000Test {
protected:
    void SetUp() override
    {
        M68000Test::SetUp();
        for (int vector = 2; vector < 256; ++vector)
            set_vector(vector, HANDLER + 4 * static_cast<uint32_t>(vector));
        acknowledged_level = 0;
        acknowledge_vector = -1;
        reset_hook_calls = 0;
    }
    void start(const std::vector<uint16_t>& code, uint32_t sr = 0x2700)
    {
        write_code(CODE, code);
        reset_at(CODE);
        m68000_set_irq_callback(acknowledge);
        m68000_set_reg(M68K_IFREG_USP, 0x6000);
        m68000_set_reg(M68K_IFREG_SR, sr);
    }
    // The handler the core runs next for a vector.
    static uint32_t handler_of(int vector) { return HANDLER + 4 * static_cast<uint32_t>(vector); }
    // A short frame for RTE to return through, on top of the supervisor stack.
    void stack_return_frame(uint16_t stacked_sr, uint32_t stacked_pc)
    {
        a(7) = STACK - 6;
        write_word(STACK - 6, stacked_sr);
        write_long(STACK - 4, stacked_pc);
    }
    // The short frame at the supervisor stack: SR, then PC.
    void expect_frame(uint32_t stacked_sr, uint32_t stacked_pc)
    {
        const uint32_t ssp = m68000_get_reg(M68K_IFREG_ISP);
        EXPECT_EQ(ssp, STACK - 6);
        EXPECT_EQ(read_word(ssp), stacked_sr);
        EXPECT_EQ(read_long(ssp + 2), stacked_pc);
    }
};

struct TrapCase {
    const char* instruction;
    std::vector<uint16_t> code;
    uint32_t sr;             // before the instruction
    int vector;
    uint32_t stacked_pc;     // offset from CODE
    int cycles;              // the instruction's charge plus the exception entry
    int entry;               // the exception entry's own charge
};

const TrapCase trap_cases[] = {
    {"ILLEGAL", {0x4AFC}, 0x2700, 4, 0, 38, 38},
    {"line A", {0xA123}, 0x2700, 10, 0, 38, 38},
    {"line F", {0xF800}, 0x2700, 11, 0, 38, 38},
    {"MOVE CCR,(A0) (68010)", {0x42D0}, 0x2700, 4, 0, 38, 38},
    {"RTD (68010)", {0x4E74, 0x0004}, 0x2700, 4, 0, 38, 38},
    {"MOVEC (68010)", {0x4E7A, 0x0801}, 0x2700, 4, 0, 38, 38},
    {"TRAP #5", {0x4E45}, 0x2700, 37, 2, 38, 38},
    {"TRAP #15 from user mode", {0x4E4F}, 0x0000, 47, 2, 38, 38},
    {"TRAPV with V set", {0x4E76}, 0x2702, 7, 2, 4 + 38, 38},
    {"DIVU D1,D0 by zero", {0x80C1}, 0x2700, 5, 2, 38 + 42, 42},
    {"DIVS #0,D0", {0x81FC, 0x0000}, 0x2700, 5, 4, 38 + 4 + 42, 42},
    {"CHK #5,D0 above the bound", {0x41BC, 0x0005}, 0x2700, 6, 4, 10 + 44, 44},
    {"CHK (A0),D0 above the bound", {0x4190}, 0x2700, 6, 2, 10 + 4 + 44, 44},
    {"MOVE A0,USP in user mode", {0x4E60}, 0x0000, 8, 0, 4 + 38, 38},
    {"RESET in user mode", {0x4E70}, 0x0000, 8, 0, 132 + 38, 38},
    {"STOP in user mode", {0x4E72, 0x2000}, 0x0000, 8, 0, 4 + 38, 38},
    {"RTE in user mode", {0x4E73}, 0x0000, 8, 0, 20 + 38, 38},
    {"MOVE #imm,SR in user mode", {0x46FC, 0x2000}, 0x0000, 8, 0, 12 + 38, 38},
    {"MOVE (A0),SR in user mode", {0x46D0}, 0x0000, 8, 0, 12 + 4 + 38, 38},
    {"ORI #imm,SR in user mode", {0x007C, 0x0700}, 0x0000, 8, 0, 20 + 38, 38},
};

class M68000TrapFrame : public M68000Exceptions, public ::testing::WithParamInterface<TrapCase> {
protected:
    // D1 = 0 divides by zero, D0 = 10 is above the CHK bounds, (A0) reads 0.
    void start_case(const TrapCase& c)
    {
        start(c.code, c.sr);
        d(1) = 0;
        d(0) = 10;
        a(0) = 0x3000;
    }
};

TEST_P(M68000TrapFrame, StacksTheFrameAndTakesTheVector)
{
    const TrapCase& c = GetParam();
    start_case(c);
    EXPECT_EQ(step(), c.cycles);
    EXPECT_EQ(pc(), handler_of(c.vector));
    EXPECT_TRUE(sr() & 0x2000);
    expect_frame(c.sr, CODE + c.stacked_pc);
}

// An odd vector turns the exception into an address error at once: the raising instruction's own charge
// is dropped with the rest of its work, so only the first entry's charge remains (vector 3 costs 0).
TEST_P(M68000TrapFrame, OddVectorLeavesOnlyTheEntryCharge)
{
    const TrapCase& c = GetParam();
    start_case(c);
    set_vector(c.vector, 0x001001);
    EXPECT_EQ(step(), c.entry);
    EXPECT_EQ(pc(), handler_of(3));
    EXPECT_EQ(read_long(m68000_get_reg(M68K_IFREG_ISP) + 2), 0x000FFFu);
}

INSTANTIATE_TEST_SUITE_P(Frames, M68000TrapFrame, ::testing::ValuesIn(trap_cases), NamedBy<&TrapCase::instruction>());

TEST_F(M68000Exceptions, TrapOnOverflowWithVClearGoesOn)
{
    start({0x4E76});
    EXPECT_EQ(step(), 4);
    EXPECT_EQ(pc(), CODE + 2);
}

TEST_F(M68000Exceptions, DivideByZeroKeepsTheRegisterAndClearsCarry)
{
    start({0x80C1}, 0x270F);
    d(0) = 0x12345678;
    d(1) = 0x00010000;   // low word 0
    step();
    EXPECT_EQ(d(0), 0x12345678u);
    EXPECT_EQ(read_word(STACK - 6), 0x270Eu);   // N Z V kept, C cleared before the frame is stacked
}

TEST_F(M68000Exceptions, PrivilegedMoveToSrLeavesThePostIncrementRegister)
{
    start({0x46D8}, 0x0000);   // move.w (a0)+,sr
    a(0) = 0x3000;
    step();
    EXPECT_EQ(a(0), 0x3000u);
    EXPECT_EQ(pc(), handler_of(8));
    EXPECT_EQ(m68000_get_reg(M68K_IFREG_USP), 0x6000u);
}

TEST_F(M68000Exceptions, ReturnFromExceptionRestoresTheStatusAndTheStackOfItsMode)
{
    struct Case {
        uint16_t stacked_sr;
        uint32_t a7;              // after the return: the stack pointer of the mode returned to
        int other_stack;          // the other stack pointer
        uint32_t other_value;
    };
    for (const Case& c : {Case{0x0011, 0x6000, M68K_IFREG_ISP, STACK},     // user mode, X and C set
                          Case{0x2504, STACK, M68K_IFREG_USP, 0x6000}}) {   // supervisor mode
        start({0x4E73});
        stack_return_frame(c.stacked_sr, 0x000600);
        EXPECT_EQ(step(), 20);
        EXPECT_EQ(pc(), 0x000600u);
        EXPECT_EQ(sr(), c.stacked_sr);
        EXPECT_EQ(a(7), c.a7);
        EXPECT_EQ(m68000_get_reg(c.other_stack), c.other_value) << "stacked SR " << std::hex << c.stacked_sr;
    }
}

TEST_F(M68000Exceptions, InterruptAboveTheMaskIsTakenAtOnce)
{
    start({0x4E71}, 0x2100);
    acknowledge_vector = -1;
    m68000_set_irq_line(2, 1);
    EXPECT_EQ(acknowledged_level, 2);
    EXPECT_EQ(pc(), handler_of(26));   // autovector 24 + 2
    EXPECT_EQ(sr() & 0x0700, 0x0200u);
    expect_frame(0x2100, CODE);
}

TEST_F(M68000Exceptions, InterruptFromUserModeSavesTheUserStack)
{
    start({0x4E71}, 0x0000);
    acknowledge_vector = 30;
    m68000_set_irq_line(5, 1);
    EXPECT_EQ(pc(), handler_of(30));
    EXPECT_EQ(m68000_get_reg(M68K_IFREG_USP), 0x6000u);
    EXPECT_EQ(sr(), 0x2500u);
    expect_frame(0x0000, CODE);
}

TEST_F(M68000Exceptions, AcknowledgedVectorIsBoundedToTheVectorTable)
{
    start({0x4E71}, 0x2000);
    acknowledge_vector = 0x1FF;   // the bus carries 8 bits: vector 255
    m68000_set_irq_line(1, 1);
    EXPECT_EQ(pc(), handler_of(255));
}

TEST_F(M68000Exceptions, LevelAtTheMaskStaysPendingAndSevenIsAlwaysTaken)
{
    start({0x4E71, 0x4E71}, 0x2300);
    m68000_set_irq_line(3, 1);
    EXPECT_EQ(acknowledged_level, 0);
    EXPECT_EQ(step(), 4);
    EXPECT_EQ(pc(), CODE + 2);
    m68000_set_irq_line(127, 1);   // the NMI line is level 7
    EXPECT_EQ(acknowledged_level, 7);
    EXPECT_EQ(pc(), handler_of(31));
    EXPECT_EQ(sr() & 0x0700, 0x0700u);
}

struct UnmaskCase {
    const char* instruction;
    std::vector<uint16_t> code;
    uint32_t next;   // offset of the instruction after it
    int cycles;      // its charge: a slice of exactly this leaves the counter at 0, so the check runs
};

class M68000UnmaskingWrite : public M68000Exceptions, public ::testing::WithParamInterface<UnmaskCase> {};

TEST_P(M68000UnmaskingWrite, TakesThePendingInterruptBeforeTheNextInstruction)
{
    const UnmaskCase& c = GetParam();
    start(c.code, 0x2700);
    write_code(CODE + c.next, {0x7001});   // moveq #1,d0: must not run first
    m68000_set_irq_line(4, 1);
    EXPECT_EQ(acknowledged_level, 0);
    EXPECT_EQ(m68000_execute(c.cycles), c.cycles + 46);
    EXPECT_EQ(acknowledged_level, 4);
    EXPECT_EQ(pc(), handler_of(28));
    EXPECT_EQ(d(0), 0u);
    EXPECT_EQ(read_long(m68000_get_reg(M68K_IFREG_ISP) + 2), CODE + c.next);
}

INSTANTIATE_TEST_SUITE_P(Writes, M68000UnmaskingWrite,
                         ::testing::Values(UnmaskCase{"MOVE #$2000,SR", {0x46FC, 0x2000}, 4, 12},
                                           UnmaskCase{"ANDI #$F8FF,SR", {0x027C, 0xF8FF}, 4, 20},
                                           UnmaskCase{"EORI #$0700,SR", {0x0A7C, 0x0700}, 4, 20}),
                         NamedBy<&UnmaskCase::instruction>());

TEST_F(M68000Exceptions, UnmaskingWriteThatEndsTheSliceLeavesTheInterruptForTheNextOne)
{
    start({0x46FC, 0x2000, 0x7001});
    m68000_set_irq_line(4, 1);
    EXPECT_EQ(m68000_execute(0), 12);
    EXPECT_EQ(acknowledged_level, 0);
    // The next slice takes it before any instruction: the handler runs, the moveq does not.
    m68000_execute(0);
    EXPECT_EQ(acknowledged_level, 4);
    EXPECT_EQ(d(0), 0u);
    EXPECT_EQ(read_long(m68000_get_reg(M68K_IFREG_ISP) + 2), CODE + 4);
}

TEST_F(M68000Exceptions, ReturnFromExceptionLetsAPendingInterruptIn)
{
    start({0x4E73});
    stack_return_frame(0x2000, 0x000600);
    m68000_set_irq_line(3, 1);
    m68000_execute(20);
    EXPECT_EQ(acknowledged_level, 3);
    EXPECT_EQ(pc(), handler_of(27));
    EXPECT_EQ(read_long(m68000_get_reg(M68K_IFREG_ISP) + 2), 0x000600u);
}

// RTE tests for a pending level whatever its charge left in the counter: a slice it ends still takes it.
TEST_F(M68000Exceptions, ReturnFromExceptionTakesAPendingInterruptEvenWhenTheSliceIsSpent)
{
    start({0x4E73});
    stack_return_frame(0x2000, 0x000600);
    m68000_set_irq_line(3, 1);
    EXPECT_EQ(m68000_execute(0), 20 + 46);
    EXPECT_EQ(acknowledged_level, 3);
    EXPECT_EQ(pc(), handler_of(27));
    EXPECT_EQ(read_long(m68000_get_reg(M68K_IFREG_ISP) + 2), 0x000600u);
}

// RESET goes on with the next opcode without testing the counter; the next instruction's end does.
TEST_F(M68000Exceptions, ResetGoesOnWithTheNextInstructionWhateverTheCounter)
{
    start({0x4E70, 0x7001, 0x7202});
    EXPECT_EQ(m68000_execute(0), 132 + 4);
    EXPECT_EQ(d(0), 1u);
    EXPECT_EQ(d(1), 0u);
    EXPECT_EQ(pc(), CODE + 4);
    // A chain of RESETs runs through to the first other instruction.
    start({0x4E70, 0x4E70, 0x4E70, 0x7001, 0x7202});
    EXPECT_EQ(m68000_execute(0), 3 * 132 + 4);
    EXPECT_EQ(pc(), CODE + 8);
}

TEST_F(M68000Exceptions, StopWaitsForAnInterruptAboveTheMask)
{
    start({0x4E72, 0x2300, 0x7001});
    EXPECT_EQ(m68000_execute(100), 104);
    EXPECT_TRUE(stopped());
    EXPECT_EQ(m68000_execute(100), 100);
    // A level at the mask leaves the CPU stopped, even across a clear.
    m68000_set_irq_line(2, 1);
    m68000_set_irq_line(2, 0);
    m68000_set_irq_line(3, 1);
    EXPECT_TRUE(stopped());
    EXPECT_EQ(m68000_execute(100), 100);
    EXPECT_EQ(pc(), CODE + 4);
    EXPECT_EQ(d(0), 0u);
    // Level 4 wakes it: the frame holds the address after the STOP.
    m68000_set_irq_line(4, 1);
    EXPECT_FALSE(stopped());
    EXPECT_EQ(pc(), handler_of(28));
    expect_frame(0x2300, CODE + 4);
}

TEST_F(M68000Exceptions, StopWithAnUnmaskedLevelPendingTakesItAtOnce)
{
    start({0x4E72, 0x2000}, 0x2700);
    m68000_set_irq_line(3, 1);
    m68000_execute(0);
    EXPECT_FALSE(stopped());
    EXPECT_EQ(pc(), handler_of(27));
    expect_frame(0x2000, CODE + 4);
}

TEST_F(M68000Exceptions, ResetCallsTheHook)
{
    start({0x4E70, 0x4E71, 0x4E70, 0x4E71});
    static void (*hook)() = count_reset_hook;
    m68000_set_reset_hook(&hook);
    EXPECT_EQ(step(), 132 + 4);   // RESET, and the NOP after it
    EXPECT_EQ(reset_hook_calls, 1);
    hook = nullptr;
    step();
    EXPECT_EQ(reset_hook_calls, 1);
    m68000_set_reset_hook(nullptr);
}

TEST_F(M68000Exceptions, ResetRunsTheOpcodeItReadBeforeTheHook)
{
    start({0x4E70, 0x7001, 0x7203});   // reset / moveq #1,d0 / moveq #3,d1
    static void (*hook)() = rewrite_next_word;
    m68000_set_reset_hook(&hook);
    EXPECT_EQ(m68000_execute(0), 132 + 4);
    EXPECT_EQ(pc_seen_by_hook, CODE + 2);
    EXPECT_EQ(d(0), 1u);
    EXPECT_EQ(d(1), 0u);
    EXPECT_EQ(pc(), CODE + 4);
    m68000_set_reset_hook(nullptr);
}

TEST_F(M68000Exceptions, OddVectorTakesTheAddressError)
{
    start({0x4AFC});
    set_vector(4, 0x001001);
    step();
    EXPECT_EQ(pc(), handler_of(3));
    // Two frames: the illegal instruction's, then the address error's with the odd target - 2.
    EXPECT_EQ(read_long(m68000_get_reg(M68K_IFREG_ISP) + 2), 0x000FFFu);
}

TEST_F(M68000Exceptions, OddAddressErrorVectorHaltsInsteadOfLooping)
{
    start({0x4AFC});
    set_vector(4, 0x001001);
    set_vector(3, 0x002001);
    EXPECT_EQ(m68000_execute(1000), 1000);
    EXPECT_EQ(m68000_execute(1000), 1000);
    const uint32_t stack = m68000_get_reg(M68K_IFREG_ISP);
    EXPECT_EQ(stack, STACK - 12);   // two frames, no more
    m68000_reset(nullptr);
    EXPECT_EQ(pc(), CODE);
}

TEST_F(M68000Exceptions, OddBranchTargetStacksTheTargetMinusTwo)
{
    start({0x60FF});   // bra.s to CODE + 1
    EXPECT_EQ(step(), 10);
    EXPECT_EQ(pc(), handler_of(3));
    expect_frame(0x2700, CODE - 1);
}

namespace {
int counter_seen;
void record_counter() { counter_seen = m68k_icount; }
int acknowledge_recording_counter(int)
{
    counter_seen = m68k_icount;
    return -1;
}
} // namespace

// The RESET hook runs before RESET's charge; the acknowledge of a level that an SR load lets in comes after
// the load's charge, as the instruction has then ended.
TEST_F(M68000Exceptions, HookAndAcknowledgeSeeTheCounterWhereTheInstructionStands)
{
    start({0x4E71, 0x4E70, 0x4E71, 0x60FE});   // nop; reset; nop; bra *
    static void (*hook)() = record_counter;
    m68000_set_reset_hook(&hook);
    m68000_execute(1000);
    m68000_set_reset_hook(nullptr);
    EXPECT_EQ(counter_seen, 1000 - 4);

    start({0x4E71, 0x46FC, 0x2000, 0x60FE});   // nop; move #$2000,sr; bra *
    m68000_set_irq_callback(acknowledge_recording_counter);
    m68000_context.irq_state = 3;   // pending under mask 7
    m68000_execute(1000);
    EXPECT_EQ(counter_seen, 1000 - 4 - 12);
    EXPECT_EQ(m68000_context.sr_high & 7, 3u);
}
