/*
 * Exercises the graphics decoder at three levels: a single tile into a hand-built element, a whole
 * element through decode_gfx_element, and a list of rows through gfx_decode_machine. Layout
 * offsets and increments are counted in bits, while the modulos of the resulting elements are
 * bytes. The machine tests allocate a memory region, point the definition at their rows and then
 * inspect Machine->gfx_elements. Raw layouts are not copied, so their source has to outlive the
 * elements made from it.
 */
#include "video/gfx.h"
#include "video_fixture.h"

#include "memory_region.h"

namespace {

GfxLayout layout_of(uint16_t width, uint16_t height, uint32_t total, uint16_t planes, std::vector<uint32_t> planeoffset,
                    std::vector<uint32_t> xoffset, std::vector<uint32_t> yoffset, uint16_t charincrement)
{
    // Value initialisation leaves unlisted offsets at zero, so a test may pass {} for an axis that
    // does not matter to it. The lists must fit the arrays in GfxLayout.
    GfxLayout l{};
    l.width = width;
    l.height = height;
    l.total = total;
    l.planes = planes;
    for (size_t i = 0; i < planeoffset.size(); i++)
        l.planeoffset[i] = planeoffset[i];
    for (size_t i = 0; i < xoffset.size(); i++)
        l.xoffset[i] = xoffset[i];
    for (size_t i = 0; i < yoffset.size(); i++)
        l.yoffset[i] = yoffset[i];
    l.charincrement = charincrement;
    return l;
}

// The CPS2 machine definition's raw layouts: 4 planes over the whole graphics region.
GfxLayout cps2_raw(uint16_t size, uint32_t start_bits, uint32_t row_bits, uint16_t charincrement)
{
    // With GFX_RAW as the first plane offset, xoffset[0] is the bit position of the first pixel
    // and yoffset[0] the distance between rows in bits. The total stays a fraction until
    // gfx_layout_resolve turns it into region bits divided by charincrement.
    return layout_of(size, size, gfx_region_fraction(1, 1), 4, {GFX_RAW}, {start_bits}, {row_bits}, charincrement);
}

using GfxDecodeTest = VideoTest;

TEST_F(GfxDecodeTest, PlaneZeroIsTheMostSignificantBitAndBitZeroTheFirstByteMsb)
{
    // Pixel 0 has only plane 0 set (bit offset 0); pixel 1 only plane 3 (bit offset 4 + 3 = 7).
    const uint8_t source[] = {0x81, 0x40, 0x00};
    const GfxLayout l = layout_of(2, 1, 2, 4, {0, 1, 2, 3}, {0, 4}, {0}, 9);
    GfxElement* e = decode_gfx_element(source, &l);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->gfxdata[0], 8);
    EXPECT_EQ(e->gfxdata[1], 1);
    // Element 1 starts at bit 9: bit 6 of the second byte is its pixel 0's plane 0.
    EXPECT_EQ(e->gfxdata[2], 8);
    EXPECT_EQ(e->pen_usage[0], (1u << 8) | (1u << 1));
    EXPECT_EQ(e->flags, 0);
    free_gfx_element(e);
}

TEST_F(GfxDecodeTest, SwappedOrientationTransposesTheDecodedElement)
{
    // A 3 x 2 one-plane layout, one bit a pixel, row-major.
    const uint8_t source[] = {0b10110000};
    const GfxLayout l = layout_of(3, 2, 1, 1, {0}, {0, 1, 2}, {0, 3}, 6);
    // Only a swap changes the stored element: ROT180 expects the same pixels as ROT0, so decoding
    // applies no flips. Source bits 101 and 100 are the two rows; swapped, the pixel at x = 0, y =
    // 2 is layout_pixels[0][2] = 1.
    for (int orientation : {ROT0, ROT180, ROT90, ROT270}) {
        Machine->orientation = orientation;
        GfxElement* e = decode_gfx_element(source, &l);
        ASSERT_NE(e, nullptr);
        const bool swap = orientation & ORIENT_SWAP_XY;
        EXPECT_EQ(e->width, swap ? 2 : 3);
        EXPECT_EQ(e->height, swap ? 3 : 2);
        const int layout_pixels[2][3] = {{1, 0, 1}, {1, 0, 0}};
        for (int y = 0; y < e->height; y++)
            for (int x = 0; x < e->width; x++)
                EXPECT_EQ(e->gfxdata[y * e->line_modulo + x], swap ? layout_pixels[x][y] : layout_pixels[y][x])
                    << orientation << " " << x << "," << y;
        free_gfx_element(e);
    }
}

