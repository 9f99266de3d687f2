// ROM definitions as data and the 32 region slots.
#include "machine.h"
#include "romdefs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The low 8 bits of a length word are a value and the next 3 say by how many hex digits to shift
// it: 0x318 is 0x18 << 12, or 0x18000. Higher bits do not affect the length, so 0x101380 decodes
// like 0x380. All 11 bits set, 0x7ff, is the special case for length zero.
TEST(RomDefinitions, LengthWordsEncodeAndDecode)
{
    struct Case {
        uint32_t word;
        uint32_t length;
    };
    const Case cases[] = {{0x380, 0x80000}, {0x420, 0x200000}, {0x480, 0x800000}, {0x280, 0x8000},
                          {0x318, 0x18000}, {0x7ff, 0},        {0x8000fff, 0},    {0x101380, 0x80000}};
    for (const Case& c : cases)
        EXPECT_EQ(rom_decode_length(c.word), c.length) << std::hex << c.word;
    // The encoder takes the smallest shift that leaves an 8-bit value: 0x80000 >> 8 is 0x800,
    // still too large, so it becomes 0x80 << 12. The static_asserts also require it to work at
    // compile time.
    static_assert(rom_length_word(0x80000) == 0x380);
    static_assert(rom_length_word(0x18000) == 0x318);
    static_assert(rom_length_word(0x100) == 0x110);   // 0x10 << 4: the smallest exponent that fits
    constexpr RomModule swapped = ROM_LOAD16_WORD_SWAP("a.bin", 0, 0x80000, 0x1234);
    // Layout flags sit above the length bits: the swapped load adds 0x101000 to 0x380, the 64-bit
    // interleave adds 0x61000, and the continuation adds 0x8000000 to 0x318.
    static_assert(swapped.length == 0x101380);
    constexpr RomModule interleaved = ROM_LOAD64_WORD("b.bin", 2, 0x80000, 0x1234);
    static_assert(interleaved.length == 0x61380);
    constexpr RomModule chunk = ROM_CONTINUE(0x10000, 0x18000);
    static_assert(chunk.length == 0x8000318);
}

// What the loader reads back from the entries a game's table is written with.
TEST(RomDefinitions, EachEntryBuilderGivesTheLoaderItsLayout)
{
    // A width of 4 bits moved up by 4 gives the mask 0xf0. Entries that set no width get the full
    // mask, 0xff.
    constexpr uint32_t high_nibble = (4u << ROMFLAG_MASK_WIDTH_SHIFT) | (4u << ROMFLAG_SHIFT_SHIFT);
    // Group and skip add up to the stride: the 64-bit entry places 2 bytes and skips 6, so its
    // groups start 8 bytes apart.
    struct Case {
        const char* what;
        RomModule entry;
        uint32_t length, group, skip;
        bool reverse;
        uint32_t mask, shift;
        bool optional, inherits;
    } cases[] = {
        {"plain", ROM_LOAD("a", 0, 0x80000, 1), 0x80000, 1, 0, false, 0xff, 0, false, false},
        {"optional", ROM_LOAD_OPTIONAL("a", 0, 0x100, 1), 0x100, 1, 0, false, 0xff, 0, true, false},
        {"word swap", ROM_LOAD16_WORD_SWAP("a", 0, 0x80000, 1), 0x80000, 2, 0, true, 0xff, 0, false, false},
        {"64-bit interleave", ROM_LOAD64_WORD("a", 2, 0x200000, 1), 0x200000, 2, 6, false, 0xff, 0, false, false},
        {"high nibble", ROMX_LOAD("a", 0, 0x10, 1, high_nibble), 0x10, 1, 0, false, 0xf0, 4, false, false},
        {"continue", ROM_CONTINUE(0x10000, 0x18000), 0x18000, 1, 0, false, 0xff, 0, false, true},
        {"reload", ROM_RELOAD(0, 0x8000), 0x8000, 1, 0, false, 0xff, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t word = c.entry.length;
        EXPECT_EQ(rom_length(&c.entry), c.length);
        EXPECT_EQ(rom_group_size(word), c.group);
        EXPECT_EQ(rom_skip(word), c.skip);
        EXPECT_EQ(rom_reverse(word), c.reverse);
        EXPECT_EQ(rom_byte_mask(word), c.mask);
        EXPECT_EQ(rom_shift(word), c.shift);
        EXPECT_EQ(rom_is_optional(&c.entry), c.optional);
        EXPECT_EQ(rom_inherits(&c.entry), c.inherits);
    }
}

// Only the first region has files: one in three pieces with a reload, and one with checksum 0. The
// others hold just a fill or a copy, which the walk must not take for files.
constexpr RomModule two_regions[] = {
    ROM_REGION(0x20000, REGION_CPU1, 0),
    ROM_LOAD("main.bin", 0x00000, 0x8000, 0x11111111),
    ROM_CONTINUE(0x10000, 0x8000),
    ROM_CONTINUE(0x18000, 0x8000),
    ROM_RELOAD(0x08000, 0x8000),
    ROM_LOAD("bad.bin", 0x08000, 0x100, 0),
    ROM_REGION(0x10000, REGION_GFX1, REGIONFLAG_DISPOSE),
    ROM_FILL(0, 0x1000, 0xff),
    ROM_REGION(0x100, REGION_USER1, 0),
    ROM_COPY(REGION_GFX1, 0x10, 0, 0x100),
    ROM_END(),
};

const GameDefinition two_region_game = {.name = "tworeg", .rom = two_regions};

TEST(RomDefinitions, WalkingRegionsFilesAndChunks)
{
    const RomModule* region = rom_first_region(&two_region_game);
    ASSERT_TRUE(region && rom_is_region(region));
    const RomModule* file = rom_first_file(region);
    ASSERT_NE(file, nullptr);
    EXPECT_STREQ(file->file_name, "main.bin");
    // The load and its two continuations are 0x8000 bytes each, together 0x18000.
    EXPECT_EQ(rom_file_size(file), 98304u);   // a reload adds nothing
    const RomModule* second = rom_next_file(file);
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(second->file_name, "bad.bin");
    // The next entry opens the GFX1 region, and the file walk does not cross into it.
    EXPECT_EQ(rom_next_file(second), nullptr);
    const RomModule* gfx = rom_next_region(region);
    ASSERT_NE(gfx, nullptr);
    EXPECT_EQ(rom_region_id(gfx), REGION_GFX1);
    EXPECT_EQ(rom_first_file(gfx), nullptr);
    const RomModule* user = rom_next_region(gfx);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(rom_copy_source_region(user + 1), REGION_GFX1);
    EXPECT_EQ(rom_next_region(user), nullptr);
    EXPECT_EQ(rom_first_chunk(region), nullptr);
}

TEST(RomDefinitions, RomListShowsSizesAndUndumpedChips)
{
    testing::internal::CaptureStdout();
    // A checksum of 0 stands for a chip without a good dump, so a message takes the place of the
    // number.
    print_rom_list(two_regions, "TwoReg");
    // A null table prints nothing, not even the heading, so the captured text holds the first list
    // alone.
    print_rom_list(nullptr, "none");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "This is the list of the ROMs required for driver \"TwoReg\".\n"
              "Name              Size       Checksum\n"
              "main.bin        98304 bytes  11111111\n"
              "bad.bin           256 bytes  NO GOOD DUMP KNOWN\n");
}

