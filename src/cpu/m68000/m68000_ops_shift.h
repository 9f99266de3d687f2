// ASL, ASR, LSL, LSR, ROXL, ROXR, ROL, ROR: register forms by an immediate or a register count, and the
// memory forms that shift one word by one.
#pragma once

#include "cpu/m68000/m68000_rows.h"

namespace m68000 {

// Computes the 68000 shifts and rotates, and registers the opcode rows that lead to them. Both the
// register and the memory forms hand an operand and a count to one shift function, which returns
// the result and replaces the condition codes in ctx, so the callers only fetch, store and charge
// cycles. X is held apart from the other flags and is both an input and an output of the extended
// rotates. The enumerators' numeric values go straight into the opcode match words, so their order
// must not change.
enum class ShiftKind { Arithmetic, Logical, RotateExtended, Rotate };

// Shifts the low S bits of value by count (0-63), setting the condition codes; returns the result.
template <class S, ShiftKind Kind, bool Left> inline uint32_t shift(uint32_t value, uint32_t count)
{
    constexpr uint32_t bits = S::bits;
    // Work is done in 64 bits because a long needs shifts by 32 and a 33-bit form with X, which a
    // 32-bit type could not hold.
    const uint64_t v = value & S::mask;
    uint64_t result = v;
    uint32_t carry = 0;
    uint32_t overflow = 0;
    if (count == 0) {
        // A zero count, possible only from a register, leaves the value and X alone; C becomes a
        // copy of X for the extended rotates and 0 otherwise.
        carry = Kind == ShiftKind::RotateExtended ? (ctx.x_flag & 1) : 0;
    } else if constexpr (Kind == ShiftKind::Arithmetic || Kind == ShiftKind::Logical) {
        if constexpr (Left) {
            result = count < bits ? (v << count) & S::mask : 0;
            // C is the last bit pushed out: at count == bits that is the old bit 0, and beyond it
            // only zeros leave. The test also keeps bits - count from wrapping.
            carry = count <= bits ? static_cast<uint32_t>(v >> (bits - count)) & 1 : 0;
            if constexpr (Kind == ShiftKind::Arithmetic) {
                // V: the top count + 1 bits of the operand are not all equal.
                if (count >= bits - 1) {
                    // At bits - 1 the whole operand is compared, so 0 and all ones pass; from bits
                    // upward zeros have replaced the sign, so any nonzero value overflows.
                    overflow = v != 0 && (count >= bits || v != S::mask);
                } else {
                    // For a byte shifted by 2, top is 0xE0: 0x60 sets V because its top three bits
                    // differ, while 0xE0 does not.
                    const uint64_t top = (static_cast<uint64_t>(S::mask) << (bits - count - 1)) & S::mask;
                    overflow = (v & top) != 0 && (v & top) != top;
                }
            }
        } else {
            const bool negative = Kind == ShiftKind::Arithmetic && (v & S::msb);
            const uint64_t fill = negative ? ~uint64_t{0} << bits : 0;   // sign copies above the operand
            const uint64_t extended = v | fill;
            if (count < bits) {
                // Byte 0x81 shifted arithmetically by 2 gives 0xE0, with C taken from old bit 1,
                // here 0.
                result = (extended >> count) & S::mask;
                carry = static_cast<uint32_t>(extended >> (count - 1)) & 1;
            } else {
                result = negative ? S::mask : 0;
                carry = negative ? 1 : (count == bits ? static_cast<uint32_t>(v >> (bits - 1)) & 1 : 0);
            }
        }
    } else if constexpr (Kind == ShiftKind::Rotate) {
        const uint32_t n = count % bits;
        if (n)
            result = (Left ? (v << n) | (v >> (bits - n)) : (v >> n) | (v << (bits - n))) & S::mask;
        // C is read from the result even when n is 0, so a byte rotated by 8 is unchanged but
        // still sets C from its end bit.
        carry = Left ? static_cast<uint32_t>(result & 1) : static_cast<uint32_t>(result >> (bits - 1)) & 1;
    } else {
        // Through X: an operand one bit wider, X on top.
        const uint32_t width = bits + 1;
        const uint32_t n = count % width;
        const uint64_t wide_mask = (uint64_t{1} << width) - 1;
        // ROXL.B by 1 on 0x80 with X set: 0x180 becomes 0x101, so the result is 0x01 and C is 1.
        uint64_t wide = (static_cast<uint64_t>(ctx.x_flag & 1) << bits) | v;
        if (n)
            wide = (Left ? (wide << n) | (wide >> (width - n)) : (wide >> n) | (wide << (width - n))) & wide_mask;
        result = wide & S::mask;
        carry = static_cast<uint32_t>(wide >> bits) & 1;
    }
    const uint32_t r = static_cast<uint32_t>(result);
    ctx.ccr_flags = flags_nz<S>(r) | (carry ? FLAG_C : 0) | (overflow ? FLAG_V : 0);
    // Plain rotates never touch X, and a zero count keeps it for every kind.
    if (count != 0 && Kind != ShiftKind::Rotate)
        ctx.x_flag = carry;
    return r;
}

// Register forms: the row charges 6 (byte, word) or 8 (long); each bit of the count costs 2 more, except
// ASL.L #1, which costs 8 in all.
template <class S, ShiftKind Kind, bool Left, bool CountInRegister> struct ShiftRegister {
    static void run(uint32_t opcode)
    {
        const uint32_t field = (opcode >> 9) & 7;
        // An immediate field of 0 means 8, since (0 - 1) & 7 is 7; a register count is taken
        // modulo 64, so it can exceed the operand width.
        const uint32_t count = CountInRegister ? (D(field) & 63) : (((field - 1) & 7) + 1);
        const bool asl_long_by_one = Kind == ShiftKind::Arithmetic && Left && !CountInRegister && S::bytes == 4 && count == 1;
        // Taken on top of the row's charge: LSR.W #3 costs 6 + 6 = 12.
        m68k_icount -= asl_long_by_one ? 0 : static_cast<int>(2 * count);
        const uint32_t reg = opcode & 7;
        // The count was read before this write, so a register that shifts itself uses its old
        // value.
        write_data_reg<S>(reg, shift<S, Kind, Left>(D(reg), count));
    }
};

template <ShiftKind Kind, bool Left> struct ShiftMemory {
    template <class S, int M> static void run(uint32_t opcode)
    {
        // The same Operand is read and then written back, and the size is Word whatever S is.
        const Operand<Word, M> operand(opcode & 7);
        operand.write(shift<Word, Kind, Left>(operand.read(), 1));
    }
    template <class S, int M> static constexpr int cycles() { return 8 + ea_cycles<Word>(M); }
};

template <ShiftKind Kind, bool Left> constexpr void add_shift_kind(OpcodeRows& rows)
{
    // Bit 8 is the direction and bits 4-3 the kind; below, bits 7-6 add the size and bit 5 selects
    // a register count. ROXL.W with a register count is thus 0xE170.
    constexpr uint16_t base = 0xE000 | (Left ? 0x100 : 0) | (static_cast<int>(Kind) << 3);
    add_fixed<ShiftRegister<Byte, Kind, Left, false>, 6>(rows, 0xF1F8, base | 0x00);
    add_fixed<ShiftRegister<Word, Kind, Left, false>, 6>(rows, 0xF1F8, base | 0x40);
    add_fixed<ShiftRegister<Long, Kind, Left, false>, 8>(rows, 0xF1F8, base | 0x80);
    add_fixed<ShiftRegister<Byte, Kind, Left, true>, 6>(rows, 0xF1F8, base | 0x20);
    add_fixed<ShiftRegister<Word, Kind, Left, true>, 6>(rows, 0xF1F8, base | 0x60);
    add_fixed<ShiftRegister<Long, Kind, Left, true>, 8>(rows, 0xF1F8, base | 0xA0);
    // Here the kind sits in bits 10-9 and bits 7-6 are 11, a size no register row uses, so the two
    // groups cannot overlap.
    add_ea<ShiftMemory<Kind, Left>, Word>(rows, 0xFFC0, 0xE0C0 | (static_cast<int>(Kind) << 9) | (Left ? 0x100 : 0),
                                          MemoryAlterableModes{});
}

constexpr void add_shift_rows(OpcodeRows& rows)
{
    add_shift_kind<ShiftKind::Arithmetic, false>(rows);
    add_shift_kind<ShiftKind::Arithmetic, true>(rows);
    add_shift_kind<ShiftKind::Logical, false>(rows);
    add_shift_kind<ShiftKind::Logical, true>(rows);
    add_shift_kind<ShiftKind::RotateExtended, false>(rows);
    add_shift_kind<ShiftKind::RotateExtended, true>(rows);
    add_shift_kind<ShiftKind::Rotate, false>(rows);
    add_shift_kind<ShiftKind::Rotate, true>(rows);
}

} // namespace m68000
