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

// Which handlers record the previous PC: those that reach data memory. A family says so with a
// `records_ppc` member (fixed forms; an effective-address family that reaches no memory says false);
// otherwise an effective-address form records when its mode is a memory mode. The byte forms through
// (A7)+ and -(A7) do not record.
constexpr bool ea_reaches_memory(int mode) { return mode != EA_DN && mode != EA_AN && mode != EA_IMM; }
template <class F> constexpr bool fixed_records_ppc()
{
    if constexpr (requires { F::records_ppc; }) return F::records_ppc;
    else return false;
}
// A family that goes on to the next instruction itself, its charge included: its run gets the chain count
// (a jump that knows where its target lies, RESET with a chain of its own).
template <class F> constexpr bool continues_itself()
{
    if constexpr (requires { F::continues_itself; }) return F::continues_itself;
    else return false;
}
// A family whose run takes its row's charge itself, at the point where its counter tests need it (an SR
// load letting an interrupt in, an exception that drops the charge, a slice ended at zero).
template <class F> constexpr bool charges_itself()
{
    if constexpr (requires { F::charges_itself; }) return F::charges_itself;
    else return false;
}
template <class F, int M> constexpr bool ea_records_ppc()
{
    if constexpr (requires { F::records_ppc; }) return F::records_ppc;
    else return ea_reaches_memory(M);
}
template <class S, int M> inline bool byte_stack_step(uint32_t reg)
{
    return S::bytes == 1 && (M == EA_POSTINC || M == EA_PREDEC) && reg == 7;
}

// Handlers do the instruction's work, charge their row's cycles and go on to the next: bus handlers, the
// interrupt acknowledge and the RESET hook see the counter as it stood before the instruction.
template <class F, int Cycles>
M68000_HANDLER void fixed_handler(uint32_t opcode, uint32_t pc, int icount, int chain_left)
{
    entered_at(pc, icount);
    if constexpr (fixed_records_ppc<F>())
        record_ppc();
    if constexpr (continues_itself<F>()) {
        F::run(opcode, chain_left);
    } else {
        F::run(opcode);
        continue_run(chain_left, charges_itself<F>() ? 0 : Cycles);
    }
}
template <class F, class S, int M, int Cycles>
M68000_HANDLER void ea_handler(uint32_t opcode, uint32_t pc, int icount, int chain_left)
{
    entered_at(pc, icount);
    if constexpr (ea_records_ppc<F, M>()) {
        if (!byte_stack_step<S, M>(opcode & 7))
            record_ppc();
    }
    if constexpr (continues_itself<F>()) {
        F::template run<S, M>(opcode, chain_left);
    } else {
        F::template run<S, M>(opcode);
        continue_run(chain_left, charges_itself<F>() ? 0 : Cycles);
    }
}

template <class F, int Cycles> constexpr void add_fixed(OpcodeRows& rows, uint16_t mask, uint16_t match)
{
    rows.add(mask, match, &fixed_handler<F, Cycles>, Cycles);
}
// A fixed form whose handler needs its own charge (to drop it when an exception's vector is odd).
template <class F> constexpr void add_charged(OpcodeRows& rows, uint16_t mask, uint16_t match)
{
    add_fixed<F, F::charge>(rows, mask, match);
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
