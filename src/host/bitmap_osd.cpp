// Default host allocation of bitmaps: one block of row pointers followed by the zeroed pixel rows.
#include "bitmap.h"
#include "machine.h"
#include "osdepend.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

// With a depth of zero or more the size follows the machine's orientation: under ORIENT_SWAP_XY,
// 384 x 224 becomes 224 x 384. A negative depth means the same pixel format with the size kept as
// given. Returns null on failure, with nothing left allocated.
Bitmap* osd_alloc_bitmap(int width, int height, int depth)
{
    if (depth < 0)
        depth = -depth;
    else if (Machine != nullptr && (Machine->orientation & ORIENT_SWAP_XY))
        std::swap(width, height);

    const int pixel_size = bitmap_pixel_size(depth);
    if (pixel_size == 0) {
        error_log_printf("osd_alloc_bitmap() unknown depth %d\n", depth);
        return nullptr;
    }
    if (width < 0 || height < 0)
        return nullptr;

    Bitmap* bitmap = new (std::nothrow) Bitmap{};
    if (bitmap == nullptr)
        return nullptr;

    // Spare rows lie above and below the picture, so row indexes slightly outside it still reach
    // memory of this block.
    const size_t rows = size_t(height) + 2 * BITMAP_SPARE_ROWS;
    const int rowpixels = bitmap_row_pixels(width);
    const size_t rowbytes = size_t(rowpixels) * size_t(pixel_size);
    const size_t pointer_bytes = rows * sizeof(uint8_t*);
    void* block = std::calloc(1, pointer_bytes + rows * rowbytes);
    if (block == nullptr) {
        delete bitmap;
        return nullptr;
    }

    uint8_t** pointers = static_cast<uint8_t**>(block);
    uint8_t* pixels = static_cast<uint8_t*>(block) + pointer_bytes;
    // Each pointer skips the spare pixels at the left, so small negative x positions stay inside
    // the row.
    for (size_t r = 0; r < rows; r++)
        pointers[r] = pixels + r * rowbytes + size_t(BITMAP_SPARE_PIXELS) * size_t(pixel_size);

    bitmap->width = width;
    bitmap->height = height;
    bitmap->depth = depth;
    bitmap->line = pointers + BITMAP_SPARE_ROWS;
    bitmap->base = bitmap->line[0];
    bitmap->rowpixels = rowpixels;
    bitmap->rowbytes = int(rowbytes);
    return bitmap;
}

void osd_free_bitmap(Bitmap* bitmap)
{
    if (bitmap == nullptr)
        return;
    // line points past the spare row pointers; stepping back gives the address calloc returned.
    std::free(bitmap->line - BITMAP_SPARE_ROWS);
    delete bitmap;
}
