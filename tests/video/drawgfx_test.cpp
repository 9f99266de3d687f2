/*
 * Checks element drawing, rectangle fills and dirty-block marking by the pixels, messages and
 * marks they leave behind. The tests fill a few small elements with known values, draw them over a
 * background, and compare with worked numbers or with the model's rule applied pixel by pixel.
 * Results also depend on shared state: the pen table, orientation, video attributes, priority
 * bitmap, shadow table and the switch for wide vectors. That state has to be set before the draw
 * it affects, and two of the tests put a changed global back themselves.
 */
#include "host/dirty_grid.h"
#include "video/drawgfx.h"
#include "video/drawgfxzoom.h"
#include "video/gfx.h"
#include "video_fixture.h"

#include "pixel_model.h"

#include <random>
#include <string>

namespace {

using DrawgfxTest = VideoTest;

TEST_F(DrawgfxTest, CodeAndColourWrapButAPenBaseDoesNot)
{
    // Counts that are powers of two and counts that are not: a wrap by mask must not stand in for the other.
    struct Case {
        // Each element is filled with its own code, so the drawn pixel names the element chosen.
        // With 6 elements code 10 wraps to 4, where masking with 5 would give 0; with 3 colours
        // colour 5 wraps to 2, giving 2 * 16 + 4 = 36. In the pen-base mode the 300 is added as it
        // stands, however few colours the set has.
        int elements, colours;
        int mode;
        uint32_t code, color;
        uint32_t expected;
    } cases[] = {
        {8, 4, PEN_MODE_SOLID, 10, 5, 1 * 16 + 2},   // element 2, colour 1
        {6, 3, PEN_MODE_SOLID, 10, 5, 2 * 16 + 4},   // element 4, colour 2
        {8, 4, PEN_MODE_SOLID_BASE, 3, 300, 303},     // pen base 300 plus pixel 3
        {6, 3, PEN_MODE_SOLID_BASE, 9, 300, 303},
    };
    for (const Case& c : cases) {
        TestElements e(2, 2, c.elements, 16, Machine->colortable_pens, c.colours);
        for (int code = 0; code < c.elements; code++)
            e.fill(code, uint8_t(code));
        Bitmap* b = bitmap(8, 8, 16);
        drawgfx(b, &e.gfx, c.code, c.color, 0, 0, 1, 1, nullptr, c.mode, 0);
        EXPECT_EQ(pixel_at(b, 1, 1), c.expected) << c.elements << " elements, mode " << c.mode;
        EXPECT_EQ(pixel_at(b, 0, 0), 0u);
        EXPECT_TRUE(border_intact(b));
    }
}

TEST_F(DrawgfxTest, MissingElementOrColourTableShowsAMessageAndDrawsNothing)
{
    TestElements e(2, 2, 1, 16, nullptr, 0);
    e.fill(0, 3);
    Bitmap* b = bitmap(4, 4, 16);
    drawgfx(b, nullptr, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_SOLID, 0);
    EXPECT_EQ(popup(), "drawgfx() gfx == 0");
    drawgfx(b, &e.gfx, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_SOLID, 0);
    EXPECT_EQ(popup(), "drawgfx() gfx->colortable == 0");
    EXPECT_EQ(pixel_at(b, 0, 0), 0u);
    // A pen base needs no colour table, so the same element now draws: base 7 plus pixel 3 is 10.
    // The colour count of 0 does not matter either, as a base is not wrapped.
    drawgfx(b, &e.gfx, 0, 7, 0, 0, 0, 0, nullptr, PEN_MODE_SOLID_BASE, 0);
    EXPECT_EQ(pixel_at(b, 0, 0), 10u);
}

TEST_F(DrawgfxTest, EmptyElementSetsAndColourlessSetsAreDropped)
{
    // A count of 0 cannot be a divisor when a code or colour is wrapped. The first set has no
    // element to pick and the second no colour, so each draw must be dropped before that step.
    TestElements none(2, 2, 0, 16, Machine->colortable_pens, 4);
    TestElements colourless(2, 2, 1, 16, Machine->colortable_pens, 0);
    Bitmap* b = bitmap(4, 4, 16, 9);
    drawgfx(b, &none.gfx, 5, 0, 0, 0, 0, 0, nullptr, PEN_MODE_SOLID_BASE, 0);
    drawgfx(b, &colourless.gfx, 0, 3, 0, 0, 0, 0, nullptr, PEN_MODE_SOLID, 0);
    EXPECT_EQ(pixels_of(b), std::vector<uint32_t>(16, 9));
}

TEST_F(DrawgfxTest, PenUsageShortcuts)
{
    TestElements e(4, 4, 3, 16, Machine->colortable_pens, 1);
    e.fill(0, 15);   // only the transparent pen
    e.fill(1, 2);    // never the transparent pen
    e.fill(2, 15);
    e.with_pen_usage();
    struct Case {
        // In the key-pen mode the last argument is one pen number; in the key-mask mode it is a
        // set of pens, one bit each. Element 1 uses only pen 2, bit 0x0004, so mask 0x0003 leaves
        // it visible and mask 0x0004 hides it whole. Element 0 uses only pen 15, bit 0x8000.
        int mode;
        uint32_t code;
        int transparent;
        bool drawn;
    } cases[] = {
        {PEN_MODE_KEY_PEN, 0, 15, false},
        {PEN_MODE_KEY_PEN, 1, 15, true},
        {PEN_MODE_KEY_MASK, 0, 0x8000, false},
        {PEN_MODE_KEY_MASK, 1, 0x0003, true},
        {PEN_MODE_KEY_MASK, 1, 0x0004, false},
        // A transparent pen no pixel can hold is not folded onto pen 15 (47 & 31 == 15).
        {PEN_MODE_KEY_PEN, 2, 47, true},
    };
    for (const Case& c : cases) {
        Bitmap* b = bitmap(4, 4, 16, 0x77);
        drawgfx(b, &e.gfx, c.code, 0, 0, 0, 0, 0, nullptr, c.mode, c.transparent);
        EXPECT_EQ(pixel_at(b, 2, 2) != 0x77, c.drawn) << c.mode << " " << c.code << " " << c.transparent;
    }
}

TEST_F(DrawgfxTest, ClippingNeverShiftsThePictureAndTheCallersClipStaysUnchanged)
{
    TestElements e(16, 1, 1, 16, nullptr, 0);
    for (int x = 0; x < 16; x++)
        e.set(0, x, 0, uint8_t(x));
    Bitmap* b = bitmap(20, 2, 8, 0xee);
    drawgfx(b, &e.gfx, 0, 0x10, 1, 0, -5, 0, nullptr, PEN_MODE_SOLID_BASE, 0);
    // Flipped and placed at -5, the element has five columns cut off on the left, so column 0
    // shows pixel 15 - 5 = 10 and column 10 shows pixel 0. Starting again at the first visible
    // column would show 15 here.
    EXPECT_EQ(pixel_at(b, 0, 0), 0x10u + 10);
    EXPECT_EQ(pixel_at(b, 10, 0), 0x10u + 0);
    EXPECT_EQ(pixel_at(b, 11, 0), 0xeeu);
    // The clip cuts on the left and reaches far past the right edge. Column 3 must show pixel 3,
    // not pixel 0, and max_x must still be 100 afterwards, not the 19 that the bitmap's width
    // would cut it to.
    const Rectangle clip{3, 100, 1, 1};
    drawgfx(b, &e.gfx, 0, 0x40, 0, 0, 0, 1, &clip, PEN_MODE_SOLID_BASE, 0);
    EXPECT_EQ(pixel_at(b, 2, 1), 0xeeu);
    EXPECT_EQ(pixel_at(b, 3, 1), 0x43u);
    EXPECT_EQ(pixel_at(b, 15, 1), 0x4fu);
    EXPECT_EQ(pixel_at(b, 16, 1), 0xeeu);
    EXPECT_EQ(clip.min_x, 3);
    EXPECT_EQ(clip.max_x, 100);
    EXPECT_TRUE(border_intact(b));
}

TEST_F(DrawgfxTest, RefusedModesShowTheirMessageOnlyWhenSomethingIsVisible)
{
    TestElements e(2, 2, 1, 16, Machine->colortable_pens, 1);
    Bitmap* b = bitmap(4, 4, 16, 5);
    // A minimum above its maximum makes the clip empty, so the refused mode has nothing to draw
    // and shows no message.
    const Rectangle empty{3, 2, 0, 3};
    drawgfx(b, &e.gfx, 0, 0, 0, 0, 0, 0, &empty, PEN_MODE_OR_REMAP, 0);
    EXPECT_EQ(popup(), "");
    drawgfx(b, &e.gfx, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_OR_REMAP, 0);
    EXPECT_EQ(popup(), "drawgfx pen mode not supported");
    // Without clearing, the text left by drawgfx would still be there when the message of pdrawgfx
    // is checked.
    ui_popup_clear();
    priority_layer_bitmap = bitmap(4, 4, 8);
    pdrawgfx(b, &e.gfx, 0, 0, 0, 0, 0, 0, nullptr, 13, 0, 0);
    EXPECT_EQ(popup(), "pdrawgfx pen mode not supported");
    EXPECT_EQ(pixels_of(b), std::vector<uint32_t>(16, 5));
}

TEST_F(DrawgfxTest, AlphaModesIntoAnEightBitBitmapDrawNothing)
{
    direct_color_active = 1;
    TestElements e(2, 2, 1, 16, Machine->colortable_pens, 1);
    e.fill(0, 3);
    Bitmap* b = bitmap(2, 2, 8, 9);
    drawgfx(b, &e.gfx, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_ALPHA, 0);
    EXPECT_EQ(pixels_of(b), std::vector<uint32_t>(4, 9));
    // The draw is dropped silently; an empty message tells this apart from a refused mode, which
    // leaves the pixels alone too.
    EXPECT_EQ(popup(), "");
}

TEST_F(DrawgfxTest, PdrawgfxAlwaysRefusesIndex31ButTheMaskVariantDoesNot)
{
    TestElements e(1, 1, 1, 16, Machine->colortable_pens, 1);
    e.fill(0, 4);
    // The low five bits of the priority byte are an index tested against the mask, here 0, to
    // which pdrawgfx adds index 31. A drawn pixel sets those five bits and clears bit 7: 0x65 has
    // index 5 and becomes 0x7f, while 0x85 becomes 0x1f. Bit 7 also sends the pen through the
    // shadow table, so pen 4 is stored as 0x104.
    struct Case {
        bool mask_variant;
        uint8_t priority_before;
        bool drawn;
        uint8_t priority_after;
    } cases[] = {
        {false, 31, false, 31},
        {false, 0x65, true, 0x7f},
        {true, 31, true, 31},
        {false, 0x85, true, 0x1f},   // shadowed through the table
    };
    std::vector<uint16_t> shadow(PALETTE_SHADOW_TABLE_SIZE);
    for (size_t i = 0; i < shadow.size(); i++)
        shadow[i] = uint16_t(i + 0x100);
    // The global must not go on pointing into the local vector after the test. A failing ASSERT in
    // the loop would return at once and skip the restore at the end, so the checks there have to
    // stay EXPECT.
    uint16_t* saved_shadow = palette_shadow_table;
    palette_shadow_table = shadow.data();
    for (const Case& c : cases) {
        Bitmap* b = bitmap(1, 1, 16, 0x99);
        priority_layer_bitmap = bitmap(1, 1, 8, c.priority_before);
        if (c.mask_variant)
            pdrawgfxmask(b, &e.gfx, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_KEY_PEN, 15, 0);
        else
            pdrawgfx(b, &e.gfx, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_KEY_PEN, 15, 0);
        const uint32_t expected = !c.drawn ? 0x99u : (c.priority_before & 0x80) ? 0x104u : 4u;
        EXPECT_EQ(pixel_at(b, 0, 0), expected) << int(c.priority_before);
        EXPECT_EQ(pixel_at(priority_layer_bitmap, 0, 0), c.priority_after) << int(c.priority_before);
    }
    palette_shadow_table = saved_shadow;
}

TEST_F(DrawgfxTest, ColourKeyNeedsTheGameColourTable)
{
    TestElements e(2, 1, 1, 4, Machine->colortable_pens, 1);
    e.set(0, 0, 0, 1);
    e.set(0, 1, 0, 2);
    Bitmap* b = bitmap(2, 1, 16, 7);
    // No game colour table: the draw is dropped, not read from a null table.
    drawgfx(b, &e.gfx, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_KEY_COLOR, 0);
    EXPECT_EQ(pixels_of(b), (std::vector<uint32_t>{7, 7}));
}

TEST_F(DrawgfxTest, FlipXOrientationMirrorsPositionAndClip)
{
    Machine->orientation = ORIENT_FLIP_X;
    TestElements e(16, 1, 1, 16, nullptr, 0);
    for (int x = 0; x < 16; x++)
        e.set(0, x, 0, uint8_t(x + 1));
    Bitmap* b = bitmap(384, 1, 16);
    // Game position 0 becomes 384 - 16 - 0 = 368 and the flip is toggled, so element pixel 0,
    // holding 1, lands on column 383. The clip below mirrors in the same way: 0 to 99 becomes 284
    // to 383.
    drawgfx(b, &e.gfx, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_SOLID_BASE, 0);
    EXPECT_EQ(pixel_at(b, 383, 0), 1u);
    EXPECT_EQ(pixel_at(b, 368, 0), 16u);
    EXPECT_EQ(pixel_at(b, 367, 0), 0u);
    const Rectangle clip{0, 99, 0, 0};
    Bitmap* f = bitmap(384, 1, 16);
    bitmap_fill_rect(f, 3, &clip);
    EXPECT_EQ(pixel_at(f, 283, 0), 0u);
    EXPECT_EQ(pixel_at(f, 284, 0), 3u);
    EXPECT_EQ(pixel_at(f, 383, 0), 3u);
}

TEST_F(DrawgfxTest, FillStoresThePenAtEachDepth)
{
    struct Case {
        // 0x1212 has two equal bytes and 0x1234 two different ones, so filling a 16-bit row byte
        // by byte would pass the first and fail the second. Depth 15 stores all sixteen bits of
        // -1, and depth 8 keeps the low byte of 0x1ff.
        int depth;
        int pen;
        uint32_t stored;
    } cases[] = {{16, 0x1212, 0x1212}, {16, 0x1234, 0x1234}, {15, -1, 0xffff}, {32, 1, 1},
                 {32, 0, 0},           {8, 0x1ff, 0xff}};
    for (const Case& c : cases) {
        Bitmap* b = bitmap(13, 5, c.depth, 0x55);
        const Rectangle clip{-4, 40, 1, 3};
        bitmap_fill_rect(b, c.pen, &clip);
        for (int y = 0; y < 5; y++)
            for (int x = 0; x < 13; x++)
                ASSERT_EQ(pixel_at(b, x, y), (y >= 1 && y <= 3) ? c.stored : 0x55u) << c.depth << " " << c.pen;
        bitmap_fill_rect(b, c.pen, nullptr);
        EXPECT_EQ(pixels_of(b), std::vector<uint32_t>(65, c.stored));
        EXPECT_TRUE(border_intact(b)) << c.depth;
    }
}

class DirtyMarkingTest : public VideoTest {
protected:
    void SetUp() override
    {
        VideoTest::SetUp();
        definition.video_attributes |= VIDEO_DIRTY_MARKING;
        Machine->visible_rect_screen = Rectangle{0, 63, 0, 31};
        osd_set_dirty_mode(1);
    }
    void TearDown() override
    {
        // Dirty mode goes off before the base fixture is torn down, so it does not stay on for
        // tests that run later in the same process.
        osd_set_dirty_mode(0);
        VideoTest::TearDown();
    }
    static int marked_blocks()
    {
        // Blocks are 16 pixels square, so a 64x32 bitmap has 4 by 2 of them. The count looks at 8
        // by 4, which also catches marks made beyond the bitmap.
        int n = 0;
        for (int by = 0; by < 4; by++)
            for (int bx = 0; bx < 8; bx++)
                n += osd_dirty_block(bx, by);
        return n;
    }
};

TEST_F(DirtyMarkingTest, DrawsAndFillsMarkTheClippedRectangle)
{
    TestElements e(8, 8, 1, 16, Machine->colortable_pens, 1);
    e.fill(0, 15);
    e.with_pen_usage();
    Bitmap* b = bitmap(64, 32, 16);
    // Drawn at x 12-19, y -4..3: blocks (0,0) and (1,0).
    drawgfx(b, &e.gfx, 0, 0, 0, 0, 12, -4, nullptr, PEN_MODE_SOLID, 0);
    EXPECT_EQ(osd_dirty_block(0, 0) + osd_dirty_block(1, 0), 2);
    EXPECT_EQ(marked_blocks(), 2);
    osd_clear_dirty();
    // Wholly inside, at x 36-43, y 12-19: blocks (2,0) and (2,1).
    drawgfx(b, &e.gfx, 0, 0, 0, 0, 36, 12, nullptr, PEN_MODE_SOLID, 0);
    EXPECT_EQ(osd_dirty_block(2, 0) + osd_dirty_block(2, 1), 2);
    EXPECT_EQ(marked_blocks(), 2);
    osd_clear_dirty();
    // Every pen transparent: dropped before the core, nothing marked.
    drawgfx(b, &e.gfx, 0, 0, 0, 0, 40, 20, nullptr, PEN_MODE_KEY_PEN, 15);
    EXPECT_EQ(marked_blocks(), 0);
    // A refused mode is still marked.
    drawgfx(b, &e.gfx, 0, 0, 0, 0, 40, 20, nullptr, PEN_MODE_OR_REMAP, 0);
    EXPECT_EQ(osd_dirty_block(2, 1), 1);
    osd_clear_dirty();
    // Columns 50 to 70 are cut at 63 and stay in block column 3; an uncut rectangle would also
    // reach column 4. Rows 17 and 18 lie in block row 1.
    const Rectangle clip{50, 70, 17, 18};
    bitmap_fill_rect(b, 1, &clip);
    EXPECT_EQ(osd_dirty_block(3, 1), 1);
    EXPECT_EQ(marked_blocks(), 1);
    // Dirty mode itself is still on here, so this shows that the game's video attribute alone is
    // enough to stop the marking.
    definition.video_attributes &= ~VIDEO_DIRTY_MARKING;
    osd_clear_dirty();
    bitmap_fill_rect(b, 1, nullptr);
    EXPECT_EQ(marked_blocks(), 0);
}

TEST_F(DrawgfxTest, AColourSliceRunningPastTheColourTableIsNotRead)
{
    definition.video_attributes |= VIDEO_RGB_DIRECT;   // no fold into pen-base modes
    // The whole slice of 16 entries must fit, not just the pens in use: 240 + 16 = 256 is
    // accepted, 250 + 16 = 266 is not, although pixel 3 would read only entry 253. The zoomed draw
    // follows the same rule, and its key of 0 does not hide pixel 3.
    TestElements fits(2, 1, 1, 16, Machine->colortable_pens + 240, 1);
    TestElements past(2, 1, 1, 16, Machine->colortable_pens + 250, 1);
    fits.fill(0, 3);
    past.fill(0, 3);
    Bitmap* b = bitmap(2, 1, 16, 0x77);
    drawgfx(b, &past.gfx, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_SOLID, 0);
    drawgfxzoom(b, &past.gfx, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_KEY_PEN, 0, 0x20000, 0x10000);
    EXPECT_EQ(pixels_of(b), (std::vector<uint32_t>{0x77, 0x77}));
    drawgfx(b, &fits.gfx, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_SOLID, 0);
    EXPECT_EQ(pixels_of(b), (std::vector<uint32_t>{243, 243}));
}

TEST_F(DrawgfxTest, IdentityColourTablesDrawByPenBase)
{
    // Entries 32.. of the pen table hold other values than their index: the fold to a pen base shows by
    // drawing the index, the table lookup by drawing the entry.
    for (uint32_t i = 0; i < palette_total_entries; i++)
        Machine->pen_table[i] = i + 1000;
    TestElements e(1, 1, 1, 16, Machine->colortable_pens + 32, 4);
    e.fill(0, 2);
    struct Case {
        // Colour 3 and pixel 2 select table entry 32 + 3 * 16 + 2 = 82. A folded draw stores 82
        // itself, while the direct-colour attribute prevents the fold and stores the entry's
        // value, 1082.
        uint32_t attributes;
        int depth;
        uint32_t expected;
    } cases[] = {
        {0, 16, 32 + 3 * 16 + 2},                                  // folded: pen base 80, pixel 2
        {0, 15, 32 + 3 * 16 + 2},
        {VIDEO_RGB_DIRECT, 16, 1000 + 32 + 3 * 16 + 2},            // the table is looked up
    };
    for (const Case& c : cases) {
        definition.video_attributes = c.attributes;
        Bitmap* b = bitmap(1, 1, c.depth);
        drawgfx(b, &e.gfx, 0, 3, 0, 0, 0, 0, nullptr, PEN_MODE_SOLID, 0);
        EXPECT_EQ(pixel_at(b, 0, 0), c.expected) << c.attributes << " " << c.depth;
    }
}

// Opaque and transparent-pen draws wholly inside the bitmap and its clip, and cut by an edge or by the clip,
// at the widths of the row loops' strips and around them, with each flip, depth and colour route (the fold to
// a pen base, the table looked up, a pen base given), against the per-pixel model; through the row loops for
// any host, and through the 256-bit ones as well where this host has them.
TEST_F(DrawgfxTest, OpaqueAndKeyPenDrawsMatchThePerPixelModelInsideAndAcrossEdges)
{
    // Puts the global switch back when the test ends, including when a failed ASSERT returns from
    // the middle of the loops. The saved value also tells the outer loop whether the wide rows can
    // be run at all.
    struct WideVectorsRestored {
        bool host = blit_wide_vectors;
        ~WideVectorsRestored() { blit_wide_vectors = host; }
    } restored;
    for (bool wide : {false, true}) {
        if (wide && !restored.host)
            continue;
        blit_wide_vectors = wide;
        SCOPED_TRACE(wide ? "256-bit rows" : "rows for any host");
        // Pens that are not their own index, so that a lookup and a fold draw differently.
        for (uint32_t i = 0; i < palette_total_entries; i++)
            Machine->pen_table[i] = (i * 3 + 1000) & 0x1ffff;
        // Chosen so that the three colour routes start at different pens for pixel 0: the fold at
        // 16 + 2 * 16 = 48, the lookup at entry 48, which holds 1144, and the given base at 300.
        constexpr int TABLE_START = 16, COLOUR = 2, PEN_BASE = 300, TRANSPARENT = 5;
        struct Placement {
            const char* name;
            int sx, sy;
            bool clipped;   // a clip one pixel short of the element's right and bottom edges
        };
        // The bitmap is 4 wider and 2 higher than the element, so the first place leaves a margin
        // on every side. The second cuts three columns and one row, which removes an element of
        // width 1 or height 1 completely. The third leaves an empty clip for those same sizes.
        const Placement placements[] = {{"inside", 2, 1, false}, {"cut left and top", -3, -1, false},
                                        {"cut by the clip", 2, 1, true}};
        std::mt19937 rng(21);
        for (int width : {1, 7, 8, 9, 15, 16, 17, 24, 33})
            for (int height : {1, 5, 16}) {
                TestElements e(width, height, 2, 16, Machine->colortable_pens + TABLE_START, 4);
                for (int y = 0; y < height; y++)
                    for (int x = 0; x < width; x++)
                        e.set(1, x, y, uint8_t(rng() % 3 == 0 ? TRANSPARENT : rng() % 16));
                e.with_pen_usage();
                for (int mode : {PEN_MODE_SOLID, PEN_MODE_SOLID_BASE, PEN_MODE_KEY_PEN, PEN_MODE_KEY_PEN_BASE})
                    for (uint32_t attributes : {0u, VIDEO_RGB_DIRECT})
                        for (int depth : {8, 16, 32})
                            for (int flips = 0; flips < 4; flips++)
                                for (const Placement& at : placements) {
                                    definition.video_attributes = attributes;
                                    const int flipx = flips & 1, flipy = flips >> 1;
                                    const int bw = width + 4, bh = height + 2;
                                    Bitmap* b = bitmap(bw, bh, depth);
                                    // A random background shows up a pixel that is written where
                                    // it should have been skipped; the expected bitmap is copied
                                    // from it before the draw.
                                    for (int y = 0; y < bh; y++)
                                        for (int x = 0; x < bw; x++)
                                            set_pixel(b, x, y, model_truncate(depth, rng()));
                                    std::vector<uint32_t> expected = pixels_of(b);
                                    const Rectangle clip{0, at.sx + width - 2, 0, at.sy + height - 2};
                                    const bool base = mode == PEN_MODE_SOLID_BASE || mode == PEN_MODE_KEY_PEN_BASE;
                                    const uint32_t color = base ? PEN_BASE : COLOUR;
                                    drawgfx(b, &e.gfx, 1, color, flipx, flipy, at.sx, at.sy,
                                            at.clipped ? &clip : nullptr, mode, TRANSPARENT);

                                    const bool folded = !(attributes & VIDEO_RGB_DIRECT);
                                    const uint32_t index = TABLE_START + COLOUR * 16;
                                    // For pixel 3 the base route gives 303, the fold 51, and the
                                    // lookup entry 51, which holds 51 * 3 + 1000 = 1153.
                                    auto pen = [&](uint32_t v) {
                                        return base ? PEN_BASE + v : folded ? index + v : Machine->pen_table[index + v];
                                    };
                                    const bool keyed = mode == PEN_MODE_KEY_PEN || mode == PEN_MODE_KEY_PEN_BASE;
                                    const PixelRule rule{keyed ? BlitStem::keypen : BlitStem::solid, depth,
                                                         TRANSPARENT, 0, 0, nullptr, 0, 0, false};
                                    for (int y = 0; y < height; y++)
                                        for (int x = 0; x < width; x++) {
                                            // The model goes from element pixel to bitmap
                                            // position: with width 8, flipx and sx = 2, element
                                            // column 0 lands on bitmap column 9.
                                            const int bx = at.sx + (flipx ? width - 1 - x : x);
                                            const int by = at.sy + (flipy ? height - 1 - y : y);
                                            const bool visible =
                                                bx >= 0 && by >= 0 && bx < bw && by < bh &&
                                                (!at.clipped || (bx <= clip.max_x && by <= clip.max_y));
                                            if (!visible)
                                                continue;
                                            // A placeholder, since these draws use no priority and
                                            // the rule still takes a priority byte by reference.
                                            uint8_t p = 0;
                                            model_pixel(rule, false, 0,
                                                        e.data[size_t(e.gfx.char_modulo + y * width + x)], pen,
                                                        expected[size_t(by * bw + bx)], p);
                                        }
                                    const std::string where = std::to_string(width) + "x" + std::to_string(height) +
                                                              " mode " + std::to_string(mode) + " attributes " +
                                                              std::to_string(attributes) + " depth " +
                                                              std::to_string(depth) + " flips " +
                                                              std::to_string(flips) + " " + at.name;
                                    ASSERT_EQ(pixels_of(b), expected) << where;
                                    ASSERT_TRUE(border_intact(b)) << where;
                                }
            }
    }
}

// The short path for whole elements takes only what lies wholly inside the bitmap: flush with the right or
// bottom edge it draws the whole element, one pixel further the cut-off column or row is left out and the
// spare border keeps its sentinel.
TEST_F(DrawgfxTest, WholeElementsFlushWithTheEdgesAndOnePastThem)
{
    constexpr int W = 24, H = 16, EW = 8, EH = 8;
    TestElements e(EW, EH, 1, 16, Machine->colortable_pens, 16);
    // Pixels run from 1 to 13, so 0 can only be background, and none equals the key 0xff passed
    // below. Both modes must therefore give the same picture.
    for (int y = 0; y < EH; y++)
        for (int x = 0; x < EW; x++)
            e.set(0, x, y, uint8_t(1 + (x + 2 * y) % 13));
    // The last start that fits is 24 - 8 = 16 across and 16 - 8 = 8 down. From column 17 the
    // element covers 17 to 24, and column 24 is already outside.
    struct Place {
        const char* name;
        int sx, sy;
    } places[] = {{"flush right", W - EW, 3},        {"one past right", W - EW + 1, 3},
                  {"flush bottom", 5, H - EH},       {"one past bottom", 5, H - EH + 1},
                  {"flush corner", W - EW, H - EH},  {"one past corner", W - EW + 1, H - EH + 1}};
    for (const Place& p : places)
        for (int mode : {PEN_MODE_SOLID_BASE, PEN_MODE_KEY_PEN_BASE})
            for (int depth : {8, 16, 32}) {
                Bitmap* b = bitmap(W, H, depth);
                drawgfx(b, &e.gfx, 0, 0, 0, 0, p.sx, p.sy, nullptr, mode, 0xff);
                std::vector<uint32_t> expected(size_t(W * H), 0);
                // The column test is more than a bounds check on the vector: in the flat array,
                // column 24 of one row is column 0 of the next, so the cut-off pixel would turn up
                // there.
                for (int y = 0; y < EH; y++)
                    for (int x = 0; x < EW; x++)
                        if (p.sx + x < W && p.sy + y < H)
                            expected[size_t((p.sy + y) * W + p.sx + x)] = 1 + uint32_t(x + 2 * y) % 13;
                EXPECT_EQ(pixels_of(b), expected) << p.name << " mode " << mode << " depth " << depth;
                EXPECT_TRUE(border_intact(b)) << p.name << " mode " << mode << " depth " << depth;
            }
}

// Mode 12 compares the pixel value with the whole transparent colour: 0x100 keys no pixel, 0 keys pixel 0.
TEST_F(DrawgfxTest, AlphaKeysWithTheWholeTransparentColour)
{
    direct_color_active = 1;
    alpha_table_init();   // the source row whole, the destination's nothing: a blend is the pen itself
    TestElements e(4, 1, 1, 16, Machine->colortable_pens, 16);
    for (int x = 0; x < 4; x++)
        e.set(0, x, 0, uint8_t(x));
    for (int depth : {16, 32})
        for (int tc : {0x100, 0}) {
            // Cut to 8 bits, 0x100 would become 0 and wrongly hide pixel 0. The background 0x21 is
            // therefore expected only for key 0, at the first pixel, and with key 0x100 all four
            // pens are drawn.
            Bitmap* b = bitmap(4, 1, depth, 0x21);
            drawgfx(b, &e.gfx, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_ALPHA, tc);
            std::vector<uint32_t> expected;
            for (int v = 0; v < 4; v++)
                expected.push_back(v == tc ? 0x21u : Machine->colortable_pens[v]);
            EXPECT_EQ(pixels_of(b), expected) << "depth " << depth << " key " << tc;
        }
}

}  // namespace
