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

#include <cstring>

namespace {

SelftestResults last_results;

uint16_t work_ram_word(uint32_t offset)
{
    uint16_t word;
    std::memcpy(&word, cps2_work_ram + offset, sizeof word);
    return word;
}

uint32_t work_ram_long(uint32_t offset)
{
    return (static_cast<uint32_t>(work_ram_word(offset)) << 16) | work_ram_word(offset + 2);
}

bool text_screen_in_ram()
{
    constexpr uint32_t text_end = SELFTEST_TEXT_OFFSET + SELFTEST_TEXT_COLUMNS * SELFTEST_TEXT_ROWS * 2;
    return cps2_work_ram && cps2_work_ram_size >= text_end;
}

void read_results()
{
    if (!text_screen_in_ram())
        return;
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
    for (int code = 0; code < colour_codes; code++) {
        colortable[code * 2] = 0;
        colortable[code * 2 + 1] = static_cast<uint16_t>(code + 1);
    }
}

void video_update(Bitmap* bitmap, int)
{
    const Rectangle& visible = Machine->visible_rect;
    if (!text_screen_in_ram())
        return;
    for (int row = 0; row < SELFTEST_TEXT_ROWS; row++)
        for (int column = 0; column < SELFTEST_TEXT_COLUMNS; column++) {
            uint16_t cell = work_ram_word(SELFTEST_TEXT_OFFSET + (row * SELFTEST_TEXT_COLUMNS + column) * 2);
            drawgfx(bitmap, Machine->gfx_elements[0], cell & 0x7f, (cell >> 8) % colour_codes, 0, 0,
                    visible.min_x + column * 8, visible.min_y + row * 8, &visible, PEN_MODE_SOLID, 0);
        }
}

int video_start()
{
    last_results = {};
    return 0;
}

constexpr Cps2Video selftest_video = {
    gfx_decode, 5, colour_codes * 2, init_palette, read_results, video_start, nullptr, video_update,
};

constexpr MachineDefinition machine_driver_selftest = cps2_machine_definition(selftest_video);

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
    constexpr uint16_t outcome_bits = SELFTEST_ALL_CHECKS | SELFTEST_EXCEPTION | SELFTEST_CHECKS_DONE;
    return results.magic == SELFTEST_MAGIC && (results.status & outcome_bits) == (SELFTEST_ALL_CHECKS | SELFTEST_CHECKS_DONE) &&
           results.sound_status == SELFTEST_SOUND_STATUS_ALL && results.rom_sum == 0 && results.missed == 0 &&
           results.replies > 0;
}
