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
// Where ABCD, SBCD or NBCD leaves its result: the low byte of data register where, or the RAM byte at where.
struct DecimalDestination {
    bool in_register;
    uint32_t where;
};
DecimalDestination decimal_destination(const JsonValue& test);
// The source and destination bytes of ABCD or SBCD (NBCD: its operand as destination, source 0) and where the
// result goes.
struct DecimalOperation {
    uint32_t source;
    uint32_t destination;
    DecimalDestination where;
};
DecimalOperation decimal_operation(const JsonValue& test);
