// Bitmap copies: plain (with flips and a pen rule), scrolled with wrap-around, and rotated and zoomed.
#pragma once

#include <cstdint>
#include <optional>

struct Bitmap;
struct Rectangle;

void copybitmap(Bitmap* dest, const Bitmap* src, int flipx, int flipy, int sx, int sy, const Rectangle* clip,
                int transparency, int transparent_color);
void copybitmap_oriented(Bitmap* dest, const Bitmap* src, int flipx, int flipy, int sx, int sy, const Rectangle* clip,
                         int transparency, int transparent_color);
void copybitmap_core8(Bitmap* dest, const Bitmap* src, int flipx, int flipy, int sx, int sy, const Rectangle* clip,
                      int transparency, int transparent_color);
void copybitmap_core16(Bitmap* dest, const Bitmap* src, int flipx, int flipy, int sx, int sy, const Rectangle* clip,
                       int transparency, int transparent_color);
void copybitmap_core32(Bitmap* dest, const Bitmap* src, int flipx, int flipy, int sx, int sy, const Rectangle* clip,
                       int transparency, int transparent_color);

void copyscrolledbitmap(Bitmap* dest, const Bitmap* src, int rows, const int* row_scroll, int cols,
                        const int* col_scroll, const Rectangle* clip, int transparency, int transparent_color);
// The cut into plain copies, each with the copy entry points' pen-mode fold.
void copyscrolledbitmap_split(Bitmap* dest, const Bitmap* src, int rows, const int* row_scroll, int cols,
                              const int* col_scroll, const Rectangle* clip, int transparency, int transparent_color);

void copyrozbitmap(Bitmap* dest, const Bitmap* src, int origin_x, int origin_y, int col_step_x, int col_step_y,
                   int row_step_x, int row_step_y, int wrap, const Rectangle* clip, int transparency,
                   int transparent_color, int priority_value);
void copyrozbitmap_core8(Bitmap* dest, const Bitmap* src, int origin_x, int origin_y, int col_step_x, int col_step_y,
                         int row_step_x, int row_step_y, int wrap, const Rectangle* clip, int transparency,
                         int transparent_color, int priority_value);
void copyrozbitmap_core16(Bitmap* dest, const Bitmap* src, int origin_x, int origin_y, int col_step_x, int col_step_y,
                          int row_step_x, int row_step_y, int wrap, const Rectangle* clip, int transparency,
                          int transparent_color, int priority_value);
void copyrozbitmap_core32(Bitmap* dest, const Bitmap* src, int origin_x, int origin_y, int col_step_x, int col_step_y,
                          int row_step_x, int row_step_y, int wrap, const Rectangle* clip, int transparency,
                          int transparent_color, int priority_value);

// Pen-table entry of a key colour; none for a colour beyond the pen table (such a key matches nothing).
std::optional<uint32_t> pen_table_key(int colour);

// The pen-mode fold of the copy entry points, made before every copy: table and colour-key modes become
// raw copies.
void fold_copy_mode(int& transparency, int& transparent_color);
