// What the two 68000 cores share: the layout of the record through which they reach memory, the one cycle
// counter, and the RESET hook setters the CPU interface calls.
#pragma once

#include <cstdint>

struct M68kMemoryInterface {
    uint32_t opcode_xor;   // applied to addresses of words read straight from the opcode base outside handlers
    uint32_t (*read8)(uint32_t address);
    uint32_t (*read16)(uint32_t address);
    uint32_t (*read32)(uint32_t address);
    void (*write8)(uint32_t address, uint32_t data);
    void (*write16)(uint32_t address, uint32_t data);
    void (*write32)(uint32_t address, uint32_t data);
    void (*change_pc)(uint32_t address);
    uint32_t (*read8_pcrel)(uint32_t address);
    uint32_t (*read16_pcrel)(uint32_t address);
    uint32_t (*read32_pcrel)(uint32_t address);
    uint32_t (*read16_alt)(uint32_t address);
    uint32_t (*read32_alt)(uint32_t address);
};

// The five pointers a reset parameter may carry into the slots read8_pcrel .. read32_alt.
struct M68kPcrelReaders {
    uint32_t (*read8_pcrel)(uint32_t address);
    uint32_t (*read16_pcrel)(uint32_t address);
    uint32_t (*read32_pcrel)(uint32_t address);
    uint32_t (*read16_alt)(uint32_t address);
    uint32_t (*read32_alt)(uint32_t address);
};

// The fast 68000 core's live record (the CPS2 program-relative readers call through it).
extern M68kMemoryInterface m68000_live_memory_interface;

// Remaining cycles of the running slice, shared by both 68000 cores.
extern int m68k_icount;

// RESET hooks, each defined by its core: the fast core keeps a pointer to the cell holding the callback,
// the general core the callback itself (null installs one that does nothing).
void m68000_set_reset_hook(void (**cell)());
void m68k_set_reset_hook(void (*callback)());
