/*
 * Builds small ROM tables and matching sets on disk, runs readroms over them, and checks the
 * memory regions, the result and the printed report. The short helpers each make one table entry,
 * and a table runs from a region entry through its file, fill and copy entries to end(). The
 * fixture owns a temporary folder that serves as ROM path; write_set fills it as a folder or ZIP
 * archive, run loads it and returns the text, and region_bytes copies out what was loaded. Global
 * options, the Machine fields and the archive cache are shared between tests, so SetUp and
 * TearDown reset them.
 */
#include "romload.h"

#include "cpuintrf.h"
#include "host/host_options.h"
#include "lifecycle.h"
#include "machine.h"
#include "osdepend.h"
#include "romdefs.h"
#include "support/child_process.h"
#include "support/unprivileged.h"
#include "support/zip_writer.h"
#include "zip.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <map>
#include <string>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Keeps the dirtying writes of a test from being optimised away.
const volatile void* dirty_block_sink;

// Length words for sizes known only at run time (the table builders take constants).
uint32_t length_word(uint32_t bytes)
{
    // Takes the smallest power of 16 that divides the size and leaves a quotient below 0x100. So
    // 0x41 stays 0x41, while 0x100 is too big for exponent 0 and becomes exponent 1 with 0x10,
    // giving 0x110.
    for (uint32_t exponent = 0; exponent < 8; ++exponent)
        if ((bytes & ((1u << (4 * exponent)) - 1)) == 0 && (bytes >> (4 * exponent)) < 0x100)
            return exponent << 8 | bytes >> (4 * exponent);
    // A size such as 0x101 needs more than eight significant bits and has no encoding; the test is
    // marked failed but goes on with a zero length.
    ADD_FAILURE() << "length not encodable";
    return 0;
}

// The step 13 is odd, so a run of 256 bytes holds no value twice and a misplaced byte is noticed.
// A shorter run with the same seed is a prefix of the longer one, which the wrong-length cases
// use.
std::vector<uint8_t> bytes_from(uint8_t seed, size_t n)
{
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = uint8_t(seed + i * 13);
    return v;
}

// zlib's CRC-32 is the checksum ZIP archives store too, so one value serves for folders and
// archives.
uint32_t crc_of(const std::vector<uint8_t>& v)
{
    return uint32_t(crc32(0, v.data(), uInt(v.size())));
}

// A region entry reuses the fields of a file entry: flags sit where the offset goes and the region
// number where the CRC goes. The length is stored as plain bytes, not as a length word, so sizes
// like 0x400001 are possible.
RomModule region(uint32_t length, int id, uint32_t flags = 0) { return {ROM_ENTRY_REGION, nullptr, flags, length, uint32_t(id)}; }
RomModule load(const char* name, uint32_t offset, uint32_t length, uint32_t crc, uint32_t flags = 0)
{
    // The length word takes the low eleven bits, three for the exponent and eight for the value,
    // and the flags are merged in above them.
    return {ROM_ENTRY_FILE, name, offset, length_word(length) | flags, crc};
}
// Goes on reading the preceding file where its last chunk stopped; it has no name or CRC of its
// own and takes over that file's layout flags.
RomModule cont(uint32_t offset, uint32_t length) { return {ROM_ENTRY_CONTINUE, nullptr, offset, length_word(length) | ROMFLAG_INHERIT, 0}; }
// Differs from cont in that reading starts again at the beginning of the file.
RomModule reload(uint32_t offset, uint32_t length) { return {ROM_ENTRY_RELOAD, nullptr, offset, length_word(length) | ROMFLAG_INHERIT, 0}; }
// The fill value travels in the field that holds the CRC of a file entry.
RomModule fill(uint32_t offset, uint32_t length, uint8_t value) { return {ROM_ENTRY_FILL, nullptr, offset, length_word(length), value}; }
// The source region number is packed into the length word, and the source offset takes the CRC
// field.
RomModule copy(int source, uint32_t source_offset, uint32_t offset, uint32_t length)
{
    return {ROM_ENTRY_COPY, nullptr, offset, length_word(length) | uint32_t(source) << ROM_COPY_REGION_SHIFT, source_offset};
}
RomModule end() { return {ROM_ENTRY_END, nullptr, 0, 0, 0}; }

// How write_set stores a set: loose files in a folder named after the set, or one archive beside
// it.
enum class SetKind { directory, stored_zip, deflated_zip };

struct RomLoadTest : testing::Test {
    fs::path dir = make_temp_dir("romload");
    std::string saved_rompath = host_options.rompath;
    MachineDefinition board{};
    GameDefinition parent{};
    GameDefinition game{};
    // The game definition gets a bare pointer to this table, so it has to stay alive and unchanged
    // while readroms runs.
    std::vector<RomModule> rom;

