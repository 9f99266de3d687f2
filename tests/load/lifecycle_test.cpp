/*
 * Runs whole games headless from start to exit and checks what they leave behind: frames observed,
 * files written, text printed and resources given back. The fixture points the global options and
 * the game list at a small test game in a temporary folder. Its run method sets the number of
 * frames, captures stdout and returns the result, while on_frame_end lets a test act between
 * frames. Observations add up over runs, so a test that compares two runs resets them in between.
 */
#include "lifecycle.h"

#include "cpuexec.h"
#include "host/host_options.h"
#include "machine.h"
#include "screen.h"
#include "state.h"
#include "ui.h"
#include "support/file_size_limit.h"
#include "support/png_reader.h"
#include "support/test_game.h"
#include "support/unprivileged.h"
#include "support/zip_writer.h"
#include "zip.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// The global options and game list are copied at construction, before SetUp changes them, and go
// back in TearDown.
struct LifecycleTest : testing::Test {
    fs::path dir = make_temp_dir("lifecycle");
    HostOptions saved = host_options;
    const GameDefinition* const* saved_list = game_list;

    void SetUp() override
    {
        host_options.rompath = (dir / "roms").string();
        host_options.nvram_directory = (dir / "nvram").string();
        host_options.state_directory = (dir / "sta").string();
        host_options.snapshot_directory = (dir / "snap").string();
        host_options.headless = true;
        host_options.throttle = false;
        game_list = test_game::game_list();
        write_file(dir / "roms" / "tinygame" / "prog.bin", test_game::program());
        test_game::reset_observations();
    }
    void TearDown() override
    {
        // The hook and the padding are globals of the test game; left set, they would act in the
        // next test too.
        test_game::on_frame_end = nullptr;
        test_game::nvram_padding = 0;
        host_options = saved;
        game_list = saved_list;
        zip_cache_clear();
        fs::remove_all(dir);
    }
    // Runs the game for a number of frames; returns the result and the text printed.
    int run(int frames, std::string* text = nullptr, int game_index = 0)
    {
        host_options.frames = frames;
        testing::internal::CaptureStdout();
        int result = game_run_by_index(game_index);
        std::string out = testing::internal::GetCapturedStdout();
        if (text)
            *text = out;
        return result;
    }
};

} // namespace

TEST_F(LifecycleTest, RunsFramesHeadlessFromEverySetKind)
{
    for (ZipMethod method : {ZipMethod::stored, ZipMethod::deflated}) {
        // Removes the loose program that SetUp wrote, so it can only come from the archive.
        fs::remove_all(dir / "roms");
        write_file(dir / "roms" / "tinygame.zip", zip_build({{"prog.bin", test_game::program(), method}}).bytes);
        // Both rounds use the same archive path. Without this, the second could be served from the
        // first one's cached directory.
        zip_cache_clear();
        test_game::reset_observations();
        std::string text;
        ASSERT_EQ(run(5, &text), 0) << text;
        const auto& frames = test_game::observed().frames;
        ASSERT_EQ(frames.size(), 5u);
        for (size_t i = 0; i < frames.size(); ++i)
            EXPECT_EQ(frames[i][0], i) << "one interrupt per frame, handled after the frame that raised it";
        EXPECT_NE(text.find("Average FPS: "), std::string::npos) << text;
        EXPECT_NE(text.find("(5 frames)"), std::string::npos) << text;
    }
    // Zero means that no resource tracking level opened by the runs is still open.
    EXPECT_EQ(tracking_level(), 0);
}

