// Element drawing: entry points in game coordinates and the per-depth cores in bitmap coordinates.
#pragma once

#include <cstdint>

// Takes a draw from request to pixels: the entry points check the element, wrap code and colour
// into range, turn the place to suit the screen's orientation and hand over to the core for the
// bitmap's depth.
struct Bitmap;
struct GfxElement;
struct Rectangle;

void drawgfx(Bitmap* dest, const GfxElement* gfx, uint32_t code, uint32_t color, int flipx, int flipy, int sx, int sy,
             const Rectangle* clip, int transparency, int transparent_color);
// Sets bit 31 of priority_mask on the way, so 0x2 reaches the core as 0x80000002; pdrawgfxmask
// passes its mask unchanged.
void pdrawgfx(Bitmap* dest, const GfxElement* gfx, uint32_t code, uint32_t color, int flipx, int flipy, int sx,
              int sy, const Rectangle* clip, int transparency, int transparent_color, uint32_t priority_mask);
void pdrawgfxmask(Bitmap* dest, const GfxElement* gfx, uint32_t code, uint32_t color, int flipx, int flipy, int sx,
                  int sy, const Rectangle* clip, int transparency, int transparent_color, uint32_t priority_mask);

// The cores use code and colour as given, without the wrapping done by the entry points. A null
// priority means a draw without the priority layer.
void drawgfx_core8(Bitmap* dest, const GfxElement* gfx, uint32_t code, uint32_t color, int flipx, int flipy, int sx,
                   int sy, const Rectangle* clip, int transparency, int transparent_color, Bitmap* priority,
                   uint32_t priority_mask);
void drawgfx_core16(Bitmap* dest, const GfxElement* gfx, uint32_t code, uint32_t color, int flipx, int flipy, int sx,
                    int sy, const Rectangle* clip, int transparency, int transparent_color, Bitmap* priority,
                    uint32_t priority_mask);
void drawgfx_core32(Bitmap* dest, const GfxElement* gfx, uint32_t code, uint32_t color, int flipx, int flipy, int sx,
                    int sy, const Rectangle* clip, int transparency, int transparent_color, Bitmap* priority,
                    uint32_t priority_mask);

void bitmap_fill_rect(Bitmap* dest, int pen, const Rectangle* clip);
