/*
 * Draws small bitmaps in 8, 15, 16 and 32 bits, saves each through png_save_snapshot and decodes
 * the file to compare its colours. One corner pixel carries the test value and the rest stay zero,
 * so a shifted row or column shows up. The 8- and 16-bit values are pen numbers whose colours are
 * set beforehand with osd_modify_pen, while the 15- and 32-bit values hold the colour themselves.
 */
#include "png_write.h"

#include "bitmap.h"
#include "host/host_options.h"
#include "osdepend.h"
#include "support/png_reader.h"
#include "support/zip_writer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace fs = std::filesystem;

namespace {

// A bitmap on plain storage, so the writer is tested apart from the bitmap allocator.
struct TestBitmap {
    Bitmap bitmap{};
    // The bitmap points into these two vectors, so neither may be resized once the constructor is
    // done.
    std::vector<uint8_t> pixels;
    std::vector<uint8_t*> rows;
    TestBitmap(int width, int height, int depth)
    {
        int size = depth == 8 ? 1 : depth == 32 ? 4 : 2;
        bitmap.width = width;
        bitmap.height = height;
        bitmap.depth = depth;
        bitmap.rowpixels = width + 3;  // padding the writer must not read as pixels
        bitmap.rowbytes = bitmap.rowpixels * size;
        // The filler differs from the zeros drawn later, so a padding pixel taken for image data
        // changes a checked colour.
        pixels.assign(size_t(bitmap.rowbytes) * size_t(height), 0xee);
        for (int y = 0; y < height; ++y)
            rows.push_back(pixels.data() + size_t(y) * size_t(bitmap.rowbytes));
        bitmap.line = rows.data();
        bitmap.base = rows[0];
    }
    void set(int x, int y, uint32_t v)
    {
        // Recovers the pixel size; copying the first bytes of v relies on a little-endian host.
        int size = bitmap.rowbytes / bitmap.rowpixels;
        std::memcpy(rows[size_t(y)] + x * size, &v, size_t(size));
    }
};

} // namespace

TEST(PngWrite, EveryDepthIsWrittenInItsRealColours)
{
    fs::path dir = make_temp_dir("png");
    std::string saved = host_options.snapshot_directory;
    host_options.snapshot_directory = dir.string();
    osd_modify_pen(3, 0x12, 0x34, 0x56);
    osd_modify_pen(0x1234, 0xfe, 0x01, 0x80);
    osd_modify_pen(0, 0, 0, 0);
    struct Case {
        int depth;
        uint32_t value;
        // For 15 bits, 0x0200 is green 16 of 31, widened to 16 << 3 | 16 >> 2 = 0x84.
        uint32_t rgb;
    } cases[] = {{8, 3, 0x123456}, {16, 0x1234, 0xfe0180}, {15, 0x7c00 | 0x001f, 0xff00ff},
                 {15, 0x0200, 0x008400}, {32, 0x00a1b2c3, 0xa1b2c3}};
    for (const Case& c : cases) {
        TestBitmap b(5, 3, c.depth);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                b.set(x, y, 0);
        b.set(4, 2, c.value);
        FakeFileHandle* f = osd_fopen("game", "shot", FILEKIND_SCREENSHOT, 1);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(png_save_snapshot(f, &b.bitmap), 1);
        ASSERT_EQ(osd_fcommit(f), 0);
        PngImage image;
        ASSERT_EQ(png_decode(read_file(dir / "shot.png"), image), "") << c.depth;
        ASSERT_EQ(image.width, 5u);
        ASSERT_EQ(image.height, 3u);
        EXPECT_EQ(image.at(4, 2), c.rgb) << c.depth << " " << std::hex << c.value;
        EXPECT_EQ(image.at(0, 0), 0u);
        EXPECT_EQ(image.at(3, 2), 0u);
    }
    host_options.snapshot_directory = saved;
    fs::remove_all(dir);
}
