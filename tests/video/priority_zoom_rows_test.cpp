// The row loops of priority draws and of zoomed draws against the per-pixel model: rows at, below and
// above the chunk widths, cut by the bitmap and the clip, under priority bytes with every index, bits 5
// and 6 and the shadow mark, masks refusing each index, and zoom factors that repeat and skip columns;
// through the rows for any host, and the 256-bit ones as well where this host has them.
#include "video/drawgfx.h"
#include "video/drawgfxzoom.h"
#include "video_fixture.h"

#include "pixel_model.h"

#include <random>
#include <string>

namespace {

using PriorityZoomRowsTest = VideoTest;

// Colour 2 starts at table entry 16 + 2 * 16 = 48, so its pens are entries 48 to 63. The pen-base
// draws use 300 to 315 instead, a range apart from those indexes, so mixing up the two ways of
// choosing a pen changes the result.
constexpr int TABLE_START = 16, COLOUR = 2, PEN_BASE = 300, TRANSPARENT = 5, GRANULARITY = 16;

// Saves the switch on construction and puts it back on scope exit. A failed ASSERT returns from
// the test body early, and the destructor still runs then, so later tests keep the host's setting.
// The saved value also tells the tests whether the 256-bit pass may run.
struct WideVectorsRestored {
    bool host = blit_wide_vectors;
    ~WideVectorsRestored() { blit_wide_vectors = host; }
};

// An element set of two elements, the second filled at random (a third of its pixels transparent), one
// byte a pixel or packed two a byte.
struct RandomElements {
    // Holds a raw pointer into data, so a copy of this struct would still draw from the original's
    // buffer.
    GfxElement gfx{};
    std::vector<uint8_t> data;
    // The same values unpacked, as [row][column]. The model reads these, so it does not depend on
    // the storage form under test.
    std::vector<std::vector<uint8_t>> pixels;

