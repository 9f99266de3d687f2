// The limits a caller may reach with legal arguments: priority bitmaps of another geometry, copies of a
// bitmap onto itself, positions and clips at the ends of the int range, runs past the bitmap's edge,
// colour slices and keys outside their tables. Each draws what lies inside, or nothing, and touches
// nothing outside its buffers.
#include "memory_region.h"
#include "support/log_capture.h"
#include "video/copybitmap.h"
#include "video/drawgfx.h"
#include "video/drawgfxzoom.h"
#include "video/scanline.h"
#include "video_fixture.h"

#include <climits>
#include <cstdlib>
#include <functional>
#include <utility>

#include <sys/mman.h>
#include <unistd.h>

namespace {

using CallerLimitsTest = VideoTest;

// All eight combinations of the two mirrors and the axis swap.
constexpr int ORIENTATIONS[] = {ROT0,
                                ORIENT_FLIP_X,
                                ORIENT_FLIP_Y,
                                ORIENT_FLIP_X | ORIENT_FLIP_Y,
                                ORIENT_SWAP_XY,
                                ORIENT_SWAP_XY | ORIENT_FLIP_X,
                                ORIENT_SWAP_XY | ORIENT_FLIP_Y,
                                ORIENT_SWAP_XY | ORIENT_FLIP_X | ORIENT_FLIP_Y};

// An 8 x 8 element of pens 1-15 with the transparent pen 0 at the end of its first row.
struct PatternElement : TestElements {
    PatternElement() : TestElements(8, 8, 1, 16, Machine->colortable_pens, 16)
    {
        // The modulo keeps the drawn pens at 1-15, so pen 0 occurs only in the three pixels placed
        // on purpose. Neighbours differ, which makes a shifted or mirrored draw visible.
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 8; x++)
                set(0, x, y, uint8_t(y == 0 && x >= 5 ? 0 : 1 + (x * 3 + y * 5) % 15));
    }
};

// Each kind is drawn once with a priority bitmap of the screen's geometry as reference, then again
// with each other geometry. The outcome must be all or nothing: the same picture as the reference,
// or no change to either bitmap.
TEST_F(CallerLimitsTest, PriorityDrawsNeedAPriorityBitmapOverTheDraw)
{
    LogCapture log;
    PatternElement e;
    Bitmap* src = bitmap(8, 8, 16);
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++)
            set_pixel(src, x, y, uint32_t(1 + x + y));
    using Draw = std::function<void(Bitmap*)>;
    // The positions are chosen so that every draw passes x = 11 and y = 5. For example, pdrawgfx
    // covers x 6-13 and y 2-9, so a priority bitmap 12 wide or 6 high does not cover it.
    struct Kind {
        const char* name;
        Draw draw;
        bool needs_pitch;   // the natural-size loops step the priority bitmap with the destination's pitch
    } kinds[] = {
        {"pdrawgfx", [&](Bitmap* d) { pdrawgfx(d, &e.gfx, 0, 0, 0, 0, 6, 2, nullptr, PEN_MODE_KEY_PEN, 0, 0); }, true},
        {"pdrawgfxzoom",
         [&](Bitmap* d) {
             pdrawgfxzoom(d, &e.gfx, 0, 0, 0, 0, 4, 1, nullptr, PEN_MODE_KEY_PEN, 0, 0x18000, 0x18000, 0);
         },
         false},
        {"copyrozbitmap",
         [&](Bitmap* d) {
             copyrozbitmap(d, src, -5 << 16, -1 << 16, 0x10000, 0, 0, 0x10000, 0, nullptr, PEN_MODE_SOLID, 0, 0x40);
         },
         false},
    };
    // Row pitch is the width rounded up to a multiple of 8 plus a fixed margin, so 12 and 16 share
    // one pitch while 48 has another.
    struct Geometry {
        int width, height;
        bool same_pitch, covers;
    } geometries[] = {
        {16, 12, true, true},     // the screen's own
        {12, 12, true, false},    // narrower, same pitch
        {16, 6, true, false},     // shorter
        {48, 12, false, true},    // wider: another pitch
    };
    for (const Kind& k : kinds) {
        Bitmap* reference = bitmap(16, 12, 16);
        priority_layer_bitmap = bitmap(16, 12, 8);
        k.draw(reference);
        const std::vector<uint32_t> reference_priority = pixels_of(priority_layer_bitmap);
        for (const Geometry& g : geometries) {
            Bitmap* d = bitmap(16, 12, 16);
            priority_layer_bitmap = bitmap(g.width, g.height, 8);
            // The contents before the draw, against which a refused draw is held.
            const std::vector<uint32_t> before = pixels_of(priority_layer_bitmap);
            k.draw(d);
            // Too small a bitmap refuses every kind. A different pitch refuses only the kinds that
            // step both bitmaps with one pitch.
            const bool drawn = g.covers && (g.same_pitch || !k.needs_pitch);
            const std::string where =
                std::string(k.name) + " " + std::to_string(g.width) + "x" + std::to_string(g.height);
            EXPECT_TRUE(border_intact(priority_layer_bitmap)) << where;
            if (drawn) {
                EXPECT_EQ(pixels_of(d), pixels_of(reference)) << where;
                // Pixel lists of different extents cannot be compared, so the priorities are
                // checked only where the geometry equals the reference's.
                if (g.width == 16) {
                    EXPECT_EQ(pixels_of(priority_layer_bitmap), reference_priority) << where;
                }
            } else {
                EXPECT_EQ(pixels_of(d), std::vector<uint32_t>(16 * 12, 0)) << where;
                EXPECT_EQ(pixels_of(priority_layer_bitmap), before) << where;
            }
        }
    }
    // One message is enough here; the search covers the log of all refused draws together.
    EXPECT_NE(log.text().find("priority bitmap"), std::string::npos);
}

