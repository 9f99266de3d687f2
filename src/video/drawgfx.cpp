// Element drawing entry points: checks, pen-mode replacement, pen-usage shortcuts and orientation.
#include "video/drawgfx.h"

#include "bitmap.h"
#include "cpuexec.h"
#include "machine.h"
#include "ui_popup.h"
#include "osdepend.h"
#include "video/blit.h"
#include "video/draw_pens.h"
#include "video/gfx.h"
#include "video/orientation.h"
#include "video/placement.h"
#include "video/video_globals.h"

namespace {

// v modulo a non-zero n, where a v in range and an n that is a power of two cost no division.
inline uint32_t wrap_below(uint32_t v, uint32_t n)
{
    if (v < n)
        return v;
    return (n & (n - 1)) == 0 ? v & (n - 1) : v % n;
}

// The short path's rows at one depth: the rows bottom to top under flip_y, each walked right to left under
// flip_x (the source read forwards).
template <class D>
[[gnu::always_inline]] inline void draw_whole_rows(Bitmap* dest, const uint8_t* source, int modulo, int sx, int sy,
                                                   int w, int h, int flipx, int flipy, const DrawPens& resolved,
                                                   uint32_t tc)
{
    const ptrdiff_t pitch = (dest->line[1] - dest->line[0]) / ptrdiff_t(sizeof(D));
    const ptrdiff_t row_step = flipy ? -pitch : pitch;
    D* d = reinterpret_cast<D*>(dest->line[sy]) + sx + (flipy ? ptrdiff_t(h - 1) * pitch : 0);
    auto rows = [&](const auto& rule) {
        if (flipx)
            blit_plain_rect<true>(source, 0, modulo, w, h, d, row_step, rule);
        else
            blit_plain_rect<false>(source, 0, modulo, w, h, d, row_step, rule);
    };
    switch (resolved.mode) {
    case PEN_MODE_SOLID: rows(SolidRule<PenTable>(resolved.pens)); break;
    case PEN_MODE_SOLID_BASE: rows(SolidRule<PenBase>(resolved.pen_base)); break;
    case PEN_MODE_KEY_PEN: rows(KeyPenRule<PenTable>(resolved.pens, tc)); break;
    default: rows(KeyPenRule<PenBase>(resolved.pen_base, tc)); break;
    }
}

// The common draw of tiles and characters made short: no priority, an unrotated screen, an unpacked
// element in normal storage order lying wholly inside the bitmap and the clip, in an opaque or
// transparent-pen mode. It draws what the core would (the same dirty marking, fold and drop); false,
// having done nothing, for any other draw. Only the last step depends on the depth, so that the checks and
// the fold are made once in the code.
[[gnu::always_inline]] inline bool draw_whole_element(Bitmap* dest, const GfxElement* gfx, uint32_t code,
                                                      uint32_t color, int flipx, int flipy, int sx, int sy,
                                                      const Rectangle* clip, int transparency, int transparent_color)
{
    const int w = gfx->width, h = gfx->height;
    if (unsigned(transparency) > unsigned(PEN_MODE_KEY_PEN_BASE) ||
        (gfx->flags & (GFX_FLAG_PACKED | GFX_FLAG_SWAPXY)) || w <= 0 || h <= 0 || sx < 0 || sy < 0 ||
        sx > dest->width - w || sy > dest->height - h)
        return false;
    const int right = sx + w - 1, bottom = sy + h - 1;
    if (clip != nullptr && (sx < clip->min_x || sy < clip->min_y || right > clip->max_x || bottom > clip->max_y))
        return false;
    if (Machine->machine_definition->video_attributes & VIDEO_DIRTY_MARKING)
        osd_mark_dirty(sx, sy, right, bottom);
    const DrawPens resolved = resolve_draw_pens(gfx, color, transparency);
    if (resolved.runs_past_table)
        return true;
    const uint8_t* source = gfx->gfxdata + size_t(code) * size_t(gfx->char_modulo);
    const int modulo = gfx->line_modulo;
    const uint32_t tc = uint32_t(transparent_color);
    with_pixel_type(dest->depth, [&]<class D>() {
        draw_whole_rows<D>(dest, source, modulo, sx, sy, w, h, flipx, flipy, resolved, tc);
    });
    return true;
}

// The draw moved from game to bitmap coordinates, handed to the core of the bitmap's depth. Unrotated, the
// place and clip pass as they are (the core clips in 64 bits).
[[gnu::always_inline]] inline void draw_oriented(Bitmap* dest, const GfxElement* gfx, uint32_t code, uint32_t color,
                                                int flipx, int flipy, int sx, int sy, const Rectangle* clip,
                                                int transparency, int transparent_color, Bitmap* priority,
                                                uint32_t priority_mask)
{
    const int orientation = Machine->orientation;
    Rectangle clip_copy;
    int64_t x = sx, y = sy;
    if (orientation != ROT0) {
        orient_placement(orientation, dest, gfx->width, gfx->height, true, x, y, flipx, flipy);
        clip = orient_clip(orientation, clip, clip_copy, dest->width, dest->height);
    }

    pick_by_depth(dest->depth, drawgfx_core8, drawgfx_core16, drawgfx_core32)(
        dest, gfx, code, color, flipx, flipy, clamp_placement(x, gfx->width, dest->width),
        clamp_placement(y, gfx->height, dest->height), clip, transparency, transparent_color, priority, priority_mask);
}

// The same out of line, for the entry point with the short path: what that path keeps live stays out of it.
[[gnu::noinline]] void draw_oriented_apart(Bitmap* dest, const GfxElement* gfx, uint32_t code, uint32_t color,
                                           int flipx, int flipy, int sx, int sy, const Rectangle* clip,
                                           int transparency, int transparent_color, Bitmap* priority,
                                           uint32_t priority_mask)
{
    draw_oriented(dest, gfx, code, color, flipx, flipy, sx, sy, clip, transparency, transparent_color, priority,
                  priority_mask);
}

// Inlined into each entry point, so that a draw passes its arguments on once.
template <bool Plain>
[[gnu::always_inline]] inline void drawgfx_entry(Bitmap* dest, const GfxElement* gfx, uint32_t code, uint32_t color,
                                                int flipx, int flipy, int sx, int sy, const Rectangle* clip,
                                                int transparency, int transparent_color, Bitmap* priority,
                                                uint32_t priority_mask)
{
    if (gfx == nullptr) {
        ui_show_popup_message("drawgfx() gfx == 0");
        return;
    }
    const int raw = pen_mode_is_raw(transparency);
    if (gfx->colortable == nullptr && !raw) {
        ui_show_popup_message("drawgfx() gfx->colortable == 0");
        return;
    }
    // An empty set, or one without colours in a table mode, has nothing to draw (and no remainder).
    if (gfx->total_elements == 0 || (!raw && gfx->total_colors == 0))
        return;
    // Divisions only for what is out of range, and none for a count that is a power of two.
    code = wrap_below(code, gfx->total_elements);
    if (!raw)
        color = wrap_below(color, gfx->total_colors);

    if (!direct_color_active && (transparency == PEN_MODE_ALPHA_PEN || transparency == PEN_MODE_ALPHA)) {
        const uint32_t t = uint32_t(transparent_color);
        if (transparency == PEN_MODE_ALPHA_PEN && (cpu_current_frame() & 1)) {
            transparency = PEN_MODE_KEY_MASK;
            transparent_color = int((1u << (t & 31)) | (1u << ((t >> 8) & 31)));
        } else {
            transparency = PEN_MODE_KEY_PEN;
            transparent_color = int(t & 0xff);
        }
    }

    if (gfx->pen_usage != nullptr && (transparency == PEN_MODE_KEY_PEN || transparency == PEN_MODE_KEY_MASK)) {
        const uint32_t t = uint32_t(transparent_color);
        // A transparent pen no pixel can hold (beyond 31, or beyond 15 for a packed set) makes nothing
        // transparent: the shortcut must not fold it into another pen's bit.
        const uint32_t pen_limit = (gfx->flags & GFX_FLAG_PACKED) ? 16u : 32u;
        const bool pen_in_range = t < pen_limit;
        const uint32_t m = transparency == PEN_MODE_KEY_PEN ? (pen_in_range ? 1u << t : 0u) : t;
        const uint32_t used = gfx->pen_usage[code];
        if ((used & ~m) == 0)
            return;
        if ((used & m) == 0)
            transparency = PEN_MODE_SOLID;
    }

    if constexpr (Plain) {
        if (Machine->orientation == ROT0) {
            const bool drawn = draw_whole_element(dest, gfx, code, color, flipx, flipy, sx, sy, clip, transparency,
                                                  transparent_color);
            if (drawn)
                return;
        }
    }
    if constexpr (Plain)
        draw_oriented_apart(dest, gfx, code, color, flipx, flipy, sx, sy, clip, transparency, transparent_color,
                            priority, priority_mask);
    else
        draw_oriented(dest, gfx, code, color, flipx, flipy, sx, sy, clip, transparency, transparent_color, priority,
                      priority_mask);
}

}  // namespace

void drawgfx(Bitmap* dest, const GfxElement* gfx, uint32_t code, uint32_t color, int flipx, int flipy, int sx, int sy,
             const Rectangle* clip, int transparency, int transparent_color)
{
    drawgfx_entry<true>(dest, gfx, code, color, flipx, flipy, sx, sy, clip, transparency, transparent_color, nullptr,
                        0);
}

void pdrawgfx(Bitmap* dest, const GfxElement* gfx, uint32_t code, uint32_t color, int flipx, int flipy, int sx,
              int sy, const Rectangle* clip, int transparency, int transparent_color, uint32_t priority_mask)
{
    drawgfx_entry<false>(dest, gfx, code, color, flipx, flipy, sx, sy, clip, transparency, transparent_color,
                         priority_layer_bitmap, priority_mask | 0x80000000u);
}

void pdrawgfxmask(Bitmap* dest, const GfxElement* gfx, uint32_t code, uint32_t color, int flipx, int flipy, int sx,
                  int sy, const Rectangle* clip, int transparency, int transparent_color, uint32_t priority_mask)
{
    drawgfx_entry<false>(dest, gfx, code, color, flipx, flipy, sx, sy, clip, transparency, transparent_color,
                         priority_layer_bitmap, priority_mask);
}
