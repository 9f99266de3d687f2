/*
 * Turns a bitmap into a complete PNG in memory and hands it to the host in one write. Pixels
 * become RGB rows, the rows are compressed as one zlib stream, and that stream goes into a single
 * IDAT chunk between IHDR and IEND. Nothing reaches the file until all of this has succeeded.
 */
#include "png_write.h"

#include "bitmap.h"
#include "crc32.h"
#include "osdepend.h"

#include <zlib.h>

#include <cstring>
#include <vector>

namespace {

void append_u32be(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(uint8_t(v >> 24));
    out.push_back(uint8_t(v >> 16));
    out.push_back(uint8_t(v >> 8));
    out.push_back(uint8_t(v));
}

void append_chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data)
{
    append_u32be(out, uint32_t(data.size()));
    // Taken after the length word, because a chunk's CRC covers its type and data but not its
    // length. The empty IEND thus stores length 0 and the CRC of its four type letters.
    size_t type_at = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    append_u32be(out, crc32_of(out.data() + type_at, out.size() - type_at));
}

// RGB of one pixel: 8 and 16 bits are pens in the host palette, 15 bits are 5-5-5, 32 bits are 8-8-8.
void pixel_rgb(const Bitmap* b, int x, int y, uint8_t* rgb)
{
    const uint8_t* row = b->line[y];
    switch (b->depth) {
    case 8:
        osd_get_pen(row[x], &rgb[0], &rgb[1], &rgb[2]);
        return;
    case 16: {
        uint16_t pen;
        std::memcpy(&pen, row + 2 * x, 2);
        osd_get_pen(pen, &rgb[0], &rgb[1], &rgb[2]);
        return;
    }
    case 15: {
        uint16_t p;
        std::memcpy(&p, row + 2 * x, 2);
        uint8_t r = (p >> 10) & 0x1f, g = (p >> 5) & 0x1f, bl = p & 0x1f;
        // Repeating the top three bits at the bottom spreads 0-31 over the full 0-255: 31 gives
        // 248 | 7 = 255 and 16 gives 128 | 4 = 132. A plain shift would stop at 248.
        rgb[0] = uint8_t(r << 3 | r >> 2);
        rgb[1] = uint8_t(g << 3 | g >> 2);
        rgb[2] = uint8_t(bl << 3 | bl >> 2);
        return;
    }
    default: {
        uint32_t p;
        std::memcpy(&p, row + 4 * x, 4);
        rgb[0] = uint8_t(p >> 16);
        rgb[1] = uint8_t(p >> 8);
        rgb[2] = uint8_t(p);
        return;
    }
    }
}

} // namespace

int png_save_snapshot(FakeFileHandle* file, const Bitmap* bitmap)
{
    if (!file || !bitmap || bitmap->width <= 0 || bitmap->height <= 0)
        return 0;
    const int depth = bitmap->depth;
    // Needed before the pixel loop, since pixel_rgb reads four bytes per pixel for any depth it
    // does not list.
    if (depth != 8 && depth != 15 && depth != 16 && depth != 32)
        return 0;
    // One filter byte, then three bytes per pixel: a width of 320 gives rows of 961 bytes.
    const size_t row_size = 1 + size_t(bitmap->width) * 3;
    std::vector<uint8_t> raw(row_size * size_t(bitmap->height));
    for (int y = 0; y < bitmap->height; ++y) {
        uint8_t* out = &raw[row_size * size_t(y)];
        out[0] = 0;  // filter: none
        for (int x = 0; x < bitmap->width; ++x)
            pixel_rgb(bitmap, x, y, out + 1 + 3 * size_t(x));
    }
    // Goes in as the worst-case capacity and comes back from compress2 as the real size, to which
    // the buffer is then cut.
    uLongf packed_size = compressBound(uLong(raw.size()));
    std::vector<uint8_t> packed(packed_size);
    if (compress2(packed.data(), &packed_size, raw.data(), uLong(raw.size()), Z_BEST_SPEED) != Z_OK)
        return 0;
    packed.resize(packed_size);

    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> png(signature, signature + 8);
    std::vector<uint8_t> header;
    append_u32be(header, uint32_t(bitmap->width));
    append_u32be(header, uint32_t(bitmap->height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits per channel, RGB, deflate, no filter choice, no interlace
    append_chunk(png, "IHDR", header);
    append_chunk(png, "IDAT", packed);
    append_chunk(png, "IEND", {});
    // A short write counts as failure; the file stays open either way, for the caller to close or
    // commit.
    return osd_fwrite(file, png.data(), uint32_t(png.size())) == png.size() ? 1 : 0;
}