TEST_F(CallerLimitsTest, ABitmapCopiedOntoItselfCopiesThePictureAsItWas)
{
    // Both signs of the offsets matter. With sx = 3, copying left to right would write pixel 3
    // first and then read it back for pixel 6, while sx = -3 breaks the opposite order. A mirrored
    // copy defeats either order: with flipx and sx = 2 in a width of 24, pixel 3 takes pixel 22
    // and pixel 22 takes pixel 3.
    struct Case {
        int depth, mode, flipx, flipy, sx, sy;
    } cases[] = {
        {16, PEN_MODE_SOLID_BASE, 0, 0, 3, 0},  {16, PEN_MODE_SOLID_BASE, 0, 0, -3, 0},
        {16, PEN_MODE_SOLID_BASE, 0, 0, 0, 2},  {16, PEN_MODE_SOLID_BASE, 0, 0, 2, -1},
        {8, PEN_MODE_KEY_PEN_BASE, 0, 0, 5, 0}, {8, PEN_MODE_KEY_PEN_BASE, 0, 0, -5, 1},
        {32, PEN_MODE_OR_BASE, 0, 0, 1, 1},     {16, PEN_MODE_SOLID_BASE, 1, 0, 2, 0},
        {16, PEN_MODE_SOLID_BASE, 0, 1, 0, 1},  {8, PEN_MODE_KEY_PEN_BASE, 1, 1, -1, -1},
    };
    for (const Case& c : cases) {
        Bitmap* b = bitmap(24, 6, c.depth);
        Bitmap* copy_of_b = bitmap(24, 6, c.depth);
        for (int y = 0; y < 6; y++)
            for (int x = 0; x < 24; x++) {
                // The values run from 0 to 10, so the key 4 used by the key modes does occur.
                set_pixel(b, x, y, uint32_t(x * 7 + y * 3) % 11);
                set_pixel(copy_of_b, x, y, uint32_t(x * 7 + y * 3) % 11);
            }
        Bitmap* expected = bitmap(24, 6, c.depth);
        // The expected bitmap needs the old picture underneath, because pixels that the shifted
        // copy does not reach, or skips as transparent, keep their old value in the in-place copy.
        copybitmap(expected, b, 0, 0, 0, 0, nullptr, PEN_MODE_SOLID_BASE, 0);
        copybitmap(expected, copy_of_b, c.flipx, c.flipy, c.sx, c.sy, nullptr, c.mode, 4);
        copybitmap(b, b, c.flipx, c.flipy, c.sx, c.sy, nullptr, c.mode, 4);
        EXPECT_EQ(pixels_of(b), pixels_of(expected))
            << c.depth << " mode " << c.mode << " flips " << c.flipx << c.flipy << " at " << c.sx << "," << c.sy;
        EXPECT_TRUE(border_intact(b));
    }
}

