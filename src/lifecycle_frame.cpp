// The per-frame work of the running machine: sound, screen draw, user interface, host update.
#include "lifecycle.h"

#include "artwork.h"
#include "machine.h"
#include "osdepend.h"
#include "sndintrf.h"
#include "ui.h"

int full_refresh_pending = 0;
uint32_t led_status = 0;
Bitmap* display_bitmap = nullptr;

// Sound is updated on skipped frames too, and the host then gets the bitmap with its earlier
// picture. A nonzero result from the user interface returns at once, without the host update or
// vh_eof.
int machine_frame_update()
{
    sound_update();
    if (!osd_skip_this_frame())
        machine_draw_screen();
    if (ui_frame_update(display_bitmap) != 0)
        return 1;
    machine_update_display();
    if (Machine->machine_definition->vh_eof)
        Machine->machine_definition->vh_eof();
    // A host frame limit ends the run right after its last frame is shown.
    return osd_run_finished() ? 1 : 0;
}

void machine_draw_screen()
{
    // The right and bottom edges are inclusive: left 8 and width 240 mark columns 8 to 247.
    if (full_refresh_pending)
        osd_mark_dirty(Machine->ui_left, Machine->ui_top, Machine->ui_left + Machine->ui_width - 1,
                       Machine->ui_top + Machine->ui_height - 1);
    if (Machine->machine_definition->vh_update)
        Machine->machine_definition->vh_update(Machine->screen_bitmap, full_refresh_pending);
    if (artwork_backdrop_loaded || artwork_overlay_loaded)
        artwork_draw(artwork_bitmap, Machine->screen_bitmap, full_refresh_pending);
    // Cleared only after drawing, so a request made during skipped frames waits for the next drawn
    // one.
    full_refresh_pending = 0;
}

void machine_update_display()
{
    osd_update_video_and_audio(display_bitmap, Machine->debugger_bitmap, led_status);
}

void request_full_refresh()
{
    full_refresh_pending = 1;
}

void machine_set_led(int led, int on)
{
    // The modulo keeps the shift below 32; LED 33 shares bit 1.
    const uint32_t bit = 1u << (unsigned(led) % 32);
    if (on)
        led_status |= bit;
    else
        led_status &= ~bit;
}