TEST_F(LifecycleTest, SnapshotIsAPngOfTheVisibleAreaInRealColours)
{
    constexpr int frames = 4;
    // The hook counts frames from 1, so frame 4 is the last of the run and the picture matches the
    // last observation.
    test_game::on_frame_end = [](int frame) {
        if (frame == frames)
            save_screen_snapshot(Machine->screen_bitmap);
    };
    ASSERT_EQ(run(frames), 0);
    const std::vector<uint8_t>& last = test_game::observed().frames.back();
    PngImage image;
    ASSERT_EQ(png_decode(read_file(dir / "snap" / "tinygame.png"), image), "");
    // Both limits are inclusive, hence the 1 added.
    ASSERT_EQ(image.width, uint32_t(test_game::VISIBLE_MAX_X - test_game::VISIBLE_MIN_X + 1));
    ASSERT_EQ(image.height, uint32_t(test_game::VISIBLE_MAX_Y - test_game::VISIBLE_MIN_Y + 1));
    for (uint32_t y = 0; y < image.height; ++y)
        for (uint32_t x = 0; x < image.width; ++x) {
            // The image starts at 0,0 while pen_at takes bitmap coordinates, so the corner of the
            // visible area is added. The two values are those observed in the last frame.
            uint16_t pen = test_game::pen_at(int(x) + test_game::VISIBLE_MIN_X, int(y) + test_game::VISIBLE_MIN_Y, last[0], last[1]);
            ASSERT_EQ(image.at(x, y), test_game::colour_of(pen)) << x << "," << y;
        }
    // The next snapshots of the game take numbered names.
    test_game::on_frame_end = [](int frame) {
        if (frame == 1 || frame == 2)
            save_screen_snapshot(Machine->screen_bitmap);
    };
    ASSERT_EQ(run(2), 0);
    EXPECT_TRUE(fs::exists(dir / "snap" / "tiny0000.png"));
    EXPECT_TRUE(fs::exists(dir / "snap" / "tiny0001.png"));
}

TEST_F(LifecycleTest, NvramIsWrittenAtExitAndReadAtTheNextStart)
{
    ASSERT_EQ(run(2), 0);
    EXPECT_EQ(test_game::observed().nvram_loads_without_file, 1);
    const std::vector<uint8_t> first_saved = test_game::observed().nvram_saved;
    EXPECT_EQ(first_saved, (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x40}));
    EXPECT_EQ(read_file(dir / "nvram" / "tinygame.nv"), first_saved);

    // Clears the count of loads without a file, which would otherwise still be 1 from the first
    // run.
    test_game::reset_observations();
    ASSERT_EQ(run(2), 0);
    EXPECT_EQ(test_game::observed().nvram_loads_without_file, 0);
    EXPECT_EQ(test_game::observed().nvram_loaded, first_saved);
    // The last byte goes from 0x40 to 0x41, which shows that the second run carried on from the
    // loaded bytes.
    EXPECT_EQ(read_file(dir / "nvram" / "tinygame.nv"), (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x41}));
}

TEST_F(LifecycleTest, NvramWriteCutShortKeepsThePreviousFile)
{
    ASSERT_EQ(run(2), 0);
    const std::vector<uint8_t> first_saved = read_file(dir / "nvram" / "tinygame.nv");
    ASSERT_EQ(first_saved.size(), 4u);

    // 2 MiB of padding exceeds the 1 MiB file limit below, so the save breaks off partway.
    test_game::nvram_padding = 2 << 20;
    std::string text;
    {
        FileSizeLimit limit(1 << 20);
        // A failed nvram save is reported but does not make the run fail.
        ASSERT_EQ(run(2, &text), 0);
    }
    EXPECT_EQ(read_file(dir / "nvram" / "tinygame.nv"), first_saved);
    EXPECT_NE(text.find("Unable to save the nvram file of tinygame; the previous one is kept\n"), std::string::npos)
        << text;
    // One entry in the folder: the broken attempt left no temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "nvram"), fs::directory_iterator()), 1);
}