// Every offset that overlaps, each flip, odd and even extents, with and without a clip: an in-place copy
// must see, at every pixel, the picture as it was (a copy from an untouched twin).
TEST_F(CallerLimitsTest, ABitmapCopiedOntoItselfMatchesACopyFromItsTwinAtEveryOverlap)
{
    // Not an identity table: value 0 becomes 3 and value 1 becomes 8. Modes that look pens up
    // therefore give another picture than the pen-base modes, and looking a pixel up twice would
    // show.
    for (uint32_t i = 0; i < palette_total_entries; i++)
        Machine->pen_table[i] = (i * 5 + 3) & 0xff;
    // Offsets run from one short of a full extent on either side, so at least one pixel overlaps
    // each time. That makes 13 * 9 offsets for 7 x 5 and 15 * 11 for 8 x 6, each with 5 modes, 4
    // flips and 2 clips: 11280 in-place copies.
    struct Extent {
        int width, height;
    } extents[] = {{7, 5}, {8, 6}};
    // Columns 1-5 and rows 1-3, both ends included, so pixels stay outside the clip on all four
    // sides of both extents.
    const Rectangle clip{1, 5, 1, 3};
    for (const Extent& e : extents)
        for (int mode : {PEN_MODE_SOLID, PEN_MODE_SOLID_BASE, PEN_MODE_KEY_PEN_BASE, PEN_MODE_OR_REMAP,
                         PEN_MODE_OR_BASE})
            for (int flip = 0; flip < 4; flip++)
                for (int sy = -e.height + 1; sy < e.height; sy++)
                    for (int sx = -e.width + 1; sx < e.width; sx++)
                        for (const Rectangle* c : {static_cast<const Rectangle*>(nullptr), &clip}) {
                            // Built anew for each combination, since the copy overwrites its own
                            // source.
                            Bitmap* b = bitmap(e.width, e.height, 16);
                            Bitmap* twin = bitmap(e.width, e.height, 16);
                            for (int y = 0; y < e.height; y++)
                                for (int x = 0; x < e.width; x++) {
                                    set_pixel(b, x, y, uint32_t(x * 7 + y * 3) % 13);
                                    set_pixel(twin, x, y, uint32_t(x * 7 + y * 3) % 13);
                                }
                            Bitmap* expected = bitmap(e.width, e.height, 16);
                            copybitmap(expected, twin, 0, 0, 0, 0, nullptr, PEN_MODE_SOLID_BASE, 0);
                            copybitmap(expected, twin, flip & 1, flip >> 1, sx, sy, c, mode, 2);
                            // Bit 0 of flip is the horizontal mirror and bit 1 the vertical one,
                            // as in the expected copy above.
                            copybitmap(b, b, flip & 1, flip >> 1, sx, sy, c, mode, 2);
                            ASSERT_EQ(pixels_of(b), pixels_of(expected))
                                << e.width << "x" << e.height << " mode " << mode << " flips " << flip << " at "
                                << sx << "," << sy << (c ? " clipped" : "");
                            ASSERT_TRUE(border_intact(b));
                        }
}

