/*
 * Checks the plain, rotating and scrolling bitmap copies against expected pixels that the tests
 * work out one at a time. The comparison tests build small bitmaps, derive the expected
 * destination from a simple rule, make the copy, and then compare the whole bitmap, often with its
 * border as well. Smaller tests pin down refused modes, an empty source and a swapped orientation.
 * Where the expected pixels start from the destination's contents, they must be read before the
 * copy overwrites them.
 */
#include "video/copybitmap.h"
#include "video_fixture.h"

#include <random>

namespace {

// Fixture whose pen table never maps a pen to itself, so a looked-up pixel and a raw copied one
// differ. Entry i holds 3i + 1; the difference from i is the odd number 2i + 1, which stays
// nonzero even when cut to 8 or 16 bits.
class CopyTest : public VideoTest {
protected:
    void SetUp() override
    {
        VideoTest::SetUp();
        for (uint32_t i = 0; i < palette_total_entries; i++)
            Machine->pen_table[i] = i * 3 + 1;
    }
    static uint32_t pen(uint32_t i) { return i < palette_total_entries ? Machine->pen_table[i] : 0; }
    static uint32_t cut(int depth, uint32_t v) { return depth == 8 ? v & 0xff : depth == 32 ? v : v & 0xffff; }
};

TEST_F(CopyTest, CoresMatchThePerPixelRules)
{
    std::mt19937 rng(77);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int modes[] = {PEN_MODE_SOLID, PEN_MODE_SOLID_BASE, PEN_MODE_KEY_PEN_BASE, PEN_MODE_OR_REMAP,
                         PEN_MODE_OR_BASE};
    for (int depth : {8, 16, 32}) {
        for (int mode : modes) {
            for (int n = 0; n < 60; n++) {
                const int sw = pick(1, 19), sh = pick(1, 6), dw = pick(1, 22), dh = pick(1, 8);
                Bitmap* src = bitmap(sw, sh, depth);
                Bitmap* dest = bitmap(dw, dh, depth);
                // k serves as the key pen in the keyed mode and as the shift count in the OR
                // modes. The small ranges make the key a likely pixel and keep a shifted 6-bit
                // pixel within 16 bits: 63 << 9 is 32256.
                const uint32_t k = mode == PEN_MODE_KEY_PEN_BASE ? uint32_t(pick(0, 3)) : uint32_t(pick(0, 9));
                for (int y = 0; y < sh; y++)
                    for (int x = 0; x < sw; x++)
                        set_pixel(src, x, y, rng() % 3 == 0 ? k : (mode == PEN_MODE_SOLID ? rng() % 256 : rng() % 64));
                for (int y = 0; y < dh; y++)
                    for (int x = 0; x < dw; x++)
                        set_pixel(dest, x, y, cut(depth, rng() % 300));
                const int flipx = pick(0, 1), flipy = pick(0, 1);
                // The ends of the ranges place the source just outside: sx = -sw puts its last
                // column at -1, and sx = dw starts it one past the right edge, so copies with
                // nothing visible occur too.
                const int sx = pick(-sw, dw), sy = pick(-sh, dh);
                Rectangle clip{pick(-3, dw), pick(-3, dw + 3), pick(-3, dh), pick(-3, dh + 3)};
                const bool use_clip = pick(0, 1);
                std::vector<uint32_t> expected = pixels_of(dest);
                for (int y = 0; y < dh; y++) {
                    for (int x = 0; x < dw; x++) {
                        const int u = x - sx, v = y - sy;
                        if (u < 0 || u >= sw || v < 0 || v >= sh)
                            continue;
                        if (use_clip && (x < clip.min_x || x > clip.max_x || y < clip.min_y || y > clip.max_y))
                            continue;
                        const uint32_t s = pixel_at(src, flipx ? sw - 1 - u : u, flipy ? sh - 1 - v : v);
                        uint32_t& d = expected[size_t(y * dw + x)];
                        // Solid and OR-remap go through the pen table, the other modes store the
                        // number itself. With d = 1, s = 3 and k = 2 the OR gives 1 | 12 = 13: the
                        // base mode stores 13, the remap mode stores pen 13, which is 40.
                        switch (mode) {
                        case PEN_MODE_SOLID: d = cut(depth, pen(s)); break;
                        case PEN_MODE_SOLID_BASE: d = s; break;
                        case PEN_MODE_KEY_PEN_BASE: d = s == k ? d : s; break;
                        case PEN_MODE_OR_REMAP: d = cut(depth, pen(d | (s << (k & 31)))); break;
                        case PEN_MODE_OR_BASE: d = cut(depth, d | (s << (k & 31))); break;
                        }
                    }
                }
                copybitmap_oriented(dest, src, flipx, flipy, sx, sy, use_clip ? &clip : nullptr, mode, int(k));
                ASSERT_EQ(pixels_of(dest), expected) << "depth " << depth << " mode " << mode << " case " << n;
                ASSERT_TRUE(border_intact(dest));
            }
        }
    }
}

TEST_F(CopyTest, RefusedModesShowTheMessageOnlyWhenSomethingWouldBeCopied)
{
    Bitmap* src = bitmap(4, 4, 16, 1);
    Bitmap* dest = bitmap(4, 4, 16, 2);
    // At sx = 10 the source lies wholly to the right of the 4-pixel destination, so the
    // unsupported mode has nothing to copy and must stay silent.
    copybitmap_core16(dest, src, 0, 0, 10, 0, nullptr, PEN_MODE_KEY_MASK, 0);
    EXPECT_EQ(popup(), "");
    for (int mode : {int(PEN_MODE_KEY_MASK), int(PEN_MODE_KEY_PEN), int(PEN_MODE_ALPHA), -1}) {
        ui_popup_clear();
        copybitmap_core16(dest, src, 0, 0, 0, 0, nullptr, mode, 0);
        EXPECT_EQ(popup(), "copybitmap pen mode not supported") << mode;
    }
    EXPECT_EQ(pixels_of(dest), std::vector<uint32_t>(16, 2));
}

TEST_F(CopyTest, EntryPointFoldsTableModesIntoRawCopies)
{
    Bitmap* src = bitmap(2, 1, 16);
    set_pixel(src, 0, 0, 5);
    // This pixel holds 28, the pen of colour 9, and not 9 itself: the key colour is turned into
    // its pen before it is compared with the source.
    set_pixel(src, 1, 0, pen(9));
    Bitmap* dest = bitmap(2, 1, 16, 0x77);
    copybitmap(dest, src, 0, 0, 0, 0, nullptr, PEN_MODE_KEY_COLOR, 9);   // key = pen of colour 9
    EXPECT_EQ(pixels_of(dest), (std::vector<uint32_t>{5, 0x77}));
    copybitmap(dest, src, 0, 0, 0, 0, nullptr, PEN_MODE_KEY_COLOR, 70000);   // colour beyond the pen table
    EXPECT_EQ(pixels_of(dest), (std::vector<uint32_t>{5, pen(9)}));
    // The destination already equals the source, and a raw copy leaves it so; a lookup in the pen
    // table would store 16 in place of 5.
    copybitmap(dest, src, 0, 0, 0, 0, nullptr, PEN_MODE_SOLID, 0);
    EXPECT_EQ(pixels_of(dest), (std::vector<uint32_t>{5, pen(9)}));
}

// --- rotate and zoom ---------------------------------------------------------------------------------

struct RozCase {
    // Positions and steps are 16.16 fixed point in source pixels. Destination pixel (x, y) samples
    // at origin + x * col_step + y * row_step on each axis; a nonzero wrap repeats the source,
    // where zero leaves out whatever falls outside it.
    int origin_x, origin_y, col_step_x, col_step_y, row_step_x, row_step_y, wrap;
};

// The plain per-pixel walk (the clipped rotating path, or the wrapping path), clip cut to the bitmap.
void roz_model(std::vector<uint32_t>& expected, std::vector<uint8_t>& priority, const Bitmap* src, int dw, int dh,
               const RozCase& c, const Rectangle* clip, uint32_t transparent, int priority_value)
{
    const uint32_t U = uint32_t(src->width) << 16, V = uint32_t(src->height) << 16;
    const int x1 = clip ? clip->min_x : 0, x2 = clip ? clip->max_x : dw - 1;
    const int y1 = clip ? clip->min_y : 0, y2 = clip ? clip->max_y : dh - 1;
    for (int y = y1; y <= y2; y++) {
        for (int x = x1; x <= x2; x++) {
            // Unsigned arithmetic wraps modulo 2^32 by definition, whereas overflow of the signed
            // fields would be undefined. Negative origins and steps still add up correctly, since
            // their conversion is modulo 2^32 as well.
            const uint32_t cx = uint32_t(c.origin_x) + uint32_t(x) * uint32_t(c.col_step_x) + uint32_t(y) * uint32_t(c.row_step_x);
            const uint32_t cy = uint32_t(c.origin_y) + uint32_t(x) * uint32_t(c.col_step_y) + uint32_t(y) * uint32_t(c.row_step_y);
            uint32_t col, row;
            if (c.wrap) {
                // Masking with the extent less one is a modulo only for powers of two, so a
                // wrapping case needs such a source. With width 16, position -1 has 0xffff in its
                // upper half and masks to column 15.
                col = (cx >> 16) & uint32_t(src->width - 1);
                row = (cy >> 16) & uint32_t(src->height - 1);
            } else {
                // One unsigned comparison covers both sides: a position just below zero, such as
                // -0x4000, becomes 0xffffc000 and lies far past the extents used here.
                if (cx >= U || cy >= V)
                    continue;
                col = cx >> 16;
                row = cy >> 16;
            }
            // The loops run over the clip as given, so x and y can lie outside the bitmap; without
            // this test the index would leave the vector or land in a neighbouring row.
            if (x < 0 || y < 0 || x >= dw || y >= dh)
                continue;
            const uint32_t p = pixel_at(src, int(col), int(row));
            if (p == transparent)
                continue;
            // Priority changes only where a pixel is drawn, and the value is ORed in: 0x40 with 4
            // becomes 0x44.
            expected[size_t(y * dw + x)] = p;
            if (priority_value)
                priority[size_t(y * dw + x)] |= uint8_t(priority_value);
        }
    }
}

TEST_F(CopyTest, RotateAndZoomPathsGiveThePlainWalksPixels)
{
    std::mt19937 rng(5);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int depth : {8, 16, 32}) {
        for (int n = 0; n < 200; n++) {
            const int sw = 1 << pick(0, 4), sh = 1 << pick(0, 3), dw = pick(1, 20), dh = pick(1, 10);
            Bitmap* src = bitmap(sw, sh, depth);
            for (int y = 0; y < sh; y++)
                for (int x = 0; x < sw; x++)
                    set_pixel(src, x, y, uint32_t(pick(0, 5)));
            // The source holds only 0 to 5, so a background of 9 tells every drawn pixel from an
            // untouched one.
            Bitmap* dest = bitmap(dw, dh, depth, 9);
            priority_layer_bitmap = bitmap(dw, dh, 8, 0x40);
            const int steps[] = {0x10000, 0x8000, 0x18000, -0x10000, -0x6000, 0x2345};
            RozCase c{pick(-8, 20) * 0x4000, pick(-6, 12) * 0x4000, steps[pick(0, 5)], 0, 0, steps[pick(0, 5)], 0};
            const int kind = n % 4;   // unzoomed, zoomed, rotating, wrapping
            if (kind == 0)
                c.col_step_x = 0x10000;
            if (kind == 2 || (kind == 3 && pick(0, 1))) {
                c.col_step_y = pick(-3, 3) * 0x3000;
                c.row_step_x = pick(-3, 3) * 0x3000;
            }
            c.wrap = kind == 3;
            // Clips reaching beyond the bitmap are cut to it.
            Rectangle clip{pick(-4, dw), pick(-4, dw + 4), pick(-4, dh), pick(-4, dh + 4)};
            const bool use_clip = pick(0, 1);
            // -1 stands for no key: the model then compares with 0xffffffff, which no source pixel
            // here holds, and the call below asks for the solid mode.
            const int transparent = pick(0, 1) ? -1 : pick(0, 5);
            const int priority_value = pick(0, 1) ? 0 : 4;
            std::vector<uint32_t> expected = pixels_of(dest);
            std::vector<uint8_t> expected_priority(size_t(dw * dh), 0x40);
            roz_model(expected, expected_priority, src, dw, dh, c, use_clip ? &clip : nullptr, uint32_t(transparent),
                      priority_value);
            copyrozbitmap(dest, src, c.origin_x, c.origin_y, c.col_step_x, c.col_step_y, c.row_step_x, c.row_step_y,
                          c.wrap, use_clip ? &clip : nullptr, transparent == -1 ? PEN_MODE_SOLID : PEN_MODE_KEY_PEN,
                          transparent, priority_value);
            ASSERT_EQ(pixels_of(dest), expected) << "depth " << depth << " case " << n;
            std::vector<uint32_t> got_priority = pixels_of(priority_layer_bitmap);
            ASSERT_EQ(std::vector<uint8_t>(got_priority.begin(), got_priority.end()), expected_priority) << n;
            ASSERT_TRUE(border_intact(dest));
            ASSERT_TRUE(border_intact(priority_layer_bitmap));
        }
    }
}

