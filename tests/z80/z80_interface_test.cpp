// The Z80 row of the CPU interface: reset state, registers by id, stack slots, cycle tables, info, dasm.
#include "z80/z80_test_machine.h"

#include "machine.h"
#include "memory.h"
#include "state.h"
#include "state_registry.h"
#include "support/log_capture.h"
#include "support/memory_state_file.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

namespace {
// The tests work on one live z80_context and on the cycle table pointers the core holds. A test
// that swaps in its own table or opcode image therefore has to keep that storage alive while the
// core can still read it.
class Z80Interface : public Z80Machine {};

// A register of a context that is not live, read through the live one.
unsigned register_value_of(const Z80Context& context, int id)
{
    // z80_get_reg reads the live context here, so that one is set aside, replaced for a single
    // read and put back. The caller sees no change.
    const Z80Context live = z80_context;
    z80_context = context;
    const unsigned value = z80_get_reg(id);
    z80_context = live;
    return value;
}
} // namespace

TEST_F(Z80Interface, ResetState)
{
    // Gives SP a value other than 0 first, so that the 0 expected below must come from the reset.
    z80_set_reg(Z80_IFREG_SP, 0x1234);
    z80_reset(nullptr);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_AF), 0x0040u);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_IX), 0xFFFFu);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_IY), 0xFFFFu);
    EXPECT_EQ(z80_get_reg(CPUREG_PC), 0u);
    EXPECT_EQ(z80_get_reg(CPUREG_SP), 0u);
    EXPECT_EQ(z80_context.request_irq, -1);
    EXPECT_EQ(z80_context.service_irq, -1);
    EXPECT_EQ(z80_context.irq_callback, nullptr);
}

TEST_F(Z80Interface, ContextCopyCoversTheSizeItGives)
{
    z80_set_reg(Z80_IFREG_BC, 0x1234);
    z80_set_reg(Z80_IFREG_HL2, 0xBEEF);
    // Puts a non-null pointer in the context, so the copy has to carry the callback as well as the
    // registers.
    z80_set_irq_callback([](int) { return 0xFF; });
    // With a null destination the call only returns the size. The copy below gets 64 extra bytes
    // of 0xA5 behind that size, which expose a write past it.
    const unsigned size = z80_get_context(nullptr);
    ASSERT_GT(size, 0u);
    // What get_context writes lies within the size the CPU interface allocates for it, and is the whole context.
    std::vector<uint8_t> copy(size + 64, 0xA5);
    EXPECT_EQ(z80_get_context(copy.data()), size);
    for (size_t i = size; i < copy.size(); ++i)
        ASSERT_EQ(copy[i], 0xA5) << "byte " << i << " past the size";
    // Clears the live registers, so the values read after z80_set_context can only come from the
    // copy.
    reset_at(0);
    z80_set_context(copy.data());
    EXPECT_EQ(z80_get_reg(Z80_IFREG_BC), 0x1234u);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_HL2), 0xBEEFu);
    // A second copy is compared byte for byte, which also covers the fields that no register id
    // was read for.
    std::vector<uint8_t> again(size);
    z80_get_context(again.data());
    EXPECT_EQ(std::memcmp(again.data(), copy.data(), size), 0);
}

