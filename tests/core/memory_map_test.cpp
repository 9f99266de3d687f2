// A board with a 68000 and two Z80s: table building from maps, handlers and their offsets, banks, sparse
// memory, external blocks, opcode bases, the encrypted-opcode image, ports and saved-state registration.
#include "core/test_machine.h"
#include "cpu/m68000/m68k_memory_interface.h"
#include "drivers/cps2_pcrel.h"
#include "memory.h"
#include "memory_tables.h"
#include "romdefs.h"
#include "support/log_capture.h"
#include "state_registry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace core_test {
namespace {

// The recording handlers share this one variable, whichever CPU calls them, so it holds the offset
// of the latest call.
uint32_t handler_offset;
uint16_t handler_mask;

// A 16-bit handler gets its offset in words from the start of its own range, and a mask whose set
// bits are the lanes the access does not want. The two halves of 0x1234 differ, so a byte read
// shows which lane was picked.
uint16_t board_read16(uint32_t offset, uint16_t mem_mask)
{
    handler_offset = offset;
    handler_mask = mem_mask;
    return 0x1234;
}
void board_write16(uint32_t offset, uint16_t, uint16_t) { handler_offset = offset; }
void video_write16(uint32_t, uint16_t, uint16_t) {}
uint8_t sound_read(uint32_t offset)
{
    handler_offset = offset;
    return 0x99;
}
void sound_write(uint32_t offset, uint8_t) { handler_offset = offset; }
uint8_t sound_port_read(uint32_t offset)
{
    handler_offset = offset;
    return 0x42;
}
void sound_port_write(uint32_t offset, uint8_t) { handler_offset = offset; }

uint8_t* video_base;
uint32_t video_size;

// CPU 0's region is 0x100000 bytes long, so the first two ranges lie inside it and the RAM from
// 0x100000 up needs memory of its own. The rows at 0x660000 and 0x664000 touch, which gives them
// two banks but one shared block.
const MemoryReadRange main_read[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_16},
    {0x000000, 0x0effff, MEMSLOT_ROM},
    {0x0f0000, 0x0fffff, MEMSLOT_RAMROM},
    {0x100000, 0x10ffff, MEMSLOT_RAM},
    {0x200000, 0x2000ff, board_read16},
    {0x300000, 0x3000ff, board_read16},
    {0x400000, 0x4000ff, MEMSLOT_NOP},
    {0x660000, 0x663fff, MEMSLOT_RAM},
    {0x664000, 0x664001, MEMSLOT_RAM},
    {0xff0000, 0xffffff, MEMSLOT_RAM},
    {MAP_MARKER, MAP_END},
};
// The row at 0x900000 names a base pointer and a size besides its handler. Both are filled in
// while the machine is built, and the range gets backing memory although no read range covers it.
const MemoryWriteRange main_write[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_16},
    {0x000000, 0x0effff, MEMSLOT_ROM},
    {0x0f0000, 0x0fffff, MEMSLOT_RAMROM},
    {0x100000, 0x10ffff, MEMSLOT_RAM},
    {0x200000, 0x2000ff, board_write16},
    {0x400000, 0x4000ff, MEMSLOT_NOP},
    {0x660000, 0x663fff, MEMSLOT_RAM},
    {0x664000, 0x664001, MEMSLOT_RAM},
    {0x900000, 0x92ffff, video_write16, &video_base, &video_size},
    {0xff0000, 0xffffff, MEMSLOT_RAM},
    {MAP_MARKER, MAP_END},
};
// Both Z80s use this map. 0xd100 repeats the handler of 0xd000 as a separate range, and the bytes
// on either side of the three-byte no-op range stay unmapped.
const MemoryReadRange sound_read_map[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_8},
    {0x0000, 0x7fff, MEMSLOT_ROM},
    {0x8000, 0xbfff, MEMSLOT_BANK1},
    {0xc000, 0xcfff, MEMSLOT_RAM},
    {0xd000, 0xd0ff, sound_read},
    {0xd100, 0xd1ff, sound_read},
    {0xd201, 0xd203, MEMSLOT_NOP},
    {MAP_MARKER, MAP_END},
};
const MemoryWriteRange sound_write_map[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_8},
    {0x0000, 0x7fff, MEMSLOT_ROM},
    {0x8000, 0xbfff, MEMSLOT_BANK1},
    {0xc000, 0xcfff, MEMSLOT_RAM},
    {0xd000, 0xd0ff, sound_write},
    {MAP_MARKER, MAP_END},
};
const PortReadRange sound_port_read_map[] = {
    {MAP_MARKER, MAP_FLAGS_PORT_READ | MAP_WIDTH_8}, {0x0010, 0x001f, sound_port_read}, {MAP_MARKER, MAP_END}};
