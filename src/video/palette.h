// The palette of the running machine: host pens per colour, the game and remapped colour tables and
// the shadow table.
#pragma once

#include "machine.h"
#include "video/gfx.h"

#include <cstddef>
#include <cstdint>

// 0 on success, 1 on failure (logged); fills pen_table, driver_colortable, colortable_pens and
// debugger_pens of Machine and allocates palette_shadow_table on palettized screens.
int palette_alloc_tables();
// Runs the board's init_palette and sets the initial pens for the colour mode. 0 on success.
int palette_load_initial();
void palette_free_tables();

// Colours of the palette, 3 bytes (red, green, blue) each, as init_palette wrote them.
extern uint8_t* game_palette;
// Palette entries: total_colors, doubled with VIDEO_SHADOWS, plus total_colors with VIDEO_HIGHLIGHTS.
extern uint32_t palette_total_entries;

constexpr int DEBUGGER_PEN_COUNT = 16;

// Entries of the remapped colour table (colortable_pens): the game colour table's length, or the pen
// table's when the two are one.
inline uint32_t colortable_pens_length()
{
    const int len = Machine->machine_definition->color_table_len;
    return len > 0 ? uint32_t(len) : palette_total_entries;
}

// Index of a pen slice inside the remapped colour table, or -1 when it lies elsewhere.
[[gnu::always_inline]] inline int64_t colortable_pens_index(const uint32_t* pens)
{
    if (pens == nullptr || Machine->colortable_pens == nullptr)
        return -1;
    const uintptr_t base = reinterpret_cast<uintptr_t>(Machine->colortable_pens);
    const uintptr_t at = reinterpret_cast<uintptr_t>(pens);
    if (at < base || (at - base) % sizeof(uint32_t) != 0)
        return -1;
    const uint64_t index = (at - base) / sizeof(uint32_t);
    return index < colortable_pens_length() ? int64_t(index) : -1;
}

// False when the pens of colour code `color` of an element whose colours lie in the remapped colour table
// run past its end (a draw through them would read beyond the table). An element with pens of its own
// (such as the user interface's font) is its owner's to bound.
inline bool colortable_slice_fits(const GfxElement* gfx, uint32_t color)
{
    const int64_t index = colortable_pens_index(gfx->colortable);
    const uint64_t granularity = uint64_t(gfx->color_granularity);
    return index < 0 || uint64_t(index) + (uint64_t(color) + 1) * granularity <= colortable_pens_length();
}
