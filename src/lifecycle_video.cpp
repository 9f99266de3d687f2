// Video open and close of the running machine: palette, decoded graphics, host display, screen bitmap.
#include "lifecycle.h"

#include "bitmap.h"
#include "game_options.h"
#include "machine.h"
#include "osdepend.h"
#include "screen.h"
#include "state.h"
#include "ui.h"
#include "video/gfx.h"
#include "video/palette.h"
#include "video/video_globals.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <utility>

int spriteram_size = 0, spriteram_2_size = 0;
uint8_t* buffered_spriteram = nullptr;
uint8_t* buffered_spriteram_2 = nullptr;
uint16_t* buffered_spriteram16 = nullptr;
uint16_t* buffered_spriteram16_2 = nullptr;
uint32_t* buffered_spriteram32 = nullptr;
uint32_t* buffered_spriteram32_2 = nullptr;

namespace {

// Gives vh_open a single way out: whatever was opened so far is closed, and the 1 can be returned
// directly.
int vh_open_failed()
{
    vh_shutdown();
    return 1;
}

// The wider pointers are views of the same bytes and are never freed themselves. They must be set
// again whenever a base pointer changes.
void point_sprite_aliases()
{
    buffered_spriteram16 = reinterpret_cast<uint16_t*>(buffered_spriteram);
    buffered_spriteram32 = reinterpret_cast<uint32_t*>(buffered_spriteram);
    buffered_spriteram16_2 = reinterpret_cast<uint16_t*>(buffered_spriteram_2);
    buffered_spriteram32_2 = reinterpret_cast<uint32_t*>(buffered_spriteram_2);
}

// A zeroed buffer for a copy of spriteram, saved with the state.
bool allocate_sprite_buffer(int size, const char* name, uint8_t*& buffer)
{
    // Callers skip a size of 0, for which calloc may return null and look like a failure.
    buffer = static_cast<uint8_t*>(std::calloc(size_t(size), 1));
    if (!buffer)
        return false;
    state_save_register_uint8("generic_video", 0, name, buffer, unsigned(size));
    return true;
}

} // namespace