TEST_F(GfxDecodeTest, RawLayoutsAreUsedInPlaceWithFlagsByPlanesAndOrientation)
{
    // The value 4 is present in each row, 1 is added for 4 planes (two pixels a byte), and 2 for
    // orientations that swap x and y. Four planes under ROT90 give 4 + 1 + 2 = 7.
    struct Case {
        uint16_t planes;
        int orientation;
        uint8_t flags;
    } cases[] = {{4, ROT0, 5}, {4, ROT90, 7}, {5, ROT0, 4}, {8, ROT270, 6}};
    std::vector<uint8_t> region(64, 0);
    region[4] = 0x21;  // element 0, row 0: pixels 1 and 2
    for (const Case& c : cases) {
        Machine->orientation = c.orientation;
        // In bytes, pixels start at 32 / 8 = 4, rows are 8 apart and elements 256 / 8 = 32 apart.
        // Element 1 therefore starts at byte 36, where the region is zero, and uses only pen 0.
        const GfxLayout l = layout_of(4, 4, 2, c.planes, {GFX_RAW}, {32}, {64}, 256);
        GfxElement* e = decode_gfx_element(region.data(), &l);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->flags, c.flags) << c.planes << " " << c.orientation;
        EXPECT_EQ(e->gfxdata, region.data() + 4);
        EXPECT_EQ(e->line_modulo, 8);
        EXPECT_EQ(e->char_modulo, 32);
        // Pen usage is a 32-bit mask with one bit a pen, enough for 5 planes; with 8 planes there
        // is no mask.
        if (c.planes <= 5) {
            ASSERT_NE(e->pen_usage, nullptr);
            EXPECT_EQ(e->pen_usage[1], 1u);
            if (c.planes == 4) {
                EXPECT_EQ(e->pen_usage[0], (1u << 0) | (1u << 1) | (1u << 2));
            }
        } else {
            EXPECT_EQ(e->pen_usage, nullptr);
        }
        free_gfx_element(e);
    }
    EXPECT_EQ(region[4], 0x21);  // freeing a raw element leaves its region alone
}

TEST_F(GfxDecodeTest, RegionFractionsResolveAgainstTheRegionLength)
{
    struct Case {
        uint32_t region_bytes;
        uint32_t expected_total;
    } cases[] = {{4u << 20, 32768}, {2u << 20, 16384}};
    for (const Case& c : cases) {
        // Region lengths are bytes but increments are bits: 4 MiB * 8 / 1024 = 32768 elements. The
        // layout is rebuilt for each case because resolving overwrites its total.
        GfxLayout l = cps2_raw(16, 0, 64, 1024);
        ASSERT_TRUE(gfx_layout_resolve(&l, c.region_bytes));
        EXPECT_EQ(l.total, c.expected_total);
    }
    GfxLayout half = layout_of(8, 8, 4, 2, {gfx_region_fraction(1, 2, 4), 0}, {}, {}, 64);
    ASSERT_TRUE(gfx_layout_resolve(&half, 1024));
    EXPECT_EQ(half.planeoffset[0], 1024u * 8 / 2 + 4);
    // A fractional total is divided by charincrement, so an increment of zero yields no count and
    // resolving must fail.
    GfxLayout no_increment = layout_of(8, 8, gfx_region_fraction(1, 1), 1, {0}, {}, {}, 0);
    EXPECT_FALSE(gfx_layout_resolve(&no_increment, 1024));
}