// Limits like these overflow int in plain arithmetic: the width of the whole plane is INT_MAX -
// INT_MIN + 1, and mirroring INT_MIN in a 20-wide bitmap gives 19 - INT_MIN.
TEST_F(CallerLimitsTest, PositionsAndClipsAtTheEndsOfTheIntRange)
{
    PatternElement e;
    Bitmap* src = bitmap(8, 8, 16);
    for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++)
            set_pixel(src, x, y, uint32_t(1 + x + 2 * y));
    using Draw = std::function<void(Bitmap*, const Rectangle*, int sx, int sy)>;
    // Gives every drawing call the same signature, so one loop can put them all through the same
    // clips and places.
    const std::pair<const char*, Draw> draws[] = {
        {"drawgfx", [&](Bitmap* d, const Rectangle* clip, int sx, int sy) {
             drawgfx(d, &e.gfx, 0, 0, 1, 0, sx, sy, clip, PEN_MODE_KEY_PEN, 0);
         }},
        {"drawgfxzoom", [&](Bitmap* d, const Rectangle* clip, int sx, int sy) {
             drawgfxzoom(d, &e.gfx, 0, 0, 0, 1, sx, sy, clip, PEN_MODE_KEY_PEN, 0, 0x18000, 0x8000);
         }},
        {"drawgfxzoom large", [&](Bitmap* d, const Rectangle* clip, int sx, int sy) {
             // The factor is just under 32768, so the 8-pixel element grows to about 262144 pixels
             // a side and only a tiny part of it can land in the bitmap.
             drawgfxzoom(d, &e.gfx, 0, 0, 0, 0, sx, sy, clip, PEN_MODE_KEY_PEN, 0, 0x7fffffff, 0x7fffffff);
         }},
        {"copybitmap", [&](Bitmap* d, const Rectangle* clip, int sx, int sy) {
             copybitmap(d, src, 0, 1, sx, sy, clip, PEN_MODE_SOLID, 0);
         }},
        {"copyrozbitmap", [&](Bitmap* d, const Rectangle* clip, int sx, int sy) {
             // This copy takes the source point for destination (0, 0) in 16.16 fixed point, so
             // placing the picture at sx means starting at -sx.
             copyrozbitmap(d, src, -(sx << 16), -(sy << 16), 0x10000, 0, 0, 0x10000, 0, clip, PEN_MODE_KEY_PEN, 1, 0);
         }},
        {"fill", [&](Bitmap* d, const Rectangle* clip, int, int) { bitmap_fill_rect(d, 9, clip); }},
    };
    const Rectangle whole_plane{INT_MIN, INT_MAX, INT_MIN, INT_MAX};
    // Its rows 0-5 do meet the bitmap, so only the columns can rule the draw out.
    const Rectangle far_left{INT_MIN, INT_MIN + 5, 0, 5};
    const Rectangle far_right{INT_MAX - 5, INT_MAX, INT_MIN, INT_MAX};
    for (int orientation : ORIENTATIONS) {
        Machine->orientation = orientation;
        for (const auto& [name, draw] : draws) {
            const std::string where = std::string(name) + " orientation " + std::to_string(orientation);
            // A clip over the whole plane clips as no clip at all.
            Bitmap* unclipped = bitmap(20, 14, 16);
            Bitmap* clipped = bitmap(20, 14, 16);
            draw(unclipped, nullptr, 3, 2);
            draw(clipped, &whole_plane, 3, 2);
            EXPECT_EQ(pixels_of(clipped), pixels_of(unclipped)) << where;
            // Without this check two empty bitmaps would pass as equal.
            EXPECT_NE(pixels_of(clipped), std::vector<uint32_t>(20 * 14, 0)) << where;
            // Clips and places far outside draw nothing.
            Bitmap* outside = bitmap(20, 14, 16);
            draw(outside, &far_left, 3, 2);
            draw(outside, &far_right, 3, 2);
            // The rotate-and-zoom copy places by its wrapping origin, the fill not at all.
            if (std::string(name) != "fill" && std::string(name) != "copyrozbitmap")
                for (const auto& [sx, sy] : {std::pair{INT_MIN, 0}, {INT_MAX, 0}, {0, INT_MIN}, {0, INT_MAX},
                                             {INT_MAX - 4, INT_MAX - 4}, {INT_MIN + 1, INT_MIN + 1}})
                    draw(outside, &whole_plane, sx, sy);
            // One bitmap collects all the outside draws of this kind, so a single stray pixel from
            // any of them fails here.
            EXPECT_EQ(pixels_of(outside), std::vector<uint32_t>(20 * 14, 0)) << where;
            EXPECT_TRUE(border_intact(clipped) && border_intact(outside)) << where;
        }
    }
}

TEST_F(CallerLimitsTest, ScanlineRunsAreClippedToTheBitmap)
{
    // The runs hang over the left edge, the right edge and both at once, miss the bitmap by row,
    // or start at the ends of the int range. From -3 with length 8, values 3 to 7 land on x 0-4.
    // Row 9 is outside even when the game's height is 9.
    struct Run {
        int x, y;
        unsigned length;
    } runs[] = {{-3, 1, 8}, {4, 2, 20}, {-40, 0, 100}, {2, -1, 4}, {2, 9, 4}, {INT_MIN, 1, 5}, {INT_MAX - 2, 1, 9}};
    std::vector<uint8_t> values(100);
    // No value is zero, so each drawn pixel stands out from the empty bitmap. The 100 values match
    // the longest run.
    for (size_t i = 0; i < values.size(); i++)
        values[i] = uint8_t(1 + i % 200);
    for (int orientation : ORIENTATIONS) {
        Machine->orientation = orientation;
        for (const Run& r : runs) {
            const std::string where =
                "orientation " + std::to_string(orientation) + " run at " + std::to_string(r.x) + "," +
                std::to_string(r.y);
            Bitmap* b = bitmap(9, 7, 16);
            Bitmap* claimed = bitmap(9, 7, 16);
            priority_layer_bitmap = bitmap(9, 7, 8);
            const bool swap = orientation & ORIENT_SWAP_XY;
            // Run coordinates are the game's, whose extents are the stored 9 x 7 exchanged when
            // the machine swaps axes.
            const int game_w = swap ? 7 : 9, game_h = swap ? 9 : 7;
            scanline_draw_from8(b, r.x, r.y, r.length, values.data(), nullptr, -1);
            // The given orientation differs from the machine's on purpose. This draw is checked
            // only for keeping inside its two bitmaps.
            scanline_pdraw_from8(claimed, r.x, r.y, r.length, values.data(), nullptr, -1, orientation ^ ORIENT_FLIP_X,
                                 0x33);
            std::vector<uint32_t> expected(9 * 7, 0);
            // Filled with a marker because a read must leave entries alone whose pixel lies
            // outside the bitmap, not set them to zero.
            std::vector<uint32_t> read_back(r.length, 0xbeef), expected_read(r.length, 0xbeef);
            for (unsigned i = 0; i < r.length; i++) {
                // Widened because INT_MAX - 2 plus an index of 3 or more no longer fits in int.
                const int64_t gx = int64_t(r.x) + i;
                if (gx < 0 || gx >= game_w || r.y < 0 || r.y >= game_h)
                    continue;
                const auto [bx, by] = oriented_point(orientation, b, int(gx), r.y);
                // The stored width is 9 in every orientation, so the index uses it and not the
                // game's width.
                expected[size_t(by * 9 + bx)] = values[i];
                expected_read[i] = values[i];
            }
            EXPECT_EQ(pixels_of(b), expected) << where;
            std::vector<uint16_t> read16(r.length, 0xbeef);
            scanline_read_to16(b, r.x, r.y, r.length, read16.data());
            // Widened to 32 bits to compare with the expected list; the marker 0xbeef fits in 16
            // bits and survives the trip.
            read_back.assign(read16.begin(), read16.end());
            EXPECT_EQ(read_back, expected_read) << where;
            EXPECT_TRUE(border_intact(b) && border_intact(claimed) && border_intact(priority_layer_bitmap)) << where;
            priority_layer_bitmap = nullptr;
        }
    }
}