class MemoryRegions : public testing::Test {
protected:
    ~MemoryRegions() override
    {
        // The regions live in the global Machine and would carry over into the next test. The loop
        // passes slot numbers, and freeing an empty slot does nothing.
        for (int n = 0; n < MAX_MEMORY_REGIONS; n++)
            free_memory_region(n);
    }
};

TEST_F(MemoryRegions, LookupBySlotOrById)
{
    // Zero means success. Regions take slots in order of creation, so GFX1 is slot 0 and CPU1 slot
    // 1, and a small number passed to memory_region means a slot, not an id.
    ASSERT_EQ(new_memory_region(REGION_GFX1, 0x100, REGIONFLAG_DISPOSE), 0);
    ASSERT_EQ(new_memory_region(REGION_CPU1, 0x200, 0), 0);
    EXPECT_EQ(memory_region(0), memory_region(REGION_GFX1));
    EXPECT_EQ(memory_region_length(REGION_CPU1), 0x200u);
    EXPECT_EQ(Machine->regions[1].type, static_cast<uint32_t>(REGION_CPU1));
    EXPECT_EQ(Machine->regions[0].flags, REGIONFLAG_DISPOSE);
    EXPECT_EQ(memory_region(REGION_SOUND1), nullptr);
    EXPECT_EQ(memory_region_length(REGION_SOUND1), 0u);
    free_memory_region(REGION_GFX1);
    EXPECT_EQ(memory_region(REGION_GFX1), nullptr);
    // A type of 0 marks the slot as free.
    EXPECT_EQ(Machine->regions[0].type, 0u);
    free_memory_region(REGION_SOUND2);   // absent: nothing happens
}

TEST_F(MemoryRegions, AllSlotsTakenRefusesANewRegion)
{
    // Several slots may hold the same id, so what makes the next call return 1 is the lack of a
    // free slot, not a duplicate.
    for (int n = 0; n < MAX_MEMORY_REGIONS; n++)
        ASSERT_EQ(new_memory_region(REGION_USER1, 16, 0), 0);
    EXPECT_EQ(new_memory_region(REGION_USER2, 16, 0), 1);
    EXPECT_EQ(memory_region(REGION_USER2), nullptr);
    EXPECT_EQ(new_memory_region(-1, 16, 0), 1);
}

} // namespace
