// The element drawing cores: clip, mark dirty, fold table modes into pen-base modes, pick the loop.
#include "bitmap.h"
#include "machine.h"
#include "osdepend.h"
#include "ui_popup.h"
#include "video/blit.h"
#include "video/draw_pens.h"
#include "video/drawgfx.h"
#include "video/gfx.h"
#include "video/palette.h"
#include "video/placement.h"

namespace {

// Draws one element whose place is already in bitmap coordinates. The core cuts it to the clip,
// gathers geometry, priority row and storage flags in a DrawCall, and resolves the colour to pens;
// the resulting mode then selects a rule and a pen source. draw_rule turns the DrawCall's flags
// into template arguments, so the pixel walk tests none of them. Clipping has to come first,
// because the start pointers and source skips are computed from the clipped area.
struct DrawCall {
    BlitGeometry g;
    uint8_t* priority_row;
    uint32_t priority_mask;
    bool packed, swap, priority;
};

// The eight storage/priority/source combinations of one rule, each a separate instance; packed elements
// are read as packed in every mode.
// The rule is made where it is used, so the walk sees it as its own and keeps its fields in registers.
template <class D, template <class> class RuleT, class Pen, class... M>
void draw_rule(const DrawCall& c, D* dest, typename Pen::Arg pen, M... mode)
{
    auto by_order = [&]<bool Packed, bool Pri>() {
        if (c.swap)
            blit_walk<D, Packed, true, Pri>(c.g, dest, c.priority_row, c.priority_mask, RuleT<Pen>(pen, mode...));
        else
            blit_walk<D, Packed, false, Pri>(c.g, dest, c.priority_row, c.priority_mask, RuleT<Pen>(pen, mode...));
    };
    auto by_priority = [&]<bool Packed>() {
        if (c.priority)
            by_order.template operator()<Packed, true>();
        else
            by_order.template operator()<Packed, false>();
    };
    // One level per flag turns runtime values into constants: a packed, unswapped draw with
    // priority ends in blit_walk<D, true, false, true>.
    if (c.packed)
        by_priority.template operator()<true>();
    else
        by_priority.template operator()<false>();
}

// Expects a non-null gfx and a code already in range, since code is multiplied straight into an
// offset: code 2 with a char_modulo of 64 starts 128 bytes into gfxdata.
template <class D>
void drawgfx_core(Bitmap* dest, const GfxElement* gfx, uint32_t code, uint32_t color, int flipx, int flipy, int sx,
                  int sy, const Rectangle* clip, int transparency, int transparent_color, Bitmap* priority,
                  uint32_t priority_mask)
{
    Rectangle area;
    if (!clip_placement(dest, clip, sx, sy, gfx->width, gfx->height, area))
        return;
    // Counted in pixels, not bytes: rows 2048 bytes apart give 1024 for uint16_t. One value serves
    // the whole bitmap, so its rows must be evenly spaced.
    const ptrdiff_t pitch = (dest->line[1] - dest->line[0]) / ptrdiff_t(sizeof(D));
    // The DrawCall carries only the destination's pitch, so the priority bitmap is checked against
    // that pitch as well as the area.
    if (priority != nullptr && !priority_covers(priority, area, pitch, "pdrawgfx"))
        return;
    const int left = area.min_x, right = area.max_x, top = area.min_y, bottom = area.max_y;

    const MachineDefinition* def = Machine->machine_definition;
    // Marked before the pens are resolved, so the area counts as dirty even if the draw is dropped
    // below.
    if (def->video_attributes & VIDEO_DIRTY_MARKING)
        osd_mark_dirty(left, top, right, bottom);

    DrawCall c{};
    // The skips count from the element's left and top edges on the destination. An 8-wide element
    // at sx = -3, clipped at 0, skips 3 columns and draws 5 (0 to 4).
    c.g = BlitGeometry{gfx->gfxdata + size_t(code) * size_t(gfx->char_modulo),
                       gfx->width,
                       gfx->height,
                       gfx->line_modulo,
                       left - sx,
                       top - sy,
                       flipx,
                       flipy,
                       right - left + 1,
                       bottom - top + 1,
                       int(pitch)};
    c.priority = priority != nullptr;
    c.priority_row = c.priority ? priority->line[top] + left : nullptr;
    c.priority_mask = priority_mask;
    c.packed = gfx->flags & GFX_FLAG_PACKED;
    c.swap = gfx->flags & GFX_FLAG_SWAPXY;
    D* d = reinterpret_cast<D*>(dest->line[top]) + left;

    const DrawPens resolved = resolve_draw_pens(gfx, color, transparency);
    // A colour slice that runs past the remapped colour table would read beyond it: the draw is dropped.
    if (resolved.runs_past_table)
        return;
    // The mode decides which pen source is valid. With the table at index 0 and a granularity of
    // 16, colour 3 gives index 48; if folded, PEN_MODE_KEY_PEN becomes PEN_MODE_KEY_PEN_BASE with
    // pen_base 48.
    transparency = resolved.mode;
    const uint32_t* pens = resolved.pens;
    const uint32_t pen_base = resolved.pen_base;
    const int64_t pens_index = resolved.pens_index;

    const uint32_t tc = uint32_t(transparent_color);
    switch (transparency) {
    case PEN_MODE_SOLID: draw_rule<D, SolidRule, PenTable>(c, d, pens); break;
    case PEN_MODE_SOLID_BASE: draw_rule<D, SolidRule, PenBase>(c, d, pen_base); break;
    case PEN_MODE_KEY_PEN: draw_rule<D, KeyPenRule, PenTable>(c, d, pens, tc); break;
    case PEN_MODE_KEY_PEN_BASE: draw_rule<D, KeyPenRule, PenBase>(c, d, pen_base, tc); break;
    case PEN_MODE_KEY_MASK: draw_rule<D, KeyMaskRule, PenTable>(c, d, pens, tc); break;
    case PEN_MODE_KEY_MASK_BASE: draw_rule<D, KeyMaskRule, PenBase>(c, d, pen_base, tc); break;
    // A packed pixel can hold 16 values whatever the granularity, so the slice is measured again
    // here. Index 240 with 16 values needs a color_table_len of at least 256.
    case PEN_MODE_KEY_COLOR: {
        // The colour key needs the game colour table, and the slice of it the element's colour selects.
        const uint32_t pixel_values = c.packed ? 16u : uint32_t(gfx->color_granularity);
        if (Machine->driver_colortable == nullptr || pens_index < 0 ||
            uint64_t(pens_index) + pixel_values > uint64_t(def->color_table_len))
            return;
        draw_rule<D, KeyColorRule, PenTable>(c, d, pens, Machine->driver_colortable + pens_index, tc);
        break;
    }
    case PEN_MODE_DRAW_TABLE: draw_rule<D, DrawTableRule, PenTable>(c, d, pens, tc); break;
    case PEN_MODE_DRAW_TABLE_BASE: draw_rule<D, DrawTableRule, PenBase>(c, d, pen_base, tc); break;
    case PEN_MODE_OR_BASE: draw_rule<D, OrRule, PenBase>(c, d, pen_base, tc); break;
    case PEN_MODE_ALPHA_PEN:
        // An alpha pen outside the colour's pens is no pixel's value: it is not looked up.
        if constexpr (sizeof(D) > 1) {
            // The key pen is in the low byte and the alpha pen in the next: 0x0F00 means key 0,
            // alpha 15, which a granularity of 8 turns into ALPHA_PEN_NONE.
            const uint32_t alpha_pen = (tc >> 8) & 0xff;
            draw_rule<D, AlphaPenRule, PenTable>(c, d, pens, tc & 0xff,
                                                 alpha_pen < uint32_t(gfx->color_granularity) ? alpha_pen
                                                                                              : ALPHA_PEN_NONE);
        }
        break;
    // For 8-bit bitmaps both alpha modes compile to an empty case: no pixel changes and no popup
    // appears.
    case PEN_MODE_ALPHA:
        if constexpr (sizeof(D) > 1)
            draw_rule<D, AlphaRule, PenTable>(c, d, pens, tc);
        break;
    // Reached only after clipping, so an unsupported mode goes unreported while the element is
    // entirely clipped away.
    default:
        ui_show_popup_message(priority ? "pdrawgfx pen mode not supported" : "drawgfx pen mode not supported");
        break;
    }
}

}  // namespace

