/*
 * Checks the screen side of the running machine: visible area, screen flipping, coin counters and
 * lockouts, and PNG snapshots. The screen tests work on the global Machine, which use_board fills
 * with a made-up board, game and bitmap; the fixture keeps a copy of the old contents and restores
 * it at the end. Snapshot tests paint the bitmap so that a pixel's colour tells its own
 * coordinates, save it into a temporary directory, decode the file and compare. Counters such as
 * snapshot_counter and full_refresh_pending are globals too, so tests that depend on their value
 * reset them first.
 */
#include "screen.h"

#include "bitmap.h"
#include "host/host_options.h"
#include "lifecycle.h"
#include "machine.h"
#include "osdepend.h"
#include "support/png_reader.h"
#include "support/zip_writer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace fs = std::filesystem;

namespace {

struct ScreenTest : testing::Test {
    MachineDefinition board{};
    GameDefinition game{};
    // Copied before a test changes anything. TearDown must write it back, since Machine otherwise
    // keeps pointing at board and game, which die with the fixture.
    RunningMachine saved = *Machine;
    fs::path dir = make_temp_dir("screen");
    std::string saved_snapshots = host_options.snapshot_directory;

    // Can be called repeatedly within a test: the bitmap of the previous call is freed before the
    // new one is made.
    void use_board(int width, int height, Rectangle visible, uint32_t attributes, int orientation)
    {
        board.screen_width = width;
        board.screen_height = height;
        board.default_visible_area = visible;
        board.video_attributes = attributes;
        game.machine = &board;
        Machine->machine_definition = &board;
        Machine->game_definition = &game;
        Machine->orientation = orientation;
        Machine->screen_depth = 16;
        bitmap_free(Machine->screen_bitmap);
        // Orientation has to be set by now. Width and height are passed unswapped, yet with
        // ORIENT_SWAP_XY a 32 by 16 board is expected to get a bitmap 16 wide and 32 high.
        Machine->screen_bitmap = osd_alloc_bitmap(width, height, 16);
        ASSERT_NE(Machine->screen_bitmap, nullptr);
    }
    void SetUp() override { host_options.snapshot_directory = dir.string(); }
    void TearDown() override
    {
        // The bitmap goes first: once the saved contents are back, the pointer to it is lost.
        bitmap_free(Machine->screen_bitmap);
        flip_screen_x = flip_screen_y = 0;
        *Machine = saved;
        host_options.snapshot_directory = saved_snapshots;
        fs::remove_all(dir);
    }
};

// Compares four inclusive bounds. The tests write the comparison inside EXPECT_TRUE, so the
// operator is looked up in the test body, where this unnamed namespace is visible.
bool operator==(const Rectangle& a, const Rectangle& b)
{
    return a.min_x == b.min_x && a.max_x == b.max_x && a.min_y == b.min_y && a.max_y == b.max_y;
}

} // namespace

TEST_F(ScreenTest, VisibleAreaInScreenCoordinatesFollowsTheOrientation)
{
    // The area lies centred on the 512 by 256 screen, so flips leave it as it is (511 - 447 = 64,
    // 255 - 239 = 16) and only the axis swap shows.
    struct Case {
        int orientation;
        Rectangle screen;
    } cases[] = {
        {0, {64, 447, 16, 239}},
        {ORIENT_FLIP_X, {64, 447, 16, 239}},
        {ORIENT_FLIP_Y, {64, 447, 16, 239}},
        {ORIENT_SWAP_XY, {16, 239, 64, 447}},
        {ORIENT_SWAP_XY | ORIENT_FLIP_X, {16, 239, 64, 447}},
    };
    for (const Case& c : cases) {
        use_board(512, 256, {64, 447, 16, 239}, 0, c.orientation);
        machine_set_visible_area(64, 447, 16, 239);
        EXPECT_TRUE(Machine->visible_rect_screen == c.screen) << c.orientation;
        EXPECT_EQ(Machine->ui_left, c.screen.min_x);
        EXPECT_EQ(Machine->ui_height, c.screen.max_y - c.screen.min_y + 1);
    }
    // An off-centre area makes the vertical flip visible: 255 - 231 = 24 and 255 - 8 = 247.
    use_board(512, 256, {64, 447, 8, 231}, 0, ORIENT_FLIP_Y);
    machine_set_visible_area(64, 447, 8, 231);
    EXPECT_TRUE(Machine->visible_rect_screen == (Rectangle{64, 447, 24, 247}));
}

