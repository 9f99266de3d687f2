// Drawing the pop-up message over the game picture with the UI font.
#include "bitmap.h"
#include "machine.h"
#include "ui.h"
#include "ui_popup.h"
#include "video/drawgfx.h"
#include "video/gfx.h"
#include "video/palette.h"
#include "video/video_globals.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>
#include <utility>

namespace {

// A rectangle of bitmap coordinates in the frame of an orientation (the inverse of drawing's transform).
Rectangle unorient(int orientation, Rectangle r, const Bitmap* b)
{
    // Mirroring swaps the roles of the edges, so the new minimum comes from the old maximum: in a
    // bitmap 240 high, rows 0 to 9 become 230 to 239. The local keeps it apart because the next
    // line still needs the old r.min_y.
    if (orientation & ORIENT_FLIP_Y) {
        const int min_y = b->height - 1 - r.max_y;
        r.max_y = b->height - 1 - r.min_y;
        r.min_y = min_y;
    }
    if (orientation & ORIENT_FLIP_X) {
        const int min_x = b->width - 1 - r.max_x;
        r.max_x = b->width - 1 - r.min_x;
        r.min_x = min_x;
    }
    // The swap comes last because the flips measure r against the bitmap's own width and height,
    // and here x and y change places.
    if (orientation & ORIENT_SWAP_XY) {
        std::swap(r.min_x, r.min_y);
        std::swap(r.max_x, r.max_y);
    }
    return r;
}

// The darkest and brightest pens the screen offers: palette entries, or direct colours.
std::pair<uint32_t, uint32_t> dark_and_bright_pens()
{
    if (direct_color_active)
        return {0, Machine->screen_depth == 15 ? 0x7fffu : 0xffffffu};
    uint32_t dark = 0, bright = 0;
    // A sum lies between 0 and 765, so the first entry replaces both start values. Strict
    // comparisons keep the lowest index among equals.
    int dark_sum = 1 << 30, bright_sum = -1;
    for (uint32_t i = 0; i < palette_total_entries; i++) {
        const uint8_t* rgb = game_palette + size_t(i) * 3;
        const int sum = rgb[0] + rgb[1] + rgb[2];
        if (sum < dark_sum) {
            dark_sum = sum;
            dark = i;
        }
        if (sum > bright_sum) {
            bright_sum = sum;
            bright = i;
        }
    }
    const uint32_t entries = palette_total_entries;
    return {entries ? Machine->pen_table[dark] : 0, entries ? Machine->pen_table[bright] : 0};
}

}  // namespace

void ui_draw_popup_message(Bitmap* bitmap)
{
    const char* text = ui_popup_message_text();
    const GfxElement* font = Machine->ui_font;
    if (bitmap == nullptr || font == nullptr || text[0] == 0)
        return;
    const auto [dark, bright] = dark_and_bright_pens();
    uint32_t* pens = ui_font_colortable();
    pens[0] = dark;
    pens[1] = bright;

    // No return may stand between this call and ui_orientation_leave, so the early exit is taken
    // above.
    ui_orientation_enter();
    const Rectangle shown = Machine->ui_width > 0
                                ? Rectangle{Machine->ui_left, Machine->ui_left + Machine->ui_width - 1, Machine->ui_top,
                                            Machine->ui_top + Machine->ui_height - 1}
                                : Rectangle{0, bitmap->width - 1, 0, bitmap->height - 1};
    const Rectangle area = unorient(Machine->orientation, shown, bitmap);
    const int char_w = Machine->ui_char_width > 0 ? Machine->ui_char_width : 8;
    const int char_h = Machine->ui_char_height > 0 ? Machine->ui_char_height : 8;
    const int area_w = area.max_x - area.min_x + 1, area_h = area.max_y - area.min_y + 1;
    // Two columns are kept free for the side margins: 320 pixels at 8 a character give 38.
    const int columns = std::max(1, area_w / char_w - 2);
    // A message longer than a line wraps; the box grows upwards, at most to the screen's height.
    std::vector<std::string> lines = ui_popup_wrap(text, columns);
    // One character height is reserved for the margins, so 240 rows at 8 give 29 lines; surplus
    // lines at the end are dropped.
    lines.resize(std::min(lines.size(), size_t(std::max(1, area_h / char_h - 1))));
    size_t longest = 0;
    for (const std::string& line : lines)
        longest = std::max(longest, line.size());
    const int box_w = (int(longest) + 2) * char_w, box_h = (int(lines.size()) + 1) * char_h;
    const int box_x = area.min_x + (area_w - box_w) / 2;
    // The box ends half a character above the area's lower edge: with max_y 239, height 24 and
    // 8-pixel characters it covers rows 212 to 235.
    const int box_y = area.max_y + 1 - box_h - char_h / 2;
    const Rectangle box{box_x, box_x + box_w - 1, box_y, box_y + box_h - 1};
    bitmap_fill_rect(bitmap, int(bright), &box);
    const Rectangle inside{box.min_x + 1, box.max_x - 1, box.min_y + 1, box.max_y - 1};
    // Filling one pixel further in leaves the bright fill visible as a thin frame.
    bitmap_fill_rect(bitmap, int(dark), &inside);
    for (size_t row = 0; row < lines.size(); row++)
        for (size_t i = 0; i < lines[row].size(); i++)
            drawgfx(bitmap, font, uint8_t(lines[row][i]), 0, 0, 0, box_x + int(i + 1) * char_w,
                    box_y + char_h / 2 + int(row) * char_h, &area, PEN_MODE_SOLID, 0);
    ui_orientation_leave();
}