TEST_F(LifecycleTest, AReadOnlyNvramFileIsKeptAndTheMessageSaysWhy)
{
    // This run creates the nvram file that the next one may not replace.
    ASSERT_EQ(run(2), 0);
    const fs::path nvram = dir / "nvram" / "tinygame.nv";
    const std::vector<uint8_t> first_saved = read_file(nvram);
    ASSERT_EQ(chmod(nvram.c_str(), 0444), 0);
    // Everything readable and the folder writable for the user; only the old file is read-only.
    for (const fs::path& folder : {dir, dir / "roms", dir / "roms" / "tinygame"})
        ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
    ASSERT_EQ(chmod((dir / "nvram").c_str(), 0777), 0);
    const std::string text = run_unprivileged([&] {
        std::string out;
        // A failed run is marked in the returned text, so the check below shows its cause.
        return run(2, &out) == 0 ? out : "run failed: " + out;
    });
    EXPECT_NE(text.find("Unable to save the nvram file of tinygame (Permission denied); the previous one is kept\n"),
              std::string::npos) << text;
    EXPECT_EQ(read_file(nvram), first_saved);
    EXPECT_EQ(fs::status(nvram).permissions(), fs::perms(0444));
}

TEST_F(LifecycleTest, LoadedStateReproducesTheUninterruptedRun)
{
    // Request 1 saves and request 2 loads, both in slot '1'. The state is saved after frame 5 here
    // and loaded after frame 1 in the second run.
    test_game::on_frame_end = [](int frame) {
        if (frame == 5)
            cpu_request_state(1, '1');
    };
    ASSERT_EQ(run(10), 0);
    ASSERT_TRUE(fs::exists(dir / "sta" / "tinygame-1.sta"));
    const auto uninterrupted = test_game::observed().frames;
    ASSERT_EQ(uninterrupted.size(), 10u);

    test_game::reset_observations();
    test_game::on_frame_end = [](int frame) {
        if (frame == 1)
            cpu_request_state(2, '1');
    };
    ASSERT_EQ(run(6), 0);
    const auto resumed = test_game::observed().frames;
    ASSERT_EQ(resumed.size(), 6u);
    // The first frame runs before the load, so it equals a normal first frame.
    EXPECT_EQ(resumed[0], uninterrupted[0]);
    // After the load, frame 2 continues where frame 5 left off: resumed[1] matches
    // uninterrupted[5], and resumed[5] matches uninterrupted[9].
    for (size_t i = 1; i < resumed.size(); ++i)
        EXPECT_EQ(resumed[i], uninterrupted[i + 4]) << "frame " << i + 1;
}

TEST_F(LifecycleTest, MissingRomIsReportedOnceAndEverythingIsFreed)
{
    fs::remove_all(dir / "roms");
    std::string text;
    EXPECT_EQ(run(3, &text), 1);
    EXPECT_NE(text.find("prog.bin     NOT FOUND\n"), std::string::npos) << text;
    EXPECT_NE(text.find("ERROR: required files are missing, the game cannot be run.\n"), std::string::npos);
    EXPECT_EQ(text.find("Unable to initialize machine emulation"), std::string::npos) << "one message only";
    // A start that fails must undo what it had set up: regions, ports, registered state data and
    // tracking levels.
    for (const MemoryRegion& r : Machine->regions)
        EXPECT_EQ(r.base, nullptr);
    EXPECT_EQ(Machine->input_ports, nullptr);
    EXPECT_EQ(state_save_data_size(), 0u);
    EXPECT_EQ(tracking_level(), 0);
    EXPECT_TRUE(test_game::observed().frames.empty());
}

