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

    // The pen mode comes already folded to a raw copy's by copyscrolledbitmap.
    void copy_at(int sx, int sy, const Rectangle& band_clip) const
    {
        copybitmap_oriented(dest, src, 0, 0, sx, sy, &band_clip, transparency, transparent_color);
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

    if (rows == 0 && cols == 0) {
        copy.copy_at(0, 0, copy.clip);
    } else if (rows == 0) {
        if (cols < 0)
            return;
        const int colwidth = srcw / cols;
        for (int c = 0; c < cols;) {
            const int k = run_length(col_scroll, cols, c);
            const int y = wrapped(col_scroll[c], srch);
            const Rectangle band = copy.band(c * colwidth, (c + k) * colwidth - 1, copy.clip.min_y, copy.clip.max_y);
            copy.copy_at(0, y, band);
            copy.copy_at(0, y - srch, band);
            c += k;
        }
    } else if (cols == 0) {
        if (rows < 0)
            return;
        const int rowheight = srch / rows;
        for (int r = 0; r < rows;) {
            const int k = run_length(row_scroll, rows, r);
            const int x = wrapped(row_scroll[r], srcw);
            const Rectangle band = copy.band(copy.clip.min_x, copy.clip.max_x, r * rowheight, (r + k) * rowheight - 1);
            copy.copy_at(x, 0, band);
            copy.copy_at(x - srcw, 0, band);
            r += k;
        }
    } else if (rows == 1 && cols == 1) {
        const int x = wrapped(row_scroll[0], srcw);
        const int y = wrapped(col_scroll[0], srch);
        for (int sx = x - srcw; sx < dstw; sx += srcw)
            for (int sy = y - srch; sy < dsth; sy += srch)
                copy.copy_at(sx, sy, copy.clip);
    } else if (rows == 1) {
        if (cols < 0)
            return;
        const int x = wrapped(row_scroll[0], srcw);
        const int colwidth = srcw / cols;
        for (int c = 0; c < cols;) {
            const int k = run_length(col_scroll, cols, c);
            const int y = wrapped(col_scroll[c], srch);
            const Rectangle a =
                copy.band(c * colwidth + x, (c + k) * colwidth + x - 1, copy.clip.min_y, copy.clip.max_y);
            copy.copy_at(x, y, a);
            copy.copy_at(x, y - srch, a);
            const Rectangle b = copy.band(c * colwidth + x - srcw, (c + k) * colwidth + x - 1 - srcw, copy.clip.min_y,
                                          copy.clip.max_y);
            copy.copy_at(x - srcw, y, b);
            copy.copy_at(x - srcw, y - srch, b);
            c += k;
        }
    } else if (cols == 1) {
        if (rows < 0)
            return;
        const int y = wrapped(col_scroll[0], srch);
        const int rowheight = srch / rows;
        for (int r = 0; r < rows;) {
            const int k = run_length(row_scroll, rows, r);
            const int x = wrapped(row_scroll[r], srcw);
            const Rectangle a =
                copy.band(copy.clip.min_x, copy.clip.max_x, r * rowheight + y, (r + k) * rowheight + y - 1);
            copy.copy_at(x, y, a);
            copy.copy_at(x - srcw, y, a);
            const Rectangle b = copy.band(copy.clip.min_x, copy.clip.max_x, r * rowheight + y - srch,
                                          (r + k) * rowheight + y - 1 - srch);
            copy.copy_at(x, y - srch, b);
            copy.copy_at(x - srcw, y - srch, b);
            r += k;
        }
    }
}