TEST_F(GfxDecodeTest, PackedDecodeLeavesAnOddLastColumnClear)
{
    const GfxLayout l = layout_of(5, 1, 1, 1, {0}, {0, 1, 2, 3, 4}, {0}, 8);
    const uint8_t source[] = {0xf8};
    GfxElement e{};
    // The 0xff fill proves that the decoder clears the row itself. Source 0xf8 sets five pixels:
    // the first four become two bytes of 0x11, and the fifth, though set, is expected as 0.
    std::vector<uint8_t> data(4, 0xff);
    uint32_t usage = 0;
    e.width = 5;
    e.height = 1;
    e.total_elements = 1;
    e.color_granularity = 2;
    e.pen_usage = &usage;
    e.gfxdata = data.data();
    e.line_modulo = 3;
    e.char_modulo = 3;
    e.flags = GFX_FLAG_PACKED;
    decode_gfx_tile(&e, 0, source, &l);
    EXPECT_EQ(data[0], 0x11);
    EXPECT_EQ(data[1], 0x11);
    EXPECT_EQ(data[2], 0x00);  // column 4 stays 0
    EXPECT_EQ(usage, (1u << 1) | (1u << 0));   // and its pen 0 is used
}

// The last pixel of a packed row of odd length is the low nibble of its last byte: it counts in the pen
// usage (else an element whose only transparent pixels lie there would be drawn opaque), and the unused high
// nibble beside it does not.
TEST_F(GfxDecodeTest, PackedRowsOfOddLengthCountTheirLastPixelInThePenUsage)
{
    // Swapping exchanges width and height but leaves the stored rows 3 pixels long, so both cases
    // read the same two rows of 2 bytes: pens 1, 2, 5 and pens 1, 2, 3.
    struct Case {
        bool swapped;
        int width, height;
    } cases[] = {{false, 3, 2}, {true, 2, 3}};
    for (const Case& c : cases) {
        std::vector<uint8_t> data{0x21, 0x75, 0x21, 0x93};   // high nibbles 7 and 9 lie past the row
        uint32_t usage = 0;
        GfxElement e{};
        e.width = c.width;
        e.height = c.height;
        e.total_elements = 1;
        e.color_granularity = 16;
        e.pen_usage = &usage;
        e.gfxdata = data.data();
        e.line_modulo = 2;
        e.char_modulo = 4;
        e.flags = uint8_t(GFX_FLAG_PACKED | (c.swapped ? GFX_FLAG_SWAPXY : 0));
        calc_pen_usage(&e, 0);
        EXPECT_EQ(usage, (1u << 1) | (1u << 2) | (1u << 5) | (1u << 3)) << (c.swapped ? "swapped" : "normal");
    }
}

class MachineDecodeTest : public VideoTest {
protected:
    void TearDown() override
    {
        // Raw elements point into the region, so they are freed before it; the base teardown runs
        // last.
        gfx_free_machine();
        free_memory_region(REGION_SLOT);
        VideoTest::TearDown();
    }
    static constexpr int REGION_SLOT = 7;
};

