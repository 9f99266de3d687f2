// Data movement of the general 68000-family core: MOVE and its relatives, MOVEM, MOVEP, MOVES, LEA, PEA, EXG, EXT, SWAP.
#pragma once

#include "cpu/m68000/m68kovik/m68kovik_ops_arith.h"

#include <bit>

namespace m68kovik {

// Executes the instructions that copy, exchange, extend or stack register and memory values, one
// template instance per operand size in bytes and addressing mode, so the choices between modes
// are settled at compile time. An operand is read or its address formed through the shared helpers
// ea_read and ea_address, which consume the instruction stream as they go, so the order of those
// calls has to follow the order of the extension words. Registers, mode flags and banked stack
// pointers live in the global m68k_cpu, while st carries the state of the current run and its
// remaining cycles. Instructions that depend on the model or on supervisor mode test this first
// and leave through call_out before they touch an operand.
template <int S, Ea Src, Ea Dst> [[gnu::always_inline]] inline void op_move(RunState& st)
{
    // The source must be read before the destination address is formed: its extension words come
    // first in the stream, and its register step must be visible to the destination. MOVE.L
    // (A0)+,(A0)+ with A0 at 0x1000 reads 0x1000 and writes 0x1004.
    uint32_t v = ea_read<Src, S>(st, ry(st));
    // A data register has no memory address, so it is split off at compile time and ea_address is
    // never instantiated for DREG here.
    if constexpr (Dst == DREG) set_dreg<S>(rx(st), v);
    else write_sized<S>(st, ea_address<Dst, S>(st, rx(st)), v);
    // The flags follow the value that was moved, at the operand size, and not the full destination
    // register.
    flags_logical<S>(v);
}

// An address register is always written whole, so a word operand is sign-extended: 0x8000 arrives
// as 0xffff8000. The assignment comes after the read, so in MOVEA.L (A0)+,A0 the loaded value
// replaces the incremented address. No flag is touched, which is the difference from op_move.
template <int S, Ea M> [[gnu::always_inline]] inline void op_movea(RunState& st) { areg(rx(st)) = sign_extend(S, ea_read<M, S>(st, ry(st))); }

// The operand is part of the opcode itself, so nothing further is fetched from the instruction
// stream.
[[gnu::always_inline]] inline void op_moveq(RunState& st)
{
    // The cast to int8_t keeps the low byte and gives it a sign: 0x7f stays 0x0000007f, and 0x80
    // becomes 0xffffff80. All 32 bits of the register are replaced.
    uint32_t v = uint32_t(int32_t(int8_t(st.ir)));
    dreg(rx(st)) = v;
    flags_logical<4>(v);
}

// Shared last step of the moves from SR and from CCR. Both store a full word, even though the
// condition codes fill only a byte.
template <Ea M> [[gnu::always_inline]] inline void store_word(RunState& st, uint32_t v)
{
    // The word form of set_dreg is used so that the upper half of the data register survives.
    if constexpr (M == DREG) set_dreg<2>(ry(st), v);
    else m68k_write_16(st, ea_address<M, 2>(st, ry(st)), v);
}

// Reading SR is open to user code on the 68000 only; later models make it privileged, and there
// op_move_from_ccr is the form left to user programs.
template <Ea M> [[gnu::always_inline]] inline void op_move_from_sr(RunState& st)
{
    // The mask leaves any model bit other than the 68000 one, so the supervisor test applies only
    // when such a bit is set. On a plain 68000 the condition is false whatever flag_s holds.
    if ((m68k_cpu.cpu_model & ~M68K_MODEL_68000) && !m68k_cpu.flag_s) {
        // Leaving here means the destination address is never formed, so a predecrement or
        // postincrement register keeps its value when the exception is taken.
        call_out(st, &m68k_exception_privilege_violation);
        return;
    }
    store_word<M>(st, m68k_get_sr());
}

// Needs no supervisor mode, in contrast to op_move_from_sr, because it exposes the condition codes
// and not the system byte.
template <Ea M> [[gnu::always_inline]] inline void op_move_from_ccr(RunState& st)
{
    // The instruction does not exist on the 68000, so the model test raises an illegal instruction
    // there before the operand address is formed.
    if (!(m68k_cpu.cpu_model & M68K_MODELS_FROM_68010)) { call_out(st, &m68k_exception_illegal); return; }
    store_word<M>(st, m68k_get_ccr());
}

// The operand is a word although the condition codes are a byte, so (An)+ and -(An) step by two
// here. No privilege test is needed, since the system byte is out of reach of this instruction.
template <Ea M> [[gnu::always_inline]] inline void op_move_to_ccr(RunState& st) { m68k_set_ccr(ea_read<M, 2>(st, ry(st))); }

// Privileged on every model, unlike the read in op_move_from_sr.
template <Ea M> [[gnu::always_inline]] inline void op_move_to_sr(RunState& st)
{
    // The test precedes the operand read, so a refused instruction neither accesses memory nor
    // steps an address register.
    if (!m68k_cpu.flag_s) {
        call_out(st, &m68k_exception_privilege_violation);
        return;
    }
    // The operand is an argument and is therefore read completely before call_out is entered. That
    // order matters because a new SR can change the mode and with it the stack pointer that A7
    // stands for.
    call_out(st, &m68k_set_sr, ea_read<M, 2>(st, ry(st)));
}

// MOVE An,USP (ToUsp) and MOVE USP,An
template <bool ToUsp> [[gnu::always_inline]] inline void op_move_usp(RunState& st)
{
    // Both directions are privileged, and the test comes before either register is changed.
    if (!m68k_cpu.flag_s) {
        call_out(st, &m68k_exception_privilege_violation);
        return;
    }
    // In supervisor mode A7 holds a supervisor stack pointer, so the user one rests in
    // sp_slots[0]. The supervisor test above is what makes this slot the current value; op_movec
    // reaches the same slot through code 0x800.
    if constexpr (ToUsp) m68k_cpu.sp_slots[0] = areg(ry(st));
    else areg(ry(st)) = m68k_cpu.sp_slots[0];
}

// MOVEC Rc,Rn (ToControl false) and MOVEC Rn,Rc
template <bool ToControl> [[gnu::always_inline]] inline void op_movec(RunState& st)
{
    // The alias also serves the pointers formed below, which refer straight into the global state.
    M68kCpuState& c = m68k_cpu;
    // The model is tested before the privilege, so a 68000 reports an illegal instruction in user
    // mode as well, not a privilege violation.
    if (!(c.cpu_model & M68K_MODELS_FROM_68010)) { call_out(st, &m68k_exception_illegal); return; }
    if (!c.flag_s) { call_out(st, &m68k_exception_privilege_violation); return; }
    // The extension word is fetched only after both tests, so a refused instruction has not
    // consumed it.
    uint32_t ext = m68k_fetch_imm_16(st);
    // The top four bits number all sixteen registers in one row, data registers first and address
    // registers from 8. The index stays within 0 to 15 because the fetched word has 16 bits:
    // 0xf801 gives dar[15] with control code 0x801, which is vbr.
    uint32_t& rn = c.dar[ext >> 12];
    uint32_t code = ext & 0xfff;
    // A null pointer stands for a code that is unknown or that this model lacks; both end in the
    // same exception below.
    uint32_t* place = nullptr;
    switch (code) {
    case 0x000: place = &c.sfc; break;
    case 0x001: place = &c.dfc; break;
    // The instruction runs only in supervisor mode, so the user stack pointer is in its slot and
    // never in dar[15] at this point.
    case 0x800: place = &c.sp_slots[0]; break;
    case 0x801: place = &c.vbr; break;
    // On a model before the 68020 the case matches but leaves the pointer null, so the code counts
    // as unknown.
    case 0x002: if (is_68020()) place = &c.cacr; break;
    case 0x802: if (is_68020()) place = &c.caar; break;
    // The master stack pointer is A7 itself while flag_m is set, and its slot holds a stale copy
    // then; with flag_m clear the slot is the current value. The next case is the mirror image for
    // the interrupt stack pointer, so exactly one of the two codes refers to dar[15] at a time.
    case 0x803: if (is_68020()) place = c.flag_m ? &c.dar[15] : &c.sp_slots[6]; break;
    case 0x804: if (is_68020()) place = c.flag_m ? &c.sp_slots[4] : &c.dar[15]; break;
    default: break;
    }
    // This test has to come before either direction uses the pointer. The extension word has been
    // consumed by now, which differs from the two refusals above.
    if (!place) {
        call_out(st, &m68k_exception_illegal);
        return;
    }
    if constexpr (ToControl) {
        // The value is copied so that it can be narrowed without changing the general register it
        // came from.
        uint32_t v = rn;
        // The function code registers hold three bits, so 0xffffffff is stored as 7. Comparing the
        // pointer picks out these two; the other control registers take the full 32 bits.
        if (place == &c.sfc || place == &c.dfc) v &= 7;
        *place = v;
    } else {
        // The whole register is replaced, for address and data registers alike, and no flags
        // change.
        rn = *place;
    }
}

// Gives the part of the MOVEM cost that grows with the register count; the base cost stands in the
// row table. The per-register cost is a power of two kept as its logarithm, so a shift replaces a
// multiplication: with a logarithm of 3, four registers cost 4 << 3 = 32 cycles. An empty list
// costs nothing extra.
template <int S> inline int movem_cycles(int count)
{
    return count << (S == 2 ? m68k_cpu.movem_w_cycle_log2 : m68k_cpu.movem_l_cycle_log2);
}

// MOVEM registers to memory
template <int S, Ea M> [[gnu::always_inline]] inline void op_movem_rm(RunState& st)
{
    // The register list directly follows the opcode, ahead of any extension words of the address,
    // so it must be fetched before ea_address runs.
    uint32_t list = m68k_fetch_imm_16(st);
    // Counted now because the loops below clear the list bit by bit until it is zero.
    const int count = std::popcount(list);
    // The registers in the order of the list's bits, lowest first.
    if constexpr (M == PREDEC) {
        // The address is stepped in a local copy and An is written back once at the end. If An is
        // itself in the list, the value stored is therefore the one it had before the instruction.
        uint32_t a = areg(ry(st));
        // The expression list & (list - 1) clears the lowest set bit, so the loop runs once per
        // listed register and not at all for an empty list.
        for (; list; list &= list - 1) {
            // The step comes before the store, so the first register lands just below the starting
            // address.
            a -= S;
            // With predecrement the list is reversed: bit 0 means A7 and bit 15 means D0. A list
            // of 0x8001 stores dar[15] first and dar[0] below it, which leaves the registers in
            // ascending order in memory, as the postincrement load expects them.
            write_sized<S>(st, a, m68k_cpu.dar[15 - std::countr_zero(list)]);
        }
        // An ends at the lowest address written, or unchanged for an empty list.
        areg(ry(st)) = a;
    } else {
        // For the other modes the address is formed once and then advanced locally, so no address
        // register is modified.
        uint32_t a = ea_address<M, S>(st, ry(st));
        for (; list; list &= list - 1) {
            // Here bit 0 means D0 and bit 15 means A7, the opposite of the predecrement branch.
            write_sized<S>(st, a, m68k_cpu.dar[std::countr_zero(list)]);
            a += S;
        }
    }
    // Charged after the transfers, on top of the fixed cycles of the row.
    st.icount -= movem_cycles<S>(count);
}

// MOVEM memory to registers; words are sign-extended into the whole register.
template <int S, Ea M> [[gnu::always_inline]] inline void op_movem_mr(RunState& st)
{
    // As in op_movem_rm, the list comes before the extension words of the address.
    uint32_t list = m68k_fetch_imm_16(st);
    // Taken before the loop, which uses the list up.
    const int count = std::popcount(list);
    // Postincrement starts from the plain register, because ea_address would step An by a single
    // operand, while the real step depends on how many registers are listed.
    uint32_t a = M == POSTINC ? areg(ry(st)) : ea_address<M, S>(st, ry(st));
    for (; list; list &= list - 1) {
        // Operands relative to the program counter are read through their own access path; the
        // other modes use the ordinary data read.
        uint32_t v = (M == PCDISP || M == PCINDEX) ? read_pcrel_sized<S>(st, a) : read_sized<S>(st, a);
        // A word fills the whole register even when it is a data register: 0xfffe becomes
        // 0xfffffffe. This differs from op_move, which keeps the upper half. The bits count from
        // D0 upward in every mode of this direction.
        m68k_cpu.dar[std::countr_zero(list)] = sign_extend(S, v);
        a += S;
    }
    // Written after the loop, so if An is in the list, the final address replaces the value just
    // loaded into it. With three longs from 0x2000, An ends at 0x200c.
    if constexpr (M == POSTINC) areg(ry(st)) = a;
    // The same charge per register as for the store direction.
    st.icount -= movem_cycles<S>(count);
}

// Transfers a word or long as separate bytes at every second address, highest byte first, which
// suits 8-bit devices wired to one half of a 16-bit bus. The flags stay as they are.
template <int S, bool ToReg> [[gnu::always_inline]] inline void op_movep(RunState& st)
{
    // The displacement is a signed word, so 0xfffe addresses two bytes below An. An itself is not
    // changed.
    uint32_t a = areg(ry(st)) + uint32_t(int32_t(int16_t(m68k_fetch_imm_16(st))));
    // A reference, so the long load can assign through it and the store can read from it.
    uint32_t& d = dreg(rx(st));
    if constexpr (ToReg) {
        uint32_t v = 0;
        // Each byte pushes the earlier ones up by eight bits: bytes 0x11, 0x22, 0x33, 0x44 at a,
        // a+2, a+4 and a+6 give 0x11223344.
        for (int i = 0; i < S; ++i) v = (v << 8) | m68k_read_8(st, a + 2 * i);
        // The word form must leave the upper half of the register alone, while the long form
        // replaces all of it.
        if constexpr (S == 2) set_dreg<2>(rx(st), v);
        else d = v;
    } else {
        // The shift runs from the top byte of the operand down to zero: for a word it is 8 and
        // then 0, for a long 24, 16, 8 and 0.
        for (int i = 0; i < S; ++i) m68k_write_8(st, a + 2 * i, (d >> (8 * (S - 1 - i))) & 0xff);
    }
}

// MOVES: no separate address spaces exist, so it moves like MOVE between Rn and the operand.
template <int S, Ea M> [[gnu::always_inline]] inline void op_moves(RunState& st)
{
    // The same order of tests as in op_movec: model first, then privilege, and only then the
    // extension word.
    M68kCpuState& c = m68k_cpu;
    if (!(c.cpu_model & M68K_MODELS_FROM_68010)) { call_out(st, &m68k_exception_illegal); return; }
    if (!c.flag_s) { call_out(st, &m68k_exception_privilege_violation); return; }
    // This word holds the register number and the direction, and it stands before the extension
    // words of the address, so it is fetched first.
    uint32_t ext = m68k_fetch_imm_16(st);
    // The top four bits select any of the sixteen registers, address registers from 8 on, so bit
    // 15 tells the two kinds apart further down.
    uint32_t& rn = c.dar[ext >> 12];
    // The address is formed before rn is used. Since rn is a reference, a store whose register is
    // also stepped by the addressing mode sends the stepped value.
    uint32_t a = ea_address<M, S>(st, ry(st));
    // Only the models in this mask pay the surcharge applied at the end; the direction and size
    // can still cancel it.
    bool charged = c.cpu_model & M68K_MODELS_020;
    // Bit 11 set means register to memory, clear means memory to register.
    if (ext & 0x800) {
        write_sized<S>(st, a, rn);
        // A store keeps the surcharge only for longs; the load branches leave it in place for
        // every size.
        charged &= S == 4;
    } else if (ext & 0x8000) {
        // An address register takes the value sign-extended to 32 bits, as in MOVEA.
        rn = sign_extend(S, read_sized<S>(st, a));
    } else {
        // A data register keeps the bits above the operand size: loading the byte 0x7f into
        // 0x12345678 gives 0x1234567f.
        uint32_t m = size_mask(S);
        rn = (rn & ~m) | read_sized<S>(st, a);
    }
    // The row table holds one fixed count per model, so the cost that depends on the extension
    // word has to be taken off here.
    if (charged) st.icount -= 2;
}

// Stores the address itself; the operand is not read and no flags change. The size argument has no
// effect on the result, as the modes with a row for this instruction do not step a register.
template <Ea M> [[gnu::always_inline]] inline void op_lea(RunState& st) { areg(rx(st)) = ea_address<M, 4>(st, ry(st)); }
// The address is computed as an argument, hence before the push lowers A7. PEA 4(A7) with A7 at
// 0x1000 pushes 0x1004 to 0x0ffc.
template <Ea M> [[gnu::always_inline]] inline void op_pea(RunState& st) { m68k_push_32(st, ea_address<M, 4>(st, ry(st))); }

// Names which register files the two operands come from. In the mixed kind the first operand is
// the data register and the second the address register.
enum ExgKind : int { EXG_DD, EXG_AA, EXG_DA };

// Exchanges all 32 bits and leaves the flags alone.
template <ExgKind K> [[gnu::always_inline]] inline void op_exg(RunState& st)
{
    // The conditional yields a reference, not a copy, because both arms are references of the same
    // type; the swap below writes through it.
    uint32_t& a = K == EXG_AA ? areg(rx(st)) : dreg(rx(st));
    uint32_t& b = K == EXG_DD ? dreg(ry(st)) : areg(ry(st));
    // The temporary also covers the case where both operands name the same register, which then
    // keeps its value.
    uint32_t t = a;
    a = b;
    b = t;
}

// S is the size of the result, not of the source: 2 widens a byte to a word, 4 widens a word to a
// long. Going from byte to long therefore takes both in turn, or op_extb.
template <int S> [[gnu::always_inline]] inline void op_ext(RunState& st)
{
    uint32_t& d = dreg(ry(st));
    if constexpr (S == 2) {
        // The sign extension yields 32 bits, so it is cut to 16 before it is joined with the
        // untouched upper half: 0x12345680 becomes 0x1234ff80.
        d = (d & 0xffff0000u) | (uint32_t(int32_t(int8_t(d))) & 0xffff);
        flags_logical<2>(d);
    } else {
        // Bit 15 is copied through the upper half, whose old content is lost: 0x1234ff80 becomes
        // 0xffffff80.
        d = uint32_t(int32_t(int16_t(d)));
        flags_logical<4>(d);
    }
}

// Widens a byte to a long in one step, where op_ext needs two.
[[gnu::always_inline]] inline void op_extb(RunState& st)
{
    // Present from the 68020 on; other models raise an illegal instruction with the register
    // unchanged.
    if (!is_68020()) { call_out(st, &m68k_exception_illegal); return; }
    uint32_t& d = dreg(ry(st));
    // Only the low byte of the old value counts: 0x12345680 becomes 0xffffff80, and 0x1234567f
    // becomes 0x0000007f.
    d = uint32_t(int32_t(int8_t(d)));
    flags_logical<4>(d);
}

// Exchanges the halves of one data register.
[[gnu::always_inline]] inline void op_swap(RunState& st)
{
    uint32_t& d = dreg(ry(st));
    // Both shifts use the old value, and each one drops the half that the other keeps: 0x12345678
    // becomes 0x56781234.
    d = (d << 16) | (d >> 16);
    // The flags describe the full 32-bit result, so the sign comes from what was bit 15 before the
    // exchange.
    flags_logical<4>(d);
}

// LINK An,#d (A7 pushes its own lowered value)
template <int S, bool A7> [[gnu::always_inline]] inline void op_link(RunState& st)
{
    // The form with a long displacement needs a 68020. The test comes before the push, so the
    // stack is untouched when the exception is raised.
    if constexpr (S == 4)
        if (!is_68020()) { call_out(st, &m68k_exception_illegal); return; }
    if constexpr (A7) {
        // A7 is lowered first and then stored, so the saved value is the lowered one: from 0x1000
        // the word at 0x0ffc receives 0x0ffc. Pushing through the general branch would evaluate
        // the register before the push and save 0x1000.
        m68k_cpu.dar[15] -= 4;
        m68k_write_32(st, m68k_cpu.dar[15], m68k_cpu.dar[15]);
    } else {
        // The old An goes onto the stack first, and then An takes the address of that saved copy,
        // which makes it the frame pointer that op_unlk relies on.
        m68k_push_32(st, areg(ry(st)));
        areg(ry(st)) = m68k_cpu.dar[15];
    }
    // A word displacement is sign-extended, while a long one is used as it is.
    uint32_t d = S == 2 ? uint32_t(int32_t(int16_t(m68k_fetch_imm_16(st)))) : m68k_fetch_imm_32(st);
    // The displacement counts from the address of the saved register, and a negative one reserves
    // space: from 0x1000 the push gives 0x0ffc, and a displacement of -8 then gives 0x0ff4.
    m68k_cpu.dar[15] += d;
}

// Undoes op_link: drops the local space and restores the saved frame pointer.
template <bool A7> [[gnu::always_inline]] inline void op_unlk(RunState& st)
{
    if constexpr (A7) {
        // The loaded value becomes A7 directly, with no further step of four, since the pointer
        // and the register being restored are the same one.
        m68k_cpu.dar[15] = m68k_read_32(st, m68k_cpu.dar[15]);
    } else {
        // Moving A7 back to the frame has to come first, because the pull reads the saved An from
        // there. With An at 0x0ffc, the pull reads 0x0ffc and leaves A7 at 0x1000, its value
        // before the matching link.
        m68k_cpu.dar[15] = areg(ry(st));
        areg(ry(st)) = m68k_pull_32(st);
    }
}

} // namespace m68kovik
