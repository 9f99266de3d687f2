// Opcode rows: each row gives a handler and its cycles to every opcode word w with (w & mask) == match.
// The rows are built at compile time from the families' templates; the jump table is unpacked from them.
#pragma once

#include "cpu/m68000/m68000_ea.h"

#include <cstddef>
#include <utility>

struct M68000OpcodeRow {
    uint16_t mask;
    uint16_t match;
    M68000Handler handler;
    uint16_t cycles;   // the handler's fixed charge (data-dependent handlers charge more on top)
};

namespace m68000 {

constexpr size_t MAX_OPCODE_ROWS = 2600;

struct OpcodeRows {
    M68000OpcodeRow rows[MAX_OPCODE_ROWS]{};
    size_t count = 0;

    constexpr void add(uint16_t mask, uint16_t match, M68000Handler handler, int cycles)
    {
        if (count >= MAX_OPCODE_ROWS)
            throw "opcode row list full";   // a compile-time error: the table is built in a constant expression
        rows[count++] = {mask, match, handler, static_cast<uint16_t>(cycles)};
    }
};

// Handlers charge their row's cycles, do the instruction's work and go on to the next.
template <class F, int Cycles> void fixed_handler(uint32_t opcode)
{
    m68k_icount -= Cycles;
    F::run(opcode);
    continue_run();
}
template <class F, class S, int M, int Cycles> void ea_handler(uint32_t opcode)
{
    m68k_icount -= Cycles;
    F::template run<S, M>(opcode);
    continue_run();
}

template <class F, int Cycles> constexpr void add_fixed(OpcodeRows& rows, uint16_t mask, uint16_t match)
{
    rows.add(mask, match, &fixed_handler<F, Cycles>, Cycles);
}

// One row per mode of the list, the mode filling bits 5-0; the family gives each mode's charge.
template <class F, class S, int... M>
constexpr void add_ea(OpcodeRows& rows, uint16_t mask, uint16_t match, Modes<M...>)
{
    (rows.add(mask | ea_field_mask(M), match | ea_field_match(M), &ea_handler<F, S, M, F::template cycles<S, M>()>,
              F::template cycles<S, M>()),
     ...);
}

// The byte, word and long forms of a family, the size in bits 7-6 of the opcode word (00, 01, 10).
template <class F, class ModeList>
constexpr void add_ea_sizes(OpcodeRows& rows, uint16_t mask, uint16_t match, ModeList modes)
{
    add_ea<F, Byte>(rows, mask, match | 0x00, modes);
    add_ea<F, Word>(rows, mask, match | 0x40, modes);
    add_ea<F, Long>(rows, mask, match | 0x80, modes);
}

// Charge shapes the families share: base + effective-address time, with the immediate at no cost or not.
template <class S, int M, int ByteWordBase, int LongBase> constexpr int base_plus_ea()
{
    return (S::bytes == 4 ? LongBase : ByteWordBase) + ea_cycles<S>(M);
}

} // namespace m68000