const PortWriteRange sound_port_write_map[] = {
    {MAP_MARKER, MAP_FLAGS_PORT_WRITE | MAP_WIDTH_8}, {0x0010, 0x001f, sound_port_write}, {MAP_MARKER, MAP_END}};

constexpr RomModule no_roms[] = {ROM_END()};
const GameDefinition board_game = {.name = "board", .rom = no_roms};

// CPUs 1 and 2 share their maps, but only CPU 1 has CPU_FLAG_PORTS16: its ports decode 16 address
// bits, those of CPU 2 only 8.
MachineDefinition board_definition()
{
    MachineDefinition d;
    d.cpu[0] = {.cpu_type = CPU_68000, .memory_read = main_read, .memory_write = main_write};
    d.cpu[1] = {.cpu_type = CPU_Z80 | CPU_FLAG_PORTS16 | CPU_FLAG_AUDIO, .memory_read = sound_read_map,
                .memory_write = sound_write_map, .port_read = sound_port_read_map, .port_write = sound_port_write_map};
    d.cpu[2] = {.cpu_type = CPU_Z80, .memory_read = sound_read_map, .memory_write = sound_write_map,
                .port_read = sound_port_read_map, .port_write = sound_port_write_map};
    return d;
}

// The 68000's memory is kept as words in the host's byte order. memcpy reads one without an
// unaligned or aliased access through a cast pointer.
uint16_t native16(const uint8_t* p)
{
    uint16_t v;
    memcpy(&v, p, 2);
    return v;
}
void set_native16(uint8_t* p, uint16_t v) { memcpy(p, &v, 2); }
// Opcode bases are set back by the start of their window and may point outside their buffer, and
// image and region are separate allocations, so the tests subtract integers instead of pointers.
intptr_t address_of(const void* p) { return static_cast<intptr_t>(reinterpret_cast<uintptr_t>(p)); }

// Reads the table of the given CPU whether or not it is active, after cutting the address to that
// CPU's width.
uint8_t slot_at(int cpu, uint32_t address)
{
    const AddressSpaceTable& t = cpu_memory[cpu].memory;
    return lookup_slot(t.read.lookup, t.geometry, address & t.address_mask);
}

// The member order matters: the fake rows must be in place before cores are created and until they
// are gone, and TestMachine keeps a pointer to definition_, which therefore has to outlive it.
class BoardMemory : public testing::Test {
protected:
    void SetUp() override
    {
        definition_ = board_definition();
        // CPU 1's region is twice its 64 KB address space. The upper half holds bank data, at
        // 0x10000 and 0x14000, that is reached through the window at 0x8000.
        machine_ = std::make_unique<TestMachine>(definition_, std::vector<uint32_t>{0x100000, 0x20000, 0x10000},
                                                 &board_game);
        ASSERT_EQ(machine_->memory_init_result(), 1);
    }
    void TearDown() override
    {
        // Tests may end with contexts still pushed, so all are popped before the machine exits its
        // cores.
        while (activecpu != -1)
            activecpu_pop();
        machine_.reset();
    }
    uint8_t* region(int cpu) { return machine_->region(cpu); }

    FakeRows rows_;
    MachineDefinition definition_;
    std::unique_ptr<TestMachine> machine_;
};

