// Start-up of the memory system: map checks, limits of subtables, banks and handler slots, address-bit rows,
// saved-state coverage of small boards, and run-time handler installation.
#include "core/test_machine.h"
#include "memory.h"
#include "memory_tables.h"
#include "support/log_capture.h"
#include "state_registry.h"

#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>
#include <string>
#include <vector>

namespace core_test {
namespace {

// The offset counts from the start of the range the handler serves, not from address 0, so a read
// at 0x1005 of a range starting at 0x1000 answers 0x45. That makes an answer show both that the
// handler ran and which base it was given.
uint8_t test_read8(uint32_t offset) { return static_cast<uint8_t>(0x40 + offset); }
// Needed for its signature alone: placed in an 8-bit map, it is a handler of the wrong width.
uint16_t test_read16(uint32_t, uint16_t) { return 0; }

// One CPU's maps, built row by row.
struct Maps {
    // Row 0 of a filled map is the flags row, and the ranges start at row 1; the tests edit rows
    // by these indexes. A map may also stay empty, in which case it holds just the end row that
    // OneCpu adds.
    std::vector<MemoryReadRange> read;
    std::vector<MemoryWriteRange> write;
    std::vector<PortReadRange> port_read;
    std::vector<PortWriteRange> port_write;
};

// RAM over the whole 64 KB for reads and writes. Since an earlier row wins, a row appended to the
// read or write map is hidden behind this one; a row that must take effect goes in at index 1 or
// replaces the RAM row.
Maps z80_maps()
{
    Maps m;
    m.read = {{MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_8}, {0x0000, 0xffff, MEMSLOT_RAM}};
    m.write = {{MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_8}, {0x0000, 0xffff, MEMSLOT_RAM}};
    m.port_read = {{MAP_MARKER, MAP_FLAGS_PORT_READ | MAP_WIDTH_8}};
    m.port_write = {{MAP_MARKER, MAP_FLAGS_PORT_WRITE | MAP_WIDTH_8}};
    return m;
}

// Both maps name ROM over the first 1 MB, so a test that wants a write stored must replace the
// write row. The port maps stay empty.
Maps m68000_maps()
{
    Maps m;
    m.read = {{MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_16}, {0x000000, 0x0fffff, MEMSLOT_ROM}};
    m.write = {{MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_16}, {0x000000, 0x0fffff, MEMSLOT_ROM}};
    return m;
}

// Builds a one-CPU machine from maps (end rows added here) and keeps what stdout said during memory_init.
class OneCpu {
public:
    // The maps are taken by value, so the end rows never show up in the caller's copy.
    OneCpu(int cpu_type, Maps maps, uint32_t region_length) : maps_(std::move(maps))
    {
        // All the end rows go in before data() is taken below: push_back can move a vector's
        // storage, which would leave the definition pointing at freed rows.
        maps_.read.push_back({MAP_MARKER, MAP_END});
        maps_.write.push_back({MAP_MARKER, MAP_END});
        maps_.port_read.push_back({MAP_MARKER, MAP_END});
        maps_.port_write.push_back({MAP_MARKER, MAP_END});
        definition_.cpu[0] = {.cpu_type = cpu_type, .memory_read = maps_.read.data(),
                              .memory_write = maps_.write.data(), .port_read = maps_.port_read.data(),
                              .port_write = maps_.port_write.data()};
        // The capture has to surround the construction of the machine, because memory_init runs in
        // there and its messages go to standard output.
        testing::internal::CaptureStdout();
        machine_ = std::make_unique<TestMachine>(definition_, std::vector<uint32_t>{region_length});
        printed_ = testing::internal::GetCapturedStdout();
    }
    int result() const { return machine_->memory_init_result(); }
    const std::string& printed() const { return printed_; }
    uint8_t* region() const { return machine_->region(0); }

private:
    // The order of these members matters. They are destroyed in reverse, so the machine goes
    // first, while the rows and the definition it was built from still exist.
    FakeRows rows_;
    Maps maps_;
    MachineDefinition definition_;
    std::unique_ptr<TestMachine> machine_;
    std::string printed_;
};

// Each case starts from maps that are in order, applies one change and names a piece of text the
// output must contain. The change is a plain function pointer, so its lambda cannot capture
// anything.
struct MapErrorCase {
    const char* what;
    int cpu_type;
    uint32_t region_length;
    void (*change)(Maps&);
    const char* message;
};

// A marker row carries its flags in the end field, which is why the flag cases assign to row 0's
// end. The last case fails through its region length: the RAM row runs to 0xffff, but the region
// has just 0x8000 bytes.
const MapErrorCase map_error_cases[] = {
    {"16-bit flags on an 8-bit bus", CPU_Z80, 0x100000, [](Maps& m) { m.read[0].end = MAP_FLAGS_MEMORY_READ | MAP_WIDTH_16; },
     "cpu #0 uses wrong data width memory handlers! (width = 8, memory = 50000002)\n"},
    {"port flags on the memory read map", CPU_Z80, 0x100000, [](Maps& m) { m.read[0].end = MAP_FLAGS_PORT_READ | MAP_WIDTH_8; },
     "cpu #0 has port handlers in place of memory read handlers!\n"},
    {"write flags on the memory read map", CPU_Z80, 0x100000,
     [](Maps& m) { m.read[0].end = MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_8; },
     "cpu #0 has memory write handlers in place of memory read handlers!\n"},
    {"read flags on the memory write map", CPU_Z80, 0x100000,
     [](Maps& m) { m.write[0].end = MAP_FLAGS_MEMORY_READ | MAP_WIDTH_8; },
     "cpu #0 has memory read handlers in place of memory write handlers!\n"},
    {"memory flags on the port read map", CPU_Z80, 0x100000,
     [](Maps& m) { m.port_read[0].end = MAP_FLAGS_MEMORY_READ | MAP_WIDTH_8; },
     "cpu #0 has memory handlers in place of I/O read handlers!\n"},
    {"read flags on the port write map", CPU_Z80, 0x100000,
     [](Maps& m) { m.port_write[0].end = MAP_FLAGS_PORT_READ | MAP_WIDTH_8; },
     "cpu #0 has port read handlers in place of port write handlers!\n"},
    {"row past the address space", CPU_Z80, 0x100000, [](Maps& m) { m.read.push_back({0x8000, 0x1ffff, MEMSLOT_RAM}); },
     "cpu #0: memory read map range 00008000-0001ffff lies outside its 16-bit address space\n"},
    {"port row past the port space", CPU_Z80, 0x100000,
     [](Maps& m) { m.port_read.push_back({0x0000, 0x10000, test_read8}); },
     "cpu #0: port read map range 00000000-00010000 lies outside its 16-bit address space\n"},
    {"24-bit row past a 24-bit space", CPU_68000, 0x100000,
     [](Maps& m) { m.write.push_back({0xff0000, 0x1000000, MEMSLOT_NOP}); },
     "lies outside its 24-bit address space"},
    {"16-bit handler on an 8-bit bus", CPU_Z80, 0x100000, [](Maps& m) { m.read.push_back({0x4000, 0x40ff, test_read16}); },
     "has a handler of another width than the 8-bit bus"},
    {"slot 0", CPU_Z80, 0x100000, [](Maps& m) { m.read.push_back({0x4000, 0x40ff, 0}); }, "names slot 0, which serves nothing"},
    {"the unmapped slot", CPU_Z80, 0x100000, [](Maps& m) { m.write.push_back({0x4000, 0x40ff, MEMSLOT_UNMAPPED}); },
     "names slot 31, which serves nothing"},
    {"ROM in the port read map", CPU_Z80, 0x100000, [](Maps& m) { m.port_read.push_back({0x10, 0x1f, MEMSLOT_ROM}); },
     "cpu #0: port read map range 00000010-0000001f names slot 26, which no port read serves\n"},
    {"RAMROM in the port read map", CPU_Z80, 0x100000,
     [](Maps& m) { m.port_read.push_back({0x10, 0x1f, MEMSLOT_RAMROM}); },
     "cpu #0: port read map range 00000010-0000001f names slot 27, which no port read serves\n"},
    {"RAM beyond the region", CPU_Z80, 0x8000, [](Maps& m) { m.read[1] = {0x0000, 0xffff, MEMSLOT_RAM}; },
     "cpu #0: memory range 00000000-0000ffff lies beyond its region\n"},
};

TEST(MemoryInit, MapErrorsAreReportedAndFailTheStart)
{
    for (const MapErrorCase& c : map_error_cases) {
        SCOPED_TRACE(c.what);
        Maps maps = c.cpu_type == CPU_Z80 ? z80_maps() : m68000_maps();
        // The change comes before OneCpu adds the end rows, so a row it appends still lies inside
        // the map.
        c.change(maps);
        OneCpu machine(c.cpu_type, maps, c.region_length);
        EXPECT_EQ(machine.result(), 0);
        EXPECT_NE(machine.printed().find(c.message), std::string::npos) << machine.printed();
    }
}

// Rows of a few bytes, each inside its own 16-byte block of the Z80 table: one subtable each.
Maps z80_with_split_blocks(int blocks)
{
    Maps m = z80_maps();
    // Keeps the flags row and drops the RAM row, which would otherwise come first and hide the
    // small ranges.
    m.read.resize(1);
    for (int i = 0; i < blocks; i++) {
        // For i = 63 this gives 0x3f01-0x3f03, which covers part of the block 0x3f00-0x3f0f. The
        // block then has two kinds of bytes, and a subtable has to tell them apart.
        uint32_t start = 0x100 * static_cast<uint32_t>(i) + 1;
        m.read.push_back({start, start + 2, MEMSLOT_NOP});
    }
    return m;
}

TEST(MemoryInit, SixtyFourSubtablesWorkWithAWarningAndTheNextOneFails)
{
    {
        // One machine at a time: each owns the global regions and tables until it is destroyed.
        OneCpu full(CPU_Z80, z80_with_split_blocks(64), 0x10000);
        EXPECT_EQ(full.result(), 1);
        // The message appears although the start succeeds: the 64th subtable can still be used,
        // and it is the 65th request that fails.
        EXPECT_NE(full.printed().find("error: ran out of memory subtables\n"), std::string::npos);
        EXPECT_EQ(cpu_memory[0].memory.read.subtable_count, 64);
        activecpu_push(0);
        full.region()[0x3f00] = 0x11;
        EXPECT_EQ(mem_read_byte_a16_d8(0x3f00), 0x11u);   // beside the 64th subtable's range
        EXPECT_EQ(mem_read_byte_a16_d8(0x3f02), 0u);
        activecpu_pop();
    }
    OneCpu over(CPU_Z80, z80_with_split_blocks(65), 0x10000);
    EXPECT_EQ(over.result(), 0);
}

TEST(MemoryInit, RangeOverWholeBlocksTakesNoSubtable)
{
    Maps m = z80_maps();
    // 0x4000-0x4fff is exactly 256 blocks of 16 bytes, so no block is split between two slots.
    m.read.push_back({0x4000, 0x4fff, MEMSLOT_NOP});
    OneCpu machine(CPU_Z80, m, 0x10000);
    ASSERT_EQ(machine.result(), 1);
    EXPECT_EQ(cpu_memory[0].memory.read.subtable_count, 0);
}

TEST(MemoryInit, RunningOutOfSparseBanksFailsTheStart)
{
    Maps m = m68000_maps();
    // The rows run from 0x800000 to 0x818fff, outside the 1 MB region, and so ask for banks. They
    // touch end to end, yet the start still runs out: neighbours are not all folded into one bank.
    for (uint32_t i = 0; i < 25; i++)
        m.read.push_back({0x800000 + i * 0x1000, 0x800fff + i * 0x1000, MEMSLOT_RAM});
    OneCpu machine(CPU_68000, m, 0x100000);
    EXPECT_EQ(machine.result(), 0);
    EXPECT_NE(machine.printed().find("cpu #0: ran out of banks for sparse memory regions!\n"), std::string::npos);
}

TEST(MemoryInit, RunningOutOfHandlerSlotsFailsTheStart)
{
    Maps m = z80_maps();
    // All the rows name the same function and lie behind the RAM row, yet they use up the slots:
    // neither sharing a function nor being hidden spares a row its slot. They cover whole blocks,
    // so the subtable limit plays no part.
    for (uint32_t i = 0; i < 161; i++)
        m.read.push_back({0x100 * i, 0x100 * i + 0xff, test_read8});
    OneCpu machine(CPU_Z80, m, 0x10000);
    EXPECT_EQ(machine.result(), 0);
    EXPECT_NE(machine.printed().find("ran out of memory handler slots"), std::string::npos);
}

TEST(MemoryInit, AddressBitRowsNarrowTheMaskButNeverWidenIt)
{
    Maps narrow = m68000_maps();
    // The address-bit row goes in directly after the flags row, ahead of the ranges.
    narrow.read.insert(narrow.read.begin() + 1, {MAP_MARKER, map_address_bits(20)});
    // RAM in place of ROM, so that the write below is stored and can be read back.
    narrow.write[1] = {0x000000, 0x0fffff, MEMSLOT_RAM};
    {
        OneCpu machine(CPU_68000, narrow, 0x100000);
        ASSERT_EQ(machine.result(), 1);
        activecpu_push(0);
        EXPECT_EQ(memory_address_mask, 0x000fffffu);
        // 0x100010 & 0xfffff is 0x000010, so the write lands where the next line reads.
        mem_write_word_a24_d16be(0x100010, 0x4321);
        EXPECT_EQ(mem_read_word_a24_d16be(0x000010), 0x4321u);
        activecpu_pop();
    }
    Maps wide = m68000_maps();
    // Asks for 32 bits on a CPU with a 24-bit address space; the mask must stay at 24 bits.
    wide.read.insert(wide.read.begin() + 1, {MAP_MARKER, map_address_bits(32)});
    OneCpu machine(CPU_68000, wide, 0x100000);
    ASSERT_EQ(machine.result(), 1);
    activecpu_push(0);
    EXPECT_EQ(memory_address_mask, 0x00ffffffu);
    activecpu_pop();
}

TEST(MemoryInit, TheEarlierRowOfAMapWinsWhereRowsOverlap)
{
    Maps m = z80_maps();
    m.read.insert(m.read.begin() + 1, {0x1000, 0x1fff, test_read8});
    m.read.push_back({0x2000, 0x2fff, test_read8});   // hidden behind the RAM row before it
    OneCpu machine(CPU_Z80, m, 0x10000);
    ASSERT_EQ(machine.result(), 1);
    // If the later handler row won, the read at 0x2005 would answer 0x45 instead of this byte.
    machine.region()[0x2005] = 0x17;
    activecpu_push(0);
    EXPECT_EQ(mem_read_byte_a16_d8(0x1005), 0x45u);
    EXPECT_EQ(mem_read_byte_a16_d8(0x2005), 0x17u);
    activecpu_pop();
}

TEST(MemoryInit, TheMarkerAddressItselfIsAnOrdinaryRow)
{
    Maps m;
    // The second row has the marker value as its start, just like a flags or end row, but its end
    // is an address too. It must be taken as a one-byte range at the top of the space.
    m.read = {{MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_32}, {MAP_MARKER, MAP_MARKER, MEMSLOT_NOP}};
    OneCpu machine(CPU_68020, m, 0x10000);
    ASSERT_EQ(machine.result(), 1);
    activecpu_push(0);
    LogCapture log;
    EXPECT_EQ(mem_read_byte_a32_d32be(0xffffffff), 0u);
    EXPECT_EQ(log.text().find("unmapped"), std::string::npos);
    // The dword just below the one holding the NOP byte has no row. Its message shows that the log
    // was being captured and that the silence above came from the NOP row.
    mem_read_byte_a32_d32be(0xfffffff8);
    EXPECT_NE(log.text().find("unmapped memory dword read from FFFFFFF8"), std::string::npos) << log.text();
    activecpu_pop();
}

// Lists the ranges saved for one CPU, in the order they were registered. Each name gives the first
// and last address in eight hex digits.
std::vector<std::string> memory_entries(int cpu)
{
    std::vector<std::string> names;
    for (const SaveStateModule& m : state_modules)
        if (m.name == "memory")
            for (const SaveStateEntry& e : m.instance[cpu])
                names.push_back(e.name);
    return names;
}

TEST(MemoryInit, SavedStateOfSmallBoards)
{
    {
        Maps none;
        OneCpu machine(CPU_Z80, none, 0x10000);
        ASSERT_EQ(machine.result(), 1);
        EXPECT_EQ(memory_entries(0), std::vector<std::string>{"00000000-0000ffff"});
        machine.region()[0x1234] = 0x3c;
        activecpu_push(0);
        EXPECT_EQ(mem_read_byte_a16_d8(0x1234), 0x3cu);   // unmapped everywhere: it reaches the RAM
        activecpu_pop();
    }
    {
        // The lower half is RAM for reads but ROM for writes, and it is saved all the same. The
        // two halves touch, so they come out as one entry, not two.
        Maps halves = z80_maps();
        halves.read[1] = {0x0000, 0x7fff, MEMSLOT_RAM};
        halves.read.push_back({0x8000, 0xffff, MEMSLOT_RAM});
        halves.write[1] = {0x0000, 0x7fff, MEMSLOT_ROM};
        halves.write.push_back({0x8000, 0xffff, MEMSLOT_RAM});
        OneCpu machine(CPU_Z80, halves, 0x10000);
        ASSERT_EQ(machine.result(), 1);
        EXPECT_EQ(memory_entries(0), std::vector<std::string>{"00000000-0000ffff"});
    }
    {
        // Reads see ROM throughout, so the write map decides here: the half with a RAM write row
        // is saved, and the half whose writes go to NOP is not.
        Maps rom = m68000_maps();
        rom.write[1] = {0x000000, 0x07ffff, MEMSLOT_RAM};
        rom.write.push_back({0x080000, 0x0fffff, MEMSLOT_NOP});
        OneCpu machine(CPU_68000, rom, 0x100000);
        ASSERT_EQ(machine.result(), 1);
        EXPECT_EQ(memory_entries(0), std::vector<std::string>{"00000000-0007ffff"});
    }
}

class InstalledHandlers : public testing::Test {
protected:
    // The machine is complete before the body makes CPU 0 active. The destructor body likewise
    // pops the CPU before machine_ is destroyed.
    InstalledHandlers() : machine_(CPU_Z80, z80_maps(), 0x10000) { activecpu_push(0); }
    ~InstalledHandlers() override { activecpu_pop(); }
    OneCpu machine_;
};

TEST_F(InstalledHandlers, InstalledRangesServeAtOnceEvenWhenTheTableGrows)
{
    ASSERT_EQ(machine_.result(), 1);
    // Unlike a later map row, a range installed at run time replaces the RAM already there. The
    // call returns the region's memory at the start of the range.
    EXPECT_EQ(install_mem_read_handler(0, 0xe000, 0xe0ff, test_read8), machine_.region() + 0xe000);
    EXPECT_EQ(mem_read_byte_a16_d8(0xe005), 0x45u);
    // The ranges run from 0xf001-0xf002 to 0xf0b1-0xf0b2, each inside its own 16-byte block, so
    // each takes a subtable.
    for (uint32_t i = 0; i < 12; i++)   // more subtables than the first allocation holds
        install_mem_read_handler(0, 0xf001 + 0x10 * i, 0xf002 + 0x10 * i, MEMSLOT_NOP);
    // Growing the table can move it. The active CPU's lookup pointer must follow, or reads would
    // go on through the old table.
    EXPECT_EQ(memory_read_lookup, cpu_memory[0].memory.read.lookup);
    machine_.region()[0xf0b0] = 0x21;
    EXPECT_EQ(mem_read_byte_a16_d8(0xf0b0), 0x21u);
    EXPECT_EQ(mem_read_byte_a16_d8(0xf0b1), 0u);
}

// EXPECT_EXIT runs its statement in a child process, so the exit with code 1 ends the child and
// not the test run.
TEST_F(InstalledHandlers, InstallingForAnotherBusWidthEndsTheProgram)
{
    ASSERT_EQ(machine_.result(), 1);
    // The message goes to standard output; the dying child sends it to standard error for the check.
    EXPECT_EXIT(
        {
            dup2(2, 1);
            install_mem_write16_handler(0, 0xe000, 0xe0ff, MEMSLOT_NOP);
        },
        testing::ExitedWithCode(1), "fatal: install_mem_write16_handler called on 8-bit cpu");
}

TEST_F(InstalledHandlers, BankRedirectedToRamReadsAtTheOffset)
{
    ASSERT_EQ(machine_.result(), 1);
    install_mem_read_handler(0, 0x8000, 0xbfff, MEMSLOT_BANK2);
    machine_.region()[0x9005] = 0x5e;
    // The offset is added to the address within the bank's range: 0x8005 is 5 bytes in, plus
    // 0x1000 gives 0x1005, and from the start at 0x8000 that is region byte 0x9005.
    memory_set_bank_read_handler(2, 0x1000, MEMSLOT_RAM);
    EXPECT_EQ(mem_read_byte_a16_d8(0x8005), 0x5eu);
}

} // namespace
} // namespace core_test
