// Plain bitmap copies: the entry point, the orientation step and the per-depth cores.
#include "video/copybitmap.h"

#include "bitmap.h"
#include "machine.h"
#include "ui_popup.h"
#include "video/copy_onto_itself.h"
#include "video/orientation.h"
#include "video/palette.h"
#include "video/placement.h"
#include "video/video_globals.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

std::optional<uint32_t> pen_table_key(int colour)
{
    // The null test must come first, as the table is read below. With negative colours rejected,
    // the cast to unsigned keeps the value, so the comparison with the table size is exact.
    if (Machine->pen_table == nullptr || colour < 0 || uint32_t(colour) >= palette_total_entries)
        return std::nullopt;
    return Machine->pen_table[colour];
}

// Changes both arguments in place. Modes not named here, the OR modes among them, pass through
// with their transparent_color untouched. Folding a second time changes nothing, because the
// results are base modes that no branch picks up.
void fold_copy_mode(int& transparency, int& transparent_color)
{
    if (transparency == PEN_MODE_SOLID) {
        transparency = PEN_MODE_SOLID_BASE;
    } else if (transparency == PEN_MODE_KEY_PEN) {
        transparency = PEN_MODE_KEY_PEN_BASE;
    } else if (transparency == PEN_MODE_KEY_COLOR) {
        // The source is compared as raw pixels, so the key has to be a pen too. If colour 5 has
        // table entry 300, the copy becomes PEN_MODE_KEY_PEN_BASE with key 300; colour -1 has no
        // entry, so the copy becomes solid with key 0.
        const std::optional<uint32_t> key = pen_table_key(transparent_color);
        transparency = key ? PEN_MODE_KEY_PEN_BASE : PEN_MODE_SOLID_BASE;
        transparent_color = int(key.value_or(0));
    }
}

namespace {

// Pen of a remapped value, 0 beyond the pen table.
inline uint32_t pen_lookup(uint32_t value)
{
    // The bound matters most for the OR modes, where a shifted source value can easily run past
    // the table.
    return value < palette_total_entries ? Machine->pen_table[value] : 0;
}

// Draws one clipped copy for pixel type D. Both bitmaps are read as D, so they must share that
// depth, and placement and flips must already be in the destination's stored orientation.
template <class D>
void copy_core(Bitmap* dest, const Bitmap* src, int flipx, int flipy, int sx, int sy, const Rectangle* clip,
               int transparency, int transparent_color)
{
    Rectangle area;
    // Runs before the mode check, so a copy that is clipped away entirely returns without a
    // message even in an unsupported mode.
    if (!clip_placement(dest, clip, sx, sy, src->width, src->height, area))
        return;
    const int left = area.min_x, right = area.max_x, top = area.min_y, bottom = area.max_y;

    const uint32_t mode = uint32_t(transparency);
    // The switches below have no default, so this test is what reports other modes. Plain key-pen
    // and key-colour modes are refused as well: whoever calls a core directly has to fold the mode
    // first.
    if (mode != PEN_MODE_SOLID && mode != PEN_MODE_SOLID_BASE && mode != PEN_MODE_KEY_PEN_BASE &&
        mode != PEN_MODE_OR_REMAP && mode != PEN_MODE_OR_BASE) {
        ui_show_popup_message("copybitmap pen mode not supported");
        return;
    }

    const int width = right - left + 1, height = bottom - top + 1;
    // Pitches are counted in pixels and taken from the first two row pointers, so rows must be
    // evenly spaced. The signed cast keeps a negative distance negative through the division.
    const ptrdiff_t dest_pitch = (dest->line[1] - dest->line[0]) / ptrdiff_t(sizeof(D));
    const ptrdiff_t src_pitch = (src->line[1] - src->line[0]) / ptrdiff_t(sizeof(D));
    // Skips the source columns lost to clipping. With width 16, sx 10 and left 12, two columns are
    // cut: an unflipped copy starts at column 2, a flipped one at 15 - 2 = 13 and walks down.
    const int first_column = flipx ? src->width - 1 - (left - sx) : left - sx;
    const int first_row = flipy ? src->height - 1 - (top - sy) : top - sy;
    const ptrdiff_t column_step = flipx ? -1 : 1;
    const ptrdiff_t row_step = flipy ? -src_pitch : src_pitch;
    // transparent_color has two meanings: a key for the key-pen mode and a shift count for the OR
    // modes. The mask keeps the count below 32, since a wider shift is undefined; 33 shifts by 1.
    const uint32_t k = uint32_t(transparent_color);
    const unsigned shift = k & 31;
    const D key = D(k);
    // For 8-bit pixels a key of 0x1FF narrows to 0xFF. Without this flag, pixels of 0xFF would
    // wrongly be treated as transparent.
    const bool key_matches = uint32_t(key) == k;

    // Compares row storage, not Bitmap pointers, so two Bitmap objects that share their first row
    // also take this path.
    if (src->line[0] == dest->line[0]) {
        // A bitmap copied onto itself reads the picture as it was.
        auto in_place = [&](auto op) {
            copy_onto_itself<D>(dest, left, right, top, bottom, first_column, first_row, flipx, flipy, op);
        };
        // These operations must give the same results as the row loops further down; a change to a
        // mode belongs in both places.
        switch (mode) {
        case PEN_MODE_SOLID: in_place([](D, D s) { return D(pen_lookup(uint32_t(s))); }); break;
        case PEN_MODE_SOLID_BASE: in_place([](D, D s) { return s; }); break;
        case PEN_MODE_KEY_PEN_BASE: in_place([&](D d, D s) { return key_matches && s == key ? d : s; }); break;
        case PEN_MODE_OR_REMAP:
            in_place([&](D d, D s) { return D(pen_lookup(uint32_t(d) | (uint32_t(s) << shift))); });
            break;
        case PEN_MODE_OR_BASE: in_place([&](D d, D s) { return D(uint32_t(d) | (uint32_t(s) << shift)); }); break;
        }
        return;
    }
    D* d_row = reinterpret_cast<D*>(dest->line[top]) + left;
    const D* s_row = reinterpret_cast<const D*>(src->line[first_row]) + first_column;
    for (int y = 0; y < height; y++, d_row += dest_pitch, s_row += row_step) {
        D* d = d_row;
        const D* s = s_row;
        // The mode is chosen once per row, which keeps the test out of the pixel loops.
        switch (mode) {
        case PEN_MODE_SOLID:
            for (int x = 0; x < width; x++, s += column_step)
                d[x] = D(pen_lookup(uint32_t(*s)));
            break;
        case PEN_MODE_SOLID_BASE:
            if (!flipx) {
                // memcpy needs separate source and destination memory; the shared-bitmap case has
                // already returned above.
                std::memcpy(d, s, size_t(width) * sizeof(D));
            } else {
                for (int x = 0; x < width; x++, s += column_step)
                    d[x] = *s;
            }
            break;
        case PEN_MODE_KEY_PEN_BASE:
            // Every pixel is written (a transparent one with the value it had): no branch, so the
            // unmirrored row is vectorised.
            // A key wider than the pixel matches none (key_matches is false), compared in the pixel's width.
            if (!flipx) {
                for (int x = 0; x < width; x++)
                    d[x] = key_matches && s[x] == key ? d[x] : s[x];
            } else {
                // s stays at the row's first source pixel, and the negative index does the
                // mirroring.
                for (int x = 0; x < width; x++)
                    d[x] = key_matches && s[-x] == key ? d[x] : s[-x];
            }
            break;
        case PEN_MODE_OR_REMAP:
            // With d 1, s 3 and shift 4, the index is 1 | 48 = 49. Widening to 32 bits first keeps
            // high bits that an 8-bit pixel would lose before the lookup.
            for (int x = 0; x < width; x++, s += column_step)
                d[x] = D(pen_lookup(uint32_t(d[x]) | (uint32_t(*s) << shift)));
            break;
        case PEN_MODE_OR_BASE:
            for (int x = 0; x < width; x++, s += column_step)
                d[x] = D(uint32_t(d[x]) | (uint32_t(*s) << shift));
            break;
        }
    }
}

}  // namespace

