// Program flow, traps, checks, compare-and-swap and system control of the general 68000-family core.
#pragma once

#include "cpu/m68000/m68kovik/m68kovik_ops_arith.h"
#include "osdepend.h"

namespace m68kovik {

// Changes the flow of the guest program: branches, calls, returns, traps, bound checks,
// compare-and-swap and processor control. Handlers move st.pc directly for short displacements and
// through m68k_jump for long or computed targets, while exceptions and SR changes go through
// call_out. Displacements count from the address just after the opcode word, so the code either
// peeks at them, saves st.pc first or subtracts the words already fetched. Model and privilege
// tests come before operand words are consumed. Time is charged by lowering st.icount, and setting
// it to 0 gives up the slice.
template <Cond C, int D> [[gnu::always_inline]] inline void op_bcc(RunState& st)
{
    M68kCpuState& c = m68k_cpu;
    if constexpr (D == 8) {
        if (test_cond<C>()) st.pc += uint32_t(int32_t(int8_t(st.ir)));
        else st.icount -= c.bcc8_not_taken_cycles;
    } else if constexpr (D == 16) {
        if (test_cond<C>()) st.pc += uint32_t(int32_t(int16_t(peek_imm_16(st))));
        else { st.pc += 2; st.icount -= c.bcc16_not_taken_cycles; }
    } else {
        if (!is_68020()) { call_out(st, &m68k_exception_illegal); return; }
        if (test_cond<C>()) {
            // The base has to be saved first, because the fetch moves st.pc past the displacement.
            uint32_t base = st.pc;
            m68k_jump(st, base + m68k_fetch_imm_32(st));
        } else {
            st.pc += 4;
        }
    }
}

template <int D> [[gnu::always_inline]] inline void op_bra(RunState& st)
{
    if constexpr (D == 8) st.pc += uint32_t(int32_t(int8_t(st.ir)));
    else if constexpr (D == 16) st.pc += uint32_t(int32_t(int16_t(peek_imm_16(st))));
    else {
        if (!is_68020()) { call_out(st, &m68k_exception_illegal); return; }
        uint32_t base = st.pc;
        m68k_jump(st, base + m68k_fetch_imm_32(st));
    }
    // A branch to its own opcode, such as an 8-bit displacement of -2, can do nothing but wait, so
    // the rest of the slice is dropped.
    if (st.pc == st.ppc) st.icount = 0;
}

template <int D> [[gnu::always_inline]] inline void op_bsr(RunState& st)
{
    if constexpr (D == 8) {
        m68k_push_32(st, st.pc);
        st.pc += uint32_t(int32_t(int8_t(st.ir)));
    } else if constexpr (D == 16) {
        // The displacement is fetched before the push, so that the return address lies beyond it.
        // BSR at 0x1000 with displacement 0x20 pushes 0x1004 and goes to 0x1004 - 2 + 0x20 =
        // 0x1022.
        uint32_t d = uint32_t(int32_t(int16_t(m68k_fetch_imm_16(st))));
        m68k_push_32(st, st.pc);
        st.pc = st.pc - 2 + d;
    } else {
        if (!is_68020()) { call_out(st, &m68k_exception_illegal); return; }
        uint32_t d = m68k_fetch_imm_32(st);
        m68k_push_32(st, st.pc);
        m68k_jump(st, st.pc - 4 + d);
    }
}

template <Cond C> [[gnu::always_inline]] inline void op_dbcc(RunState& st)
{
    M68kCpuState& c = m68k_cpu;
    // A true condition ends the loop with the counter untouched and steps over the displacement.
    if (test_cond<C>()) {
        st.pc += 2;
        return;
    }
    uint32_t& d = dreg(ry(st));
    // The counter is the low word alone, and the upper half of Dn is preserved. The loop ends when
    // the count passes from 0 to 0xffff, so a start value of 3 runs the body four times.
    uint32_t counter = (d - 1) & 0xffff;
    d = (d & 0xffff0000u) | counter;
    // DBF, the plain counted loop, costs its row's cycles whichever way it goes.
    if (counter != 0xffff) {
        st.pc += uint32_t(int32_t(int16_t(peek_imm_16(st))));
        if constexpr (C != F) st.icount -= c.dbcc_branch_cycles;
    } else {
        st.pc += 2;
        if constexpr (C != F) st.icount -= c.dbcc_expired_cycles;
    }
}

template <Cond C, Ea M> [[gnu::always_inline]] inline void op_scc(RunState& st)
{
    // The condition decides between 0xff and 0, and memory is written without being read.
    uint32_t v = test_cond<C>() ? 0xff : 0;
    if constexpr (M == DREG) {
        set_dreg<1>(ry(st), v);
    } else {
        m68k_write_8(st, ea_address<M, 1>(st, ry(st)), v);
    }
}

// TRAPcc: the operand words are passed over first, so a trap stacks the next instruction's address.
template <Cond C, int OperandSize> [[gnu::always_inline]] inline void op_trapcc(RunState& st)
{
    if (!is_68020()) { call_out(st, &m68k_exception_illegal); return; }
    st.pc += OperandSize;
    if (test_cond<C>()) call_out(st, &m68k_exception_trap, 7);
}

[[gnu::always_inline]] inline void op_trapv(RunState& st)
{
    // V counts in bit 7, so the other bits of flag_v are masked off.
    if (m68k_cpu.flag_v & 0x80) call_out(st, &m68k_exception_trap, 7);
}

[[gnu::always_inline]] inline void op_trap(RunState& st) { call_out(st, &m68k_exception_trapn, st.ir & 15); }

// A jump to itself is an idle loop: the rest of the slice is given up, as for BRA.
template <Ea M> [[gnu::always_inline]] inline void op_jmp(RunState& st)
{
    m68k_jump(st, ea_address<M, 4>(st, ry(st)));
    if (st.pc == st.ppc) st.icount = 0;
}

template <Ea M> [[gnu::always_inline]] inline void op_jsr(RunState& st)
{
    // The target is worked out before the push, so an address based on A7 uses the stack pointer
    // from before the call, and the return address lies after the extension words.
    uint32_t target = ea_address<M, 4>(st, ry(st));
    m68k_push_32(st, st.pc);
    m68k_jump(st, target);
}

[[gnu::always_inline]] inline void op_rts(RunState& st) { m68k_jump(st, m68k_pull_32(st)); }

[[gnu::always_inline]] inline void op_rtr(RunState& st)
{
    // The CCR word lies on top of the return address, so it is pulled first. The system half of SR
    // is unaffected.
    m68k_set_ccr(m68k_pull_16(st));
    m68k_jump(st, m68k_pull_32(st));
}

[[gnu::always_inline]] inline void op_rtd(RunState& st)
{
    if (!(m68k_cpu.cpu_model & M68K_MODELS_FROM_68010)) { call_out(st, &m68k_exception_illegal); return; }
    uint32_t r = m68k_pull_32(st);
    // The displacement is added after the return address has been pulled, so RTD #8 raises A7 by
    // 12 in all. It must also be fetched before the jump, while st.pc still points at it.
    m68k_cpu.dar[15] += uint32_t(int32_t(int16_t(m68k_fetch_imm_16(st))));
    m68k_jump(st, r);
}

// At most this many throwaway frames are unwound by one RTE, so guest data cannot hold it in a loop.
constexpr int rte_throwaway_frame_limit = 16;

// RTE pulls SR and the return address according to the frame layout of the CPU model. The new SR
// is applied after the last pull, since it may leave supervisor state and so change which stack A7
// stands for.
[[gnu::always_inline]] inline void op_rte(RunState& st)
{
    M68kCpuState& c = m68k_cpu;
    if (!c.flag_s) { call_out(st, &m68k_exception_privilege_violation); return; }
    if (c.cpu_model == M68K_MODEL_68000) {
        uint32_t sr = m68k_pull_16(st);
        m68k_jump(st, m68k_pull_32(st));
        call_out(st, &m68k_set_sr, sr);
        return;
    }
    if (c.cpu_model == M68K_MODEL_68010) {
        // The format word sits above the SR word and the return address, hence offset 6. Reading
        // it before pulling leaves the frame intact for the format error. This model accepts
        // format 0 alone.
        if (m68k_read_16(st, c.dar[15] + 6) & 0xf000) { call_out(st, &m68k_exception_format_error); return; }
        uint32_t sr = m68k_pull_16(st);
        m68k_jump(st, m68k_pull_32(st));
        // Drops the format word, completing the 8-byte frame.
        c.dar[15] += 2;
        call_out(st, &m68k_set_sr, sr);
        return;
    }
    for (int round = 0; round <= rte_throwaway_frame_limit; ++round) {
        uint32_t format = m68k_read_16(st, c.dar[15] + 6) >> 12;
        if (format == 0 || format == 2) {
            uint32_t sr = m68k_pull_16(st);
            m68k_jump(st, m68k_pull_32(st));
            // Six bytes are gone by now: format 0 has 2 more, for 8 in all, and format 2 has 6
            // more, for 12.
            c.dar[15] += format == 0 ? 2 : 6;
            call_out(st, &m68k_set_sr, sr);
            return;
        }
        // The last round may still finish on a format 0 or 2 frame, but another throwaway frame
        // there ends in a format error.
        if (format != 1 || round == rte_throwaway_frame_limit) break;
        uint32_t sr = m68k_pull_16(st);
        c.dar[15] += 6;
        // The throwaway frame's SR can switch stacks, so it is applied at once and the next round
        // reads through the A7 then in force.
        m68k_set_sr_no_interrupt(sr);
    }
    call_out(st, &m68k_exception_format_error);
}

[[gnu::always_inline]] inline void op_rtm(RunState& st)
{
    if (!(m68k_cpu.cpu_model & M68K_MODELS_020)) call_out(st, &m68k_exception_illegal);
}

template <int S, Ea M> [[gnu::always_inline]] inline void op_chk(RunState& st)
{
    M68kCpuState& c = m68k_cpu;
    if constexpr (S == 4) {
        error_log_printf(M == DREG ? "%08x: Chk 32d\n" : "%08x: Chk 32\n", unsigned(st.pc));
        if (!is_68020()) { call_out(st, &m68k_exception_illegal); return; }
    }
    int32_t src = int32_t(sign_extend(S, dreg(rx(st))));
    int32_t bound = int32_t(sign_extend(S, ea_read<M, S>(st, ry(st))));
    // In range, inclusive of 0 and the bound, the flags stay as they were. Otherwise N tells the
    // handler the reason: set for a negative value, clear for one above the bound.
    if (src >= 0 && src <= bound) return;
    c.flag_n = src < 0 ? 0x80 : 0;
    call_out(st, &m68k_exception_trap, 6);
}

// Returns the borrow of a - b in bit 8; the other bits have no meaning. Byte and word operands fit
// in 32 bits with room for the borrow, as 1 - 2 = 0xffffffff shows. Longs have no spare bit, so
// the borrow is rebuilt from the operands and the result and moved from bit 31 to bit 8.
template <int S> inline uint32_t compare_carry(uint32_t a, uint32_t b)
{
    uint32_t res = a - b;
    if constexpr (S == 4) return ((b & res) | (~a & (b | res))) >> 23;
    else if constexpr (S == 2) return res >> 8;
    else return res;
}

template <int S, Ea M> [[gnu::always_inline]] inline void op_chk2(RunState& st)
{
    if (!is_68020()) { call_out(st, &m68k_exception_illegal); return; }
    M68kCpuState& c = m68k_cpu;
    uint32_t ext = m68k_fetch_imm_16(st);
    bool address_register = ext & 0x8000;
    // The top four bits index data and address registers as one array, 8 and up being the address
    // registers.
    uint32_t value = c.dar[ext >> 12] & size_mask(S);
    uint32_t a = ea_address<M, S>(st, ry(st));
    constexpr bool pcrel = M == PCDISP || M == PCINDEX;
    uint32_t lower = pcrel ? read_pcrel_sized<S>(st, a) : read_sized<S>(st, a);
    uint32_t upper = pcrel ? read_pcrel_sized<S>(st, a + S) : read_sized<S>(st, a + S);
    // Z is set when the value equals either bound.
    c.flag_not_z = (value != lower && value != upper) ? 1 : 0;
    bool is_signed = S != 4 && !address_register;
    uint32_t v = is_signed ? sign_extend(S, value) : value;
    uint32_t lo = is_signed ? sign_extend(S, lower) : lower;
    uint32_t hi = is_signed ? sign_extend(S, upper) : upper;
    c.flag_c = compare_carry<S>(v, lo);
    // The upper bound is tested only if the value is not below the lower one, so C ends set when
    // either test fails.
    if (!(c.flag_c & 0x100)) c.flag_c = compare_carry<S>(hi, v);
    // CHK2 has bit 0x800 set and traps, while CMP2 just leaves the flags.
    if ((c.flag_c & 0x100) && (ext & 0x800)) call_out(st, &m68k_exception_trap, 6);
}

template <int S, Ea M> [[gnu::always_inline]] inline void op_cas(RunState& st)
{
    if (!is_68020()) { call_out(st, &m68k_exception_illegal); return; }
    uint32_t ext = m68k_fetch_imm_16(st);
    uint32_t a = ea_address<M, S>(st, ry(st));
    uint32_t dst = read_sized<S>(st, a);
    unsigned dc = ext & 7, du = (ext >> 6) & 7;
    uint32_t src = dreg(dc) & size_mask(S);
    flags_cmp<S>(src, dst, dst - src);
    // On a mismatch Dc receives the memory value, so guest code can retry with it, and memory is
    // not written.
    if (m68k_cpu.flag_not_z) {
        set_dreg<S>(dc, dst);
    } else {
        st.icount -= 3;
        write_sized<S>(st, a, dreg(du));
    }
}

template <int S> [[gnu::always_inline]] inline void op_cas2(RunState& st)
{
    if (!is_68020()) { call_out(st, &m68k_exception_illegal); return; }
    M68kCpuState& c = m68k_cpu;
    uint32_t ext = m68k_fetch_imm_32(st);
    uint32_t ext1 = ext >> 16, ext2 = ext & 0xffff;
    uint32_t a1 = c.dar[ext1 >> 12], a2 = c.dar[ext2 >> 12];
    // Both operands are read before either comparison, because a mismatch in one loads both
    // compare registers.
    uint32_t d1 = read_sized<S>(st, a1), d2 = read_sized<S>(st, a2);
    unsigned dc1 = ext1 & 7, dc2 = ext2 & 7;
    uint32_t s1 = dreg(dc1) & size_mask(S);
    // The second pair is compared only if the first matched, so the flags come from the last
    // comparison made. Memory is written only when both match.
    flags_cmp<S>(s1, d1, d1 - s1);
    if (!c.flag_not_z) {
        uint32_t s2 = dreg(dc2) & size_mask(S);
        flags_cmp<S>(s2, d2, d2 - s2);
        if (!c.flag_not_z) {
            st.icount -= 3;
            write_sized<S>(st, a1, dreg((ext1 >> 6) & 7));
            write_sized<S>(st, a2, dreg((ext2 >> 6) & 7));
            return;
        }
    }
    // A mismatch in either pair loads both registers. If they are the same one, the second operand
    // is what stays.
    set_dreg<S>(dc1, d1);
    set_dreg<S>(dc2, d2);
}

[[gnu::always_inline]] inline void op_nop(RunState&) {}

// The hook is outside the core: it sees the record, and whatever it changes is taken up after.
[[gnu::noinline, gnu::cold]] inline void run_reset_hook()
{
    m68k_cpu.reset_hook();
    after_call_out();
}

[[gnu::always_inline]] inline void op_reset(RunState& st)
{
    if (!m68k_cpu.flag_s) { call_out(st, &m68k_exception_privilege_violation); return; }
    call_out(st, &run_reset_hook);
    st.icount -= m68k_cpu.reset_cycles;
}

[[gnu::always_inline]] inline void op_stop(RunState& st)
{
    M68kCpuState& c = m68k_cpu;
    if (!c.flag_s) { call_out(st, &m68k_exception_privilege_violation); return; }
    uint32_t w = m68k_fetch_imm_16(st);
    // The OR leaves other bits of stopped as they are.
    c.stopped |= 1;
    call_out(st, &m68k_set_sr, w);
    // Nothing more runs in this slice, so its remaining cycles are given up once SR has been set.
    st.icount = 0;
}

[[gnu::always_inline]] inline void op_line_a(RunState& st) { call_out(st, &m68k_exception_line_a); }
[[gnu::always_inline]] inline void op_line_f(RunState& st) { call_out(st, &m68k_exception_line_f); }

// cpBcc, cpDBcc, cpGEN, cpScc, cpTRAPcc: a one-word no-operation on the 68020, line F elsewhere.
[[gnu::always_inline]] inline void op_coprocessor(RunState& st)
{
    if (!is_68020()) call_out(st, &m68k_exception_line_f);
}

[[gnu::always_inline]] inline void op_illegal_opcode(RunState& st) { call_out(st, &m68k_exception_illegal); }
// BKPT is handled as an illegal instruction on every model.
[[gnu::always_inline]] inline void op_bkpt(RunState& st) { op_illegal_opcode(st); }

// CALLM is stepped over: the operand's extension words and the argument-count word are passed.
template <Ea M> [[gnu::always_inline]] inline void op_callm(RunState& st)
{
    if (!(m68k_cpu.cpu_model & M68K_MODELS_020)) { call_out(st, &m68k_exception_illegal); return; }
    // The address is discarded: the call is made for its step over the extension words.
    ea_address<M, 4>(st, ry(st));
    st.pc += 2;
}

} // namespace m68kovik
