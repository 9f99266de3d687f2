// Word accesses at the last byte of a memory block: the access functions do not align, so the native item
// there reaches past the block, and its byte beyond the block goes to the bus address it stands for. The block
// keeps spare bytes past its end all the same, which nothing counts as the block's and no access reaches.
#include "cpu/m68000/m68000.h"
#include "cpuintrf.h"
#include "memory.h"
#include "memory_region.h"
#include "core/test_machine.h"
#include "memory_tables.h"
#include "romdefs.h"
#include "state_registry.h"
#include "support/log_capture.h"
#include "support/mapped_machine.h"

#include <gtest/gtest.h>

#include <malloc.h>
#include <map>
#include <string>

namespace {

constexpr uint32_t RAM_SIZE = 0x8000;

class M68000BlockEdge : public MappedMachineTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(start_68000_on_ram(RAM_SIZE));
    }
};

TEST_F(M68000BlockEdge, AGuestWordWriteAtTheLastByteOfItsRegion)
{
    write_long(0, 0x7000);   // SSP
    write_long(4, 0x100);    // PC
    const uint16_t code[] = {
        0x31FC, 0x1234, 0x7FFF,   // move.w #$1234,($7FFF).w
        0x3038, 0x7FFF,           // move.w ($7FFF).w,d0
        0x60FE,                   // bra *
    };
    uint32_t address = 0x100;
    for (uint16_t word : code) {
        write_word(address, word);
        address += 2;
    }
    LogCapture log;
    m68000_reset(nullptr);
    m68000_execute(60);
    // The native word at host offset 0x7fff: its low byte is the region's last host byte; its high byte stands
    // for bus byte 0x8001, unmapped, so the write drops it and the read answers 0, both logged as the low lane
    // of the bus word at 0x8000.
    EXPECT_EQ(ram[RAM_SIZE - 1], 0x34);
    EXPECT_EQ(ram[RAM_SIZE], 0);
    EXPECT_EQ(m68000_context.d[0] & 0xffff, 0x0034u);
    EXPECT_NE(log.text().find("unmapped memory word write to 00008000 = 0012 & 00FF"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("unmapped memory word read from 00008000 & 00FF"), std::string::npos) << log.text();
}

// A 68000 whose map has RAM past its region at the top of the space: an external block of a game with ROMs.
constexpr MemoryReadRange block_read[] = {{MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_16},
                                          {0x000000, RAM_SIZE - 1, MEMSLOT_RAM},
                                          {0xff0000, 0xffffff, MEMSLOT_RAM},
                                          {MAP_MARKER, MAP_END}};
constexpr MemoryWriteRange block_write[] = {{MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_16},
                                            {0x000000, RAM_SIZE - 1, MEMSLOT_RAM},
                                            {0xff0000, 0xffffff, MEMSLOT_RAM},
                                            {MAP_MARKER, MAP_END}};
constexpr RomModule no_roms[] = {ROM_END()};
const GameDefinition block_game = {.name = "block", .rom = no_roms};

TEST(MemoryBlock, WordAccessesAtTheLastByteOfAnExternalBlock)
{
    MachineDefinition definition;
    definition.cpu[0] = {.cpu_type = CPU_68000, .memory_read = block_read, .memory_write = block_write};
    core_test::TestMachine machine(definition, {RAM_SIZE}, &block_game);
    ASSERT_EQ(machine.memory_init_result(), 1);
    activecpu_push(0);
    mem_write_word_a24_d16be(0xffffff, 0x5678);
    EXPECT_EQ(mem_read_word_a24_d16be(0xffffff), 0x5678u);
    EXPECT_EQ(mem_read_byte_a24_d16be(0xfffffe), 0x78u);
    mem_write_word_a24_d16be(RAM_SIZE - 1, 0x9abc);
    EXPECT_EQ(machine.region(0)[RAM_SIZE - 1], 0xbc);
    activecpu_pop();
}

// The spare bytes are there in every build, not only where a sanitizer would catch an access past a block:
// a length of 8 modulo 16 leaves the allocator no slack of its own behind it.
TEST(MemoryBlock, SpareBytesAreAllocatedAndZero)
{
    for (uint32_t length : {0u, 1u, 8u, 24u, 0x7ff8u, 0x7fffu}) {
        SCOPED_TRACE(length);
        uint8_t* block = memory_block_alloc(length);
        ASSERT_NE(block, nullptr);
        EXPECT_GE(malloc_usable_size(block), size_t(length) + MEMORY_BLOCK_SPARE_BYTES);
        for (uint32_t i = 0; i < MEMORY_BLOCK_SPARE_BYTES; i++)
            EXPECT_EQ(block[length + i], 0);
        free(block);
    }
    EXPECT_EQ(memory_block_alloc(UINT64_MAX), nullptr);
}

// What the machine counts of its blocks leaves the spare bytes out: the region's length, the external
// block's range and the saved ranges are the map's sizes exactly.
TEST(MemoryBlock, LengthsSizesAndSavedRangesLeaveTheSpareBytesOut)
{
    MachineDefinition definition;
    definition.cpu[0] = {.cpu_type = CPU_68000, .memory_read = block_read, .memory_write = block_write};
    core_test::TestMachine machine(definition, {RAM_SIZE}, &block_game);
    ASSERT_EQ(machine.memory_init_result(), 1);
    EXPECT_EQ(memory_region_length(REGION_CPU1), RAM_SIZE);
    const ExternalMemoryBlock& block = external_blocks[0];
    ASSERT_NE(block.data, nullptr);
    EXPECT_EQ(block.start, 0xff0000u);
    EXPECT_EQ(block.end, 0xffffffu);
    EXPECT_EQ(external_blocks[1].data, nullptr);
    EXPECT_GE(malloc_usable_size(block.data), size_t(0x10000) + MEMORY_BLOCK_SPARE_BYTES);
    std::map<std::string, size_t> saved;
    state_for_each_entry([&](SaveStateModule& module, int, SaveStateEntry& entry) {
        if (module.name == "memory")
            saved[entry.name] = state_entry_bytes(entry);
    });
    const std::map<std::string, size_t> expected = {{"00000000-00007fff", RAM_SIZE}, {"00ff0000-00ffffff", 0x10000}};
    EXPECT_EQ(saved, expected);
}

} // namespace
