/*
 * Defines the self-test game on the CPS2 machine: its ROM list, font, palette and a video system
 * that draws only a text screen held in work RAM. Each frame video_update turns the cell words
 * into glyphs, copied from a strip drawn beforehand or, where that does not fit, drawn one by one
 * with drawgfx. Separately, read_results copies the results block from the start of work RAM into
 * last_results, which selftest_results hands out and selftest_passed judges.
 */
#include "drivers/selftest.h"

#include "bitmap.h"
#include "driver.h"
#include "drivers/cps2.h"
#include "machine.h"
#include "romdefs.h"
#include "selftest_rom_files.h"
#include "video/drawgfx.h"
#include "video/gfx.h"
#include "video/video_globals.h"

#include <algorithm>
#include <iterator>
#include <cstring>

namespace {

// A copy, so the last values read stay available whatever happens to work RAM afterwards;
// video_start clears it.
SelftestResults last_results;

uint16_t work_ram_word(uint32_t offset)
{
    // The word is taken in the host's own byte order, and the offset is not checked: callers test
    // text_screen_in_ram first.
    uint16_t word;
    std::memcpy(&word, cps2_work_ram + offset, sizeof word);
    return word;
}

uint32_t work_ram_long(uint32_t offset)
{
    // The high word comes first: words 0x0001 and 0x0002 give 0x00010002.
    return (static_cast<uint32_t>(work_ram_word(offset)) << 16) | work_ram_word(offset + 2);
}

bool text_screen_in_ram()
{
    // 0x1000 + 48 * 28 * 2 = 0x1a80 bytes are needed, which also covers the results block at
    // offset 0.
    constexpr uint32_t text_end = SELFTEST_TEXT_OFFSET + SELFTEST_TEXT_COLUMNS * SELFTEST_TEXT_ROWS * 2;
    return cps2_work_ram && cps2_work_ram_size >= text_end;
}

void read_results()
{
    if (!text_screen_in_ram())
        return;
    // The values follow the field order of SelftestResults. The offsets are the program's own:
    // bytes 20 to 23 are skipped before the long at 24.
    last_results = {work_ram_word(0), work_ram_word(2), work_ram_long(4),  work_ram_long(8),
                    work_ram_long(12), work_ram_word(16), work_ram_word(18), work_ram_long(24)};
}

// One bit per pixel, the leftmost pixel in the top bit of each byte, eight bytes per character.
constexpr GfxLayout font_layout = {
    8, 8, 128, 1, {0},
    {0, 1, 2, 3, 4, 5, 6, 7},
    {0 * 8, 1 * 8, 2 * 8, 3 * 8, 4 * 8, 5 * 8, 6 * 8, 7 * 8},
    64,
};

constexpr int colour_codes = 4;   // white, green, red, yellow ink on black

constexpr GfxDecodeInfo gfx_decode[] = {
    {REGION_GFX1, 0, &font_layout, 0, colour_codes},
    {-1, 0, nullptr, 0, 0},
};

void init_palette(uint8_t* palette, uint16_t* colortable, const uint8_t*)
{
    static constexpr uint8_t colours[] = {
        0x00, 0x00, 0x00,   // black
        0xff, 0xff, 0xff,   // white
        0x20, 0xe0, 0x20,   // green
        0xf0, 0x30, 0x30,   // red
        0xf0, 0xe0, 0x30,   // yellow
    };
    std::memcpy(palette, colours, sizeof colours);
    // Each ink owns two entries, paper then ink: code 2 sets entries 4 and 5 to colours 0 and 3,
    // red on black.
    for (int code = 0; code < colour_codes; code++) {
        colortable[code * 2] = 0;
        colortable[code * 2 + 1] = static_cast<uint16_t>(code + 1);
    }
}

constexpr int glyph_count = 128;
constexpr int cell_size = 8;

uint16_t text_cell(int row, int column)
{
    // Row 1, column 2 is cell 50, so its word is at 0x1000 + 100 = 0x1064.
    return work_ram_word(SELFTEST_TEXT_OFFSET + (row * SELFTEST_TEXT_COLUMNS + column) * 2);
}
uint32_t cell_glyph(uint16_t cell) { return cell & 0x7f; }
// The remainder keeps any high byte within the four inks: cell 0x0241 is glyph 0x41 in ink 2, and
// a high byte of 5 gives ink 1.
uint32_t cell_ink(uint16_t cell) { return (cell >> 8) % colour_codes; }

// Every glyph in every ink, drawn once by drawgfx into a strip (a row of cells per ink), so that a frame copies
// each cell's rows from it instead of setting up a drawgfx call per cell. The strip is drawn again whenever the
// font, the inks' pens or the screen depth change, and serves only where drawgfx would place every cell
// unchanged and unclipped.
struct GlyphStrip {
    Bitmap* bitmap = nullptr;
    const GfxElement* font = nullptr;
    uint32_t pens[colour_codes * 2] = {};
};
GlyphStrip glyphs;

bool font_fits_strip(const GfxElement* font)
{
    // Four colours of two pens also guarantee the eight colortable entries that the strip
    // functions read.
    return font->width == cell_size && font->height == cell_size && font->total_elements == glyph_count &&
           font->total_colors == colour_codes && font->color_granularity == 2 && font->colortable;
}

bool glyph_strip_current(const GfxElement* font, int depth)
{
    return glyphs.bitmap && glyphs.font == font && glyphs.bitmap->depth == depth &&
           std::equal(std::begin(glyphs.pens), std::end(glyphs.pens), font->colortable);
}

bool draw_glyph_strip(const GfxElement* font, int depth)
{
    if (glyphs.bitmap && glyphs.bitmap->depth != depth) {
        bitmap_free(glyphs.bitmap);
        // Cleared at once, so that a failed allocation below leaves no pointer to the freed
        // bitmap.
        glyphs.bitmap = nullptr;
    }
    if (!glyphs.bitmap)
        glyphs.bitmap = bitmap_alloc_depth(glyph_count * cell_size, colour_codes * cell_size, -depth);
    // The caller then draws the frame cell by cell.
    if (!glyphs.bitmap)
        return false;
    const Rectangle whole = {0, glyph_count * cell_size - 1, 0, colour_codes * cell_size - 1};
    for (uint32_t ink = 0; ink < colour_codes; ink++)
        for (uint32_t glyph = 0; glyph < glyph_count; glyph++)
            drawgfx(glyphs.bitmap, font, glyph, ink, 0, 0, int(glyph) * cell_size, int(ink) * cell_size, &whole,
                    PEN_MODE_SOLID, 0);
    // Recorded for glyph_strip_current, which compares them on the next frame.
    glyphs.font = font;
    std::copy(font->colortable, font->colortable + std::size(glyphs.pens), glyphs.pens);
    return true;
}

// Unrotated, unflipped, and every cell inside the visible area and the bitmap: drawgfx would clip nothing.
bool cells_drawn_unchanged(const Bitmap* bitmap, const Rectangle& visible)
{
    // The last pixel, inclusive: 48 cells of 8 pixels starting at 0 end at 383, and 28 rows end at
    // 223.
    const int right = visible.min_x + SELFTEST_TEXT_COLUMNS * cell_size - 1;
    const int bottom = visible.min_y + SELFTEST_TEXT_ROWS * cell_size - 1;
    return Machine->orientation == 0 && visible.min_x >= 0 && visible.min_y >= 0 && right <= visible.max_x &&
           bottom <= visible.max_y && right < bitmap->width && bottom < bitmap->height;
}

// Pixel must have the size of the depth shared by the bitmap and the strip. Glyph 0x41 in ink 2 is
// copied from x = 520, y = 16 of the strip. Nothing is clipped here, so cells_drawn_unchanged must
// hold.
template <class Pixel>
void copy_cells(Bitmap* bitmap, const Rectangle& visible)
{
    for (int row = 0; row < SELFTEST_TEXT_ROWS; row++)
        for (int column = 0; column < SELFTEST_TEXT_COLUMNS; column++) {
            const uint16_t cell = text_cell(row, column);
            const int x = visible.min_x + column * cell_size, y = visible.min_y + row * cell_size;
            const int strip_x = int(cell_glyph(cell)) * cell_size, strip_y = int(cell_ink(cell)) * cell_size;
            for (int line = 0; line < cell_size; line++)
                std::memcpy(reinterpret_cast<Pixel*>(bitmap->line[y + line]) + x,
                            reinterpret_cast<const Pixel*>(glyphs.bitmap->line[strip_y + line]) + strip_x,
                            cell_size * sizeof(Pixel));
        }
}

void video_update(Bitmap* bitmap, int)
{
    const Rectangle& visible = Machine->visible_rect;
    if (!text_screen_in_ram())
        return;
    const GfxElement* font = Machine->gfx_elements[0];
    // The order matters: the font's shape is checked before its colortable is compared, and the
    // strip is redrawn only when it is out of date.
    if (cells_drawn_unchanged(bitmap, visible) && font_fits_strip(font) &&
        (glyph_strip_current(font, bitmap->depth) || draw_glyph_strip(font, bitmap->depth))) {
        with_pixel_type(bitmap->depth, [&]<class Pixel>() { copy_cells<Pixel>(bitmap, visible); });
        return;
    }
    // The general path: drawgfx clips to the visible area, so a smaller screen shows part of the
    // text.
    for (int row = 0; row < SELFTEST_TEXT_ROWS; row++)
        for (int column = 0; column < SELFTEST_TEXT_COLUMNS; column++) {
            const uint16_t cell = text_cell(row, column);
            drawgfx(bitmap, Machine->gfx_elements[0], cell_glyph(cell), cell_ink(cell), 0, 0,
                    visible.min_x + column * cell_size, visible.min_y + row * cell_size, &visible, PEN_MODE_SOLID, 0);
        }
}

int video_start()
{
    last_results = {};
    return 0;
}

void video_stop()
{
    bitmap_free(glyphs.bitmap);
    // Forgetting the font and pens as well makes the next run draw its own strip.
    glyphs = {};
}

// The 5 colours and 8 table entries must match what init_palette writes.
constexpr Cps2Video selftest_video = {
    gfx_decode, 5, colour_codes * 2, init_palette, read_results, video_start, video_stop, video_update,
};

constexpr MachineDefinition machine_driver_selftest = cps2_machine_definition(selftest_video);

// The sound program is one file in two pieces: the fixed part loads at 0 and the rest continues at
// CPS2_SOUND_BANK_START.
constexpr RomModule rom_selftest[] = {
    ROM_REGION(CPS2_PROGRAM_REGION_SIZE, REGION_CPU1, 0),
    ROM_LOAD("selftest.p1", 0x000000, selftest_program_size, selftest_program_crc),
    ROM_REGION(CPS2_SOUND_BANK_START + 2 * CPS2_SOUND_BANK_SIZE, REGION_CPU2, 0),
    ROM_LOAD("selftest.m1", 0x00000, CPS2_SOUND_FIXED_ROM_SIZE, selftest_sound_crc),
    ROM_CONTINUE(CPS2_SOUND_BANK_START, selftest_sound_size - CPS2_SOUND_FIXED_ROM_SIZE),
    ROM_REGION(selftest_font_size, REGION_GFX1, 0),
    ROM_LOAD("selftest.c1", 0x000000, selftest_font_size, selftest_font_crc),
    ROM_END(),
};

} // namespace

const GameDefinition driver_selftest = {
    "src/drivers/selftest.cpp", &driver_root, "selftest", "ovik self test", "2026", "ovik",
    &machine_driver_selftest, nullptr, cps2_driver_init, rom_selftest, ROT0,
};

const SelftestResults& selftest_results() { return last_results; }

bool selftest_passed(const SelftestResults& results)
{
    // Other status bits are ignored: 0x800f passes, 0xc00f fails for the exception and 0x000f
    // fails because the checks have not finished. Requiring a reply stops a run without pings from
    // passing on missed == 0 alone.
    constexpr uint16_t outcome_bits = SELFTEST_ALL_CHECKS | SELFTEST_EXCEPTION | SELFTEST_CHECKS_DONE;
    return results.magic == SELFTEST_MAGIC && (results.status & outcome_bits) == (SELFTEST_ALL_CHECKS | SELFTEST_CHECKS_DONE) &&
           results.sound_status == SELFTEST_SOUND_STATUS_ALL && results.rom_sum == 0 && results.missed == 0 &&
           results.replies > 0;
}
