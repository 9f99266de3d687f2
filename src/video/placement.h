// Where a picture placed on a bitmap lands after clipping.
#pragma once

#include "bitmap.h"
#include "machine.h"

// The part of a width x height picture placed at (sx, sy) that lies inside the bitmap and the optional clip;
// false when none of it does.
inline bool clip_placement(const Bitmap* dest, const Rectangle* clip, int sx, int sy, int width, int height,
                           Rectangle& area)
{
    area.min_x = sx < 0 ? 0 : sx;
    area.max_x = sx + width - 1 > dest->width - 1 ? dest->width - 1 : sx + width - 1;
    area.min_y = sy < 0 ? 0 : sy;
    area.max_y = sy + height - 1 > dest->height - 1 ? dest->height - 1 : sy + height - 1;
    if (clip) {
        if (area.min_x < clip->min_x)
            area.min_x = clip->min_x;
        if (area.max_x > clip->max_x)
            area.max_x = clip->max_x;
        if (area.min_y < clip->min_y)
            area.min_y = clip->min_y;
        if (area.max_y > clip->max_y)
            area.max_y = clip->max_y;
    }
    return area.min_x <= area.max_x && area.min_y <= area.max_y;
}