TEST_F(CallerLimitsTest, PriorityScanlinesComposeTheGivenOrientationWithTheMachines)
{
    const uint8_t run[] = {4, 5, 6};
    // All 64 pairs of machine and given orientation. The bitmap is square, so swapping axes never
    // changes the extents and only the composition itself is tested.
    for (int machine : ORIENTATIONS) {
        for (int given : ORIENTATIONS) {
            Machine->orientation = machine;
            Bitmap* b = bitmap(8, 8, 16);
            priority_layer_bitmap = bitmap(8, 8, 8);
            scanline_pdraw_from8(b, 2, 5, 3, run, nullptr, -1, given, 0x21);
            // The run lies along x in the given orientation's bitmap coordinates: back to the game point,
            // then into the machine's.
            std::vector<uint32_t> expected(64, 0), expected_priority(64, 0);
            for (int i = 0; i < 3; i++) {
                // With ROT0 as the machine and a horizontal mirror given, x = 2 becomes 7 - 2 = 5,
                // so the run 4, 5, 6 lies on game columns 5, 4, 3 of row 5.
                const auto [gx, gy] = unoriented_point(given, b, 2 + i, 5);
                const auto [bx, by] = oriented_point(machine, b, gx, gy);
                expected[size_t(by * 8 + bx)] = run[i];
                expected_priority[size_t(by * 8 + bx)] = 0x21;
            }
            EXPECT_EQ(pixels_of(b), expected) << "machine " << machine << " given " << given;
            EXPECT_EQ(pixels_of(priority_layer_bitmap), expected_priority)
                << "machine " << machine << " given " << given;
            priority_layer_bitmap = nullptr;
        }
    }
}