TEST_F(BoardMemory, MainCpuServesRomRamAndHandlersWithRangeOffsets)
{
    // The byte at the odd address 0x11 is the low half of this word, 0xef, as on a big-endian bus,
    // whatever the host's order.
    set_native16(region(0) + 0x10, 0xbeef);
    activecpu_push(0);
    EXPECT_EQ(mem_read_word_a24_d16be(0x000010), 0xbeefu);
    EXPECT_EQ(mem_read_byte_a24_d16be(0x000011), 0xefu);
    mem_write_word_a24_d16be(0xff0100, 0xcafe);
    EXPECT_EQ(mem_read_word_a24_d16be(0xff0100), 0xcafeu);
    EXPECT_EQ(native16(memory_get_pointer(0, 0xff0100)), 0xcafe);

    // 0x10 bytes into the range is word 8. In the second range, the byte at 0x300021 belongs to
    // word 0x10; being odd, it takes the low half, 0x34, and the mask 0xff00 rules out the upper
    // lane.
    EXPECT_EQ(mem_read_word_a24_d16be(0x200010), 0x1234u);
    EXPECT_EQ(handler_offset, 8u);
    EXPECT_EQ(mem_read_byte_a24_d16be(0x300021), 0x34u);   // the same handler from its second range
    EXPECT_EQ(handler_offset, 0x10u);
    EXPECT_EQ(handler_mask, 0xff00);
    // The ranges need separate slots although they share a function, since the offset is counted
    // from the start of the slot's range.
    EXPECT_NE(slot_at(0, 0x200000), slot_at(0, 0x300000));
    EXPECT_EQ(mem_read_word_a24_d16be(0x400000), 0u);
}

TEST_F(BoardMemory, RomWritesAreLoggedWithTheirLanesAndDropped)
{
    set_native16(region(0) + 0x10, 0xbeef);
    activecpu_push(0);
    LogCapture log;
    mem_write_word_a24_d16be(0x000010, 0x1234);
    // The log shows the lanes being written, the inverse of the mask a handler gets: 0x12 at an
    // even address goes to the upper lane and prints as 1200 & FF00.
    mem_write_byte_a24_d16be(0x000010, 0x12);
    EXPECT_EQ(native16(region(0) + 0x10), 0xbeef);
    std::string text = log.text();
    EXPECT_NE(text.find("word write to 00000010 = 1234 & FFFF"), std::string::npos) << text;
    EXPECT_NE(text.find("word write to 00000010 = 1200 & FF00"), std::string::npos) << text;
}

TEST_F(BoardMemory, UnmappedMainReadIsLoggedAndZero)
{
    region(0)[0x50000 ^ 1] = 0x77;
    activecpu_push(0);
    LogCapture log;
    // 0x500000 is in no read range and past the end of the region, so there is no memory to read
    // and the result is zero.
    EXPECT_EQ(mem_read_word_a24_d16be(0x500000), 0u);
    EXPECT_NE(log.text().find("cpu #0 (PC=00000000): unmapped memory word read from 00500000 & FFFF"),
              std::string::npos)
        << log.text();
}

TEST_F(BoardMemory, SoundCpuServesMirrorsNoOpsAndUnmappedRam)
{
    // Unmapped addresses inside the region still return the bytes stored there, while the no-op
    // range reads as zero. These two bytes sit right before and after that range, so widening it
    // to its whole block would hide them.
    region(1)[0xd200] = 0x31;
    region(1)[0xd204] = 0x32;
    activecpu_push(1);
    EXPECT_EQ(mem_read_byte_a16_d8(0xd005), 0x99u);
    EXPECT_EQ(handler_offset, 5u);
    // Each range counts from its own start, so 0xd105 gives 5 and not 0x105.
    EXPECT_EQ(mem_read_byte_a16_d8(0xd105), 0x99u);
    EXPECT_EQ(handler_offset, 5u);
    EXPECT_EQ(mem_read_byte_a16_d8(0xd202), 0u);
    LogCapture log;
    EXPECT_EQ(mem_read_byte_a16_d8(0xd200), 0x31u);   // the no-op range is 3 bytes inside a 16-byte block
    EXPECT_EQ(mem_read_byte_a16_d8(0xd204), 0x32u);
    EXPECT_NE(log.text().find("unmapped memory byte read from 0000D204"), std::string::npos) << log.text();
    mem_write_byte_a16_d8(0xc123, 0x5a);
    EXPECT_EQ(region(1)[0xc123], 0x5a);
}

