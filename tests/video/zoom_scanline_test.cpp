/*
 * Draws small elements with the zooming calls and runs of pixels with the scanline calls, then
 * compares the resulting bitmaps pixel by pixel with expected values. In the zoom tests the
 * element's column x holds the value x + 1, so a drawn pixel tells which source column was
 * sampled. Orientation, pen draw modes, alpha rows and the priority bitmap are globals that the
 * draws read, so a test sets them after the base SetUp and before it draws. Bitmaps come from the
 * base class, which frees them in TearDown, and their sentinel border shows any write outside the
 * picture.
 */
#include "video/drawgfx.h"
#include "video/drawgfxzoom.h"
#include "video/gfx.h"
#include "video/scanline.h"
#include "video_fixture.h"

#include "pixel_model.h"

namespace {

class ZoomTest : public VideoTest {
protected:
    // The base SetUp must run first, since it allocates the palette tables that colortable_pens
    // belongs to. The element is a member built before that, which is why it starts with a null
    // colour table.
    void SetUp() override
    {
        VideoTest::SetUp();
        gfx.colortable = Machine->colortable_pens;
        for (int x = 0; x < 16; x++)
            element.set(0, x, 0, uint8_t(x + 1));
    }
    // Element columns shown left to right (pixel value - 1), -1 where nothing was drawn.
    std::vector<int> columns_shown(const Bitmap* b)
    {
        // Reads row 0 only and relies on a bitmap cleared to 0: an untouched pixel gives 0 - 1 =
        // -1, while value 1 gives column 0.
        std::vector<int> shown;
        for (int x = 0; x < b->width; x++)
            shown.push_back(int(pixel_at(b, x, 0)) - 1);
        return shown;
    }
    // One 16 x 1 element showing pixel values 1 to 16, its colour table set once the palette exists.
    TestElements element{16, 1, 1, 256, nullptr, 1};
    // An alias, not a copy: setting gfx.width in a test changes the element that is drawn.
    GfxElement& gfx = element.gfx;
};

TEST_F(ZoomTest, ColumnsFollowTheSixteenSixteenSampling)
{
    struct Case {
        int scalex;
        std::vector<int> plain, flipped;
    };
    // Sixteen times as wide: 256 columns, more than one strip of sampled columns.
    std::vector<int> wide_plain, wide_flipped;
    // The source step is 1/16 column, so 16 neighbouring pixels share a column: x 0-15 show column
    // 0 and x 16-31 show column 1.
    for (int x = 0; x < 256; x++) {
        wide_plain.push_back(x / 16);
        wide_flipped.push_back(15 - x / 16);
    }
    // The step is the element width over the drawn width, cut to 16 fraction bits. At 0xc000 the
    // 16 columns become 12 pixels with step 0x15555, and pixel 3 samples 3 * 0x15555 = 0x3ffff,
    // which is column 3 and not 4. Flipped lists are the plain ones reversed, because a flip walks
    // the same samples from the last one back.
    const Case cases[] = {
        {0x100000, wide_plain, wide_flipped},
        {0x8000, {0, 2, 4, 6, 8, 10, 12, 14}, {14, 12, 10, 8, 6, 4, 2, 0}},
        {0xc000, {0, 1, 2, 3, 5, 6, 7, 9, 10, 11, 13, 14}, {14, 13, 11, 10, 9, 7, 6, 5, 3, 2, 1, 0}},
        {0x18000,
         {0, 0, 1, 1, 2, 3, 3, 4, 5, 5, 6, 7, 7, 8, 9, 9, 10, 11, 11, 12, 13, 13, 14, 15},
         {15, 14, 13, 13, 12, 11, 11, 10, 9, 9, 8, 7, 7, 6, 5, 5, 4, 3, 3, 2, 1, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        for (int flip = 0; flip < 2; flip++) {
            const std::vector<int>& want = flip ? c.flipped : c.plain;
            Bitmap* b = bitmap(int(want.size()), 1, 16);
            // No element value is 0, so transparent colour 0 hides nothing, and with colour base 0
            // the raw values reach the bitmap.
            drawgfxzoom(b, &gfx, 0, 0, flip, 0, 0, 0, nullptr, PEN_MODE_KEY_PEN_BASE, 0, c.scalex, 0x10000);
            EXPECT_EQ(columns_shown(b), want) << c.scalex << " flip " << flip;
        }
    }
}

TEST_F(ZoomTest, ClippingNeverShiftsThePictureAndAlwaysStopsAtTheBitmap)
{
    Bitmap* b = bitmap(8, 1, 16);
    // Reaches far past the 8-pixel bitmap, so the draw has to cut the clip to the bitmap itself.
    const Rectangle clip{0, 100, 0, 0};
    drawgfxzoom(b, &gfx, 0, 0, 0, 0, -5, 0, &clip, PEN_MODE_KEY_PEN_BASE, 0, 0x20000, 0x10000);
    // At double width pixel 0 lies 5 pixels into the picture, and 5 / 2 gives column 2. Flipped,
    // it is pixel 31 - 5 = 26 of 32, which gives column 13.
    EXPECT_EQ(columns_shown(b)[0], 2);
    drawgfxzoom(b, &gfx, 0, 0, 1, 0, -5, 0, &clip, PEN_MODE_KEY_PEN_BASE, 0, 0x20000, 0x10000);
    EXPECT_EQ(columns_shown(b)[0], 13);
    // No clip rectangle: still clipped to the bitmap, on every side.
    Bitmap* small = bitmap(5, 1, 16);
    // The picture is 32 x 3 at (-7, -1), so it overhangs the 5 x 1 bitmap on all four sides. Pixel
    // 0 is 7 pixels in, at column 3.
    drawgfxzoom(small, &gfx, 0, 0, 0, 0, -7, -1, nullptr, PEN_MODE_KEY_PEN_BASE, 0, 0x20000, 0x30000);
    EXPECT_EQ(columns_shown(small), (std::vector<int>{3, 4, 4, 5, 5}));
    EXPECT_TRUE(border_intact(small));
    EXPECT_TRUE(border_intact(b));
}

TEST_F(ZoomTest, EntryChecksAndModes)
{
    Bitmap* b = bitmap(16, 1, 16, 0x50);
    // A zero scale returns before the null element is looked at, so no message appears.
    drawgfxzoom(b, nullptr, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_KEY_PEN, 0, 0, 0x10000);
    EXPECT_EQ(popup(), "");
    // With a real zoom a null element is ignored silently; only at natural size, below, does
    // drawgfx report it.
    drawgfxzoom(b, nullptr, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_KEY_PEN, 0, 0x8000, 0x10000);
    EXPECT_EQ(popup(), "");
    drawgfxzoom(b, &gfx, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_SOLID, 0, 0x8000, 0x10000);
    EXPECT_EQ(popup(), "drawgfxzoom unsupported trans 00");
    // Ages the previous message away, so that the next check can't see it.
    ui_popup_clear();
    drawgfxzoom(b, nullptr, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_KEY_PEN, 0, 0x10000, 0x10000);
    EXPECT_EQ(popup(), "drawgfx() gfx == 0");
    EXPECT_EQ(pixels_of(b), std::vector<uint32_t>(16, 0x50));
    // Natural size goes through drawgfx; a 7-wide element at 1/16 rounds to nothing.
    drawgfxzoom(b, &gfx, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_KEY_PEN, 3, 0x10000, 0x10000);
    EXPECT_EQ(pixel_at(b, 2, 0), 0x50u);
    EXPECT_EQ(pixel_at(b, 3, 0), 4u);
    // At scale 0x1000 the width is 7 / 16, less than half a pixel. Transparent colour 99 matches
    // no element value, so the unchanged bitmap is due to the size alone.
    gfx.width = 7;
    Bitmap* c = bitmap(4, 1, 16, 0x50);
    drawgfxzoom(c, &gfx, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_KEY_PEN, 99, 0x1000, 0x10000);
    EXPECT_EQ(pixels_of(c), std::vector<uint32_t>(4, 0x50));
    // Mode 4 tests bit (v & 31): pixel 1 is transparent under mask 2; the 7-wide element drawn 2 wide
    // shows columns 0 and 3.
    Bitmap* m = bitmap(2, 1, 16, 0x50);
    // 7 * 0x4925 = 0x20003, just over 2 pixels; the step of 3.5 then samples columns 0 and 3,
    // values 1 and 4. Mask 2 has only bit 1 set, which hides value 1.
    drawgfxzoom(m, &gfx, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_KEY_MASK, 2, 0x4925, 0x10000);
    EXPECT_EQ(pixels_of(m), (std::vector<uint32_t>{0x50, 4}));
}

TEST_F(ZoomTest, EveryPenModeKeepsItsRuleWhenZoomed)
{
    // Half width shows element columns 0, 2, ..., 14: pixel values 1, 3, ..., 15 over a destination of 0x50.
    // Value 7's pen is 0x33, so a colour key differs from a pen key.
    constexpr uint32_t D = 0x50, SHADOWED = 0x66, COLOR = 0x100, PEN7 = 0x33;
    // Written through pen_table but read by the draws through gfx.colortable, as the PEN7 results
    // below show.
    Machine->pen_table[7] = PEN7;
    palette_shadow_table[D] = SHADOWED;
    for (uint32_t v = 0; v < 16; v++)
        pen_draw_modes[v] = PEN_DRAW_NORMAL;
    pen_draw_modes[5] = PEN_DRAW_SHADOW;
    pen_draw_modes[7] = PEN_DRAW_SKIP;
    // Alpha rows that halve both colours: a blend of a pen below 32 over 0x50 gives pen / 2 + 0x28.
    alpha_table_init();
    alpha_source_row = alpha_table[128];
    alpha_dest_row = alpha_table[128];
    direct_color_active = 1;
    // The base modes write or OR COLOR with the raw value, so value 7 gives COLOR + 7 and not its
    // pen. The full alpha row blends each colour field apart: pen 0x33 has low five bits 19,
    // halved to 9, plus 8 from D, and a next field of 0 + 1, giving 0x31 where plain addition
    // would give 0x41.
    struct Case {
        int mode;
        int transparent_color;
        std::vector<uint32_t> want;
    } cases[] = {
        {PEN_MODE_KEY_PEN, 3, {1, D, 5, PEN7, 9, 11, 13, 15}},
        {PEN_MODE_KEY_PEN_BASE, 3, {COLOR + 1, D, COLOR + 5, COLOR + 7, COLOR + 9, COLOR + 11, COLOR + 13, COLOR + 15}},
        {PEN_MODE_KEY_MASK, (1 << 5) | (1 << 9), {1, 3, D, PEN7, D, 11, 13, 15}},
        {PEN_MODE_KEY_COLOR, 7, {1, 3, 5, D, 9, 11, 13, 15}},
        {PEN_MODE_DRAW_TABLE, 1, {D, 3, SHADOWED, D, 9, 11, 13, 15}},
        {PEN_MODE_DRAW_TABLE_BASE, 1, {D, COLOR + 3, SHADOWED, D, COLOR + 9, COLOR + 11, COLOR + 13, COLOR + 15}},
        {PEN_MODE_OR_BASE, 3, {0x151, D, 0x155, 0x157, 0x159, 0x15b, 0x15d, 0x15f}},
        {PEN_MODE_ALPHA_PEN, 3 | (9 << 8), {1, D, 5, PEN7, 0x2c, 11, 13, 15}},
        {PEN_MODE_ALPHA, 3, {0x28, D, 0x2a, 0x31, 0x2c, 0x2d, 0x2e, 0x2f}},
    };
    for (const Case& c : cases) {
        Bitmap* b = bitmap(8, 1, 16, D);
        drawgfxzoom(b, &gfx, 0, COLOR, 0, 0, 0, 0, nullptr, c.mode, c.transparent_color, 0x8000, 0x10000);
        EXPECT_EQ(pixels_of(b), c.want) << "mode " << c.mode;
    }
    // TearDown resets the draw modes and direct_color_active but not the alpha state, so that is
    // initialised again here.
    alpha_table_init();
}

TEST_F(ZoomTest, PriorityRulesOfTheZoomedPath)
{
    // All cases pass a priority mask of 0. A byte whose low five bits are 31 still blocks
    // pdrawgfxzoom, but not the mask variant. Only those five bits count for the test (0x85 acts
    // as 5), yet a drawn pixel replaces the whole byte with priority_write_value, 31 from SetUp.
    struct Case {
        bool mask_variant;
        uint8_t before;
        bool drawn;
        uint8_t after;
    } cases[] = {
        {false, 0x1f, false, 0x1f}, {false, 0x85, true, 0x1f}, {false, 0x65, true, 0x1f}, {true, 0x1f, true, 0x1f},
    };
    for (const Case& c : cases) {
        Bitmap* b = bitmap(1, 1, 16, 0x50);
        priority_layer_bitmap = bitmap(1, 1, 8, c.before);
        if (c.mask_variant)
            pdrawgfxmaskzoom(b, &gfx, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_KEY_PEN, 0, 0x1000, 0x10000, 0);
        else
            pdrawgfxzoom(b, &gfx, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_KEY_PEN, 0, 0x1000, 0x10000, 0);
        EXPECT_EQ(pixel_at(b, 0, 0), c.drawn ? 1u : 0x50u) << int(c.before);
        EXPECT_EQ(pixel_at(priority_layer_bitmap, 0, 0), c.after) << int(c.before);
    }
    // A transparent pixel leaves its byte; without a priority bitmap the draw is plain.
    Bitmap* b = bitmap(1, 1, 16, 0x50);
    priority_layer_bitmap = bitmap(1, 1, 8, 0x03);
    // At scale 0x1000 the element is one pixel wide and shows value 1, which is the transparent
    // colour here.
    pdrawgfxzoom(b, &gfx, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_KEY_PEN, 1, 0x1000, 0x10000, 0);
    EXPECT_EQ(pixel_at(priority_layer_bitmap, 0, 0), 0x03u);
    priority_layer_bitmap = nullptr;
    // Even a mask with every bit set blocks nothing when there is no priority bitmap.
    pdrawgfxzoom(b, &gfx, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_KEY_PEN, 0, 0x1000, 0x10000, 0xffffffff);
    EXPECT_EQ(pixel_at(b, 0, 0), 1u);
}

using ScanlineTest = VideoTest;

TEST_F(ScanlineTest, DrawRulesAndPlacement)
{
    // Positions are stored coordinates: axes swap first, then mirror against the 10 x 6 extents.
    // Under ROT90 (1, 2) becomes (2, 1) and then x = 9 - 2 = 7; under ROT270 y = 5 - 1 = 4. A
    // transparent value of -1 skips nothing.
    struct Case {
        int orientation;
        int x, y;
        int transparent;
        std::vector<std::pair<int, int>> positions;   // where elements 0, 1, 2, 3 land (-1: skipped)
    } cases[] = {
        {ROT0, 1, 2, -1, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
        {ROT0, 1, 2, 0, {{-1, -1}, {2, 2}, {-1, -1}, {4, 2}}},
        {ORIENT_FLIP_X, 0, 1, -1, {{9, 1}, {8, 1}, {7, 1}, {6, 1}}},
        {ORIENT_SWAP_XY, 1, 2, -1, {{2, 1}, {2, 2}, {2, 3}, {2, 4}}},
        {ROT90, 1, 2, -1, {{7, 1}, {7, 2}, {7, 3}, {7, 4}}},
        {ROT270, 1, 2, -1, {{2, 4}, {2, 3}, {2, 2}, {2, 1}}},
    };
    const uint8_t run[] = {0, 5, 0, 7};
    for (const Case& c : cases) {
        Machine->orientation = c.orientation;
        // The background of 0x99 makes a drawn 0 differ from a skipped one.
        Bitmap* b = bitmap(10, 6, 16, 0x99);
        scanline_draw_from8(b, c.x, c.y, 4, run, nullptr, c.transparent);
        std::vector<uint32_t> expected(60, 0x99);
        for (int i = 0; i < 4; i++)
            if (c.positions[size_t(i)].first >= 0)
                expected[size_t(c.positions[size_t(i)].second * 10 + c.positions[size_t(i)].first)] = run[i];
        EXPECT_EQ(pixels_of(b), expected) << c.orientation << " " << c.transparent;
        EXPECT_TRUE(border_intact(b));
    }
}

TEST_F(ScanlineTest, WidthsPensAndReads)
{
    Bitmap* b8 = bitmap(4, 1, 8);
    const uint16_t wide[] = {0x1234};
    // Without a pen table the value itself is stored, cut to the bitmap's depth: 0x1234 leaves
    // 0x34.
    scanline_draw_from16(b8, 0, 0, 1, wide, nullptr, -1);
    EXPECT_EQ(pixel_at(b8, 0, 0), 0x34u);
    // The run's values index this table directly, so it needs 0x1235 entries for 0x1234 to be in
    // range.
    std::vector<uint32_t> pens(0x1235, 0);
    pens[0x1234] = 0xabcd;
    scanline_draw_from16(b8, 1, 0, 1, wide, pens.data(), -1);
    EXPECT_EQ(pixel_at(b8, 1, 0), 0xcdu);
    Bitmap* b32 = bitmap(2, 1, 32);
    // 0xffffffff has the same bits as the transparent value -1, which means no transparency, so it
    // must still be drawn.
    const uint32_t ones[] = {0xffffffffu, 3};
    scanline_draw_from32(b32, 0, 0, 2, ones, nullptr, -1);
    EXPECT_EQ(pixels_of(b32), (std::vector<uint32_t>{0xffffffffu, 3}));
    uint16_t read16[2];
    scanline_read_to16(b32, 0, 0, 2, read16);
    EXPECT_EQ(read16[0], 0xffff);
    // A value with the top bit set shows that reads widen without a sign: 0xfe stays 0xfe and
    // doesn't become 0xfffffffe.
    set_pixel(b8, 2, 0, 0xfe);
    uint32_t read32[4];
    scanline_read_to32(b8, 0, 0, 4, read32);
    EXPECT_EQ(read32[2], 0xfeu);
}

TEST_F(ScanlineTest, PriorityDrawClaimsPixelsInTheGivenOrientation)
{
    Machine->orientation = ROT90;
    Bitmap* b = bitmap(6, 4, 16);
    priority_layer_bitmap = bitmap(6, 4, 8, 0x55);
    const uint8_t run[] = {1, 0, 2};
    // Coordinates already in the machine's orientation: used as bitmap coordinates, left to right.
    scanline_pdraw_from8(b, 1, 2, 3, run, nullptr, 0, ROT90, 0x1f);
    EXPECT_EQ(pixel_at(b, 1, 2), 1u);
    EXPECT_EQ(pixel_at(b, 2, 2), 0u);
    EXPECT_EQ(pixel_at(b, 3, 2), 2u);
    EXPECT_EQ(pixel_at(priority_layer_bitmap, 1, 2), 0x1fu);
    // The picture is cleared to 0, so it is this unchanged byte that tells a skipped pixel from a
    // drawn 0.
    EXPECT_EQ(pixel_at(priority_layer_bitmap, 2, 2), 0x55u);
    EXPECT_EQ(pixel_at(priority_layer_bitmap, 3, 2), 0x1fu);
}

// The alpha pen is transparent_color >> 8 with the sign propagated: with a bit above bit 15, or negative, it
// lies outside the pixel range and nothing blends; at 8 bits the alpha modes change nothing at all.
TEST_F(ZoomTest, TheAlphaPenKeepsTheHighBitsAndEightBitBitmapsTakeNoAlpha)
{
    constexpr uint32_t D = 0x50;
    alpha_table_init();
    alpha_source_row = alpha_table[128];
    alpha_dest_row = alpha_table[128];
    direct_color_active = 1;
    const uint32_t* pens = gfx.colortable;
    struct Case {
        int transparent_color;
        int alpha_pen;   // -1: none
    } cases[] = {{3 | (9 << 8), 9}, {3 | (9 << 8) | 0x10000, -1}, {int(0xff000903u), -1}};
    // 0x10903 >> 8 is 0x109, above any 8-bit element value, and 0xff000903 shifts to a negative
    // number. The low byte is 3 in every case, so value 3 stays transparent throughout.
    for (const Case& c : cases) {
        Bitmap* b = bitmap(8, 1, 16, D);
        drawgfxzoom(b, &gfx, 0, 0, 0, 0, 0, 0, nullptr, PEN_MODE_ALPHA_PEN, c.transparent_color, 0x8000, 0x10000);
        std::vector<uint32_t> expected;
        for (int i = 0; i < 8; i++) {
            const int v = 2 * i + 1;   // half width: every other column
            if (v == 3)
                expected.push_back(D);
            else if (v == c.alpha_pen)
                expected.push_back(model_blend(16, pens[v], D, 128, 128));
            else
                expected.push_back(pens[v]);
        }
        EXPECT_EQ(pixels_of(b), expected) << std::hex << c.transparent_color;
    }
    for (int mode : {PEN_MODE_ALPHA_PEN, PEN_MODE_ALPHA}) {
        Bitmap* b = bitmap(8, 1, 8, D);
        // Priority 5 doesn't block a draw under mask 0, so unchanged bytes show that the alpha
        // modes skip the pixels themselves.
        priority_layer_bitmap = bitmap(8, 1, 8, 0x05);
        drawgfxzoom(b, &gfx, 0, 0, 0, 0, 0, 0, nullptr, mode, 3 | (9 << 8), 0x8000, 0x10000);
        pdrawgfxzoom(b, &gfx, 0, 0, 0, 0, 0, 0, nullptr, mode, 3 | (9 << 8), 0x8000, 0x10000, 0);
        pdrawgfxmaskzoom(b, &gfx, 0, 0, 0, 0, 0, 0, nullptr, mode, 3 | (9 << 8), 0x8000, 0x10000, 0);
        EXPECT_EQ(pixels_of(b), std::vector<uint32_t>(8, D)) << "mode " << mode;
        EXPECT_EQ(pixels_of(priority_layer_bitmap), std::vector<uint32_t>(8, 0x05)) << "mode " << mode;
        EXPECT_TRUE(border_intact(b));
        priority_layer_bitmap = nullptr;
    }
    alpha_table_init();
}

// Under a mirror the place is found with the size rounded by 0x7fff: an element 13 wide at half size is drawn
// 7 wide but placed as if 6 wide, at x 378 of 384, its seventh column cut by the bitmap's edge.
TEST_F(ZoomTest, AMirroredPlaceRoundsTheSizeDown)
{
    // Half of 13 is 6.5, a tie: adding 0x8000 gives a drawn width of 7, while adding 0x7fff gives
    // 6 for the placement, 384 - 6 = 378.
    Machine->orientation = ORIENT_FLIP_X;
    TestElements thirteen(13, 1, 1, 16, Machine->colortable_pens, 16);
    for (int x = 0; x < 13; x++)
        thirteen.set(0, x, 0, uint8_t(x + 1));
    const Rectangle whole{0, 383, 0, 0};
    // A null clip and one covering the whole bitmap must give the same picture.
    for (const Rectangle* clip : {static_cast<const Rectangle*>(nullptr), &whole}) {
        Bitmap* b = bitmap(384, 1, 16);
        drawgfxzoom(b, &thirteen.gfx, 0, 0, 0, 0, 0, 0, clip, PEN_MODE_KEY_PEN_BASE, 0xff, 0x8000, 0x10000);
        // Starts two pixels before the element, so a placement with width 7, at x 377, would show
        // up as well. The step is 13 / 7, which samples columns 0, 1, 3, 5, 7, 9 and 11.
        std::vector<uint32_t> shown;
        for (int x = 376; x < 384; x++)
            shown.push_back(pixel_at(b, x, 0));
        // Mirrored: element columns 11, 9, ..., 1 (values 12, 10, ..., 2); column 0 would fall at x 384.
        EXPECT_EQ(shown, (std::vector<uint32_t>{0, 0, 12, 10, 8, 6, 4, 2})) << (clip ? "clipped" : "no clip");
        EXPECT_TRUE(border_intact(b));
    }
}

}  // namespace