    void SetUp() override
    {
        // The first path entry is never created, so each load has to get past a missing folder
        // before it reaches the second one.
        host_options.rompath = (dir / "empty").string() + ";" + dir.string();
        parent.name = "parentset";
        game.name = "testgame";
        game.machine = &board;
        Machine->game_definition = &game;
        Machine->machine_definition = &board;
        // A rate other than zero means sound is on; the test for sound-only regions sets it to
        // zero.
        Machine->sound_sample_rate = 44100;
        // Empties the region table so that a region found later comes from this test's own load.
        for (MemoryRegion& r : Machine->regions)
            r = {};
        startup_error_reported = 0;
    }
    void TearDown() override
    {
        // Runs over each slot, as a test may end early on a failed ASSERT with its regions still
        // loaded.
        for (int slot = 0; slot < MAX_MEMORY_REGIONS; ++slot)
            free_memory_region(slot);
        host_options.rompath = saved_rompath;
        zip_cache_clear();
        fs::remove_all(dir);
    }
    void write_set(const std::string& set, SetKind kind, const std::map<std::string, std::vector<uint8_t>>& files)
    {
        zip_cache_clear();  // the cache keeps directories of archives this test rewrites
        // A folder set puts each file at dir/set/name, while the archive forms collect the same
        // files into dir/set.zip.
        if (kind == SetKind::directory) {
            for (const auto& [name, data] : files)
                write_file(dir / set / name, data);
            return;
        }
        std::vector<ZipMember> members;
        for (const auto& [name, data] : files)
            members.push_back({name, data, kind == SetKind::deflated_zip ? ZipMethod::deflated : ZipMethod::stored});
        write_file(dir / (set + ".zip"), zip_build(members).bytes);
    }
    // Runs the loader; returns its result and the text it printed, without the progress lines.
    int run(std::string& text)
    {
        // Set anew for each run, because assigning a new table to rom can move its storage.
        game.rom = rom.data();
        testing::internal::CaptureStdout();
        int result = readroms();
        std::string out = testing::internal::GetCapturedStdout();
        text.clear();
        size_t at = 0;
        // A piece that ends in a carriage return before the next newline is progress and gets
        // dropped; anything else is kept with its newline. From "a.bin\rERROR\n" only "ERROR\n"
        // remains.
        while (at < out.size()) {
            size_t cr = out.find('\r', at), nl = out.find('\n', at);
            if (cr != std::string::npos && (nl == std::string::npos || cr < nl)) {
                at = cr + 1;  // a progress line
                continue;
            }
            // Text after the last newline is kept too, so an unfinished line still reaches the
            // comparison.
            size_t stop = nl == std::string::npos ? out.size() : nl + 1;
            text += out.substr(at, stop - at);
            at = stop;
        }
        return result;
    }
    // Returns a copy, which stays valid after the region is freed, and an empty vector if the
    // region is absent. Callers that index the result need a loaded region.
    std::vector<uint8_t> region_bytes(int id)
    {
        const uint8_t* base = memory_region(id);
        return base ? std::vector<uint8_t>(base, base + memory_region_length(id)) : std::vector<uint8_t>{};
    }
};

} // namespace

