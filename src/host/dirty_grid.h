// Dirty-rectangle marking for hosts that redraw only what changed: 16 x 16 blocks of the visible area in
// a grid 256 blocks wide and 256 high.
#pragma once

constexpr int DIRTY_BLOCK_SIZE = 16;
constexpr int DIRTY_GRID_BLOCKS = 256;

// Turns dirty-rectangle mode on (1) or off (0); off marks nothing. Turning it on clears the grid.
void osd_set_dirty_mode(int on);
int osd_dirty_mode();
// 1 when the block (column bx, row by of the visible area) is marked.
int osd_dirty_block(int bx, int by);
void osd_clear_dirty();