TEST_F(LifecycleTest, GraphicsThatCannotBeDecodedAreReportedWithTheirCause)
{
    // Entries 2 and 3 of the test list have graphics that cannot be decoded, each for its own
    // reason.
    struct Case {
        int game_index;
        const char* cause;
    } cases[] = {
        {2, "gfx decode row 0: region 137 missing or shorter than its start\n"},
        {3, "gfx decode row 0: layout reaches beyond region 154\n"},
    };
    for (const Case& c : cases) {
        std::string text;
        EXPECT_EQ(run(3, &text, c.game_index), 1);
        // Progress lines end in a carriage return, so the report starts after the last one. With
        // none, npos + 1 wraps to 0 and the whole text is kept.
        const std::string report = text.substr(text.rfind('\r') + 1);   // after the loader's progress lines
        EXPECT_EQ(report, std::string("Out of memory decoding gfx\n") + c.cause) << "one report, with its cause";
        EXPECT_EQ(tracking_level(), 0);
    }
}

TEST_F(LifecycleTest, FailedStartAfterCpusAndRegionsGivesEverythingBack)
{
    std::string text;
    EXPECT_EQ(run(3, &text, 1), 1);  // the clone's program comes from the parent's set
    EXPECT_NE(text.find("Unable to initialize machine emulation\n"), std::string::npos) << text;
    // No file is missing, so the failure comes after the ROMs were loaded and there are regions to
    // free.
    EXPECT_EQ(text.find("NOT FOUND"), std::string::npos) << text;
    for (const MemoryRegion& r : Machine->regions)
        EXPECT_EQ(r.base, nullptr);
    EXPECT_EQ(state_save_data_size(), 0u);
    EXPECT_EQ(tracking_level(), 0);
    EXPECT_TRUE(test_game::observed().frames.empty());
    // The same process starts a good game afterwards.
    EXPECT_EQ(run(2), 0);
    // The failed start recorded no frames, so two is the count of this run alone.
    EXPECT_EQ(test_game::observed().frames.size(), 2u);
}

TEST_F(LifecycleTest, DisposableRegionIsFreedOnceTheMachineRuns)
{
    // Static because the hook captures nothing. The values are taken while the game runs, since
    // the exit frees the regions anyway. The length stays known after the memory is gone.
    static bool freed = false;
    static uint32_t length = 0;
    test_game::on_frame_end = [](int) {
        freed = memory_region(REGION_USER1) == nullptr;
        length = memory_region_length(REGION_USER1);
    };
    ASSERT_EQ(run(1), 0);
    EXPECT_TRUE(freed);
    EXPECT_EQ(length, 0x10u);
}

TEST_F(LifecycleTest, UserRequestsSaveLoadSnapshotResetAndQuit)
{
    static int quit_answers = 0;
    // The initialiser above runs once per process, so a repeated test needs this reset.
    quit_answers = 0;
    test_game::on_frame_end = [](int frame) {
        // Starts empty in each frame, so one request at most is made at a time.
        OsdUiRequests r{};
        if (frame == 2)
            r.save_slot = '7';
        if (frame == 3)
            r.snapshot = 1;
        if (frame == 4)
            r.load_slot = '7';
        if (frame == 6)
            r.reset = 1;
        quit_answers += ui_carry_out_requests(r, Machine->screen_bitmap);
    };
    ASSERT_EQ(run(8), 0);
    // The answers are summed, and none of these requests asks to quit.
    EXPECT_EQ(quit_answers, 0);
    const auto& f = test_game::observed().frames;
    EXPECT_TRUE(fs::exists(dir / "sta" / "tinygame-7.sta"));
    EXPECT_TRUE(fs::exists(dir / "snap" / "tinygame.png"));
    // Frame n is at index n - 1. The load after frame 4 makes frame 5 repeat frame 3, and the
    // reset after frame 6 makes frame 7 start from 0.
    ASSERT_EQ(f.size(), 8u);
    EXPECT_EQ(f[4], f[2]) << "the state saved after frame 2 is back after frame 4";
    EXPECT_EQ(f[6][0], 0) << "the reset restarts the program";
    // Quit is asked for outside a run, and only the answer of 1 is checked.
    OsdUiRequests quit{};
    quit.quit = 1;
    EXPECT_EQ(ui_carry_out_requests(quit, nullptr), 1);
}