TEST_F(RomLoadTest, CompleteSetLoadsWithEveryLayoutFromDirectoryAndZips)
{
    const std::vector<uint8_t> plain = bytes_from(1, 0x100), swapped = bytes_from(2, 0x100), nibbles = bytes_from(3, 0x10);
    std::vector<std::vector<uint8_t>> lanes;
    for (uint8_t i = 0; i < 4; ++i)
        lanes.push_back(bytes_from(uint8_t(0x40 + i), 0x20));
    const std::vector<uint8_t> chunks = bytes_from(9, 0x30);
    // In the first region plain.bin fills 0 to 0xff, the reload repeats its first 0x80 bytes at
    // 0x100, and swap.bin starts at 0x200. The order of the entries matters: reload and cont refer
    // to the file before them, and copy reads a region loaded earlier in the same table.
    rom = {region(0x300, REGION_USER1),
           load("plain.bin", 0, 0x100, crc_of(plain)),
           reload(0x100, 0x80),
           load("swap.bin", 0x200, 0x100, crc_of(swapped), rom_group_flags(2) | ROMFLAG_REVERSE),
           region(0x88, REGION_USER2, REGIONFLAG_ERASE | (0xaau << REGIONFLAG_ERASE_VALUE_SHIFT)),
           load("lane0.bin", 0, 0x20, crc_of(lanes[0]), rom_group_flags(2) | rom_skip_flags(6)),
           load("lane1.bin", 2, 0x20, crc_of(lanes[1]), rom_group_flags(2) | rom_skip_flags(6)),
           load("lane2.bin", 4, 0x20, crc_of(lanes[2]), rom_group_flags(2) | rom_skip_flags(6)),
           load("lane3.bin", 6, 0x20, crc_of(lanes[3]), rom_group_flags(2) | rom_skip_flags(6)),
           region(0x40, REGION_GFX1, REGIONFLAG_ERASE | (0x05u << REGIONFLAG_ERASE_VALUE_SHIFT)),
           load("nib.bin", 0, 0x10, crc_of(nibbles), (4u << ROMFLAG_MASK_WIDTH_SHIFT) | (4u << ROMFLAG_SHIFT_SHIFT)),
           fill(0x20, 0x10, 0x77),
           copy(REGION_USER1, 0x10, 0x30, 0x10),
           region(0x60, REGION_GFX2, REGIONFLAG_16BIT | REGIONFLAG_BIGENDIAN),
           load("chunks.bin", 0, 0x10, crc_of(chunks), rom_group_flags(2) | ROMFLAG_REVERSE),
           cont(0x20, 0x10),
           cont(0x40, 0x10),
           end()};
    for (SetKind kind : {SetKind::directory, SetKind::stored_zip, SetKind::deflated_zip}) {
        // Removes the set of the previous pass, so the loader can't find the files in the form
        // tried before.
        fs::remove_all(dir);
        fs::create_directories(dir);
        write_set("testgame", kind,
                  {{"plain.bin", plain}, {"swap.bin", swapped}, {"lane0.bin", lanes[0]}, {"lane1.bin", lanes[1]},
                   {"lane2.bin", lanes[2]}, {"lane3.bin", lanes[3]}, {"nib.bin", nibbles}, {"chunks.bin", chunks}});
        std::string text;
        ASSERT_EQ(run(text), 0) << int(kind) << text;
        // A complete set with matching CRCs prints nothing apart from progress, so even a warning
        // with result 0 fails here.
        EXPECT_EQ(text, "") << int(kind);

        std::vector<uint8_t> user1 = region_bytes(REGION_USER1);
        ASSERT_EQ(user1.size(), 0x300u);
        EXPECT_TRUE(std::equal(plain.begin(), plain.end(), user1.begin()));
        EXPECT_TRUE(std::equal(plain.begin(), plain.begin() + 0x80, user1.begin() + 0x100));  // reload from the start
        // Groups of two with reverse swap each pair: file bytes 0 and 1 land at 0x201 and 0x200.
        for (size_t i = 0; i < 0x100; i += 2) {
            EXPECT_EQ(user1[0x200 + i], swapped[i + 1]);
            EXPECT_EQ(user1[0x200 + i + 1], swapped[i]);
        }
        std::vector<uint8_t> user2 = region_bytes(REGION_USER2);
        // Each lane writes two bytes and skips six, so four lanes starting at 0, 2, 4 and 6
        // interleave into eight-byte rows. Word 1 of lane 2, file bytes 2 and 3, lands at 1 * 8 +
        // 2 * 2 = 12 and 13.
        for (size_t word = 0; word < 0x10; ++word)
            for (size_t lane = 0; lane < 4; ++lane) {
                EXPECT_EQ(user2[word * 8 + lane * 2], lanes[lane][word * 2]);
                EXPECT_EQ(user2[word * 8 + lane * 2 + 1], lanes[lane][word * 2 + 1]);
            }
        // Four lanes of 0x20 bytes cover 0x80 of the region's 0x88, so the last eight bytes keep
        // the erase value.
        EXPECT_EQ(user2[0x80], 0xaa);
        EXPECT_EQ(user2[0x87], 0xaa);
        std::vector<uint8_t> gfx1 = region_bytes(REGION_GFX1);
        // A mask four bits wide, shifted by four, writes just the high half of each byte and
        // leaves the low half as erased. The first file byte 0x03 therefore turns 0x05 into 0x35.
        for (size_t i = 0; i < 0x10; ++i)
            EXPECT_EQ(gfx1[i], uint8_t(((nibbles[i] << 4) & 0xf0) | 0x05)) << i;
        // nib.bin ends at 0x10 and the fill begins at 0x20; the space between still has the erase
        // value.
        EXPECT_EQ(gfx1[0x10], 0x05);
        EXPECT_EQ(gfx1[0x20], 0x77);
        EXPECT_EQ(gfx1[0x2f], 0x77);
        EXPECT_TRUE(std::equal(plain.begin() + 0x10, plain.begin() + 0x20, gfx1.begin() + 0x30));
        // Continued chunks inherit group 2 reverse; the big-endian 16-bit region is then swapped back.
        std::vector<uint8_t> gfx2 = region_bytes(REGION_GFX2);
        for (size_t part = 0; part < 3; ++part)
            EXPECT_TRUE(std::equal(chunks.begin() + long(part * 0x10), chunks.begin() + long(part * 0x10 + 0x10),
                                   gfx2.begin() + long(part * 0x20)))
                << part;
        // The space between two chunks belongs to no entry and reads as zero, although this region
        // has no erase flag.
        EXPECT_EQ(gfx2[0x10], 0);
        // The next pass loads the same region numbers, so this pass gives its memory back first.
        for (int slot = 0; slot < MAX_MEMORY_REGIONS; ++slot)
            free_memory_region(slot);
    }
}

TEST_F(RomLoadTest, FilesFoundByCrcAndInTheParentSet)
{
    const std::vector<uint8_t> a = bytes_from(5, 0x40), b = bytes_from(6, 0x40);
    game.clone_of = &parent;
    rom = {region(0x80, REGION_CPU1), load("a.bin", 0, 0x40, crc_of(a)), load("b.bin", 0x40, 0x40, crc_of(b)), end()};
    // The set has no member called a.bin, so the matching CRC is what leads the loader to
    // renamed.rom.
    write_set("testgame", SetKind::deflated_zip, {{"renamed.rom", a}});
    // b.bin is absent from the game's own set and comes from the set named by clone_of, where its
    // name is in upper case.
    write_set("parentset", SetKind::directory, {{"B.BIN", b}});
    std::string text;
    ASSERT_EQ(run(text), 0) << text;
    std::vector<uint8_t> cpu1 = region_bytes(REGION_CPU1);
    EXPECT_TRUE(std::equal(a.begin(), a.end(), cpu1.begin()));
    EXPECT_TRUE(std::equal(b.begin(), b.end(), cpu1.begin() + 0x40));
}

