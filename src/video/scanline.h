// Runs of pixels in game coordinates: drawn (optionally through pens, with a transparent pen), drawn while
// claiming the priority bitmap, or read back.
#pragma once

#include <cstdint>

struct Bitmap;

// Null pens store the source values as they are. transparent_pen is compared with the source
// value, before pens are applied; -1 draws everything.
void scanline_draw_from8(Bitmap* bitmap, int x, int y, unsigned length, const uint8_t* src, const uint32_t* pens,
                         int transparent_pen);
// Here x and y are already in the coordinates of `orientation`. Skipped transparent pixels leave
// the priority bitmap unchanged too.
void scanline_pdraw_from8(Bitmap* bitmap, int x, int y, unsigned length, const uint8_t* src, const uint32_t* pens,
                          int transparent_pen, int orientation, uint8_t priority_value);
// Returns stored pixel values, not pen numbers, cut to the width of dst: 0x1234 reads back as
// 0x34.
void scanline_read_to8(Bitmap* bitmap, int x, int y, unsigned length, uint8_t* dst);
void scanline_draw_from16(Bitmap* bitmap, int x, int y, unsigned length, const uint16_t* src, const uint32_t* pens,
                          int transparent_pen);
void scanline_pdraw_from16(Bitmap* bitmap, int x, int y, unsigned length, const uint16_t* src, const uint32_t* pens,
                           int transparent_pen, int orientation, uint8_t priority_value);
void scanline_read_to16(Bitmap* bitmap, int x, int y, unsigned length, uint16_t* dst);
// With pens given, each source value that is drawn indexes them unchecked, so it must lie inside
// that table.
void scanline_draw_from32(Bitmap* bitmap, int x, int y, unsigned length, const uint32_t* src, const uint32_t* pens,
                          int transparent_pen);
void scanline_pdraw_from32(Bitmap* bitmap, int x, int y, unsigned length, const uint32_t* src, const uint32_t* pens,
                           int transparent_pen, int orientation, uint8_t priority_value);
void scanline_read_to32(Bitmap* bitmap, int x, int y, unsigned length, uint32_t* dst);
