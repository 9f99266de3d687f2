// Game coordinates to bitmap coordinates under the display orientation: swap axes, then mirror x
// against the bitmap's width, then mirror y against its height.
#pragma once

#include "bitmap.h"
#include "machine.h"

#include <algorithm>
#include <cstdint>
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

// A clip cut to the game extents of a width x height bitmap first (an empty one stays empty), so that
// mirroring it cannot overflow.
inline Rectangle clip_to_game_extents(int orientation, const Rectangle& clip, int width, int height)
{
    const bool swap = orientation & ORIENT_SWAP_XY;
    const int game_width = swap ? height : width, game_height = swap ? width : height;
    return Rectangle{std::clamp(clip.min_x, 0, game_width), std::clamp(clip.max_x, -1, game_width - 1),
                     std::clamp(clip.min_y, 0, game_height), std::clamp(clip.max_y, -1, game_height - 1)};
}

// Oriented copy of an optional clip, cut to the bitmap: returns the copy's address, or null when there is
// no clip.
inline const Rectangle* orient_clip(int orientation, const Rectangle* clip, Rectangle& copy, int width, int height)
{
    if (clip == nullptr)
        return nullptr;
    copy = clip_to_game_extents(orientation, *clip, width, height);
    orient_rectangle(orientation, copy, width, height);
    return &copy;
}

// Moves the place (sx, sy) of a width x height picture (extents as stored in dest) from game to bitmap
// coordinates. An element is stored unmirrored, so a mirror also toggles its own flip (mirror_flips); a
// bitmap source is stored mirrored already. The place is taken in 64 bits: a mirror of any int stays exact.
inline void orient_placement(int orientation, const Bitmap* dest, int width, int height, bool mirror_flips,
                             int64_t& sx, int64_t& sy, int& flipx, int& flipy)
{
    if (orientation & ORIENT_SWAP_XY) {
        std::swap(sx, sy);
        std::swap(flipx, flipy);
    }
    if (orientation & ORIENT_FLIP_X) {
        sx = int64_t(dest->width) - width - sx;
        if (mirror_flips)
            flipx = !flipx;
    }
    if (orientation & ORIENT_FLIP_Y) {
        sy = int64_t(dest->height) - height - sy;
        if (mirror_flips)
            flipy = !flipy;
    }
}
