#include "video/scanline.h"

#include "bitmap.h"
#include "machine.h"
#include "video/video_globals.h"

#include <cstddef>
#include <utility>

namespace {

// First pixel of a run and the step between its pixels, in pixels of the bitmap.
struct RunPlace {
    ptrdiff_t start;
    ptrdiff_t step;
};

RunPlace place_run(const Bitmap* bitmap, int orientation, int x, int y, ptrdiff_t pitch)
{
    ptrdiff_t step = 1;
    if (orientation & ORIENT_SWAP_XY) {
        std::swap(x, y);
        step = pitch;
    }
    if (orientation & ORIENT_FLIP_X) {
        x = bitmap->width - 1 - x;
        if (!(orientation & ORIENT_SWAP_XY))
            step = -step;
    }
    if (orientation & ORIENT_FLIP_Y) {
        y = bitmap->height - 1 - y;
        if (orientation & ORIENT_SWAP_XY)
            step = -step;
    }
    return RunPlace{ptrdiff_t(y) * pitch + x, step};
}

template <class D>
ptrdiff_t pitch_of(const Bitmap* bitmap)
{
    return (bitmap->line[1] - bitmap->line[0]) / ptrdiff_t(sizeof(D));
}

template <class D, class S>
void draw_run(Bitmap* bitmap, int orientation, int x, int y, unsigned length, const S* src, const uint32_t* pens,
              int transparent_pen, bool claim, uint8_t priority_value)
{
    const RunPlace at = place_run(bitmap, orientation, x, y, pitch_of<D>(bitmap));
    D* d = reinterpret_cast<D*>(bitmap->line[0]) + at.start;
    uint8_t* p = nullptr;
    ptrdiff_t p_step = 0;
    if (claim) {
        const RunPlace pat = place_run(bitmap, orientation, x, y, pitch_of<uint8_t>(priority_layer_bitmap));
        p = priority_layer_bitmap->line[0] + pat.start;
        p_step = pat.step;
    }
    const bool keyed = transparent_pen != -1;
    for (unsigned i = 0; i < length; i++, d += at.step, p += p_step) {
        const uint32_t v = src[i];
        if (keyed && v == uint32_t(transparent_pen))
            continue;
        *d = D(pens ? pens[v] : v);
        if (claim)
            *p = priority_value;
    }
}

template <class S>
void draw_by_depth(Bitmap* bitmap, int orientation, int x, int y, unsigned length, const S* src, const uint32_t* pens,
                   int transparent_pen, bool claim, uint8_t priority_value)
{
    switch (bitmap->depth) {
    case 8:
        draw_run<uint8_t>(bitmap, orientation, x, y, length, src, pens, transparent_pen, claim, priority_value);
        break;
    case 15:
    case 16:
        draw_run<uint16_t>(bitmap, orientation, x, y, length, src, pens, transparent_pen, claim, priority_value);
        break;
    default:
        draw_run<uint32_t>(bitmap, orientation, x, y, length, src, pens, transparent_pen, claim, priority_value);
        break;
    }
}

template <class S>
void pdraw(Bitmap* bitmap, int x, int y, unsigned length, const S* src, const uint32_t* pens, int transparent_pen,
           int orientation, uint8_t priority_value)
{
    // The coordinates are already given in `orientation`; only what differs from the machine's is applied.
    const int applied = orientation == Machine->orientation ? 0 : (orientation ^ Machine->orientation);
    draw_by_depth(bitmap, applied, x, y, length, src, pens, transparent_pen, true, priority_value);
}

template <class D, class S>
void read_run(Bitmap* bitmap, int x, int y, unsigned length, S* dst)
{
    const RunPlace at = place_run(bitmap, Machine->orientation, x, y, pitch_of<D>(bitmap));
    const D* d = reinterpret_cast<const D*>(bitmap->line[0]) + at.start;
    for (unsigned i = 0; i < length; i++, d += at.step)
        dst[i] = S(*d);
}

template <class S>
void read_by_depth(Bitmap* bitmap, int x, int y, unsigned length, S* dst)
{
    switch (bitmap->depth) {
    case 8: read_run<uint8_t>(bitmap, x, y, length, dst); break;
    case 15:
    case 16: read_run<uint16_t>(bitmap, x, y, length, dst); break;
    default: read_run<uint32_t>(bitmap, x, y, length, dst); break;
    }
}

}  // namespace

void scanline_draw_from8(Bitmap* bitmap, int x, int y, unsigned length, const uint8_t* src, const uint32_t* pens,
                         int transparent_pen)
{
    draw_by_depth(bitmap, Machine->orientation, x, y, length, src, pens, transparent_pen, false, 0);
}

void scanline_pdraw_from8(Bitmap* bitmap, int x, int y, unsigned length, const uint8_t* src, const uint32_t* pens,
                          int transparent_pen, int orientation, uint8_t priority_value)
{
    pdraw(bitmap, x, y, length, src, pens, transparent_pen, orientation, priority_value);
}

void scanline_read_to8(Bitmap* bitmap, int x, int y, unsigned length, uint8_t* dst)
{
    read_by_depth(bitmap, x, y, length, dst);
}

void scanline_draw_from16(Bitmap* bitmap, int x, int y, unsigned length, const uint16_t* src, const uint32_t* pens,
                          int transparent_pen)
{
    draw_by_depth(bitmap, Machine->orientation, x, y, length, src, pens, transparent_pen, false, 0);
}

void scanline_pdraw_from16(Bitmap* bitmap, int x, int y, unsigned length, const uint16_t* src, const uint32_t* pens,
                           int transparent_pen, int orientation, uint8_t priority_value)
{
    pdraw(bitmap, x, y, length, src, pens, transparent_pen, orientation, priority_value);
}

void scanline_read_to16(Bitmap* bitmap, int x, int y, unsigned length, uint16_t* dst)
{
    read_by_depth(bitmap, x, y, length, dst);
}

void scanline_draw_from32(Bitmap* bitmap, int x, int y, unsigned length, const uint32_t* src, const uint32_t* pens,
                          int transparent_pen)
{
    draw_by_depth(bitmap, Machine->orientation, x, y, length, src, pens, transparent_pen, false, 0);
}

void scanline_pdraw_from32(Bitmap* bitmap, int x, int y, unsigned length, const uint32_t* src, const uint32_t* pens,
                           int transparent_pen, int orientation, uint8_t priority_value)
{
    pdraw(bitmap, x, y, length, src, pens, transparent_pen, orientation, priority_value);
}

void scanline_read_to32(Bitmap* bitmap, int x, int y, unsigned length, uint32_t* dst)
{
    read_by_depth(bitmap, x, y, length, dst);
}