// Both sound CPUs have RAM at 0xc000, each in its own region: every switch between them serves the new one's,
// also after a handler was installed while the other was active.
TEST_F(BoardMemory, EachCpuReadsAndWritesItsOwnRamAcrossSwitches)
{
    region(1)[0xc010] = 0x11;
    region(2)[0xc010] = 0x22;
    activecpu_push(1);
    // This changes CPU 1's tables while it is active; the read that follows must still reach
    // region 1.
    install_mem_read_handler(1, 0xd200, 0xd200, sound_read);
    EXPECT_EQ(mem_read_byte_a16_d8(0xc010), 0x11u);
    activecpu_push(2);
    EXPECT_EQ(mem_read_byte_a16_d8(0xc010), 0x22u);
    mem_write_byte_a16_d8(0xc011, 0x33);
    activecpu_pop();
    // Zero here means that 0x33 went to CPU 2's region and that the pop brought CPU 1's memory
    // back.
    EXPECT_EQ(mem_read_byte_a16_d8(0xc011), 0x00u);
    activecpu_pop();
    EXPECT_EQ(region(2)[0xc011], 0x33);
    EXPECT_EQ(region(1)[0xc011], 0x00);
}

TEST_F(BoardMemory, PortsDecodeSixteenBitsOnlyWithTheFlag)
{
    activecpu_push(1);
    EXPECT_EQ(port_read_byte_a16_d8(0x0015), 0x42u);
    EXPECT_EQ(handler_offset, 5u);
    // With all 16 bits decoded, 0x1215 misses the range at 0x0010. CPU 2 keeps the low 8 bits,
    // which turns the same address into 0x15, offset 5.
    EXPECT_EQ(port_read_byte_a16_d8(0x1215), 0u);
    activecpu_pop();
    activecpu_push(2);
    // Cleared because CPU 1's read left 5 here, the value expected again below.
    handler_offset = 0;
    EXPECT_EQ(port_read_byte_a16_d8(0x1215), 0x42u);
    EXPECT_EQ(handler_offset, 5u);
    LogCapture log;
    port_write_byte_a16_d8(0x1234, 7);
    EXPECT_NE(log.text().find("unmapped port byte write to 00000034 = 07"), std::string::npos) << log.text();
}

TEST_F(BoardMemory, SparseRamBecomesBanksSkippingNamedOnes)
{
    // Rows are written last first; bank 1 is named by the sound maps.
    EXPECT_EQ(slot_at(0, 0xff0000), 2);
    // Numbering goes on from the last row upward: 0xff0000 took bank 2, so 0x664000, 0x660000 and
    // 0x100000 get 3, 4 and 5. Adding a sparse RAM row to the map shifts the numbers of the rows
    // above it.
    EXPECT_EQ(slot_at(0, 0x664000), 3);
    EXPECT_EQ(slot_at(0, 0x660000), 4);
    EXPECT_EQ(slot_at(0, 0x100000), 5);
    EXPECT_EQ(slot_at(1, 0x8000), 1);
}

TEST_F(BoardMemory, ExternalBlocksMergeTouchingRowsAndFeedBasePointers)
{
    // Keyed by start address, so the order in which the blocks were created does not matter. The
    // list ends at the first entry without data.
    std::map<uint32_t, uint32_t> blocks;
    for (const ExternalMemoryBlock& block : external_blocks) {
        if (!block.data)
            break;
        EXPECT_EQ(block.region, REGION_CPU1);
        blocks[block.start] = block.end;
    }
    // Ranges with handlers get a block too, even 0x300000, which has a read handler alone, while
    // the no-op range at 0x400000 gets none.
    std::map<uint32_t, uint32_t> expected = {{0x100000, 0x10ffff}, {0x200000, 0x2000ff}, {0x300000, 0x3000ff},
                                             {0x660000, 0x664001}, {0x900000, 0x92ffff}, {0xff0000, 0xffffff}};
    EXPECT_EQ(blocks, expected);
    EXPECT_EQ(video_base, memory_get_pointer(0, 0x900000));
    EXPECT_NE(video_base, region(0) + 0x900000);
    EXPECT_EQ(video_size, 0x30000u);
    EXPECT_EQ(memory_get_pointer(0, 0x664001) - memory_get_pointer(0, 0x660000), 0x4001);
}

