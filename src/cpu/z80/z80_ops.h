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
// The CB, ED, DD and FD handlers again, each ending its pass as the unprefixed ones do: in a run a prefixed
// instruction goes on to the next pass from its second handler, without returning through its prefix's.
extern const Z80OpHandler cb_run_table[256];
extern const Z80OpHandler ed_run_table[256];
extern const Z80OpHandler dd_run_table[256];
extern const Z80OpHandler fd_run_table[256];

// One pass of the execution loop: prev_pc, the refresh count, the opcode fetch, its charge and its handler.
// Each unprefixed handler ends its pass itself and goes on to the next while the counter stays above run_floor
// (one indirect call per handler, which the host predicts far better than one shared call site); then it
// returns to z80_execute. Runs are taken only while the default tables are in force, so every pass of a run
// charges at least 4 cycles before its instruction can call out of the core, and a call out that raises the
// counter ends the run (only code outside the core can raise it): a run whose floor lies RUN_CYCLES below the
// counter has at most RUN_CYCLES / 4 passes, and the stack stays bounded. The handlers charge the main table's default
// entries without reading the table pointer.
extern uint32_t pc_high;    // the PC's upper half during a run (nothing inside the run writes it)
// The PC read at the width written: a 32-bit load would wait for the 16-bit store. After the first pass of a
// run only the low half of prev_pc changes: what else writes it (an interrupt entry) ends the run.
[[gnu::always_inline]] inline void record_prev_pc_low()
{
    static_assert(std::endian::native == std::endian::little);
    std::memcpy(&Z.prev_pc, &Z.pc.w.l, sizeof Z.pc.w.l);
}
void run_step_outside_page(const uint8_t* main_cycles);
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
template <Z80CycleTableIndex Cycles, bool Run> [[gnu::always_inline]] inline void prefixed_pass(uint8_t op)
{
    static_assert(Cycles == Z80_CYCLES_CB || Cycles == Z80_CYCLES_ED);
    charge(Cycles, op);
    if constexpr (Cycles == Z80_CYCLES_CB)
        (Run ? cb_run_table : cb_table)[op]();
    else
        (Run ? ed_run_table : ed_table)[op]();
}
template <bool FirstOfRun> [[gnu::always_inline]] inline void record_pass_start(uint32_t pc)
{
    if constexpr (FirstOfRun)
        Z.prev_pc = pc_high | pc;
    else
        record_prev_pc_low();
    Z.r++;
}
// The byte stores of prev_pc and R may alias any global to the compiler: what the pass reads comes first.
template <bool FirstOfRun> [[gnu::always_inline]] inline void run_step(const uint8_t* main_cycles)
{
    const uint32_t pc = Z.pc.w.l;
    // Outside the served range the pass goes on out of line, so this path calls nothing but the handler.
    if (!in_opcode_range(pc)) [[unlikely]] {
        record_pass_start<FirstOfRun>(pc);
        return run_step_outside_page(main_cycles);
    }
    const uint8_t op = opcode_base[pc];
    const int icount = z80_icount - main_cycles[op];
    record_pass_start<FirstOfRun>(pc);
    Z.pc.w.l = static_cast<uint16_t>(pc + 1);
    z80_icount = icount;
    main_table[op]();
}
[[gnu::always_inline]] inline void continue_run()
{
    if (z80_icount > run_floor) [[likely]]
        run_step<false>(z80_default_cycles[Z80_CYCLES_MAIN]);
}
// An unprefixed instruction that another one runs inside its own pass (the instruction after EI, an index
// prefix passed on): the run ends, so its handler does not step on to the next pass.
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
template <Index X> inline uint16_t memory_operand_address()
{
    if constexpr (X == USE_HL) {
        return Z.hl.w.l;
    } else {
        const int8_t d = static_cast<int8_t>(fetch_arg8());
        z80_ea = static_cast<uint16_t>(index_pair<X>().w.l + d);
        return static_cast<uint16_t>(z80_ea);
    }
}

// An ALU or INC/DEC operand: register (H and L as IXh/IXl under an index prefix) or memory.
template <int R, Index X> inline uint8_t read_operand()
{
    if constexpr (R == 6)
        return read_mem(memory_operand_address<X>());
    else
        return reg8<R, X>();
}

template <int Dst, int Src, Index X> inline void load_register()
{
    if constexpr (Dst == 6) {
        const uint16_t address = memory_operand_address<X>();
        write_mem(address, reg8<Src, USE_HL>());
    } else if constexpr (Src == 6) {
        reg8<Dst, USE_HL>() = read_mem(memory_operand_address<X>());
    } else {
        reg8<Dst, X>() = reg8<Src, X>();
    }
}