// An oblong bitmap: the given orientation's frame has the game's extents, swapped when it swaps axes, so
// its mirrors are taken against those, not against the stored ones.
TEST_F(CallerLimitsTest, PriorityScanlinesOnAnOblongBitmapMirrorInTheGivenFrame)
{
    struct Shape {
        int width, height;
    } shapes[] = {{8, 4}, {4, 8}, {8, 5}};
    // Starting at (1, 2) the run covers x 1-3, which fits even the narrowest frame of 4, so no
    // pixel is lost to clipping.
    const uint8_t run[] = {4, 5, 6};
    for (const Shape& s : shapes) {
        for (int machine : ORIENTATIONS) {
            for (int given : ORIENTATIONS) {
                Machine->orientation = machine;
                Bitmap* b = bitmap(s.width, s.height, 16);
                priority_layer_bitmap = bitmap(s.width, s.height, 8);
                scanline_pdraw_from8(b, 1, 2, 3, run, nullptr, -1, given, 0x21);
                // Two steps: stored extents to the game's, by the machine's swap, then the game's
                // to the frame's, by the given swap. If both swap, the frame has the stored
                // extents again.
                const bool game_swapped = (machine & ORIENT_SWAP_XY) != 0;
                const int game_width = game_swapped ? s.height : s.width;
                const int game_height = game_swapped ? s.width : s.height;
                const bool frame_swapped = (given & ORIENT_SWAP_XY) != 0;
                const int frame_width = frame_swapped ? game_height : game_width;
                const int frame_height = frame_swapped ? game_width : game_height;
                std::vector<uint32_t> expected(size_t(s.width * s.height), 0);
                std::vector<uint32_t> expected_priority = expected;
                for (int i = 0; i < 3; i++) {
                    int gx = 1 + i, gy = 2;
                    // Undoes the given orientation, so the mirrors come first, in frame
                    // coordinates, and the swap last. On 8 x 5 with machine ROT0 and a swap plus
                    // horizontal mirror given, the frame is 5 wide: (1, 2) becomes (3, 2) and then
                    // game point (2, 3), and the next pixel (2, 2), so the run climbs a column.
                    if (given & ORIENT_FLIP_Y)
                        gy = frame_height - 1 - gy;
                    if (given & ORIENT_FLIP_X)
                        gx = frame_width - 1 - gx;
                    if (frame_swapped)
                        std::swap(gx, gy);
                    const auto [bx, by] = oriented_point(machine, b, gx, gy);
                    expected[size_t(by * s.width + bx)] = run[i];
                    expected_priority[size_t(by * s.width + bx)] = 0x21;
                }
                EXPECT_EQ(pixels_of(b), expected)
                    << s.width << "x" << s.height << " machine " << machine << " given " << given;
                EXPECT_EQ(pixels_of(priority_layer_bitmap), expected_priority)
                    << s.width << "x" << s.height << " machine " << machine << " given " << given;
                priority_layer_bitmap = nullptr;
            }
        }
    }
    // Machine ROT0 on an 8 x 4 screen, coordinates given swapped and mirrored: the frame is 4 wide, so its
    // point (0, 0) is game point (0, 3).
    Machine->orientation = ROT0;
    Bitmap* b = bitmap(8, 4, 16);
    priority_layer_bitmap = bitmap(8, 4, 8);
    const uint8_t seven[] = {7};
    // Mirroring x = 0 in a width of 4 gives (3, 0), and the swap turns that into (0, 3). Mirroring
    // in the stored width of 8 would give 7, a row the bitmap does not have.
    scanline_pdraw_from8(b, 0, 0, 1, seven, nullptr, -1, ORIENT_SWAP_XY | ORIENT_FLIP_X, 0x1f);
    EXPECT_EQ(pixel_at(b, 0, 3), 7u);
    EXPECT_EQ(pixel_at(priority_layer_bitmap, 0, 3), 0x1fu);
}

TEST_F(CallerLimitsTest, ColourSlicesOutsideTheColourTableAreNotDrawn)
{
    constexpr int REGION_SLOT = 9;
    ASSERT_EQ(new_memory_region(REGION_SLOT, 8, 0), 0);
    // Two pixels of four bits each: 0101 is pen 5 and 1010 is pen 10.
    std::memset(memory_region(REGION_SLOT), 0x5a, 8);
    GfxLayout one{};
    one.width = 2;
    one.height = 1;
    one.total = 1;
    one.planes = 4;
    // The planes are the four consecutive bits of a pixel, the first being the most significant,
    // and the second pixel starts at bit 4. One byte therefore holds a whole element.
    one.planeoffset[0] = 0, one.planeoffset[1] = 1, one.planeoffset[2] = 2, one.planeoffset[3] = 3;
    one.xoffset[1] = 4;
    one.charincrement = 8;
    // The pen table holds 256 colours: colours start at 240 (two codes of 16, the second past the end),
    // and at 300 (wholly past it).
    const GfxDecodeInfo rows[] = {{REGION_SLOT, 0, &one, 240, 2}, {REGION_SLOT, 0, &one, 300, 1}, {-1}};
    definition.gfxdecodeinfo = rows;
    definition.video_attributes |= VIDEO_RGB_DIRECT;   // the colour table is looked up, not folded
    LogCapture log;
    ASSERT_EQ(gfx_decode_machine(), 0);
    Bitmap* b = bitmap(2, 1, 16, 0x77);
    // The slice 240-255 lies wholly inside the table and must draw. This shows that the decoding
    // worked before the refusals below are tested.
    drawgfx(b, Machine->gfx_elements[0], 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_SOLID, 0);
    EXPECT_EQ(pixels_of(b), (std::vector<uint32_t>{240 + 0x5, 240 + 0xa}));
    // Back to a known fill, so that any pixel drawn by the refused calls is seen.
    bitmap_fill_rect(b, 0x77, nullptr);
    // Colour 1 of the first element would need pens 256-271, and colour 0 of the second starts at
    // 300.
    for (const auto& [element, colour] : {std::pair{0, 1}, {1, 0}}) {
        const GfxElement* g = Machine->gfx_elements[element];
        ASSERT_NE(g, nullptr);
        drawgfx(b, g, 0, uint32_t(colour), 0, 0, 0, 0, nullptr, PEN_MODE_SOLID, 0);
        pdrawgfx(b, g, 0, uint32_t(colour), 0, 0, 0, 0, nullptr, PEN_MODE_KEY_PEN, 0, 0);
        drawgfxzoom(b, g, 0, uint32_t(colour), 0, 0, 0, 0, nullptr, PEN_MODE_KEY_PEN, 0, 0x8000, 0x10000);
        EXPECT_EQ(pixels_of(b), (std::vector<uint32_t>{0x77, 0x77})) << element;
    }
    EXPECT_NE(log.text().find("colour"), std::string::npos);
    gfx_free_machine();
    free_memory_region(REGION_SLOT);
}

