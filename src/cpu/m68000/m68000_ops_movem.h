// TST, MOVEM, LINK and UNLK.
#pragma once

#include "cpu/m68000/m68000_rows.h"

#include <bit>

namespace m68000 {

struct Test {
    template <class S, int M> static void run(uint32_t opcode) { set_logic_flags<S>(Operand<S, M>(opcode & 7).read()); }
    template <class S, int M> static constexpr int cycles() { return 4 + ea_cycles<S>(M); }
};

// MOVEM registers to memory. Mask bit 0 is D0 .. bit 15 A7, except for -(An), whose bit 0 is A7.
struct MoveRegistersToMemory {
    template <class S, int M> static void run(uint32_t opcode)
    {
        const uint32_t mask = fetch16();
        if constexpr (M == EA_PREDEC) {
            const uint32_t reg = opcode & 7;
            uint32_t address = A(reg);
            for (uint32_t left = mask; left; left &= left - 1) {
                address -= S::bytes;
                // An in the list is written as it was before
                write<S>(address, data_or_address(15 - std::countr_zero(left)));
            }
            A(reg) = address;
        } else {
            uint32_t address = ea_address<S, M>(opcode & 7);
            for (uint32_t left = mask; left; left &= left - 1) {
                write<S>(address, data_or_address(std::countr_zero(left)));
                address += S::bytes;
            }
        }
        m68k_icount -= std::popcount(mask) * (S::bytes == 2 ? 4 : 8);
    }
    template <class S, int M> static constexpr int cycles()
    {
        switch (M) {
        case EA_IND: return 16;
        case EA_PREDEC: return 8;
        case EA_D16: case EA_ABSW: return 24;
        default: return 28;   // d8(An,Xn), abs.L
        }
    }
};

// MOVEM memory to registers: words are sign-extended into the whole register; (An)+ leaves An after the
// last register read, replacing a value loaded into An itself.
struct MoveMemoryToRegisters {
    static constexpr bool charges_itself = true;
    template <class S, int M> static void run(uint32_t opcode)
    {
        const uint32_t mask = fetch16();
        const uint32_t reg = opcode & 7;
        uint32_t address = M == EA_POSTINC ? A(reg) : ea_address<S, M == EA_POSTINC ? EA_IND : M>(reg);
        for (uint32_t left = mask; left; left &= left - 1) {
            const uint32_t value = ea_is_pc_relative(M) ? read_pcrel<S>(address) : read<S>(address);
            data_or_address(std::countr_zero(left)) = sign_extend<S>(value);
            address += S::bytes;
        }
        if constexpr (M == EA_POSTINC)
            A(reg) = address;
        m68k_icount -= cycles<S, M>() + std::popcount(mask) * (S::bytes == 2 ? 4 : 8);
        if constexpr (M == EA_POSTINC)
            end_slice_at_zero();
    }
    template <class S, int M> static constexpr int cycles()
    {
        switch (M) {
        case EA_IND: return 16;
        case EA_POSTINC: return 0;
        case EA_D16: case EA_ABSW: case EA_PCD16: return 24;
        case EA_PCD8X: return 26;
        default: return 28;   // d8(An,Xn), abs.L
        }
    }
};

struct Link {
    static constexpr bool records_ppc = true;
    static void run(uint32_t opcode)
    {
        const uint32_t reg = opcode & 7;
        const uint32_t displacement = sign_extend16(fetch16());
        A(7) -= 4;
        write<Long>(A(7), A(reg));   // so LINK A7 pushes the already decremented A7
        A(reg) = A(7);
        A(7) += displacement;
    }
};

struct Unlink {
    static constexpr bool records_ppc = true;
    static void run(uint32_t opcode)
    {
        const uint32_t reg = opcode & 7;
        const uint32_t frame = A(reg);
        A(reg) = read<Long>(frame);
        A(7) = frame + 4;   // for UNLK A7 the long read is dropped
    }
};

constexpr void add_movem_rows(OpcodeRows& rows)
{
    add_ea<Test, Byte>(rows, 0xFFC0, 0x4A00, DataAlterableModes{});
    add_ea<Test, Word>(rows, 0xFFC0, 0x4A40, AlterableModes{});   // TST.W An, undefined on the 68000, is served
    add_ea<Test, Long>(rows, 0xFFC0, 0x4A80, AlterableModes{});
    using ToMemoryModes = Modes<EA_IND, EA_PREDEC, EA_D16, EA_D8X, EA_ABSW, EA_ABSL>;
    using ToRegisterModes = Modes<EA_IND, EA_POSTINC, EA_D16, EA_D8X, EA_ABSW, EA_ABSL, EA_PCD16, EA_PCD8X>;
    add_ea<MoveRegistersToMemory, Word>(rows, 0xFFC0, 0x4880, ToMemoryModes{});
    add_ea<MoveRegistersToMemory, Long>(rows, 0xFFC0, 0x48C0, ToMemoryModes{});
    add_ea<MoveMemoryToRegisters, Word>(rows, 0xFFC0, 0x4C80, ToRegisterModes{});
    add_ea<MoveMemoryToRegisters, Long>(rows, 0xFFC0, 0x4CC0, ToRegisterModes{});
    add_fixed<Link, 16>(rows, 0xFFF8, 0x4E50);
    add_fixed<Unlink, 12>(rows, 0xFFF8, 0x4E58);
}

} // namespace m68000
