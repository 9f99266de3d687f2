/*
 * Defines the two shared globals, both zero at program start.
 */
#include "cpu/m68000/m68k_memory_interface.h"

M68kMemoryInterface m68000_live_memory_interface;
int m68k_icount;
