// Opcode line 4 apart from the moves of SR, LEA, PEA, TST and MOVEM: NEGX, CLR, NEG, NOT, NBCD, TAS, SWAP,
// EXT, CHK, TRAP, TRAPV, MOVE USP, RESET, NOP, STOP, RTE, RTS, RTR, JSR and JMP.
#pragma once

#include "cpu/m68000/m68000_alu.h"
#include "cpu/m68000/m68000_rows.h"

namespace m68000 {

enum class UnaryOp { NegateExtended, Clear, Negate, Not };

template <UnaryOp Op> struct Unary {
    template <class S, int M> static void run(uint32_t opcode)
    {
        const Operand<S, M> operand(opcode & 7);
        if constexpr (Op == UnaryOp::Clear) {
            // No read: a memory-mapped register sees only the write.
            operand.write(0);
            ctx.ccr_flags = FLAG_Z;
        } else if constexpr (Op == UnaryOp::NegateExtended) {
            operand.write(alu_extended<S, true>(0, operand.read()));
        } else if constexpr (Op == UnaryOp::Negate) {
            operand.write(alu<AluOp::Sub, S>(0, operand.read()));
        } else {
            const uint32_t result = ~operand.read() & S::mask;
            set_logic_flags<S>(result);
            operand.write(result);
        }
    }
    template <class S, int M> static constexpr int cycles() { return base_plus_ea<S, M, 4, 6>(); }
};

// NBCD: SBCD from 0, except that N is bit 7 of the result (N is the decimal borrow in SBCD).
struct NegateDecimal {
    template <class S, int M> static void run(uint32_t opcode)
    {
        const Operand<Byte, M> operand(opcode & 7);
        const uint32_t result = subtract_decimal(0, operand.read());
        ctx.ccr_flags = (ctx.ccr_flags & ~FLAG_N) | (result & FLAG_N);
        operand.write(result);
    }
    template <class S, int M> static constexpr int cycles() { return M == EA_DN ? 6 : 8 + ea_cycles<Byte>(M); }
};

struct TestAndSet {
    template <class S, int M> static void run(uint32_t opcode)
    {
        const Operand<Byte, M> operand(opcode & 7);
        const uint32_t value = operand.read();
        set_logic_flags<Byte>(value);
        operand.write(value | 0x80);
    }
    template <class S, int M> static constexpr int cycles() { return M == EA_DN ? 4 : 14 + ea_cycles<Byte>(M); }
};

struct Swap {
    static void run(uint32_t opcode)
    {
        uint32_t& dn = D(opcode & 7);
        dn = (dn >> 16) | (dn << 16);
        set_logic_flags<Long>(dn);
    }
};

template <class S> struct Extend {
    static void run(uint32_t opcode)
    {
        const uint32_t reg = opcode & 7;
        if constexpr (S::bytes == 2) {
            write_data_reg<Word>(reg, sign_extend8(D(reg)));
            set_logic_flags<Word>(D(reg));
        } else {
            D(reg) = sign_extend16(D(reg));
            set_logic_flags<Long>(D(reg));
        }
    }
};

// CHK: traps (vector 6, next instruction stacked) when Dn.W < 0 (N set) or Dn.W > bound (N clear).
// Without a trap N, and always Z, V and C (all undefined in the manual) are cleared, as the chip does;
// X is unchanged. It does not record the previous PC, though it may read memory.
struct CheckBounds {
    static constexpr bool records_ppc = false;
    static constexpr bool charges_itself = true;
    template <class S, int M> static void run(uint32_t opcode)
    {
        const int32_t bound = static_cast<int16_t>(Operand<Word, M>(opcode & 7).read());
        const int32_t value = static_cast<int16_t>(D((opcode >> 9) & 7));
        ctx.ccr_flags = value < 0 ? FLAG_N : 0;
        if (value < 0 || value > bound)
            raise_exception(6, cycles<S, M>());
        else
            m68k_icount -= cycles<S, M>();
    }
    template <class S, int M> static constexpr int cycles() { return M == EA_IMM ? 10 : 10 + ea_cycles<Word>(M); }
};

struct Trap {
    static void run(uint32_t opcode)
    {
        m68000_exception(32 + (opcode & 15));
        end_slice_at_zero();
    }
};

struct TrapOnOverflow {
    static constexpr int charge = 4;
    static constexpr bool charges_itself = true;
    static void run(uint32_t)
    {
        if (ctx.ccr_flags & FLAG_V)
            raise_exception(7, charge);
        else
            m68k_icount -= charge;
    }
};

template <bool ToUsp> struct MoveUsp {
    static constexpr int charge = 4;
    static constexpr bool charges_itself = true;
    static void run(uint32_t opcode)
    {
        if (privilege_violation(charge))
            return;
        if constexpr (ToUsp) ctx.usp = A(opcode & 7);
        else A(opcode & 7) = ctx.usp;
        m68k_icount -= charge;
    }
};

// RESET: reads the next opcode word, then calls the board's hook, if one is installed (the hook may move
// the PC, the flags or the opcode base, and sees the counter before the charge). The word read before the
// hook runs next, without the counter test, so the slice ends only after it. A chain of RESETs is taken
// here one by one, not by recursion.
struct ResetDevices {
    static constexpr bool records_ppc = true;
    static constexpr bool continues_itself = true;
    static constexpr bool charges_itself = true;
    static constexpr int charge = 132;
    static void run(uint32_t, int)
    {
        for (;;) {
            if (privilege_violation(charge))
                return;
            const uint32_t next = fetch16();
            ctx.pc -= 2;
            if (ctx.reset_hook_cell && *ctx.reset_hook_cell) {
                (*ctx.reset_hook_cell)();
                opcode_page = NO_OPCODE_PAGE;
            }
            ctx.pc += 2;
            m68k_icount -= charge;
            const M68000Handler handler = m68000_jump_table[next];
            if (handler != &fixed_handler<ResetDevices, charge>) {
                handler(next, ctx.pc, m68k_icount, 1);
                return;
            }
            record_ppc();
        }
    }
};

struct NoOperation {
    static void run(uint32_t) {}
};

// STOP: loads SR; a level the new mask lets through is taken at once (STOP then costs nothing), otherwise
// the CPU stops and the slice ends.
struct Stop {
    static constexpr int charge = 4;
    static constexpr bool charges_itself = true;
    static void run(uint32_t)
    {
        if (privilege_violation(charge))
            return;
        load_sr(fetch16());
        const uint32_t level = ctx.irq_state & 7;
        if (level == 7 || (level != 0 && level > (ctx.sr_high & 7))) {
            m68000_check_irq();
            return;
        }
        ctx.irq_state |= M68000_IRQ_STOPPED;
        m68k_icount = -charge;
    }
};

// RTE: a pending level is checked against the new mask at once, even when the charge has spent the slice;
// the privilege-violation path ends with the same check.
struct ReturnFromException {
    static constexpr bool records_ppc = true;
    static constexpr bool charges_itself = true;
    static constexpr int charge = 20;
    static void run(uint32_t)
    {
        if (!privilege_violation(charge)) {
            const uint32_t sr = read<Word>(A(7));
            const uint32_t target = read<Long>(A(7) + 2);
            A(7) += 6;
            load_sr(sr);
            jump(target);
            m68k_icount -= charge;
        }
        if (ctx.irq_state & 7)
            m68000_check_irq();
    }
};

struct ReturnFromSubroutine {
    static constexpr bool records_ppc = true;
    static constexpr int charge = 16;
    static constexpr bool charges_itself = true;
    static constexpr bool continues_itself = true;
    static void run(uint32_t, int chain_left)
    {
        const uint32_t target = read<Long>(A(7));
        A(7) += 4;
        jump_and_continue(target, charge, chain_left);
    }
};

struct ReturnAndRestoreCcr {
    static constexpr bool records_ppc = true;
    static void run(uint32_t)
    {
        const uint32_t ccr = read<Word>(A(7));
        const uint32_t target = read<Long>(A(7) + 2);
        A(7) += 6;
        set_ccr(ccr);
        jump(target);
    }
};

struct JumpToSubroutine {
    static constexpr bool continues_itself = true;
    template <class S, int M> static void run(uint32_t opcode, int chain_left)
    {
        const uint32_t target = ea_address<Long, M>(opcode & 7);
        push32(return_address());
        jump_and_continue(target, cycles<S, M>(), chain_left);
    }
    template <class S, int M> static constexpr int cycles()
    {
        switch (M) {
        case EA_IND: return 24;
        case EA_D16: case EA_ABSW: case EA_PCD16: return 30;
        case EA_D8X: return 36;
        case EA_ABSL: return 34;
        default: return 32;   // d8(PC,Xn)
        }
    }
};

struct Jump {
    static constexpr bool continues_itself = true;
    template <class S, int M> static void run(uint32_t opcode, int chain_left)
    {
        jump_and_continue(ea_address<Long, M>(opcode & 7), cycles<S, M>(), chain_left);
    }
    template <class S, int M> static constexpr int cycles() { return JumpToSubroutine::cycles<S, M>() - 8; }
};

constexpr void add_miscellaneous_rows(OpcodeRows& rows)
{
    add_ea_sizes<Unary<UnaryOp::NegateExtended>>(rows, 0xFFC0, 0x4000, DataAlterableModes{});
    add_ea_sizes<Unary<UnaryOp::Clear>>(rows, 0xFFC0, 0x4200, DataAlterableModes{});
    add_ea_sizes<Unary<UnaryOp::Negate>>(rows, 0xFFC0, 0x4400, DataAlterableModes{});
    add_ea_sizes<Unary<UnaryOp::Not>>(rows, 0xFFC0, 0x4600, DataAlterableModes{});
    add_ea<NegateDecimal, Byte>(rows, 0xFFC0, 0x4800, DataAlterableModes{});
    add_ea<TestAndSet, Byte>(rows, 0xFFC0, 0x4AC0, DataAlterableModes{});
    add_fixed<Swap, 4>(rows, 0xFFF8, 0x4840);
    add_fixed<Extend<Word>, 4>(rows, 0xFFF8, 0x4880);
    add_fixed<Extend<Long>, 4>(rows, 0xFFF8, 0x48C0);
    add_fixed<Extend<Long>, 4>(rows, 0xFFF8, 0x49C0);   // undefined on the 68000; acts as EXT.L
    add_ea<CheckBounds, Word>(rows, 0xF1C0, 0x4180, DataModes{});
    add_fixed<Trap, 0>(rows, 0xFFF0, 0x4E40);
    add_charged<MoveUsp<true>>(rows, 0xFFF8, 0x4E60);
    add_charged<MoveUsp<false>>(rows, 0xFFF8, 0x4E68);
    add_charged<ResetDevices>(rows, 0xFFFF, 0x4E70);
    add_fixed<NoOperation, 4>(rows, 0xFFFF, 0x4E71);
    add_charged<Stop>(rows, 0xFFFF, 0x4E72);
    add_charged<ReturnFromException>(rows, 0xFFFF, 0x4E73);
    add_charged<ReturnFromSubroutine>(rows, 0xFFFF, 0x4E75);
    add_charged<TrapOnOverflow>(rows, 0xFFFF, 0x4E76);
    add_fixed<ReturnAndRestoreCcr, 20>(rows, 0xFFFF, 0x4E77);
    add_ea<JumpToSubroutine, Long>(rows, 0xFFC0, 0x4E80, ControlModes{});
    add_ea<Jump, Long>(rows, 0xFFC0, 0x4EC0, ControlModes{});
}

} // namespace m68000
