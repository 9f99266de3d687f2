/*
 * Checks what bitmap allocation promises: extents that follow the machine orientation, row pitch
 * and the spare pixels around the picture, refused depths, and a depth taken from the screen
 * bitmap. The tests change fields of the shared Machine object, so the orientation is put back by
 * the fixture and the screen bitmap by the test that replaces it.
 */
#include "bitmap.h"
#include "machine.h"

#include <gtest/gtest.h>

namespace {

class BitmapTest : public ::testing::Test {
protected:
    void SetUp() override { saved_orientation = Machine->orientation; }
    // Runs even when an ASSERT leaves a test early, so a failed case cannot pass its orientation
    // on to the next test.
    void TearDown() override { Machine->orientation = saved_orientation; }
    int saved_orientation = 0;
};

TEST_F(BitmapTest, ExtentsFollowTheOrientationUnlessTheDepthIsNegated)
{
    struct Case {
        int orientation, depth, width, height;
    } cases[] = {
        {ROT0, 16, 100, 50},
        {ROT90, 16, 50, 100},
        {ROT270, 8, 50, 100},
        {ROT90, -16, 100, 50},
        {ROT180, 32, 100, 50},
    };
    for (const Case& c : cases) {
        Machine->orientation = c.orientation;
        Bitmap* b = osd_alloc_bitmap(100, 50, c.depth);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->width, c.width) << c.orientation << " " << c.depth;
        EXPECT_EQ(b->height, c.height) << c.orientation << " " << c.depth;
        EXPECT_EQ(b->depth, c.depth < 0 ? -c.depth : c.depth);
        bitmap_free(b);
    }
}

TEST_F(BitmapTest, RowPitchAndLayout)
{
    // The pitch is the width rounded up to a multiple of 8 plus 32 spare pixels: 100 gives 104 +
    // 32 = 136, and 7 gives 8 + 32 = 40.
    struct Case {
        int width, depth, rowpixels, pixel_size;
    } cases[] = {{100, 16, 136, 2}, {96, 8, 128, 1}, {1, 32, 40, 4}, {7, 15, 40, 2}};
    for (const Case& c : cases) {
        Bitmap* b = osd_alloc_bitmap(c.width, 3, -c.depth);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->rowpixels, c.rowpixels) << c.width;
        EXPECT_EQ(b->rowbytes, c.rowpixels * c.pixel_size);
        EXPECT_EQ(b->base, b->line[0]);
        // Rows -16 .. height + 15 lie one pitch apart, after the block's row pointers.
        const uint8_t* block = reinterpret_cast<const uint8_t*>(b->line - 16);
        const uint8_t* pixels = block + (b->height + 32) * sizeof(uint8_t*);
        for (int r = -16; r < b->height + 16; r++)
            EXPECT_EQ(b->line[r], pixels + (r + 16) * b->rowbytes + 16 * c.pixel_size) << r;
        // Spare pixels on both sides of every row are writable and start zeroed.
        for (int r = -16; r < b->height + 16; r++) {
            EXPECT_EQ(b->line[r][-16 * c.pixel_size], 0);
            b->line[r][-16 * c.pixel_size] = 1;
            // The row pointer stands 16 pixels into its row, so index rowpixels - 17 is the last
            // pixel. Had rows overlapped, the zero check on the next row would meet this 1.
            b->line[r][(b->rowpixels - 17) * c.pixel_size] = 1;
        }
        bitmap_free(b);
    }
}

TEST_F(BitmapTest, UnknownDepthFailsAndNullFreesNothing)
{
    EXPECT_EQ(osd_alloc_bitmap(10, 10, 24), nullptr);
    EXPECT_EQ(osd_alloc_bitmap(10, 10, 0), nullptr);
    bitmap_free(nullptr);
}

TEST_F(BitmapTest, ScreenDepthAllocation)
{
    Bitmap* screen = osd_alloc_bitmap(8, 8, -32);
    Bitmap* saved = Machine->screen_bitmap;
    Machine->screen_bitmap = screen;
    Bitmap* b = bitmap_alloc(4, 4);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->depth, 32);
    bitmap_free(b);
    Machine->screen_bitmap = saved;
    bitmap_free(screen);
}

}  // namespace
