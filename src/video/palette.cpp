/*
 * Allocates, fills and frees the colour tables of the running machine. palette_alloc_tables comes
 * first and sizes them from the machine definition; palette_load_initial then lets the board write
 * its colours and derives the pens from them. A colour table entry is resolved through the pen
 * table, so the pens are set before it. When the game has no colour table, the remapped table is
 * the pen table itself, and palette_free_tables must not free it twice.
 */
#include "video/palette.h"

#include "machine.h"
#include "osdepend.h"
#include "video/gfx.h"
#include "video/video_globals.h"

#include <cstdlib>

uint8_t* game_palette;
uint32_t palette_total_entries;

namespace {

// At these depths a pen is a palette index; at others it holds the colour itself.
bool palettized()
{
    return Machine->screen_depth == 8 || Machine->screen_depth == 16;
}

// Depth 15 keeps the top five bits of each component: (255, 128, 8) gives 31, 16 and 1, packed as
// 0x7e01.
uint32_t direct_pen(int depth, uint8_t r, uint8_t g, uint8_t b)
{
    if (depth == 15)
        return (uint32_t(r >> 3) << 10) | (uint32_t(g >> 3) << 5) | uint32_t(b >> 3);
    return (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
}

// Returns zeroed memory for at least one item, so null means failure even for an empty table.
template <class T>
T* allocate(size_t count)
{
    return static_cast<T*>(std::calloc(count > 0 ? count : 1, sizeof(T)));
}

}  // namespace

int palette_alloc_tables()
{
    const MachineDefinition* def = Machine->machine_definition;
    if ((def->video_attributes & VIDEO_RGB_DIRECT) && def->color_table_len != 0) {
        error_log_printf("Error: VIDEO_RGB_DIRECT requires color_table_len to be 0.\n");
        return 1;
    }
    uint64_t entries = uint64_t(def->total_colors < 0 ? 0 : def->total_colors);
    if (def->video_attributes & VIDEO_SHADOWS)
        entries += uint64_t(def->total_colors);
    if (def->video_attributes & VIDEO_HIGHLIGHTS)
        entries += uint64_t(def->total_colors);
    // Colour table entries are 16 bits wide, so they can name at most 65536 colours.
    if (entries > 65536) {
        error_log_printf("Error: palette has more than 65536 colors.\n");
        return 1;
    }
    palette_total_entries = uint32_t(entries);

    game_palette = allocate<uint8_t>(size_t(entries) * 3);
    Machine->pen_table = allocate<uint32_t>(entries);
    Machine->debugger_pens = allocate<uint32_t>(DEBUGGER_PEN_COUNT);
    bool ok = game_palette && Machine->pen_table && Machine->debugger_pens;
    if (def->color_table_len == 0) {
        Machine->colortable_pens = Machine->pen_table;
        Machine->driver_colortable = nullptr;
    } else {
        Machine->colortable_pens = allocate<uint32_t>(size_t(def->color_table_len));
        Machine->driver_colortable = allocate<uint16_t>(size_t(def->color_table_len));
        ok = ok && Machine->colortable_pens && Machine->driver_colortable;
    }
    palette_shadow_table = nullptr;
    if (palettized()) {
        palette_shadow_table = allocate<uint16_t>(PALETTE_SHADOW_TABLE_SIZE);
        ok = ok && palette_shadow_table;
        if (palette_shadow_table != nullptr) {
            const bool shadows = def->video_attributes & VIDEO_SHADOWS;
            // With 1000 colours and shadows, pen 5 maps to 1005, while pens from 1000 up map to
            // themselves, so shading twice changes nothing more.
            for (uint32_t i = 0; i < uint32_t(PALETTE_SHADOW_TABLE_SIZE); i++)
                palette_shadow_table[i] =
                    uint16_t(shadows && i < uint32_t(def->total_colors) ? uint32_t(def->total_colors) + i : i);
        }
    }
    if (!ok) {
        error_log_printf("palette: out of memory\n");
        palette_free_tables();
        return 1;
    }
    // Small palettes repeat: with 4 entries, debugger pen 5 takes index 1.
    for (int i = 0; i < DEBUGGER_PEN_COUNT; i++)
        Machine->debugger_pens[i] = uint32_t(i) % (palette_total_entries > 0 ? palette_total_entries : 1);
    return 0;
}

int palette_load_initial()
{
    const MachineDefinition* def = Machine->machine_definition;
    // Without a colour table the callback gets a null driver_colortable. Without a callback the
    // zeroed palette stays black.
    if (def->init_palette != nullptr)
        def->init_palette(game_palette, Machine->driver_colortable, memory_region(REGION_PROMS));
    const bool palette_pens = palettized();
    for (uint32_t i = 0; i < palette_total_entries; i++) {
        const uint8_t* rgb = game_palette + size_t(i) * 3;
        Machine->pen_table[i] = palette_pens ? i : direct_pen(Machine->screen_depth, rgb[0], rgb[1], rgb[2]);
    }
    if (def->color_table_len != 0) {
        // An entry naming a colour beyond the palette takes colour 0 rather than reading past the table.
        for (int i = 0; i < def->color_table_len; i++) {
            const uint16_t colour = Machine->driver_colortable[i];
            Machine->colortable_pens[i] = colour < palette_total_entries ? Machine->pen_table[colour] : 0;
        }
    }
    return 0;
}

void palette_free_tables()
{
    // The comparison must come before pen_table is freed and cleared. Since free accepts null and
    // each pointer is cleared, this also serves a half-finished allocation or a repeated call.
    if (Machine->colortable_pens != Machine->pen_table)
        std::free(Machine->colortable_pens);
    Machine->colortable_pens = nullptr;
    std::free(Machine->driver_colortable);
    Machine->driver_colortable = nullptr;
    std::free(Machine->pen_table);
    Machine->pen_table = nullptr;
    std::free(Machine->debugger_pens);
    Machine->debugger_pens = nullptr;
    std::free(palette_shadow_table);
    palette_shadow_table = nullptr;
    std::free(game_palette);
    game_palette = nullptr;
    palette_total_entries = 0;
}