TEST_F(RomLoadTest, ReportOfDamagedSets)
{
    const std::vector<uint8_t> good = bytes_from(7, 0x20), absent = bytes_from(8, 0x20);
    struct Case {
        const char* what;
        std::vector<uint8_t> file;   // empty: missing
        // The CRC also tells what is known of the dump: zero means that no good dump exists, and
        // the complement of the file's real CRC means that it needs a redump.
        uint32_t crc;
        uint32_t flags;
        const char* line;
        // In these cases the load fails just for a missing file that is neither optional nor
        // without a good dump; the others give a warning and result 0.
        int result;
    } cases[] = {
        {"missing", {}, crc_of(absent), 0, "bad.bin      NOT FOUND\n", 1},
        {"missing, no good dump", {}, 0, 0, "bad.bin      NOT FOUND (NO GOOD DUMP KNOWN)\n", 0},
        {"missing optional", {}, crc_of(absent), ROMFLAG_OPTIONAL, "OPTIONAL bad.bin      NOT FOUND\n", 0},
        {"wrong crc", absent, crc_of(good), 0, "WRONG CRC (expected: ", 0},
        {"needs redump", good, ~crc_of(good), 0, "bad.bin      ROM NEEDS REDUMP\n", 0},
        {"no good dump known", good, 0, 0, "bad.bin      NO GOOD DUMP KNOWN\n", 0},
        {"wrong length", bytes_from(7, 0x10), crc_of(good), 0,
         "bad.bin      WRONG LENGTH (expected: 00000020 found: 00000010)\n", 0},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::map<std::string, std::vector<uint8_t>> files = {{"good.bin", good}};
        if (!c.file.empty())
            files["bad.bin"] = c.file;
        write_set("testgame", SetKind::stored_zip, files);
        // good.bin is intact in each case: it must not appear in the report, and its bytes must be
        // loaded whenever the load goes on.
        rom = {region(0x40, REGION_CPU1), load("good.bin", 0, 0x20, crc_of(good)), load("bad.bin", 0x20, 0x20, c.crc, c.flags),
               end()};
        // The case before may have left this at 1, which would upset the check for 0 below.
        startup_error_reported = 0;
        std::string text;
        EXPECT_EQ(run(text), c.result) << c.what;
        EXPECT_NE(text.find(c.line), std::string::npos) << c.what << ":\n" << text;
        EXPECT_EQ(text.find("good.bin"), std::string::npos) << c.what;
        if (c.result) {
            EXPECT_NE(text.find("ERROR: required files are missing, the game cannot be run.\n"), std::string::npos);
            EXPECT_EQ(startup_error_reported, 1);
            EXPECT_EQ(memory_region(REGION_CPU1), nullptr) << "regions are freed after a missing file";
        } else {
            EXPECT_NE(text.find("WARNING: the game might not run correctly.\nPress any key to continue\n"), std::string::npos)
                << c.what;
            EXPECT_EQ(startup_error_reported, 0);
            EXPECT_TRUE(std::equal(good.begin(), good.end(), region_bytes(REGION_CPU1).begin())) << c.what;
        }
        for (int slot = 0; slot < MAX_MEMORY_REGIONS; ++slot)
            free_memory_region(slot);
    }
}

TEST_F(RomLoadTest, CorruptZipIsAClearErrorAndItsFilesAreMissing)
{
    const std::vector<uint8_t> a = bytes_from(5, 0x40);
    std::vector<uint8_t> zip = zip_build({{"a.bin", a}}).bytes;
    // A ZIP archive keeps its directory at the end, so cutting off the second half loses the list
    // of members.
    zip.resize(zip.size() / 2);
    write_file(dir / "testgame.zip", zip);
    rom = {region(0x40, REGION_CPU1), load("a.bin", 0, 0x40, crc_of(a)), end()};
    std::string text;
    EXPECT_EQ(run(text), 1);
    EXPECT_NE(text.find("Error in zipfile"), std::string::npos) << text;
    EXPECT_NE(text.find("The zipfile seems to be corrupt, please check it\n"), std::string::npos) << text;
    // The archive error doesn't end the load at once: the file is still looked for and gets its
    // own line.
    EXPECT_NE(text.find("a.bin        NOT FOUND\n"), std::string::npos) << text;
}

