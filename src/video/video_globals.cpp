/*
 * Holds the shared drawing state and the functions that fill it: the vector check runs once during
 * static initialisation, while the blend table, the raw-mode flags and the priority bitmap stay
 * zero or null until their own function is called.
 */
#include "video/video_globals.h"

#include "bitmap.h"
#include "machine.h"

#include <initializer_list>

uint8_t pen_mode_raw_flags[PEN_MODE_COUNT];
Bitmap* priority_layer_bitmap;
int priority_write_value = 31;
int shadow_priority_flag;
uint16_t* palette_shadow_table;
uint8_t pen_draw_modes[256];
uint8_t alpha_table[ALPHA_LEVELS][256];
const uint8_t* alpha_source_row;
const uint8_t* alpha_dest_row;
int direct_color_active;

namespace {
bool host_has_wide_vectors()
{
#if defined(__x86_64__)
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}
}  // namespace

bool blit_wide_vectors = host_has_wide_vectors();

void alpha_table_init()
{
    // With 257 levels the last row is an exact identity: 255 at level 256 stays 255, and at level
    // 128 becomes 127.
    for (int level = 0; level < ALPHA_LEVELS; level++)
        for (int v = 0; v < 256; v++)
            alpha_table[level][v] = uint8_t((v * level) >> 8);
    alpha_source_row = alpha_table[256];
    alpha_dest_row = alpha_table[0];
}

void select_pixel_functions()
{
    for (int mode = 0; mode < PEN_MODE_COUNT; mode++)
        pen_mode_raw_flags[mode] = 0;
    for (int mode : {PEN_MODE_SOLID_BASE, PEN_MODE_KEY_PEN_BASE, PEN_MODE_KEY_MASK_BASE, PEN_MODE_DRAW_TABLE_BASE,
                     PEN_MODE_OR_BASE})
        pen_mode_raw_flags[mode] = 1;
}

int tilemap_system_start()
{
    bitmap_free(priority_layer_bitmap);
    const Bitmap* screen = Machine->screen_bitmap;
    if (screen == nullptr)
        return 1;
    // The screen bitmap is already oriented: a negated depth keeps its stored extents.
    priority_layer_bitmap = bitmap_alloc_depth(screen->width, screen->height, -8);
    return priority_layer_bitmap != nullptr ? 0 : 1;
}

void tilemap_system_stop()
{
    bitmap_free(priority_layer_bitmap);
    // Clearing the pointer after the free keeps a second stop or a later start from freeing the
    // same bitmap twice.
    priority_layer_bitmap = nullptr;
}