    RandomElements(int width, int height, bool packed, std::mt19937& rng)
    {
        // Packed rows round up to whole bytes: width 7 takes 4 bytes and width 33 takes 17, with
        // the last high nibble unused.
        const int modulo = packed ? (width + 1) / 2 : width;
        // Sized exactly for two elements. The zero fill also matters to packed rows, which are
        // built by OR-ing nibbles into the bytes.
        data.assign(size_t(2 * height * modulo), 0);
        pixels.assign(size_t(height), std::vector<uint8_t>(size_t(width)));
        for (int y = 0; y < height; y++)
            for (int x = 0; x < width; x++) {
                // The second branch can give 5 as well, so about 1/3 + 2/3 * 1/16 = 3/8 of the
                // pixels are transparent. All values stay below 16 and therefore fit a nibble.
                const uint8_t v = uint8_t(rng() % 3 == 0 ? TRANSPARENT : rng() % 16);
                pixels[size_t(y)][size_t(x)] = v;
                // height * modulo skips element 0, which stays all zero; the tests draw code 1. In
                // packed rows x = 4 and x = 5 share byte 2, the even column in the low nibble and
                // the odd one in the high.
                uint8_t& at = data[size_t(height * modulo + y * modulo + (packed ? x / 2 : x))];
                at = uint8_t(packed ? at | (v << (x & 1 ? 4 : 0)) : v);
            }
        gfx.width = width;
        gfx.height = height;
        gfx.total_elements = 2;
        gfx.color_granularity = GRANULARITY;
        gfx.colortable = Machine->colortable_pens + TABLE_START;
        gfx.total_colors = 4;
        gfx.line_modulo = modulo;
        // Must equal the offset used when filling the second element, or code 1 would not start at
        // its first row.
        gfx.char_modulo = height * modulo;
        // Taken after data has its final size; resizing data later would leave this pointer
        // dangling.
        gfx.gfxdata = data.data();
        gfx.flags = packed ? GFX_FLAG_PACKED : 0;
    }
};

// A priority byte with any index, bits 5 and 6, and now and then the shadow mark.
uint8_t random_priority(std::mt19937& rng)
{
    // The low five bits are the index tested against the priority mask. Bit 7 is set in about one
    // byte of eight, so both shadowed and plain stores occur within the rows.
    return uint8_t((rng() & 0x7f) | (rng() % 8 == 0 ? 0x80 : 0));
}

struct Mode {
    const char* name;
    int mode;
    // Copied to the driver definition before each draw, and read again by the test to choose the
    // pens it expects.
    uint32_t attributes;   // VIDEO_RGB_DIRECT: the table looked up, not folded
};

const Mode MODES[] = {
    {"key pen folded", PEN_MODE_KEY_PEN, 0},
    {"key pen looked up", PEN_MODE_KEY_PEN, VIDEO_RGB_DIRECT},
    {"key pen base", PEN_MODE_KEY_PEN_BASE, 0},
    {"solid", PEN_MODE_SOLID, VIDEO_RGB_DIRECT},
};

bool is_base(int mode)
{
    return mode == PEN_MODE_KEY_PEN_BASE;
}

// Each combination draws once through pdrawgfxmask and replays the same element pixels through
// model_pixel on copies taken beforehand, then compares both bitmaps.
TEST_F(PriorityZoomRowsTest, PriorityRowsMatchThePerPixelModel)
{
    WideVectorsRestored restored;
    // Entry 48 becomes 1144, so a looked-up pen cannot pass for the folded one, 48. The mask keeps
    // pens below 65536, the range the shadow table covers.
    for (uint32_t i = 0; i < palette_total_entries; i++)
        Machine->pen_table[i] = (i * 3 + 1000) & 0xffff;
    // Flips one bit above the low byte, so a shadowed store shows at depths 16 and 32 but looks
    // the same as a plain one at depth 8.
    for (uint32_t i = 0; i < 0x10000; i++)
        palette_shadow_table[i] = uint16_t(i ^ 0x4000);
    // A fixed seed repeats the same elements and backgrounds on every run, so a reported failure
    // can be reproduced.
    std::mt19937 rng(32);
    // Runs on across all the loops, so any 32 successive draws refuse each of the 32 indexes at
    // least once.
    int bit = 0;
    for (bool wide : {false, true}) {
        if (wide && !restored.host)
            continue;
        blit_wide_vectors = wide;
        SCOPED_TRACE(wide ? "256-bit rows" : "rows for any host");
        for (int width : {1, 7, 8, 9, 15, 16, 17, 24, 31, 33})
            for (bool packed : {false, true})
                for (const Mode& m : MODES) {
                    if (packed && m.mode == PEN_MODE_SOLID)
                        continue;
                    // Shared by every depth, flip and placement below; the bitmaps and the mask
                    // are drawn afresh for each.
                    RandomElements e(width, 3, packed, rng);
                    for (int depth : {8, 16, 32})
                        for (int flips = 0; flips < 4; flips++)
                            for (int at = 0; at < 3; at++) {
                                definition.video_attributes = m.attributes;
                                // Bit 0 flips columns and bit 1 flips rows, so 0 to 3 covers the
                                // four combinations.
                                const int flipx = flips & 1, flipy = flips >> 1;
                                const int bw = width + 4, bh = 6;
                                // Inside; cut at the left and top; crossing the clip's right and bottom edges.
                                const int sx = at == 1 ? -3 : 2, sy = at == 1 ? -1 : 1;
                                // Passed for placement 2 only, where it cuts the last column and
                                // the last row: a 9 wide element covers columns 2 to 10 and the
                                // clip ends at 9. At width 1 nothing is left to draw, and both
                                // bitmaps must stay as they were.
                                const Rectangle clip{0, sx + width - 2, 0, sy + 1};
                                Bitmap* b = bitmap(bw, bh, depth);
                                Bitmap* pri = bitmap(bw, bh, 8);
                                // The draw call has no parameter for the priority bitmap, so this
                                // global must be set before it.
                                priority_layer_bitmap = pri;
                                for (int y = 0; y < bh; y++)
                                    for (int x = 0; x < bw; x++) {
                                        set_pixel(b, x, y, model_truncate(depth, rng()));
                                        set_pixel(pri, x, y, random_priority(rng));
                                    }
                                // Each index refused in turn, beside a few at random.
                                const uint32_t mask = (1u << (bit++ & 31)) | (rng() & rng() & rng());
                                // Taken before the draw, since the model needs the old destination
                                // pixels and priority bytes as its input.
                                std::vector<uint32_t> expected = pixels_of(b), expected_pri = pixels_of(pri);
                                // In the base mode this argument is the first pen itself, not a
                                // colour number.
                                const uint32_t color = is_base(m.mode) ? PEN_BASE : COLOUR;
                                pdrawgfxmask(b, &e.gfx, 1, color, flipx, flipy, sx, sy, at == 2 ? &clip : nullptr,
                                             m.mode, TRANSPARENT, mask);

                                const uint32_t index = TABLE_START + COLOUR * GRANULARITY;
                                const bool folded = !(m.attributes & VIDEO_RGB_DIRECT);
                                // For value 3 the three cases give 303, 51 and 51 * 3 + 1000 =
                                // 1153.
                                auto pen = [&](uint32_t v) {
                                    return is_base(m.mode) ? PEN_BASE + v
                                           : folded        ? index + v
                                                           : Machine->pen_table[index + v];
                                };
                                // The solid rule ignores the transparent pen, so passing it for
                                // both stems is harmless. The final false selects the natural-size
                                // priority rules, which shadow under bit 7 and keep that bit.
                                const PixelRule rule{m.mode == PEN_MODE_SOLID ? BlitStem::solid : BlitStem::keypen,
                                                     depth, TRANSPARENT, 0, 0, nullptr, 0, 0, false};
                                // Visits element pixels only. Everything else in the expected
                                // copies keeps its old value, so a stray write by the draw fails
                                // the comparison.
                                for (int y = 0; y < 3; y++)
                                    for (int x = 0; x < width; x++) {
                                        // Flipping mirrors within the element's own box: at width
                                        // 7 and sx 2, column 0 lands on 8 instead of 2.
                                        const int bx = sx + (flipx ? width - 1 - x : x);
                                        const int by = sy + (flipy ? 2 - y : y);
                                        // The clip's lower limits are both 0, so the bitmap test
                                        // already covers them.
                                        if (bx < 0 || by < 0 || bx >= bw || by >= bh ||
                                            (at == 2 && (bx > clip.max_x || by > clip.max_y)))
                                            continue;
                                        const size_t i = size_t(by * bw + bx);
                                        uint8_t p = uint8_t(expected_pri[i]);
                                        model_pixel(rule, true, mask, e.pixels[size_t(y)][size_t(x)], pen,
                                                    expected[i], p);
                                        expected_pri[i] = p;
                                    }
                                const std::string where = std::to_string(width) + " wide " +
                                                          (packed ? "packed " : "") + m.name + " depth " +
                                                          std::to_string(depth) + " flips " + std::to_string(flips) +
                                                          " placement " + std::to_string(at);
                                ASSERT_EQ(pixels_of(b), expected) << where;
                                // Compared separately because an opaque pixel rewrites its
                                // priority byte even when the mask refuses the colour.
                                ASSERT_EQ(pixels_of(pri), expected_pri) << where;
                                ASSERT_TRUE(border_intact(b) && border_intact(pri)) << where;
                            }
                }
    }
}

// Walks destination pixels and samples the element for each, as one source column may land on
// several destination columns or on none.
TEST_F(PriorityZoomRowsTest, ZoomedRowsMatchTheSamplingRule)
{
    WideVectorsRestored restored;
    direct_color_active = 0;
    // The colour's pens are their own indexes up to value 9 only, so that a block of rows takes the pen-base
    // twin or the table by the values it samples.
    const uint32_t index = TABLE_START + COLOUR * GRANULARITY;
    // Value 9 must come out as 0x777; storing its index, 48 + 9 = 57, would fail the comparison.
    Machine->pen_table[index + 9] = 0x777;
    std::mt19937 rng(33);
    for (bool wide : {false, true}) {
        if (wide && !restored.host)
            continue;
        blit_wide_vectors = wide;
        SCOPED_TRACE(wide ? "256-bit rows" : "rows for any host");
        for (int width : {7, 16, 17, 33})
            for (int scalex : {0x8000, 0xc000, 0x10001, 0x18000, 0x20000})
                for (bool packed : {false, true})
                    for (int mode : {PEN_MODE_KEY_PEN, PEN_MODE_KEY_PEN_BASE}) {
                        if (packed && mode != PEN_MODE_KEY_PEN)
                            continue;
                        RandomElements e(width, 5, packed, rng);
                        for (bool priority : {false, true})
                            for (int flips = 0; flips < 4; flips++)
                                for (bool clipped : {false, true}) {
                                    const int flipx = flips & 1, flipy = flips >> 1, scaley = 0x18000;
                                    // Sizes round to nearest: width 7 at 0x8000 is 3.5 and gives 4
                                    // columns, while 0x10001 gives 7, a zoomed draw without
                                    // repeated or skipped columns. The height is 8 throughout,
                                    // from 5 * 1.5 = 7.5.
                                    const int w = (scalex * width + 0x8000) >> 16, h = (scaley * 5 + 0x8000) >> 16;
                                    // The negative origin cuts three columns and two rows. The
                                    // widest draw, 33 doubled to 66, ends at column 62, so the
                                    // bitmap's right edge is not reached.
                                    const int bw = 70, bh = 10, sx = -3, sy = -2;
                                    // Cuts one more column at the left and the last row, 5. On the
                                    // right it cuts only wider draws: with w = 66 it stops at 38,
                                    // with w = 4 it lies beyond the draw.
                                    const Rectangle clip{1, w / 2 + 5, 0, 4};
                                    Bitmap* b = bitmap(bw, bh, 16);
                                    Bitmap* pri = bitmap(bw, bh, 8);
                                    priority_layer_bitmap = pri;
                                    for (int y = 0; y < bh; y++)
                                        for (int x = 0; x < bw; x++) {
                                            set_pixel(b, x, y, rng() & 0xffff);
                                            set_pixel(pri, x, y, random_priority(rng));
                                        }
                                    // About a quarter of the indexes are refused. It is drawn for
                                    // plain draws too, where the model returns before reading it.
                                    const uint32_t mask = rng() & rng();
                                    std::vector<uint32_t> expected = pixels_of(b), expected_pri = pixels_of(pri);
                                    const uint32_t color = mode == PEN_MODE_KEY_PEN_BASE ? PEN_BASE : COLOUR;
                                    const Rectangle* given = clipped ? &clip : nullptr;
                                    if (priority)
                                        pdrawgfxmaskzoom(b, &e.gfx, 1, color, flipx, flipy, sx, sy, given, mode,
                                                         TRANSPARENT, scalex, scaley, mask);
                                    else
                                        drawgfxzoom(b, &e.gfx, 1, color, flipx, flipy, sx, sy, given, mode,
                                                    TRANSPARENT, scalex, scaley);

                                    auto pen = [&](uint32_t v) {
                                        return mode == PEN_MODE_KEY_PEN_BASE ? PEN_BASE + v
                                                                             : Machine->pen_table[index + v];
                                    };
                                    // The final true selects the zoomed priority rules: a drawn
                                    // pixel sets its byte to 0x1f, refused or not, and is stored
                                    // unshadowed even under bit 7.
                                    const PixelRule rule{BlitStem::keypen, 16, TRANSPARENT, 0, 0, nullptr, 0, 0, true};
                                    // 16.16 steps, rounded down so that the last sample stays
                                    // inside the element. Width 7 in 4 columns steps by 1.75 and
                                    // samples columns 0, 1, 3 and 5; the 8 rows step by 0.625 and
                                    // sample 0, 0, 1, 1, 2, 3, 3, 4.
                                    const int dx = (width << 16) / w, dy = (5 << 16) / h;
                                    for (int i = 0; i < h; i++)
                                        for (int j = 0; j < w; j++) {
                                            const int bx = sx + j, by = sy + i;
                                            const Rectangle bounds = clipped ? clip : Rectangle{0, bw - 1, 0, bh - 1};
                                            if (bx < std::max(0, bounds.min_x) || bx > std::min(bw - 1, bounds.max_x) ||
                                                by < std::max(0, bounds.min_y) || by > std::min(bh - 1, bounds.max_y))
                                                continue;
                                            // The flip mirrors the destination column before
                                            // scaling, which differs from mirroring the sampled
                                            // one: with width 7 and w = 4, column 0 samples 3 *
                                            // 1.75 = 5.25, so 5, not 6.
                                            const int ex = ((flipx ? w - 1 - j : j) * dx) >> 16;
                                            const int ey = ((flipy ? h - 1 - i : i) * dy) >> 16;
                                            const size_t at = size_t(by * bw + bx);
                                            uint8_t p = uint8_t(expected_pri[at]);
                                            model_pixel(rule, priority, mask, e.pixels[size_t(ey)][size_t(ex)], pen,
                                                        expected[at], p);
                                            expected_pri[at] = p;
                                        }
                                    const std::string where = std::to_string(width) + " wide at " +
                                                              std::to_string(scalex) + (packed ? " packed" : "") +
                                                              " mode " + std::to_string(mode) +
                                                              (priority ? " priority" : "") + " flips " +
                                                              std::to_string(flips) + (clipped ? " clipped" : "");
                                    ASSERT_EQ(pixels_of(b), expected) << where;
                                    // Checked for plain draws as well: the model leaves their
                                    // priority bytes alone, so the draw must not touch the bitmap.
                                    ASSERT_EQ(pixels_of(pri), expected_pri) << where;
                                    ASSERT_TRUE(border_intact(b) && border_intact(pri)) << where;
                                }
                    }
    }
}

}  // namespace
