// Game coordinates to bitmap coordinates under the display orientation: swap axes, then mirror x
// against the bitmap's width, then mirror y against its height.
#pragma once

#include "machine.h"

#include <utility>

inline void orient_rectangle(int orientation, Rectangle& r, int width, int height)
{
    if (orientation & ORIENT_SWAP_XY) {
        std::swap(r.min_x, r.min_y);
        std::swap(r.max_x, r.max_y);
    }
    if (orientation & ORIENT_FLIP_X) {
        const int min_x = width - 1 - r.max_x;
        r.max_x = width - 1 - r.min_x;
        r.min_x = min_x;
    }
    if (orientation & ORIENT_FLIP_Y) {
        const int min_y = height - 1 - r.max_y;
        r.max_y = height - 1 - r.min_y;
        r.min_y = min_y;
    }
}

// Oriented copy of an optional clip: returns the copy's address, or null when there is no clip.
inline const Rectangle* orient_clip(int orientation, const Rectangle* clip, Rectangle& copy, int width, int height)
{
    if (clip == nullptr)
        return nullptr;
    copy = *clip;
    orient_rectangle(orientation, copy, width, height);
    return &copy;
}