TEST_F(RomLoadTest, DefinitionErrorsStopTheLoad)
{
    const std::vector<uint8_t> a = bytes_from(5, 0x40);
    // The file exists with the right CRC, so the cases that load it fail for their placement and
    // not for a missing file.
    write_set("testgame", SetKind::directory, {{"a.bin", a}});
    struct Case {
        const char* what;
        // The bounds cases run just past a region: the fill ends at 0x78 + 0x10 = 0x88 in 0x80
        // bytes, and the copy reads up to 0x18 + 0x10 = 0x28 in a source of 0x20. Interleaved,
        // 0x40 bytes make 32 groups six bytes apart, so the last one ends at 31 * 6 + 2 = 0xbc,
        // beyond 0x80, though the file alone would fit.
        std::vector<RomModule> rom;
        const char* message;
    } cases[] = {
        {"no header", {load("a.bin", 0, 0x40, crc_of(a)), end()}, "Error: missing ROM_REGION header\n"},
        {"continue after fill", {region(0x80, REGION_USER1), fill(0, 0x10, 0), cont(0x10, 0x10), end()},
         "Error in RomModule definition: ROM_CONTINUE not preceded by ROM_LOAD\n"},
        {"reload first", {region(0x80, REGION_USER1), reload(0, 0x10), end()},
         "Error in RomModule definition: ROM_RELOAD not preceded by ROM_LOAD\n"},
        {"fill outside", {region(0x80, REGION_USER1), fill(0x78, 0x10, 0), end()},
         "Error in RomModule definition: FILL out of memory region space\n"},
        {"copy from nowhere", {region(0x80, REGION_USER1), copy(REGION_USER5, 0, 0, 0x10), end()},
         "Error in RomModule definition: COPY from an invalid region\n"},
        {"copy outside the source", {region(0x20, REGION_USER2), region(0x80, REGION_USER1), copy(REGION_USER2, 0x18, 0, 0x10), end()},
         "Error in RomModule definition: COPY out of source memory region space\n"},
        {"file outside", {region(0x20, REGION_USER1), load("a.bin", 0, 0x40, crc_of(a)), end()},
         "Error in RomModule definition: a.bin out of memory region space\n"},
        {"interleave outside", {region(0x80, REGION_USER1), load("a.bin", 0, 0x40, crc_of(a), rom_group_flags(2) | rom_skip_flags(4)), end()},
         "Error in RomModule definition: a.bin out of memory region space\n"},
        {"odd group", {region(0x80, REGION_USER1), load("a.bin", 0, 0x41, crc_of(a), rom_group_flags(2) | ROMFLAG_REVERSE), end()},
         "Error in RomModule definition: a.bin length not an even multiple of group size\n"},
    };
    for (Case& c : cases) {
        rom = c.rom;
        std::string text;
        EXPECT_EQ(run(text), 1) << c.what;
        // Compares the whole text, so a definition error must be the single line printed, without
        // the summary about missing files.
        EXPECT_EQ(text, c.message) << c.what;
        for (int slot = 0; slot < MAX_MEMORY_REGIONS; ++slot)
            free_memory_region(slot);
    }
}

TEST_F(RomLoadTest, SoundOnlyRegionIsAbsentWithSoundOffAndCpuRegionFollowsItsBus)
{
    const std::vector<uint8_t> a = bytes_from(5, 0x10);
    // s.bin is there and intact, so the missing sound region can't be put down to a missing file.
    write_set("testgame", SetKind::directory, {{"a.bin", a}, {"s.bin", a}});
    // The region for the first CPU takes its word size and byte order from this type; the table
    // gives no flag for either.
    board.cpu[0].cpu_type = CPU_68000;
    rom = {region(0x10, REGION_CPU1), load("a.bin", 0, 0x10, crc_of(a)),
           region(0x10, REGION_SOUND1, REGIONFLAG_SOUNDONLY), load("s.bin", 0, 0x10, crc_of(a)), end()};
    Machine->sound_sample_rate = 0;
    std::string text;
    // Leaving out the sound region counts as success and prints no complaint that would change the
    // result.
    ASSERT_EQ(run(text), 0) << text;
    EXPECT_EQ(memory_region(REGION_SOUND1), nullptr);
    std::vector<uint8_t> cpu1 = region_bytes(REGION_CPU1);
    for (size_t i = 0; i < 0x10; i += 2) {  // the 68000's 16-bit big-endian bus: held as native words
        EXPECT_EQ(cpu1[i], a[i + 1]);
        EXPECT_EQ(cpu1[i + 1], a[i]);
    }
}

// Lengths on both sides of the size up to which regions were once the only ones cleared.
class RomLoadRegionSize : public RomLoadTest, public testing::WithParamInterface<uint32_t> {};

TEST_P(RomLoadRegionSize, SpaceNoFileFillsIsZeroWithoutTheEraseFlag)
{
    const uint32_t length = GetParam();
    const std::vector<uint8_t> a = bytes_from(9, 0x100);
    write_set("testgame", SetKind::directory, {{"a.bin", a}});
    // The region has no erase flag, and the file covers just its first 0x100 bytes; the rest
    // depends on the loader clearing it.
    rom = {region(length, REGION_GFX1), load("a.bin", 0, 0x100, crc_of(a)), end()};
    // In a child: the allocator settings that let a region reuse dirty memory stay out of the other tests.
    const std::string result = run_in_child([&] {
        // Large blocks from the heap and kept there once freed.
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 256 << 20);
        {
            // The inner block frees this vector before the load, so the heap can hand the same
            // bytes, still 0xa5, to the region. Without that step fresh memory from the system
            // would be zero anyway and the test would prove nothing.
            std::vector<uint8_t> dirty(length, 0xa5);
            dirty_block_sink = dirty.data();
        }
        std::string text;
        // The child can't report through the parent's assertions, so each outcome goes back as a
        // string. The returns must all have type std::string, since the lambda's return type is
        // deduced from them.
        if (run(text) != 0)
            return "load failed: " + text;
        const uint8_t* base = memory_region(REGION_GFX1);
        if (!base)
            return std::string("no region");
        if (!std::equal(a.begin(), a.end(), base))
            return std::string("file not loaded");
        const std::ptrdiff_t zero = std::count(base + 0x100, base + length, 0);
        // Counts the zeros behind the file's 0x100 bytes; if some byte isn't zero, the count found
        // goes into the failure text.
        return zero == std::ptrdiff_t(length - 0x100) ? std::string() : std::to_string(zero) + " zero bytes";
    });
    EXPECT_EQ(result, "");
}

