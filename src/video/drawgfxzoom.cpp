// Zoomed element drawing: 16.16 sampling of the element, one pixel loop per depth, mode and priority use.
#include "video/drawgfxzoom.h"

#include "bitmap.h"
#include "machine.h"
#include "ui_popup.h"
#include "video/blit.h"
#include "video/copybitmap.h"
#include "video/drawgfx.h"
#include "video/gfx.h"
#include "video/orientation.h"
#include "video/palette.h"
#include "video/placement.h"
#include "video/video_globals.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>

namespace {

struct ZoomDraw {
    const uint32_t* pens;
    uint32_t color;
    uint32_t transparent;   // pen, mask or (mode 6) pen of the key colour
    int32_t alpha_pen;
    uint32_t priority_mask;
};

// Whether a pixel value is drawn under pen mode Mode, and how: 0 skip, 1 store a value, 2 shadow the
// destination.
template <int Mode, class D>
inline int zoom_value(const ZoomDraw& z, uint32_t v, uint32_t old, uint32_t& value)
{
    switch (Mode) {
    case PEN_MODE_KEY_PEN:
        if (v == z.transparent)
            return 0;
        value = z.pens[v];
        return 1;
    case PEN_MODE_KEY_PEN_BASE:
        if (v == z.transparent)
            return 0;
        value = z.color + v;
        return 1;
    case PEN_MODE_KEY_MASK:
        if ((z.transparent >> (v & 31)) & 1)
            return 0;
        value = z.pens[v];
        return 1;
    case PEN_MODE_KEY_COLOR:
        if (z.pens[v] == z.transparent)
            return 0;
        value = z.pens[v];
        return 1;
    case PEN_MODE_DRAW_TABLE:
    case PEN_MODE_DRAW_TABLE_BASE:
        if (v == z.transparent)
            return 0;
        if (pen_draw_modes[v] == PEN_DRAW_NORMAL) {
            value = Mode == PEN_MODE_DRAW_TABLE ? z.pens[v] : z.color + v;
            return 1;
        }
        return pen_draw_modes[v] == PEN_DRAW_SHADOW ? 2 : 0;
    case PEN_MODE_OR_BASE:
        if (v == z.transparent)
            return 0;
        value = old | (z.color + v);
        return 1;
    case PEN_MODE_ALPHA_PEN:
        if (v == z.transparent)
            return 0;
        if (int64_t(v) == int64_t(z.alpha_pen))
            value = blit_blend<D>(z.pens[v], old);
        else
            value = z.pens[v];
        return 1;
    case PEN_MODE_ALPHA:
        if (v == z.transparent)
            return 0;
        value = blit_blend<D>(z.pens[v], old);
        return 1;
    default:
        return 0;
    }
}

// Element pixel u of a stored row: one byte a pixel, or packed two a byte (the even one in the low nibble).
template <bool Packed>
inline uint32_t zoom_sample(const uint8_t* row, uint32_t u)
{
    if constexpr (Packed)
        return (u & 1) ? row[u >> 1] >> 4 : row[u >> 1] & 15;
    else
        return row[u];
}

// The rows of one strip of columns, whose sampled columns `columns` holds. Elements stored with swapped
// axes hold a destination column per stored row: the sampled column picks the stored row and the sampled
// row the pixel within it.
template <class D, int Mode, bool Pri, bool Packed, bool Swap, bool draw_table>
void zoom_strip(Bitmap* dest, const uint8_t* element, int modulo, const ZoomDraw& z, int sx, int ex, int sy, int ey,
                const uint32_t* columns, int y_start, int dy)
{
    int32_t y_acc = y_start;
    for (int y = sy; y < ey; y++, y_acc += dy) {
        const uint32_t element_row = uint32_t(y_acc >> 16);
        const uint8_t* row = element + size_t(element_row) * size_t(modulo);
        D* d = reinterpret_cast<D*>(dest->line[y]);
        uint8_t* p = Pri ? priority_layer_bitmap->line[y] : nullptr;
        for (int x = sx; x < ex; x++) {
            const uint32_t column = columns[x - sx];
            const uint32_t v = Swap ? zoom_sample<Packed>(element + size_t(column) * size_t(modulo), element_row)
                                    : zoom_sample<Packed>(row, column);
            uint32_t value = 0;
            const uint32_t old = uint32_t(d[x]);
            const int action = zoom_value<Mode, D>(z, v, old, value);
            if constexpr (!Pri && !draw_table) {
                // Every pixel stored, a skipped one with its old value: a select, not a branch on the picture.
                d[x] = D(action != 0 ? value : old);
                continue;
            }
            if (action == 0)
                continue;
            if constexpr (Pri) {
                const uint8_t pb = p[x];
                const bool allowed = !((z.priority_mask >> (pb & 0x1f)) & 1);
                if (action == 2) {
                    if (allowed)
                        d[x] = D(palette_shadow_of(uint32_t(d[x])));
                    if (shadow_priority_flag == 0)
                        p[x] = uint8_t(pb | 0x80);
                } else if (draw_table) {
                    if (allowed)
                        d[x] = D(pb & 0x80 ? palette_shadow_of(value) : value);
                    p[x] = uint8_t((pb & 0x7f) | 0x1f);
                } else {
                    if (allowed)
                        d[x] = D(value);
                    p[x] = 0x1f;
                }
            } else {
                d[x] = D(action == 2 ? palette_shadow_of(uint32_t(d[x])) : value);
            }
        }
    }
}

// The zoomed rectangle, in strips of columns.
template <class D, int Mode, bool Pri, bool Packed, bool Swap>
void zoom_loop(Bitmap* dest, const uint8_t* element, int modulo, const ZoomDraw& z, int sx, int ex, int sy, int ey,
               int x_start, int dx, int y_start, int dy)
{
    constexpr bool draw_table = Mode == PEN_MODE_DRAW_TABLE || Mode == PEN_MODE_DRAW_TABLE_BASE;
    // The sampled columns are the same on every row: they are stepped once per strip of columns, into a
    // table the rows of the strip share.
    constexpr int STRIP = 128;
    uint32_t columns[STRIP];
    for (int strip_x = sx; strip_x < ex; strip_x += STRIP) {
        const int strip_end = std::min(ex, strip_x + STRIP);
        int32_t x_acc = x_start + int32_t(int64_t(strip_x - sx) * dx);
        for (int x = strip_x; x < strip_end; x++, x_acc += dx)
            columns[x - strip_x] = uint32_t(x_acc >> 16);
        zoom_strip<D, Mode, Pri, Packed, Swap, draw_table>(dest, element, modulo, z, strip_x, strip_end, sy, ey,
                                                           columns, y_start, dy);
    }
}

// One loop instance per pen mode, priority use, source packing and storage order.
template <class D>
void zoom_depth(Bitmap* dest, const GfxElement* gfx, const uint8_t* element, const ZoomDraw& z, int mode,
                bool with_priority, int sx, int ex, int sy, int ey, int x_start, int dx, int y_start, int dy)
{
    const bool packed = gfx->flags & GFX_FLAG_PACKED, swap = gfx->flags & GFX_FLAG_SWAPXY;
    auto by_storage = [&]<int Mode, bool Pri>() {
        auto run = [&]<bool Packed, bool Swap>() {
            zoom_loop<D, Mode, Pri, Packed, Swap>(dest, element, gfx->line_modulo, z, sx, ex, sy, ey, x_start, dx,
                                                  y_start, dy);
        };
        if (packed)
            swap ? run.template operator()<true, true>() : run.template operator()<true, false>();
        else
            swap ? run.template operator()<false, true>() : run.template operator()<false, false>();
    };
    auto by_mode = [&]<int Mode>() {
        if (with_priority)
            by_storage.template operator()<Mode, true>();
        else
            by_storage.template operator()<Mode, false>();
    };
    switch (mode) {
    case PEN_MODE_KEY_PEN: by_mode.template operator()<PEN_MODE_KEY_PEN>(); break;
    case PEN_MODE_KEY_PEN_BASE: by_mode.template operator()<PEN_MODE_KEY_PEN_BASE>(); break;
    case PEN_MODE_KEY_MASK: by_mode.template operator()<PEN_MODE_KEY_MASK>(); break;
    case PEN_MODE_KEY_COLOR: by_mode.template operator()<PEN_MODE_KEY_COLOR>(); break;
    case PEN_MODE_DRAW_TABLE: by_mode.template operator()<PEN_MODE_DRAW_TABLE>(); break;
    case PEN_MODE_DRAW_TABLE_BASE: by_mode.template operator()<PEN_MODE_DRAW_TABLE_BASE>(); break;
    case PEN_MODE_OR_BASE: by_mode.template operator()<PEN_MODE_OR_BASE>(); break;
    case PEN_MODE_ALPHA_PEN: by_mode.template operator()<PEN_MODE_ALPHA_PEN>(); break;
    case PEN_MODE_ALPHA: by_mode.template operator()<PEN_MODE_ALPHA>(); break;
    default: break;
    }
}

void drawgfxzoom_entry(Bitmap* dest, const GfxElement* gfx, uint32_t code, uint32_t color, int flipx, int flipy,
                       int sx, int sy, const Rectangle* clip, int transparency, int transparent_color, int scalex,
                       int scaley, Bitmap* priority, uint32_t priority_mask, int natural_kind)
{
    if (scalex == 0 || scaley == 0)
        return;
    if (scalex == 0x10000 && scaley == 0x10000) {
        if (natural_kind == 0)
            drawgfx(dest, gfx, code, color, flipx, flipy, sx, sy, clip, transparency, transparent_color);
        else if (natural_kind == 1)
            pdrawgfx(dest, gfx, code, color, flipx, flipy, sx, sy, clip, transparency, transparent_color,
                     priority_mask);
        else
            pdrawgfxmask(dest, gfx, code, color, flipx, flipy, sx, sy, clip, transparency, transparent_color,
                         priority_mask);
        return;
    }
    switch (transparency) {
    case PEN_MODE_KEY_PEN:
    case PEN_MODE_KEY_PEN_BASE:
    case PEN_MODE_KEY_MASK:
    case PEN_MODE_KEY_COLOR:
    case PEN_MODE_DRAW_TABLE:
    case PEN_MODE_DRAW_TABLE_BASE:
    case PEN_MODE_OR_BASE:
    case PEN_MODE_ALPHA_PEN:
    case PEN_MODE_ALPHA: break;
    default: ui_show_popup_message("drawgfxzoom unsupported trans %02x", transparency); return;
    }
    if (!direct_color_active && (transparency == PEN_MODE_ALPHA_PEN || transparency == PEN_MODE_ALPHA)) {
        transparency = PEN_MODE_KEY_PEN;
        transparent_color &= 0xff;
    }
    ZoomDraw z{};
    z.transparent = uint32_t(transparent_color);
    if (transparency == PEN_MODE_ALPHA_PEN) {
        z.alpha_pen = transparent_color >> 8;
        z.transparent = uint32_t(transparent_color) & 0xff;
    }
    if (transparency == PEN_MODE_KEY_COLOR) {
        // A key colour beyond the pen table matches no pen: no pixel value equals the key pen then.
        const std::optional<uint32_t> key = pen_table_key(transparent_color);
        if (key)
            z.transparent = *key;
        else
            transparency = PEN_MODE_KEY_PEN, z.transparent = UINT32_MAX;
    }
    if (gfx == nullptr || gfx->colortable == nullptr)
        return;
    // An empty set, or one without colours, has nothing to draw (and no remainder to take).
    if (gfx->total_elements == 0 || gfx->total_colors == 0)
        return;

    const int orientation = Machine->orientation;
    Rectangle clip_copy;
    if (orientation & ORIENT_SWAP_XY)
        std::swap(scalex, scaley);
    int64_t x = sx, y = sy;
    orient_placement(orientation, dest, int((int64_t(scalex) * gfx->width + 0x7fff) >> 16),
                     int((int64_t(scaley) * gfx->height + 0x7fff) >> 16), true, x, y, flipx, flipy);
    // Always clipped to the bitmap, with or without a clip rectangle.
    Rectangle bounds;
    if (!clip_placement(dest, orient_clip(orientation, clip, clip_copy, dest->width, dest->height), 0, 0,
                        dest->width, dest->height, bounds))
        return;

    // A colour slice running past the remapped colour table would be read beyond it; the pen-base modes
    // read no slice.
    if (!pen_mode_is_raw(transparency) && !colortable_slice_fits(gfx, color % gfx->total_colors))
        return;
    z.color = color;
    z.pens = gfx->colortable + size_t(color % gfx->total_colors) * size_t(gfx->color_granularity);
    z.priority_mask = priority_mask;
    const uint8_t* element = gfx->gfxdata + size_t(code % gfx->total_elements) * size_t(gfx->char_modulo);
    const int64_t w = (int64_t(scalex) * gfx->width + 0x8000) >> 16;
    const int64_t h = (int64_t(scaley) * gfx->height + 0x8000) >> 16;
    if (w <= 0 || h <= 0)
        return;
    int dx = int((int64_t(gfx->width) << 16) / w);
    int dy = int((int64_t(gfx->height) << 16) / h);
    int x_start = 0, y_start = 0;
    if (flipx) {
        x_start = int((w - 1) * dx);
        dx = -dx;
    }
    if (flipy) {
        y_start = int((h - 1) * dy);
        dy = -dy;
    }
    // Clip before moving the start accumulators: a column cut off lies inside the drawn width, so
    // n * dx stays within the element's 16.16 extent.
    Rectangle area;
    if (!clip_placement(dest, &bounds, x, y, w, h, area))
        return;
    if (priority != nullptr && !priority_covers(priority, area, 0, "pdrawgfxzoom"))
        return;
    x_start += int((area.min_x - x) * dx);
    y_start += int((area.min_y - y) * dy);

    const bool with_priority = priority != nullptr;
    with_pixel_type(dest->depth, [&]<class D>() {
        // Nothing blends into 8-bit pens.
        if (sizeof(D) == 1 && (transparency == PEN_MODE_ALPHA_PEN || transparency == PEN_MODE_ALPHA))
            return;
        zoom_depth<D>(dest, gfx, element, z, transparency, with_priority, area.min_x, area.max_x + 1, area.min_y,
                      area.max_y + 1, x_start, dx, y_start, dy);
    });
}

}  // namespace

