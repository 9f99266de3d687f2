// Rotate-and-zoom copies: an affine 16.16 walk of the source per destination pixel.
#include "bitmap.h"
#include "machine.h"
#include "ui_popup.h"
#include "video/copybitmap.h"
#include "video/orientation.h"
#include "video/placement.h"
#include "video/video_globals.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

namespace {

template <class D>
struct RozDraw {
    const Bitmap* src;
    Bitmap* dest;
    uint32_t transparent_color;
    uint8_t priority_value;
    bool with_priority;

    // Written only where not transparent, or every pixel (a transparent one with the value it had) when
    // Every: the wrapping walk, whose loop then has no branch for the key (measured faster so).
    template <bool Every = false>
    void pixel(int x, int y, uint32_t column, uint32_t row) const
    {
        const D p = reinterpret_cast<const D*>(src->line[row])[column];
        const bool drawn = uint32_t(p) != transparent_color;
        if (!Every && !drawn)
            return;
        D& d = reinterpret_cast<D*>(dest->line[y])[x];
        d = drawn ? p : d;
        if (with_priority && drawn)
            priority_layer_bitmap->line[y][x] |= priority_value;
    }

    // `count` pixels of one source row onto one destination row, each written (a transparent one with the
    // value it had) so that the loop has no branch and the compiler can vectorise it.
    void run(int x, int y, uint32_t column, uint32_t row, int count) const
    {
        const D* s = reinterpret_cast<const D*>(src->line[row]) + column;
        D* d = reinterpret_cast<D*>(dest->line[y]) + x;
        // Compared in the pixel's width; a key wider than the pixel matches none.
        const D key = D(transparent_color);
        const bool key_matches = uint32_t(key) == transparent_color;
        for (int i = 0; i < count; i++)
            d[i] = key_matches && s[i] == key ? d[i] : s[i];
        if (with_priority) {
            uint8_t* p = priority_layer_bitmap->line[y] + x;
            for (int i = 0; i < count; i++)
                p[i] = key_matches && s[i] == key ? p[i] : uint8_t(p[i] | priority_value);
        }
    }
};

// Mirrors the walk along one destination axis, whose span lo..hi lies in `size` pixels: the walk starts at
// the far end, read from the far end of the source extent, with the other coordinate moved alike.
void mirror_axis(uint32_t& origin, uint32_t step, uint32_t extent, uint32_t& other_origin, uint32_t other_step,
                 int& lo, int& hi, int size)
{
    const uint32_t span = uint32_t(hi - lo);
    origin = extent - origin - 1 - step * span;
    other_origin += other_step * span;
    const int mirrored_lo = size - 1 - hi;
    hi = size - 1 - lo;
    lo = mirrored_lo;
}

template <class D>
void roz_core(Bitmap* dest, const Bitmap* src, int origin_x, int origin_y, int col_step_x, int col_step_y,
              int row_step_x, int row_step_y, int wrap, const Rectangle* clip, int transparent_color,
              int priority_value)
{
    const int srcw = src->width, srch = src->height;
    if (srcw <= 0 || srch <= 0)
        return;
    // Positions are 32-bit 16.16 values that wrap around: the sums are taken modulo 2^32.
    uint32_t ox = uint32_t(origin_x), oy = uint32_t(origin_y);
    uint32_t csx = uint32_t(col_step_x), csy = uint32_t(col_step_y);
    uint32_t rsx = uint32_t(row_step_x), rsy = uint32_t(row_step_y);
    const uint32_t U = uint32_t(srcw) << 16, V = uint32_t(srch) << 16;

    // The clip is first cut to the destination (in game coordinates), so no pixel lands outside it and
    // mirroring its edges cannot overflow; the origin moves to its first row and column.
    const int orientation = Machine->orientation;
    const Rectangle area = clip_to_game_extents(orientation, clip ? *clip : Rectangle{0, INT_MAX, 0, INT_MAX},
                                                dest->width, dest->height);
    int x1 = area.min_x, x2 = area.max_x, y1 = area.min_y, y2 = area.max_y;
    if (x1 > x2 || y1 > y2)
        return;
    ox += uint32_t(x1) * csx + uint32_t(y1) * rsx;
    oy += uint32_t(x1) * csy + uint32_t(y1) * rsy;

    if (orientation & ORIENT_SWAP_XY) {
        std::swap(ox, oy);
        std::swap(csx, rsy);
        std::swap(csy, rsx);
        std::swap(x1, y1);
        std::swap(x2, y2);
    }
    if (orientation & ORIENT_FLIP_X) {
        mirror_axis(ox, csx, U, oy, csy, x1, x2, dest->width);
        csy = 0u - csy;
        rsx = 0u - rsx;
    }
    if (orientation & ORIENT_FLIP_Y) {
        mirror_axis(oy, rsy, V, ox, rsx, y1, y2, dest->height);
        csy = 0u - csy;
        rsx = 0u - rsx;
    }

    const bool with_priority = priority_value != 0 && priority_layer_bitmap != nullptr;
    if (with_priority &&
        !priority_covers(priority_layer_bitmap, Rectangle{x1, x2, y1, y2}, 0, "copyrozbitmap"))
        return;
    const RozDraw<D> draw{src, dest, uint32_t(transparent_color), uint8_t(priority_value & 0xff), with_priority};

    // The row paths find a row's columns inside the source as one run; when the 32-bit position can wrap
    // round within a row it may come back in, so such rows take the per-pixel walk.
    const int64_t row_end = int64_t(int32_t(ox)) + int64_t(x2 - x1) * int32_t(csx);
    const bool row_can_wrap = row_end < INT32_MIN || row_end > INT32_MAX;
    if ((csy != 0 || rsx != 0 || row_can_wrap) && !wrap) {
        for (int y = y1; y <= y2; y++, ox += rsx, oy += rsy) {
            uint32_t cx = ox, cy = oy;
            for (int x = x1; x <= x2; x++, cx += csx, cy += csy)
                if (cx < U && cy < V)
                    draw.pixel(x, y, cx >> 16, cy >> 16);
        }
    } else if (wrap) {
        const uint32_t wmask = uint32_t(srcw - 1), hmask = uint32_t(srch - 1);
        for (int y = y1; y <= y2; y++, ox += rsx, oy += rsy) {
            uint32_t cx = ox, cy = oy;
            for (int x = x1; x <= x2; x++, cx += csx, cy += csy)
                draw.template pixel<true>(x, y, (cx >> 16) & wmask, (cy >> 16) & hmask);
        }
    } else if (csx == 0x10000) {
        int c0 = int32_t(ox) >> 16;
        if (c0 < 0) {
            x1 -= c0;
            c0 = 0;
        }
        if (c0 >= srcw || x1 > x2 || y1 > y2)
            return;
        const int count = std::min(x2 - x1 + 1, srcw - c0);
        for (int y = y1; y <= y2; y++, oy += rsy) {
            if (oy >= V)
                continue;
            draw.run(x1, y, uint32_t(c0), oy >> 16, count);
        }
    } else {
        if (ox >= U) {
            if (x1 > x2)
                return;
            while (ox >= U && x1 <= x2) {
                ox += csx;
                x1++;
            }
        }
        if (x1 > x2 || y1 > y2)
            return;
        for (int y = y1; y <= y2; y++, oy += rsy) {
            if (oy >= V)
                continue;
            const uint32_t row = oy >> 16;
            uint32_t cx = ox;
            for (int x = x1; x <= x2 && cx < U; x++, cx += csx)
                draw.pixel(x, y, cx >> 16, row);
        }
    }
}

}  // namespace

