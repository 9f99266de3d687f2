// Contexts and saved state, RTE with every frame format, STOP, RESET and the trap instructions.
#include "m68kovik_fixture.h"

#include "cpuintrf.h"
#include "machine.h"
#include "state.h"
#include "support/memory_state_file.h"

#include <zlib.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using M68kovikControl = M68kovikTest;

// Both instances run on the one live processor, so a swap is get_context into the outgoing buffer
// followed by set_context from the incoming one. Only processor state travels in a context; memory
// is shared.
TEST_F(M68kovikControl, TwoInstancesSwapThroughTheirContexts)
{
    // A null destination copies nothing out here and just asks for the size, which has to match
    // the buffers allocated below.
    ASSERT_EQ(m68k_get_context(nullptr), sizeof(M68kCpuState));
    std::vector<uint8_t> first(m68k_get_context_size()), second(m68k_get_context_size());
    reset(M68K_TYPE_68000);
    program({0x7005});   // MOVEQ #5,D0
    m68k_get_context(first.data());
    reset(M68K_TYPE_68020);
    // The second program sits at 0x1100 so that it does not overwrite the first, which has not run
    // yet. PC is then moved there by hand.
    program({0x7207}, 0x1100);   // MOVEQ #7,D1
    m68k_cpu.pc = 0x1100;
    m68k_get_context(second.data());

    m68k_set_context(first.data());
    step();
    // The buffer must be refreshed after the step, or the D0 result would be lost when the second
    // context replaces the live state.
    m68k_get_context(first.data());
    m68k_set_context(second.data());
    step();
    EXPECT_EQ(d(1), 7u);
    // D0 is 5 in the first instance, so a zero here shows that nothing leaked across the swap.
    EXPECT_EQ(d(0), 0u);
    // With a context pointer m68k_get_reg reads that saved image; with nullptr it reads the live
    // processor. The type numbers read back as 1 for the 68000 and 4 for the 68020.
    EXPECT_EQ(m68k_get_reg(first.data(), M68K_COREREG_D0), 5u);
    EXPECT_EQ(m68k_get_reg(first.data(), M68K_COREREG_CPU_TYPE), 1u);
    EXPECT_EQ(m68k_get_reg(nullptr, M68K_COREREG_CPU_TYPE), 4u);
}

// SR and the stop state are held as separate fields in the live core, so presave packs them into
// the m68k_saved_ variables and postload unpacks them. The test plays the part of a loader by
// filling those variables itself.
TEST_F(M68kovikControl, SavedImagesRestoreSrAndStopStateWithoutMovingA7)
{
    reset(M68K_TYPE_68020);
    m68k_set_sr(0x3515);   // S, M, mask 5, X, Z, C
    m68k_cpu.stopped = 1;
    m68k_presave();
    std::vector<uint8_t> saved(m68k_get_context_size());
    m68k_get_context(saved.data());
    uint32_t a7 = a(7);

    // Leaving supervisor state switches A7 to another stack, so the later A7 check cannot pass by
    // accident.
    m68k_set_sr(0x0000);
    m68k_cpu.stopped = 0;
    m68k_saved_sr_image = 0;
    // The context brings back an A7 that already belongs to the saved mode. Postload must
    // therefore set the SR bits without swapping stacks again, or A7 would be replaced by a banked
    // value.
    m68k_set_context(saved.data());
    m68k_saved_sr_image = 0x3515;
    m68k_saved_stopped = 1;
    m68k_saved_halted = 0;
    m68k_postload();
    EXPECT_EQ(sr(), 0x3515u);
    EXPECT_EQ(a(7), a7);
    EXPECT_EQ(m68k_cpu.stopped, 1u);

    // The live field is a bit set: 1 for STOP and 2 for halted. The image keeps them as two
    // separate flags, so halted alone gives 2, and 3 splits back into 1 and 1.
    m68k_saved_stopped = 0;
    m68k_saved_halted = 1;
    m68k_postload();
    EXPECT_EQ(m68k_cpu.stopped, 2u);
    m68k_cpu.stopped = 3;
    m68k_presave();
    EXPECT_EQ(m68k_saved_stopped, 1);
    EXPECT_EQ(m68k_saved_halted, 1);
}

