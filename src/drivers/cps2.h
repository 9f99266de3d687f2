// The CPS2 board: a 68000 main CPU and an audio Z80 that talk through two sound latches, the work and
// graphics RAM of the main CPU, and the board's start-up of the program-relative opcode readers.
#pragma once

#include "cpuexec.h"
#include "cpuintrf.h"
#include "drivers/cps2_pcrel.h"
#include "machine.h"

#include <cstdint>

struct MemoryReadRange;
struct MemoryWriteRange;

constexpr uint32_t CPS2_PROGRAM_REGION_SIZE = 0x400000;
constexpr uint32_t CPS2_WORK_RAM_START = 0xff0000;
constexpr uint32_t CPS2_SOUND_FIXED_ROM_SIZE = 0x8000;
constexpr uint32_t CPS2_SOUND_BANK_START = 0x10000;   // in the Z80's region: banks of 16 KB from here
constexpr uint32_t CPS2_SOUND_BANK_SIZE = 0x4000;

extern const MemoryReadRange cps2_readmem[];
extern const MemoryWriteRange cps2_writemem[];
extern const MemoryReadRange cps2_sound_readmem[];
extern const MemoryWriteRange cps2_sound_writemem[];

// Memory behind the main CPU's RAM rows, filled in when the memory system is built.
extern uint8_t* cps2_work_ram;
extern uint32_t cps2_work_ram_size;
extern uint8_t* cps2_gfx_ram;
extern uint32_t cps2_gfx_ram_size;

// The sound latches as the two CPUs left them.
uint8_t cps2_sound_command();
uint8_t cps2_sound_reply();

// Per-frame interrupt of the main CPU: level 2, held until taken, autovectored.
int cps2_interrupt();
// Board reset: clears the latches and shows sound bank 0.
void cps2_init_machine();
// Game start-up: installs the main CPU's opcode image over its program region.
void cps2_driver_init();

// The CPS2 board record with the video of a game added.
struct Cps2Video {
    const GfxDecodeInfo* gfxdecodeinfo;
    int total_colors;
    int color_table_len;
    void (*init_palette)(uint8_t* palette, uint16_t* colortable, const uint8_t* color_prom);
    void (*vh_eof)();
    int (*vh_start)();
    void (*vh_stop)();
    void (*vh_update)(Bitmap* bitmap, int full_refresh);
};

constexpr MachineDefinition cps2_machine_definition(const Cps2Video& video)
{
    MachineDefinition machine{};
    machine.cpu[0] = {CPU_68000, 11800000, cps2_readmem, cps2_writemem, nullptr, nullptr,
                      cps2_interrupt, 1, nullptr, 0, const_cast<M68kPcrelReaders*>(&cps2_pcrel_readers)};
    machine.cpu[1] = {CPU_Z80 | CPU_FLAG_AUDIO, 8000000, cps2_sound_readmem, cps2_sound_writemem, nullptr, nullptr,
                      nullptr, 0, interrupt, 250, nullptr};
    machine.frames_per_second = 59.633331f;
    machine.vblank_duration = 400;
    machine.cpu_slices_per_frame = 1;
    machine.init_machine = cps2_init_machine;
    machine.screen_width = 512;
    machine.screen_height = 256;
    machine.default_visible_area = {64, 447, 16, 239};
    machine.gfxdecodeinfo = video.gfxdecodeinfo;
    machine.total_colors = video.total_colors;
    machine.color_table_len = video.color_table_len;
    machine.init_palette = video.init_palette;
    machine.video_attributes = VIDEO_NEEDS_6BITS_PER_GUN | VIDEO_UPDATE_AT_VBLANK;
    machine.vh_eof = video.vh_eof;
    machine.vh_start = video.vh_start;
    machine.vh_stop = video.vh_stop;
    machine.vh_update = video.vh_update;
    return machine;
}

// The board alone, without a display of a game.
extern const MachineDefinition machine_driver_cps2;
