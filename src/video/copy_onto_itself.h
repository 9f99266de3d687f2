// A bitmap copied onto itself, in place: every destination pixel is worked out from the picture as it was
// before the copy, with no buffer. Rows and columns go in an order that reads each source pixel before it
// is written; where a mirror makes two pixels each other's source, the two are read before either is
// written.
#pragma once

#include "bitmap.h"

// Destination pixels (left..right, top..bottom) of b take the source pixel at column first_column and row
// first_row for (left, top), stepping backwards along a flipped axis; op(destination, source) gives a pixel's
// new value.
template <class D, class Op>
void copy_onto_itself(Bitmap* b, int left, int right, int top, int bottom, int first_column, int first_row,
                      bool flipx, bool flipy, Op op)
{
    auto row = [&](int y) { return reinterpret_cast<D*>(b->line[y]); };
    // Mirrored, column x reads column mirror_x - x; otherwise column x + shift_x. Rows alike.
    const int mirror_x = first_column + left, shift_x = first_column - left;
    const int mirror_y = first_row + top, shift_y = first_row - top;
    auto outside_columns = [&](int x) { return x < left || x > right; };

    // A row reading a row that is not written while it is needed.
    auto from_other_row = [&](D* d, const D* s) {
        for (int x = left; x <= right; x++)
            d[x] = op(d[x], s[flipx ? mirror_x - x : x + shift_x]);
    };
    // A row reading itself.
    auto within_row = [&](D* r) {
        if (flipx) {
            for (int x = left; x <= right; x++) {
                const int q = mirror_x - x;
                if (outside_columns(q)) {
                    r[x] = op(r[x], r[q]);
                } else if (x <= q) {
                    const D a = r[x], c = r[q];
                    r[x] = op(a, c);
                    r[q] = op(c, a);
                }
            }
        } else if (shift_x >= 0) {
            for (int x = left; x <= right; x++)
                r[x] = op(r[x], r[x + shift_x]);
        } else {
            for (int x = right; x >= left; x--)
                r[x] = op(r[x], r[x + shift_x]);
        }
    };
    // Two rows, each the other's source.
    auto row_pair = [&](D* a, D* c) {
        if (flipx) {
            for (int x = left; x <= right; x++) {
                const int q = mirror_x - x;
                if (outside_columns(q)) {
                    a[x] = op(a[x], c[q]);
                    c[x] = op(c[x], a[q]);
                } else if (x <= q) {
                    const D ax = a[x], aq = a[q], cx = c[x], cq = c[q];
                    a[x] = op(ax, cq);
                    c[x] = op(cx, aq);
                    if (q != x) {
                        a[q] = op(aq, cx);
                        c[q] = op(cq, ax);
                    }
                }
            }
            return;
        }
        auto column = [&](int x) {
            const D from_c = c[x + shift_x], from_a = a[x + shift_x];
            a[x] = op(a[x], from_c);
            c[x] = op(c[x], from_a);
        };
        if (shift_x >= 0) {
            for (int x = left; x <= right; x++)
                column(x);
        } else {
            for (int x = right; x >= left; x--)
                column(x);
        }
    };

    if (!flipy) {
        if (shift_y == 0) {
            for (int y = top; y <= bottom; y++)
                within_row(row(y));
        } else if (shift_y > 0) {
            for (int y = top; y <= bottom; y++)
                from_other_row(row(y), row(y + shift_y));
        } else {
            for (int y = bottom; y >= top; y--)
                from_other_row(row(y), row(y + shift_y));
        }
        return;
    }
    for (int y = top; y <= bottom; y++) {
        const int m = mirror_y - y;
        if (m < top || m > bottom)
            from_other_row(row(y), row(m));
        else if (m == y)
            within_row(row(y));
        else if (y < m)
            row_pair(row(y), row(m));
    }
}