// This takes the full path through save_state and load_state, with the master stack as A7 so that
// all the stack pointers have to land in the right places.
TEST_F(M68kovikControl, StateSavedThroughTheRegistryComesBack)
{
    GameDefinition game{};
    game.name = "m68kovik";
    const GameDefinition* previous_game = Machine->game_definition;
    Machine->game_definition = &game;
    reset(M68K_TYPE_68020);
    // The slot is filled before SR is written, because setting S and M loads A7 from slot 6. Slot
    // 4 holds the interrupt stack pointer and slot 0 the user one.
    m68k_cpu.sp_slots[6] = 0x7000;
    m68k_set_sr(0x3515);   // master stack live
    d(0) = 0x11111111;
    a(3) = 0x33333333;
    m68k_cpu.vbr = 0x400;
    m68k_cpu.stopped = 1;
    MemoryStateFile file;
    save_state(file);

    // Clearing M moves A7 back to the interrupt stack. Together with the cleared registers this
    // makes each later check depend on the load.
    m68k_set_sr(0x2000);
    d(0) = a(3) = 0;
    m68k_cpu.vbr = 0;
    m68k_cpu.stopped = 0;
    ASSERT_TRUE(load_state(file));
    Machine->game_definition = previous_game;

    EXPECT_EQ(d(0), 0x11111111u);
    EXPECT_EQ(a(3), 0x33333333u);
    EXPECT_EQ(m68k_cpu.vbr, 0x400u);
    EXPECT_EQ(sr(), 0x3515u);
    EXPECT_EQ(a(7), 0x7000u);
    // The inactive interrupt stack pointer has to survive as well, not just the one that was live
    // in A7.
    EXPECT_EQ(m68k_cpu.sp_slots[4], supervisor_stack);
    EXPECT_EQ(m68k_cpu.stopped, 1u);
}

// The items a state file holds for this core, in the order they are registered. The registry stores them sorted
// by name; a change of any name, type or count makes the files written before it unreadable.
struct StateItem {
    const char* name;
    SaveStateType type;
    // Number of elements, not bytes: D has 8 elements of 4 bytes, so it takes 32 bytes.
    uint32_t count;
};
constexpr StateItem core_state_items[] = {
    {"D", SAVESTATE_UINT32, 8},          {"A", SAVESTATE_UINT32, 8},         {"PPC", SAVESTATE_UINT32, 1},
    {"PC", SAVESTATE_UINT32, 1},         {"USP", SAVESTATE_UINT32, 1},       {"ISP", SAVESTATE_UINT32, 1},
    {"MSP", SAVESTATE_UINT32, 1},        {"VBR", SAVESTATE_UINT32, 1},       {"SFC", SAVESTATE_UINT32, 1},
    {"DFC", SAVESTATE_UINT32, 1},        {"CACR", SAVESTATE_UINT32, 1},      {"CAAR", SAVESTATE_UINT32, 1},
    {"SR", SAVESTATE_UINT16, 1},         {"INT_LEVEL", SAVESTATE_UINT32, 1}, {"INT_CYCLES", SAVESTATE_UINT32, 1},
    {"STOPPED", SAVESTATE_INT, 1},       {"HALTED", SAVESTATE_INT, 1},       {"PREF_ADDR", SAVESTATE_UINT32, 1},
    {"PREF_DATA", SAVESTATE_UINT32, 1},
};

