// Program-relative reads of the CPS2 main CPU: inside the encrypted-opcode range they see the decrypted
// opcode image, elsewhere the fast 68000 core's normal reads.
#pragma once

#include "cpu/m68000/m68k_memory_interface.h"

#include <cstdint>

uint32_t cps2_read8_pcrel(uint32_t address);
uint32_t cps2_read16_pcrel(uint32_t address);
uint32_t cps2_read32_pcrel(uint32_t address);

// The reset parameter of the CPS2 main CPU: the five readers for read8_pcrel .. read32_alt.
extern const M68kPcrelReaders cps2_pcrel_readers;
