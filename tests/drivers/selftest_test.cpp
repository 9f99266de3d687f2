// The self-test game run headless on the CPS2 board through the whole system: ROM loading, both CPU
// cores, the memory maps, latches and banks, the frame interrupts and the text-screen display.
#include "drivers/selftest.h"

#include "driver.h"
#include "drivers/cps2.h"
#include "host/host_options.h"
#include "lifecycle.h"
#include "machine.h"
#include "memory_region.h"
#include "osdepend.h"
#include "support/png_reader.h"
#include "support/zip_writer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

int selftest_index()
{
    for (int i = 0; drivers[i]; i++)
        if (std::strcmp(drivers[i]->name, "selftest") == 0)
            return i;
    return -1;
}

// Runs a game (the self-test unless told otherwise) headless and unthrottled for a number of frames from
// the given ROM path; with a snapshot directory, the last frame is saved there.
int run_selftest(int frames, const std::string& rompath, const std::string& snapshot_directory = "",
                 const GameDefinition* game = &driver_selftest)
{
    HostOptions saved = host_options;
    host_options.rompath = rompath;
    host_options.headless = true;
    host_options.throttle = false;
    host_options.frames = frames;
    host_options.final_snapshot = !snapshot_directory.empty();
    host_options.snapshot_directory = snapshot_directory;
    const GameDefinition* const list[] = {game, nullptr};
    const GameDefinition* const* saved_list = game_list;
    game_list = list;
    int result = 1;
    if (osd_init() == 0) {
        result = game_run_by_index(0);
        osd_exit();
    }
    game_list = saved_list;
    host_options = saved;
    return result;
}

fs::path fresh_set_directory(const char* name)
{
    fs::path dir = make_temp_dir(std::string("selftest_") + name);
    fs::create_directories(dir / "selftest");
    return dir;
}

// A copy of the built set with one byte of one file changed.
fs::path corrupted_set(const char* file, std::streamoff offset)
{
    fs::path dir = fresh_set_directory(file);
    for (const char* name : {"selftest.p1", "selftest.m1", "selftest.c1"})
        fs::copy_file(fs::path(OVIK_SELFTEST_ROMPATH) / "selftest" / name, dir / "selftest" / name);
    std::fstream rom(dir / "selftest" / file, std::ios::in | std::ios::out | std::ios::binary);
    rom.seekg(offset);
    char byte = 0;
    rom.get(byte);
    rom.seekp(offset);
    rom.put(static_cast<char>(byte ^ 0x5a));
    return dir;
}

} // namespace

TEST(Selftest, IsInTheGameList)
{
    ASSERT_GE(selftest_index(), 0);
    EXPECT_EQ(drivers[selftest_index()], &driver_selftest);
}

TEST(Selftest, EveryCheckPassesAndEachFrameIsCounted)
{
    for (int frames : {90, 240}) {
        SCOPED_TRACE(frames);
        ASSERT_EQ(run_selftest(frames, OVIK_SELFTEST_ROMPATH), 0);
        const SelftestResults& results = selftest_results();
        EXPECT_TRUE(selftest_passed(results)) << std::hex << "status " << results.status << " sound status "
                                              << results.sound_status << " ROM sum " << results.rom_sum;
        EXPECT_EQ(results.frames, uint32_t(frames));
        EXPECT_EQ(results.missed, 0u);
        // Each ping is answered by the next frame; the last one may still be on its way.
        ASSERT_GT(results.first_ping_frame, 0u);
        ASSERT_LT(results.first_ping_frame, uint32_t(frames) / 2);
        uint32_t pinged_frames = uint32_t(frames) - results.first_ping_frame;
        EXPECT_GE(results.replies + 1, pinged_frames);
        EXPECT_LE(results.replies, pinged_frames);
    }
}

// The snapshot of the last frame shows the results in the set's font and the board's colours.
TEST(Selftest, TheLastFrameShowsTheResultsInTheFont)
{
    constexpr int frames = 120;
    fs::path snapshots = make_temp_dir("selftest_snapshot");
    ASSERT_EQ(run_selftest(frames, OVIK_SELFTEST_ROMPATH, snapshots.string()), 0);
    PngImage image;
    ASSERT_EQ(png_decode(read_file(snapshots / "selftest.png"), image), "");
    ASSERT_EQ(image.width, 384u);
    ASSERT_EQ(image.height, 224u);
    std::vector<uint8_t> font = read_file(fs::path(OVIK_SELFTEST_ROMPATH) / "selftest" / "selftest.c1");
    ASSERT_EQ(font.size(), 128u * 8);

    constexpr uint32_t white = 0xffffff, green = 0x20e020, yellow = 0xf0e030;
    struct Text {
        int row, column;
        const char* text;
        uint32_t ink;
    } texts[] = {
        {2, 2, "OVIK SELF TEST", yellow}, {5, 2, "ROM CHECKSUM", white}, {5, 20, "OK  ", green},
        {11, 20, "OK  ", green},          {17, 20, "    120", white},    {21, 2, "ALL CHECKS PASSED", green},
    };
    for (const Text& t : texts) {
        SCOPED_TRACE(t.text);
        int wrong_pixels = 0;
        for (int i = 0; t.text[i]; i++)
            for (int y = 0; y < 8; y++)
                for (int x = 0; x < 8; x++) {
                    bool lit = font[size_t(t.text[i]) * 8 + size_t(y)] & (0x80 >> x);
                    uint32_t pixel = image.at(uint32_t((t.column + i) * 8 + x), uint32_t(t.row * 8 + y));
                    wrong_pixels += pixel != (lit ? t.ink : 0);
                }
        EXPECT_EQ(wrong_pixels, 0);
    }
    fs::remove_all(snapshots);
}