// The pixel type must match the bitmap's depth, as the row pointers are cast to it; callers choose
// among these three by dest->depth.
void drawgfx_core8(Bitmap* dest, const GfxElement* gfx, uint32_t code, uint32_t color, int flipx, int flipy, int sx,
                   int sy, const Rectangle* clip, int transparency, int transparent_color, Bitmap* priority,
                   uint32_t priority_mask)
{
    drawgfx_core<uint8_t>(dest, gfx, code, color, flipx, flipy, sx, sy, clip, transparency, transparent_color,
                          priority, priority_mask);
}

void drawgfx_core16(Bitmap* dest, const GfxElement* gfx, uint32_t code, uint32_t color, int flipx, int flipy, int sx,
                    int sy, const Rectangle* clip, int transparency, int transparent_color, Bitmap* priority,
                    uint32_t priority_mask)
{
    drawgfx_core<uint16_t>(dest, gfx, code, color, flipx, flipy, sx, sy, clip, transparency, transparent_color,
                           priority, priority_mask);
}

void drawgfx_core32(Bitmap* dest, const GfxElement* gfx, uint32_t code, uint32_t color, int flipx, int flipy, int sx,
                    int sy, const Rectangle* clip, int transparency, int transparent_color, Bitmap* priority,
                    uint32_t priority_mask)
{
    drawgfx_core<uint32_t>(dest, gfx, code, color, flipx, flipy, sx, sy, clip, transparency, transparent_color,
                           priority, priority_mask);
}
