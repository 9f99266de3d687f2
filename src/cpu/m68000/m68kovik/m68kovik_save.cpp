// Registers the live register record of the general 68000-family core with the save-state registry.
#include "cpu/m68000/m68kovik/m68kovik_state.h"
#include "cpuintrf.h"
#include "state.h"

void m68k_state_register(const char* module)
{
    M68kCpuState& c = m68k_cpu;
    int cpu = activecpu;
    state_save_register_uint32(module, cpu, "D", &c.dar[0], 8);
    state_save_register_uint32(module, cpu, "A", &c.dar[8], 8);
    state_save_register_uint32(module, cpu, "PPC", &c.ppc, 1);
    state_save_register_uint32(module, cpu, "PC", &c.pc, 1);
    state_save_register_uint32(module, cpu, "USP", &c.sp_slots[0], 1);
    state_save_register_uint32(module, cpu, "ISP", &c.sp_slots[4], 1);
    state_save_register_uint32(module, cpu, "MSP", &c.sp_slots[6], 1);
    state_save_register_uint32(module, cpu, "VBR", &c.vbr, 1);
    state_save_register_uint32(module, cpu, "SFC", &c.sfc, 1);
    state_save_register_uint32(module, cpu, "DFC", &c.dfc, 1);
    state_save_register_uint32(module, cpu, "CACR", &c.cacr, 1);
    state_save_register_uint32(module, cpu, "CAAR", &c.caar, 1);
    state_save_register_uint16(module, cpu, "SR", &m68k_saved_sr_image, 1);
    state_save_register_uint32(module, cpu, "INT_LEVEL", &c.int_level, 1);
    state_save_register_uint32(module, cpu, "INT_CYCLES", &c.int_cycles, 1);
    state_save_register_int(module, cpu, "STOPPED", &m68k_saved_stopped);
    state_save_register_int(module, cpu, "HALTED", &m68k_saved_halted);
    state_save_register_uint32(module, cpu, "PREF_ADDR", &c.pref_addr, 1);
    state_save_register_uint32(module, cpu, "PREF_DATA", &c.pref_data, 1);
    state_save_register_func_presave(m68k_presave);
    state_save_register_func_postload(m68k_postload);
}