// A corrupted file fails its own check alone: the sum of the program, or the sound CPU's bank signature.
TEST(Selftest, ACorruptedFileFailsOnlyItsCheck)
{
    struct Case {
        const char* file;
        std::streamoff offset;
        uint16_t failed_check;
        bool rom_sum_wrong;
        uint16_t sound_status;   // the reply's RAM (0x01) and banks (0x02) bits
    } cases[] = {
        {"selftest.p1", 0x7000, SELFTEST_ROM_GOOD, true, 0x03},
        {"selftest.m1", 0xc000, SELFTEST_SOUND_CPU_GOOD, false, 0x01},   // the signature of bank 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        fs::path dir = corrupted_set(c.file, c.offset);
        ASSERT_EQ(run_selftest(60, dir.string()), 0);
        const SelftestResults& results = selftest_results();
        EXPECT_FALSE(selftest_passed(results));
        EXPECT_EQ(results.status & SELFTEST_ALL_CHECKS, SELFTEST_ALL_CHECKS & ~c.failed_check);
        EXPECT_EQ(results.rom_sum != 0, c.rom_sum_wrong);
        EXPECT_EQ(results.sound_status & 0x03, c.sound_status);
        fs::remove_all(dir);
    }
}

// The program compares its checksum word read program-relative with the same word read as data; the
// first goes through the board's readers to the opcode image, so an image that differs there fails.
TEST(Selftest, ProgramRelativeReadsComeFromTheOpcodeImage)
{
    GameDefinition altered_image = driver_selftest;
    altered_image.driver_init = [] {
        cps2_driver_init();
        memory_region(REGION_USER1)[0x400] ^= 0x01;   // a byte of the checksum word
    };
    ASSERT_EQ(run_selftest(30, OVIK_SELFTEST_ROMPATH, "", &altered_image), 0);
    const SelftestResults& results = selftest_results();
    EXPECT_EQ(results.rom_sum, 0);
    EXPECT_EQ(results.status & SELFTEST_ROM_GOOD, 0);
    EXPECT_EQ(results.status & SELFTEST_RAM_GOOD, SELFTEST_RAM_GOOD);
}

TEST(Selftest, AMissingFileStopsTheStart)
{
    fs::path dir = fresh_set_directory("missing");
    fs::copy_file(fs::path(OVIK_SELFTEST_ROMPATH) / "selftest" / "selftest.p1", dir / "selftest" / "selftest.p1");
    EXPECT_NE(run_selftest(10, dir.string()), 0);
    fs::remove_all(dir);
}

namespace {

// A sound program put over the set's own: it selects sound bank 1 and jumps to the place the case gives, from
// which code behind the bank is reached by running or jumping out of it.
struct SoundEscape {
    const char* name;
    std::vector<uint8_t> bank1_tail;   // the last bytes of sound bank 1, run from bank_entry
    uint16_t bank_entry;
    uint16_t code_address;             // where the code that answers lies in the sound region
    uint8_t reply;
};
const SoundEscape* sound_escape;

void put_sound_escape()
{
    cps2_driver_init();
    const SoundEscape& e = *sound_escape;
    uint8_t* sound = memory_region(REGION_CPU2);
    const uint8_t program[] = {0x3E, 0x01, 0x32, 0x03, 0xD0,   // LD A,1; LD (0xD003),A: bank 1
                               0xC3, static_cast<uint8_t>(e.bank_entry), static_cast<uint8_t>(e.bank_entry >> 8)};
    std::memcpy(sound, program, sizeof program);
    const uint32_t bank1_end = CPS2_SOUND_BANK_START + 2 * CPS2_SOUND_BANK_SIZE;
    std::memcpy(sound + bank1_end - e.bank1_tail.size(), e.bank1_tail.data(), e.bank1_tail.size());
    const uint8_t answer[] = {0x3E, e.reply, 0x32, 0x01, 0xD0, 0x76};   // LD A,reply; LD (0xD001),A; HALT
    std::memcpy(sound + e.code_address, answer, sizeof answer);
}

} // namespace

TEST(Selftest, SoundCodeLeavingItsBankRunsWhatThePcReaches)
{
    const SoundEscape cases[] = {
        // NOPs to the bank's last byte, then on into sound RAM at 0xC000.
        {"off the end of bank 1", {0x00, 0x00}, 0xBFFE, 0xC000, 0x5A},
        // JP 0xE000 at the bank's end: unmapped space there reads as the region's bytes behind it.
        {"from bank 1 to 0xE000", {0xC3, 0x00, 0xE0}, 0xBFFD, 0xE000, 0x77},
    };
    for (const SoundEscape& c : cases) {
        SCOPED_TRACE(c.name);
        sound_escape = &c;
        GameDefinition escaping = driver_selftest;
        escaping.driver_init = put_sound_escape;
        ASSERT_EQ(run_selftest(5, OVIK_SELFTEST_ROMPATH, "", &escaping), 0);
        EXPECT_EQ(cps2_sound_reply(), c.reply);
    }
}