INSTANTIATE_TEST_SUITE_P(RomLoad, RomLoadRegionSize, testing::Values(0x400000u, 0x400001u, 0x800000u),
    [](const testing::TestParamInfo<uint32_t>& info) {
        // Names like Length0x400000 meet GoogleTest's rule of letters and digits in parameter
        // names. Eight hex digits at most need 17 characters with the terminator.
        char name[24];
        std::snprintf(name, sizeof name, "Length0x%X", unsigned(info.param));
        return std::string(name);
    });

TEST(RomCount, CountsOnlyFileEntries)
{
    // The table has two file entries in two regions; continues, reloads and fills work on a file
    // already counted or on none.
    const RomModule rom[] = {region(0x100, REGION_CPU1), load("a", 0, 0x10, 1), cont(0x10, 0x10), reload(0x20, 0x10),
                             fill(0x30, 0x10, 0), region(0x100, REGION_GFX1), load("b", 0, 0x10, 2), end()};
    EXPECT_EQ(rom_count_files(rom), 2);
    // A game without a table counts as having no files.
    EXPECT_EQ(rom_count_files(nullptr), 0);
}

TEST_F(RomLoadTest, OneSetWithEveryKindOfDamageReportsEachFileInOrder)
{
    const std::vector<uint8_t> a = bytes_from(1, 0x20), b = bytes_from(2, 0x20), c = bytes_from(3, 0x20);
    // a.bin is left out, b.bin has the right length but other content, and c.bin holds the first
    // 0x18 of its 0x20 bytes. A short file changes the CRC as well, so c.bin gets two lines.
    write_set("testgame", SetKind::deflated_zip, {{"b.bin", bytes_from(9, 0x20)}, {"c.bin", bytes_from(3, 0x18)}});
    rom = {region(0x60, REGION_CPU1), load("a.bin", 0, 0x20, crc_of(a)), load("b.bin", 0x20, 0x20, crc_of(b)),
           load("c.bin", 0x40, 0x20, crc_of(c)), end()};
    std::string text;
    EXPECT_EQ(run(text), 1);
    char wrong_crc[128], wrong_length[128];
    std::snprintf(wrong_crc, sizeof wrong_crc, "b.bin        WRONG CRC (expected: %08x found: %08x)\n", crc_of(b),
                  crc_of(bytes_from(9, 0x20)));
    std::snprintf(wrong_length, sizeof wrong_length,
                  "c.bin        WRONG LENGTH (expected: 00000020 found: 00000018)\n"
                  "c.bin        WRONG CRC (expected: %08x found: %08x)\n",
                  crc_of(c), crc_of(bytes_from(3, 0x18)));
    // The exact comparison fixes the order of the lines to that of the table. With a required file
    // missing, the error line stands in place of the warning.
    EXPECT_EQ(text, std::string("a.bin        NOT FOUND\n") + wrong_crc + wrong_length
                        + "ERROR: required files are missing, the game cannot be run.\n");
}

TEST_F(RomLoadTest, ABrokenArchiveIsReportedOnceForTheWholeLoad)
{
    parent.name = "parentset";
    game.clone_of = &parent;
    // 64 zero bytes contain no ZIP signature, so the archive can't be opened at all, unlike the
    // damaged ones in the next test.
    write_file(dir / "testgame.zip", std::vector<uint8_t>(64, 0));
    write_file(dir / "parentset.zip", std::vector<uint8_t>(64, 0));
    // Three files looked for in two archives give many chances to print the same error again.
    rom = {region(0x60, REGION_CPU1), load("a.bin", 0, 0x20, 0x11111111), load("b.bin", 0x20, 0x20, 0x22222222),
           load("c.bin", 0x40, 0x20, 0x33333333), end()};
    std::string text;
    EXPECT_EQ(run(text), 1);
    for (const char* archive : {"testgame.zip\n", "parentset.zip\n"}) {
        const std::string heading = std::string("Error in zipfile ") + (dir / archive).string();
        EXPECT_NE(text.find(heading), std::string::npos) << text;
        // The first and the last match being at the same place means that the heading occurs once.
        EXPECT_EQ(text.find(heading), text.rfind(heading)) << text;
    }
    // The next load tries the archives again.
    EXPECT_EQ(run(text), 1);
    EXPECT_NE(text.find("Error in zipfile"), std::string::npos) << text;
    game.clone_of = nullptr;
}

