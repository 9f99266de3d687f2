#include "video/scanline.h"

#include "bitmap.h"
#include "machine.h"
#include "video/video_globals.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace {

// A run in bitmap coordinates: its first element at (x, y), each further one (dx, dy) on, and the elements
// first to last - 1 of it that lie inside the bitmap (none when first >= last).
struct RunPlace {
    int64_t x, y;
    int dx, dy;
    unsigned first, last;
};

// Bitmap position, under `orientation`, of game point (x, y): swap axes, then mirror against the stored
// extents.
void orient_point(int orientation, const Bitmap* b, int64_t& x, int64_t& y)
{
    if (orientation & ORIENT_SWAP_XY)
        std::swap(x, y);
    if (orientation & ORIENT_FLIP_X)
        x = b->width - 1 - x;
    if (orientation & ORIENT_FLIP_Y)
        y = b->height - 1 - y;
}

// The game point whose position is (x, y) in a frame of `orientation` over the bitmap stored under
// `stored`: that frame's extents are the stored ones, exchanged when only one of the two swaps axes.
void unorient_point(int orientation, int stored, const Bitmap* b, int64_t& x, int64_t& y)
{
    const bool exchanged = ((orientation ^ stored) & ORIENT_SWAP_XY) != 0;
    const int width = exchanged ? b->height : b->width, height = exchanged ? b->width : b->height;
    if (orientation & ORIENT_FLIP_Y)
        y = height - 1 - y;
    if (orientation & ORIENT_FLIP_X)
        x = width - 1 - x;
    if (orientation & ORIENT_SWAP_XY)
        std::swap(x, y);
}

// Cuts the elements [first, last) of a run to those whose coordinate c + i * d lies in 0 .. size - 1.
void clip_axis(int64_t c, int d, int size, unsigned& first, unsigned& last)
{
    int64_t lo = first, hi = last;   // elements lo .. hi - 1
    if (d == 0) {
        if (c < 0 || c >= size)
            hi = lo;
    } else if (d > 0) {
        lo = std::max(lo, -c);
        hi = std::min(hi, int64_t(size) - c);
    } else {
        lo = std::max(lo, c - size + 1);
        hi = std::min(hi, c + 1);
    }
    first = unsigned(std::clamp<int64_t>(lo, 0, last));
    last = unsigned(std::clamp<int64_t>(hi, first, last));
}

// A run of `length` elements along x in the bitmap coordinates of orientation `given` (ROT0: game
// coordinates), placed under the orientation `to` and clipped to the bitmap: back to the game point, then
// into `to`. Equal orientations place it as it stands.
RunPlace place_run(const Bitmap* b, int given, int to, int x, int y, unsigned length)
{
    int64_t x0 = x, y0 = y, x1 = int64_t(x) + 1, y1 = y;
    if (given != to) {
        unorient_point(given, to, b, x0, y0);
        unorient_point(given, to, b, x1, y1);
        orient_point(to, b, x0, y0);
        orient_point(to, b, x1, y1);
    }
    RunPlace r{x0, y0, int(x1 - x0), int(y1 - y0), 0, length};
    clip_axis(r.x, r.dx, b->width, r.first, r.last);
    clip_axis(r.y, r.dy, b->height, r.first, r.last);
    return r;
}

template <class D>
D* run_pixel(const Bitmap* b, const RunPlace& r, ptrdiff_t& step)
{
    const ptrdiff_t pitch = (b->line[1] - b->line[0]) / ptrdiff_t(sizeof(D));
    step = r.dy * pitch + r.dx;
    const int64_t x = r.x + int64_t(r.first) * r.dx, y = r.y + int64_t(r.first) * r.dy;
    return reinterpret_cast<D*>(b->line[y]) + x;
}

template <class D, class S>
void draw_run(Bitmap* bitmap, int given, int to, int x, int y, unsigned length, const S* src, const uint32_t* pens,
              int transparent_pen, bool claim, uint8_t priority_value)
{
    RunPlace at = place_run(bitmap, given, to, x, y, length);
    if (claim) {
        // Only where the priority bitmap lies too.
        clip_axis(at.x, at.dx, priority_layer_bitmap->width, at.first, at.last);
        clip_axis(at.y, at.dy, priority_layer_bitmap->height, at.first, at.last);
    }
    if (at.first >= at.last)
        return;
    ptrdiff_t step = 0, p_step = 0;
    D* d = run_pixel<D>(bitmap, at, step);
    uint8_t* p = claim ? run_pixel<uint8_t>(priority_layer_bitmap, at, p_step) : nullptr;
    const bool keyed = transparent_pen != -1;
    for (unsigned i = at.first; i < at.last; i++, d += step, p += p_step) {
        const uint32_t v = src[i];
        if (keyed && v == uint32_t(transparent_pen))
            continue;
        *d = D(pens ? pens[v] : v);
        if (claim)
            *p = priority_value;
    }
}

template <class S>
void draw_by_depth(Bitmap* bitmap, int given, int x, int y, unsigned length, const S* src, const uint32_t* pens,
                   int transparent_pen, bool claim, uint8_t priority_value)
{
    with_pixel_type(bitmap->depth, [&]<class D>() {
        draw_run<D>(bitmap, given, Machine->orientation, x, y, length, src, pens, transparent_pen, claim,
                    priority_value);
    });
}

// Elements outside the bitmap are not read: their places in dst are left as they were.
template <class D, class S>
void read_run(Bitmap* bitmap, int x, int y, unsigned length, S* dst)
{
    const RunPlace at = place_run(bitmap, ROT0, Machine->orientation, x, y, length);
    if (at.first >= at.last)
        return;
    ptrdiff_t step = 0;
    const D* d = run_pixel<D>(bitmap, at, step);
    for (unsigned i = at.first; i < at.last; i++, d += step)
        dst[i] = S(*d);
}

}  // namespace

// The entry points of one source pixel width. A priority draw's coordinates are already given in its
// `orientation`: they are taken back to game coordinates through it and placed under the machine's.
#define SCANLINE_ENTRY_POINTS(bits)                                                                                    \
    void scanline_draw_from##bits(Bitmap* bitmap, int x, int y, unsigned length, const uint##bits##_t* src,            \
                                  const uint32_t* pens, int transparent_pen)                                           \
    {                                                                                                                  \
        draw_by_depth(bitmap, ROT0, x, y, length, src, pens, transparent_pen, false, 0);                               \
    }                                                                                                                  \
    void scanline_pdraw_from##bits(Bitmap* bitmap, int x, int y, unsigned length, const uint##bits##_t* src,           \
                                   const uint32_t* pens, int transparent_pen, int orientation,                         \
                                   uint8_t priority_value)                                                             \
    {                                                                                                                  \
        draw_by_depth(bitmap, orientation, x, y, length, src, pens, transparent_pen, true, priority_value);            \
    }                                                                                                                  \
    void scanline_read_to##bits(Bitmap* bitmap, int x, int y, unsigned length, uint##bits##_t* dst)                    \
    {                                                                                                                  \
        with_pixel_type(bitmap->depth, [&]<class D>() { read_run<D>(bitmap, x, y, length, dst); });                    \
    }

SCANLINE_ENTRY_POINTS(8)
SCANLINE_ENTRY_POINTS(16)
SCANLINE_ENTRY_POINTS(32)
#undef SCANLINE_ENTRY_POINTS