TEST_F(MachineDecodeTest, Cps2RawLayoutsDecodeInPlaceWithPenUsage)
{
    ASSERT_EQ(new_memory_region(REGION_SLOT, 0x10000, 0), 0);
    uint8_t* region = memory_region(REGION_SLOT);
    std::memset(region, 0, 0x10000);
    // 16 x 16 element 3: one byte of pens 5 and 6 in its last row; 8 x 8 element 0 (after the 4-byte
    // start) uses pen 15 once.
    region[3 * 128 + 15 * 8 + 2] = 0x65;
    region[4 + 3] = 0xf0;
    static const GfxLayout layouts[] = {cps2_raw(8, 32, 64, 512), cps2_raw(16, 0, 64, 1024),
                                        cps2_raw(32, 0, 128, 4096)};
    const GfxDecodeInfo rows[] = {{REGION_SLOT, 0, &layouts[0], 0, 16},
                                  {REGION_SLOT, 0, &layouts[1], 0, 16},
                                  {REGION_SLOT, 0, &layouts[2], 0, 16},
                                  {-1, 0, nullptr, 0, 0}};
    definition.gfxdecodeinfo = rows;
    ASSERT_EQ(gfx_decode_machine(), 0);
    GfxElement* const* g = Machine->gfx_elements;
    ASSERT_NE(g[0], nullptr);
    ASSERT_NE(g[2], nullptr);
    EXPECT_EQ(g[3], nullptr);
    // The 4-byte start costs no element: the last row of element 1023 begins at byte 4 + 1023 * 64
    // + 56 = 65532, and its 4 bytes end exactly at the region's end.
    EXPECT_EQ(g[0]->total_elements, 0x10000u * 8 / 512);
    EXPECT_EQ(g[1]->total_elements, 0x10000u * 8 / 1024);
    EXPECT_EQ(g[2]->total_elements, 0x10000u * 8 / 4096);
    EXPECT_EQ(g[1]->flags, GFX_FLAG_PACKED | GFX_FLAG_RAW);
    EXPECT_EQ(g[0]->gfxdata, region + 4);
    EXPECT_EQ(g[0]->pen_usage[0], (1u << 0) | (1u << 15));
    EXPECT_EQ(g[1]->pen_usage[3], (1u << 0) | (1u << 5) | (1u << 6));
    EXPECT_EQ(g[1]->pen_usage[2], 1u);
    // A 32 x 32 element spans 4096 / 8 = 512 bytes, so element 0 covers both marked bytes, at 506
    // and 7, and collects the pens of both.
    EXPECT_EQ(g[2]->pen_usage[0], (1u << 0) | (1u << 5) | (1u << 6) | (1u << 15));
    EXPECT_EQ(g[1]->colortable, Machine->colortable_pens);
    EXPECT_EQ(g[1]->total_colors, 16u);
}

TEST_F(MachineDecodeTest, AListWithoutItsEndStopsAfterThirtyTwoRows)
{
    ASSERT_EQ(new_memory_region(REGION_SLOT, 64, 0), 0);
    static const GfxLayout one = layout_of(1, 1, 1, 1, {0}, {0}, {0}, 8);
    // No row has region -1, so only the MAX_GFX_ELEMENTS limit ends the loop. The decode is
    // expected to succeed and ignore the surplus rows.
    std::vector<GfxDecodeInfo> rows(40, GfxDecodeInfo{REGION_SLOT, 0, &one, 0, 1});
    definition.gfxdecodeinfo = rows.data();
    ASSERT_EQ(gfx_decode_machine(), 0);
    for (int i = 0; i < MAX_GFX_ELEMENTS; i++)
        EXPECT_NE(Machine->gfx_elements[i], nullptr) << i;
}

TEST_F(MachineDecodeTest, MissingOrShortRegionsFailTheDecodeWithoutReading)
{
    static const GfxLayout eight = layout_of(8, 8, 4, 1, {0}, {0, 1, 2, 3, 4, 5, 6, 7},
                                             {0, 8, 16, 24, 32, 40, 48, 56}, 64);
    static const GfxLayout raw = cps2_raw(16, 0, 64, 1024);
    struct Case {
        uint32_t region_bytes;  // 0: no region
        uint32_t start;
        const GfxLayout* layout;
    } cases[] = {
        {0, 0, &eight},     // region missing
        {31, 0, &eight},    // four 8-byte elements need 32 bytes
        {32, 1, &eight},    // the start leaves 31
        {32, 40, &eight},   // the start lies beyond the region
    };
    for (const Case& c : cases) {
        free_memory_region(REGION_SLOT);
        if (c.region_bytes) {
            ASSERT_EQ(new_memory_region(REGION_SLOT, c.region_bytes, 0), 0);
        }
        const GfxDecodeInfo rows[] = {{REGION_SLOT, 0, &raw, 0, 1}, {REGION_SLOT, c.start, c.layout, 0, 1}, {-1}};
        // The raw row takes part only when the region is missing, where its fractional total has
        // no length to resolve against. The other cases skip it, so that the layout under test is
        // the one that fails.
        definition.gfxdecodeinfo = c.region_bytes ? rows + 1 : rows;
        EXPECT_EQ(gfx_decode_machine(), 1) << c.region_bytes << " " << c.start;
        for (GfxElement* e : Machine->gfx_elements) {
            EXPECT_EQ(e, nullptr);
        }
    }
    free_memory_region(REGION_SLOT);
    // Exactly 4 * 8 = 32 bytes must succeed, which pins the limit from the other side.
    ASSERT_EQ(new_memory_region(REGION_SLOT, 32, 0), 0);
    const GfxDecodeInfo fits[] = {{REGION_SLOT, 0, &eight, 0, 1}, {-1}};
    definition.gfxdecodeinfo = fits;
    EXPECT_EQ(gfx_decode_machine(), 0);
}