TEST_F(ScreenTest, FlipScreenMirrorsTheDefaultAreaAndRefreshesOnlyOnChange)
{
    use_board(512, 256, {64, 447, 8, 231}, 0, 0);
    full_refresh_pending = 0;
    flip_screen_y_set(1);
    EXPECT_EQ(flip_screen_y, ~0);
    EXPECT_TRUE(Machine->visible_rect == (Rectangle{64, 447, 24, 247}));
    EXPECT_EQ(full_refresh_pending, 1);
    full_refresh_pending = 0;
    // 5 means "flipped" just as 1 does, so the state doesn't change and no refresh is requested.
    flip_screen_y_set(5);
    EXPECT_EQ(full_refresh_pending, 0);
    // Both axes are set now. The rectangle is derived from the default area, not from the current
    // one: mirroring 24..247 once more would give back 8..231. Horizontally 64..447 mirrors onto
    // itself.
    flip_screen_set(1);
    EXPECT_EQ(flip_screen_x, ~0);
    EXPECT_TRUE(Machine->visible_rect == (Rectangle{64, 447, 24, 247}));
}

TEST(Coins, CounterCountsRisingEdgesAndIgnoresOtherSlots)
{
    struct Case {
        std::vector<int> writes;
        int counted;
    } cases[] = {{{1, 1, 1}, 1}, {{1, 0, 1}, 2}, {{0, 0}, 0}};
    for (const Case& c : cases) {
        // The last written value must be cleared along with the count, or the closing 1 of one
        // case would hide the first rising edge of the next.
        coin_counters[0] = coin_counter_last[0] = 0;
        for (int v : c.writes)
            coin_counter_w(0, v);
        EXPECT_EQ(coin_counters[0], c.counted);
    }
    coin_counter_w(4, 1);
    coin_lockout_w(4, 1);
    coin_lockout_all_w(0);
    // Locking slot 2 must leave its neighbour alone. The lockouts are cleared before and after, as
    // they are globals that outlive the test.
    coin_lockout_w(2, 1);
    EXPECT_EQ(coin_lockouts[2], 1);
    EXPECT_EQ(coin_lockouts[1], 0);
    coin_lockout_all_w(0);
}

TEST_F(ScreenTest, SnapshotNamesCountUpPastExistingFiles)
{
    use_board(16, 8, {0, 15, 0, 7}, 0, 0);
    machine_set_visible_area(0, 15, 0, 7);
    // The first snapshot takes the plain game name, later ones a four-digit number. The stem in
    // front of the number is cut to four characters, which turns "ddtodur1" into "ddto0000".
    struct Case {
        const char* game;
        std::vector<const char*> names;
    } cases[] = {{"abc", {"abc", "abc0000", "abc0001"}}, {"ddtodur1", {"ddtodur1", "ddto0000"}}};
    for (const Case& c : cases) {
        game.name = c.game;
        snapshot_counter = 0;
        for (size_t i = 0; i < c.names.size(); ++i) {
            save_screen_snapshot(Machine->screen_bitmap);
            EXPECT_TRUE(fs::exists(dir / (std::string(c.names[i]) + ".png"))) << c.names[i];
        }
    }
    // A name already taken is skipped.
    game.name = "xyz";
    snapshot_counter = 0;
    // One byte of content will do, since only the existence of the file matters here.
    write_file(dir / "xyz.png", {1});
    write_file(dir / "xyz0000.png", {1});
    save_screen_snapshot(Machine->screen_bitmap);
    EXPECT_TRUE(fs::exists(dir / "xyz0001.png"));
}