TEST_F(Z80Interface, RefreshCounterBit7ComesFromTheLastStore)
{
    struct Case {
        uint8_t a;
        int nops;
        uint8_t expected;
    };
    // LD A,R makes two opcode fetches before it reads R, so the counter has moved by the NOPs plus
    // 2. From 0x80 with three NOPs that is 0x85. From 0x7F the low seven bits wrap to 0x01 and bit
    // 7 stays clear as stored; from 0xFF they wrap the same way and bit 7 stays set.
    for (const Case& c : {Case{0x80, 3, 0x85}, Case{0x7F, 0, 0x01}, Case{0xFF, 0, 0x81}}) {
        reset_at(0);
        poke(0, {0xED, 0x4F});   // LD R,A
        uint16_t address = 2;
        for (int i = 0; i < c.nops; ++i)
            poke(address++, {0x00});
        poke(address, {0xED, 0x5F});   // LD A,R
        z80_set_reg(Z80_IFREG_AF, c.a << 8);
        // The two extra steps are the LD R,A and the LD A,R around the NOPs.
        for (int i = 0; i < c.nops + 2; ++i)
            z80_execute(1);
        EXPECT_EQ(z80_get_reg(Z80_IFREG_AF) >> 8, c.expected) << "A = " << int(c.a);
    }
    z80_set_reg(Z80_IFREG_R, 0x85);
    // Overwrites the counting part alone with bit 7 clear. R still reads 0x85, because bit 7 is
    // kept apart from r.
    z80_context.r = 0x05;
    EXPECT_EQ(z80_get_reg(Z80_IFREG_R), 0x85u);
}

// CPUREG_STACK_BASE names the word at SP, and each id below it the next word up: with SP at
// 0x1000, base - 1 is the word at 0x1002. Words are little-endian.
TEST_F(Z80Interface, StackSlots)
{
    poke(0x1002, {0x34, 0x12});
    z80_set_reg(Z80_IFREG_SP, 0x1000);
    EXPECT_EQ(z80_get_reg(CPUREG_STACK_BASE - 1), 0x1234u);
    z80_set_reg(CPUREG_STACK_BASE, 0xBEEF);
    EXPECT_EQ(peek16(0x1000), 0xBEEF);

    // With SP at 0xFFFF the high byte of the slot would wrap to 0x0000. The slot is refused as a
    // whole, so neither of the two marker bytes may change.
    z80_set_reg(Z80_IFREG_SP, 0xFFFF);
    poke(0xFFFF, {0x11});
    poke(0x0000, {0x22});
    EXPECT_EQ(z80_get_reg(CPUREG_STACK_BASE), 0u) << "a slot above 0xFFFE reads 0";
    z80_set_reg(CPUREG_STACK_BASE, 0x5566);
    EXPECT_EQ(peek(0xFFFF), 0x11) << "and is not written";
    EXPECT_EQ(peek(0x0000), 0x22);
}

TEST_F(Z80Interface, RegisterIdsOutsideTheTableAreNeutral)
{
    const Z80Context before = z80_context;
    for (int id : {0, 25, 200, static_cast<int>(CPUREG_PREV_PC)})
        z80_set_reg(id, 0x1234);
    // Compares the whole context, so a store through an unknown id is noticed wherever it lands.
    EXPECT_EQ(std::memcmp(&before, &z80_context, sizeof(before)), 0);
    EXPECT_EQ(z80_get_reg(0), 0u);
    EXPECT_EQ(z80_get_reg(25), 0u);
}

TEST_F(Z80Interface, CycleTablesTakeEffectAtTheNextCharge)
{
    // The exception table can be set but not read back: asking for it gives null, as an index out
    // of range does.
    EXPECT_EQ(z80_get_cycle_table(Z80_CYCLES_EXCEPTION), nullptr);
    EXPECT_EQ(z80_get_cycle_table(-1), nullptr);
    EXPECT_EQ(z80_get_cycle_table(Z80_CYCLES_MAIN), z80_default_cycles[Z80_CYCLES_MAIN]);

    // The core keeps the pointer it is given and does not copy the table, so the arrays are static
    // to outlive the test body.
    static uint8_t main[256], extra[256];
    std::memcpy(main, z80_default_cycles[Z80_CYCLES_MAIN], sizeof(main));
    std::memcpy(extra, z80_default_cycles[Z80_CYCLES_EXCEPTION], sizeof(extra));
    main[0x00] = 9;
    // Entry 0x20 is the surcharge for a taken JR NZ. It is added to the 7 cycles of the main
    // table, hence 7 + 1 below.
    extra[0x20] = 1;
    z80_set_cycle_tbl(Z80_CYCLES_MAIN, main);
    z80_set_cycle_tbl(Z80_CYCLES_EXCEPTION, extra);
    static uint8_t stray[256];
    // None of these indices names a table: one below the range, the first one past it, and one far
    // outside. The loop after it checks that no slot picked up the stray pointer.
    for (int index : {-1, static_cast<int>(Z80_CYCLE_TABLE_COUNT), 1000})
        z80_set_cycle_tbl(index, stray);   // ignored
    for (int table = 0; table < Z80_CYCLE_TABLE_COUNT; ++table)
        EXPECT_NE(z80_cycle_tables[table], stray) << "table " << table;
    poke(0, {0x00, 0x20, 0x10});     // NOP; JR NZ,+16, taken with Z clear
    // Reset leaves Z set, and with Z set the jump would not be taken and its surcharge not
    // charged.
    z80_set_reg(Z80_IFREG_AF, 0x0000);
    EXPECT_EQ(z80_execute(0), 9);
    EXPECT_EQ(z80_execute(0), 7 + 1);
}

