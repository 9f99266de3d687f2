// A running machine for the drawing tests: a definition, orientation, palette tables, and bitmaps whose
// spare border is filled with a sentinel that every draw must leave alone.
#pragma once

#include "bitmap.h"
#include "machine.h"
#include "ui_popup.h"
#include "video/gfx.h"
#include "video/palette.h"
#include "video/video_globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

constexpr uint8_t SENTINEL = 0xa5;

// Fills the whole allocation of a bitmap, spare border included, with the sentinel; the picture itself
// is then set to a pattern.
inline void fill_sentinel(Bitmap* b)
{
    const int pixel_size = bitmap_pixel_size(b->depth);
    for (int r = -BITMAP_SPARE_ROWS; r < b->height + BITMAP_SPARE_ROWS; r++)
        std::memset(b->line[r] - BITMAP_SPARE_PIXELS * pixel_size, SENTINEL, size_t(b->rowbytes));
}

inline bool border_intact(const Bitmap* b)
{
    const int pixel_size = bitmap_pixel_size(b->depth);
    for (int r = -BITMAP_SPARE_ROWS; r < b->height + BITMAP_SPARE_ROWS; r++) {
        const uint8_t* row = b->line[r] - BITMAP_SPARE_PIXELS * pixel_size;
        const bool inside_row = r >= 0 && r < b->height;
        for (int i = 0; i < b->rowbytes; i++) {
            const int column = i / pixel_size - BITMAP_SPARE_PIXELS;
            if (inside_row && column >= 0 && column < b->width)
                continue;
            if (row[i] != SENTINEL)
                return false;
        }
    }
    return true;
}

inline uint32_t pixel_at(const Bitmap* b, int x, int y)
{
    switch (b->depth) {
    case 8: return b->line[y][x];
    case 15:
    case 16: return reinterpret_cast<const uint16_t*>(b->line[y])[x];
    default: return reinterpret_cast<const uint32_t*>(b->line[y])[x];
    }
}

inline void set_pixel(Bitmap* b, int x, int y, uint32_t v)
{
    switch (b->depth) {
    case 8: b->line[y][x] = uint8_t(v); break;
    case 15:
    case 16: reinterpret_cast<uint16_t*>(b->line[y])[x] = uint16_t(v); break;
    default: reinterpret_cast<uint32_t*>(b->line[y])[x] = v; break;
    }
}

// Bitmap of stored extents width x height (never swapped), border sentinel, picture cleared to `clear`.
inline Bitmap* make_bitmap(int width, int height, int depth, uint32_t clear = 0)
{
    Bitmap* b = osd_alloc_bitmap(width, height, -depth);
    fill_sentinel(b);
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            set_pixel(b, x, y, clear);
    return b;
}

inline std::vector<uint32_t> pixels_of(const Bitmap* b)
{
    std::vector<uint32_t> v;
    for (int y = 0; y < b->height; y++)
        for (int x = 0; x < b->width; x++)
            v.push_back(pixel_at(b, x, y));
    return v;
}

// The test's model of the display orientation: the bitmap position, under an orientation, of game point
// (x, y) (swap axes, then mirror against the stored extents), and the game point of a bitmap position.
inline std::pair<int, int> oriented_point(int orientation, const Bitmap* b, int x, int y)
{
    if (orientation & ORIENT_SWAP_XY)
        std::swap(x, y);
    if (orientation & ORIENT_FLIP_X)
        x = b->width - 1 - x;
    if (orientation & ORIENT_FLIP_Y)
        y = b->height - 1 - y;
    return {x, y};
}

inline std::pair<int, int> unoriented_point(int orientation, const Bitmap* b, int x, int y)
{
    if (orientation & ORIENT_FLIP_Y)
        y = b->height - 1 - y;
    if (orientation & ORIENT_FLIP_X)
        x = b->width - 1 - x;
    if (orientation & ORIENT_SWAP_XY)
        std::swap(x, y);
    return {x, y};
}