// The test builds by hand the byte string that the registry signs and compares the CRC, so a
// changed name, type, count or layout shows up as a different signature. Update the table only
// when breaking older state files is intended.
TEST(M68kovikSavedState, ItemsKeepTheirNamesTypesAndCounts)
{
    std::vector<StateItem> sorted(std::begin(core_state_items), std::end(core_state_items));
    // Comparing through std::string orders by characters; comparing the bare pointers would order
    // by address. CAAR thus comes before CACR, and D before DFC.
    std::sort(sorted.begin(), sorted.end(), [](const StateItem& x, const StateItem& y) { return std::string(x.name) < y.name; });
    std::vector<uint8_t> text;
    // The extra 1 keeps the terminating zero, which separates a name from the bytes that follow
    // it.
    auto append_name = [&](const char* name) { text.insert(text.end(), name, name + std::char_traits<char>::length(name) + 1); };
    append_name("m68020");
    size_t bytes = 0;
    for (int instance = 0; instance < STATE_INSTANCE_COUNT; ++instance) {
        // Each possible instance contributes its number, even when it has no items, so the
        // signature also depends on STATE_INSTANCE_COUNT.
        text.push_back(uint8_t(instance));
        if (instance != 0) continue;
        for (const StateItem& item : sorted) {
            append_name(item.name);
            text.push_back(uint8_t(item.type));
            // The count goes in least significant byte first, whatever the host's byte order: 8
            // becomes 08 00 00 00.
            for (int b = 0; b < 4; ++b) text.push_back(uint8_t(item.count >> (8 * b)));
            // SR is the one 2-byte item. D and A give 64 bytes, the 14 single 32-bit words 56, the
            // two ints 8 and SR 2, for a total of 130.
            bytes += item.count * (item.type == SAVESTATE_UINT16 ? 2 : 4);
        }
    }

    // Items registered earlier would enter the signature and the size, so the registry is emptied
    // first, and again at the end to drop this registration.
    state_save_reset();
    const int previous_cpu = activecpu;
    // Items are registered under the active processor's number; 0 matches the one instance that
    // lists items in the loop above.
    activecpu = 0;
    m68k_state_register("m68020");
    activecpu = previous_cpu;
    EXPECT_EQ(state_save_signature(), uint32_t(crc32(0L, text.data(), uInt(text.size()))));
    EXPECT_EQ(state_save_data_size(), bytes);
    state_save_reset();
}

struct RteCase {
    const char* name;
    uint32_t type;
    std::vector<uint16_t> frame;   // words from A7 up
    // When set, RTE must take the format error exception, and pops is not looked at.
    bool format_error;
    // Bytes by which A7 rises when the frame is accepted.
    uint32_t pops;
};

// Each frame holds SR 0x2004, the return address 0x3000 and, from the 68010 on, a format word. The
// top digit of that word is the format: 0x2018 is format 2 with vector offset 0x18, and its extra
// long makes the frame 12 bytes.
TEST_F(M68kovikControl, RteReadsTheFrameFormatsOfEachModel)
{
    const RteCase cases[] = {
        {"68000 short frame", M68K_TYPE_68000, {0x2004, 0x0000, 0x3000}, false, 6},
        {"68010 format 0", M68K_TYPE_68010, {0x2004, 0x0000, 0x3000, 0x0018}, false, 8},
        {"68010 format 2 refused", M68K_TYPE_68010, {0x2004, 0x0000, 0x3000, 0x2018}, true, 0},
        {"68020 format 0", M68K_TYPE_68020, {0x2004, 0x0000, 0x3000, 0x0018}, false, 8},
        {"68020 format 2", M68K_TYPE_68020, {0x2004, 0x0000, 0x3000, 0x2018, 0x0000, 0x1000}, false, 12},
        {"68EC020 format 2", M68K_TYPE_68EC020, {0x2004, 0x0000, 0x3000, 0x2018, 0x0000, 0x1000}, false, 12},
        {"68020 format 9 refused", M68K_TYPE_68020, {0x2004, 0x0000, 0x3000, 0x9018}, true, 0},
    };
    for (const RteCase& c : cases) {
        // The fixture is set up again for each case so that memory and registers changed by one
        // case cannot affect the next.
        SetUp();
        reset(c.type);
        uint32_t at = supervisor_stack - 0x100;
        a(7) = at;
        program(c.frame, at);
        program({0x4e73});
        step();
        if (c.format_error) {
            // In these tests the handler for vector n starts at 0x4000 + 4 * n, so PC alone tells
            // which exception was taken. Format error is vector 14, at 0x4038.
            EXPECT_EQ(m68k_cpu.pc, 0x4000u + 4 * 14) << c.name;
            EXPECT_EQ(peek32(a(7) + 2), code + 2) << c.name;
        } else {
            EXPECT_EQ(m68k_cpu.pc, 0x3000u) << c.name;
            EXPECT_EQ(a(7), at + c.pops) << c.name;
            EXPECT_EQ(sr(), 0x2004u) << c.name;
        }
    }
}