void copybitmap_core8(Bitmap* dest, const Bitmap* src, int flipx, int flipy, int sx, int sy, const Rectangle* clip,
                      int transparency, int transparent_color)
{
    copy_core<uint8_t>(dest, src, flipx, flipy, sx, sy, clip, transparency, transparent_color);
}

void copybitmap_core16(Bitmap* dest, const Bitmap* src, int flipx, int flipy, int sx, int sy, const Rectangle* clip,
                       int transparency, int transparent_color)
{
    copy_core<uint16_t>(dest, src, flipx, flipy, sx, sy, clip, transparency, transparent_color);
}

void copybitmap_core32(Bitmap* dest, const Bitmap* src, int flipx, int flipy, int sx, int sy, const Rectangle* clip,
                       int transparency, int transparent_color)
{
    copy_core<uint32_t>(dest, src, flipx, flipy, sx, sy, clip, transparency, transparent_color);
}

// Does not fold the mode, so PEN_MODE_SOLID passed here still goes through the pen table, while
// copybitmap turns it into a raw copy.
void copybitmap_oriented(Bitmap* dest, const Bitmap* src, int flipx, int flipy, int sx, int sy, const Rectangle* clip,
                         int transparency, int transparent_color)
{
    const int orientation = Machine->orientation;
    Rectangle clip_copy;
    // Positions are held in 64 bits while they are turned, and clamp_placement brings them back to
    // int for the core.
    int64_t x = sx, y = sy;
    orient_placement(orientation, dest, src->width, src->height, false, x, y, flipx, flipy);
    clip = orient_clip(orientation, clip, clip_copy, dest->width, dest->height);
    // Only the destination's depth picks the core, so the source must have the same depth.
    pick_by_depth(dest->depth, copybitmap_core8, copybitmap_core16, copybitmap_core32)(
        dest, src, flipx, flipy, clamp_placement(x, src->width, dest->width),
        clamp_placement(y, src->height, dest->height), clip, transparency, transparent_color);
}

void copybitmap(Bitmap* dest, const Bitmap* src, int flipx, int flipy, int sx, int sy, const Rectangle* clip,
                int transparency, int transparent_color)
{
    fold_copy_mode(transparency, transparent_color);
    copybitmap_oriented(dest, src, flipx, flipy, sx, sy, clip, transparency, transparent_color);
}

void copyscrolledbitmap(Bitmap* dest, const Bitmap* src, int rows, const int* row_scroll, int cols,
                        const int* col_scroll, const Rectangle* clip, int transparency, int transparent_color)
{
    // Turns a key colour into its pen once, before the copy is cut into pieces; a further fold on
    // a piece leaves the mode and key as they are.
    fold_copy_mode(transparency, transparent_color);
    copyscrolledbitmap_split(dest, src, rows, row_scroll, cols, col_scroll, clip, transparency, transparent_color);
}
