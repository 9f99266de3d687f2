// Element drawing at any scale (16.16 factors; 0x10000 is the natural size).
#pragma once

#include <cstdint>

// Draws one element scaled into a bitmap, clipped to the bitmap's bounds as well as to clip; a
// zero factor draws nothing, and 0x10000 in both directions is handed to the natural-size
// functions.
struct Bitmap;
struct GfxElement;
struct Rectangle;

void drawgfxzoom(Bitmap* dest, const GfxElement* gfx, uint32_t code, uint32_t color, int flipx, int flipy, int sx,
                 int sy, const Rectangle* clip, int transparency, int transparent_color, int scalex, int scaley);
// Bit 31 is added to priority_mask, so pixels already claimed at priority index 31 stay covered.
void pdrawgfxzoom(Bitmap* dest, const GfxElement* gfx, uint32_t code, uint32_t color, int flipx, int flipy, int sx,
                  int sy, const Rectangle* clip, int transparency, int transparent_color, int scalex, int scaley,
                  uint32_t priority_mask);
// Uses priority_mask as given: index 31 blocks only if the caller sets bit 31.
void pdrawgfxmaskzoom(Bitmap* dest, const GfxElement* gfx, uint32_t code, uint32_t color, int flipx, int flipy,
                      int sx, int sy, const Rectangle* clip, int transparency, int transparent_color, int scalex,
                      int scaley, uint32_t priority_mask);
