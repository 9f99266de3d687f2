// Reading a 68000 test's initial state as the chip saw it, for the two 68000 cores' adapters.
#pragma once

#include "json.h"

#include <cstdint>

// The byte of the initial RAM at an address on the 24-bit bus (0 when not listed).
uint32_t initial_byte(const JsonValue& test, uint32_t address);
// Dn, or An (A7 from the stack pointer SR selects).
uint32_t initial_register(const JsonValue& test, bool address, uint32_t n);
// ABCD, SBCD or NBCD with an operand byte that holds a digit above 9 (the manual leaves those results
// undefined), the operands found from the initial state.
bool decimal_operand_invalid(const JsonValue& test);
// The destination of ABCD or SBCD: the data register it names (true), or the byte address of -(Ax) (false).
bool decimal_destination(const JsonValue& test, uint32_t& reg_or_address);