// A decoded 8-bit element set built in place: pixel (x, y) of element c is pixels[c][y * width + x].
struct TestElements {
    GfxElement gfx{};
    std::vector<uint8_t> data;
    std::vector<uint32_t> usage;

    TestElements(int width, int height, int count, int granularity, const uint32_t* colortable, uint32_t colours)
    {
        gfx.width = width;
        gfx.height = height;
        gfx.total_elements = uint32_t(count);
        gfx.color_granularity = granularity;
        gfx.colortable = colortable;
        gfx.total_colors = colours;
        gfx.line_modulo = width;
        gfx.char_modulo = width * height;
        data.resize(size_t(width * height * count));
        gfx.gfxdata = data.data();
    }
    void fill(int code, uint8_t value)
    {
        std::fill(data.begin() + code * gfx.char_modulo, data.begin() + (code + 1) * gfx.char_modulo, value);
    }
    void set(int code, int x, int y, uint8_t v) { data[size_t(code * gfx.char_modulo + y * gfx.line_modulo + x)] = v; }
    void with_pen_usage()
    {
        usage.assign(gfx.total_elements, 0);
        gfx.pen_usage = usage.data();
        for (uint32_t c = 0; c < gfx.total_elements; c++)
            calc_pen_usage(&gfx, c);
    }
};

class VideoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = *Machine;
        definition = MachineDefinition{};
        definition.total_colors = 256;
        definition.screen_width = 64;
        definition.screen_height = 32;
        Machine->machine_definition = &definition;
        Machine->orientation = ROT0;
        Machine->screen_depth = 16;
        select_pixel_functions();
        direct_color_active = 0;
        priority_write_value = 31;
        shadow_priority_flag = 0;
        ASSERT_EQ(palette_alloc_tables(), 0);
        ASSERT_EQ(palette_load_initial(), 0);
        ui_popup_clear();
    }
    void TearDown() override
    {
        palette_free_tables();
        for (Bitmap* b : bitmaps)
            bitmap_free(b);
        priority_layer_bitmap = nullptr;
        std::memset(pen_draw_modes, 0, sizeof(pen_draw_modes));
        direct_color_active = 0;
        *Machine = saved;
    }
    Bitmap* bitmap(int width, int height, int depth, uint32_t clear = 0)
    {
        bitmaps.push_back(make_bitmap(width, height, depth, clear));
        return bitmaps.back();
    }
    // The tables every pen mode reads: a game colour table of 64 entries of random colour-key values and
    // pens (so the colour key has a table, and the table modes are not folded to pen bases), a shadow table
    // that is not the identity, draw modes of every kind, and alpha rows of the given levels.
    void load_drawing_tables(uint32_t seed, int source_level, int dest_level)
    {
        palette_free_tables();
        definition.color_table_len = 64;
        ASSERT_EQ(palette_alloc_tables(), 0);
        ASSERT_EQ(palette_load_initial(), 0);
        std::mt19937 rng(seed);
        for (int i = 0; i < 64; i++) {
            Machine->driver_colortable[i] = uint16_t(rng() % 5);
            Machine->colortable_pens[i] = uint32_t(rng() & 0x7fff);
        }
        for (uint32_t i = 0; i < PALETTE_SHADOW_TABLE_SIZE; i++)
            palette_shadow_table[i] = uint16_t((i * 7 + 3) & 0x7fff);
        const uint8_t draw_modes[] = {PEN_DRAW_NORMAL, PEN_DRAW_SHADOW, PEN_DRAW_SKIP, PEN_DRAW_NORMAL, 7};
        for (int v = 0; v < 256; v++)
            pen_draw_modes[v] = draw_modes[v % 5];
        alpha_table_init();
        alpha_source_row = alpha_table[source_level];
        alpha_dest_row = alpha_table[dest_level];
    }
    static void ui_popup_clear()
    {
        for (int i = 0; i < 1000; i++)
            ui_popup_message_frame();
    }
    static std::string popup() { return ui_popup_message_text(); }

    RunningMachine saved{};
    MachineDefinition definition{};
    std::vector<Bitmap*> bitmaps;
};