inline void jump_relative_taken(int8_t e, unsigned op)
{
    Z.pc.w.l = static_cast<uint16_t>(Z.pc.w.l + e);
    charge(Z80_CYCLES_EXCEPTION, op);
    change_pc();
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
template <bool Run> inline const Z80OpHandler* index_table(unsigned prefix)
{
    if (prefix == 0xDD)
        return Run ? dd_run_table : dd_table;
    return Run ? fd_run_table : fd_table;
}
template <bool Run> [[gnu::noinline]] void index_prefix_chain(uint8_t op)   // op: the second prefix, charged
{
    for (unsigned prefixes = 1;; ++prefixes) {
        log_illegal_index_opcode();
        const Z80OpHandler* const table = index_table<Run>(op);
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
template <unsigned First, bool Run> inline void index_prefix_pass(uint8_t op)
{
    charge(Z80_CYCLES_XY, op);
    if (op != 0xDD && op != 0xFD) [[likely]]
        index_table<Run>(First)[op]();
    else
        index_prefix_chain<Run>(op);
}
template <unsigned First, bool Run> inline void index_prefix_run()
{
    fetch_and_pass<index_prefix_pass<First, Run>>();
}

// One unprefixed instruction (X = USE_HL) or its index form (X = USE_IX / USE_IY); base cycles already charged.
// Run: a CB, ED, DD or FD prefix hands its pass on to the run tables.
template <Index X, unsigned Op, bool Run = false> [[gnu::always_inline]] inline void main_instruction()
{
    constexpr unsigned x = Op >> 6, y = (Op >> 3) & 7, z = Op & 7, p = y >> 1;
    constexpr bool q = (y & 1) != 0;

    if constexpr (Op == 0x00) {
    } else if constexpr (Op == 0x08) {   // EX AF,AF'
        std::swap(Z.af.d, Z.af2.d);
    } else if constexpr (Op == 0x10) {   // DJNZ e
        const int8_t e = static_cast<int8_t>(fetch_arg8());
        if (--Z.bc.b.h != 0)
            jump_relative_taken(e, Op);
    } else if constexpr (Op == 0x18) {   // JR e
        const uint16_t jump_address = static_cast<uint16_t>(Z.pc.w.l - 1);
        const int8_t e = static_cast<int8_t>(fetch_arg8());
        Z.pc.w.l = static_cast<uint16_t>(Z.pc.w.l + e);
        change_pc();
        jump_shortcut(jump_address, Op);
    } else if constexpr (x == 0 && z == 0) {   // JR cc,e
        const int8_t e = static_cast<int8_t>(fetch_arg8());
        if (condition<y - 4>())
            jump_relative_taken(e, Op);
    } else if constexpr (x == 0 && z == 1 && !q) {   // LD rr,nn
        pair16<p, X>().w.l = fetch_arg16();
    } else if constexpr (x == 0 && z == 1) {   // ADD HL,rr
        add16(index_pair<X>(), pair16<p, X>().w.l);
    } else if constexpr (Op == 0x02) {
        write_mem(Z.bc.w.l, A());
    } else if constexpr (Op == 0x12) {
        write_mem(Z.de.w.l, A());
    } else if constexpr (Op == 0x0A) {
        A() = read_mem(Z.bc.w.l);
    } else if constexpr (Op == 0x1A) {
        A() = read_mem(Z.de.w.l);
    } else if constexpr (Op == 0x22) {   // LD (nn),HL
        z80_ea = fetch_arg16();
        write_mem16(z80_ea, index_pair<X>().w.l);
    } else if constexpr (Op == 0x2A) {   // LD HL,(nn)
        z80_ea = fetch_arg16();
        index_pair<X>().w.l = read_mem16(z80_ea);
    } else if constexpr (Op == 0x32) {   // LD (nn),A
        z80_ea = fetch_arg16();
        write_mem(z80_ea, A());
    } else if constexpr (Op == 0x3A) {   // LD A,(nn)
        z80_ea = fetch_arg16();
        A() = read_mem(z80_ea);
    } else if constexpr (x == 0 && z == 3 && !q) {   // INC rr
        pair16<p, X>().w.l++;
    } else if constexpr (x == 0 && z == 3) {   // DEC rr
        Z80Pair& pair = pair16<p, X>();
        pair.w.l--;
        if constexpr (X == USE_HL && p < 3) {
            constexpr uint8_t first_load[3] = {0x78, 0x7A, 0x7C}, first_or[3] = {0xB1, 0xB3, 0xB5};
            dec_pair_shortcut(pair, Op, first_load[p], first_or[p]);
        }
    } else if constexpr (x == 0 && (z == 4 || z == 5)) {   // INC r, DEC r
        if constexpr (y == 6) {
            const uint16_t address = memory_operand_address<X>();
            const uint8_t v = read_mem(address);
            write_mem(address, z == 4 ? inc8(v) : dec8(v));
        } else {
            uint8_t& r = reg8<y, X>();
            r = z == 4 ? inc8(r) : dec8(r);
        }
    } else if constexpr (x == 0 && z == 6) {   // LD r,n
        if constexpr (y == 6) {
            const uint16_t address = memory_operand_address<X>();
            write_mem(address, fetch_arg8());
        } else {
            reg8<y, X>() = fetch_arg8();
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
        execute_halt();
    } else if constexpr (x == 1) {   // LD r,r'
        load_register<y, z, X>();
    } else if constexpr (x == 2) {   // ALU A,r
        alu<static_cast<AluOp>(y)>(read_operand<z, X>());
    } else if constexpr (x == 3 && z == 0) {   // RET cc
        if (condition<y>()) {
            Z.pc.w.l = pop16();
            change_pc();
            charge(Z80_CYCLES_EXCEPTION, Op);
        }
    } else if constexpr (x == 3 && z == 1 && !q) {   // POP rr
        if constexpr (p == 3)
            Z.af.w.l = pop16();
        else
            pair16<p, X>().w.l = pop16();
    } else if constexpr (Op == 0xC9) {   // RET
        Z.pc.w.l = pop16();
        change_pc();
    } else if constexpr (Op == 0xD9) {   // EXX
        std::swap(Z.bc.d, Z.bc2.d);
        std::swap(Z.de.d, Z.de2.d);
        std::swap(Z.hl.d, Z.hl2.d);
    } else if constexpr (Op == 0xE9) {   // JP (HL)
        Z.pc.w.l = index_pair<X>().w.l;
        change_pc();
    } else if constexpr (Op == 0xF9) {   // LD SP,HL
        Z.sp.w.l = index_pair<X>().w.l;
    } else if constexpr (x == 3 && z == 2) {   // JP cc,nn
        const uint16_t target = fetch_arg16();
        if (condition<y>()) {
            Z.pc.w.l = target;
            change_pc();
        }
    } else if constexpr (Op == 0xC3) {   // JP nn
        const uint16_t jump_address = static_cast<uint16_t>(Z.pc.w.l - 1);
        Z.pc.w.l = fetch_arg16();
        change_pc();
        jump_shortcut(jump_address, Op);
    } else if constexpr (Op == 0xCB) {
        if constexpr (X == USE_HL) {
            fetch_and_pass<prefixed_pass<Z80_CYCLES_CB, Run>>();
        } else {   // DD CB d op: both d and op come from the operand space
            const int8_t d = static_cast<int8_t>(read_arg(Z.pc.w.l));
            z80_ea = static_cast<uint16_t>(index_pair<X>().w.l + d);
            const uint8_t op2 = read_arg((Z.pc.w.l + 1) & 0xFFFF);
            Z.pc.w.l += 2;
            charge(Z80_CYCLES_XYCB, op2);
            xycb_table[op2]();
        }
    } else if constexpr (Op == 0xD3) {   // OUT (n),A
        const uint8_t n = fetch_arg8();
        write_port(n | A() << 8, A());
    } else if constexpr (Op == 0xDB) {   // IN A,(n)
        const uint8_t n = fetch_arg8();
        A() = read_port(n | A() << 8);
    } else if constexpr (Op == 0xE3) {   // EX (SP),HL
        Z80Pair& pair = index_pair<X>();
        const uint16_t value = read_mem16(Z.sp.w.l);
        write_mem16(Z.sp.w.l, pair.w.l);
        pair.w.l = value;
    } else if constexpr (Op == 0xEB) {   // EX DE,HL
        std::swap(Z.de.d, Z.hl.d);
    } else if constexpr (Op == 0xF3) {   // DI
        Z.iff1 = Z.iff2 = 0;
    } else if constexpr (Op == 0xFB) {
        execute_ei();
    } else if constexpr (x == 3 && z == 4) {   // CALL cc,nn
        const uint16_t target = fetch_arg16();
        if (condition<y>()) {
            z80_ea = target;
            push16(Z.pc.w.l);
            Z.pc.w.l = target;
            change_pc();
            charge(Z80_CYCLES_EXCEPTION, Op);
        }
    } else if constexpr (x == 3 && z == 5 && !q) {   // PUSH rr
        if constexpr (p == 3)
            push16(Z.af.w.l);
        else
            push16(pair16<p, X>().w.l);
    } else if constexpr (Op == 0xCD) {   // CALL nn
        z80_ea = fetch_arg16();
        push16(Z.pc.w.l);
        Z.pc.w.l = static_cast<uint16_t>(z80_ea);
        change_pc();
    } else if constexpr (Op == 0xED) {
        fetch_and_pass<prefixed_pass<Z80_CYCLES_ED, Run>>();
    } else if constexpr (Op == 0xDD || Op == 0xFD) {
        index_prefix_run<Op, Run>();
    } else if constexpr (x == 3 && z == 6) {   // ALU A,n
        alu<static_cast<AluOp>(y)>(fetch_arg8());
    } else {   // RST p
        static_assert(x == 3 && z == 7);
        push16(Z.pc.w.l);
        Z.pc.w.l = Op & 0x38;
        change_pc();
    }
}

// A prefixed instruction's handler in a run table: the instruction, then the next pass. Local to each table's
// file, as a handler named there would be: the compiler then inlines the instruction as it did.
namespace {
template <void (*Instruction)()> void run_then_continue()
{
    Instruction();
    continue_run();
}
} // namespace

// An unprefixed handler of a run: its instruction, then the next pass (a prefix's second handler takes it).
template <unsigned Op> inline void run_instruction()
{
    main_instruction<USE_HL, Op, true>();
    if constexpr (Op != 0xCB && Op != 0xED && Op != 0xDD && Op != 0xFD)
        continue_run();
}

} // namespace z80