TEST_F(M68kovikControl, RteUnwindsAThrowawayFrameToTheMasterStack)
{
    reset(M68K_TYPE_68020);
    // The master stack pointer has to be in its slot before SR sets M, since that write makes it
    // A7.
    m68k_cpu.sp_slots[6] = 0x7000;
    m68k_set_sr(0x3000);
    program({0x4e71});
    m68k_set_irq_level(2);   // format 0 on the MSP, format 1 on the ISP
    // PC now stands at the interrupt handler, so the RTE is placed there. This single instruction
    // has to drop the format 1 frame, take up the SR in it that sets M again, and go on with the
    // format 0 frame on the master stack.
    program({0x4e73}, m68k_cpu.pc);
    step();
    EXPECT_EQ(m68k_cpu.pc, code);
    EXPECT_EQ(sr(), 0x3000u);
    EXPECT_EQ(a(7), 0x7000u);
    // Both stacks must be back where they began: 0x7000 for the master stack and the untouched top
    // for the interrupt stack.
    EXPECT_EQ(m68k_cpu.sp_slots[4], supervisor_stack);
}

TEST_F(M68kovikControl, RteGivesUpOnAnEndlessChainOfThrowawayFrames)
{
    reset(M68K_TYPE_68020);
    // Throwaway frames whose SR keeps the interrupt stack: without a bound RTE would never finish.
    for (uint32_t at = 0x2000; at < 0x8000; at += 8) {
        poke16(at, 0x2000);
        poke16(at + 6, 0x1000);
    }
    a(7) = 0x2000;
    program({0x4e73});
    step();
    // Giving up is reported as a format error, vector 14.
    EXPECT_EQ(m68k_cpu.pc, 0x4000u + 4 * 14);
}

TEST_F(M68kovikControl, StopWaitsForAnInterruptAboveTheMask)
{
    reset(M68K_TYPE_68000);
    // STOP #$2300 loads SR with mask 3 and is two words long, so PC rests at code + 4, on the NOP.
    program({0x4e72, 0x2300, 0x4e71});
    step();
    EXPECT_EQ(m68k_cpu.stopped, 1u);
    EXPECT_EQ(m68k_cpu.pc, code + 4);
    // A stopped processor uses up the whole slice without running the NOP.
    EXPECT_EQ(m68k_execute(500), 500);
    EXPECT_EQ(m68k_cpu.pc, code + 4);
    m68k_set_irq_level(2);   // at or below the mask: still stopped
    EXPECT_EQ(m68k_cpu.stopped, 1u);
    // Level 4 passes mask 3. Its autovector is 24 + 4 = 28, and the stacked address is the
    // instruction after STOP, so RTE would not stop again.
    m68k_set_irq_level(4);
    EXPECT_EQ(m68k_cpu.stopped, 0u);
    EXPECT_EQ(m68k_cpu.pc, 0x4000u + 4 * 28);
    EXPECT_EQ(peek32(a(7) + 2), code + 4);

    // A halted processor stays halted through interrupts.
    SetUp();
    reset(M68K_TYPE_68000);
    // Mask 0 would let level 6 through, so it is the halt that holds PC at code.
    m68k_set_sr(0x2000);
    m68k_request_halt();
    m68k_set_irq_level(6);
    EXPECT_EQ(m68k_cpu.pc, code);
    EXPECT_EQ(m68k_execute(100), 100);
}