TEST_F(ScreenTest, SnapshotDoublesColumnsForThePixelAspect)
{
    use_board(32, 16, {4, 11, 2, 5}, VIDEO_DOUBLE_COLUMNS, 0);
    machine_set_visible_area(4, 11, 2, 5);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 32; ++x) {
            // Gives every pixel a pen of its own, 0 to 511, whose colour carries x in red and y in
            // green.
            uint16_t pen = uint16_t(x + 32 * y);
            std::memcpy(Machine->screen_bitmap->line[y] + 2 * x, &pen, 2);
            osd_modify_pen(pen, uint8_t(x), uint8_t(y), 0x5a);
        }
    game.name = "aspect";
    save_screen_snapshot(Machine->screen_bitmap);
    PngImage image;
    ASSERT_EQ(png_decode(read_file(dir / "aspect.png"), image), "");
    ASSERT_EQ(image.width, 16u);
    ASSERT_EQ(image.height, 4u);
    // Two image columns share one screen column, counted from the area's corner at (4, 2): image
    // pixel (5, 1) shows screen pixel (6, 3), colour 0x06035a.
    for (uint32_t y = 0; y < 4; ++y)
        for (uint32_t x = 0; x < 16; ++x)
            EXPECT_EQ(image.at(x, y), (4 + x / 2) << 16 | (2 + y) << 8 | 0x5a) << x << "," << y;
}

// A visible area reaching past the screen bitmap (a board's own setting) gives the part that lies on it.
TEST_F(ScreenTest, SnapshotIsClippedToTheBitmap)
{
    // In the first case columns 20..47 end at 31, leaving 12, and rows 8..23 end at 15, leaving 8.
    // In the second, negative starts move to 0, so -6..9 leaves 10 columns.
    struct Case {
        int orientation;
        Rectangle visible;   // in game coordinates
        uint32_t width, height;
        uint32_t first_pixel; // screen (x, y) of the image's top left pixel, x << 8 | y
    } cases[] = {
        {0, {20, 47, 8, 23}, 12, 8, 20 << 8 | 8},
        {0, {-6, 9, -3, 4}, 10, 5, 0},
        {ORIENT_SWAP_XY, {20, 47, 8, 23}, 8, 12, 8 << 8 | 20},   // a 16 x 32 screen bitmap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        use_board(32, 16, {0, 31, 0, 15}, 0, c.orientation);
        const int bitmap_width = Machine->screen_bitmap->width, bitmap_height = Machine->screen_bitmap->height;
        for (int y = 0; y < bitmap_height; ++y)
            for (int x = 0; x < bitmap_width; ++x) {
                // A stride of 64 exceeds both possible bitmap widths, 32 and 16, so no two pixels
                // share a pen.
                uint16_t pen = uint16_t(x + 64 * y);
                std::memcpy(Machine->screen_bitmap->line[y] + 2 * x, &pen, 2);
                osd_modify_pen(pen, uint8_t(x), uint8_t(y), 0x5a);
            }
        machine_set_visible_area(c.visible.min_x, c.visible.max_x, c.visible.min_y, c.visible.max_y);
        game.name = "clipped";
        // With the previous case's image still there, the snapshot would go to a numbered name and
        // the old picture would be decoded again. Removing a file that doesn't exist is no error,
        // so the first round passes too.
        fs::remove(dir / "clipped.png");
        save_screen_snapshot(Machine->screen_bitmap);
        PngImage image;
        ASSERT_EQ(png_decode(read_file(dir / "clipped.png"), image), "");
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        EXPECT_EQ(image.at(0, 0), c.first_pixel << 8 | 0x5a);
    }
}