TEST_F(GfxDecodeTest, LayoutsWithoutOneToEightPlanesOrTooLargeAreRefusedBeforeAnythingElse)
{
    static const uint8_t source[64] = {};
    struct Case {
        const char* what;
        GfxLayout layout;
    } cases[] = {
        {"no planes", layout_of(2, 2, 1, 0, {0}, {0, 1}, {0, 2}, 4)},
        {"nine planes", layout_of(2, 2, 1, 9, {0}, {0, 1}, {0, 2}, 4)},
        {"31 planes", layout_of(2, 2, 1, 31, {0}, {0, 1}, {0, 2}, 4)},
        {"32 planes", layout_of(2, 2, 1, 32, {0}, {0, 1}, {0, 2}, 4)},
        {"raw, 31 planes", layout_of(2, 2, 1, 31, {GFX_RAW}, {0}, {8}, 16)},
        {"raw, no planes", layout_of(2, 2, 1, 0, {GFX_RAW}, {0}, {8}, 16)},
        {"65 wide", layout_of(65, 1, 1, 1, {0}, {}, {0}, 65)},
        {"65535 by 65535", layout_of(65535, 65535, 1, 1, {0}, {}, {0}, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The refusal must not depend on the element count, so each layout is also tried with
        // none. Source size is not the cause either: 65 one-bit pixels need only 9 of the 64
        // bytes. decode_gfx_element receives no size and has to refuse on the layout alone.
        GfxLayout none = c.layout;
        none.total = 0;
        EXPECT_FALSE(gfx_layout_fits(c.layout, sizeof source));
        EXPECT_FALSE(gfx_layout_fits(none, sizeof source));
        EXPECT_EQ(decode_gfx_element(source, &c.layout), nullptr);
    }
    // A raw layout without pixels still has every element start inside its source.
    EXPECT_FALSE(gfx_layout_fits(layout_of(0, 8, 4, 4, {GFX_RAW}, {8 * 100}, {32}, 64), 64));
    // Elements 256 / 8 = 32 bytes apart put the fourth at byte 96, past the 64-byte source,
    // although it has no rows.
    EXPECT_FALSE(gfx_layout_fits(layout_of(8, 0, 4, 4, {GFX_RAW}, {0}, {32}, 8 * 32), 64));
    EXPECT_TRUE(gfx_layout_fits(layout_of(0, 8, 4, 4, {GFX_RAW}, {0}, {32}, 64), 64));
    EXPECT_FALSE(gfx_layout_fits(layout_of(8, 8, 0, 4, {GFX_RAW}, {8 * 65}, {32}, 64), 64));
    // Wide raw layouts are used in place: only their planes are limited.
    const GfxLayout wide_raw = layout_of(120, 1, 1, 8, {GFX_RAW}, {0}, {960}, 960);
    EXPECT_TRUE(gfx_layout_fits(wide_raw, 120));
}

}  // namespace
