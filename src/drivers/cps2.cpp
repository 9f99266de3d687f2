/*
 * Connects a main CPU and a sound Z80 through two one-byte latches, one for each direction, and
 * lays out the memory maps of both. The handlers in those maps share three static bytes: the two
 * latches and the number of the sound ROM page on show. Reading a latch does not clear it. Board
 * reset and state loading both go back through the page-select handler, so that the stored number
 * and the mapped pointer agree.
 */
#include "drivers/cps2.h"

#include "memory.h"
#include "memory_region.h"
#include "osdepend.h"
#include "state.h"

#include <cstring>

uint8_t* cps2_work_ram;
uint32_t cps2_work_ram_size;
uint8_t* cps2_gfx_ram;
uint32_t cps2_gfx_ram_size;

namespace {

uint8_t sound_command;   // main CPU -> Z80
uint8_t sound_reply;     // Z80 -> main CPU
uint8_t sound_bank;

// Main CPU side, one 16-bit word each at 0x618000 (command) and 0x618002 (reply), data in the low lane.
uint16_t main_sound_latch_r(uint32_t offset, uint16_t)
{
    // The high lane reads as ones, so a command of 0x12 reads back as 0xff12.
    return 0xff00 | (offset == 0 ? sound_command : sound_reply);
}

void main_sound_latch_w(uint32_t offset, uint16_t data, uint16_t mem_mask)
{
    // Clear bits in mem_mask mark the lanes being written, so a byte write to the high lane alone
    // changes nothing, and 0x1234 written as a word stores 0x34.
    if (offset == 0 && (mem_mask & 0x00ff) == 0)
        sound_command = static_cast<uint8_t>(data);
}

uint8_t z80_sound_command_r(uint32_t) { return sound_command; }

void z80_sound_reply_w(uint32_t, uint8_t data) { sound_reply = data; }

// Bank 1 shows one 16 KB page of the Z80's region above its fixed ROM; pages past the end wrap.
void z80_sound_bank_w(uint32_t, uint8_t data)
{
    uint32_t length = memory_region_length(REGION_CPU2);
    if (length < CPS2_SOUND_BANK_START + CPS2_SOUND_BANK_SIZE) {
        error_log_printf("cps2: sound bank %d selected without banked sound ROM\n", data);
        return;
    }
    // The length check above guarantees at least one page, so the modulo never divides by zero; a
    // partial last page is not counted. A region of 0x28000 bytes has 6 pages, so data 7 selects
    // page 1, at offset 0x14000.
    uint32_t pages = (length - CPS2_SOUND_BANK_START) / CPS2_SOUND_BANK_SIZE;
    sound_bank = static_cast<uint8_t>(data % pages);
    memory_set_bank_base(1, memory_region(REGION_CPU2) + CPS2_SOUND_BANK_START + sound_bank * CPS2_SOUND_BANK_SIZE);
}

// A saved state holds only the page number, so the bank pointer is rebuilt from it after loading.
// The number is already wrapped, so selecting it again gives the same page.
void restore_sound_bank() { z80_sound_bank_w(0, sound_bank); }

} // namespace

// The ROM rows stop at the program region; the RAM rows beyond it become sparse banks.
const MemoryReadRange cps2_readmem[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_16, 0},
    {0x000000, CPS2_PROGRAM_REGION_SIZE - 1, MEMSLOT_ROM},
    {0x618000, 0x618003, main_sound_latch_r},
    {0x900000, 0x92ffff, MEMSLOT_RAM},
    {CPS2_WORK_RAM_START, 0xffffff, MEMSLOT_RAM},
    {MAP_MARKER, MAP_END, 0},
};

const MemoryWriteRange cps2_writemem[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_16, 0, nullptr, nullptr},
    {0x000000, CPS2_PROGRAM_REGION_SIZE - 1, MEMSLOT_ROM, nullptr, nullptr},
    {0x618000, 0x618003, main_sound_latch_w, nullptr, nullptr},
    {0x900000, 0x92ffff, MEMSLOT_RAM, &cps2_gfx_ram, &cps2_gfx_ram_size},
    {CPS2_WORK_RAM_START, 0xffffff, MEMSLOT_RAM, &cps2_work_ram, &cps2_work_ram_size},
    {MAP_MARKER, MAP_END, 0, nullptr, nullptr},
};

const MemoryReadRange cps2_sound_readmem[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_8, 0},
    {0x0000, CPS2_SOUND_FIXED_ROM_SIZE - 1, MEMSLOT_ROM},
    {0x8000, 0xbfff, MEMSLOT_BANK1},
    {0xc000, 0xcfff, MEMSLOT_RAM},
    {0xd000, 0xd000, z80_sound_command_r},
    {0xf000, 0xffff, MEMSLOT_RAM},
    {MAP_MARKER, MAP_END, 0},
};

// The ROM row also covers the bank window at 0x8000; the page is switched through 0xd003.
const MemoryWriteRange cps2_sound_writemem[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_8, 0, nullptr, nullptr},
    {0x0000, 0xbfff, MEMSLOT_ROM, nullptr, nullptr},
    {0xc000, 0xcfff, MEMSLOT_RAM, nullptr, nullptr},
    {0xd001, 0xd001, z80_sound_reply_w, nullptr, nullptr},
    {0xd003, 0xd003, z80_sound_bank_w, nullptr, nullptr},
    {0xf000, 0xffff, MEMSLOT_RAM, nullptr, nullptr},
    {MAP_MARKER, MAP_END, 0, nullptr, nullptr},
};

// The empty video record leaves the display callbacks null and the colour counts zero.
const MachineDefinition machine_driver_cps2 = cps2_machine_definition({});

uint8_t cps2_sound_command() { return sound_command; }
uint8_t cps2_sound_reply() { return sound_reply; }

int cps2_interrupt() { return 2; }

void cps2_init_machine()
{
    sound_command = 0;
    sound_reply = 0;
    z80_sound_bank_w(0, 0);
}

// The opcode image is a copy of the program region: the sets this board runs carry their opcodes plain.
void cps2_driver_init()
{
    uint32_t length = memory_region_length(REGION_CPU1);
    if (new_memory_region(REGION_USER1, length, 0) != 0) {
        error_log_printf("cps2: no memory for the opcode image\n");
        return;
    }
    uint8_t* image = memory_region(REGION_USER1);
    // The image was allocated with this same length, so the copy fills it exactly.
    std::memcpy(image, memory_region(REGION_CPU1), length);
    memory_set_opcode_base(0, image);
    memory_set_encrypted_opcode_range(0, 0, length);

    state_save_register_uint8("cps2", 0, "sound_command", &sound_command, 1);
    state_save_register_uint8("cps2", 0, "sound_reply", &sound_reply, 1);
    state_save_register_uint8("cps2", 0, "sound_bank", &sound_bank, 1);
    state_save_register_func_postload(restore_sound_bank);
}
