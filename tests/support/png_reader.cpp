/*
 * Walks the chunks in file order, checking the CRC of each one it reads, and joins the image data,
 * which is then inflated in one call and unpacked to 0xRRGGBB. A failure returns its text at once
 * and can leave image half updated, so use image only when the text is empty.
 */
#include "support/png_reader.h"

#include <zlib.h>

#include <cstring>

namespace {
uint32_t be32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
}

std::string png_decode(const std::vector<uint8_t>& file, PngImage& image)
{
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (file.size() < 8 || std::memcmp(file.data(), signature, 8) != 0)
        return "bad signature";
    std::vector<uint8_t> idat;
    bool have_header = false, have_end = false;
    size_t at = 8;
    // A chunk with no data still takes 12 bytes: length, type and CRC.
    while (at + 12 <= file.size() && !have_end) {
        uint32_t length = be32(&file[at]);
        if (at + 12 + length > file.size())
            return "chunk past the end";
        std::string type(reinterpret_cast<const char*>(&file[at + 4]), 4);
        const uint8_t* data = &file[at + 8];
        // The CRC covers type and data but not the length field.
        if (uint32_t(crc32(0, &file[at + 4], uInt(length + 4))) != be32(data + length))
            return "bad CRC in " + type;
        if (type == "IHDR") {
            if (length != 13 || data[8] != 8 || data[9] != 2 || data[10] != 0 || data[11] != 0 || data[12] != 0)
                return "unexpected IHDR";
            image.width = be32(data);
            image.height = be32(data + 4);
            have_header = true;
        } else if (type == "IDAT") {
            // The chunks hold pieces of one zlib stream, so they are joined before inflating.
            idat.insert(idat.end(), data, data + length);
        } else if (type == "IEND") {
            have_end = true;
        }
        at += 12 + length;
    }
    if (!have_header || !have_end)
        return "missing IHDR or IEND";
    // A filter byte leads each row: width 2 gives 7 bytes.
    size_t row = 1 + size_t(image.width) * 3;
    std::vector<uint8_t> raw(row * image.height);
    uLongf raw_size = uLongf(raw.size());
    if (uncompress(raw.data(), &raw_size, idat.data(), uLong(idat.size())) != Z_OK || raw_size != raw.size())
        return "bad image data";
    image.pixels.clear();
    for (uint32_t y = 0; y < image.height; ++y) {
        const uint8_t* r = &raw[row * y];
        // Filter 0 stores plain bytes, so nothing needs undoing.
        if (r[0] != 0)
            return "unexpected filter";
        for (uint32_t x = 0; x < image.width; ++x)
            image.pixels.push_back(uint32_t(r[1 + 3 * x]) << 16 | uint32_t(r[2 + 3 * x]) << 8 | r[3 + 3 * x]);
    }
    return "";
}