namespace {
// Lives outside the handler because the core goes on reading it after the handler has returned.
uint8_t nine_cycle_nop[256];
// A port handler that replaces the main table while the slice runs: NOP costs 9 from then on.
void replace_main_table(uint16_t, uint8_t)
{
    std::memcpy(nine_cycle_nop, z80_default_cycles[Z80_CYCLES_MAIN], sizeof(nine_cycle_nop));
    nine_cycle_nop[0x00] = 9;
    z80_set_cycle_tbl(Z80_CYCLES_MAIN, nine_cycle_nop);
}
} // namespace

// The budget is the cycles up to the OUT plus two NOPs at 9, for example 11 + 18 = 29. If the
// slice went on using the old table, NOPs at 4 cycles would fit five times into the 18, and both
// the returned cycles and PC would be off. The EI row covers the instruction directly after EI,
// the one before which no interrupt is accepted.
TEST_F(Z80Interface, CycleTableReplacedDuringASliceTakesEffectAtTheNextInstruction)
{
    const struct {
        const char* name;
        std::initializer_list<uint8_t> program;
        int cycles_to_the_change;
    } cases[] = {
        {"OUT", {0xD3, 0x00, 0x00, 0x00}, 11},
        {"OUT after EI", {0xFB, 0xD3, 0x00, 0x00, 0x00}, 4 + 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset_at(0);
        // The handler of the previous case has left the nine-cycle table installed. Each case has
        // to start with NOP at 4, or the change could not be seen.
        z80_set_cycle_tbl(Z80_CYCLES_MAIN, const_cast<uint8_t*>(z80_default_cycles[Z80_CYCLES_MAIN]));
        poke(0, c.program);
        machine.port_write = replace_main_table;
        EXPECT_EQ(z80_execute(c.cycles_to_the_change + 2 * 9), c.cycles_to_the_change + 2 * 9) << "two NOPs at 9";
        EXPECT_EQ(z80_get_reg(CPUREG_PC), c.program.size()) << "both NOPs ran, and no more";
    }
}

TEST_F(Z80Interface, NullCycleTableIsRefused)
{
    for (int table = 0; table < Z80_CYCLE_TABLE_COUNT; ++table) {
        z80_set_cycle_tbl(table, nullptr);
        ASSERT_EQ(z80_cycle_tables[table], z80_default_cycles[table]) << "table " << table;
    }
    // Uses the tables in turn: RLC B (CB, 8), RLC (IX+0) (XYCB, 23), NEG (ED, 8), INC IX (XY, 10)
    // and JR NZ (main, 7), 56 cycles in all. A null pointer left in one of those slots would be
    // read here.
    poke(0, {0xCB, 0x00, 0xDD, 0xCB, 0x00, 0x06, 0xED, 0x44, 0xDD, 0x23, 0x20, 0x00});
    z80_set_reg(Z80_IFREG_AF, 0);
    EXPECT_EQ(z80_execute(8 + 23 + 8 + 10 + 7), 8 + 23 + 8 + 10 + 7) << "JR NZ not taken: NEG of 0 sets Z";
}

// With the entry set to 0, a pass is still charged one cycle, so a slice of 100 ends after 100
// passes. Each slice runs in a child process: if it hung, the alarm would end the child with a
// signal, the exit code would not be 0, and the remaining cases would still run.
TEST_F(Z80Interface, EveryPassCostsACycleWhateverTheTablesHold)
{
    struct Case {
        const char* name;
        int table;
        uint8_t entry;
        std::initializer_list<uint8_t> pattern;   // repeated over the whole of memory
    };
    const Case cases[] = {
        {"NOP at 0", Z80_CYCLES_MAIN, 0x00, {0x00}},
        {"JR $ at 0", Z80_CYCLES_MAIN, 0x18, {0x18, 0xFE}},
        {"JP $ at 0", Z80_CYCLES_MAIN, 0xC3, {0xC3, 0x00, 0x00}},
        {"RLC B at 0", Z80_CYCLES_CB, 0x00, {0xCB, 0x00}},
        {"DD EX DE,HL at 0", Z80_CYCLES_XY, 0xEB, {0xDD, 0xEB}},
        {"ED NEG at 0", Z80_CYCLES_ED, 0x44, {0xED, 0x44}},
        {"RLC (IX+0) at 0", Z80_CYCLES_XYCB, 0x06, {0xDD, 0xCB, 0x00, 0x06}},
    };
    static uint8_t table[256];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_at(0);
        // Fills memory with the instruction so that PC meets nothing else, whether the instruction
        // loops in place or walks on. The bound keeps a pattern from crossing 0xFFFF; with three
        // bytes the last address is left alone, and 100 passes do not get that far.
        for (uint32_t address = 0; address + c.pattern.size() <= 0x10000; address += c.pattern.size())
            poke(static_cast<uint16_t>(address), c.pattern);
        std::memcpy(table, z80_default_cycles[c.table], sizeof(table));
        table[c.entry] = 0;
        z80_set_cycle_tbl(c.table, table);
        // A pass that cost nothing would never end the slice: the run is bounded by an alarm in a child.
        EXPECT_EXIT(
            {
                alarm(5);
                std::_Exit(z80_execute(100) == 100 ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << "one cycle a pass";
        // The array is refilled for every case, often from a different table. Left installed, the
        // main slot would read the CB costs once the RLC B case had copied them in.
        z80_set_cycle_tbl(c.table, const_cast<uint8_t*>(z80_default_cycles[c.table]));
    }
}

TEST_F(Z80Interface, InfoTexts)
{
    z80_set_reg(Z80_IFREG_BC, 0xBEEF);
    z80_set_reg(Z80_IFREG_AF2, 0x1234);
    EXPECT_STREQ(z80_info(nullptr, Z80_IFREG_BC), "BC:BEEF");
    EXPECT_STREQ(z80_info(nullptr, Z80_IFREG_AF2), "AF'1234");
    EXPECT_STREQ(z80_info(nullptr, Z80_IFREG_DC0), "") << "no daisy chain";
    // The letters stand for F from bit 7 down to bit 0, and a clear bit shows as a dot.
    z80_set_reg(Z80_IFREG_AF, 0x00FF);
    EXPECT_STREQ(z80_info(nullptr, CORE_INFO_FLAGS), "SZ5H3PNC");
    z80_set_reg(Z80_IFREG_AF, 0x0000);
    EXPECT_STREQ(z80_info(nullptr, CORE_INFO_FLAGS), "........");
    EXPECT_STREQ(z80_info(nullptr, CORE_INFO_NAME), "Z80");

    // Changes only a copy, so the text must come from the context passed in and not from the live
    // one.
    Z80Context other = z80_context;
    other.hl.w.l = 0x4321;
    EXPECT_STREQ(z80_info(&other, Z80_IFREG_HL), "HL:4321");

    // The returned pointer goes into storage that later calls use again. This call and the 31
    // after it make 32 results, so the first one must not be overwritten yet.
    const char* first = z80_info(nullptr, Z80_IFREG_BC);
    for (int i = 0; i < 31; ++i)
        z80_info(nullptr, Z80_IFREG_SP);
    EXPECT_STREQ(first, "BC:BEEF") << "32 results stay valid at once";

    const std::string layout = z80_info(nullptr, CORE_INFO_REG_LAYOUT);
    // The string ends at the first zero byte, so the size also shows that none of the 26 layout
    // entries is 0.
    EXPECT_EQ(layout.size(), 26u);
    // The cast is needed where char is signed: 0xFF would otherwise compare as -1.
    EXPECT_EQ(static_cast<uint8_t>(layout[6]), 0xFF);
}

// The text is just the byte in hex and the length is 1, even for 0x3E, which as LD A,n takes two
// bytes.
TEST_F(Z80Interface, DasmShowsTheOpcodeByte)
{
    poke(0x0200, {0x3E});
    char text[16];
    EXPECT_EQ(z80_dasm(text, 0x0200), 1u);
    EXPECT_STREQ(text, "$3E");
}

TEST_F(Z80Interface, UndefinedEdOpcodesAreTwoByteNops)
{
    // Every opcode outside 40-7F and the block instructions, and the two holes 77 and 7F.
    std::vector<uint8_t> undefined = {0x77, 0x7F};
    // Leaves out the 16 block instructions, A0-A3, A8-AB, B0-B3 and B8-BB. With the two holes, 178
    // opcodes remain.
    for (unsigned op = 0; op < 256; ++op)
        if ((op < 0x40 || op >= 0x80) && !(op >= 0xA0 && op <= 0xBB && (op & 7) <= 3))
            undefined.push_back(static_cast<uint8_t>(op));
    for (uint8_t op : undefined) {
        SCOPED_TRACE(int(op));
        reset_at(0x0100);
        poke(0x0100, {0xED, op});
        // Taken after the reset, so any difference in AF comes from the opcode itself. R is
        // expected to be 2 because both bytes are opcode fetches.
        const Z80Context before = z80_context;
        EXPECT_EQ(z80_execute(0), 8);
        EXPECT_EQ(z80_get_reg(Z80_IFREG_PC), 0x0102u);
        EXPECT_EQ(z80_get_reg(Z80_IFREG_R), 2u);
        EXPECT_EQ(z80_context.af.d, before.af.d);
    }
}

namespace {

int chain_vector(int) { return 0xFF; }
// Four devices: what a loaded daisy-chain state is checked against.
const Z80DaisyChainDevice four_devices[] = {{nullptr, chain_vector, nullptr, 0}, {nullptr, chain_vector, nullptr, 1},
                                            {nullptr, chain_vector, nullptr, 2}, {nullptr, chain_vector, nullptr, 3},
                                            {nullptr, nullptr, nullptr, -1}};
// z80_reset takes a non-const pointer, so the cast lets the chains here be declared const.
void reset_with_chain(const Z80DaisyChainDevice* chain)
{
    z80_reset(const_cast<Z80DaisyChainDevice*>(chain));
}

MemoryStateFile saved_state()
{
    // Static because Machine keeps pointing at it after this function returns.
    static GameDefinition game;   // the state file's header names the game
    game.name = "z80test";
    Machine->game_definition = &game;
    MemoryStateFile file;
    save_state(file);
    return file;
}

} // namespace

TEST_F(Z80Interface, SavedStateItemsInFileOrder)
{
    struct Item {
        const char* name;
        SaveStateType type;
        unsigned count;
    };
    // The names are in byte order, so all upper-case names come before the lower-case ones.
    // request_irq and service_irq are signed because -1 stands for no device.
    const Item expected[] = {
        {"AF", SAVESTATE_UINT16, 1},      {"AF2", SAVESTATE_UINT16, 1},     {"BC", SAVESTATE_UINT16, 1},
        {"BC2", SAVESTATE_UINT16, 1},     {"DE", SAVESTATE_UINT16, 1},      {"DE2", SAVESTATE_UINT16, 1},
        {"HALT", SAVESTATE_UINT8, 1},     {"HL", SAVESTATE_UINT16, 1},      {"HL2", SAVESTATE_UINT16, 1},
        {"I", SAVESTATE_UINT8, 1},        {"IFF1", SAVESTATE_UINT8, 1},     {"IFF2", SAVESTATE_UINT8, 1},
        {"IM", SAVESTATE_UINT8, 1},       {"IX", SAVESTATE_UINT16, 1},      {"IY", SAVESTATE_UINT16, 1},
        {"PC", SAVESTATE_UINT16, 1},      {"R", SAVESTATE_UINT8, 1},        {"R2", SAVESTATE_UINT8, 1},
        {"SP", SAVESTATE_UINT16, 1},      {"int_state", SAVESTATE_UINT8, 4}, {"irq_max", SAVESTATE_UINT8, 1},
        {"irq_state", SAVESTATE_UINT8, 1}, {"nmi_state", SAVESTATE_UINT8, 1}, {"request_irq", SAVESTATE_INT8, 1},
        {"service_irq", SAVESTATE_INT8, 1},
    };
    const SaveStateModule* z80 = nullptr;
    for (const SaveStateModule& module : state_modules)
        if (module.name == "z80")
            z80 = &module;
    // Stops the test here, since the next line dereferences the pointer. The size check below is
    // fatal for a similar reason: the loop runs over items but also indexes expected.
    ASSERT_NE(z80, nullptr);
    const std::vector<SaveStateEntry>& items = z80->instance[0];
    ASSERT_EQ(items.size(), std::size(expected));
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].name, expected[i].name) << "item " << i;
        EXPECT_EQ(items[i].type, expected[i].type) << expected[i].name;
        EXPECT_EQ(items[i].count, expected[i].count) << expected[i].name;
    }
}

