// BTST, BCHG, BCLR, BSET (bit number in Dn or immediate), MOVEP, LEA and PEA.
#pragma once

#include "cpu/m68000/m68000_rows.h"

namespace m68000 {

// Serves the single-bit instructions, MOVEP, LEA and PEA through templates that add_bit_rows turns
// into opcode rows. The bit operations share one template that reads the operand, sets Z from the
// old bit and writes back unless it is a test. LEA and PEA compute an address without reading from
// it, and PEA derives its timing from LEA's.
enum class BitOp { Test, Change, Clear, Set };

// A data register is a long operand (bit number mod 32), memory a byte (mod 8); Z = the bit was 0.
template <BitOp Op, bool ImmediateNumber> struct BitInstruction {
    template <class S, int M> static void run(uint32_t opcode)
    {
        // The immediate number must be fetched before the operand is decoded, because its word
        // precedes the address extension words. Number 42 means bit 10 of a data register (42 &
        // 31) but bit 2 of a memory byte (42 & 7).
        const uint32_t number = (ImmediateNumber ? fetch16() : D((opcode >> 9) & 7)) & (S::bits - 1);
        const Operand<S, M> operand(opcode & 7);
        uint32_t value = operand.read();
        const uint32_t bit = 1u << number;
        // Z reflects the bit before the change; the other flags are kept.
        ctx.ccr_flags = (ctx.ccr_flags & ~FLAG_Z) | ((value & bit) ? 0 : FLAG_Z);
        if constexpr (Op == BitOp::Test)
            return;
        if constexpr (Op == BitOp::Change) value ^= bit;
        else if constexpr (Op == BitOp::Clear) value &= ~bit;
        else value |= bit;
        operand.write(value);
    }
    template <class S, int M> static constexpr int cycles()
    {
        if constexpr (M == EA_IMM) return 4;   // BTST Dn,#imm
        if constexpr (M == EA_DN) {
            if constexpr (Op == BitOp::Test) return ImmediateNumber ? 10 : 6;
            else if constexpr (Op == BitOp::Clear) return ImmediateNumber ? 14 : 10;
            else return ImmediateNumber ? 12 : 8;
        }
        // In memory, as in Dn, an immediate number costs 4 more than one in a register.
        if constexpr (Op == BitOp::Test) return (ImmediateNumber ? 8 : 4) + ea_cycles<S>(M);
        return (ImmediateNumber ? 12 : 8) + ea_cycles<S>(M);
    }
};

// kind fills bits 7-6. In the Dn form the mask leaves bits 11-9 free for the register: 0x07D0 &
// 0xF1C0 is 0x01C0, BSET D3,(A0).
template <BitOp Op> constexpr void add_bit_operation(OpcodeRows& rows, uint16_t kind)
{
    using Bit = BitInstruction<Op, false>;
    using BitImmediate = BitInstruction<Op, true>;
    add_ea<Bit, Long>(rows, 0xF1C0, 0x0100 | kind, Modes<EA_DN>{});
    add_ea<BitImmediate, Long>(rows, 0xFFC0, 0x0800 | kind, Modes<EA_DN>{});
    if constexpr (Op == BitOp::Test) {
        // A test writes nothing, so PC-relative operands are allowed. An is left out because, with
        // bit 8 set, that mode encodes MOVEP, and a row here would claim its words twice.
        add_ea<Bit, Byte>(rows, 0xF1C0, 0x0100 | kind,
                          Modes<EA_IND, EA_POSTINC, EA_PREDEC, EA_D16, EA_D8X, EA_ABSW, EA_ABSL, EA_PCD16, EA_PCD8X, EA_IMM>{});
        add_ea<BitImmediate, Byte>(rows, 0xFFC0, 0x0800 | kind,
                                   Modes<EA_IND, EA_POSTINC, EA_PREDEC, EA_D16, EA_D8X, EA_ABSW, EA_ABSL, EA_PCD16, EA_PCD8X>{});
    } else {
        add_ea<Bit, Byte>(rows, 0xF1C0, 0x0100 | kind, MemoryAlterableModes{});
        add_ea<BitImmediate, Byte>(rows, 0xFFC0, 0x0800 | kind, MemoryAlterableModes{});
    }
}

// MOVEP: bytes at d16(Ay), +2, +4, ..., high byte first; no flags.
template <class S, bool ToMemory> struct MovePeripheral {
    static constexpr bool records_ppc = true;
    static void run(uint32_t opcode)
    {
        uint32_t address = A(opcode & 7) + sign_extend16(fetch16());
        const uint32_t reg = (opcode >> 9) & 7;
        if constexpr (ToMemory) {
            // A long takes shifts 24, 16, 8, 0; shift must be signed because the loop ends at -8.
            for (int shift = S::bits - 8; shift >= 0; shift -= 8, address += 2)
                write<Byte>(address, D(reg) >> shift);
        } else {
            uint32_t value = 0;
            // Bytes 0x12 then 0x34 build the word 0x1234.
            for (int i = 0; i < S::bytes; ++i, address += 2)
                value = (value << 8) | read<Byte>(address);
            write_data_reg<S>(reg, value);
        }
    }
};

// LEA: the address itself, 32 bits, into An; no memory is reached, so the previous PC is not recorded.
struct LoadEffectiveAddress {
    static constexpr bool records_ppc = false;
    template <class S, int M> static void run(uint32_t opcode) { A((opcode >> 9) & 7) = ea_address<Long, M>(opcode & 7); }
    template <class S, int M> static constexpr int cycles()
    {
        switch (M) {
        case EA_IND: return 12;
        case EA_D16: case EA_ABSW: case EA_PCD16: return 20;
        case EA_D8X: return 26;
        case EA_ABSL: return 24;
        default: return 22;   // d8(PC,Xn)
        }
    }
};

struct PushEffectiveAddress {
    // The address is computed before the push moves A7: PEA (A7) with A7 = 0x1000 pushes 0x1000.
    template <class S, int M> static void run(uint32_t opcode) { push32(ea_address<Long, M>(opcode & 7)); }
    template <class S, int M> static constexpr int cycles() { return LoadEffectiveAddress::cycles<S, M>() + 8; }
};

constexpr void add_bit_rows(OpcodeRows& rows)
{
    add_bit_operation<BitOp::Test>(rows, 0x00);
    add_bit_operation<BitOp::Change>(rows, 0x40);
    add_bit_operation<BitOp::Clear>(rows, 0x80);
    add_bit_operation<BitOp::Set>(rows, 0xC0);
    add_fixed<MovePeripheral<Word, false>, 28>(rows, 0xF1F8, 0x0108);
    add_fixed<MovePeripheral<Long, false>, 36>(rows, 0xF1F8, 0x0148);
    add_fixed<MovePeripheral<Word, true>, 28>(rows, 0xF1F8, 0x0188);
    add_fixed<MovePeripheral<Long, true>, 36>(rows, 0xF1F8, 0x01C8);
    add_ea<LoadEffectiveAddress, Long>(rows, 0xF1C0, 0x41C0, ControlModes{});
    // The Dn encodings of this pattern, 0x4840-0x4847, belong to SWAP.
    add_ea<PushEffectiveAddress, Long>(rows, 0xFFC0, 0x4840, ControlModes{});
}

} // namespace m68000