TEST_F(RomLoadTest, AnArchiveThatOpensButIsDamagedIsReportedOnceForTheWholeLoad)
{
    const std::vector<uint8_t> a = bytes_from(5, 0x20), b = bytes_from(6, 0x20);
    struct Case {
        const char* what;
        // In a ZIP directory entry the two-byte name length is at offset 28 and the four-byte
        // compressed size at offset 20. A length of 500 runs past this tiny directory, and a size
        // of 0x10 contradicts the 0x20 bytes of a stored member.
        uint32_t central_field;   // from the second member's directory entry
        uint32_t value;
        bool sixteen_bits;
        const char* step;         // in the log
    } cases[] = {
        {"a name beyond the directory", 28, 500, true, "Invalid filename length in directory"},
        {"a stored member whose sizes differ", 20, 0x10, false, "Wrong uncompressed size in store compression"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The archive is written here without write_set, under the path used by the previous case,
        // so the cached directory has to be dropped by hand.
        zip_cache_clear();
        ZipLayout z = zip_build({{"a.bin", a}, {"b.bin", b}});
        // The width matters: four bytes written at offset 28 would also overwrite the length of
        // the extra field at offset 30.
        if (c.sixteen_bits)
            put_u16(z.bytes, z.central_entry_offsets[1] + c.central_field, c.value);
        else
            put_u32(z.bytes, z.central_entry_offsets[1] + c.central_field, c.value);
        write_file(dir / "testgame.zip", z.bytes);
        // Each file is looked up by name and by CRC, and the later ones walk past the damage again.
        rom = {region(0x80, REGION_CPU1), load("a.bin", 0, 0x20, crc_of(a)), load("b.bin", 0x20, 0x20, crc_of(b)),
               load("c.bin", 0x40, 0x20, 0x33333333), load("d.bin", 0x60, 0x20, 0x44444444), end()};
        std::string text;
        EXPECT_EQ(run(text), 1);
        const std::string heading = "Error in zipfile " + (dir / "testgame.zip").string() + "\n";
        EXPECT_NE(text.find(heading), std::string::npos) << text;
        EXPECT_EQ(text.find(heading), text.rfind(heading)) << text;
        // The damage sits in the entry of b.bin, so that file counts as missing although its data
        // is in the archive.
        EXPECT_NE(text.find("b.bin        NOT FOUND\n"), std::string::npos) << text;
    }
}

TEST_F(RomLoadTest, AFileLongerThanItsEntryIsReadOnlyAsFarAsTheEntryUsesIt)
{
    const std::vector<uint8_t> long_file = bytes_from(3, 0x3000);
    for (SetKind kind : {SetKind::directory, SetKind::stored_zip, SetKind::deflated_zip}) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        write_set("testgame", kind, {{"a.bin", long_file}});
        // The file's chunks reach 0x30 bytes, its reload 0x40.
        rom = {region(0x100, REGION_CPU1), load("a.bin", 0, 0x20, crc_of(long_file)), cont(0x20, 0x10),
               reload(0x40, 0x40), end()};
        std::string text;
        EXPECT_EQ(run(text), 0);
        // The expected length is the sum of the load and its continue, 0x20 + 0x10 = 0x30; the
        // reload adds nothing to it. The table carries the CRC of the whole file, and no CRC line
        // may appear.
        EXPECT_EQ(text, "a.bin        WRONG LENGTH (expected: 00000030 found: 00003000)\n"
                        "WARNING: the game might not run correctly.\nPress any key to continue\n");
        // This name hides the helper region() for the rest of the loop body, so a table can't be
        // built below it.
        const std::vector<uint8_t> region = region_bytes(REGION_CPU1);
        EXPECT_TRUE(std::equal(long_file.begin(), long_file.begin() + 0x30, region.begin()));
        // The reload reads 0x40 bytes from the start, more than the 0x30 that count as the file's
        // length, and must still get real data for the last 0x10.
        EXPECT_TRUE(std::equal(long_file.begin(), long_file.begin() + 0x40, region.begin() + 0x40));
        for (int slot = 0; slot < MAX_MEMORY_REGIONS; ++slot)
            free_memory_region(slot);
    }
}

// Bytes this process has read from files so far (Linux's count of read calls).
uint64_t bytes_read_so_far()
{
    // Each line is a name with a colon and a number, so reading them in pairs walks through the
    // file. The count includes data served from the page cache, and reading this file adds a
    // little itself, so callers should compare with some slack.
    std::ifstream io("/proc/self/io");
    std::string key;
    uint64_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    ADD_FAILURE() << "no read count in /proc/self/io";
    return 0;
}

