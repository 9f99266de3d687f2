// Where a picture placed on a bitmap lands after clipping.
#pragma once

#include "bitmap.h"
#include "machine.h"
#include "osdepend.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

// The part of a width x height picture placed at (sx, sy) that lies inside the bitmap and the optional clip;
// false when none of it does. Edges are taken in 64 bits, so a place or clip anywhere in the int range is
// exact. Inlined always: it is most of a small element's per-draw setup.
[[gnu::always_inline]] inline bool clip_placement(const Bitmap* dest, const Rectangle* clip, int64_t sx, int64_t sy,
                                                  int64_t width, int64_t height, Rectangle& area)
{
    int64_t min_x = std::max<int64_t>(sx, 0), max_x = std::min<int64_t>(sx + width - 1, dest->width - 1);
    int64_t min_y = std::max<int64_t>(sy, 0), max_y = std::min<int64_t>(sy + height - 1, dest->height - 1);
    if (clip) {
        min_x = std::max<int64_t>(min_x, clip->min_x);
        max_x = std::min<int64_t>(max_x, clip->max_x);
        min_y = std::max<int64_t>(min_y, clip->min_y);
        max_y = std::min<int64_t>(max_y, clip->max_y);
    }
    if (min_x > max_x || min_y > max_y)
        return false;
    area = Rectangle{int(min_x), int(max_x), int(min_y), int(max_y)};
    return true;
}

// A place far outside the bitmap moved to just outside it, so that the int arithmetic of the cores on it
// cannot overflow; what is drawn does not change.
inline int clamp_placement(int64_t s, int64_t extent, int limit)
{
    return int(std::clamp<int64_t>(s, -extent, limit));
}

// Whether the priority bitmap covers the area, and has `pitch` bytes a row when that is not 0 (the
// natural-size loops step it with the destination's pitch in pixels). A draw it does not cover is dropped,
// with a log line.
inline bool priority_covers(const Bitmap* priority, const Rectangle& area, ptrdiff_t pitch, const char* who)
{
    const bool covers = area.max_x < priority->width && area.max_y < priority->height &&
                        (pitch == 0 || priority->line[1] - priority->line[0] == pitch);
    if (!covers)
        error_log_printf("%s: the priority bitmap (%dx%d) does not lie over the draw; dropped\n", who,
                         priority->width, priority->height);
    return covers;
}
