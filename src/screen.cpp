/*
 * Keeps the screen flip, the visible area and the state of the coin counters and lockouts. A
 * change of flip asks for a full refresh, passes the flip to the tilemaps and sets the visible
 * area again, mirrored. machine_set_visible_area stores the area twice: as given, and turned to
 * the machine's orientation for the screen bitmap.
 */
#include "screen.h"

#include "bitmap.h"
#include "lifecycle.h"
#include "machine.h"
#include "osdepend.h"
#include "tilemap_flip.h"

#include <cstdio>
#include <utility>

int flip_screen_x = 0, flip_screen_y = 0;
int coin_counters[4];
int coin_counter_last[4];
int coin_lockouts[4];

namespace {

// Mirrors a rectangle across a screen `width` pixels wide (or `height` pixels high).
void mirror_x(Rectangle& r, int width)
{
    // Kept in a local because the old min_x is still needed for the new max_x. With width 256, the
    // range 0 to 239 becomes 16 to 255.
    int min_x = width - 1 - r.max_x;
    r.max_x = width - 1 - r.min_x;
    r.min_x = min_x;
}

void mirror_y(Rectangle& r, int height)
{
    int min_y = height - 1 - r.max_y;
    r.max_y = height - 1 - r.min_y;
    r.min_y = min_y;
}

void flip_screen_changed()
{
    request_full_refresh();
    // The flip values are 0 or all ones, so the masks give bit 0 for x and bit 1 for y.
    tilemap_flip_set(nullptr, (flip_screen_x & 1) | (flip_screen_y & 2));
    const MachineDefinition* board = Machine->machine_definition;
    // Starts from the board's default area each time, so repeated flips do not build on each
    // other.
    Rectangle v = board->default_visible_area;
    if (flip_screen_x)
        mirror_x(v, board->screen_width);
    if (flip_screen_y)
        mirror_y(v, board->screen_height);
    machine_set_visible_area(v.min_x, v.max_x, v.min_y, v.max_y);
}

} // namespace

void machine_set_visible_area(int min_x, int max_x, int min_y, int max_y)
{
    Machine->visible_rect = {min_x, max_x, min_y, max_y};
    const Bitmap* screen = Machine->screen_bitmap;
    Rectangle r;
    // A vector game gets the whole bitmap, whatever area was asked for; visible_rect still holds
    // the request.
    if (Machine->machine_definition->video_attributes & VIDEO_VECTOR) {
        r = {0, screen->width - 1, 0, screen->height - 1};
    } else {
        r = Machine->visible_rect;
        const int o = Machine->orientation;
        // The swap comes before the flips, because these mirror across the bitmap's width and
        // height, on axes already exchanged.
        if (o & ORIENT_SWAP_XY) {
            std::swap(r.min_x, r.min_y);
            std::swap(r.max_x, r.max_y);
        }
        if (o & ORIENT_FLIP_X)
            mirror_x(r, screen->width);
        if (o & ORIENT_FLIP_Y)
            mirror_y(r, screen->height);
    }
    osd_set_visible_area(r.min_x, r.max_x, r.min_y, r.max_y);
    Machine->visible_rect_screen = r;
}

void flip_screen_x_set(int on)
{
    const int value = on ? ~0 : 0;
    if (value == flip_screen_x)
        return;
    flip_screen_x = value;
    flip_screen_changed();
}

void flip_screen_y_set(int on)
{
    const int value = on ? ~0 : 0;
    if (value == flip_screen_y)
        return;
    flip_screen_y = value;
    flip_screen_changed();
}

void flip_screen_set(int on)
{
    flip_screen_x_set(on);
    flip_screen_y_set(on);
}

void coin_counter_w(int slot, int value)
{
    if (slot < 0 || slot > 3)
        return;
    // Counts when the value goes from zero to nonzero: writes of 1, 1, 0, 1 add two coins.
    if (value && !coin_counter_last[slot])
        ++coin_counters[slot];
    coin_counter_last[slot] = value;
}

void coin_lockout_w(int slot, int value)
{
    if (slot < 0 || slot > 3)
        return;
    coin_lockouts[slot] = value;
}

void coin_lockout_all_w(int value)
{
    for (int& l : coin_lockouts)
        l = value;
}

void print_disclaimer()
{
    std::printf("ovik imitates the behaviour of coin-operated arcade game boards closely\n"
                "enough that their own program code runs on it. The boards' hardware alone\n"
                "does nothing: to play a game, ovik needs images of the ROM chips that hold\n"
                "the game's program, graphics and sound, taken from a board you own.\n"
                "Those images are copyrighted works that belong to their rights holders,\n"
                "like any other commercial software, and you may use them only as the law\n"
                "and their owners allow. No ROM image is distributed with ovik, and ovik\n"
                "must not be distributed together with any ROM image.\n\n");
}
