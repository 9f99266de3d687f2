// The Z80 opcode handlers: the named functions of the six tables, and the unprefixed instruction set as one
// template over the opcode, shared by the unprefixed table (on HL) and the DD/FD index forms (on IX/IY).
#pragma once

#include "cpu/z80/z80_internal.h"

#include <bit>
#include <cstring>
#include <utility>

#define Z80_DECLARE_HANDLERS(h, l) \
    void z80_op_main_##h##l(); void z80_op_cb_##h##l(); void z80_op_dd_##h##l(); \
    void z80_op_ed_##h##l(); void z80_op_fd_##h##l(); void z80_op_xycb_##h##l();
Z80_HEX_ALL(Z80_DECLARE_HANDLERS)
#undef Z80_DECLARE_HANDLERS

namespace z80 {

extern const Z80OpHandler main_table[256];
extern const Z80OpHandler cb_table[256];
extern const Z80OpHandler dd_table[256];
extern const Z80OpHandler ed_table[256];
extern const Z80OpHandler fd_table[256];
extern const Z80OpHandler xycb_table[256];
// One pass of the execution loop: prev_pc, the refresh count, the opcode fetch, its charge and its handler.
// With the default tables in force the loop (run_passes) takes a run of passes with the PC, counter, R and
// run floor in locals and the unprefixed instructions inlined; a run lasts while the counter stays above
// run_floor (the slice's end), and only code the core calls out to can end it sooner (end_run). Prefixed
// instructions and every pass with replaced tables go through the handler tables, on the globals.
extern uint32_t pc_high;    // the PC's upper half during a run (nothing inside the run writes it)
// After the first pass of a run only the low half of prev_pc changes: what else writes it (an interrupt entry)
// ends the run.
[[gnu::always_inline]] inline void record_prev_pc_low(uint16_t pc)
{
    static_assert(std::endian::native == std::endian::little);
    std::memcpy(&Z.prev_pc, &pc, sizeof pc);
}
void run_step_outside_page(const uint8_t* main_cycles);
void run_passes();
// The opcode byte after a prefix, handed to Pass: inside the served range inline, else out of line, so the inline
// path calls nothing but the next handler.
template <void (*Pass)(uint8_t)> [[gnu::noinline]] void pass_outside_page()
{
    Pass(fetch_opcode());
}
template <void (*Pass)(uint8_t)> [[gnu::always_inline]] inline void fetch_and_pass()
{
    Z.r++;
    const uint32_t pc = Z.pc.w.l;
    if (!in_opcode_range(pc)) [[unlikely]]
        return pass_outside_page<Pass>();
    Z.pc.w.l = static_cast<uint16_t>(pc + 1);
    Pass(opcode_base[pc]);
}
template <Z80CycleTableIndex Cycles> [[gnu::always_inline]] inline void prefixed_pass(uint8_t op)
{
    static_assert(Cycles == Z80_CYCLES_CB || Cycles == Z80_CYCLES_ED);
    charge(Cycles, op);
    if constexpr (Cycles == Z80_CYCLES_CB)
        cb_table[op]();
    else
        ed_table[op]();
}
// An unprefixed instruction that another one runs inside its own pass (the instruction after EI, an index
// prefix passed on): the run ends there.
inline void run_unprefixed_alone(uint8_t op)
{
    end_run();
    main_table[op]();
}

void execute_halt();
void execute_ei();
void dec_pair_shortcut(Z80Pair& pair, uint8_t dec, uint8_t first_load, uint8_t first_or);
void jump_shortcut(uint16_t jump_address, uint8_t opcode);

// Condition codes of JP cc, CALL cc, RET cc (and JR cc with the first four).
template <int Cc> inline bool condition()
{
    constexpr uint8_t masks[4] = {FLAG_Z, FLAG_C, FLAG_PV, FLAG_S};
    const bool set = (F() & masks[Cc >> 1]) != 0;
    return (Cc & 1) ? set : !set;
}

// Does the unprefixed opcode have an IX/IY form after DD or FD?
constexpr bool has_index_form(unsigned op)
{
    const unsigned x = op >> 6, y = (op >> 3) & 7, z = op & 7;
    auto uses_hl = [](unsigned reg) { return reg >= 4 && reg <= 6; };
    switch (x) {
    case 0:
        return (z == 1 && (op & 0x08)) || (op >= 0x21 && op <= 0x26) || (op >= 0x29 && op <= 0x2E) ||
               (op >= 0x34 && op <= 0x36);
    case 1:
        return op != 0x76 && (uses_hl(y) || uses_hl(z));
    case 2:
        return uses_hl(z);
    default:
        return op == 0xCB || op == 0xE1 || op == 0xE3 || op == 0xE5 || op == 0xE9 || op == 0xF9;
    }
}

// Address of the (HL) operand, or (IX+d)/(IY+d) with its displacement fetched.
template <Index X, class S> [[gnu::always_inline]] inline uint16_t memory_operand_address(S& s)
{
    if constexpr (X == USE_HL) {
        return Z.hl.w.l;
    } else {
        const int8_t d = static_cast<int8_t>(fetch_arg8(s));
        z80_ea = static_cast<uint16_t>(index_pair<X>().w.l + d);
        return static_cast<uint16_t>(z80_ea);
    }
}

// An ALU or INC/DEC operand: register (H and L as IXh/IXl under an index prefix) or memory.
template <int R, Index X, class S> [[gnu::always_inline]] inline uint8_t read_operand(S& s)
{
    if constexpr (R == 6)
        return read_mem(s, memory_operand_address<X>(s));
    else
        return reg8<R, X>();
}

template <int Dst, int Src, Index X, class S> [[gnu::always_inline]] inline void load_register(S& s)
{
    if constexpr (Dst == 6) {
        const uint16_t address = memory_operand_address<X>(s);
        write_mem(s, address, reg8<Src, USE_HL>());
    } else if constexpr (Src == 6) {
        reg8<Dst, USE_HL>() = read_mem(s, memory_operand_address<X>(s));
    } else {
        reg8<Dst, X>() = reg8<Src, X>();
    }
}

template <class S> [[gnu::always_inline]] inline void jump_relative_taken(S& s, int8_t e, unsigned op)
{
    s.pc() = static_cast<uint16_t>(s.pc() + e);
    charge(s, Z80_CYCLES_EXCEPTION, op);
    change_pc(s);
}

inline void rotate_a(unsigned result, unsigned carry)
{
    A() = static_cast<uint8_t>(result);
    F() = static_cast<uint8_t>((F() & (FLAG_S | FLAG_Z | FLAG_PV)) | (A() & (FLAG_5 | FLAG_3)) | carry);
}

// A run of DD and FD bytes and the instruction that ends it are one instruction: each prefix after the first
// costs its XY entry and a log line, and the last one decides between IX and IY. The run is taken here one
// prefix at a time, so no call nests. Only a run that has gone round the whole address space (memory holding
// nothing but prefixes, so it can never end) hands the execution loop its turn, with PC back on a prefix.
inline const Z80OpHandler* index_table(unsigned prefix)
{
    return prefix == 0xDD ? dd_table : fd_table;
}
[[gnu::noinline]] inline void index_prefix_chain(uint8_t op)   // op: the second prefix, charged
{
    for (unsigned prefixes = 1;; ++prefixes) {
        log_illegal_index_opcode();
        const Z80OpHandler* const table = index_table(op);
        if (prefixes == 0x10000) {
            // The loop fetches this prefix again as the start of the run: no second charge or count.
            Z.pc.w.l--;
            Z.r--;
            return;
        }
        Z.r++;
        op = fetch_opcode();
        charge(Z80_CYCLES_XY, op);
        if (op != 0xDD && op != 0xFD) {
            table[op]();
            return;
        }
    }
}
template <unsigned First> inline void index_prefix_pass(uint8_t op)
{
    charge(Z80_CYCLES_XY, op);
    if (op != 0xDD && op != 0xFD) [[likely]]
        index_table(First)[op]();
    else
        index_prefix_chain(op);
}
template <unsigned First> inline void index_prefix_run()
{
    fetch_and_pass<index_prefix_pass<First>>();
}

// One unprefixed instruction (X = USE_HL) or its index form (X = USE_IX / USE_IY); base cycles already charged.
// A CB, ED, DD or FD prefix hands its pass on to its table, on the globals.
template <Index X, unsigned Op, class S> [[gnu::always_inline]] inline void main_instruction(S& s)
{
    constexpr unsigned x = Op >> 6, y = (Op >> 3) & 7, z = Op & 7, p = y >> 1;
    constexpr bool q = (y & 1) != 0;

    if constexpr (Op == 0x00) {
    } else if constexpr (Op == 0x08) {   // EX AF,AF'
        std::swap(Z.af.d, Z.af2.d);
    } else if constexpr (Op == 0x10) {   // DJNZ e
        const int8_t e = static_cast<int8_t>(fetch_arg8(s));
        if (--Z.bc.b.h != 0)
            jump_relative_taken(s, e, Op);
    } else if constexpr (Op == 0x18) {   // JR e
        const uint16_t jump_address = static_cast<uint16_t>(s.pc() - 1);
        const int8_t e = static_cast<int8_t>(fetch_arg8(s));
        s.pc() = static_cast<uint16_t>(s.pc() + e);
        change_pc(s);
        s.call_out([jump_address] { jump_shortcut(jump_address, Op); });
    } else if constexpr (x == 0 && z == 0) {   // JR cc,e
        const int8_t e = static_cast<int8_t>(fetch_arg8(s));
        if (condition<y - 4>())
            jump_relative_taken(s, e, Op);
    } else if constexpr (x == 0 && z == 1 && !q) {   // LD rr,nn
        pair16<p, X>().w.l = fetch_arg16(s);
    } else if constexpr (x == 0 && z == 1) {   // ADD HL,rr
        add16(index_pair<X>(), pair16<p, X>().w.l);
    } else if constexpr (Op == 0x02) {
        write_mem(s, Z.bc.w.l, A());
    } else if constexpr (Op == 0x12) {
        write_mem(s, Z.de.w.l, A());
    } else if constexpr (Op == 0x0A) {
        A() = read_mem(s, Z.bc.w.l);
    } else if constexpr (Op == 0x1A) {
        A() = read_mem(s, Z.de.w.l);
    } else if constexpr (Op == 0x22) {   // LD (nn),HL
        const uint16_t address = fetch_arg16(s);
        z80_ea = address;
        write_mem16(s, address, index_pair<X>().w.l);
    } else if constexpr (Op == 0x2A) {   // LD HL,(nn)
        const uint16_t address = fetch_arg16(s);
        z80_ea = address;
        index_pair<X>().w.l = read_mem16(s, address);
    } else if constexpr (Op == 0x32) {   // LD (nn),A
        const uint16_t address = fetch_arg16(s);
        z80_ea = address;
        write_mem(s, address, A());
    } else if constexpr (Op == 0x3A) {   // LD A,(nn)
        const uint16_t address = fetch_arg16(s);
        z80_ea = address;
        A() = read_mem(s, address);
    } else if constexpr (x == 0 && z == 3 && !q) {   // INC rr
        pair16<p, X>().w.l++;
    } else if constexpr (x == 0 && z == 3) {   // DEC rr
        Z80Pair& pair = pair16<p, X>();
        pair.w.l--;
        if constexpr (X == USE_HL && p < 3) {
            static constexpr uint8_t first_load[3] = {0x78, 0x7A, 0x7C}, first_or[3] = {0xB1, 0xB3, 0xB5};
            s.call_out([&pair] { dec_pair_shortcut(pair, Op, first_load[p], first_or[p]); });
        }
    } else if constexpr (x == 0 && (z == 4 || z == 5)) {   // INC r, DEC r
        if constexpr (y == 6) {
            const uint16_t address = memory_operand_address<X>(s);
            const uint8_t v = read_mem(s, address);
            write_mem(s, address, z == 4 ? inc8(v) : dec8(v));
        } else {
            uint8_t& r = reg8<y, X>();
            r = z == 4 ? inc8(r) : dec8(r);
        }
    } else if constexpr (x == 0 && z == 6) {   // LD r,n
        if constexpr (y == 6) {
            const uint16_t address = memory_operand_address<X>(s);
            write_mem(s, address, fetch_arg8(s));
        } else {
            reg8<y, X>() = fetch_arg8(s);
        }
    } else if constexpr (Op == 0x07) {   // RLCA
        rotate_a((A() << 1) | (A() >> 7), A() >> 7);
    } else if constexpr (Op == 0x0F) {   // RRCA
        rotate_a((A() >> 1) | (A() << 7), A() & 1);
    } else if constexpr (Op == 0x17) {   // RLA
        rotate_a((A() << 1) | (F() & FLAG_C), A() >> 7);
    } else if constexpr (Op == 0x1F) {   // RRA
        rotate_a((A() >> 1) | ((F() & FLAG_C) << 7), A() & 1);
    } else if constexpr (Op == 0x27) {   // DAA
        const unsigned index = A() | ((F() & FLAG_C) << 8) | ((F() & FLAG_H) << 5) | ((F() & FLAG_N) << 9);
        Z.af.w.l = z80_daa_table[index];
    } else if constexpr (Op == 0x2F) {   // CPL
        A() ^= 0xFF;
        F() = static_cast<uint8_t>((F() & (FLAG_S | FLAG_Z | FLAG_PV | FLAG_C)) | FLAG_H | FLAG_N |
                                   (A() & (FLAG_5 | FLAG_3)));
    } else if constexpr (Op == 0x37) {   // SCF
        F() = static_cast<uint8_t>((F() & (FLAG_S | FLAG_Z | FLAG_PV)) | FLAG_C | (A() & (FLAG_5 | FLAG_3)));
    } else if constexpr (Op == 0x3F) {   // CCF
        F() = static_cast<uint8_t>((F() & (FLAG_S | FLAG_Z | FLAG_PV)) | ((F() & FLAG_C) << 4) |
                                   ((F() & FLAG_C) ^ FLAG_C) | (A() & (FLAG_5 | FLAG_3)));
    } else if constexpr (Op == 0x76) {
        s.call_out(execute_halt);
    } else if constexpr (x == 1) {   // LD r,r'
        load_register<y, z, X>(s);
    } else if constexpr (x == 2) {   // ALU A,r
        alu<static_cast<AluOp>(y)>(read_operand<z, X>(s));
    } else if constexpr (x == 3 && z == 0) {   // RET cc
        if (condition<y>()) {
            s.pc() = pop16(s);
            change_pc(s);
            charge(s, Z80_CYCLES_EXCEPTION, Op);
        }
    } else if constexpr (x == 3 && z == 1 && !q) {   // POP rr
        if constexpr (p == 3)
            Z.af.w.l = pop16(s);
        else
            pair16<p, X>().w.l = pop16(s);
    } else if constexpr (Op == 0xC9) {   // RET
        s.pc() = pop16(s);
        change_pc(s);
    } else if constexpr (Op == 0xD9) {   // EXX
        std::swap(Z.bc.d, Z.bc2.d);
        std::swap(Z.de.d, Z.de2.d);
        std::swap(Z.hl.d, Z.hl2.d);
    } else if constexpr (Op == 0xE9) {   // JP (HL)
        s.pc() = index_pair<X>().w.l;
        change_pc(s);
    } else if constexpr (Op == 0xF9) {   // LD SP,HL
        Z.sp.w.l = index_pair<X>().w.l;
    } else if constexpr (x == 3 && z == 2) {   // JP cc,nn
        const uint16_t target = fetch_arg16(s);
        if (condition<y>()) {
            s.pc() = target;
            change_pc(s);
        }
    } else if constexpr (Op == 0xC3) {   // JP nn
        const uint16_t jump_address = static_cast<uint16_t>(s.pc() - 1);
        s.pc() = fetch_arg16(s);
        change_pc(s);
        s.call_out([jump_address] { jump_shortcut(jump_address, Op); });
    } else if constexpr (Op == 0xCB) {
        if constexpr (X == USE_HL) {
            s.call_out(fetch_and_pass<prefixed_pass<Z80_CYCLES_CB>>);
        } else {   // DD CB d op: both d and op come from the operand space
            const int8_t d = static_cast<int8_t>(read_stream<OPERAND_BYTES>(s, s.pc()));
            z80_ea = static_cast<uint16_t>(index_pair<X>().w.l + d);
            const uint8_t op2 = read_stream<OPERAND_BYTES>(s, (s.pc() + 1) & 0xFFFF);
            s.pc() += 2;
            charge(s, Z80_CYCLES_XYCB, op2);
            s.call_out([op2] { xycb_table[op2](); });
        }
    } else if constexpr (Op == 0xD3) {   // OUT (n),A
        const uint8_t n = fetch_arg8(s);
        write_port(s, n | A() << 8, A());
    } else if constexpr (Op == 0xDB) {   // IN A,(n)
        const uint8_t n = fetch_arg8(s);
        A() = read_port(s, n | A() << 8);
    } else if constexpr (Op == 0xE3) {   // EX (SP),HL
        Z80Pair& pair = index_pair<X>();
        const uint16_t value = read_mem16(s, Z.sp.w.l);
        write_mem16(s, Z.sp.w.l, pair.w.l);
        pair.w.l = value;
    } else if constexpr (Op == 0xEB) {   // EX DE,HL
        std::swap(Z.de.d, Z.hl.d);
    } else if constexpr (Op == 0xF3) {   // DI
        Z.iff1 = Z.iff2 = 0;
    } else if constexpr (Op == 0xFB) {
        s.call_out(execute_ei);
    } else if constexpr (x == 3 && z == 4) {   // CALL cc,nn
        const uint16_t target = fetch_arg16(s);
        if (condition<y>()) {
            z80_ea = target;
            push16(s, s.pc());
            s.pc() = target;
            change_pc(s);
            charge(s, Z80_CYCLES_EXCEPTION, Op);
        }
    } else if constexpr (x == 3 && z == 5 && !q) {   // PUSH rr
        if constexpr (p == 3)
            push16(s, Z.af.w.l);
        else
            push16(s, pair16<p, X>().w.l);
    } else if constexpr (Op == 0xCD) {   // CALL nn
        const uint16_t target = fetch_arg16(s);
        z80_ea = target;
        push16(s, s.pc());
        s.pc() = target;
        change_pc(s);
    } else if constexpr (Op == 0xED) {
        s.call_out(fetch_and_pass<prefixed_pass<Z80_CYCLES_ED>>);
    } else if constexpr (Op == 0xDD || Op == 0xFD) {
        s.call_out(index_prefix_run<Op>);
    } else if constexpr (x == 3 && z == 6) {   // ALU A,n
        alu<static_cast<AluOp>(y)>(fetch_arg8(s));
    } else {   // RST p
        static_assert(x == 3 && z == 7);
        push16(s, s.pc());
        s.pc() = Op & 0x38;
        change_pc(s);
    }
}

} // namespace z80
