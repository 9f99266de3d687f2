// What each of the four models charges and does for the instructions whose cost or effect depends on the model:
// executed cycles (the row's and the handler's own charges together), frames, stack switches and slice ends.
#include "m68kovik_fixture.h"

#include <array>
#include <vector>

namespace {

using M68kovikModels = M68kovikTest;

// The model index m follows this order throughout, so the names and every four-entry array of
// costs, pcs, frame sizes or flags must keep it too.
constexpr uint32_t model_types[4] = {M68K_TYPE_68000, M68K_TYPE_68010, M68K_TYPE_68EC020, M68K_TYPE_68020};
constexpr const char* model_names[4] = {"68000", "68010", "68EC020", "68020"};
// SetUp points vector v at 0x4000 + 4 * v, so vector 4 (illegal instruction) leads to 0x4010; a pc
// there shows that the model refused the opcode.
constexpr uint32_t illegal_handler = 0x4000 + 4 * 4;

// One instruction and its expected outcome on each model. A null prepare keeps the defaults of
// run_model_cases: A0 at 0x3000 and the condition codes clear.
struct ModelCase {
    const char* name;
    std::vector<uint16_t> words;
    void (*prepare)(M68kovikTest&);
    // A model that refuses the instruction is listed with the exception's cost alone: 34, 38 or 20
    // cycles.
    std::array<int, 4> cycles;        // 68000, 68010, 68EC020, 68020
    std::array<uint32_t, 4> next_pc;  // pc after the instruction, per model
};

// Runs every case on all four models, each time from cleared memory and a reset CPU, so no case
// depends on another. SetUp has to come first because it wipes RAM and selects the 68000; reset
// then picks the model, and program writes the words.
void run_model_cases(M68kovikTest& t, const std::vector<ModelCase>& cases)
{
    for (const ModelCase& c : cases)
        for (int m = 0; m < 4; ++m) {
            SCOPED_TRACE(std::string(c.name) + " on the " + model_names[m]);
            t.SetUp();
            t.reset(model_types[m]);
            M68kovikTest::program(c.words);
            t.a(0) = 0x3000;
            m68k_set_ccr(0);
            // Called last so that it can override A0 and the condition codes set above.
            if (c.prepare) c.prepare(t);
            // A budget of one cycle still lets one whole instruction run, and the count returned
            // is its full cost, exception charges included.
            EXPECT_EQ(t.step(), c.cycles[m]);
            EXPECT_EQ(m68k_cpu.pc, c.next_pc[m]);
        }
}

constexpr uint32_t code = M68kovikTest::code;
constexpr std::array<uint32_t, 4> all(uint32_t pc) { return {pc, pc, pc, pc}; }
constexpr std::array<uint32_t, 4> on_68020_only(uint32_t pc) { return {illegal_handler, illegal_handler, illegal_handler, pc}; }
constexpr std::array<uint32_t, 4> on_68010_on(uint32_t pc) { return {illegal_handler, pc, pc, pc}; }

TEST_F(M68kovikModels, LoopsAndBranches)
{
    // Displacements count from code + 2, the word after the opcode: 0xfffe (-2) leads back to
    // code, and 0x10 leads to code + 0x12. With the condition codes clear EQ is false, so DBEQ
    // decrements: 5 becomes 4 and branches, 0 becomes -1 and falls through to code + 4. The three
    // models that refuse the long branches pay the same whether or not the condition holds,
    // because they never evaluate it.
    run_model_cases(*this, {
        {"DBF taken", {0x51c8, 0xfffe}, [](auto& t) { t.d(0) = 3; }, {14, 14, 6, 6}, all(code)},
        {"DBF run out", {0x51c8, 0xfffe}, [](auto& t) { t.d(0) = 0; }, {14, 14, 6, 6}, all(code + 4)},
        {"DBT", {0x50c8, 0xfffe}, nullptr, {12, 12, 6, 6}, all(code + 4)},
        {"DBEQ taken", {0x57c9, 0xfffe}, [](auto& t) { t.d(1) = 5; }, {10, 12, 6, 6}, all(code)},
        {"DBEQ run out", {0x57c9, 0xfffe}, [](auto& t) { t.d(1) = 0; }, {14, 18, 10, 10}, all(code + 4)},
        {"DBNE condition true", {0x56c9, 0xfffe}, nullptr, {12, 12, 6, 6}, all(code + 4)},
        {"BEQ.B taken", {0x6710}, [](auto&) { m68k_set_ccr(0x04); }, {8, 8, 6, 6}, all(code + 0x12)},
        {"BEQ.B not taken", {0x6710}, nullptr, {6, 4, 4, 4}, all(code + 2)},
        {"BNE.W taken", {0x6600, 0x0010}, nullptr, {10, 10, 6, 6}, all(code + 0x12)},
        {"BNE.W not taken", {0x6600, 0x0010}, [](auto&) { m68k_set_ccr(0x04); }, {12, 10, 6, 6}, all(code + 4)},
        {"BNE.L taken", {0x66ff, 0x0000, 0x0020}, nullptr, {34, 38, 20, 6}, on_68020_only(code + 0x22)},
        {"BNE.L not taken", {0x66ff, 0x0000, 0x0020}, [](auto&) { m68k_set_ccr(0x04); }, {34, 38, 20, 6},
         on_68020_only(code + 6)},
        {"BSR.L", {0x61ff, 0x0000, 0x0020}, nullptr, {34, 38, 20, 7}, on_68020_only(code + 0x22)},
        {"LINK.L A6", {0x480e, 0xffff, 0xfff0}, nullptr, {34, 38, 20, 6}, on_68020_only(code + 6)},
    });
}

// A few forms of each family, their executed charges per model written out from the rows' columns (the 68EC020
// takes the 68020 column); a form a model refuses costs the illegal-instruction exception alone.
TEST_F(M68kovikModels, ExecutedChargesOfEachFamilyFollowTheModelColumns)
{
    // TRAPcc shares vector 7 with TRAPV, so its handler is at 0x401c.
    constexpr uint32_t trapcc_handler = 0x4000 + 4 * 7;
    // Sums such as 6 + 20 keep the row's charge apart from the exception's. RTD finds its return
    // address at supervisor_stack because reset has loaded A7 from vector 0. ADDQ.W and SUBQ.W to
    // an address register differ on the 68000 (4 against 8) but agree on the other models, so one
    // row can't be copied from the other.
    run_model_cases(*this, {
        {"ADD.L (A0),D0", {0xd090}, nullptr, {14, 14, 6, 6}, all(code + 2)},
        {"ADD.W D0,(A0)", {0xd150}, nullptr, {12, 12, 8, 8}, all(code + 2)},
        {"ADD.B #imm,D0", {0xd03c, 0x0001}, nullptr, {10, 8, 4, 4}, all(code + 4)},
        {"ADDA.W (xxx).L,A1", {0xd2f9, 0x0000, 0x3000}, nullptr, {20, 20, 6, 6}, all(code + 6)},
        {"ADDI.L #imm,(d16,A0)", {0x06a8, 0x0000, 0x0001, 0x0010}, nullptr, {32, 32, 9, 9}, all(code + 8)},
        {"ADDQ.W #1,A0", {0x5248}, nullptr, {4, 4, 2, 2}, all(code + 2)},
        {"SUB.L (A0),D0", {0x9090}, nullptr, {14, 14, 6, 6}, all(code + 2)},
        {"SUB.W D0,(A0)", {0x9150}, nullptr, {12, 12, 8, 8}, all(code + 2)},
        {"SUBA.W (A0),A1", {0x92d0}, nullptr, {12, 12, 6, 6}, all(code + 2)},
        {"SUBQ.W #1,A0", {0x5348}, nullptr, {8, 4, 2, 2}, all(code + 2)},
        {"SUBI.L #imm,D0", {0x0480, 0x0000, 0x0001}, nullptr, {16, 14, 2, 2}, all(code + 6)},
        {"MOVE.L (A0),(A1)", {0x2290}, [](auto& t) { t.a(1) = 0x3100; }, {20, 20, 8, 8}, all(code + 2)},
        {"MOVE.L D0,-(A1)", {0x2300}, [](auto& t) { t.a(1) = 0x3100; }, {12, 14, 5, 5}, all(code + 2)},
        {"MOVE CCR,D0", {0x42c0}, nullptr, {34, 4, 4, 4}, on_68010_on(code + 2)},
        {"MOVE CCR,(A0)", {0x42d0}, nullptr, {34, 12, 8, 8}, on_68010_on(code + 2)},
        {"MOVEC VBR,D0", {0x4e7a, 0x0801}, nullptr, {34, 12, 6, 6}, on_68010_on(code + 4)},
        {"MOVEC D0,VBR", {0x4e7b, 0x0801}, nullptr, {34, 10, 12, 12}, on_68010_on(code + 4)},
        {"RTD #8", {0x4e74, 0x0008}, [](auto&) { poke32(supervisor_stack, 0x1800); }, {34, 16, 10, 10},
         on_68010_on(0x1800)},
        {"TRAPF.W", {0x51fa, 0x0000}, nullptr, {34, 38, 20, 6}, on_68020_only(code + 4)},
        {"TRAPF.L", {0x51fb, 0x0000, 0x0000}, nullptr, {34, 38, 20, 8}, on_68020_only(code + 6)},
        {"TRAPF", {0x51fc}, nullptr, {34, 38, 20, 4}, on_68020_only(code + 2)},
        {"TRAPT.W traps", {0x50fa, 0x0000}, nullptr, {34, 38, 20, 6 + 20}, on_68020_only(trapcc_handler)},
    });
}

TEST_F(M68kovikModels, ChecksCompareAndSwapAndRegisterLists)
{
    constexpr uint32_t chk = 0x4000 + 4 * 6;
    // CAS's extension word 0x0040 names D0 as the compare and D1 as the update register; a match
    // costs 3 cycles more than a mismatch. MOVEM is written as base plus transfers: sixteen longs
    // add 16 * 8 = 128 on the 68000 and 68010 but 16 * 4 = 64 on the 68020 types, which charge 4
    // per register for words and longs alike.
    run_model_cases(*this, {
        {"CHK.L D1,D0 in range", {0x4101}, [](auto& t) { t.d(0) = 5; t.d(1) = 10; }, {34, 38, 20, 8}, on_68020_only(code + 2)},
        {"CHK.L D1,D0 above the bound", {0x4101}, [](auto& t) { t.d(0) = 11; t.d(1) = 10; }, {34, 38, 20, 48},
         on_68020_only(chk)},
        {"CAS.W D0,D1,(A0) equal", {0x0cd0, 0x0040}, [](auto& t) { poke16(0x3000, 7); t.d(0) = 7; }, {34, 38, 20, 19},
         on_68020_only(code + 4)},
        {"CAS.W D0,D1,(A0) different", {0x0cd0, 0x0040}, [](auto& t) { poke16(0x3000, 7); t.d(0) = 8; },
         {34, 38, 20, 16}, on_68020_only(code + 4)},
        {"MOVEM.L all to (A0)", {0x48d0, 0xffff}, nullptr, {16 + 128, 16 + 128, 8 + 64, 8 + 64}, all(code + 4)},
        {"MOVEM.W all to (A0)", {0x4890, 0xffff}, nullptr, {12 + 64, 12 + 64, 8 + 64, 8 + 64}, all(code + 4)},
        {"MOVEM.L (A0)+ to D0-D3", {0x4cd8, 0x000f}, nullptr, {12 + 32, 12 + 32, 8 + 16, 8 + 16}, all(code + 4)},
    });
}

// The 68000 column is all the vectors see; the other models' columns and exception charges only this.
TEST_F(M68kovikModels, MultipliesAndAZeroDivide)
{
    constexpr uint32_t zero_divide = 0x4000 + 4 * 5;
    // A memory operand at (A0) adds 4 cycles on every model, while an immediate adds 4 on the
    // first two and 2 on the others. A divide by zero pays the full divide charge as well as the
    // exception: DIVU on the 68000 costs 140 + 38 = 178.
    run_model_cases(*this, {
        {"MULS.W D1,D0", {0xc1c1}, [](auto& t) { t.d(0) = 3; t.d(1) = 0xfffe; }, {54, 32, 27, 27}, all(code + 2)},
        {"MULU.W D1,D0", {0xc0c1}, [](auto& t) { t.d(0) = 3; t.d(1) = 0xfffe; }, {54, 30, 27, 27}, all(code + 2)},
        {"MULS.W (A0),D0", {0xc1d0}, nullptr, {58, 36, 31, 31}, all(code + 2)},
        {"MULU.W #imm,D0", {0xc0fc, 0x1234}, nullptr, {58, 34, 29, 29}, all(code + 4)},
        {"DIVU.W D1,D0 by zero", {0x80c1}, [](auto& t) { t.d(0) = 100; t.d(1) = 0; },
         {140 + 38, 108 + 44, 44 + 38, 44 + 38}, all(zero_divide)},
        {"DIVS.W D1,D0 by zero", {0x81c1}, [](auto& t) { t.d(0) = 100; t.d(1) = 0; },
         {158 + 38, 122 + 44, 56 + 38, 56 + 38}, all(zero_divide)},
    });
}

TEST_F(M68kovikModels, BitFieldOffsetRegisterCountsModulo32)
{
    // BFFFO D0{D2:8},D1; the field starts at bit 3 from the top, its first set bit is four further on.
    for (int32_t offset : {3, 35, -29}) {
        // 35 - 32 and -29 + 32 both give 3, so all three offsets must select the same field.
        SCOPED_TRACE(offset);
        SetUp();
        reset(M68K_TYPE_68020);
        program({0xedc0, 0x1888});
        d(0) = 0x01000000;
        d(2) = uint32_t(offset);
        step();
        // The result counts from the top of the register, not from the field: 3 + 4 = 7. It is
        // built on the reduced offset, so an offset of 35 also gives 7 and not 39.
        EXPECT_EQ(d(1), 7u);
        EXPECT_FALSE(sr() & 4);
    }
}

TEST_F(M68kovikModels, TrapvFramesAndCharges)
{
    // SR and pc take 6 bytes; the 68010 adds a format and vector word, and the 68020 types also
    // add the address of the trapping instruction.
    const uint32_t frame_bytes[4] = {6, 8, 12, 12};
    const int cycles[4] = {38, 38, 24, 24};
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(model_names[m]);
        SetUp();
        reset(model_types[m]);
        // TRAPV traps only with V set.
        m68k_set_ccr(0x02);
        program({0x4e76});
        EXPECT_EQ(step(), cycles[m]);
        EXPECT_EQ(a(7), supervisor_stack - frame_bytes[m]);
        EXPECT_EQ(peek32(a(7) + 2), code + 2);
        if (m > 0) {
            // The low bits hold the vector offset, 7 * 4 = 0x1c; the top digit is the frame
            // format, 0 on the 68010 and 2 on the 68020 types.
            EXPECT_EQ(peek16(a(7) + 6), m == 1 ? 0x001cu : 0x201cu);
        }
        if (m > 1) {
            EXPECT_EQ(peek32(a(7) + 8), code);
        }
        EXPECT_EQ(m68k_cpu.pc, 0x4000u + 4 * 7);
    }
}