void drawgfxzoom(Bitmap* dest, const GfxElement* gfx, uint32_t code, uint32_t color, int flipx, int flipy, int sx,
                 int sy, const Rectangle* clip, int transparency, int transparent_color, int scalex, int scaley)
{
    drawgfxzoom_entry(dest, gfx, code, color, flipx, flipy, sx, sy, clip, transparency, transparent_color, scalex,
                      scaley, nullptr, 0, 0);
}

void pdrawgfxzoom(Bitmap* dest, const GfxElement* gfx, uint32_t code, uint32_t color, int flipx, int flipy, int sx,
                  int sy, const Rectangle* clip, int transparency, int transparent_color, int scalex, int scaley,
                  uint32_t priority_mask)
{
    drawgfxzoom_entry(dest, gfx, code, color, flipx, flipy, sx, sy, clip, transparency, transparent_color, scalex,
                      scaley, priority_layer_bitmap, priority_mask | 0x80000000u, 1);
}

void pdrawgfxmaskzoom(Bitmap* dest, const GfxElement* gfx, uint32_t code, uint32_t color, int flipx, int flipy,
                      int sx, int sy, const Rectangle* clip, int transparency, int transparent_color, int scalex,
                      int scaley, uint32_t priority_mask)
{
    drawgfxzoom_entry(dest, gfx, code, color, flipx, flipy, sx, sy, clip, transparency, transparent_color, scalex,
                      scaley, priority_layer_bitmap, priority_mask, 2);
}
