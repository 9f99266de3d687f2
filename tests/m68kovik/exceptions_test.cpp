// Reset, interrupts, the refusing exceptions and the frames each model stacks.
#include "m68kovik_fixture.h"

namespace {

using M68kovikExceptions = M68kovikTest;

TEST_F(M68kovikExceptions, ResetLoadsStackAndPcFromTheVectors)
{
    // A7, S and VBR start with wrong values so that reset has to replace them. The vectors are
    // read from address 0, not from the old VBR.
    m68k_cpu.dar[15] = 0x1234;
    m68k_cpu.flag_s = 0;
    m68k_cpu.vbr = 0x500;
    reset(M68K_TYPE_68020);
    EXPECT_EQ(a(7), supervisor_stack);
    EXPECT_EQ(m68k_cpu.pc, code);
    EXPECT_EQ(m68k_cpu.sp_slots[0], user_stack);
    // S set, mask 7, trace and M clear; the condition codes are masked out of the check.
    EXPECT_EQ(sr() & 0xff00, 0x2700u);
    EXPECT_EQ(m68k_cpu.vbr, 0u);
}

struct FrameCase {
    uint32_t type;
    // How far A7 drops: 6 bytes for SR and PC, 8 with a format word.
    uint32_t frame_bytes;
    uint32_t format_word;   // 0: none stacked
    int cycles;
};

// The interrupt is taken inside m68k_set_irq_level, without a step, so the results can be checked
// straight after the call. Level 5 uses autovector 24 + 5 = 29, whose offset 4 * 29 = 0x74 forms
// the format word.
TEST_F(M68kovikExceptions, AutovectorInterruptStacksEachModelsFrame)
{
    const FrameCase cases[] = {
        {M68K_TYPE_68000, 6, 0, 44},
        {M68K_TYPE_68010, 8, 0x0074, 46},
        {M68K_TYPE_68EC020, 8, 0x0074, 30},
        {M68K_TYPE_68020, 8, 0x0074, 30},
    };
    for (const FrameCase& c : cases) {
        SetUp();
        reset(c.type);
        m68k_set_sr(0x2000);
        program({0x4e71});
        m68k_set_irq_level(5);
        EXPECT_EQ(m68k_cpu.pc, 0x4000u + 4 * 29) << c.type;
        EXPECT_EQ(a(7), supervisor_stack - c.frame_bytes) << c.type;
        // The stacked SR still has mask 0; only the live SR is raised to level 5, as checked
        // below.
        EXPECT_EQ(peek16(a(7)), 0x2000u) << c.type;
        // The NOP has not run, so its own address is the return address.
        EXPECT_EQ(peek32(a(7) + 2), code) << c.type;
        if (c.format_word) {
            EXPECT_EQ(peek16(a(7) + 6), c.format_word) << c.type;
        }
        EXPECT_EQ(sr() & 0x0700, 0x0500u);
        EXPECT_EQ(int(m68k_cpu.int_cycles), c.cycles) << c.type;
        // The default acknowledge clears the level, so it is taken once.
        EXPECT_EQ(m68k_cpu.int_level, 0u);
    }
}

// Carries the case's answer to the acknowledge hook, whose lambda captures nothing.
int acknowledged_vector;

// The number returned by the acknowledge hook picks the table entry. The format word keeps the
// acknowledged number even when the handler comes from vector 15: 4 * 0x41 = 0x104.
TEST_F(M68kovikExceptions, VectoredInterruptUsesTheAcknowledgedVectorAndSubstitutesVector15ForZero)
{
    const struct {
        const char* name;
        int acknowledged;
        bool entry_zero;        // the vector's table entry holds 0
        uint32_t pc;
        uint32_t format_word;   // 0: no frame to check
    } cases[] = {
        {"vector 0x40", 0x40, false, 0x4000 + 4 * 0x40, 0x0100},
        {"vector 0x41 with a zero entry: vector 15, the frame keeps 0x41", 0x41, true, 0x4000 + 4 * 15, 0x0104},
        {"an answer above 0xff: no interrupt", 0x1000, false, code, 0},
    };
    for (const auto& c : cases) {
        SetUp();
        reset(M68K_TYPE_68010);
        m68k_set_sr(0x2000);
        // The entry is cleared after reset, with VBR at 0, so it lies at 4 * 0x41 = 0x104.
        if (c.entry_zero) poke32(4 * uint32_t(c.acknowledged), 0);
        acknowledged_vector = c.acknowledged;
        m68k_set_int_ack_hook([](int) { return acknowledged_vector; });
        m68k_set_irq_level(3);
        EXPECT_EQ(m68k_cpu.pc, c.pc) << c.name;
        if (c.format_word) {
            EXPECT_EQ(peek16(a(7) + 6), c.format_word) << c.name;
        }
    }
}

// The 68020 stacks the real frame on the master stack, then clears M and puts a second one on the
// interrupt stack. The 68EC020 here stacks one frame and keeps M.
TEST_F(M68kovikExceptions, MasterStateInterruptOn68020AddsAThrowawayFrame)
{
    for (uint32_t type : {M68K_TYPE_68020, M68K_TYPE_68EC020}) {
        SetUp();
        reset(type);
        m68k_cpu.sp_slots[6] = 0x7000;
        m68k_set_sr(0x3000);   // S and M: A7 is the master stack pointer
        ASSERT_EQ(a(7), 0x7000u);
        m68k_set_irq_level(2);
        if (type == M68K_TYPE_68020) {
            EXPECT_EQ(m68k_cpu.sp_slots[6], 0x7000u - 8);          // format 0 on the MSP
            // The format word lies 6 bytes into the 8-byte frame, at 0x7000 - 8 + 6. Level 2 gives
            // vector 26, offset 0x68.
            EXPECT_EQ(peek16(0x7000 - 2), 0x0068u);
            EXPECT_EQ(a(7), supervisor_stack - 8);                  // format 1 on the ISP
            EXPECT_EQ(peek16(a(7) + 6), 0x1068u);
            // The throwaway frame's SR still has M set, which is what sends RTE back to the master
            // stack.
            EXPECT_EQ(peek16(a(7)), 0x3000u | 0x2000u);
            EXPECT_EQ(m68k_cpu.flag_m, 0u);
        } else {
            EXPECT_EQ(a(7), 0x7000u - 8);
            EXPECT_EQ(m68k_cpu.flag_m, 2u);
        }
    }
}

// Taking level 7 raises the mask to 7, yet a new rise of the line must still get through. A line
// that merely stays at 7 must not interrupt again.
TEST_F(M68kovikExceptions, LevelSevenIsTakenOnItsRisingEdgeOnly)
{
    reset(M68K_TYPE_68000);
    m68k_set_int_ack_hook([](int) { return -1; });   // keeps the level pending
    m68k_set_irq_level(7);
    uint32_t after_first = a(7);
    EXPECT_EQ(after_first, supervisor_stack - 6);
    m68k_set_irq_level(7);
    EXPECT_EQ(a(7), after_first);
    // Dropping the line first makes the next 7 a new edge, which stacks a second 6-byte frame
    // below the first.
    m68k_set_irq_level(0);
    m68k_set_irq_level(7);
    EXPECT_EQ(a(7), after_first - 6);
}

// A pending level has to be looked at again whenever SR changes, not only when the line does.
TEST_F(M68kovikExceptions, LoweringTheMaskTakesThePendingLevelInsideTheInstruction)
{
    reset(M68K_TYPE_68000);
    m68k_set_sr(0x2300);
    m68k_set_irq_level(3);
    EXPECT_EQ(m68k_cpu.pc, code);   // level 3 does not pass mask 3
    program({0x027c, 0xfaff});      // ANDI #$faff,SR: mask 2
    // One step covers both the ANDI and the interrupt. The return address is code + 4, past the
    // two-word instruction, so ANDI is not repeated.
    step();
    EXPECT_EQ(m68k_cpu.pc, 0x4000u + 4 * 27);
    EXPECT_EQ(peek32(a(7) + 2), code + 4);
}

// A memory handler that raises the interrupt line in the middle of an instruction.
uint32_t (*plain_read16)(uint32_t) = nullptr;
uint32_t read16_raising_level(uint32_t address)
{
    m68k_set_irq_level(4);
    return plain_read16(address);
}

// Had the interrupt been taken inside the read, PC and A7 would change while the MOVE was still
// using them. The level must wait until D0 is loaded.
TEST_F(M68kovikExceptions, LevelRaisedDuringAnInstructionIsTakenAfterIt)
{
    reset(M68K_TYPE_68000);
    m68k_set_sr(0x2000);
    // Saved before the replacement, so that the raising handler can forward to it and the test can
    // put it back.
    plain_read16 = m68k_memory.read16;
    m68k_memory.read16 = read16_raising_level;
    program({0x3010, 0x4e71});   // MOVE.W (A0),D0
    a(0) = 0x2000;
    poke16(0x2000, 0x1234);
    step();
    m68k_memory.read16 = plain_read16;
    EXPECT_EQ(d(0) & 0xffff, 0x1234u);
    EXPECT_EQ(m68k_cpu.pc, 0x4000u + 4 * 28);
    EXPECT_EQ(peek32(a(7) + 2), code + 2);   // returns to the instruction after the MOVE
}

struct RefusalCase {
    const char* name;
    uint32_t type;
    uint16_t opcode;
    // Run the instruction in user state.
    bool user;
    uint32_t vector;
    int cycles;
};

// A refused instruction stacks its own address, so a handler can examine or emulate it; TRAP and
// its kin stack the next one. The vectors are 4 for illegal, 8 for privilege, 10 for line A and 11
// for line F.
TEST_F(M68kovikExceptions, RefusedInstructionsStackTheirOwnAddressAndCostTheExceptionCycles)
{
    const RefusalCase cases[] = {
        {"ILLEGAL 68000", M68K_TYPE_68000, 0x4afc, false, 4, 34},
        {"ILLEGAL 68010", M68K_TYPE_68010, 0x4afc, false, 4, 38},
        {"unassigned 68020", M68K_TYPE_68020, 0x4e00, false, 4, 20},
        {"BKPT 68010", M68K_TYPE_68010, 0x4848, false, 4, 38},
        {"line A 68000", M68K_TYPE_68000, 0xa000, false, 10, 4},
        {"line F 68020", M68K_TYPE_68020, 0xf100, false, 11, 20},
        {"cpBcc 68EC020", M68K_TYPE_68EC020, 0xf280, false, 11, 20},
        {"ANDI to SR in user state", M68K_TYPE_68010, 0x027c, true, 8, 38},
        {"MOVE to SR in user state", M68K_TYPE_68000, 0x46c0, true, 8, 34},
        {"RTE in user state", M68K_TYPE_68020, 0x4e73, true, 8, 34},
        {"MOVE from SR in user state on the 68010", M68K_TYPE_68010, 0x40c0, true, 8, 38},
        {"MOVEC on the 68000", M68K_TYPE_68000, 0x4e7a, false, 4, 34},
        {"EXTB on the 68000", M68K_TYPE_68000, 0x49c0, false, 4, 34},
        {"EXTB on the 68EC020", M68K_TYPE_68EC020, 0x49c0, false, 4, 20},
        {"MULx.L on the 68010", M68K_TYPE_68010, 0x4c00, false, 4, 38},
        {"DIVx.L on the 68EC020", M68K_TYPE_68EC020, 0x4c40, false, 4, 20},
        {"RTD on the 68000", M68K_TYPE_68000, 0x4e74, false, 4, 34},
        {"TRAPcc on the 68000", M68K_TYPE_68000, 0x50fc, false, 4, 34},
        {"TRAPcc on the 68EC020", M68K_TYPE_68EC020, 0x50fc, false, 4, 20},
        {"CALLM on the 68010", M68K_TYPE_68010, 0x06f9, false, 4, 38},
        {"Bcc.L on the 68010", M68K_TYPE_68010, 0x66ff, false, 4, 38},
    };
    for (const RefusalCase& c : cases) {
        SetUp();
        reset(c.type);
        // SR is set after the reset, which starts in supervisor state.
        if (c.user) m68k_set_sr(0x0000);
        program({c.opcode, 0x0000, 0x0000});
        int cycles = step();
        EXPECT_EQ(m68k_cpu.pc, 0x4000 + 4 * c.vector) << c.name;
        EXPECT_EQ(cycles, c.cycles) << c.name;
        uint32_t frame = m68k_cpu.dar[15];
        EXPECT_EQ(peek32(frame + 2), code) << c.name;
        // The 68000 stacks no format word. On the other models it is format 0 plus the offset, so
        // vector 8 gives 0x0020.
        if (c.type != M68K_TYPE_68000) {
            EXPECT_EQ(peek16(frame + 6), 4 * c.vector) << c.name;
        }
        // The exception must enter supervisor state even when the instruction ran in user state.
        EXPECT_EQ(m68k_cpu.flag_s, 4u) << c.name;
    }
}

// On this model 0xf280 is passed over and the word after it is the next instruction, while the
// 68EC020 takes the line F exception for the same opcode.
TEST_F(M68kovikExceptions, CoprocessorOpcodesAreOneWordNoOperationsOnThe68020)
{
    reset(M68K_TYPE_68020);
    program({0xf280, 0x1234});
    EXPECT_EQ(step(), 4);
    EXPECT_EQ(m68k_cpu.pc, code + 2);
}

TEST_F(M68kovikExceptions, CallmIsSteppedOverOnThe020Models)
{
    const struct {
        uint16_t opcode;
        uint32_t length;
        int cycles;
    } cases[] = {{0x06f9, 8, 64}, {0x06d0, 4, 64}, {0x06e8, 6, 65}};
    for (uint32_t type : {M68K_TYPE_68020, M68K_TYPE_68EC020})
        for (const auto& c : cases) {
            SetUp();
            reset(type);
            program({c.opcode, 0x0004, 0x0000, 0x1000});
            EXPECT_EQ(step(), c.cycles) << std::hex << c.opcode;
            EXPECT_EQ(m68k_cpu.pc, code + c.length) << std::hex << c.opcode;
        }
}

TEST_F(M68kovikExceptions, TrapFramesOn68020CarryTheTrappingInstruction)
{
    reset(M68K_TYPE_68020);
    program({0x4180});   // CHK.W D0,D0 with D0 negative
    // As a word 0x8000 is negative, which CHK refuses whatever the upper bound.
    d(0) = 0x8000;
    step();
    EXPECT_EQ(m68k_cpu.pc, 0x4000u + 4 * 6);
    // The 12 bytes are SR, the next PC, the format word 0x2018 (format 2, offset 4 * 6) and the
    // address of the CHK itself.
    EXPECT_EQ(a(7), supervisor_stack - 12);
    EXPECT_EQ(peek16(a(7) + 6), 0x2018u);
    EXPECT_EQ(peek32(a(7) + 2), code + 2);
    EXPECT_EQ(peek32(a(7) + 8), code);
    EXPECT_TRUE(peek16(a(7)) & 0x8);   // N set before the frame was stacked
}

TEST_F(M68kovikExceptions, ModelSwitchChangesMasksButKeepsTheRegisters)
{
    reset(M68K_TYPE_68000);
    d(3) = 0x1234;
    m68k_set_sr(0xffff);
    // The 68000 keeps T1, S, the mask and five condition codes of the 0xffff written.
    EXPECT_EQ(sr(), 0xa71fu);
    m68k_set_reg(M68K_COREREG_CPU_TYPE, M68K_TYPE_68EC020);
    EXPECT_EQ(m68k_get_reg(nullptr, M68K_COREREG_CPU_TYPE), 3u);
    EXPECT_EQ(m68k_cpu.cpu_model, uint32_t(M68K_MODEL_68EC020));
    EXPECT_EQ(d(3), 0x1234u);
    m68k_set_sr(0xffff);
    // The mask of the new model also lets T0 and M through, adding 0x5000.
    EXPECT_EQ(sr(), 0xf71fu);
    // An unknown type number leaves the model as it was.
    m68k_set_reg(M68K_COREREG_CPU_TYPE, 9);
    EXPECT_EQ(m68k_cpu.cpu_model, uint32_t(M68K_MODEL_68EC020));
}

TEST_F(M68kovikExceptions, StackPointerRegistersFollowTheMode)
{
    reset(M68K_TYPE_68020);
    // In supervisor state USP comes from its slot while ISP is the live A7; after the switch to
    // user state USP is the live A7 and the interrupt pointer rests in slot 4.
    EXPECT_EQ(m68k_get_reg(nullptr, M68K_COREREG_USP), user_stack);
    EXPECT_EQ(m68k_get_reg(nullptr, M68K_COREREG_ISP), supervisor_stack);
    m68k_set_sr(0x0000);
    EXPECT_EQ(a(7), user_stack);
    EXPECT_EQ(m68k_get_reg(nullptr, M68K_COREREG_USP), user_stack);
    EXPECT_EQ(m68k_cpu.sp_slots[4], supervisor_stack);
    m68k_set_reg(M68K_COREREG_SFC, 13);
    // SFC keeps three bits: 13 & 7 = 5.
    EXPECT_EQ(m68k_cpu.sfc, 5u);
}

} // namespace
