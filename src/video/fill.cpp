// Rectangle fill with one pen.
#include "bitmap.h"
#include "machine.h"
#include "osdepend.h"
#include "video/drawgfx.h"
#include "video/orientation.h"
#include "video/placement.h"

#include <cstring>

namespace {

// Stores the pen into the first row's span, then copies that span into every following row.
template <class D>
void fill_by_first_row(Bitmap* dest, D pen, int x1, int x2, int y1, int y2)
{
    // Both ends are inclusive, and the caller has already clipped them to a non-empty area.
    D* first = reinterpret_cast<D*>(dest->line[y1]) + x1;
    const int count = x2 - x1 + 1;
    for (int i = 0; i < count; i++)
        first[i] = pen;
    // Each row is reached through its own line pointer, so padding between rows is left untouched.
    for (int y = y1 + 1; y <= y2; y++)
        std::memcpy(reinterpret_cast<D*>(dest->line[y]) + x1, first, size_t(count) * sizeof(D));
}

// Correct only for a pen whose bytes are all equal, since memset repeats a single byte across the
// pixel.
void fill_bytewise(Bitmap* dest, int pixel_size, uint8_t value, int x1, int x2, int y1, int y2)
{
    for (int y = y1; y <= y2; y++)
        std::memset(dest->line[y] + size_t(x1) * size_t(pixel_size), value, size_t(x2 - x1 + 1) * size_t(pixel_size));
}

}  // namespace

void bitmap_fill_rect(Bitmap* dest, int pen, const Rectangle* clip)
{
    Rectangle clip_copy;
    clip = orient_clip(Machine->orientation, clip, clip_copy, dest->width, dest->height);
    Rectangle area;
    // An empty intersection leaves before anything is marked dirty or a row pointer is read.
    if (!clip_placement(dest, clip, 0, 0, dest->width, dest->height, area))
        return;
    const int x1 = area.min_x, x2 = area.max_x, y1 = area.min_y, y2 = area.max_y;
    if (Machine->machine_definition->video_attributes & VIDEO_DIRTY_MARKING)
        osd_mark_dirty(x1, y1, x2, y2);

    switch (dest->depth) {
    case 32:
        // Zero is the one 32-bit pen tested for the byte fill; others are stored as whole pixels.
        if (pen == 0)
            fill_bytewise(dest, 4, 0, x1, x2, y1, y2);
        else
            fill_by_first_row<uint32_t>(dest, uint32_t(pen), x1, x2, y1, y2);
        break;
    case 15:
    case 16:
        // Equal high and low bytes allow the byte fill: 0x1212 gives 0x12 on both sides, while
        // 0x1234 compares 0x12 with 0x34 and is stored as 16-bit pixels.
        if ((pen >> 8) == (pen & 0xff))
            fill_bytewise(dest, 2, uint8_t(pen), x1, x2, y1, y2);
        else
            fill_by_first_row<uint16_t>(dest, uint16_t(pen), x1, x2, y1, y2);
        break;
    default:
        // One byte a pixel, so only the pen's low eight bits are kept.
        fill_bytewise(dest, 1, uint8_t(pen), x1, x2, y1, y2);
        break;
    }
}
