// The unprefixed opcode table, HALT, EI and the busy-loop shortcuts.
#include "cpu/z80/z80_ops.h"

using namespace z80;

#define Z80_MAIN_HANDLER(h, l) \
    void z80_op_main_##h##l() { main_instruction<USE_HL, 0x##h##l>(on_globals); }
Z80_HEX_ALL(Z80_MAIN_HANDLER)
#undef Z80_MAIN_HANDLER

namespace z80 {

#define Z80_MAIN_ENTRY(h, l) z80_op_main_##h##l,
const Z80OpHandler main_table[256] = {Z80_HEX_ALL(Z80_MAIN_ENTRY)};
#undef Z80_MAIN_ENTRY

void run_step_outside_page(const uint8_t* main_cycles)
{
    const uint8_t op = fetch_opcode();
    z80_icount -= main_cycles[op];
    main_table[op]();
}

void execute_halt()
{
    Z.pc.w.l--;   // stay on the HALT byte: every pass of the loop executes it again
    Z.halt = 1;
    // Right after EI a pending interrupt comes in first. The passes are skipped only over a HALT byte of the
    // served range: one read through the bus is read again on every pass, and a handler that reading it let an
    // interrupt in has moved the PC to other code.
    if (z80_after_ei || !opcode_range_holds(Z.pc.w.l, Z.pc.w.l) || read_opcode(Z.pc.w.l) != 0x76)
        return;
    // The rest of the slice in the passes the loop would run, each the HALT byte alone (not a prefix before it)
    // at what its table charges, the last one overrunning the slice as a stepped pass would.
    settle_pass();
    if (z80_icount <= 0)
        return;
    const int per_pass = pass_cycles(cycles(Z80_CYCLES_MAIN, 0x76));
    const int passes = z80_icount / per_pass + (z80_icount % per_pass != 0);
    Z.r = static_cast<uint8_t>(Z.r + passes);
    z80_icount = static_cast<int>(z80_icount - int64_t{passes} * per_pass);
    Z.prev_pc = Z.pc.d;
}

void execute_ei()
{
    if (Z.iff1) {
        Z.iff2 = 1;
        return;
    }
    Z.iff1 = Z.iff2 = 1;
    // Another EI follows: let the loop run it as a step of its own, so memory full of EI bytes cannot hold the
    // execute call. IFF1 stays 0 until the run ends, so no interrupt slips in between. The bases follow the PC
    // first (as the next fetch would move them), so an EI just past the served range is seen too.
    change_pc();
    if (opcode_range_holds(Z.pc.w.l, Z.pc.w.l) && read_opcode(Z.pc.w.l) == 0xFB) {
        Z.iff1 = 0;
        return;
    }
    record_prev_pc_low(Z.pc.w.l);   // EI's own pass wrote the upper half
    Z.r++;
    const uint8_t op = fetch_opcode();
    charge(Z80_CYCLES_MAIN, op);
    // The instruction after EI runs alone: a pending interrupt is accepted right after it.
    if (Z.irq_state || Z.request_irq >= 0) {
        z80_after_ei = 1;
        run_unprefixed_alone(op);
        z80_after_ei = 0;
        z80_accept_interrupt();
    } else {
        run_unprefixed_alone(op);
    }
}

// DEC BC/DE/HL followed by a test of the pair and a jump back to the DEC: skip whole passes of the loop at
// once, each charged what it costs when stepped (the test, the taken jump and the DEC, each at least 1), and
// only while the slice outlasts a pass, so the program sees the same registers, R and cycle count however its
// time is sliced.
void dec_pair_shortcut(Z80Pair& pair, uint8_t dec, uint8_t first_load, uint8_t first_or)
{
    const uint32_t pc = Z.pc.w.l;
    if (z80_after_ei || pair.w.l <= 1 || pc > 0xFFFB)   // right after EI a pending interrupt comes in first
        return;
    if (!opcode_range_holds(pc - 1, pc + 4))
        return;
    const uint8_t o1 = read_opcode(pc), o2 = read_opcode(pc + 1), o3 = read_opcode(pc + 2);
    const bool tests_pair = (o1 == first_load && o2 == first_or) || (o1 == first_load + 1 && o2 == first_or - 1);
    if (!tests_pair)
        return;
    const int test_load = pass_cycles(cycles(Z80_CYCLES_MAIN, o1));
    int per_pass = test_load + pass_cycles(cycles(Z80_CYCLES_MAIN, o2)) + pass_cycles(cycles(Z80_CYCLES_MAIN, dec));
    if (o3 == 0x20 && read_opcode(pc + 3) == 0xFB)
        per_pass += pass_cycles(cycles(Z80_CYCLES_MAIN, 0x20) + cycles(Z80_CYCLES_EXCEPTION, 0x20));
    else if (o3 == 0xC2 && static_cast<uint32_t>(read_arg(pc + 3) | read_arg(pc + 4) << 8) == ((pc - 1) & 0xFFFF))
        per_pass += pass_cycles(cycles(Z80_CYCLES_MAIN, 0xC2));
    else
        return;
    settle_pass();
    // The real pass after the skip must not end the slice after its LD, before the OR sets the flags.
    while (z80_icount - per_pass > test_load) {
        Z.r = static_cast<uint8_t>(Z.r + 4);
        z80_icount -= per_pass;
        if (--pair.w.l == 0)
            break;
    }
}

// JR or JP to itself, or back to a NOP, EI or LD SP,nn just before it: an idle loop, charged in bulk.
void jump_shortcut(uint16_t jump_address, uint8_t opcode)
{
    if (z80_after_ei)
        return;
    const int k = pass_cycles(cycles(Z80_CYCLES_MAIN, opcode));
    const uint16_t target = Z.pc.w.l;
    const uint16_t jump_end = static_cast<uint16_t>(jump_address + (opcode == 0x18 ? 1 : 2));
    if (!opcode_range_holds(target, jump_end))
        return;
    settle_pass();
    auto skip = [](int rest, int per_pass, int instructions) {
        if (rest <= 0)
            return;
        const int n = rest / per_pass;
        Z.r = static_cast<uint8_t>(Z.r + instructions * n);
        z80_icount -= n * per_pass;
    };
    if (target == jump_address) {
        skip(z80_icount, k, 1);
    } else if (target == static_cast<uint16_t>(jump_address - 1)) {
        const uint8_t before = read_opcode(target);
        if (before == 0xFB && !Z.iff1 && (Z.irq_state || Z.request_irq >= 0))
            return;   // that EI lets the pending interrupt in
        // The real EI or NOP after the skip sets what a skipped EI would: each pass costs what stepping costs.
        if (before == 0x00 || before == 0xFB) {
            const int first = pass_cycles(cycles(Z80_CYCLES_MAIN, before));
            skip(z80_icount - first, first + k, 2);
        }
    } else if (target == static_cast<uint16_t>(jump_address - 3) && read_opcode(target) == 0x31) {
        const int first = pass_cycles(cycles(Z80_CYCLES_MAIN, 0x31));
        skip(z80_icount - first, first + k, 2);
    }
}

} // namespace z80