TEST_F(Z80Interface, SavedStateRoundTrip)
{
    reset_with_chain(four_devices);
    // One value for each of the twelve ids from PC to HL2, which are consecutive. All differ, so
    // two registers swapped in the file would be noticed.
    const unsigned pairs[] = {0x1111, 0x2222, 0x3333, 0x4444, 0x5555, 0x6666, 0x7777, 0x8888, 0x9999, 0xAAAA, 0xBBBB, 0xCCCC};
    for (int id = Z80_IFREG_PC; id <= Z80_IFREG_HL2; ++id)
        z80_set_reg(id, pairs[id - Z80_IFREG_PC]);
    const struct {
        int id;
        unsigned value;
    } singles[] = {{Z80_IFREG_R, 0x9A}, {Z80_IFREG_I, 0x3C}, {Z80_IFREG_IM, 2}, {Z80_IFREG_IFF1, 1},
                   {Z80_IFREG_IFF2, 1}, {Z80_IFREG_HALT, 1}, {Z80_IFREG_DC2, 3}};
    for (const auto& single : singles)
        z80_set_reg(single.id, single.value);
    // Set in place: through set_reg they would raise the lines.
    z80_context.nmi_state = 1;
    z80_context.irq_state = 1;
    z80_context.request_irq = 2;
    z80_context.service_irq = 1;
    z80_context.irq_max = 3;
    // Kept as the reference for the comparison, since the reset and the load below replace the
    // live context.
    const Z80Context saved = z80_context;
    MemoryStateFile file = saved_state();
    ASSERT_FALSE(file.bytes.empty());

    // Wipes the values before the load, and configures the same four devices so that the chain
    // state in the file fits the chain it is checked against.
    reset_with_chain(four_devices);
    ASSERT_TRUE(load_state(file));
    for (int id = Z80_IFREG_PC; id <= Z80_IFREG_DC3; ++id)
        EXPECT_EQ(z80_get_reg(id), register_value_of(saved, id)) << "register " << id;
    EXPECT_EQ(z80_context.nmi_state, 1);
    EXPECT_EQ(z80_context.irq_state, 1);
    EXPECT_EQ(z80_context.request_irq, 2);
    EXPECT_EQ(z80_context.service_irq, 1);
    EXPECT_EQ(z80_context.irq_max, 3);
}