// A pen-base colour selects no slice of the colour table, so one far past its end still draws, zoomed or not.
TEST_F(CallerLimitsTest, PenBaseColoursPastTheColourTableAreDrawnZoomedToo)
{
    // As a table slice, colour 101 would start at 240 + 101 * 16 = 1856, far outside. As a pen
    // base it is simply added, so pens 1-4 become 102-105.
    TestElements e(4, 1, 1, 16, Machine->colortable_pens + 240, 256);
    for (int x = 0; x < 4; x++)
        e.set(0, x, 0, uint8_t(x + 1));
    // The draw-table mode asks this table what to do with each pen, so the pens in use must be
    // marked as plainly drawn.
    for (int v = 1; v <= 4; v++)
        pen_draw_modes[v] = PEN_DRAW_NORMAL;
    const std::vector<uint32_t> expected{102, 103, 104, 105};
    // The three modes agree on this picture: no pixel holds the key 0, the table marks all pens as
    // normal, and or-ing into a zeroed bitmap leaves the pen itself.
    for (int mode : {PEN_MODE_KEY_PEN_BASE, PEN_MODE_DRAW_TABLE_BASE, PEN_MODE_OR_BASE}) {
        Bitmap* natural = bitmap(4, 1, 16);
        drawgfx(natural, &e.gfx, 0, 101, 0, 0, 0, 0, nullptr, mode, 0);
        EXPECT_EQ(pixels_of(natural), expected) << "drawgfx mode " << mode;
        // Just over natural size: still four pixels, one element column each.
        Bitmap* zoomed = bitmap(4, 1, 16);
        drawgfxzoom(zoomed, &e.gfx, 0, 101, 0, 0, 0, 0, nullptr, mode, 0, 0x10001, 0x10000);
        EXPECT_EQ(pixels_of(zoomed), expected) << "drawgfxzoom mode " << mode;
        Bitmap* with_priority = bitmap(4, 1, 16);
        priority_layer_bitmap = bitmap(4, 1, 8);
        pdrawgfxzoom(with_priority, &e.gfx, 0, 101, 0, 0, 0, 0, nullptr, mode, 0, 0x10001, 0x10000, 0);
        EXPECT_EQ(pixels_of(with_priority), expected) << "pdrawgfxzoom mode " << mode;
        priority_layer_bitmap = nullptr;
    }
}

