// The UI font and the UI orientation switch.
#include "ui.h"

#include "machine.h"
#include "video/gfx.h"

namespace {

constexpr int FONT_CHARACTERS = 256;
// One plane, 8 x 8, one byte a row. No on-screen text is drawn yet, so every glyph is blank.
const uint8_t font_glyphs[FONT_CHARACTERS * 8] = {};

const GfxLayout font_layout = [] {
    GfxLayout l{};
    l.width = 8;
    l.height = 8;
    l.total = FONT_CHARACTERS;
    l.planes = 1;
    l.planeoffset[0] = 0;
    for (uint32_t i = 0; i < 8; ++i) {
        l.xoffset[i] = i;
        l.yoffset[i] = i * 8;
    }
    l.charincrement = 64;
    return l;
}();

int orientation_depth = 0;
int saved_orientation = 0;

} // namespace

GfxElement* ui_build_font()
{
    ui_orientation_enter();
    GfxElement* font = decode_gfx_element(font_glyphs, &font_layout);
    ui_orientation_leave();
    Machine->ui_char_width = 8;
    Machine->ui_char_height = 8;
    return font;
}

void ui_orientation_enter()
{
    if (orientation_depth++ == 0) {
        saved_orientation = Machine->orientation;
        Machine->orientation = Machine->ui_orient;
    }
}

void ui_orientation_leave()
{
    if (orientation_depth > 0 && --orientation_depth == 0)
        Machine->orientation = saved_orientation;
}
