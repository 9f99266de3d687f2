// Two-operand arithmetic and logic of lines 8, 9, B, C and D: OR, SUB, CMP, EOR, AND, ADD with their
// address (SUBA, CMPA, ADDA), extended (SUBX, ADDX, CMPM) and decimal (SBCD, ABCD) forms, and EXG.
#pragma once

#include "cpu/m68000/m68000_alu.h"
#include "cpu/m68000/m68000_rows.h"

namespace m68000 {

// Register, immediate and memory sources at b/w 4 + ea, l 6 + ea; a register source of a long costs 8;
// the immediate costs nothing beyond the base.
template <class S, int M> constexpr int source_to_register_cycles()
{
    if constexpr (M == EA_DN || M == EA_AN) return S::bytes == 4 ? 8 : 4;
    else if constexpr (M == EA_IMM) return S::bytes == 4 ? 6 : 4;
    else return base_plus_ea<S, M, 4, 6>();
}

// <ea>,Dn (CMP writes nothing).
template <AluOp Op> struct ToDataRegister {
    template <class S, int M> static void run(uint32_t opcode)
    {
        const uint32_t source = Operand<S, M>(opcode & 7).read();
        const uint32_t reg = (opcode >> 9) & 7;
        const uint32_t result = alu<Op, S>(D(reg), source);
        if constexpr (Op != AluOp::Cmp)
            write_data_reg<S>(reg, result);
    }
    template <class S, int M> static constexpr int cycles() { return source_to_register_cycles<S, M>(); }
};

// Dn,<ea>: the address is decoded once, read, combined and written back.
template <AluOp Op> struct ToEffectiveAddress {
    template <class S, int M> static void run(uint32_t opcode)
    {
        const Operand<S, M> destination(opcode & 7);
        destination.write(alu<Op, S>(destination.read(), D((opcode >> 9) & 7)));
    }
    template <class S, int M> static constexpr int cycles() { return base_plus_ea<S, M, 8, 12>(); }
};

// SUBA, ADDA, CMPA: the word source sign-extended, all 32 bits of An; only CMPA sets flags.
template <AluOp Op> struct ToAddressRegister {
    template <class S, int M> static void run(uint32_t opcode)
    {
        const uint32_t source = sign_extend<S>(Operand<S, M>(opcode & 7).read());
        uint32_t& an = A((opcode >> 9) & 7);
        if constexpr (Op == AluOp::Add) an += source;
        else if constexpr (Op == AluOp::Sub) an -= source;
        else alu<AluOp::Cmp, Long>(an, source);
    }
    template <class S, int M> static constexpr int cycles() { return source_to_register_cycles<S, M>(); }
};

// ADDX, SUBX Dy,Dx.
template <class S, bool Subtract> struct ExtendedRegisters {
    static void run(uint32_t opcode)
    {
        const uint32_t x = (opcode >> 9) & 7;
        write_data_reg<S>(x, alu_extended<S, Subtract>(D(x), D(opcode & 7)));
    }
};

// ADDX, SUBX -(Ay),-(Ax): the source is stepped and read first.
template <class S, bool Subtract> struct ExtendedMemory {
    static constexpr bool records_ppc = true;
    static void run(uint32_t opcode)
    {
        const uint32_t source = read<S>(ea_address<S, EA_PREDEC>(opcode & 7));
        const uint32_t address = ea_address<S, EA_PREDEC>((opcode >> 9) & 7);
        write<S>(address, alu_extended<S, Subtract>(read<S>(address), source));
    }
};

// CMPM (Ay)+,(Ax)+.
template <class S> struct CompareMemory {
    static constexpr bool records_ppc = true;
    static void run(uint32_t opcode)
    {
        const uint32_t source = read<S>(ea_address<S, EA_POSTINC>(opcode & 7));
        const uint32_t destination = read<S>(ea_address<S, EA_POSTINC>((opcode >> 9) & 7));
        alu<AluOp::Cmp, S>(destination, source);
    }
};

template <bool Subtract> inline uint32_t decimal(uint32_t destination, uint32_t source)
{
    return Subtract ? subtract_decimal(destination, source) : add_decimal(destination, source);
}

template <bool Subtract> struct DecimalRegisters {
    static void run(uint32_t opcode)
    {
        const uint32_t x = (opcode >> 9) & 7;
        write_data_reg<Byte>(x, decimal<Subtract>(D(x), D(opcode & 7)));
    }
};

template <bool Subtract> struct DecimalMemory {
    static constexpr bool records_ppc = true;
    static void run(uint32_t opcode)
    {
        const uint32_t source = read<Byte>(ea_address<Byte, EA_PREDEC>(opcode & 7));
        const uint32_t address = ea_address<Byte, EA_PREDEC>((opcode >> 9) & 7);
        write<Byte>(address, decimal<Subtract>(read<Byte>(address), source));
    }
};

// EXG: Rx in bits 11-9, Ry in bits 2-0; First and Second say which bank (0 data, 8 address) each is in.
template <int First, int Second> struct Exchange {
    static void run(uint32_t opcode)
    {
        uint32_t& x = data_or_address(First + ((opcode >> 9) & 7));
        uint32_t& y = data_or_address(Second + (opcode & 7));
        const uint32_t held = x;
        x = y;
        y = held;
    }
};

template <AluOp Op, class ByteSources, class Sources>
constexpr void add_register_operation(OpcodeRows& rows, uint16_t line, ByteSources byte_sources, Sources sources)
{
    add_ea<ToDataRegister<Op>, Byte>(rows, 0xF1C0, line | 0x00, byte_sources);
    add_ea<ToDataRegister<Op>, Word>(rows, 0xF1C0, line | 0x40, sources);
    add_ea<ToDataRegister<Op>, Long>(rows, 0xF1C0, line | 0x80, sources);
}

template <AluOp Op, class Destinations>
constexpr void add_memory_operation(OpcodeRows& rows, uint16_t line, Destinations destinations)
{
    add_ea_sizes<ToEffectiveAddress<Op>>(rows, 0xF1C0, line | 0x100, destinations);
}

template <AluOp Op> constexpr void add_address_operation(OpcodeRows& rows, uint16_t line)
{
    add_ea<ToAddressRegister<Op>, Word>(rows, 0xF1C0, line | 0x0C0, AllModes{});
    add_ea<ToAddressRegister<Op>, Long>(rows, 0xF1C0, line | 0x1C0, AllModes{});
}

template <bool Subtract> constexpr void add_extended_operation(OpcodeRows& rows, uint16_t line)
{
    add_fixed<ExtendedRegisters<Byte, Subtract>, 4>(rows, 0xF1F8, line | 0x100);
    add_fixed<ExtendedRegisters<Word, Subtract>, 4>(rows, 0xF1F8, line | 0x140);
    add_fixed<ExtendedRegisters<Long, Subtract>, 8>(rows, 0xF1F8, line | 0x180);
    add_fixed<ExtendedMemory<Byte, Subtract>, 18>(rows, 0xF1F8, line | 0x108);
    add_fixed<ExtendedMemory<Word, Subtract>, 18>(rows, 0xF1F8, line | 0x148);
    add_fixed<ExtendedMemory<Long, Subtract>, 30>(rows, 0xF1F8, line | 0x188);
}

constexpr void add_arithmetic_rows(OpcodeRows& rows)
{
    // OR and AND take no An source; SUB and ADD take one at word and long size; CMP.B An,Dn is served.
    add_register_operation<AluOp::Or>(rows, 0x8000, DataModes{}, DataModes{});
    add_register_operation<AluOp::Sub>(rows, 0x9000, DataModes{}, AllModes{});
    add_register_operation<AluOp::Cmp>(rows, 0xB000, AllModes{}, AllModes{});
    add_register_operation<AluOp::And>(rows, 0xC000, DataModes{}, DataModes{});
    add_register_operation<AluOp::Add>(rows, 0xD000, DataModes{}, AllModes{});

    add_memory_operation<AluOp::Or>(rows, 0x8000, MemoryAlterableModes{});
    add_memory_operation<AluOp::Sub>(rows, 0x9000, MemoryAlterableModes{});
    add_memory_operation<AluOp::Eor>(rows, 0xB000, DataAlterableModes{});
    add_memory_operation<AluOp::And>(rows, 0xC000, MemoryAlterableModes{});
    add_memory_operation<AluOp::Add>(rows, 0xD000, MemoryAlterableModes{});

    add_address_operation<AluOp::Sub>(rows, 0x9000);
    add_address_operation<AluOp::Cmp>(rows, 0xB000);
    add_address_operation<AluOp::Add>(rows, 0xD000);

    add_extended_operation<true>(rows, 0x9000);
    add_extended_operation<false>(rows, 0xD000);
    add_fixed<CompareMemory<Byte>, 12>(rows, 0xF1F8, 0xB108);
    add_fixed<CompareMemory<Word>, 12>(rows, 0xF1F8, 0xB148);
    add_fixed<CompareMemory<Long>, 20>(rows, 0xF1F8, 0xB188);

    add_fixed<DecimalRegisters<true>, 6>(rows, 0xF1F8, 0x8100);     // SBCD Dy,Dx
    add_fixed<DecimalMemory<true>, 18>(rows, 0xF1F8, 0x8108);       // SBCD -(Ay),-(Ax)
    add_fixed<DecimalRegisters<false>, 6>(rows, 0xF1F8, 0xC100);    // ABCD Dy,Dx
    add_fixed<DecimalMemory<false>, 18>(rows, 0xF1F8, 0xC108);      // ABCD -(Ay),-(Ax)

    add_fixed<Exchange<0, 0>, 6>(rows, 0xF1F8, 0xC140);   // EXG Dx,Dy
    add_fixed<Exchange<8, 8>, 6>(rows, 0xF1F8, 0xC148);   // EXG Ax,Ay
    add_fixed<Exchange<0, 8>, 6>(rows, 0xF1F8, 0xC188);   // EXG Dx,Ay
}

} // namespace m68000
