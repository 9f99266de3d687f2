// The fast 68000 core (CPU type "68000"): its live context and the operations of its CPU-interface row.
#pragma once

#include "cpu/m68000/m68k_interface_registers.h"
#include "cpu/m68000/m68k_memory_interface.h"
#include "cpuintrf.h"

#include <cstdint>

// Live CPU state. Copied whole by get/set_context, so the memory-interface copy travels with each CPU.
struct M68000Context {
    uint32_t d[8];            // D0-D7
    uint32_t a[8];            // A0-A7; A7 is the active stack pointer
    uint32_t isp;             // supervisor stack pointer while in user mode
    uint32_t sr_high;         // SR bits 15-8 as last loaded: T (0x80), S (0x20), mask (0x07)
    uint32_t ccr_flags;       // C bit 0, Z bit 6, N bit 7, V bit 11; other bits don't care
    uint32_t x_flag;          // X in bit 0
    uint32_t pc;
    uint32_t irq_state;       // bits 2-0 pending level, bit 7 stopped
    uint32_t sr;              // 16-bit SR image kept for saved states
    IrqAckCallback irq_callback;
    uint32_t ppc;             // address of the last instruction
    void (**reset_hook_cell)();
    uint32_t sfc, dfc;
    uint32_t usp;             // user stack pointer while in supervisor mode
    uint32_t vbr;
    uint32_t halted;          // non-zero after a double address error; only reset runs the CPU again
    uint32_t m68010_enable;   // never set: the 68010 additions stay illegal
    uint32_t last_jump_target;
    M68kMemoryInterface memory_interface;
};

constexpr uint32_t M68000_IRQ_STOPPED = 0x80;

extern M68000Context m68000_context;
extern const M68kMemoryInterface m68000_default_memory_interface;

void m68000_init();
void m68000_reset(void* param);
void m68000_exit();
int m68000_execute(int cycles);
unsigned m68000_get_context(void* dst);
void m68000_set_context(void* src);
unsigned m68000_get_reg(int regnum);
void m68000_set_reg(int regnum, unsigned value);
void m68000_set_irq_line(int line, int state);
void m68000_set_irq_callback(IrqAckCallback callback);
const char* m68000_info(void* context, int code);
unsigned m68000_dasm(char* buffer, unsigned pc);
void m68000_raise_irq_now(int level);
void m68000_clear_irq();

// The SR as the 68000 shows it, composed from the live split state.
uint32_t m68000_get_sr();

// Default memory-interface functions that do not come straight from the memory system.
uint32_t m68000_read32(uint32_t address);
void m68000_write32(uint32_t address, uint32_t value);
void m68000_change_pc(uint32_t address);
