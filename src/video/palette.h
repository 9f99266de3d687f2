// The palette of the running machine: host pens per colour, the game and remapped colour tables and
// the shadow table.
#pragma once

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
uint32_t colortable_pens_length();
// Index of a pen slice inside the remapped colour table, or -1 when it lies elsewhere.
int64_t colortable_pens_index(const uint32_t* pens);
struct GfxElement;
// False when the pens of colour code `color` of an element whose colours lie in the remapped colour table
// run past its end (a draw through them would read beyond the table). An element with pens of its own
// (such as the user interface's font) is its owner's to bound.
bool colortable_slice_fits(const GfxElement* gfx, uint32_t color);
