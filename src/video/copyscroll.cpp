// Scrolling copy: cuts a wrapped, scrolled copy into plain copies clipped to bands of rows or columns.
#include "bitmap.h"
#include "machine.h"
#include "video/copybitmap.h"

#include <algorithm>

namespace {

int wrapped(int v, int n)
{
    // Computed in 64 bits: -INT_MIN does not fit an int.
    const int64_t value = v, size = n;
    return int(value >= 0 ? value % size : size - ((-value) % size));
}

// Number of entries equal to entry i that follow it, itself included.
int run_length(const int* values, int count, int i)
{
    int k = 1;
    while (i + k < count && values[i + k] == values[i])
        k++;
    return k;
}

struct ScrollCopy {
    Bitmap* dest;
    const Bitmap* src;
    Rectangle clip;
    int transparency, transparent_color;

    // Every piece is folded to a raw copy's mode first (a no-op after copyscrolledbitmap's own fold).
    void copy_at(int sx, int sy, const Rectangle& band_clip) const
    {
        int mode = transparency, key = transparent_color;
        fold_copy_mode(mode, key);
        copybitmap_oriented(dest, src, 0, 0, sx, sy, &band_clip, mode, key);
    }

    // A band intersected with the working clip.
    Rectangle band(int min_x, int max_x, int min_y, int max_y) const
    {
        return Rectangle{std::max(min_x, clip.min_x), std::min(max_x, clip.max_x), std::max(min_y, clip.min_y),
                         std::min(max_y, clip.max_y)};
    }
};

}  // namespace

void copyscrolledbitmap_split(Bitmap* dest, const Bitmap* src, int rows, const int* row_scroll, int cols,
                              const int* col_scroll, const Rectangle* clip, int transparency, int transparent_color)
{
    const bool swap = Machine->orientation & ORIENT_SWAP_XY;
    const int srcw = swap ? src->height : src->width;
    const int srch = swap ? src->width : src->height;
    const int dstw = swap ? dest->height : dest->width;
    const int dsth = swap ? dest->width : dest->height;
    ScrollCopy copy{dest, src, clip ? *clip : Rectangle{0, dstw - 1, 0, dsth - 1}, transparency, transparent_color};
    // An empty source has nothing to repeat (and would divide by zero).
    if (srcw <= 0 || srch <= 0)
        return;

    // Bands of `count` equal entries cut across columns (or rows), each copied at its wrapped scroll along the
    // other axis and one source extent before it. A single scroll of the other kind (`shift`) moves the
    // bands along their own axis, and each band is then also copied one source extent before that.
    auto bands = [&](bool columns, int count, const int* scroll, const int* shift) {
        const int across = columns ? srcw : srch, along = columns ? srch : srcw;
        const int size = across / count;
        const int first = shift ? wrapped(*shift, across) : 0;
        for (int i = 0; i < count;) {
            const int k = run_length(scroll, count, i);
            const int offset = wrapped(scroll[i], along);
            for (int n = 0; n < (shift ? 2 : 1); n++) {
                const int at = first - n * across;
                const int lo = i * size + at, hi = (i + k) * size + at - 1;
                const Rectangle band = columns ? copy.band(lo, hi, copy.clip.min_y, copy.clip.max_y)
                                               : copy.band(copy.clip.min_x, copy.clip.max_x, lo, hi);
                for (const int o : {offset, offset - along}) {
                    if (columns)
                        copy.copy_at(at, o, band);
                    else
                        copy.copy_at(o, at, band);
                }
            }
            i += k;
        }
    };

    if (rows == 0 && cols == 0) {
        copy.copy_at(0, 0, copy.clip);
    } else if (rows == 0) {
        bands(true, cols, col_scroll, nullptr);
    } else if (cols == 0) {
        bands(false, rows, row_scroll, nullptr);
    } else if (rows == 1 && cols == 1) {
        const int x = wrapped(row_scroll[0], srcw);
        const int y = wrapped(col_scroll[0], srch);
        for (int sx = x - srcw; sx < dstw; sx += srcw)
            for (int sy = y - srch; sy < dsth; sy += srch)
                copy.copy_at(sx, sy, copy.clip);
    } else if (rows == 1) {
        bands(true, cols, col_scroll, row_scroll);
    } else if (cols == 1) {
        bands(false, rows, row_scroll, col_scroll);
    }
}