TEST_F(Z80Interface, InterruptFlipFlopsAboveOneAreSet)
{
    // LD A,I copies IFF2 into P/V; a flip-flop is one bit, however it was stored.
    struct Case {
        const char* name;
        bool from_state_file;
        unsigned iff1, iff2;
    };
    // 0x100 is the value that a plain cast to a byte would turn into 0, leaving the flip-flop
    // clear. The others fit in a byte but have bit 0 clear, so masking with 1 would lose them.
    const Case cases[] = {
        {"set_reg 2", false, 2, 2},
        {"set_reg 0x100", false, 0x100, 0x100},
        {"state file 2", true, 2, 2},
        {"state file 0x80", true, 0x80, 0x80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_at(0);
        poke(0, {0xED, 0x57});   // LD A,I
        if (c.from_state_file) {
            // Written straight into the context, because z80_set_reg would turn the value into 1
            // before it reached the file.
            z80_context.iff1 = static_cast<uint8_t>(c.iff1);
            z80_context.iff2 = static_cast<uint8_t>(c.iff2);
            MemoryStateFile file = saved_state();
            reset_at(0);
            ASSERT_TRUE(load_state(file));
        } else {
            z80_set_reg(Z80_IFREG_IFF1, c.iff1);
            z80_set_reg(Z80_IFREG_IFF2, c.iff2);
        }
        EXPECT_EQ(z80_get_reg(Z80_IFREG_IFF1), 1u);
        EXPECT_EQ(z80_get_reg(Z80_IFREG_IFF2), 1u);
        z80_execute(0);
        EXPECT_EQ(z80_get_reg(Z80_IFREG_AF) & 0xFF, 0x44u) << "Z from I = 0, P/V from IFF2";
    }
}

TEST_F(Z80Interface, LoadedDaisyChainStateOutsideTheChainIsReset)
{
    // The last entry of four_devices is the end marker, so this chain holds two devices, with
    // valid indices 0 and 1.
    const Z80DaisyChainDevice two_devices[] = {four_devices[0], four_devices[1], four_devices[4]};
    struct Case {
        const char* name;
        int irq_max, request_irq, service_irq;   // as the file holds them
        int expected_max, expected_request, expected_service;
    };
    // A device count above the configured one drops the whole chain state: count 0, and both
    // indices -1. With a good count each index is judged alone, so a request of 100 becomes -1
    // while service 1 is kept. Negative values other than -1 also become -1.
    const Case cases[] = {
        {"more devices than configured", 200, 1, 0, 0, -1, -1},
        {"three of two devices", 3, -1, -1, 0, -1, -1},
        {"request outside", 2, 100, 1, 2, -1, 1},
        {"service outside", 2, 0, 120, 2, 0, -1},
        {"negative indices", 2, -100, -2, 2, -1, -1},
        {"all good", 2, 1, 0, 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_with_chain(two_devices);
        z80_context.irq_max = static_cast<uint8_t>(c.irq_max);
        z80_context.request_irq = static_cast<int8_t>(c.request_irq);
        z80_context.service_irq = static_cast<int8_t>(c.service_irq);
        // Slot 3 belongs to neither of the two devices. It is cleared on load in every case,
        // including the good one, where no message may be logged.
        z80_context.int_state[3] = Z80_DAISY_REQUEST;
        MemoryStateFile file = saved_state();
        reset_with_chain(two_devices);
        LogCapture log;
        ASSERT_TRUE(load_state(file));
        ASSERT_EQ(z80_context.irq_max, c.expected_max);
        ASSERT_EQ(z80_context.request_irq, c.expected_request);
        ASSERT_EQ(z80_context.service_irq, c.expected_service);
        // The log must mention the daisy chain exactly when one of the three fields had to be
        // corrected.
        const bool changed = c.irq_max != c.expected_max || c.request_irq != c.expected_request ||
                             c.service_irq != c.expected_service;
        EXPECT_EQ(log.text().find("daisy chain") != std::string::npos, changed) << log.text();
        EXPECT_EQ(z80_context.int_state[3], 0) << "a device outside the chain has no state";

        // EI with the line asserted scans the chain and takes what it finds.
        poke(0, {0xFB, 0x00});
        z80_set_reg(Z80_IFREG_PC, 0);
        z80_set_reg(Z80_IFREG_IFF1, 0);
        z80_context.irq_state = 1;
        // Nothing is checked after this step. It has to complete with the indices the load left
        // behind, since taking an interrupt uses them to find a device.
        z80_execute(1);
    }
}

TEST_F(Z80Interface, OpcodesComeFromTheOpcodeImageAndOperandsFromMemory)
{
    // A separate opcode image (decrypted opcodes): opcode bytes are fetched from it, every operand byte -
    // immediates, displacements, and the last byte of DD CB d op - from memory.
    static uint8_t image[0x10000];
    std::memset(image, 0xFF, sizeof(image));
    // Operand positions hold 0x00 here, and opcode positions hold 0x00 in memory, so a byte
    // fetched from the wrong side changes the result: A would become 0 instead of 0x5A, and the
    // displacement 0 instead of 2.
    const uint8_t opcodes[] = {0x3E, 0x00, 0xDD, 0xCB, 0x00, 0x00, 0x21, 0x00, 0x00};
    std::memcpy(image + 0x0100, opcodes, sizeof(opcodes));
    poke(0x0100, {0x00, 0x5A, 0x00, 0x00, 0x02, 0xC6, 0x00, 0x34, 0x12});   // n, d = 2, op = SET 0,(IX+d), nn
    memory_set_opcode_base(0, image);
    memory_set_context(0);
    reset_at(0x0100);
    // Set after the reset, which puts 0xFFFF into IX.
    z80_set_reg(Z80_IFREG_IX, 0x2000);

    z80_execute(0);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_AF) >> 8, 0x5Au);
    EXPECT_EQ(z80_execute(0), 23);
    EXPECT_EQ(peek(0x2002), 0x01) << "SET 0,(IX+2) from the operand bytes";
    z80_execute(0);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_HL), 0x1234u);
    // Points opcode fetches back at the machine's RAM, where the other tests poke their programs.
    memory_set_opcode_base(0, machine.ram());
}

