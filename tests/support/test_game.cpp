/*
 * Defines a small Z80 board with its program, memory maps, video and nvram callbacks, and three
 * variants whose setup cannot succeed. The program's interrupt handler changes RAM, draw logs that
 * RAM and turns it into pixels, and end_of_frame reports to the test's hook. The ram pointer links
 * the CPU's memory to the callbacks. Several tables are filled at startup from earlier ones, so
 * their order in the file matters.
 */
#include "support/test_game.h"

#include "bitmap.h"
#include "cpuexec.h"
#include "cpuintrf.h"
#include "machine.h"
#include "memory.h"
#include "osdepend.h"
#include "romdefs.h"
#include "video/gfx.h"

#include <zlib.h>

#include <cstring>
#include <vector>

namespace test_game {

// Stays set from run to run until a test clears it; reset_observations does not touch it.
std::function<void(int frame)> on_frame_end;
size_t nvram_padding = 0;

namespace {

Observations observations;
uint8_t* ram = nullptr;
int frame_number = 0;

// IM 1; the counter at 0x8000 starts at 0; the main loop halts; each interrupt counts a frame there and adds
// it to E, which lives only in the CPU's registers and is copied to 0x8001 (so a restored state must restore
// registers too).
const std::vector<uint8_t> program_bytes = [] {
    std::vector<uint8_t> p(0x100, 0);
    // The code ends at 0x10, so JR -3 goes back to the HALT at 0x0d. The stack starts at 0x8100
    // and grows down from the top of RAM, away from the counters and the nvram bytes.
    const uint8_t start[] = {0xf3, 0x31, 0x00, 0x81, 0xed, 0x56, 0x1e, 0x07,   // DI; LD SP,8100; IM 1; LD E,7
                             0xaf, 0x32, 0x00, 0x80, 0xfb,                     // XOR A; LD (8000),A; EI
                             0x76, 0x18, 0xfd};                                // HALT; JR -3
    std::memcpy(p.data(), start, sizeof start);
    // E starts at 7, so three interrupts leave 1, 2, 3 at 0x8000 and 8, 10, 13 at 0x8001. Taking
    // an interrupt disables further ones, hence the EI before RETI.
    const uint8_t handler[] = {0xf5,                    // PUSH AF
                               0x3a, 0x00, 0x80,        // LD A,(8000)
                               0x3c,                    // INC A
                               0x32, 0x00, 0x80,        // LD (8000),A
                               0x83,                    // ADD A,E
                               0x5f,                    // LD E,A
                               0x32, 0x01, 0x80,        // LD (8001),A
                               0xf1, 0xfb, 0xed, 0x4d}; // POP AF; EI; RETI
    // Interrupt mode 1 enters at 0x38.
    std::memcpy(p.data() + 0x38, handler, sizeof handler);
    return p;
}();

constexpr MemoryReadRange read_map[] = {{MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_8},
                                        {0x0000, 0x00ff, MEMSLOT_ROM},
                                        {0x8000, 0x80ff, MEMSLOT_RAM},
                                        {MAP_MARKER, MAP_END}};
// The RAM row carries &ram, through which the pointer gets its value; no statement in this file
// assigns it.
const MemoryWriteRange write_map[] = {{MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_8},
                                      {0x0000, 0x00ff, MEMSLOT_ROM},
                                      {0x8000, 0x80ff, MEMSLOT_RAM, &ram},
                                      {MAP_MARKER, MAP_END}};

void init_palette(uint8_t* palette, uint16_t*, const uint8_t*)
{
    // Three bytes per pen, red first: pen 1 becomes 01 fe 07.
    for (uint32_t pen = 0; pen < 256; ++pen) {
        uint32_t c = colour_of(uint16_t(pen));
        palette[pen * 3] = uint8_t(c >> 16);
        palette[pen * 3 + 1] = uint8_t(c >> 8);
        palette[pen * 3 + 2] = uint8_t(c);
    }
}

void draw(Bitmap* bitmap, int)
{
    observations.frames.push_back({ram[0], ram[1], ram[2], ram[3]});
    for (int y = 0; y < SCREEN_HEIGHT; ++y)
        for (int x = 0; x < SCREEN_WIDTH; ++x) {
            uint16_t pen = pen_at(x, y, ram[0], ram[1]);
            std::memcpy(bitmap->line[y] + 2 * x, &pen, 2);
        }
}

void end_of_frame()
{
    // Raised before the call, so the first frame reports 1.
    ++frame_number;
    if (on_frame_end)
        on_frame_end(frame_number);
}

int start_video()
{
    // Numbering restarts whenever the video starts, so a second run counts from 1 again.
    frame_number = 0;
    return 0;
}

// Handles three cases: saving, starting with no file, and loading. The bytes live at
// 0x8010-0x8013, clear of those the program counts in.
void nvram(FakeFileHandle* file, int write)
{
    if (write) {
        observations.nvram_saved.assign(ram + 0x10, ram + 0x14);
        osd_fwrite(file, ram + 0x10, 4);
        const std::vector<uint8_t> padding(nvram_padding);
        if (!padding.empty())
            osd_fwrite(file, padding.data(), uint32_t(padding.size()));
        return;
    }
    if (!file) {
        ++observations.nvram_loads_without_file;
        const uint8_t defaults[4] = {0x11, 0x22, 0x33, 0x44};
        std::memcpy(ram + 0x10, defaults, 4);
        ram[0x13] = 0x40;  // so the next start can tell a file from the defaults
        return;
    }
    // Zeroed so that bytes a short read leaves out count as 0.
    uint8_t bytes[4] = {};
    osd_fread(file, bytes, 4);
    observations.nvram_loaded.assign(bytes, bytes + 4);
    std::memcpy(ram + 0x10, bytes, 4);
    // The last byte goes up by one per load: the first start sets 0x40, the second reads 0x40 and
    // holds 0x41, the third reads 0x41.
    ram[0x13] = uint8_t(ram[0x13] + 1);
}

const MachineDefinition board = [] {
    MachineDefinition m{};
    m.cpu[0] = {CPU_Z80, 1000000, read_map, write_map, nullptr, nullptr, interrupt, 1, nullptr, 0, nullptr};
    m.frames_per_second = 60;
    m.vblank_duration = 0;
    m.cpu_slices_per_frame = 1;
    m.screen_width = SCREEN_WIDTH;
    m.screen_height = SCREEN_HEIGHT;
    m.default_visible_area = {VISIBLE_MIN_X, VISIBLE_MAX_X, VISIBLE_MIN_Y, VISIBLE_MAX_Y};
    m.total_colors = 256;
    m.init_palette = init_palette;
    m.vh_start = start_video;
    m.vh_update = draw;
    m.vh_eof = end_of_frame;
    m.nvram_handler = nvram;
    return m;
}();

// Computed from the bytes, so an edit to the program needs no new constant here.
const uint32_t program_crc = uint32_t(crc32(0, program_bytes.data(), uInt(program_bytes.size())));

const RomModule rom[] = {{ROM_ENTRY_REGION, nullptr, 0, 0x10000, REGION_CPU1},
                         {ROM_ENTRY_FILE, "prog.bin", 0, 0x100 >> 4 | 1 << 8, program_crc},
                         {ROM_ENTRY_REGION, nullptr, REGIONFLAG_DISPOSE, 0x10, REGION_USER1},
                         {ROM_ENTRY_FILL, nullptr, 0, 0x10, 0x55},
                         {ROM_ENTRY_END, nullptr, 0, 0, 0}};

const GameDefinition definition = {
    .source_file = __FILE__,
    .clone_of = nullptr,
    .name = "tinygame",
    .description = "Tiny test game",
    .year = "2026",
    .manufacturer = "tests",
    .machine = &board,
    .input_ports = nullptr,
    .driver_init = nullptr,
    .rom = rom,
    .flags = 0,
};

// Room for the program, but the RAM at 0x8000 lies far outside.
const RomModule rom_small_region[] = {{ROM_ENTRY_REGION, nullptr, 0, 0x100, REGION_CPU1},
                                      {ROM_ENTRY_FILE, "prog.bin", 0, 0x100 >> 4 | 1 << 8, program_crc},
                                      {ROM_ENTRY_END, nullptr, 0, 0, 0}};

const GameDefinition small_region = [] {
    GameDefinition g = definition;
    g.name = "tinybad";
    g.clone_of = &definition;
    g.rom = rom_small_region;
    return g;
}();

// Boards whose graphics cannot be decoded: a decode row naming a region the set lacks, and a layout of
// more characters than the 16-byte REGION_USER1 holds (four of 8 bytes).
const GfxLayout one_plane_chars = {8, 8, 4, 1, {0}, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 8, 16, 24, 32, 40, 48, 56}, 64};
const GfxDecodeInfo missing_region_decode[] = {{REGION_GFX1, 0, &one_plane_chars, 0, 1}, {-1}};
const GfxDecodeInfo short_region_decode[] = {{REGION_USER1, 0, &one_plane_chars, 0, 1}, {-1}};

// Works on a copy, so board itself keeps no graphics. The decode table is held by pointer and must
// outlive the result.
MachineDefinition board_decoding(const GfxDecodeInfo* decode)
{
    MachineDefinition m = board;
    m.gfxdecodeinfo = decode;
    return m;
}
const MachineDefinition missing_region_board = board_decoding(missing_region_decode);
const MachineDefinition short_region_board = board_decoding(short_region_decode);

GameDefinition game_on(const char* name, const MachineDefinition* machine)
{
    GameDefinition g = definition;
    g.name = name;
    g.clone_of = &definition;
    g.machine = machine;
    return g;
}
const GameDefinition missing_region_game = game_on("tinygfx1", &missing_region_board);
const GameDefinition short_region_game = game_on("tinygfx2", &short_region_board);

const GameDefinition* const list[] = {&definition, &small_region, &missing_region_game, &short_region_game, nullptr};

} // namespace

const std::vector<uint8_t>& program() { return program_bytes; }
const GameDefinition* game() { return &definition; }
const GameDefinition* const* game_list() { return list; }

// With 3 frames counted and 13 accumulated, (10, 2) shows 10 + 6 + 15 + 13 = 44; sums past 255
// wrap.
uint16_t pen_at(int x, int y, uint8_t frames, uint8_t accumulator)
{
    return uint16_t((x + 3 * y + frames * 5 + accumulator) & 0xff);
}

// Red alone tells the pens apart. Pen 100 gives 0x649bbc. Pens above 255 would make 255 - pen
// negative and spill into the other channels.
uint32_t colour_of(uint16_t pen)
{
    return uint32_t(pen) << 16 | uint32_t(255 - pen) << 8 | uint32_t((pen * 7) & 0xff);
}

Observations& observed() { return observations; }
void reset_observations() { observations = {}; }

} // namespace test_game
