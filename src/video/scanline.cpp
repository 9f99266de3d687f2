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
    with_pixel_type(bitmap->depth, [&]<class D>() {
        draw_run<D>(bitmap, orientation, x, y, length, src, pens, transparent_pen, claim, priority_value);
    });
}

template <class D, class S>
void read_run(Bitmap* bitmap, int x, int y, unsigned length, S* dst)
{
    const RunPlace at = place_run(bitmap, Machine->orientation, x, y, pitch_of<D>(bitmap));
    const D* d = reinterpret_cast<const D*>(bitmap->line[0]) + at.start;
    for (unsigned i = 0; i < length; i++, d += at.step)
        dst[i] = S(*d);
}

}  // namespace

// The entry points of one source pixel width. A priority draw's coordinates are already given in its
// `orientation`: only what differs from the machine's orientation is applied.
#define SCANLINE_ENTRY_POINTS(bits)                                                                                    \
    void scanline_draw_from##bits(Bitmap* bitmap, int x, int y, unsigned length, const uint##bits##_t* src,            \
                                  const uint32_t* pens, int transparent_pen)                                           \
    {                                                                                                                  \
        draw_by_depth(bitmap, Machine->orientation, x, y, length, src, pens, transparent_pen, false, 0);               \
    }                                                                                                                  \
    void scanline_pdraw_from##bits(Bitmap* bitmap, int x, int y, unsigned length, const uint##bits##_t* src,           \
                                   const uint32_t* pens, int transparent_pen, int orientation,                         \
                                   uint8_t priority_value)                                                             \
    {                                                                                                                  \
        draw_by_depth(bitmap, orientation ^ Machine->orientation, x, y, length, src, pens, transparent_pen,            \
                      true, priority_value);                                                                           \
    }                                                                                                                  \
    void scanline_read_to##bits(Bitmap* bitmap, int x, int y, unsigned length, uint##bits##_t* dst)                    \
    {                                                                                                                  \
        with_pixel_type(bitmap->depth, [&]<class D>() { read_run<D>(bitmap, x, y, length, dst); });                    \
    }

SCANLINE_ENTRY_POINTS(8)
SCANLINE_ENTRY_POINTS(16)
SCANLINE_ENTRY_POINTS(32)
#undef SCANLINE_ENTRY_POINTS
