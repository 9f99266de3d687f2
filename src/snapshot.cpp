// Screen snapshots: the visible area copied at the game's pixel aspect and written as PNG.
#include "screen.h"

#include "bitmap.h"
#include "machine.h"
#include "osdepend.h"
#include "png_write.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <utility>

int snapshot_counter = 0;

int save_screen_snapshot_to_file(FakeFileHandle* file, Bitmap* bitmap)
{
    const uint32_t attributes = Machine->machine_definition->video_attributes;
    if (attributes & VIDEO_VECTOR)
        return png_save_snapshot(file, bitmap) ? 0 : 1;
    int scale_x = (attributes & VIDEO_DOUBLE_COLUMNS) ? 2 : 1;
    int scale_y = (attributes & VIDEO_DOUBLE_ROWS) ? 2 : 1;
    if (Machine->orientation & ORIENT_SWAP_XY)
        std::swap(scale_x, scale_y);
    // In screen coordinates, and only what lies on the bitmap: a board may set a larger visible area.
    Rectangle area = Machine->visible_rect_screen;
    area.min_x = std::max(area.min_x, 0);
    area.min_y = std::max(area.min_y, 0);
    area.max_x = std::min(area.max_x, bitmap->width - 1);
    area.max_y = std::min(area.max_y, bitmap->height - 1);
    if (area.max_x < area.min_x || area.max_y < area.min_y)
        return 1;
    Bitmap* copy = osd_alloc_bitmap((area.max_x - area.min_x + 1) * scale_x, (area.max_y - area.min_y + 1) * scale_y,
                                    -bitmap->depth);
    if (!copy)
        return 1;
    const int pixel_size = bitmap_pixel_size(bitmap->depth);
    for (int y = 0; y < copy->height; ++y) {
        const uint8_t* src = bitmap->line[area.min_y + y / scale_y];
        uint8_t* dst = copy->line[y];
        for (int x = 0; x < copy->width; ++x)
            std::memcpy(dst + x * pixel_size, src + (area.min_x + x / scale_x) * pixel_size, size_t(pixel_size));
    }
    const int written = png_save_snapshot(file, copy);
    bitmap_free(copy);
    return written ? 0 : 1;
}

int save_screen_snapshot(Bitmap* bitmap)
{
    const char* game = Machine->game_definition->name;
    char name[32];
    std::snprintf(name, sizeof name, "%.8s", game);
    while (osd_file_exists(name, FILEKIND_SCREENSHOT)) {
        std::snprintf(name, sizeof name, "%.4s%04d", game, snapshot_counter);
        ++snapshot_counter;
    }
    FakeFileHandle* f = osd_fopen(game, name, FILEKIND_SCREENSHOT, 1);
    if (!f)
        return 1;
    const int result = save_screen_snapshot_to_file(f, bitmap);
    // Closing flushes the image: a failure there is a failed snapshot as well.
    return osd_fcommit(f) != 0 ? 1 : result;
}
