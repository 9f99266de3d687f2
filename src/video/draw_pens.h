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
    DrawPens r{transparency, nullptr, color, -1, false};
    const uint32_t* colortable = gfx->colortable;
    // A pen-base colour is no colour code: it selects no slice of the table (nor does a draw without a table),
    // so there is nothing to fold and nothing to run past.
    if (colortable == nullptr || pen_mode_is_raw(transparency))
        return r;
    const uint64_t granularity = uint64_t(gfx->color_granularity);
    const uint64_t slice_start = uint64_t(color) * granularity;
    r.pens = colortable + slice_start;
    // Where the element's colours lie in the remapped colour table, once: the slice's index follows from it.
    const int64_t table_index = colortable_pens_index(colortable);
    bool runs_past = false;
    if (table_index >= 0) {
        const uint64_t table_length = colortable_pens_length();
        const uint64_t at = uint64_t(table_index) + slice_start;
        r.pens_index = at < table_length ? int64_t(at) : -1;
        runs_past = at + granularity > table_length;
    } else {
        r.pens_index = colortable_pens_index(r.pens);
    }
    const MachineDefinition* def = Machine->machine_definition;
    if (def->color_table_len == 0 && !(def->video_attributes & VIDEO_RGB_DIRECT) && r.pens_index >= 0 &&
        r.pens_index < def->total_colors) {
        switch (transparency) {
        case PEN_MODE_SOLID: r.mode = PEN_MODE_SOLID_BASE; break;
        case PEN_MODE_KEY_PEN: r.mode = PEN_MODE_KEY_PEN_BASE; break;
        case PEN_MODE_KEY_MASK: r.mode = PEN_MODE_KEY_MASK_BASE; break;
        case PEN_MODE_DRAW_TABLE: r.mode = PEN_MODE_DRAW_TABLE_BASE; break;
        default: break;
        }
        r.pen_base = uint32_t(r.pens_index);
    }
    r.runs_past_table = runs_past && !pen_mode_is_raw(r.mode);
    return r;
}