TEST_F(RomLoadTest, AFileOfGigabytesGivesItsWholeLengthAndIsNotReadForItsCrc)
{
    const std::vector<uint8_t> a = bytes_from(3, 0x20);
    write_set("testgame", SetKind::directory, {{"a.bin", a}});
    // The first 0x20 bytes keep their content and the added part reads as zeros, so the start can
    // still be loaded and compared.
    fs::resize_file(dir / "testgame" / "a.bin", uint64_t(8) << 30);   // sparse: costs no disk
    rom = {region(0x40, REGION_CPU1), load("a.bin", 0, 0x20, crc_of(a)), end()};
    const uint64_t read_before = bytes_read_so_far();
    std::string text;
    EXPECT_EQ(run(text), 0);
    // A CRC over the file would read 8 GiB; less than 1 MiB shows that the loader stopped after
    // what the entry needs.
    EXPECT_LT(bytes_read_so_far() - read_before, uint64_t(1) << 20);
    // 8 << 30 is 0x200000000, nine hex digits. A length cut to 32 bits would come out as zero.
    EXPECT_EQ(text, "a.bin        WRONG LENGTH (expected: 00000020 found: 200000000)\n"
                    "WARNING: the game might not run correctly.\nPress any key to continue\n");
    EXPECT_TRUE(std::equal(a.begin(), a.end(), region_bytes(REGION_CPU1).begin()));
}

TEST_F(RomLoadTest, ASetThatIsNoArchiveOrFolderSaysWhyInTheUsersLine)
{
    struct Case {
        const char* what;
        const char* name;   // made in the ROM path
        // A plain function pointer is enough because the lambdas capture nothing; each gets the
        // full path to create.
        void (*make)(const fs::path&);
        const char* reason;
    } cases[] = {
        {"archive that is a folder", "testgame.zip", [](const fs::path& p) { fs::create_directory(p); },
         "not a regular file"},
        {"archive that is a FIFO", "testgame.zip", [](const fs::path& p) { mkfifo(p.c_str(), 0644); },
         "not a regular file"},
        {"archive that is a device", "testgame.zip", [](const fs::path& p) { fs::create_symlink("/dev/null", p); },
         "not a regular file"},
        {"set folder that is a FIFO", "testgame", [](const fs::path& p) { mkfifo(p.c_str(), 0644); },
         "not a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing the tree deletes the link to /dev/null itself and doesn't follow it.
        fs::remove_all(dir);
        fs::create_directories(dir);
        c.make(dir / c.name);
        rom = {region(0x20, REGION_CPU1), load("a.bin", 0, 0x20, 0x11111111), end()};
        std::string text;
        // Opening a FIFO for reading normally waits for a writer, and there is none here, so the
        // loader has to look at the file type before such an open or the test hangs.
        EXPECT_EQ(run(text), 1);
        // The reason takes the place of NOT FOUND and names the path in the way, so the user can
        // tell a wrong set from an absent one.
        EXPECT_EQ(text, "a.bin        CANNOT BE READ (" + (dir / c.name).string() + ": " + c.reason + ")\n"
                        "ERROR: required files are missing, the game cannot be run.\n");
    }
}

TEST_F(RomLoadTest, ASetFolderThatCannotBeReadSaysWhyInTheUsersLine)
{
    fs::create_directories(dir / "testgame");
    write_file(dir / "testgame" / "a.bin", bytes_from(5, 0x20));
    chmod((dir / "testgame").c_str(), 0);
    // The temporary folder itself must let another user through; otherwise the refusal would come
    // from here and not from the set folder.
    chmod(dir.c_str(), 0755);
    rom = {region(0x20, REGION_CPU1), load("a.bin", 0, 0x20, 0x11111111), end()};
    // Root passes over permission bits, so the load has to run without those rights for the folder
    // to be unreadable. The text is handed back as the return value.
    const std::string text = run_unprivileged([&] {
        std::string out;
        run(out);
        return out;
    });
    // TearDown has to list this folder to delete its contents, which mode 0 would prevent for an
    // ordinary user.
    chmod((dir / "testgame").c_str(), 0755);
    EXPECT_EQ(text, "a.bin        CANNOT BE READ (" + (dir / "testgame").string() + ": Permission denied)\n"
                    "ERROR: required files are missing, the game cannot be run.\n");
}

TEST_F(RomLoadTest, AFileThatIsThereButCannotBeReadSaysWhy)
{
    const std::vector<uint8_t> a = bytes_from(5, 0x20);
    write_set("testgame", SetKind::directory, {{"a.bin", a}, {"b.bin", a}});
    // The folder stays readable and just the files are closed, so they are found but can't be
    // opened. Deleting them later depends on the folder's mode, so theirs need not be restored.
    chmod((dir / "testgame" / "a.bin").c_str(), 0);
    chmod((dir / "testgame" / "b.bin").c_str(), 0);
    chmod(dir.c_str(), 0755);
    rom = {region(0x40, REGION_CPU1), load("a.bin", 0, 0x20, crc_of(a)), load("b.bin", 0x20, 0x20, crc_of(a), ROMFLAG_OPTIONAL),
           end()};
    const std::string text = run_unprivileged([this] {
        std::string report;
        run(report);
        return report;
    });
    // Here the reason stands alone, without a path, because the line already names the file that
    // was refused.
    EXPECT_NE(text.find("a.bin        CANNOT BE READ (Permission denied)\n"), std::string::npos) << text;
    // An optional file that can't be read is still reported, with its prefix; the required a.bin
    // is what makes the load fail.
    EXPECT_NE(text.find("OPTIONAL b.bin        CANNOT BE READ (Permission denied)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("ERROR: required files are missing"), std::string::npos) << text;
}