TEST_F(BoardMemory, BankSwitchUnderThePcMovesTheOpcodeBases)
{
    activecpu_push(1);
    // The bank switch looks at the core's PC to decide whether the opcode bases must move, so the
    // fake PC is set along with the op base.
    fake_cpu_core(CPU_Z80).live.pc = 0x8100;
    mem_set_op_base_a16_d8(0x8100);
    EXPECT_EQ(opcode_entry, 1);
    // The base is set back by 0x8000 so that base plus PC lands in the bank: after the switch
    // below, PC 0x8100 fetches from region offset 0x14100.
    EXPECT_EQ(address_of(opcode_arg_base), address_of(memory_bank_base[1]) - 0x8000);
    memory_set_bank_base(1, region(1) + 0x14000);
    EXPECT_EQ(address_of(opcode_arg_base), address_of(region(1) + 0x14000) - 0x8000);
    EXPECT_EQ(opcode_base, opcode_arg_base);
    region(1)[0x14005] = 0x6b;
    EXPECT_EQ(mem_read_byte_a16_d8(0x8005), 0x6bu);

    // With the PC in ROM, the same switch must leave the bases alone, or the next fetch would come
    // from the wrong memory.
    fake_cpu_core(CPU_Z80).live.pc = 0x0100;
    mem_set_op_base_a16_d8(0x0100);
    uint8_t* rom_base = opcode_arg_base;
    memory_set_bank_base(1, region(1) + 0x10000);
    EXPECT_EQ(opcode_arg_base, rom_base);
    EXPECT_EQ(opcode_entry, MEMSLOT_RAM);
}

// An encrypted range that reaches into a bank gives the PC's block a shared lookup value (so that cores
// re-check every jump), not the bank's: the switch must still find the bank under the PC.
TEST_F(BoardMemory, BankSwitchUnderThePcInAnEncryptedRangeMovesTheOpcodeBases)
{
    std::vector<uint8_t> image(0x20000);
    memory_set_opcode_base(1, image.data());
    // The range covers the ROM and the first 0x1000 bytes of the bank window, so PC 0x8100 is both
    // banked and encrypted. Opcodes lie at the same offset in the image as arguments do in the
    // region: after the switch to 0x14000, both are fetched at offset 0x14100.
    memory_set_encrypted_opcode_range(1, 0, 0x9000);
    activecpu_push(1);
    fake_cpu_core(CPU_Z80).live.pc = 0x8100;
    mem_set_op_base_a16_d8(0x8100);
    const intptr_t distance = address_of(image.data()) - address_of(region(1));
    ASSERT_EQ(address_of(opcode_arg_base), address_of(memory_bank_base[1]) - 0x8000);
    ASSERT_EQ(address_of(opcode_base) - address_of(opcode_arg_base), distance);

    memory_set_bank_base(1, region(1) + 0x14000);
    EXPECT_EQ(address_of(opcode_arg_base), address_of(region(1) + 0x14000) - 0x8000);
    EXPECT_EQ(address_of(opcode_base) - address_of(opcode_arg_base), distance);
}

TEST_F(BoardMemory, OpcodeFetchFromHandlerIsLoggedAndLeavesTheBases)
{
    activecpu_push(1);
    mem_set_op_base_a16_d8(0x0100);
    uint8_t* before = opcode_arg_base;
    LogCapture log;
    // 0xd010 belongs to a read handler, so there is no memory to point the bases at, and they stay
    // on the ROM selected before.
    mem_set_op_base_a16_d8(0xd010);
    EXPECT_EQ(opcode_arg_base, before);
    EXPECT_NE(log.text().find("warning - op-code execute on mapped I/O"), std::string::npos);
}

TEST_F(BoardMemory, OpBaseHookCanTakeOverTheUpdate)
{
    activecpu_push(1);
    mem_set_op_base_a16_d8(0x0100);
    uint8_t* before = opcode_arg_base;
    uint8_t entry = opcode_entry;
    // 0xffffffff tells the update that the hook has dealt with it. Otherwise the jump to 0x8000
    // would select bank 1 and change both the base and opcode_entry.
    memory_set_opbase_handler(1, [](uint32_t) -> uint32_t { return 0xffffffff; });
    mem_set_op_base_a16_d8(0x8000);
    EXPECT_EQ(opcode_arg_base, before);
    EXPECT_EQ(opcode_entry, entry);
    memory_set_opbase_handler(1, nullptr);
}

