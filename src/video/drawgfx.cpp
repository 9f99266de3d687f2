// Element drawing entry points: checks, pen-mode replacement, pen-usage shortcuts and orientation.
#include "video/drawgfx.h"

#include "bitmap.h"
#include "cpuexec.h"
#include "machine.h"
#include "ui_popup.h"
#include "video/gfx.h"
#include "video/orientation.h"
#include "video/placement.h"
#include "video/video_globals.h"

namespace {

// Inlined into each entry point, so that a draw passes its arguments on once.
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
    // Divisions only for what is out of range: a draw in range costs none.
    if (code >= gfx->total_elements)
        code %= gfx->total_elements;
    if (!raw && color >= gfx->total_colors)
        color %= gfx->total_colors;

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

    // Unrotated, the place and clip pass as they are (the core clips in 64 bits).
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

}  // namespace

void drawgfx(Bitmap* dest, const GfxElement* gfx, uint32_t code, uint32_t color, int flipx, int flipy, int sx, int sy,
             const Rectangle* clip, int transparency, int transparent_color)
{
    drawgfx_entry(dest, gfx, code, color, flipx, flipy, sx, sy, clip, transparency, transparent_color, nullptr, 0);
}

void pdrawgfx(Bitmap* dest, const GfxElement* gfx, uint32_t code, uint32_t color, int flipx, int flipy, int sx,
              int sy, const Rectangle* clip, int transparency, int transparent_color, uint32_t priority_mask)
{
    drawgfx_entry(dest, gfx, code, color, flipx, flipy, sx, sy, clip, transparency, transparent_color,
                  priority_layer_bitmap, priority_mask | 0x80000000u);
}

void pdrawgfxmask(Bitmap* dest, const GfxElement* gfx, uint32_t code, uint32_t color, int flipx, int flipy, int sx,
                  int sy, const Rectangle* clip, int transparency, int transparent_color, uint32_t priority_mask)
{
    drawgfx_entry(dest, gfx, code, color, flipx, flipy, sx, sy, clip, transparency, transparent_color,
                  priority_layer_bitmap, priority_mask);
}
