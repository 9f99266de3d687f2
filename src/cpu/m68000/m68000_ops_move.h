// MOVE and MOVEA (opcode lines 1, 2 and 3).
#pragma once

#include "cpu/m68000/m68000_rows.h"

namespace m68000 {

// MOVE: flags from the value, V and C cleared; the destination is decoded after the source is read.
template <class S, int Src, int Dst> [[gnu::always_inline]] inline void move_run(uint32_t opcode)
{
    const uint32_t value = Operand<S, Src>(opcode & 7).read();
    set_logic_flags<S>(value);
    Operand<S, Dst>((opcode >> 9) & 7).write(value);
}
// MOVEA: the word source is sign-extended, the whole An is written, flags unchanged.
template <class S, int Src> [[gnu::always_inline]] inline void movea_run(uint32_t opcode)
{
    A((opcode >> 9) & 7) = sign_extend<S>(Operand<S, Src>(opcode & 7).read());
}

template <class S, int Src, int Dst, int Cycles>
M68000_HANDLER void move_handler(uint32_t opcode, uint32_t pc, int icount, int chain_left)
{
    entered_at(pc, icount);
    if constexpr (ea_reaches_memory(Src) || (Dst != EA_AN && ea_reaches_memory(Dst))) {
        if (!byte_stack_step<S, Src>(opcode & 7) && !byte_stack_step<S, Dst>((opcode >> 9) & 7))
            record_ppc();
    }
    if constexpr (Dst == EA_AN) movea_run<S, Src>(opcode);
    else move_run<S, Src, Dst>(opcode);
    continue_run(chain_left, Cycles);
}

// 4 + source time (an immediate costs nothing) + destination time (-(An) at its full time).
template <class S, int Src, int Dst> constexpr int move_cycles()
{
    return 4 + (Src == EA_IMM ? 0 : ea_cycles<S>(Src)) + ea_cycles<S>(Dst);
}

// Destination field: register in bits 11-9, mode in bits 8-6.
constexpr uint16_t move_destination_mask(int mode) { return mode <= EA_D8X ? 0x01C0 : 0x0FC0; }
constexpr uint16_t move_destination_match(int mode)
{
    return mode <= EA_D8X ? mode << 6 : 0x01C0 | ((mode - EA_ABSW) << 9);
}

template <class S, int Src, int... Dst> constexpr void add_move_source(OpcodeRows& rows, uint16_t line, Modes<Dst...>)
{
    (rows.add(static_cast<uint16_t>(0xF000 | ea_field_mask(Src) | move_destination_mask(Dst)),
              static_cast<uint16_t>(line | ea_field_match(Src) | move_destination_match(Dst)),
              &move_handler<S, Src, Dst, move_cycles<S, Src, Dst>()>, move_cycles<S, Src, Dst>()),
     ...);
}

using MoveDestinations = Modes<EA_DN, EA_IND, EA_POSTINC, EA_PREDEC, EA_D16, EA_D8X, EA_ABSW, EA_ABSL>;
using MoveaDestinations = Modes<EA_DN, EA_AN, EA_IND, EA_POSTINC, EA_PREDEC, EA_D16, EA_D8X, EA_ABSW, EA_ABSL>;

// Every source mode; MOVE.B from An (undefined on the 68000) moves the low byte of An; MOVEA.B is illegal.
template <class S, int... Src> constexpr void add_move_size(OpcodeRows& rows, uint16_t line, Modes<Src...>)
{
    if constexpr (S::bytes == 1)
        (add_move_source<S, Src>(rows, line, MoveDestinations{}), ...);
    else
        (add_move_source<S, Src>(rows, line, MoveaDestinations{}), ...);
}

constexpr void add_move_rows(OpcodeRows& rows)
{
    add_move_size<Byte>(rows, 0x1000, AllModes{});
    add_move_size<Long>(rows, 0x2000, AllModes{});
    add_move_size<Word>(rows, 0x3000, AllModes{});
}

} // namespace m68000
