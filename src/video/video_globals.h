// State shared by element drawing, the palette and the tilemap system.
#pragma once

#include <cstdint>

struct Bitmap;

enum PenMode : int {
    PEN_MODE_SOLID = 0,
    PEN_MODE_SOLID_BASE = 1,
    PEN_MODE_KEY_PEN = 2,
    PEN_MODE_KEY_PEN_BASE = 3,
    PEN_MODE_KEY_MASK = 4,
    PEN_MODE_KEY_MASK_BASE = 5,
    PEN_MODE_KEY_COLOR = 6,
    PEN_MODE_DRAW_TABLE = 7,
    PEN_MODE_DRAW_TABLE_BASE = 8,
    PEN_MODE_OR_REMAP = 9,
    PEN_MODE_OR_BASE = 10,
    PEN_MODE_ALPHA_PEN = 11,
    PEN_MODE_ALPHA = 12,
    PEN_MODE_COUNT = 13,
};

// Entries of pen_draw_modes; any other value acts as PEN_DRAW_SKIP.
constexpr uint8_t PEN_DRAW_SKIP = 0;
constexpr uint8_t PEN_DRAW_NORMAL = 1;
constexpr uint8_t PEN_DRAW_SHADOW = 2;

constexpr int PALETTE_SHADOW_TABLE_SIZE = 65536;
constexpr int ALPHA_LEVELS = 257;

// 1 for the modes that take a pen base and need no colour table (set by select_pixel_functions).
extern uint8_t pen_mode_raw_flags[PEN_MODE_COUNT];
// The mode's entry of pen_mode_raw_flags; 0 for a mode outside 0-12.
inline int pen_mode_is_raw(int mode)
{
    return unsigned(mode) < unsigned(PEN_MODE_COUNT) ? pen_mode_raw_flags[mode] : 0;
}

// 8-bit priority bitmap of the screen's size; null before tilemap_system_start.
extern Bitmap* priority_layer_bitmap;
// Low byte ORed into every priority byte the priority loops rewrite; 31 whenever a draw begins.
extern int priority_write_value;
// 0: a shadow pixel of the draw-table modes sets bit 7 of its priority byte; otherwise clears it.
extern int shadow_priority_flag;
// Pen -> pen of the same colour shadowed; 65536 entries on palettized screens, null otherwise.
extern uint16_t* palette_shadow_table;
// Per source pixel value: PEN_DRAW_SKIP, PEN_DRAW_NORMAL or PEN_DRAW_SHADOW.
extern uint8_t pen_draw_modes[256];
// Row L maps a channel value v to (v * L) >> 8.
extern uint8_t alpha_table[ALPHA_LEVELS][256];
extern const uint8_t* alpha_source_row;
extern const uint8_t* alpha_dest_row;
// 1 while the screen uses direct colour (depth 15 or 32 with VIDEO_RGB_DIRECT); set at game start.
extern int direct_color_active;
// Whether the row loops without priority run in 256-bit vectors: true from start-up on a host that has
// them; a test clears it to check the loops for any host.
extern bool blit_wide_vectors;

void alpha_table_init();

// Chooses the per-depth pixel services for the running machine and refreshes pen_mode_raw_flags.
void select_pixel_functions();

// Starts and stops the tilemap list and the priority bitmap (the screen's size, 8 bits a pixel).
int tilemap_system_start();
void tilemap_system_stop();

// The shadowed pen of a value when the table exists and the value indexes it; otherwise the value itself.
inline uint32_t palette_shadow_of(uint32_t value)
{
    if (palette_shadow_table != nullptr && value < uint32_t(PALETTE_SHADOW_TABLE_SIZE))
        return palette_shadow_table[value];
    return value;
}

// Blend of colour c over destination d through the two alpha rows, per channel.
inline uint16_t alpha_blend16(uint32_t c, uint16_t d)
{
    const uint8_t* s = alpha_source_row;
    const uint8_t* t = alpha_dest_row;
    const uint32_t sc = uint32_t(s[c & 0x1f]) | (uint32_t(s[(c >> 5) & 0x1f]) << 5) | (uint32_t(s[(c >> 10) & 0x1f]) << 10);
    const uint32_t dc = uint32_t(t[d & 0x1f]) | (uint32_t(t[(d >> 5) & 0x1f]) << 5) | (uint32_t(t[(d >> 10) & 0x1f]) << 10);
    return uint16_t(sc + dc);
}

inline uint32_t alpha_blend32(uint32_t c, uint32_t d)
{
    const uint8_t* s = alpha_source_row;
    const uint8_t* t = alpha_dest_row;
    const uint32_t sc = uint32_t(s[c & 0xff]) | (uint32_t(s[(c >> 8) & 0xff]) << 8) | (uint32_t(s[(c >> 16) & 0xff]) << 16);
    const uint32_t dc = uint32_t(t[d & 0xff]) | (uint32_t(t[(d >> 8) & 0xff]) << 8) | (uint32_t(t[(d >> 16) & 0xff]) << 16);
    return sc + dc;
}