// The decrypted image: opcodes come from it only over the encrypted range.
class EncryptedBoard : public BoardMemory {
protected:
    void SetUp() override
    {
        BoardMemory::SetUp();
        image_.assign(0x100000, 0);
        for (uint32_t a = 0; a < 0x100000; a += 2) {
            // The top digit tells the source, e for the image and 1 for the region, and the low 12
            // bits are the word index: address 0x100 holds 0xe080 in the image and 0x1080 in the
            // region.
            set_native16(image_.data() + a, static_cast<uint16_t>(0xe000 | (a >> 1 & 0xfff)));
            set_native16(region(0) + a, static_cast<uint16_t>(0x1000 | (a >> 1 & 0xfff)));
        }
        memory_set_opcode_base(0, image_.data());
        // The end, 0x080400, falls in the middle of the 2 KB lookup block that starts at 0x080000,
        // so a block's lookup value alone cannot decide between image and region.
        memory_set_encrypted_opcode_range(0, 0, 0x080400);
        activecpu_push(0);
        m68000_live_memory_interface = {};
        m68000_live_memory_interface.read8 = mem_read_byte_a24_d16be;
        m68000_live_memory_interface.read16 = mem_read_word_a24_d16be;
        m68000_live_memory_interface.read32 = [](uint32_t a) {
            return mem_read_word_a24_d16be(a) << 16 | mem_read_word_a24_d16be(a + 2);
        };
    }
    intptr_t distance() const { return address_of(image_.data()) - address_of(machine_->region(0)); }
    std::vector<uint8_t> image_;
};

TEST_F(EncryptedBoard, OpcodesComeFromTheImageOnlyInsideItsRange)
{
    struct Case {
        uint32_t pc;
        bool from_image;
        uint8_t entry;
    };
    // The range covers RAM only in part, so RAM blocks inside and outside it share one lookup value: every
    // jump among them re-checks. The bank above the range keeps its own value.
    const Case cases[] = {
        {0x000100, true, MEMSLOT_ROM},
        {0x0c0000, false, MEMSLOT_ROM},
        {0x080200, true, MEMSLOT_ROM},    // the range ends inside this 2 KB block
        {0x080600, false, MEMSLOT_ROM},
        {0x0f0100, false, MEMSLOT_ROM},
        {0xff0100, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.pc);
        mem_set_op_base_a24_d16be(c.pc);
        EXPECT_EQ(opcode_entry, c.entry);
        // Inside the range the two bases lie apart by the distance from region to image; outside
        // it they are equal, and opcodes and arguments come from the same memory.
        EXPECT_EQ(address_of(opcode_base) - address_of(opcode_arg_base), c.from_image ? distance() : 0);
    }
}

TEST_F(EncryptedBoard, RangeOverAllOfRamLetsJumpsWithinItSkipTheUpdate)
{
    // With the whole region encrypted, no boundary falls inside it and its blocks can keep an
    // entry equal to their lookup value. The bank at 0xff0100 is outside and takes opcodes from
    // its own memory.
    memory_set_encrypted_opcode_range(0, 0, memory_region_length(REGION_CPU1));
    // CPU 0 was already active when the range changed, so its context is loaded again before the
    // bases are checked.
    memory_set_context(0);
    mem_set_op_base_a24_d16be(0x000100);
    EXPECT_EQ(opcode_entry, MEMSLOT_RAM);
    EXPECT_EQ(address_of(opcode_base) - address_of(opcode_arg_base), distance());
    mem_set_op_base_a24_d16be(0xff0100);
    EXPECT_EQ(opcode_entry, 2);
    EXPECT_EQ(opcode_base, opcode_arg_base);
}

// A core skips the update while the new PC's lookup value equals opcode_entry; crossing the range's end that
// way must never keep the other side's base.
TEST_F(EncryptedBoard, SkippedUpdatesNeverCrossTheRangeEnd)
{
    // Acts as a core does on a jump: it compares the lookup value of the PC's 2 KB block (address
    // >> 11) with opcode_entry and updates only if they differ.
    auto jump = [](uint32_t pc) {
        if (memory_read_lookup[(pc & memory_address_mask) >> 11] != opcode_entry)
            mem_set_op_base_a24_d16be(pc);
    };
    for (uint32_t from : {0x000100u, 0x0c0000u}) {
        uint32_t to = from == 0x000100u ? 0x0c0000u : 0x000100u;
        memory_set_context(0);
        jump(from);
        jump(to);
        EXPECT_EQ(address_of(opcode_base) - address_of(opcode_arg_base), to < 0x080400 ? distance() : 0)
            << std::hex << from << " -> " << to;
    }
}