// An interrupt taken between slices has no slice to charge, so its cost waits in int_cycles and
// comes off the next one.
TEST_F(M68kovikControl, InterruptCyclesTakenOutsideExecuteStartTheNextSlice)
{
    reset(M68K_TYPE_68000);
    m68k_set_sr(0x2000);
    for (uint32_t at = 0x4000 + 4 * 29; at < 0x4200; at += 2) poke16(at, 0x4e71);   // NOPs at the handler
    m68k_set_irq_level(5);
    ASSERT_EQ(m68k_cpu.int_cycles, 44u);
    // 100 - 44 leaves 56 cycles, and 14 NOPs of 4 cycles move PC on by 28 bytes.
    EXPECT_EQ(m68k_execute(100), 100);   // 14 NOPs fill the 56 cycles left
    EXPECT_EQ(m68k_cpu.pc, 0x4000u + 4 * 29 + 28);
    EXPECT_EQ(m68k_cpu.int_cycles, 0u);
}

TEST_F(M68kovikControl, BranchToItselfEndsTheSlice)
{
    reset(M68K_TYPE_68000);
    program({0x60fe});   // BRA.B *
    // Nothing but an interrupt can leave this loop, so the core skips it: 1000 cycles given up
    // plus 10 for the branch.
    EXPECT_EQ(m68k_execute(1000), 1010);   // the rest of the slice is given up, then the branch is charged
    EXPECT_EQ(m68k_cpu.pc, code);
}

// At namespace scope so that the hook lambda can count without capturing anything.
int reset_hook_calls = 0;

TEST_F(M68kovikControl, ResetCallsTheHookInSupervisorStateOnly)
{
    const struct {
        uint32_t type;
        int cycles;
    } cases[] = {{M68K_TYPE_68000, 132}, {M68K_TYPE_68010, 130}, {M68K_TYPE_68020, 518}};
    for (const auto& c : cases) {
        SetUp();
        reset(c.type);
        reset_hook_calls = 0;
        m68k_set_reset_hook([] { ++reset_hook_calls; });
        // The first RESET runs in supervisor state, the second in user state, where it must raise
        // the privilege violation, vector 8, and leave the hook alone.
        program({0x4e70, 0x4e70});
        EXPECT_EQ(step(), c.cycles);
        EXPECT_EQ(reset_hook_calls, 1);
        EXPECT_EQ(m68k_cpu.pc, code + 2);
        m68k_set_sr(0x0000);
        step();
        EXPECT_EQ(reset_hook_calls, 1);
        EXPECT_EQ(m68k_cpu.pc, 0x4000u + 4 * 8);
    }
}

struct TrapccCase {
    const char* name;
    uint16_t opcode;
    uint32_t ccr;
    bool traps;
    // Instruction length in bytes including the operand, which has to be skipped whether or not
    // the trap is taken.
    uint32_t length;
};

TEST_F(M68kovikControl, TrapccOn68020StacksTheNextInstruction)
{
    const TrapccCase cases[] = {
        {"TRAPT", 0x50fc, 0, true, 2},
        {"TRAPF.W", 0x51fa, 0, false, 4},
        {"TRAPEQ.L with Z", 0x57fb, 0x04, true, 6},
        {"TRAPEQ.L without Z", 0x57fb, 0x00, false, 6},
        {"TRAPCS.W with C", 0x55fa, 0x01, true, 4},
    };
    for (const TrapccCase& c : cases) {
        SetUp();
        reset(M68K_TYPE_68020);
        m68k_set_ccr(c.ccr);
        // Every case gets the same two operand words; only one instruction is stepped, so a
        // shorter form just leaves the rest unread.
        program({c.opcode, 0x1111, 0x2222});
        step();
        if (c.traps) {
            EXPECT_EQ(m68k_cpu.pc, 0x4000u + 4 * 7) << c.name;
            EXPECT_EQ(peek32(a(7) + 2), code + c.length) << c.name;
            // Format 2 with vector offset 4 * 7 = 0x1c.
            EXPECT_EQ(peek16(a(7) + 6), 0x201cu) << c.name;
        } else {
            EXPECT_EQ(m68k_cpu.pc, code + c.length) << c.name;
        }
    }
}

