// Zoomed element drawing: 16.16 sampling of the element, one pixel loop per depth, mode and priority use.
#include "video/drawgfxzoom.h"

#include "bitmap.h"
#include "machine.h"
#include "ui_popup.h"
#include "video/blit.h"
#include "video/copybitmap.h"
#include "video/draw_pens.h"
#include "video/drawgfx.h"
#include "video/gfx.h"
#include "video/orientation.h"
#include "video/palette.h"
#include "video/placement.h"
#include "video/video_globals.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>
#include <utility>

namespace {

struct ZoomDraw {
    const uint32_t* pens;
    uint32_t color;
    uint32_t transparent;   // pen, mask or (mode 6) pen of the key colour
    int32_t alpha_pen;
    uint32_t priority_mask;
    uint32_t identity_base;     // the pen of value 0 where the colour's pens are their own indexes
    uint32_t identity_values;   // how many values from 0 have such a pen
};

// Element pixel u of a stored row: one byte a pixel, or packed two a byte (the even one in the low nibble).
template <bool Packed>
inline uint32_t zoom_sample(const uint8_t* row, uint32_t u)
{
    if constexpr (Packed)
        return (u & 1) ? row[u >> 1] >> 4 : row[u >> 1] & 15;
    else
        return row[u];
}

// Destination columns sampled at once; a wider drawn row goes in strips of this many.
constexpr int ZOOM_STRIP = 1024;
// Element rows at most this wide are sampled by a byte shuffle.
constexpr int ZOOM_SHUFFLED_WIDTH = 32;

// The element column each destination column of a strip shows, stepped once a strip; as bytes too where
// the element's rows are sampled by a shuffle.
struct ZoomColumns {
    int count;
    bool as_bytes;
    uint32_t column[ZOOM_STRIP];
    alignas(16) uint8_t column_byte[ZOOM_STRIP];
};

// Everything the rows of one strip share.
struct ZoomRows {
    Bitmap* dest;
    Bitmap* priority;
    const uint8_t* element;
    int modulo, element_width;
    int sx, sy, ey;
    int32_t y_start, dy;
    uint32_t priority_mask;
    uint32_t identity_values;
};

// The n bytes from s (n at most 32) into out, read exactly: overlapping words where n is not a whole word.
inline void zoom_copy_row_bytes(const uint8_t* s, int n, uint8_t* out)
{
    if (n >= 16) {
        std::memcpy(out, s, 16);
        std::memcpy(out + n - 16, s + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(out, s, 8);
        std::memcpy(out + n - 8, s + n - 8, 8);
    } else {
        for (int i = 0; i < n; i++)
            out[i] = s[i];
    }
}

// One element row's sampled pixels, a byte each, in destination order, and the largest of them (padding
// included) into largest when Largest. A row of at most 32 pixels in normal storage order is sampled sixteen
// columns at once by a byte shuffle where the host has one (of one register for at most 16 pixels).
template <bool Packed, bool Swap, bool Wide, bool Largest>
[[gnu::always_inline]] inline void zoom_sample_row(const ZoomRows& z, const ZoomColumns& map, uint32_t element_row,
                                                   uint8_t* __restrict out, BlitBytes16& largest)
{
    const uint8_t* row = z.element + size_t(element_row) * size_t(z.modulo);
    if constexpr (Wide && !Swap) {
        if (map.as_bytes) {
            BlitBytes16 low{}, high{};
            if (!Packed && z.element_width == 16) {
                std::memcpy(&low, row, 16);
            } else {
                alignas(16) uint8_t bytes[ZOOM_SHUFFLED_WIDTH] = {};
                zoom_copy_row_bytes(row, Packed ? (z.element_width + 1) / 2 : z.element_width, bytes);
                std::memcpy(&low, bytes, 16);
                std::memcpy(&high, bytes + 16, 16);
                if constexpr (Packed) {
                    // The low and high nibbles of each byte interleaved: 32 pixels from 16 bytes.
                    const BlitBytes16 even = low & 15, odd = low >> 4;
                    low = __builtin_shufflevector(even, odd, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23);
                    high = __builtin_shufflevector(even, odd, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30,
                                                   15, 31);
                }
            }
            auto sample = [&](auto shuffle) {
                for (int i = 0; i < map.count; i += 16) {
                    BlitBytes16 at;
                    std::memcpy(&at, map.column_byte + i, 16);
                    const BlitBytes16 got = shuffle(at);
                    std::memcpy(out + i, &got, 16);
                    if constexpr (Largest)
                        largest = got > largest ? got : largest;
                }
            };
            if (z.element_width <= 16)
                sample([&](BlitBytes16 at) { return blit_pick_bytes(low, at); });
            else
                sample([&](BlitBytes16 at) { return blit_pick_bytes(low, high, at); });
            return;
        }
    }
    const int padded = (map.count + 15) & ~15;
    for (int i = 0; i < padded; i++) {
        const uint32_t column = map.column[std::min(i, map.count - 1)];
        out[i] = uint8_t(Swap ? zoom_sample<Packed>(z.element + size_t(column) * size_t(z.modulo), element_row)
                              : zoom_sample<Packed>(row, column));
    }
    if constexpr (Largest) {
        for (int i = 0; i < padded; i += 16) {
            BlitBytes16 b;
            std::memcpy(&b, out + i, 16);
            largest = b > largest ? b : largest;
        }
    }
}

// The zoomed draw-table rules against the priority bitmap, one pixel at a time: a shadow marks bit 7 by
// the flag; a drawn pen is shadowed under bit 7 and claims index 31, keeping bits 5 and 6.
template <class D, class Pen>
void zoom_draw_table_priority_row(const uint8_t* v, int n, D* d, uint8_t* p, uint32_t mask,
                                  const DrawTableRule<Pen>& rule)
{
    for (int i = 0; i < n; i++) {
        if (v[i] == rule.transparent_pen)
            continue;
        const uint8_t m = pen_draw_modes[v[i]];
        const uint8_t pb = p[i];
        const bool allowed = !((mask >> (pb & 0x1f)) & 1);
        if (m == PEN_DRAW_NORMAL) {
            const uint32_t value = rule.pen(v[i]);
            if (allowed)
                d[i] = D(pb & 0x80 ? palette_shadow_of(value) : value);
            p[i] = uint8_t((pb & 0x7f) | 0x1f);
        } else if (m == PEN_DRAW_SHADOW) {
            if (allowed)
                d[i] = D(palette_shadow_of(uint32_t(d[i])));
            if (shadow_priority_flag == 0)
                p[i] = uint8_t(pb | 0x80);
        }
    }
}

// Bytes of sampled rows held at once.
constexpr int ZOOM_BLOCK_BYTES = 8192;

// The rows of one strip, in blocks: each destination row's sampled pixels (one byte each) into a block of
// rows, which the row loops of the natural-size draws then draw as a plain rectangle.
template <bool Packed, bool Swap, bool Pri, bool Wide, class D, class Rule, class Twin>
[[gnu::always_inline]] inline void zoom_rows_body(const ZoomRows& z, const ZoomColumns& map, const Rule& rule,
                                                  const Twin& twin)
{
    alignas(16) uint8_t block[ZOOM_BLOCK_BYTES];
    const int stride = (map.count + 15) & ~15;
    const int block_rows = ZOOM_BLOCK_BYTES / stride;
    const ptrdiff_t pitch = (z.dest->line[1] - z.dest->line[0]) / ptrdiff_t(sizeof(D));
    const ptrdiff_t priority_pitch = Pri ? z.priority->line[1] - z.priority->line[0] : 0;
    // A shuffle samples a row as fast as a copy takes it from the row above.
    constexpr bool shuffled = Wide && !Swap;
    constexpr bool with_twin = !std::is_same_v<Twin, std::nullptr_t>;
    int32_t y_acc = z.y_start;
    uint32_t sampled_row = 0;
    for (int y = z.sy; y < z.ey; y += block_rows) {
        const int rows = std::min(block_rows, z.ey - y);
        // The largest value of the block, padding included (which repeats a sampled value or is 0); a copied
        // row adds none.
        BlitBytes16 largest{};
        for (int k = 0; k < rows; k++, y_acc += z.dy) {
            const uint32_t element_row = uint32_t(y_acc >> 16);
            uint8_t* out = block + ptrdiff_t(k) * stride;
            if ((!shuffled || !map.as_bytes) && k > 0 && element_row == sampled_row)
                std::memcpy(out, out - stride, size_t(stride));
            else
                zoom_sample_row<Packed, Swap, Wide, with_twin>(z, map, element_row, out, largest);
            sampled_row = element_row;
        }
        D* d = reinterpret_cast<D*>(z.dest->line[y]) + z.sx;
        auto draw = [&](const auto& with) {
            using With = std::decay_t<decltype(with)>;
            if constexpr (Pri && blit_is_draw_table<With>) {
                for (int k = 0; k < rows; k++)
                    zoom_draw_table_priority_row(block + ptrdiff_t(k) * stride, map.count, d + k * pitch,
                                                 z.priority->line[y + k] + z.sx, z.priority_mask, with);
            } else if constexpr (Pri) {
                blit_priority_rect<false, false, ZoomedPriority>(block, 0, stride, map.count, rows, d,
                                                                 z.priority->line[y] + z.sx, pitch, priority_pitch,
                                                                 z.priority_mask, with);
            } else {
                blit_plain_rect<false>(block, 0, stride, map.count, rows, d, pitch, with);
            }
        };
        if constexpr (!with_twin) {
            draw(rule);
        } else {
            uint8_t top = 0;
            for (int i = 0; i < 16; i++)
                top = std::max<uint8_t>(top, largest[i]);
            if (top < z.identity_values)
                draw(twin);
            else
                draw(rule);
        }
    }
}

template <bool Packed, bool Swap, bool Pri, class D, class Rule, class Twin>
[[gnu::noinline]] void zoom_rows(const ZoomRows& z, const ZoomColumns& map, const Rule& rule, const Twin& twin)
{
    zoom_rows_body<Packed, Swap, Pri, false, D>(z, map, rule, twin);
}
#if defined(__x86_64__)
template <bool Packed, bool Swap, bool Pri, class D, class Rule, class Twin>
[[gnu::noinline, gnu::target("avx2")]] void zoom_rows_wide(const ZoomRows& z, const ZoomColumns& map,
                                                           const Rule& rule, const Twin& twin)
{
    zoom_rows_body<Packed, Swap, Pri, true, D>(z, map, rule, twin);
}
#else
template <bool Packed, bool Swap, bool Pri, class D, class Rule, class Twin>
void zoom_rows_wide(const ZoomRows& z, const ZoomColumns& map, const Rule& rule, const Twin& twin)
{
    zoom_rows<Packed, Swap, Pri, D>(z, map, rule, twin);
}
#endif

// The zoomed rectangle, in strips of columns whose sampled columns are stepped once.
template <class D, bool Pri, bool Packed, bool Swap, class Rule, class Twin>
void zoom_loop(ZoomRows z, int ex, int x_start, int dx, const Rule& rule, const Twin& twin)
{
    ZoomColumns map;
    map.as_bytes = !Swap && z.element_width <= ZOOM_SHUFFLED_WIDTH;
    const int sx = z.sx;
    for (int strip_x = sx; strip_x < ex; strip_x += ZOOM_STRIP) {
        map.count = std::min(ex - strip_x, ZOOM_STRIP);
        int32_t x_acc = x_start + int32_t(int64_t(strip_x - sx) * dx);
        for (int i = 0; i < map.count; i++, x_acc += dx)
            map.column[i] = uint32_t(x_acc >> 16);
        if (map.as_bytes) {
            const int padded = (map.count + 15) & ~15;
            for (int i = 0; i < padded; i++)
                map.column_byte[i] = i < map.count ? uint8_t(map.column[i]) : 0;
        }
        z.sx = strip_x;
        if (blit_wide_built && blit_wide_vectors)
            zoom_rows_wide<Packed, Swap, Pri, D>(z, map, rule, twin);
        else
            zoom_rows<Packed, Swap, Pri, D>(z, map, rule, twin);
    }
}

// One loop instance per pen mode, priority use, source packing and storage order; a table mode with its
// pen-base twin (null: none).
template <class D>
void zoom_depth(const GfxElement* gfx, const ZoomDraw& z, int mode, const ZoomRows& rows, int ex, int x_start,
                int dx)
{
    const bool packed = gfx->flags & GFX_FLAG_PACKED, swap = gfx->flags & GFX_FLAG_SWAPXY;
    auto by_storage = [&]<bool Pri>(const auto& rule, const auto& twin) {
        auto run = [&]<bool Packed, bool Swap>() {
            zoom_loop<D, Pri, Packed, Swap>(rows, ex, x_start, dx, rule, twin);
        };
        if (packed)
            swap ? run.template operator()<true, true>() : run.template operator()<true, false>();
        else
            swap ? run.template operator()<false, true>() : run.template operator()<false, false>();
    };
    auto with = [&](const auto& rule, const auto& twin) {
        if (rows.priority != nullptr)
            by_storage.template operator()<true>(rule, twin);
        else
            by_storage.template operator()<false>(rule, twin);
    };
    switch (mode) {
    case PEN_MODE_KEY_PEN:
        with(KeyPenRule<PenTable>(z.pens, z.transparent), KeyPenRule<PenBase>(z.identity_base, z.transparent));
        break;
    case PEN_MODE_KEY_PEN_BASE: with(KeyPenRule<PenBase>(z.color, z.transparent), nullptr); break;
    case PEN_MODE_KEY_MASK:
        with(KeyMaskRule<PenTable>(z.pens, z.transparent), KeyMaskRule<PenBase>(z.identity_base, z.transparent));
        break;
    case PEN_MODE_KEY_COLOR: with(PenKeyRule<PenTable>(z.pens, z.transparent), nullptr); break;
    case PEN_MODE_DRAW_TABLE:
        with(DrawTableRule<PenTable>(z.pens, z.transparent),
             DrawTableRule<PenBase>(z.identity_base, z.transparent));
        break;
    case PEN_MODE_DRAW_TABLE_BASE: with(DrawTableRule<PenBase>(z.color, z.transparent), nullptr); break;
    case PEN_MODE_OR_BASE: with(OrRule<PenBase>(z.color, z.transparent), nullptr); break;
    case PEN_MODE_ALPHA_PEN:
        // The shifted alpha pen outside 0-255 is no pixel's value.
        with(AlphaPenRule<PenTable>(z.pens, z.transparent,
                                    z.alpha_pen >= 0 && z.alpha_pen <= 0xff ? uint32_t(z.alpha_pen) : ALPHA_PEN_NONE),
             nullptr);
        break;
    case PEN_MODE_ALPHA: with(AlphaRule<PenTable>(z.pens, z.transparent), nullptr); break;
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
    // Where the colour table is the identity a table mode draws as its pen-base twin, as at natural size:
    // the same pens without a lookup per pixel (though a test may set a pen apart from its index).
    // A block of rows takes the twin only where every value it samples has its pen checked to be its index.
    const DrawPens folded = resolve_draw_pens(gfx, color % gfx->total_colors, transparency);
    if (folded.mode != transparency) {
        z.identity_base = folded.pen_base;
        const uint32_t values = std::min<uint32_t>(uint32_t(gfx->color_granularity), 256);
        while (z.identity_values < values && z.pens[z.identity_values] == z.identity_base + z.identity_values)
            z.identity_values++;
    }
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
        const ZoomRows rows{dest,       with_priority ? priority : nullptr,
                            element,    gfx->line_modulo,
                            gfx->width, area.min_x,
                            area.min_y, area.max_y + 1,
                            y_start,    dy,
                            priority_mask, z.identity_values};
        zoom_depth<D>(gfx, z, transparency, rows, area.max_x + 1, x_start, dx);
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