// An unrotated row whose 32-bit position wraps round within the row comes back into the source: the
// per-pixel rule draws those columns again, so the row does not end at the first column outside.
TEST_F(CopyTest, UnrotatedRowsWhosePositionWrapsFollowThePerPixelRule)
{
    struct Case {
        // A position is inside the 4-pixel source while below 0x40000. Step 0x80000000 gives 0,
        // 0x80000000, 0, 0x80000000, so columns 0 and 2 draw. Step 0xc0000000 from 0x10000 goes on
        // to 0xc0010000, 0x80010000 and 0x40010000, all outside. Step -0x18000 from 0x30000 reads
        // source columns 3, 1 and 0, then falls below zero.
        int origin_x, col_step_x;
        std::vector<uint32_t> expected;
    } cases[] = {
        {0, int(0x80000000u), {1, 9, 1, 9}},          // half the position range a column: back every other
        {0x10000, int(0xc0000000u), {2, 9, 9, 9}},    // a quarter back: out for the rest of the row
        {-0x8000, 0x8000, {9, 1, 1, 2}},              // in from below zero, no wrap past the end
        {0x30000, -0x10000, {4, 3, 2, 1}},            // mirrored, ending on column 0
        {0x30000, -0x18000, {4, 2, 1, 9}},            // mirrored, leaving below zero
    };
    for (int depth : {8, 16, 32}) {
        Bitmap* src = bitmap(4, 1, depth);
        for (int x = 0; x < 4; x++)
            set_pixel(src, x, 0, uint32_t(x + 1));
        for (const Case& c : cases) {
            Bitmap* dest = bitmap(4, 1, depth, 9);
            copyrozbitmap(dest, src, c.origin_x, 0, c.col_step_x, 0, 0, 0x10000, 0, nullptr, PEN_MODE_SOLID, 0, 0);
            EXPECT_EQ(pixels_of(dest), c.expected) << "depth " << depth << " origin " << c.origin_x << " step "
                                                   << c.col_step_x;
        }
    }
}