TEST_F(M68kovikControl, TrapAndTrapvStackTheNextInstruction)
{
    reset(M68K_TYPE_68010);
    program({0x4e4f});
    // TRAP #15 costs 4 cycles for the opcode and 38 for the exception. Its vector is 32 + 15 = 47,
    // which gives the offset 4 * 47 = 0xbc in the format word.
    EXPECT_EQ(step(), 4 + 38);
    EXPECT_EQ(m68k_cpu.pc, 0x4000u + 4 * 47);
    EXPECT_EQ(peek32(a(7) + 2), code + 2);
    EXPECT_EQ(peek16(a(7) + 6), 0x00bcu);

    SetUp();
    reset(M68K_TYPE_68000);
    // Only V is set, the condition TRAPV tests.
    m68k_set_ccr(0x02);
    program({0x4e76});
    step();
    EXPECT_EQ(m68k_cpu.pc, 0x4000u + 4 * 7);
}

} // namespace

namespace {

// A write that a device answers by acting on the slice: what it sees of the counter, and what the slice then runs.
M68kMemoryInterface slice_bus;
void (*on_write)() = nullptr;
// Cycles used when the write arrived; -1 means the handler did not run, -2 that the action changed
// the count.
int used_at_write = -1;
void write16_acting_on_the_slice(uint32_t a, uint32_t v)
{
    // The write is passed on through the saved interface. Going through m68k_memory would call
    // this handler again without end.
    slice_bus.write16(a, v);
    used_at_write = m68k_get_cycles_used();
    on_write();
    if (m68k_get_cycles_used() != used_at_write) used_at_write = -2;   // the accessors keep the cycles used
}

TEST_F(M68kovikControl, CycleAccessorsCalledFromABusHandler)
{
    struct SliceCase {
        const char* name;
        void (*action)();
        // The lower bound is inclusive and the upper one exclusive. A slice ends between
        // instructions, so with 4-cycle NOPs it may overshoot by up to 3 cycles: 900 to 903 for a
        // slice cut to 900.
        int returned_at_least, returned_below;
        bool later_instructions_run;
    };
    // MOVE.W D0,(A0) (8 cycles) stands after two NOPs (4 each); NOPs follow it.
    const SliceCase cases[] = {
        {"m68k_stop_timeslice ends the slice after the write", [] { m68k_stop_timeslice(); }, 16, 17, false},
        {"m68k_adjust_cycles(-100) shortens the slice", [] { m68k_adjust_cycles(-100); }, 900, 904, true},
        {"m68k_adjust_cycles(+100) lengthens it", [] { m68k_adjust_cycles(100); }, 1100, 1104, true},
    };
    for (const SliceCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        reset();
        // 400 words are enough for the longest slice: 1100 cycles take about 275 NOPs.
        std::vector<uint16_t> words(400, 0x4e71);
        words[2] = 0x3080;
        words[3] = 0x7e01;   // MOVEQ #1,D7
        program(words);
        a(0) = 0x3000;
        d(7) = 0;
        // The copy must be taken before write16 is replaced, as it serves both the handler and the
        // restore after the run.
        slice_bus = m68k_memory;
        m68k_memory.write16 = write16_acting_on_the_slice;
        on_write = c.action;
        used_at_write = -1;
        // An odd address matches no aligned prefetch word, so the first fetch has to read the new
        // program from memory.
        m68k_cpu.pref_addr = 1;
        const int used = m68k_execute(1000);
        m68k_memory = slice_bus;
        EXPECT_EQ(used_at_write, 8);   // the two NOPs; the MOVE is charged after its write
        EXPECT_GE(used, c.returned_at_least);
        EXPECT_LT(used, c.returned_below);
        // D7 is set by the instruction straight after the MOVE, so it tells whether the slice went
        // on after the write.
        EXPECT_EQ(d(7), c.later_instructions_run ? 1u : 0u);
    }
}

} // namespace