TEST_F(M68kovikModels, MoveToSrSwitchesToTheMasterStackWhereMExists)
{
    const bool switches[4] = {false, false, true, true};
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(model_names[m]);
        SetUp();
        reset(model_types[m]);
        // Differs from both the user and the supervisor stack, so A7 alone tells which slot was
        // loaded.
        m68k_cpu.sp_slots[6] = 0x7000;
        program({0x46fc, 0x3700});   // MOVE #$3700,SR
        step();
        EXPECT_EQ(a(7), switches[m] ? 0x7000u : supervisor_stack);
        // Holds on every model: where A7 switches, the old stack pointer has to be saved here
        // first.
        EXPECT_EQ(m68k_cpu.sp_slots[4], supervisor_stack);
        // Models without M drop bit 12, so 0x3700 reads back as 0x2700.
        EXPECT_EQ(sr(), switches[m] ? 0x3700u : 0x2700u);
    }
}

TEST_F(M68kovikModels, StopTakesALevelThatIsAlreadyPending)
{
    for (int m = 0; m < 4; ++m) {
        SCOPED_TRACE(model_names[m]);
        SetUp();
        reset(model_types[m]);
        m68k_set_irq_level(3);   // held off by the mask of 7
        program({0x4e72, 0x2000});   // STOP #$2000
        // STOP lowers the mask to 0, and the waiting level 3 must be taken within this same step,
        // through autovector 24 + 3 = 27.
        step();
        EXPECT_EQ(m68k_cpu.stopped, 0u);
        EXPECT_EQ(m68k_cpu.pc, 0x4000u + 4 * 27);
        // The stacked pc lies past STOP and its operand, so a return from the handler doesn't stop
        // again.
        EXPECT_EQ(peek32(a(7) + 2), code + 4);
        // Taking the interrupt raises the mask to its own level.
        EXPECT_EQ(sr() & 0x700, 0x300u);
    }
}

