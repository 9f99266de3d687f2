// Entry points into the fast 68000 core's threaded code, and the opcode table it dispatches through.
#pragma once

#include "cpu/m68000/m68000_rows.h"

// Runs from the context until m68k_icount is below zero.
void m68000_run();
// Unpacks the opcode rows into m68000_jump_table; returns the number of opcode words claimed by two rows
// (0 for a sound table).
int m68000_build_jump_table();

// The rows, and the row serving an opcode word (null for the illegal-instruction handler).
const M68000OpcodeRow* m68000_opcode_rows(size_t* count);
const M68000OpcodeRow* m68000_find_opcode_row(uint16_t opcode);
// The handler every unserved opcode word gets.
extern const M68000Handler m68000_illegal_handler;
