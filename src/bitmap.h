// Off-screen pictures: the screen bitmap, tilemap pixmaps, the priority bitmap, artwork and snapshot copies.
#pragma once

#include <cstdint>

// Every row has 16 spare pixels on its left and at least 16 on its right; 16 spare rows lie above row 0
// and below the last row, so drawing code may step a little outside without a check.
constexpr int BITMAP_SPARE_PIXELS = 16;
constexpr int BITMAP_SPARE_ROWS = 16;

struct Bitmap {
    int width;       // pixels per row
    int height;      // rows
    int depth;       // bits per pixel: 8, 15, 16 or 32 (15 stores 16-bit pixels)
    uint8_t** line;  // row pointers; valid for rows -16 .. height + 15
    uint8_t* base;   // pixel (0, 0), the same as line[0]
    int rowpixels;   // pixels from one row start to the next
    int rowbytes;    // rowpixels x pixel size
};

// Bytes per pixel of a bitmap depth (8 -> 1, 15 and 16 -> 2, 32 -> 4); 0 for any other depth.
int bitmap_pixel_size(int depth);

// The one of three per-depth choices that serves a depth: 8; 15 and 16; anything else as 32.
template <class T>
constexpr T pick_by_depth(int depth, T for8, T for16, T for32)
{
    return depth == 8 ? for8 : depth == 15 || depth == 16 ? for16 : for32;
}

// Calls fn.template operator()<D>() with D the stored pixel type of a depth, chosen as pick_by_depth does.
template <class Fn>
void with_pixel_type(int depth, Fn fn)
{
    switch (depth) {
    case 8: fn.template operator()<uint8_t>(); break;
    case 15:
    case 16: fn.template operator()<uint16_t>(); break;
    default: fn.template operator()<uint32_t>(); break;
    }
}

// Pixels from one row start to the next for a width: the width rounded down to a multiple of 8 after
// adding 7, plus 32 spare pixels.
int bitmap_row_pixels(int width);

// Host-facing allocation (defaults in src/host/bitmap_osd.cpp). A positive depth exchanges width and
// height when the running machine's orientation swaps axes (callers pass game-orientation sizes); a
// negated depth uses the sizes unchanged. Returns null for an unknown depth or when memory is short.
Bitmap* osd_alloc_bitmap(int width, int height, int depth);
void osd_free_bitmap(Bitmap* bitmap);

// A bitmap of the running machine's screen depth (the screen bitmap must exist).
Bitmap* bitmap_alloc(int width, int height);
// A bitmap of a given depth, oriented as osd_alloc_bitmap orients it.
Bitmap* bitmap_alloc_depth(int width, int height, int depth);
// Releases the pixel block and the record; null does nothing.
void bitmap_free(Bitmap* bitmap);
