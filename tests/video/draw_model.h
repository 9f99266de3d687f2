// The per-pixel model of where element draws land: natural size and zoomed, placed under the display
// orientation, clipped, sampled, each pixel handed to the pen and priority rules of pixel_model.h. Written
// plainly, one destination pixel at a time, into a bitmap that starts as a copy of the destination.
#pragma once

#include "pixel_model.h"
#include "video_fixture.h"

#include <algorithm>
#include <cstdint>
#include <utility>

// Element pixel (x, y) as stored: one byte a pixel or two (the even one in the low nibble), rows along x
// or, with swapped axes, along y.
inline uint32_t model_element_pixel(const GfxElement* gfx, uint32_t code, int x, int y)
{
    const uint8_t* element = gfx->gfxdata + size_t(code) * size_t(gfx->char_modulo);
    const bool swapped = gfx->flags & GFX_FLAG_SWAPXY;
    const int row = swapped ? x : y, u = swapped ? y : x;
    const uint8_t* stored = element + size_t(row) * size_t(gfx->line_modulo);
    if (gfx->flags & GFX_FLAG_PACKED)
        return (u & 1) ? uint32_t(stored[u / 2] >> 4) : uint32_t(stored[u / 2] & 15);
    return stored[u];
}

// A draw's place in bitmap coordinates: the top-left corner, the flips and the clip (null: the bitmap).
struct ModelPlace {
    int64_t x, y;
    bool flipx, flipy;
    bool clipped;
    Rectangle clip;
};

// Game coordinates to the bitmap's: swap, then mirror each axis against the stored extents, the element's
// extent along it being `size_x` / `size_y` (after the swap).
inline ModelPlace model_orient(int orientation, const Bitmap* b, int sx, int sy, bool flipx, bool flipy,
                               const Rectangle* clip, int64_t size_x, int64_t size_y)
{
    ModelPlace m{sx, sy, flipx, flipy, clip != nullptr, clip ? *clip : Rectangle{}};
    if (orientation & ORIENT_SWAP_XY) {
        std::swap(m.x, m.y);
        std::swap(m.flipx, m.flipy);
        m.clip = Rectangle{m.clip.min_y, m.clip.max_y, m.clip.min_x, m.clip.max_x};
    }
    if (orientation & ORIENT_FLIP_X) {
        m.x = b->width - size_x - m.x;
        m.clip = Rectangle{b->width - 1 - m.clip.max_x, b->width - 1 - m.clip.min_x, m.clip.min_y, m.clip.max_y};
        m.flipx = !m.flipx;
    }
    if (orientation & ORIENT_FLIP_Y) {
        m.y = b->height - size_y - m.y;
        m.clip = Rectangle{m.clip.min_x, m.clip.max_x, b->height - 1 - m.clip.max_y, b->height - 1 - m.clip.min_y};
        m.flipy = !m.flipy;
    }
    return m;
}

inline bool model_inside(const ModelPlace& m, const Bitmap* b, int64_t x, int64_t y)
{
    if (x < 0 || y < 0 || x >= b->width || y >= b->height)
        return false;
    return !m.clipped || (x >= m.clip.min_x && x <= m.clip.max_x && y >= m.clip.min_y && y <= m.clip.max_y);
}

// One pixel of the expected bitmaps through the pen and priority rules.
template <class Pen>
void model_apply(Bitmap* expected, Bitmap* expected_priority, const PixelRule& r, bool priority, uint32_t mask,
                 int64_t x, int64_t y, uint32_t v, Pen pen)
{
    uint32_t d = pixel_at(expected, int(x), int(y));
    uint8_t p = expected_priority ? uint8_t(pixel_at(expected_priority, int(x), int(y))) : 0;
    model_pixel(r, priority, mask, v, pen, d, p);
    set_pixel(expected, int(x), int(y), d);
    if (expected_priority)
        set_pixel(expected_priority, int(x), int(y), p);
}

// A natural-size draw whose mode, pens and key the caller has already resolved into `r` and `pen`.
template <class Pen>
void model_natural_draw(Bitmap* expected, Bitmap* expected_priority, const PixelRule& r, uint32_t mask,
                        const GfxElement* gfx, uint32_t code, bool flipx, bool flipy, int sx, int sy,
                        const Rectangle* clip, Pen pen)
{
    const ModelPlace m = model_orient(Machine->orientation, expected, sx, sy, flipx, flipy, clip, gfx->width,
                                      gfx->height);
    for (int ey = 0; ey < gfx->height; ey++)
        for (int ex = 0; ex < gfx->width; ex++) {
            const int64_t x = m.x + ex, y = m.y + ey;
            if (!model_inside(m, expected, x, y))
                continue;
            const uint32_t v = model_element_pixel(gfx, code, m.flipx ? gfx->width - 1 - ex : ex,
                                                   m.flipy ? gfx->height - 1 - ey : ey);
            model_apply(expected, expected_priority, r, expected_priority != nullptr, mask, x, y, v, pen);
        }
}

// A zoomed draw: the size rounded to the nearest pixel, the mirrored place with the size rounded down, one
// element pixel a destination pixel by 16.16 steps from the unclipped corner.
template <class Pen>
void model_zoomed_draw(Bitmap* expected, Bitmap* expected_priority, const PixelRule& r, uint32_t mask,
                       const GfxElement* gfx, uint32_t code, bool flipx, bool flipy, int sx, int sy,
                       const Rectangle* clip, int scalex, int scaley, Pen pen)
{
    if (Machine->orientation & ORIENT_SWAP_XY)
        std::swap(scalex, scaley);
    const int64_t placed_w = (int64_t(scalex) * gfx->width + 0x7fff) >> 16;
    const int64_t placed_h = (int64_t(scaley) * gfx->height + 0x7fff) >> 16;
    const ModelPlace m = model_orient(Machine->orientation, expected, sx, sy, flipx, flipy, clip, placed_w, placed_h);
    const int64_t w = (int64_t(scalex) * gfx->width + 0x8000) >> 16;
    const int64_t h = (int64_t(scaley) * gfx->height + 0x8000) >> 16;
    if (w <= 0 || h <= 0)
        return;
    const int64_t dx = (int64_t(gfx->width) << 16) / w, dy = (int64_t(gfx->height) << 16) / h;
    for (int64_t j = 0; j < h; j++)
        for (int64_t i = 0; i < w; i++) {
            const int64_t x = m.x + i, y = m.y + j;
            if (!model_inside(m, expected, x, y))
                continue;
            const int column = int(((m.flipx ? w - 1 - i : i) * dx) >> 16);
            const int row = int(((m.flipy ? h - 1 - j : j) * dy) >> 16);
            model_apply(expected, expected_priority, r, expected_priority != nullptr, mask, x, y,
                        model_element_pixel(gfx, code, column, row), pen);
        }
}