TEST_F(EncryptedBoard, WithoutARangeTheImageServesEveryArea)
{
    // A length of zero means no limit, so even the bank at 0xff0100 gets a shifted opcode base.
    // The test compares the bases and fetches nothing through them.
    memory_set_encrypted_opcode_range(0, 0, 0);
    memory_set_context(0);
    for (uint32_t pc : {0x000100u, 0x0c0000u, 0xff0100u}) {
        mem_set_op_base_a24_d16be(pc);
        EXPECT_EQ(address_of(opcode_base) - address_of(opcode_arg_base), distance());
    }
}

TEST_F(EncryptedBoard, ProgramRelativeReadsSeeTheImageInsideTheRange)
{
    EXPECT_EQ(cps2_read16_pcrel(0x000100), 0xe080u);
    EXPECT_EQ(cps2_read8_pcrel(0x000100), 0xe0u);
    EXPECT_EQ(cps2_read8_pcrel(0x000101), 0x80u);
    EXPECT_EQ(cps2_read32_pcrel(0x000100), 0xe080e081u);
    // This is the last word in the range: index 0x401ff, of which the pattern keeps 0x1ff. The
    // next one, at 0x080400, comes from the region as 0x1200.
    EXPECT_EQ(cps2_read16_pcrel(0x0803fe), 0xe1ffu);
    EXPECT_EQ(cps2_read16_pcrel(0x080400), 0x1200u);
    EXPECT_EQ(cps2_read8_pcrel(0x0c0001), 0x00u);
    EXPECT_EQ(cps2_read32_pcrel(0x0c0000), 0x10001001u);
    EXPECT_EQ(cps2_read32_pcrel(0x0803fe), 0xe1ff1200u);   // the low word lies past the range
    // The XOR applies to the address: 0x100 ^ 2 is 0x102, whose word in the image is 0xe081.
    m68000_live_memory_interface.opcode_xor = 2;
    EXPECT_EQ(cps2_read16_pcrel(0x000100), 0xe081u);
}

TEST_F(EncryptedBoard, RamRomWritesReachRamAndImageInTheirLaneOnly)
{
    // Different fill values show that each copy keeps its own untouched byte. The address is past
    // the end of the encrypted range, yet the image is written as well.
    set_native16(region(0) + 0x0f0000, 0xaaaa);
    set_native16(image_.data() + 0x0f0000, 0xbbbb);
    mem_write_byte_a24_d16be(0x0f0000, 0x12);
    EXPECT_EQ(native16(region(0) + 0x0f0000), 0x12aa);
    EXPECT_EQ(native16(image_.data() + 0x0f0000), 0x12bb);
    mem_write_word_a24_d16be(0x0f0002, 0x3456);
    EXPECT_EQ(native16(region(0) + 0x0f0002), 0x3456);
    EXPECT_EQ(native16(image_.data() + 0x0f0002), 0x3456);
}

// Gives "name:count" for each entry of one instance, counted in elements and not bytes. An unknown
// module yields an empty list, just like an instance without entries.
std::vector<std::string> registered_names(const char* module, int instance)
{
    for (const SaveStateModule& m : state_modules) {
        if (m.name != module)
            continue;
        std::vector<std::string> names;
        for (const SaveStateEntry& e : m.instance[instance])
            names.push_back(e.name + ":" + std::to_string(e.count));
        return names;
    }
    return {};
}

// The 68000's entries count 16-bit words: 0x660000-0x664001 is 0x4002 bytes, hence 8193.
TEST_F(BoardMemory, SavedStateCoversWritableMemoryInRunsThatStayInOneBlock)
{
    // 0x0f0000-0x10ffff is one run of saved memory, split where the region ends and a block begins.
    EXPECT_EQ(registered_names("memory", 0),
              (std::vector<std::string>{"000f0000-000fffff:32768", "00100000-0010ffff:32768",
                                        "00660000-00664001:8193", "00900000-0092ffff:98304",
                                        "00ff0000-00ffffff:32768"}));
    // Z80 memory is counted in bytes. 0xd000-0xd0ff is left out because its writes go to a
    // handler, while the unmapped rest up to 0xffff is saved: 0x2f00 bytes, or 12032.
    EXPECT_EQ(registered_names("memory", 1),
              (std::vector<std::string>{"0000c000-0000cfff:4096", "0000d100-0000ffff:12032"}));
    // The window at 0x8000 is missing from the list above because its 0x4000 bytes are saved under
    // the bank's own number.
    EXPECT_EQ(registered_names("bank", 1), (std::vector<std::string>{"ram:16384"}));
}

} // namespace
} // namespace core_test