TEST_F(CopyTest, RotateAndZoomRefusesOtherModes)
{
    Bitmap* src = bitmap(2, 2, 16, 1);
    Bitmap* dest = bitmap(2, 2, 16, 2);
    copyrozbitmap(dest, src, 0, 0, 0x10000, 0, 0, 0x10000, 0, nullptr, PEN_MODE_KEY_MASK, 0, 0);
    EXPECT_EQ(popup(), "copyrozbitmap unsupported trans 04");
    EXPECT_EQ(pixels_of(dest), std::vector<uint32_t>(4, 2));
    // Through pen mode 0 a 32-bit source pixel of all ones is still left out.
    Bitmap* src32 = bitmap(2, 1, 32, 0xffffffffu);
    set_pixel(src32, 1, 0, 7);
    Bitmap* dest32 = bitmap(2, 1, 32, 3);
    copyrozbitmap(dest32, src32, 0, 0, 0x10000, 0, 0, 0x10000, 0, nullptr, PEN_MODE_SOLID, 0, 0);
    EXPECT_EQ(pixels_of(dest32), (std::vector<uint32_t>{3, 7}));
}

// --- scrolling copy ----------------------------------------------------------------------------------

struct ScrollCase {
    const char* what;
    // An empty list means that no scroll is given for that axis. Otherwise the source is split
    // into as many equal bands as the list has entries, one scroll each.
    std::vector<int> row_scroll, col_scroll;
};

