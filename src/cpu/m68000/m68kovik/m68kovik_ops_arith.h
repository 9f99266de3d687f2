// Integer, logical and decimal arithmetic of the general 68000-family core, one template per instruction shape.
#pragma once

#include "cpu/m68000/m68kovik/m68kovik_ea.h"
#include "cpu/m68000/m68kovik/m68kovik_flags.h"

#include <cstdint>

namespace m68kovik {

// Carries out integer, logical and decimal instructions, with operation, size and addressing mode
// fixed as template parameters. A handler takes its register numbers from RunState, gets operands
// through ea_read or ea_address, computes, and stores at size. The condition codes sit unpacked in
// the shared m68k_cpu: X and C count in bit 8, N and V in bit 7, and Z is kept inverted, a nonzero
// flag_not_z meaning Z clear. Extension words are consumed in instruction order, so fetches and
// address calls must not be swapped. Model, privilege and divide faults go through call_out and
// end the handler.
enum AluOp : int { ADD, SUB, AND, OR, EOR, CMP };

// The full 68020 alone: on the 68EC020 model what this guards is refused as on the earlier models.
inline bool is_68020() { return m68k_cpu.cpu_model & M68K_MODEL_68020; }

// Computes d op s at size S, setting the flags; CMP only sets flags.
template <AluOp Op, int S> inline uint32_t alu(uint32_t s, uint32_t d)
{
    // r is not cut to size: a byte ADD of 0xff and 0x01 gives 0x100 here. The flag helpers are
    // handed that wide value, and callers store it with a write of size S.
    uint32_t r;
    if constexpr (Op == ADD) { r = d + s; flags_add<S>(s, d, r); }
    else if constexpr (Op == SUB) { r = d - s; flags_sub<S>(s, d, r); }
    else if constexpr (Op == CMP) { r = d - s; flags_cmp<S>(s, d, r); }
    else if constexpr (Op == AND) { r = d & s; flags_logical<S>(r); }
    else if constexpr (Op == OR) { r = d | s; flags_logical<S>(r); }
    else { r = d ^ s; flags_logical<S>(r); }
    return r;
}

// OP <ea>,Dn
template <AluOp Op, int S, Ea M> [[gnu::always_inline]] inline void op_ea_dn(RunState& st)
{
    uint32_t s = ea_read<M, S>(st, ry(st));
    uint32_t r = alu<Op, S>(s, dreg(rx(st)) & size_mask(S));
    if constexpr (Op != CMP) set_dreg<S>(rx(st), r);
}

// Read-modify-write of a destination operand; f computes the result from the operand.
template <Ea M, int S, class Fn> [[gnu::always_inline]] inline void modify_ea(RunState& st, unsigned reg, Fn f)
{
    if constexpr (M == DREG) {
        set_dreg<S>(reg, f(dreg(reg) & size_mask(S)));
    } else {
        // The address is formed once and serves both the read and the write. A second ea_address
        // call would step a predecrement or postincrement register twice and take further
        // extension words.
        uint32_t a = ea_address<M, S>(st, reg);
        // f runs before the write, so flags it sets are already the new ones when the write
        // reaches a memory handler, the reverse of modify_ea_flags_after.
        uint32_t r = f(read_sized<S>(st, a));
        write_sized<S>(st, a, r);
    }
}

// Read-modify-write of a logical result whose flags are set once it is written (OR, ORI and NOT), so that a
// memory handler reached by the write still sees the flags of before the instruction.
template <Ea M, int S, class Fn> [[gnu::always_inline]] inline void modify_ea_flags_after(RunState& st, unsigned reg, Fn f)
{
    uint32_t r;
    if constexpr (M == DREG) {
        r = f(dreg(reg) & size_mask(S));
        set_dreg<S>(reg, r);
    } else {
        uint32_t a = ea_address<M, S>(st, reg);
        r = f(read_sized<S>(st, a));
        write_sized<S>(st, a, r);
    }
    flags_logical<S>(r);
}

// OP Dn,<ea>
template <AluOp Op, int S, Ea M> [[gnu::always_inline]] inline void op_dn_ea(RunState& st)
{
    uint32_t s = dreg(rx(st)) & size_mask(S);
    if constexpr (Op == OR) modify_ea_flags_after<M, S>(st, ry(st), [s](uint32_t d) { return d | s; });
    else modify_ea<M, S>(st, ry(st), [s](uint32_t d) { return alu<Op, S>(s, d); });
}

// ADDA, SUBA, CMPA: the source is sign-extended and the whole An takes part.
template <AluOp Op, int S, Ea M> [[gnu::always_inline]] inline void op_ea_an(RunState& st)
{
    // A word source of 0x8000 takes part as 0xffff8000. The read is done before An is used, so
    // when (An)+ names the same register, its stepped value enters the operation.
    uint32_t s = sign_extend(S, ea_read<M, S>(st, ry(st)));
    uint32_t& a = areg(rx(st));
    // ADDA and SUBA touch no flags, and CMPA compares all 32 bits whatever S is.
    if constexpr (Op == ADD) a += s;
    else if constexpr (Op == SUB) a -= s;
    else flags_cmp<4>(s, a, a - s);
}

// OPI #imm,<ea>
template <AluOp Op, int S, Ea M> [[gnu::always_inline]] inline void op_imm_ea(RunState& st)
{
    // CMPI does not write its destination, hence ea_read, which also covers the program-relative
    // modes. Their model test precedes the immediate fetch, so the illegal-instruction exception
    // starts with st.pc not yet moved over the immediate.
    if constexpr (Op == CMP) {
        // The program-relative forms are the 68020's.
        if constexpr (M == PCDISP || M == PCINDEX)
            if (!is_68020()) { call_out(st, &m68k_exception_illegal); return; }
        uint32_t s = fetch_imm<S>(st);
        alu<CMP, S>(s, ea_read<M, S>(st, ry(st)));
    } else if constexpr (Op == OR) {
        uint32_t s = fetch_imm<S>(st);
        modify_ea_flags_after<M, S>(st, ry(st), [s](uint32_t d) { return d | s; });
    } else {
        // The immediate stands before the address extension words in the instruction, so it has to
        // be fetched before modify_ea forms the address.
        uint32_t s = fetch_imm<S>(st);
        modify_ea<M, S>(st, ry(st), [s](uint32_t d) { return alu<Op, S>(s, d); });
    }
}

// ADDQ, SUBQ: to An the whole register changes and no flag.
template <AluOp Op, int S, Ea M> [[gnu::always_inline]] inline void op_quick(RunState& st)
{
    // The three-bit field means 1 to 7, with 0 standing for 8: field 0 gives (0 - 1) & 7 = 7, plus
    // 1 is 8, while field 3 gives 2 plus 1. The mask also drops the opcode bits above the field.
    uint32_t q = (((st.ir >> 9) - 1) & 7) + 1;
    if constexpr (M == AREG) {
        if constexpr (Op == ADD) areg(ry(st)) += q;
        else areg(ry(st)) -= q;
    } else {
        modify_ea<M, S>(st, ry(st), [q](uint32_t d) { return alu<Op, S>(q, d); });
    }
}

// Arithmetic of ADDX and SUBX: X joins as carry or borrow in, and Z accumulates over a chain of
// steps. The earlier flag_not_z is saved before the flag helper runs and ORed with the sized
// result afterwards. A long sum whose low part is nonzero and whose high part is zero therefore
// ends with Z clear. Guest code has to set Z before the first step for the final Z to describe the
// whole number.
template <AluOp Op, int S> inline uint32_t alu_extend(uint32_t s, uint32_t d)
{
    uint32_t x = (m68k_cpu.flag_x >> 8) & 1;
    uint32_t r;
    uint32_t not_z = m68k_cpu.flag_not_z;
    if constexpr (Op == ADD) { r = d + s + x; flags_add<S>(s, d, r); }
    else { r = d - s - x; flags_sub<S>(s, d, r); }
    m68k_cpu.flag_not_z = not_z | (r & size_mask(S));
    return r;
}

template <AluOp Op, int S> [[gnu::always_inline]] inline void op_x_reg(RunState& st)
{
    uint32_t r = alu_extend<Op, S>(dreg(ry(st)) & size_mask(S), dreg(rx(st)) & size_mask(S));
    set_dreg<S>(rx(st), r);
}

// -(Ay),-(Ax) forms: the A7 variants step the stack pointer by 2 for bytes.
template <int S, bool A7> [[gnu::always_inline]] inline uint32_t predec_address(RunState& st, unsigned reg)
{
    // The mode itself implies A7, so the reg argument is ignored here.
    if constexpr (A7) return ea_address<PREDEC7, S>(st, 7);
    else return ea_address<PREDEC, S>(st, reg);
}
template <int S, bool A7> [[gnu::always_inline]] inline uint32_t postinc_address(RunState& st, unsigned reg)
{
    if constexpr (A7) return ea_address<POSTINC7, S>(st, 7);
    else return ea_address<POSTINC, S>(st, reg);
}

// ADDX and SUBX on memory. The source is stepped and read before the destination address is
// formed, so -(A0),-(A0) at byte size from 0x1002 takes its source at 0x1001 and its destination
// at 0x1000. The stepped address is kept in a for the write, since forming it again would step Ax
// twice.
template <AluOp Op, int S, bool Ay7, bool Ax7> [[gnu::always_inline]] inline void op_x_mem(RunState& st)
{
    uint32_t s = read_sized<S>(st, predec_address<S, Ay7>(st, ry(st)));
    uint32_t a = predec_address<S, Ax7>(st, rx(st));
    uint32_t d = read_sized<S>(st, a);
    write_sized<S>(st, a, alu_extend<Op, S>(s, d));
}

// CMPM reads the source first, so when one register serves both operands they are neighbours in
// memory, the source at the lower address. Both steps remain in the registers, and the flags come
// from d - s.
template <int S, bool Ay7, bool Ax7> [[gnu::always_inline]] inline void op_cmpm(RunState& st)
{
    uint32_t s = read_sized<S>(st, postinc_address<S, Ay7>(st, ry(st)));
    uint32_t d = read_sized<S>(st, postinc_address<S, Ax7>(st, rx(st)));
    alu<CMP, S>(s, d);
}


// Plain bit logic without flag effects, for the CCR and SR forms, where the result itself becomes
// the flags.
template <AluOp Op> inline uint32_t logic(uint32_t a, uint32_t b)
{
    if constexpr (Op == AND) return a & b;
    else if constexpr (Op == OR) return a | b;
    else return a ^ b;
}

// ANDI, ORI and EORI to CCR: the flags are packed into a value, combined with the immediate and
// unpacked again. The mask 0x1f keeps X, N, Z, V and C and drops the rest of the word.
template <AluOp Op> [[gnu::always_inline]] inline void op_logic_ccr(RunState& st)
{
    uint32_t imm = m68k_fetch_imm_16(st);
    m68k_set_ccr(logic<Op>(m68k_get_ccr(), imm) & 0x1f);
}

// The SR forms need supervisor state. It is tested before the immediate is fetched, so the
// privilege violation is raised with st.pc still in front of that word.
template <AluOp Op> [[gnu::always_inline]] inline void op_logic_sr(RunState& st)
{
    if (!m68k_cpu.flag_s) {
        call_out(st, &m68k_exception_privilege_violation);
        return;
    }
    uint32_t imm = m68k_fetch_imm_16(st);
    call_out(st, &m68k_set_sr, logic<Op>(m68k_get_sr(), imm));
}

// ABCD and SBCD set flags through bcd_add and bcd_sub. PACK and UNPK only rearrange digits and add
// an adjustment word, leaving the flags alone.
enum BcdOp : int { ABCD, SBCD, PACK, UNPK };

// Adds two packed digits pairs and X, correcting the low digit by 6 and the high one by 0xa0. For
// 0x58 + 0x67 the low digits give 15, corrected to 0x15; r becomes 0xc5, which is past 0x99, so C
// and X are set and 0x25 remains. Z accumulates as in alu_extend, and V is not touched.
inline uint32_t bcd_add(uint32_t s, uint32_t d)
{
    M68kCpuState& c = m68k_cpu;
    uint32_t x = (c.flag_x >> 8) & 1;
    uint32_t lo = (s & 0x0f) + (d & 0x0f) + x;
    if (lo > 9) lo += 6;
    uint32_t r = lo + (s & 0xf0) + (d & 0xf0);
    if (r > 0x99) { c.flag_c = c.flag_x = 0x100; r -= 0xa0; }
    else c.flag_c = c.flag_x = 0;
    c.flag_n = r;
    c.flag_not_z |= r & 0xff;
    return r & 0xff;
}

// Computes d - s - X in packed decimal and relies on unsigned wrap: a negative difference turns
// into a huge number, so lo > 9 and r > 0x99 detect the borrows. For 0x12 - 0x34, lo is -2 and r
// is -0x22; the digit correction makes it -0x28, and adding 0xa0 leaves 0x78 with C and X set.
inline uint32_t bcd_sub(uint32_t s, uint32_t d)
{
    M68kCpuState& c = m68k_cpu;
    uint32_t x = (c.flag_x >> 8) & 1;
    uint32_t lo = (d & 0x0f) - (s & 0x0f) - x;
    uint32_t r = (d & 0xf0) - (s & 0xf0) + lo;
    if (lo > 9) r -= 6;
    if (r > 0x99) { c.flag_c = c.flag_x = 0x100; r += 0xa0; }
    else c.flag_c = c.flag_x = 0;
    c.flag_n = r;
    c.flag_not_z |= r & 0xff;
    return r & 0xff;
}

template <BcdOp Op> [[gnu::always_inline]] inline void op_bcd_reg(RunState& st)
{
    if constexpr (Op == ABCD || Op == SBCD) {
        uint32_t s = dreg(ry(st)) & 0xff, d = dreg(rx(st)) & 0xff;
        set_dreg<1>(rx(st), Op == ABCD ? bcd_add(s, d) : bcd_sub(s, d));
    } else {
        if (!is_68020()) { call_out(st, &m68k_exception_illegal); return; }
        uint32_t adj = m68k_fetch_imm_16(st);
        if constexpr (Op == PACK) {
            // With no adjustment, the characters "34" as 0x3334 pack to 0x34: the shift by 4
            // brings the upper digit to bits 4-7, and the mask drops the zone bits.
            uint32_t v = (dreg(ry(st)) & 0xffff) + adj;
            set_dreg<1>(rx(st), ((v >> 4) & 0xf0) | (v & 0x0f));
        } else {
            uint32_t v = dreg(ry(st)) & 0xff;
            // The reverse of PACK: 0x34 spreads to 0x0304, and an adjustment of 0x3030 makes it
            // 0x3334. The addition comes after the spreading.
            set_dreg<2>(rx(st), (((v << 4) & 0x0f00) | (v & 0x0f)) + adj);
        }
    }
}

template <BcdOp Op, bool Ay7, bool Ax7> [[gnu::always_inline]] inline void op_bcd_mem(RunState& st)
{
    if constexpr (Op == ABCD || Op == SBCD) {
        uint32_t s = m68k_read_8(st, predec_address<1, Ay7>(st, ry(st)));
        uint32_t a = predec_address<1, Ax7>(st, rx(st));
        uint32_t d = m68k_read_8(st, a);
        m68k_write_8(st, a, Op == ABCD ? bcd_add(s, d) : bcd_sub(s, d));
    } else if constexpr (Op == PACK) {
        // The unpacked word lies in memory in the processor's order, its low byte at the higher address (the
        // first one read), so that "34" stored as 0x03 0x04 packs to 0x34. The adjustment follows the reads.
        if (!is_68020()) { call_out(st, &m68k_exception_illegal); return; }
        uint32_t lo = m68k_read_8(st, predec_address<1, Ay7>(st, ry(st)));
        uint32_t hi = m68k_read_8(st, predec_address<1, Ay7>(st, ry(st)));
        uint32_t v = ((hi << 8) | lo) + m68k_fetch_imm_16(st);
        m68k_write_8(st, predec_address<1, Ax7>(st, rx(st)), ((v >> 4) & 0xf0) | (v & 0x0f));
    } else {
        // The same order as PACK: the low byte of the unpacked word goes to the higher address.
        if (!is_68020()) { call_out(st, &m68k_exception_illegal); return; }
        uint32_t v = m68k_read_8(st, predec_address<1, Ay7>(st, ry(st)));
        v = (((v << 4) & 0x0f00) | (v & 0x0f)) + m68k_fetch_imm_16(st);
        // Ax steps down once per byte, so the order of these two writes decides the layout: for
        // 0x3334, 0x34 goes out first and 0x33 lands below it.
        m68k_write_8(st, predec_address<1, Ax7>(st, rx(st)), v & 0xff);
        m68k_write_8(st, predec_address<1, Ax7>(st, rx(st)), (v >> 8) & 0xff);
    }
}

// TST reads without writing, CLR writes without reading, and the other three read, modify and
// write.
enum UnaryOp : int { CLR, NEG, NEGX, NOT, TST };

template <UnaryOp Op, int S, Ea M> [[gnu::always_inline]] inline void op_unary(RunState& st)
{
    if constexpr (Op == TST) {
        if constexpr (M == AREG || M == PCDISP || M == PCINDEX || M == IMM)
            if (!is_68020()) { call_out(st, &m68k_exception_illegal); return; }
        flags_logical<S>(ea_read<M, S>(st, ry(st)));
    } else if constexpr (Op == CLR) {
        if constexpr (M == DREG) set_dreg<S>(ry(st), 0);
        else write_sized<S>(st, ea_address<M, S>(st, ry(st)), 0);
        // Zero in flag_not_z means Z set. X keeps its value.
        m68k_cpu.flag_n = m68k_cpu.flag_v = m68k_cpu.flag_c = m68k_cpu.flag_not_z = 0;
    } else if constexpr (Op == NOT) {
        modify_ea_flags_after<M, S>(st, ry(st), [](uint32_t s) { return ~s & size_mask(S); });
    } else {
        modify_ea<M, S>(st, ry(st), [](uint32_t s) {
            M68kCpuState& c = m68k_cpu;
            uint32_t r;
            if constexpr (Op == NEG) {
                r = 0 - s;
                c.flag_n = high_byte<S>(r);
                // Overflow needs operand and result both negative, which happens just for the most
                // negative value: 0x80 negates to 0x80.
                c.flag_v = high_byte<S>(s & r);
                // The borrow belongs in bit 8. Bytes and words find it in the bit above the
                // operand, but a long has no such bit in r. There any nonzero s leaves bit 31 set
                // in s or in r, and the shift by 23 moves it to bit 8.
                c.flag_c = c.flag_x = S == 4 ? (s | r) >> 23 : high_byte<S>(r);
                c.flag_not_z = r & size_mask(S);
            } else {
                r = 0 - s - ((c.flag_x >> 8) & 1);
                c.flag_n = high_byte<S>(r);
                c.flag_v = high_byte<S>(s & r);
                c.flag_c = c.flag_x = S == 4 ? (s | r) >> 23 : high_byte<S>(r);
                // Unlike NEG this ORs into flag_not_z, so a zero result leaves Z as the previous
                // step had it.
                c.flag_not_z |= r & size_mask(S);
            }
            return r;
        });
    }
}

// When the operand and X add up to 0 (mod 256) NBCD leaves the operand alone: nothing is written back, N is set
// and C and X are cleared.
template <Ea M> [[gnu::always_inline]] inline void op_nbcd(RunState& st)
{
    M68kCpuState& c = m68k_cpu;
    uint32_t a = 0;
    uint32_t d;
    if constexpr (M == DREG) d = dreg(ry(st)) & 0xff;
    else d = m68k_read_8(st, a = ea_address<M, 1>(st, ry(st)));
    // 0x9a is decimal 100 written with a low digit of ten, so digits subtract without a borrow
    // between them: 0x25 gives 0x75. Operand 0x20 gives 0x7a, whose low digit ten is carried up
    // below to make 0x80.
    uint32_t r = 0x9a - d - ((c.flag_x >> 8) & 1);
    if ((r & 0xff) == 0x9a) {
        c.flag_c = c.flag_x = 0;
        c.flag_n = 0x9a;
        return;
    }
    r = (r & 0x0f) == 0x0a ? ((r & 0xf0) + 0x10) & 0xff : r & 0xff;
    if constexpr (M == DREG) set_dreg<1>(ry(st), r);
    else m68k_write_8(st, a, r);
    c.flag_not_z |= r;
    // Reaching this point means operand plus X was not zero, so the subtraction from zero
    // borrowed.
    c.flag_c = c.flag_x = 0x100;
    c.flag_n = r;
}

template <Ea M> [[gnu::always_inline]] inline void op_tas(RunState& st)
{
    // The flags describe the byte as it was read, before bit 7 is set.
    modify_ea<M, 1>(st, ry(st), [](uint32_t d) {
        flags_logical<1>(d);
        return d | 0x80;
    });
}

// MULU.W, MULS.W
template <bool Signed, Ea M> [[gnu::always_inline]] inline void op_mul_w(RunState& st)
{
    uint32_t s = ea_read<M, 2>(st, ry(st));
    uint32_t d = dreg(rx(st)) & 0xffff;
    // Neither product can overflow 32 bits: 0xffff * 0xffff is 0xfffe0001, and -32768 squared is
    // 0x40000000.
    uint32_t r = Signed ? uint32_t(int32_t(int16_t(s)) * int32_t(int16_t(d))) : s * d;
    dreg(rx(st)) = r;
    flags_logical<4>(r);
}

// MULU.L, MULS.L (68020): the 64-bit product is formed in 64-bit arithmetic.
template <Ea M> [[gnu::always_inline]] inline void op_mul_l(RunState& st)
{
    if (!is_68020()) { call_out(st, &m68k_exception_illegal); return; }
    // The word naming the registers precedes the address extension words, so it is fetched before
    // the operand is read.
    uint32_t ext = m68k_fetch_imm_16(st);
    uint32_t s = ea_read<M, 4>(st, ry(st));
    unsigned dl = (ext >> 12) & 7, dh = ext & 7;
    uint32_t d = dreg(dl);
    bool is_signed = ext & 0x800;
    uint64_t p = is_signed ? uint64_t(int64_t(int32_t(s)) * int64_t(int32_t(d))) : uint64_t(s) * uint64_t(d);
    uint32_t lo = uint32_t(p), hi = uint32_t(p >> 32);
    M68kCpuState& c = m68k_cpu;
    c.flag_c = 0;
    if (ext & 0x400) {
        // The high half is written first, so if both fields name the same register the low half
        // remains.
        dreg(dh) = hi;
        dreg(dl) = lo;
        c.flag_n = hi >> 24;
        c.flag_not_z = hi | lo;
        c.flag_v = 0;
    } else {
        dreg(dl) = lo;
        c.flag_n = lo >> 24;
        c.flag_not_z = lo;
        // The product fits when hi merely repeats the sign of lo. 0x10000 * 0x8000 gives hi 0 and
        // lo 0x80000000: an overflow when signed, none when unsigned. The low half is stored
        // either way.
        bool overflow = is_signed ? hi != (lo & 0x80000000u ? 0xffffffffu : 0u) : hi != 0;
        c.flag_v = overflow ? 0x80 : 0;
    }
}

// DIVU.W, DIVS.W
template <bool Signed, Ea M> [[gnu::always_inline]] inline void op_div_w(RunState& st)
{
    uint32_t s = ea_read<M, 2>(st, ry(st));
    M68kCpuState& c = m68k_cpu;
    uint32_t& dn = dreg(rx(st));
    if (s == 0) {
        call_out(st, &m68k_exception_trap, 5);
        return;
    }
    if constexpr (Signed) {
        // Overflow only when the quotient does not fit; the wider host division has no case that traps.
        int64_t dividend = int32_t(dn), divisor = int16_t(s);
        int64_t q = dividend / divisor, r = dividend % divisor;
        // On overflow V is set and the handler leaves with Dn and the other flags unchanged.
        if (q < INT16_MIN || q > INT16_MAX) { c.flag_v = 0x80; return; }
        c.flag_not_z = uint32_t(q);
        c.flag_n = uint32_t(q) >> 8;
        c.flag_v = c.flag_c = 0;
        // Division truncates toward zero and the remainder takes the dividend's sign: -7 by 2
        // gives quotient -3 and remainder -1, stored as 0xfffffffd. The masks keep sign bits of
        // one half out of the other.
        dn = (uint32_t(r) & 0xffff) << 16 | (uint32_t(q) & 0xffff);
    } else {
        uint32_t q = dn / s, r = dn % s;
        if (q > 0xffff) { c.flag_v = 0x80; return; }
        c.flag_not_z = q;
        c.flag_n = q >> 8;
        c.flag_v = c.flag_c = 0;
        // No masks are needed: q was checked and r is smaller than the 16-bit divisor. 65539 by 16
        // gives 0x00031000.
        dn = r << 16 | q;
    }
}

// DIVU.L, DIVS.L (68020)
template <Ea M> [[gnu::always_inline]] inline void op_div_l(RunState& st)
{
    if (!is_68020()) { call_out(st, &m68k_exception_illegal); return; }
    uint32_t ext = m68k_fetch_imm_16(st);
    uint32_t divisor = ea_read<M, 4>(st, ry(st));
    M68kCpuState& c = m68k_cpu;
    if (divisor == 0) {
        call_out(st, &m68k_exception_trap, 5);
        return;
    }
    unsigned dq = (ext >> 12) & 7, dr = ext & 7;
    bool is_signed = ext & 0x800, wide = ext & 0x400;
    uint32_t q, r;
    if (is_signed) {
        // One rule for both widths: overflow only when the quotient does not fit in 32 bits. Only -2^63 by -1
        // has a quotient past the host's 64 bits.
        int64_t dividend = wide ? int64_t(uint64_t(dreg(dr)) << 32 | dreg(dq)) : int64_t(int32_t(dreg(dq)));
        int64_t d = int32_t(divisor);
        if (dividend == INT64_MIN && d == -1) { c.flag_v = 0x80; return; }
        int64_t q64 = dividend / d, r64 = dividend % d;
        if (q64 < INT32_MIN || q64 > INT32_MAX) { c.flag_v = 0x80; return; }
        q = uint32_t(q64);
        r = uint32_t(r64);
    } else {
        uint64_t dividend = wide ? uint64_t(dreg(dr)) << 32 | dreg(dq) : dreg(dq);
        uint64_t q64 = dividend / divisor;
        if (q64 > UINT32_MAX) { c.flag_v = 0x80; return; }
        q = uint32_t(q64);
        r = uint32_t(dividend % divisor);
    }
    // The remainder goes in first, so when dr and dq are the same register the quotient is what
    // stays.
    dreg(dr) = r;
    dreg(dq) = q;
    c.flag_n = q >> 24;
    c.flag_not_z = q;
    c.flag_v = c.flag_c = 0;
}

} // namespace m68kovik
