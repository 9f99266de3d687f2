/*
 * Passes bitmap requests to the host's allocator, supplying the screen's depth where the caller
 * gives none.
 */
#include "bitmap.h"
#include "machine.h"

int bitmap_pixel_size(int depth)
{
    switch (depth) {
    case 8: return 1;
    case 15:
    case 16: return 2;
    case 32: return 4;
    default: return 0;
    }
}

int bitmap_row_pixels(int width)
{
    // Width 320 gives 352; width 321 rounds up to 328 and gives 360.
    return ((width + 7) & ~7) + 2 * BITMAP_SPARE_PIXELS;
}

Bitmap* bitmap_alloc(int width, int height)
{
    return osd_alloc_bitmap(width, height, Machine->screen_bitmap->depth);
}

Bitmap* bitmap_alloc_depth(int width, int height, int depth)
{
    return osd_alloc_bitmap(width, height, depth);
}

void bitmap_free(Bitmap* bitmap)
{
    osd_free_bitmap(bitmap);
}
