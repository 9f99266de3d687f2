/*
 * Keeps one bit per 16 x 16 block of the visible area. Drawing code marks rectangles in screen
 * coordinates, and the host asks block by block what to redraw, then clears the grid.
 */
#include "host/dirty_grid.h"

#include "machine.h"
#include "osdepend.h"

#include <algorithm>
#include <bitset>

namespace {

bool dirty_mode_on;
std::bitset<DIRTY_GRID_BLOCKS * DIRTY_GRID_BLOCKS> dirty_blocks;

}  // namespace

void osd_set_dirty_mode(int on)
{
    dirty_mode_on = on != 0;
    dirty_blocks.reset();
}

int osd_dirty_mode()
{
    return dirty_mode_on ? 1 : 0;
}

int osd_dirty_block(int bx, int by)
{
    // A block outside the grid reads as unmarked.
    if (bx < 0 || by < 0 || bx >= DIRTY_GRID_BLOCKS || by >= DIRTY_GRID_BLOCKS)
        return 0;
    return dirty_blocks[size_t(by) * DIRTY_GRID_BLOCKS + size_t(bx)] ? 1 : 0;
}

void osd_clear_dirty()
{
    dirty_blocks.reset();
}

void osd_mark_dirty(int x1, int y1, int x2, int y2)
{
    if (!dirty_mode_on)
        return;
    // Cut to the visible area, then count from its origin.
    const Rectangle& visible = Machine->visible_rect_screen;
    // With min_x = 16, x1 = 40 becomes 24, which falls in block 1.
    x1 = std::max(x1, visible.min_x) - visible.min_x;
    y1 = std::max(y1, visible.min_y) - visible.min_y;
    x2 = std::min(x2, visible.max_x) - visible.min_x;
    y2 = std::min(y2, visible.max_y) - visible.min_y;
    // Nothing of the rectangle is visible.
    if (x1 > x2 || y1 > y2)
        return;
    // Pixels from 4096 on have no block and go unmarked.
    const int last_bx = std::min(x2 / DIRTY_BLOCK_SIZE, DIRTY_GRID_BLOCKS - 1);
    const int last_by = std::min(y2 / DIRTY_BLOCK_SIZE, DIRTY_GRID_BLOCKS - 1);
    for (int by = y1 / DIRTY_BLOCK_SIZE; by <= last_by; by++)
        for (int bx = x1 / DIRTY_BLOCK_SIZE; bx <= last_bx; bx++)
            dirty_blocks[size_t(by) * DIRTY_GRID_BLOCKS + size_t(bx)] = true;
}