TEST_F(CallerLimitsTest, AnAlphaPenOutsideTheColourSliceIsNotLookedUp)
{
    // Direct colour, the last colour of the table: pens 240-255. The alpha pen 0xff lies past the slice.
    definition.video_attributes |= VIDEO_RGB_DIRECT;
    direct_color_active = 1;
    TestElements e(4, 1, 1, 16, Machine->colortable_pens + 240, 1);
    for (int x = 0; x < 4; x++)
        e.set(0, x, 0, uint8_t(x + 1));
    Bitmap* b = bitmap(4, 1, 16);
    // The last argument carries the alpha pen in its second byte: 0xff00 stands for pen 0xff. The
    // element uses only pens 1-4, so nothing is blended and the result is 240 plus the pen.
    drawgfx(b, &e.gfx, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_ALPHA_PEN, 0xff00);
    EXPECT_EQ(pixels_of(b), (std::vector<uint32_t>{241, 242, 243, 244}));

    // Pens of the element's own that end where an unreadable page begins: a look-up of the alpha pen past
    // them stops the program in every build, not only under the sanitizers.
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    void* pages = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    // Any access to the second page now faults, which turns a read past the pens into a crash.
    ASSERT_EQ(mprotect(static_cast<uint8_t*>(pages) + page, page, PROT_NONE), 0);
    // The 16 pens fill the last 64 bytes of the readable page. Entry 16 is already in the
    // protected page, and entry 255 lies 956 bytes into it.
    uint32_t* own_pens = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pages) + page) - 16;
    for (uint32_t v = 0; v < 16; v++)
        own_pens[v] = 0x100 + v;
    e.gfx.colortable = own_pens;
    for (const int depth : {16, 32}) {
        Bitmap* own = bitmap(4, 1, depth);
        // The draws run in a child process, so a fault there fails this check instead of ending
        // the test program. What the child draws is not visible to the parent, so the comparison
        // happens in the child and comes back as its exit code.
        EXPECT_EXIT(
            {
                drawgfx(own, &e.gfx, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_ALPHA_PEN, 0xff00);
                drawgfxzoom(own, &e.gfx, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_ALPHA_PEN, 0xff00, 0x10001, 0x10000);
                std::exit(pixels_of(own) == std::vector<uint32_t>{0x101, 0x102, 0x103, 0x104} ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << "depth " << depth;
    }
    // The element's colour table goes away with these pages, so nothing may be drawn from it after
    // this point.
    munmap(pages, 2 * page);
}

TEST_F(CallerLimitsTest, ScrollingCopyFoldsThePenModeBeforeEveryPiece)
{
    // Each entry differs from its index, and looking a value up twice would bring the index back,
    // so a piece drawn with a wrongly folded mode shows up.
    for (uint32_t i = 0; i < palette_total_entries; i++)
        Machine->pen_table[i] = i ^ 0x10;
    Bitmap* src = bitmap(6, 4, 16);
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 6; x++)
            set_pixel(src, x, y, uint32_t(x + y) % 4);
    const int scroll[] = {2};
    // The colour key is a pen and not a pixel value: 0x12 is what value 2 looks up to, so the
    // pixels holding 2 are the transparent ones. The pen key 1 is compared with the pixel value
    // itself.
    for (const auto& [mode, tc] : {std::pair{PEN_MODE_SOLID, 0}, {PEN_MODE_KEY_PEN, 1}, {PEN_MODE_KEY_COLOR, 0x12}}) {
        Bitmap* split = bitmap(6, 4, 16, 9);
        Bitmap* entry = bitmap(6, 4, 16, 9);
        copyscrolledbitmap_split(split, src, 1, scroll, 0, nullptr, nullptr, mode, tc);
        copyscrolledbitmap(entry, src, 1, scroll, 0, nullptr, nullptr, mode, tc);
        EXPECT_EQ(pixels_of(split), pixels_of(entry)) << mode;
        // Guards against both copies drawing nothing: 24 pixels of 9 would be the untouched
        // background.
        EXPECT_NE(pixels_of(entry), std::vector<uint32_t>(24, 9)) << mode;
        EXPECT_EQ(popup(), "") << mode;
    }
}

TEST_F(CallerLimitsTest, AColourKeyBeyondThePenTableMatchesNothing)
{
    // Pixel value 0 (pen 0) occurs everywhere: a key that became pen 0 would make it transparent.
    Bitmap* src = bitmap(4, 2, 16);
    // The bitmap and the element below hold the same picture, a single 3 among zeros, so one
    // expected list serves all three calls.
    set_pixel(src, 1, 0, 3);
    TestElements e(4, 2, 1, 16, Machine->colortable_pens, 1);
    e.set(0, 1, 0, 3);
    std::vector<uint32_t> drawn(8, 0);
    drawn[1] = 3;
    // The first key is one past the last of the 256 pens. Cut down to eight bits it would become 0
    // and match almost every pixel, leaving the background 7 there.
    for (const int key : {256, 5000, INT_MAX, -1}) {
        Bitmap* copied = bitmap(4, 2, 16, 7);
        Bitmap* rotated = bitmap(4, 2, 16, 7);
        Bitmap* zoomed = bitmap(4, 2, 16, 7);
        copybitmap(copied, src, 0, 0, 0, 0, nullptr, PEN_MODE_KEY_COLOR, key);
        copyrozbitmap(rotated, src, 0, 0, 0x10000, 0, 0, 0x10000, 0, nullptr, PEN_MODE_KEY_COLOR, key, 0);
        // The factor just above 0x10000 still gives four columns, so the result can be compared
        // pixel for pixel with the unscaled copies.
        drawgfxzoom(zoomed, &e.gfx, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_KEY_COLOR, key, 0x10001, 0x10000);
        EXPECT_EQ(pixels_of(copied), drawn) << key;
        EXPECT_EQ(pixels_of(rotated), drawn) << key;
        EXPECT_EQ(pixels_of(zoomed), drawn) << key;
    }
}

}  // namespace
