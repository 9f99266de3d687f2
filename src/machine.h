// The running-machine record and the static game and board definitions it is built from.
#pragma once

#include "memory_region.h"

#include <cstdint>

struct Bitmap;
struct GfxElement;
struct GfxDecodeInfo;
struct InputPort;
struct InputPortDefinition;
struct SampleSet;
struct RomModule;
struct FakeFileHandle;
struct MemoryReadRange;
struct MemoryWriteRange;
struct PortReadRange;
struct PortWriteRange;

constexpr int MAX_CPU = 8;
constexpr int MAX_SOUND = 5;
constexpr int MAX_GFX_ELEMENTS = 32;

// Orientation: bits 0-2 of a game's flags, and the orientation fields of the machine.
constexpr int ORIENT_FLIP_X = 0x1;
constexpr int ORIENT_FLIP_Y = 0x2;
constexpr int ORIENT_SWAP_XY = 0x4;
constexpr int ROT0 = 0;
constexpr int ROT90 = ORIENT_SWAP_XY | ORIENT_FLIP_X;
constexpr int ROT180 = ORIENT_FLIP_X | ORIENT_FLIP_Y;
constexpr int ROT270 = ORIENT_SWAP_XY | ORIENT_FLIP_Y;

// GameFlags.
constexpr uint32_t GAMEFLAG_ORIENTATION_MASK = 0x7;
constexpr uint32_t GAMEFLAG_NOT_WORKING = 0x8;
constexpr uint32_t GAMEFLAG_UNEMULATED_PROTECTION = 0x10;
constexpr uint32_t GAMEFLAG_WRONG_COLORS = 0x20;
constexpr uint32_t GAMEFLAG_IMPERFECT_COLORS = 0x40;
constexpr uint32_t GAMEFLAG_IMPERFECT_GRAPHICS = 0x80;
constexpr uint32_t GAMEFLAG_NO_COCKTAIL = 0x100;
constexpr uint32_t GAMEFLAG_NO_SOUND = 0x200;
constexpr uint32_t GAMEFLAG_IMPERFECT_SOUND = 0x400;
constexpr uint32_t GAMEFLAG_NOT_A_DRIVER = 0x4000;
constexpr uint32_t GAMEFLAG_WARNING_MASK = 0x7f8;   // any of these shows the warnings screen

// VideoAttributes.
constexpr uint32_t VIDEO_VECTOR = 0x1;
constexpr uint32_t VIDEO_DIRTY_MARKING = 0x2;
constexpr uint32_t VIDEO_NEEDS_6BITS_PER_GUN = 0x8;
constexpr uint32_t VIDEO_UPDATE_AT_VBLANK = 0x10;
constexpr uint32_t VIDEO_PIXEL_ASPECT_MASK = 0x60;
constexpr uint32_t VIDEO_DOUBLE_ROWS = 0x20;      // a snapshot doubles every row
constexpr uint32_t VIDEO_DOUBLE_COLUMNS = 0x40;   // a snapshot doubles every column
constexpr uint32_t VIDEO_BUFFERED_SPRITERAM = 0x100;
constexpr uint32_t VIDEO_RGB_DIRECT = 0x200;
constexpr uint32_t VIDEO_SHADOWS = 0x400;
constexpr uint32_t VIDEO_HIGHLIGHTS = 0x800;

constexpr uint32_t SOUND_ATTRIBUTE_STEREO = 0x1;

// Inclusive clipping rectangle.
struct Rectangle {
    int min_x, max_x, min_y, max_y;
};

struct MachineCpu {
    int cpu_type = {};   // CpuType in bits 0-7, ORed with CPU_FLAG_PORTS16 and CPU_FLAG_AUDIO
    int cpu_clock = {};
    const MemoryReadRange* memory_read = {};
    const MemoryWriteRange* memory_write = {};
    const PortReadRange* port_read = {};
    const PortWriteRange* port_write = {};
    int (*vblank_interrupt)() = {};
    int vblank_interrupts_per_frame = {};
    int (*timed_interrupt)() = {};
    int timed_interrupts_per_second = {};   // 1-49999: Hz; 50000 and above: a period in nanoseconds
    void* reset_param = {};
};

struct MachineSound {
    int sound_type = {};   // SoundChipType; 0 ends the list
    const void* sound_interface = {};
};

struct MachineDefinition {
    MachineCpu cpu[MAX_CPU] = {};
    float frames_per_second = {};
    int vblank_duration = {};   // microseconds
    int cpu_slices_per_frame = {};
    void (*init_machine)() = {};
    int screen_width = {}, screen_height = {};
    Rectangle default_visible_area = {};
    const GfxDecodeInfo* gfxdecodeinfo = {};
    int total_colors = {};
    int color_table_len = {};
    void (*init_palette)(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom) = {};
    uint32_t video_attributes = {};
    void (*vh_eof)() = {};
    int (*vh_start)() = {};
    void (*vh_stop)() = {};
    void (*vh_update)(Bitmap* bitmap, int full_refresh) = {};
    uint32_t sound_attributes = {};
    MachineSound sound[MAX_SOUND] = {};
    void (*nvram_handler)(FakeFileHandle* file, int read_or_write) = {};
};

struct GameDefinition {
    const char* source_file = {};
    const GameDefinition* clone_of = {};
    const char* name = {};
    const char* description = {};
    const char* year = {};
    const char* manufacturer = {};
    const MachineDefinition* machine = {};
    const InputPortDefinition* input_ports = {};
    void (*driver_init)() = {};
    const RomModule* rom = {};
    uint32_t flags = {};
};

// The one running machine; its contents are rebuilt for each game.
struct RunningMachine {
    MemoryRegion regions[MAX_MEMORY_REGIONS];
    GfxElement* gfx_elements[MAX_GFX_ELEMENTS];
    Bitmap* screen_bitmap;
    Rectangle visible_rect;
    uint32_t* pen_table;
    uint16_t* driver_colortable;
    uint32_t* colortable_pens;
    const GameDefinition* game_definition;
    const MachineDefinition* machine_definition;
    int screen_depth;
    int sound_sample_rate;
    SampleSet* sample_set;
    InputPort* input_ports;
    InputPort* input_ports_default;
    int orientation;
    GfxElement* ui_font;
    int ui_char_width, ui_char_height;
    int ui_left, ui_top, ui_width, ui_height;
    int ui_orient;
    Rectangle visible_rect_screen;
    Bitmap* debugger_bitmap;
    uint32_t* debugger_pens;
    uint16_t* debugger_colortable;
    GfxElement* debugger_font_gfx;
};

extern RunningMachine* Machine;

// Screen depth of a game: 16 for palette games, 15 or 32 for direct colour; the bpp option (0 = automatic)
// may pick only among the depths the game allows.
int machine_screen_depth(uint32_t video_attributes, int bpp_option);

struct OrientationOptions {
    bool norotate = false, ror = false, rol = false, flipx = false, flipy = false;
};

struct MachineOrientation {
    int orientation;
    int ui_orient;
};

// Picture and user-interface orientation from the game's flags and the rotation options.
MachineOrientation machine_orientation(uint32_t game_flags, const OrientationOptions& options);