void copyrozbitmap_core8(Bitmap* dest, const Bitmap* src, int origin_x, int origin_y, int col_step_x, int col_step_y,
                         int row_step_x, int row_step_y, int wrap, const Rectangle* clip, int, int transparent_color,
                         int priority_value)
{
    roz_core<uint8_t>(dest, src, origin_x, origin_y, col_step_x, col_step_y, row_step_x, row_step_y, wrap, clip,
                      transparent_color, priority_value);
}

void copyrozbitmap_core16(Bitmap* dest, const Bitmap* src, int origin_x, int origin_y, int col_step_x, int col_step_y,
                          int row_step_x, int row_step_y, int wrap, const Rectangle* clip, int, int transparent_color,
                          int priority_value)
{
    roz_core<uint16_t>(dest, src, origin_x, origin_y, col_step_x, col_step_y, row_step_x, row_step_y, wrap, clip,
                       transparent_color, priority_value);
}

void copyrozbitmap_core32(Bitmap* dest, const Bitmap* src, int origin_x, int origin_y, int col_step_x, int col_step_y,
                          int row_step_x, int row_step_y, int wrap, const Rectangle* clip, int, int transparent_color,
                          int priority_value)
{
    roz_core<uint32_t>(dest, src, origin_x, origin_y, col_step_x, col_step_y, row_step_x, row_step_y, wrap, clip,
                       transparent_color, priority_value);
}

void copyrozbitmap(Bitmap* dest, const Bitmap* src, int origin_x, int origin_y, int col_step_x, int col_step_y,
                   int row_step_x, int row_step_y, int wrap, const Rectangle* clip, int transparency,
                   int transparent_color, int priority_value)
{
    if (transparency == PEN_MODE_SOLID) {
        transparency = PEN_MODE_KEY_PEN;
        transparent_color = -1;
    } else if (transparency == PEN_MODE_KEY_COLOR) {
        // A key colour beyond the pen table matches nothing, as no key at all.
        transparency = PEN_MODE_KEY_PEN;
        transparent_color = int(pen_table_key(transparent_color).value_or(UINT32_MAX));
    }
    if (transparency != PEN_MODE_KEY_PEN) {
        ui_show_popup_message("copyrozbitmap unsupported trans %02x", transparency);
        return;
    }
    pick_by_depth(dest->depth, copyrozbitmap_core8, copyrozbitmap_core16, copyrozbitmap_core32)(
        dest, src, origin_x, origin_y, col_step_x, col_step_y, row_step_x, row_step_y, wrap, clip, PEN_MODE_KEY_PEN,
        transparent_color, priority_value);
}
