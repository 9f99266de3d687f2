// The disassembler of the CPU_68020 row: it shows the opcode word at an address as "$XXXX".
#include "cpu/m68000/m68kovik/m68kovik_ea.h"

#include <cstdio>

// Shows the opcode word at pc. It reads the opcode image only where memory behind the current opcode base serves
// the address, else the bus, and never moves the running CPU's opcode base.
unsigned m68020_dasm(char* buffer, unsigned pc)
{
    uint32_t word;
    if (m68kovik::opcode_image_serves(pc))
        word = m68kovik::opcode_word(pc);
    else
        word = m68k_memory.read16 ? m68k_memory.read16(pc & m68k_cpu.address_mask) & 0xffff : 0;
    std::snprintf(buffer, 8, "$%04X", unsigned(word));
    return 2;
}