int vh_open()
{
    shadow_priority_flag = 0;
    // Done before the first step that can fail, since vh_shutdown would otherwise release elements
    // and fonts left from an earlier game.
    for (GfxElement*& e : Machine->gfx_elements)
        e = nullptr;
    Machine->ui_font = nullptr;
    Machine->debugger_font_gfx = nullptr;
    const MachineDefinition* board = Machine->machine_definition;

    if (palette_alloc_tables() != 0)
        return vh_open_failed();
    if (board->gfxdecodeinfo && gfx_decode_machine() != 0) {
        if (!startup_error_reported)
            std::printf("Out of memory decoding gfx\n%s", gfx_decode_failure());
        // Also keeps machine_emulation_start from adding its general video message to this
        // specific one.
        startup_error_reported = 1;
        return vh_open_failed();
    }

    int bitmap_width = board->screen_width, bitmap_height = board->screen_height;
    int shown_width, shown_height;
    const bool swap = (Machine->orientation & ORIENT_SWAP_XY) != 0;
    if (board->video_attributes & VIDEO_VECTOR) {
        double w = swap ? board->screen_height : board->screen_width;
        double h = swap ? board->screen_width : board->screen_height;
        // The smaller ratio makes the turned picture fit both limits. A 400x300 board with swapped
        // axes and limits of 640x480 has w 300 and h 400, so the scale is min(2.13, 1.2) = 1.2 and
        // the bitmap is 480x360, shown as 360x480.
        double scale = std::min(options.vector_width / w, options.vector_height / h);
        // Both sides are rounded down to a multiple of 4, so 639 becomes 636.
        bitmap_width = int(board->screen_width * scale) & ~3;
        bitmap_height = int(board->screen_height * scale) & ~3;
        shown_width = bitmap_width;
        shown_height = bitmap_height;
    } else {
        const Rectangle& v = board->default_visible_area;
        // The visible area's edges are inclusive: 0 to 255 is 256 pixels.
        shown_width = v.max_x - v.min_x + 1;
        shown_height = v.max_y - v.min_y + 1;
    }
    // Only the shown size is turned; the screen bitmap keeps the board's own axes.
    if (swap)
        std::swap(shown_width, shown_height);

    const int depth = Machine->screen_depth;
    uint32_t attributes = board->video_attributes;
    // Works on a local copy, so the host is asked for direct colour only at a depth of 15 or 32
    // while the board's definition stays as it is.
    if (depth != 15 && depth != 32)
        attributes &= ~VIDEO_RGB_DIRECT;
    if (osd_create_display(shown_width, shown_height, depth, int(board->frames_per_second), attributes,
                           Machine->orientation) != 0)
        return vh_open_failed();

    Machine->screen_bitmap = osd_alloc_bitmap(bitmap_width, bitmap_height, depth);
    if (!Machine->screen_bitmap)
        return vh_open_failed();

    ui_orientation_enter();
    if (options.debug)
        Machine->debugger_bitmap = osd_alloc_bitmap(options.debug_width, options.debug_height, depth);
    // Left before the allocation is checked, so a failed debugger bitmap does not leave the user
    // interface's orientation in force.
    ui_orientation_leave();
    if (options.debug && !Machine->debugger_bitmap)
        return vh_open_failed();

    const Rectangle& v = board->default_visible_area;
    machine_set_visible_area(v.min_x, v.max_x, v.min_y, v.max_y);

    if (board->video_attributes & VIDEO_BUFFERED_SPRITERAM) {
        // A size of 0 is only logged: opening goes on and the buffers stay null. The second buffer
        // is optional and allocated only if its size is set.
        if (spriteram_size != 0) {
            if (!allocate_sprite_buffer(spriteram_size, "buffered_spriteram", buffered_spriteram) ||
                (spriteram_2_size != 0 &&
                 !allocate_sprite_buffer(spriteram_2_size, "buffered_spriteram_2", buffered_spriteram_2)))
                return vh_open_failed();
            point_sprite_aliases();
        } else {
            error_log_printf("vh_open():  Video buffers spriteram but spriteram_size is 0\n");
        }
    }

    Machine->ui_font = ui_build_font();
    if (!Machine->ui_font)
        return vh_open_failed();
    if (palette_load_initial() != 0)
        return vh_open_failed();
    // The host's pens of a palettized screen carry the palette's colours, so what the host shows and a
    // snapshot writes are the real colours.
    if (!(board->video_attributes & VIDEO_RGB_DIRECT))
        for (uint32_t pen = 0; pen < palette_total_entries; ++pen)
            osd_modify_pen(int(pen), game_palette[pen * 3], game_palette[pen * 3 + 1], game_palette[pen * 3 + 2]);
    full_refresh_pending = 0;
    led_status = 0;
    return 0;
}

// Serves the normal close as well as a vh_open that stopped early, when the font, bitmaps and
// sprite buffers may still be null. Pointers are nulled once released, so a later call does not
// free them twice.
void vh_shutdown()
{
    gfx_free_machine();
    for (GfxElement*& e : Machine->gfx_elements)
        e = nullptr;
    free_gfx_element(Machine->ui_font);
    Machine->ui_font = nullptr;
    if (Machine->debugger_font_gfx) {
        free_gfx_element(Machine->debugger_font_gfx);
        Machine->debugger_font_gfx = nullptr;
    }
    osd_close_display();
    bitmap_free(Machine->screen_bitmap);
    Machine->screen_bitmap = nullptr;
    bitmap_free(Machine->debugger_bitmap);
    Machine->debugger_bitmap = nullptr;
    palette_free_tables();
    if (Machine->machine_definition->video_attributes & VIDEO_BUFFERED_SPRITERAM) {
        std::free(buffered_spriteram);
        std::free(buffered_spriteram_2);
        buffered_spriteram = nullptr;
        buffered_spriteram_2 = nullptr;
        // With both base pointers null, this clears the 16-bit and 32-bit views too, which would
        // otherwise point into freed memory.
        point_sprite_aliases();
    }
}