TEST_F(CopyTest, ScrollingCopyShowsTheWrappedSource)
{
    constexpr int S = 16, DW = 24, DH = 20;
    Bitmap* src = bitmap(S, S, 16);
    for (int y = 0; y < S; y++)
        for (int x = 0; x < S; x++)
            set_pixel(src, x, y, uint32_t(1 + x + y * S));
    auto wrap = [](int v, int n) { return ((v % n) + n) % n; };
    // A negative whole turn wraps to the full extent, not 0.
    auto offset_of = [](int v, int n) { return v >= 0 ? v % n : n - ((-v) % n); };
    // Each band is copied twice, at its offset and one source extent before it.
    auto two_copies = [](int position, int offset) {
        // With offset 3, position 2 gives d = -1 and reads source 15, while position 20 gives d =
        // 17 and is covered by neither copy. Offset 16 covers positions 0 to 31 but offset 0 only
        // 0 to 15, so the two are not interchangeable.
        const int d = position - offset;
        return d >= 0 && d < S ? d : d >= -S && d < 0 ? d + S : -1;
    };
    const ScrollCase cases[] = {
        {"none", {}, {}},
        {"one row scroll", {-1}, {}},
        {"a whole negative turn", {-16}, {}},
        {"row bands", {5, 5, 5, 7}, {}},
        {"three column bands", {}, {3, 3, -2}},
        {"tiling", {10}, {20}},
        {"one row, column bands", {3}, {1, 1, 4, 4}},
        {"one column, row bands", {2, 2, -5, 9}, {6}},
        {"both several", {1, 2}, {3, 4}},
    };
    for (const ScrollCase& c : cases) {
        Bitmap* dest = bitmap(DW, DH, 16);
        const int rows = int(c.row_scroll.size()), cols = int(c.col_scroll.size());
        std::vector<uint32_t> expected(DW * DH, 0);
        for (int y = 0; y < DH; y++) {
            for (int x = 0; x < DW; x++) {
                int u = -1, v = -1;
                if (rows == 0 && cols == 0) {
                    if (x < S && y < S)
                        u = x, v = y;
                } else if (rows == 0) {
                    // The division can leave a remainder: three bands of a 16-pixel source are 5
                    // wide, so column 15 falls into band 3, which does not exist, and stays empty.
                    const int band = x / (S / cols);
                    if (band < cols && x < S)
                        u = x, v = two_copies(y, offset_of(c.col_scroll[size_t(band)], S));
                } else if (cols == 0) {
                    const int band = y / (S / rows);
                    if (band < rows && y < S)
                        u = two_copies(x, offset_of(c.row_scroll[size_t(band)], S)), v = y;
                } else if (rows == 1 && cols == 1) {
                    u = wrap(x - c.row_scroll[0], S), v = wrap(y - c.col_scroll[0], S);
                } else if (rows == 1) {
                    u = two_copies(x, offset_of(c.row_scroll[0], S));
                    // The band follows the source column u, not the destination column, so it
                    // keeps its own scroll when the row scroll moves it sideways. The test for u
                    // >= 0 is needed because -1 / 4 truncates to 0, a valid band.
                    const int band = u / (S / cols);
                    if (u >= 0 && band < cols)
                        v = two_copies(y, offset_of(c.col_scroll[size_t(band)], S));
                } else if (cols == 1) {
                    v = two_copies(y, offset_of(c.col_scroll[0], S));
                    const int band = v / (S / rows);
                    if (v >= 0 && band < rows)
                        u = two_copies(x, offset_of(c.row_scroll[size_t(band)], S));
                }
                // Several entries in both lists match no branch above, so u and v stay -1 and the
                // destination is expected to remain untouched.
                if (u >= 0 && v >= 0)
                    expected[size_t(y * DW + x)] = pixel_at(src, u, v);
            }
        }
        copyscrolledbitmap(dest, src, rows, c.row_scroll.data(), cols, c.col_scroll.data(), nullptr, PEN_MODE_SOLID, 0);
        EXPECT_EQ(pixels_of(dest), expected) << c.what;
        EXPECT_TRUE(border_intact(dest)) << c.what;
    }
}

