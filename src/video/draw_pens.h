// The pens of one element draw: the colour's slice of the element's table, the fold of the table modes
// into their pen-base twins where the table is the identity, and whether the slice lies in the table.
#pragma once

#include "machine.h"
#include "video/gfx.h"
#include "video/palette.h"
#include "video/video_globals.h"

#include <cstdint>

struct DrawPens {
    int mode;                // the pen mode after the fold
    const uint32_t* pens;    // the colour's pens; null in a pen-base mode or without a table
    uint32_t pen_base;       // the colour, or the slice's index in the remapped table once folded
    int64_t pens_index;      // the slice's index in the remapped colour table, -1 when it lies elsewhere
    bool runs_past_table;    // the slice runs past the remapped colour table: the draw is dropped
};

// Inlined always: it is most of what a small element costs before its pixels.
[[gnu::always_inline]] inline DrawPens resolve_draw_pens(const GfxElement* gfx, uint32_t color, int transparency)
{
    const MachineDefinition* def = Machine->machine_definition;
    // A pen-base colour is no colour code: it selects no slice of the table.
    const bool raw = pen_mode_is_raw(transparency);
    const uint32_t* pens =
        gfx->colortable != nullptr && !raw ? gfx->colortable + size_t(color) * size_t(gfx->color_granularity) : nullptr;
    // Where the element's colours lie in the remapped colour table, once: the slice's index follows from it.
    const int64_t table_index = colortable_pens_index(gfx->colortable);
    const uint64_t table_length = colortable_pens_length();
    const uint64_t slice_start = uint64_t(color) * uint64_t(gfx->color_granularity);
    int64_t pens_index = -1;
    if (pens != nullptr && table_index >= 0)
        pens_index = uint64_t(table_index) + slice_start < table_length ? table_index + int64_t(slice_start) : -1;
    else if (pens != nullptr)
        pens_index = colortable_pens_index(pens);
    int mode = transparency;
    uint32_t pen_base = color;
    if (def->color_table_len == 0 && !(def->video_attributes & VIDEO_RGB_DIRECT) && pens_index >= 0 &&
        pens_index < def->total_colors) {
        switch (transparency) {
        case PEN_MODE_SOLID: mode = PEN_MODE_SOLID_BASE; break;
        case PEN_MODE_KEY_PEN: mode = PEN_MODE_KEY_PEN_BASE; break;
        case PEN_MODE_KEY_MASK: mode = PEN_MODE_KEY_MASK_BASE; break;
        case PEN_MODE_DRAW_TABLE: mode = PEN_MODE_DRAW_TABLE_BASE; break;
        default: break;
        }
        pen_base = uint32_t(pens_index);
    }
    const bool runs_past_table = !pen_mode_is_raw(mode) && table_index >= 0 &&
                                 uint64_t(table_index) + slice_start + uint64_t(gfx->color_granularity) > table_length;
    return DrawPens{mode, pens, pen_base, pens_index, runs_past_table};
}
