// Effective addresses of the fast 68000 core: the twelve modes, their extension words and their times.
#pragma once

#include "cpu/m68000/m68000_core.h"

namespace m68000 {

enum EaMode : int {
    EA_DN, EA_AN, EA_IND, EA_POSTINC, EA_PREDEC, EA_D16, EA_D8X, EA_ABSW, EA_ABSL, EA_PCD16, EA_PCD8X, EA_IMM,
};

// The bits 5-0 field of a mode: modes 0-6 leave the register free, mode 7 names its sub-mode.
constexpr uint16_t ea_field_mask(int mode) { return mode <= EA_D8X ? 0x38 : 0x3F; }
constexpr uint16_t ea_field_match(int mode) { return mode <= EA_D8X ? mode << 3 : 0x38 | (mode - EA_ABSW); }

// Published effective-address times.
template <class S> constexpr int ea_cycles(int mode)
{
    const bool l = S::bytes == 4;
    switch (mode) {
    case EA_DN: case EA_AN: return 0;
    case EA_IND: case EA_POSTINC: return l ? 8 : 4;
    case EA_PREDEC: return l ? 10 : 6;
    case EA_D16: case EA_ABSW: case EA_PCD16: return l ? 12 : 8;
    case EA_D8X: case EA_PCD8X: return l ? 14 : 10;
    case EA_ABSL: return l ? 16 : 12;
    default: return l ? 8 : 4;
    }
}

constexpr bool ea_is_pc_relative(int mode) { return mode == EA_PCD16 || mode == EA_PCD8X; }

inline uint32_t index_register(uint32_t extension)
{
    const uint32_t value = data_or_address(extension >> 12);
    return (extension & 0x800) ? value : sign_extend16(value);
}

// Byte steps through A7 keep the stack even.
template <class S> inline uint32_t address_step(uint32_t reg) { return (S::bytes == 1 && reg == 7) ? 2 : S::bytes; }

// Address of a memory mode (consumes its extension words); the register is bits 2-0 of the field.
template <class S, int M> inline uint32_t ea_address(uint32_t reg)
{
    if constexpr (M == EA_IND) {
        return A(reg);
    } else if constexpr (M == EA_POSTINC) {
        const uint32_t address = A(reg);
        A(reg) = address + address_step<S>(reg);
        return address;
    } else if constexpr (M == EA_PREDEC) {
        return A(reg) -= address_step<S>(reg);
    } else if constexpr (M == EA_D16) {
        // The register is read after the fetch, so that it need not be kept across the fetch's slow path.
        const uint32_t displacement = sign_extend16(fetch16());
        return A(reg) + displacement;
    } else if constexpr (M == EA_D8X) {
        const uint32_t extension = fetch16();
        return A(reg) + index_register(extension) + sign_extend8(extension);
    } else if constexpr (M == EA_ABSW) {
        return sign_extend16(fetch16());
    } else if constexpr (M == EA_ABSL) {
        return fetch32();
    } else if constexpr (M == EA_PCD16) {
        const uint32_t base = ctx.pc;
        return base + sign_extend16(fetch16());
    } else if constexpr (M == EA_PCD8X) {
        const uint32_t base = ctx.pc;
        const uint32_t extension = fetch16();
        return base + index_register(extension) + sign_extend8(extension);
    } else {
        static_assert(M == EA_IND, "not a memory mode");
        return 0;
    }
}

// One operand: decoded once (extension words, (An)+ and -(An) steps), then read and written in place.
template <class S, int M> struct Operand {
    uint32_t where;   // register index for Dn and An, address for memory, value for #imm

    explicit Operand(uint32_t reg)
    {
        if constexpr (M == EA_DN) where = reg;
        else if constexpr (M == EA_AN) where = reg;
        else if constexpr (M == EA_IMM) where = S::bytes == 4 ? fetch32() : (fetch16() & S::mask);
        else where = ea_address<S, M>(reg);
    }
    [[gnu::always_inline]] uint32_t read() const
    {
        if constexpr (M == EA_DN) return ctx.d[where] & S::mask;
        else if constexpr (M == EA_AN) return ctx.a[where] & S::mask;
        else if constexpr (M == EA_IMM) return where;
        else if constexpr (ea_is_pc_relative(M)) return read_pcrel<S>(where);
        else return m68000::read<S>(where);
    }
    [[gnu::always_inline]] void write(uint32_t value) const
    {
        if constexpr (M == EA_DN) write_data_reg<S>(where, value);
        else if constexpr (M == EA_AN) ctx.a[where] = value;
        else m68000::write<S>(where, value);
    }
};

// Mode lists the opcode rows expand over.
template <int... M> struct Modes {};
using AllModes = Modes<EA_DN, EA_AN, EA_IND, EA_POSTINC, EA_PREDEC, EA_D16, EA_D8X, EA_ABSW, EA_ABSL, EA_PCD16, EA_PCD8X, EA_IMM>;
using DataModes = Modes<EA_DN, EA_IND, EA_POSTINC, EA_PREDEC, EA_D16, EA_D8X, EA_ABSW, EA_ABSL, EA_PCD16, EA_PCD8X, EA_IMM>;
using DataAlterableModes = Modes<EA_DN, EA_IND, EA_POSTINC, EA_PREDEC, EA_D16, EA_D8X, EA_ABSW, EA_ABSL>;
using MemoryAlterableModes = Modes<EA_IND, EA_POSTINC, EA_PREDEC, EA_D16, EA_D8X, EA_ABSW, EA_ABSL>;
using ControlModes = Modes<EA_IND, EA_D16, EA_D8X, EA_ABSW, EA_ABSL, EA_PCD16, EA_PCD8X>;
using AlterableModes = Modes<EA_DN, EA_AN, EA_IND, EA_POSTINC, EA_PREDEC, EA_D16, EA_D8X, EA_ABSW, EA_ABSL>;

} // namespace m68000