TEST_F(CopyTest, ScrollingAnEmptySourceCopiesNothing)
{
    Bitmap* src = bitmap(0, 0, 16);
    Bitmap* dest = bitmap(4, 4, 16, 6);
    // An extent of 0 can be neither a divisor for the scroll nor a step from tile to tile, so the
    // calls with one and with two scrolled axes must both end without such arithmetic.
    const int scroll[] = {3};
    copyscrolledbitmap(dest, src, 1, scroll, 0, nullptr, nullptr, PEN_MODE_SOLID, 0);
    copyscrolledbitmap(dest, src, 1, scroll, 1, scroll, nullptr, PEN_MODE_SOLID, 0);
    EXPECT_EQ(pixels_of(dest), std::vector<uint32_t>(16, 6));
}

// Without a clip the working clip is the whole destination in game coordinates: under a swap of axes a
// tiling copy covers every pixel of a destination that is not square.
TEST_F(CopyTest, ScrollingWithoutAClipCoversANonSquareDestinationUnderASwap)
{
    Machine->orientation = ORIENT_SWAP_XY;
    Bitmap* src = bitmap(16, 16, 16);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 16; x++)
            set_pixel(src, x, y, uint32_t(1 + x + y));
    // In game coordinates the 6x10 bitmap is 10 wide and 6 high, so a clip taken in bitmap order
    // would leave a strip uncovered. Source pixels are at least 1, which means that a 0 found
    // below was never reached.
    for (const auto& [w, h] : {std::pair{6, 10}, std::pair{10, 6}}) {
        Bitmap* dest = bitmap(w, h, 16);
        const int row_scroll[] = {3}, col_scroll[] = {2};
        copyscrolledbitmap(dest, src, 1, row_scroll, 1, col_scroll, nullptr, PEN_MODE_SOLID_BASE, 0);
        const std::vector<uint32_t> pixels = pixels_of(dest);
        EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0u), 0) << w << "x" << h;
        EXPECT_TRUE(border_intact(dest));
    }
}

}  // namespace