TEST_F(M68kovikModels, JumpToItselfEndsTheSlice)
{
    struct JumpCase {
        const char* name;
        std::vector<uint16_t> words;
        std::array<int, 4> cycles;
        // False for JSR: each pass pushes another return address, so the loop has to be run in
        // full.
        bool ends_slice;
    };
    const JumpCase cases[] = {
        {"JMP (xxx).W", {0x4ef8, uint16_t(code)}, {10, 10, 4, 4}, true},
        {"JMP (d16,PC)", {0x4efa, 0xfffe}, {10, 10, 5, 5}, true},
        {"JMP (A0)", {0x4ed0}, {8, 8, 4, 4}, true},
        {"BRA.B", {0x60fe}, {10, 10, 10, 10}, true},
        {"JSR (xxx).W", {0x4eb8, uint16_t(code)}, {18, 18, 4, 4}, false},
    };
    for (const JumpCase& c : cases)
        for (int m = 0; m < 4; ++m) {
            SCOPED_TRACE(std::string(c.name) + " on the " + model_names[m]);
            SetUp();
            reset(model_types[m]);
            program(c.words);
            a(0) = code;
            // step() does the same, but its budget of one cycle is too small to show how a slice
            // ends.
            m68k_cpu.pref_addr = 1;
            int used = m68k_execute(1000);
            EXPECT_EQ(m68k_cpu.pc, code);
            if (c.ends_slice) {
                // An ordinary loop overshoots by less than one instruction, so a full extra jump
                // proves the early end: JMP (xxx).W on the 68000 gives 1010, where plain looping
                // would stop at exactly 1000.
                EXPECT_EQ(used, 1000 + c.cycles[m]);   // the rest of the slice is given up
            } else {
                // JSR at 18 cycles, for example, stops after 56 passes with 1008 used.
                EXPECT_GE(used, 1000);
                EXPECT_LT(used, 1000 + c.cycles[m]);
            }
        }
}

} // namespace