// The scheduler burns a slice's rest in whole refresh passes of 4 cycles; a count near the int range's top must
// still take its passes in full, not wrap.
TEST_F(Z80Interface, BurnTakesWholePassesUpToTheTopOfTheRange)
{
    struct Case {
        int cycles, icount_before;
        int64_t icount_after;
        unsigned r_added;
    };
    // Passes are cycles / 4 rounded up, each taking 4 from z80_icount and adding 1 to R. One cycle
    // costs a full pass, so 0 becomes -4. INT_MAX needs 2^29 passes, 2^31 cycles, which takes 0
    // exactly to INT_MIN and moves the low seven bits of R by 0. The expected values are worked
    // out in 64 bits because INT_MAX + 3 overflows an int.
    const Case cases[] = {
        {1, 0, -4, 1},
        {8, 10, 2, 2},
        {INT_MAX, 0, int64_t(INT_MIN), unsigned((int64_t(INT_MAX) + 3) / 4 & 0x7f)},
        {INT_MAX - 3, 100, 100 - (int64_t(INT_MAX) - 3 + 3) / 4 * 4, unsigned((int64_t(INT_MAX) - 3 + 3) / 4 & 0x7f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cycles);
        reset_at(0x0000);
        const unsigned r_before = z80_get_reg(Z80_IFREG_R);
        z80_icount = c.icount_before;
        z80_burn(c.cycles);
        EXPECT_EQ(z80_icount, c.icount_after);
        // R counts in its low seven bits, so the difference is taken modulo 128.
        EXPECT_EQ((z80_get_reg(Z80_IFREG_R) - r_before) & 0x7f, c.r_added);
    }
}
