// Reads back the PNG images the snapshot writer makes (8-bit RGB), checking signature and chunk CRCs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PngImage {
    uint32_t width = 0, height = 0;
    std::vector<uint32_t> pixels;   // 0xRRGGBB, row by row
    uint32_t at(uint32_t x, uint32_t y) const { return pixels[y * width + x]; }
};

// Empty error text on success.
std::string png_decode(const std::vector<uint8_t>& file, PngImage& image);
