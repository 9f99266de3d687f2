// Graphics sets: layouts in a region, decode rows of a machine definition, and decoded elements.
#pragma once

#include <cstdint>

constexpr uint32_t GFX_RAW = 0x12345678;   // planeoffset[0] of a layout used in place
constexpr int MAX_GFX_PLANES = 8;
constexpr int MAX_GFX_SIZE = 64;

constexpr uint8_t GFX_FLAG_PACKED = 1;
constexpr uint8_t GFX_FLAG_SWAPXY = 2;
constexpr uint8_t GFX_FLAG_RAW = 4;

// A value with bit 31 set is a fraction of the region: numerator bits 27-30, denominator 23-26, addend 0-22.
constexpr uint32_t gfx_region_fraction(uint32_t numerator, uint32_t denominator, uint32_t addend = 0)
{
    return 0x80000000u | (numerator << 27) | (denominator << 23) | addend;
}

struct GfxLayout {
    uint16_t width, height;
    uint32_t total;
    uint16_t planes;
    uint32_t planeoffset[MAX_GFX_PLANES];
    uint32_t xoffset[MAX_GFX_SIZE];
    uint32_t yoffset[MAX_GFX_SIZE];
    uint16_t charincrement;
};

struct GfxDecodeInfo {
    int region;   // -1 ends the list
    uint32_t start = 0;
    const GfxLayout* gfxlayout = nullptr;
    int color_codes_start = 0;
    int total_color_codes = 0;
};

struct GfxElement {
    int width, height;   // destination extents
    uint32_t total_elements;
    int color_granularity;
    const uint32_t* colortable;
    uint32_t total_colors;
    uint32_t* pen_usage;
    uint8_t* gfxdata;
    int line_modulo;
    int char_modulo;
    uint8_t flags;
};

// Null when memory is short or the layout has no 1 to 8 planes or (decoded) more than 64 pixels a side.
GfxElement* decode_gfx_element(const uint8_t* source, const GfxLayout* layout);
void decode_gfx_tile(GfxElement* element, uint32_t code, const uint8_t* source, const GfxLayout* layout);
void calc_pen_usage(GfxElement* element, uint32_t code);
void free_gfx_element(GfxElement* element);

// Resolves the region fractions of a layout copy against a region of region_bytes bytes. False (with a
// log line) when a fractional total meets a zero charincrement.
bool gfx_layout_resolve(GfxLayout* layout, uint32_t region_bytes);

// Bytes of source a resolved layout reads from its start: false when the layout reaches beyond
// available bytes (the decode would read out of bounds).
bool gfx_layout_fits(const GfxLayout& layout, uint64_t available_bytes);

// Decodes the running machine's decode list into Machine->gfx_elements and gives each element its slice
// of the remapped colour table. 0 on success; 1 after freeing what it made (out of memory, or a row whose
// region is missing or too short: both logged).
int gfx_decode_machine();
// Why the last gfx_decode_machine failed: one line ending in a newline ("" after a success).
const char* gfx_decode_failure();
// Frees every element gfx_decode_machine made.
void gfx_free_machine();
