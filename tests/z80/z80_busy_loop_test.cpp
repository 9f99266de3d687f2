// Busy-loop shortcuts: delay loops on a register pair and jumps to themselves, charged in bulk.
#include "z80/z80_test_machine.h"

#include <cstring>
#include <string>

namespace {

class Z80BusyLoops : public Z80Machine {};

struct DelayLoopCase {
    const char* name;
    std::initializer_list<uint8_t> loop;   // at 0x0100, starting with the DEC
    int pair;
    unsigned count;
    int slice;
    unsigned expected_count;   // the pair when the slice ends
    int expected_used;
    unsigned expected_r;
};

} // namespace

TEST_F(Z80BusyLoops, DelayLoopSkipsWholeIterations)
{
    const DelayLoopCase cases[] = {
        // DEC leaves 9994; passes of 26 (LD, OR, taken JR and DEC) are skipped while more than 26 are left: 384
        // of them leave 10, and LD, OR and the taken JR end the slice at -10.
        {"BC, JR NZ", {0x0B, 0x78, 0xB1, 0x20, 0xFB}, Z80_IFREG_BC, 1000, 10000, 999 - 384, 10010, 1 + 384 * 4 + 3},
        // The second pattern of DE closed by JP NZ: 24 per pass.
        // DEC leaves 994, 41 skipped passes leave 10, and LD, OR and JP end the slice at -8.
        {"DE, JP NZ", {0x1B, 0x7B, 0xB2, 0xC2, 0x00, 0x01}, Z80_IFREG_DE, 1000, 1000, 999 - 41, 1008,
         1 + 41 * 4 + 3},
        // HL stops at once when the count runs out: the last test and the jump that falls through are real,
        // then HALT burns the 923 cycles left in 231 steps of 4.
        {"HL, runs out", {0x2B, 0x7C, 0xB5, 0x20, 0xFB}, Z80_IFREG_HL, 3, 1000, 0, 1001, 1 + 2 * 4 + 3 + 1 + 231},
        // A pair of 2 becomes 1 by the DEC: too small for the shortcut.
        {"BC of 2", {0x0B, 0x78, 0xB1, 0x20, 0xFB}, Z80_IFREG_BC, 2, 6, 1, 6, 1},
        // Testing another pair than the one decremented is no delay loop.
        {"wrong test", {0x0B, 0x7A, 0xB3, 0x20, 0xFB}, Z80_IFREG_BC, 1000, 6, 999, 6, 1},
    };
    for (const DelayLoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        reset_at(0x0100);
        poke(0x0100, c.loop);
        poke(static_cast<uint16_t>(0x0100 + c.loop.size()), {0x76});   // HALT after the loop
        z80_set_reg(c.pair, c.count);
        EXPECT_EQ(z80_execute(c.slice), c.expected_used);
        EXPECT_EQ(z80_get_reg(c.pair), c.expected_count);
        EXPECT_EQ(z80_get_reg(Z80_IFREG_R), c.expected_r & 0x7F);
    }
}

TEST_F(Z80BusyLoops, DelayLoopEndsWithTheRegistersOfTheSlowPath)
{
    poke(0x0100, {0x0B, 0x78, 0xB1, 0x20, 0xFB, 0x76});
    reset_at(0x0100);
    z80_set_reg(Z80_IFREG_BC, 5000);
    for (int slice = 0; slice < 100 && !z80_get_reg(Z80_IFREG_HALT); ++slice)
        z80_execute(10000);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_HALT), 1u);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_PC), 0x0105u);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_BC), 0u);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_AF), 0x0044u) << "A = B | C = 0: Z and P set by the last OR";
}

struct JumpCase {
    const char* name;
    std::initializer_list<uint8_t> program;   // at 0x0200
    int slice;
    int expected_used;
    unsigned expected_r;
};

TEST_F(Z80BusyLoops, JumpToItselfOrAnIdleLoopIsChargedInBulk)
{
    const JumpCase cases[] = {
        // JR $: 100 left after the first pass, 8 passes of 12 skipped, 4 left; one more real pass ends at -8.
        {"JR to itself", {0x18, 0xFE}, 112, 120, 1 + 8 + 1},
        // JP $: 10 each; 90 left, 9 skipped, 0 left.
        {"JP to itself", {0xC3, 0x00, 0x02}, 100, 100, 1 + 9},
        // NOP then JR back: rest = 88 - 4 = 84, 5 pairs of 16 skipped, 8 left: NOP, JR end at -8.
        {"NOP, JR", {0x00, 0x18, 0xFD}, 104, 112, 2 + 10 + 2},
        // LD SP,nn then JP back: rest = 100 - 10 = 90, 4 pairs of 20 skipped, 20 left: LD SP, JP end at 0.
        {"LD SP, JP", {0x31, 0x00, 0x80, 0xC3, 0x00, 0x02}, 120, 120, 2 + 8 + 2},
        // JR back to an ordinary instruction: no shortcut.
        {"INC A, JR", {0x3C, 0x18, 0xFD}, 32, 32, 4},
    };
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(c.name);
        reset_at(0x0200);
        poke(0x0200, c.program);
        EXPECT_EQ(z80_execute(c.slice), c.expected_used);
        EXPECT_EQ(z80_get_reg(Z80_IFREG_R), c.expected_r);
    }
}

namespace {
int acknowledge_ff(int) { return 0xFF; }
} // namespace

TEST_F(Z80BusyLoops, NoShortcutForTheJumpRightAfterEi)
{
    poke(0x0300, {0xFB, 0x18, 0xFD});   // EI; JR back to the EI
    reset_at(0x0300);
    z80_set_irq_callback(acknowledge_ff);
    z80_set_reg(Z80_IFREG_IM, 1);
    z80_set_reg(Z80_IFREG_SP, 0x8000);
    z80_set_irq_line(0, 1);
    EXPECT_EQ(z80_execute(1000), 1000 + 13)
        << "EI and JR leave 984 for 246 NOPs at 0x38; the entry accepted in the loop is charged at its end";
    EXPECT_EQ(peek16(0x7FFE), 0x0300);
}

namespace {

// Where the program's OUT (n),A after a loop stands when it runs in slices of one size.
int64_t cycles_before_slice;
int slice_cycles;
int64_t cycles_at_out;
unsigned r_at_out;
void note_out(uint16_t, uint8_t)
{
    cycles_at_out = cycles_before_slice + slice_cycles - z80_icount;
    r_at_out = z80_get_reg(Z80_IFREG_R);
}

struct SteppedCostCase {
    const char* name;
    uint16_t address;
    std::initializer_list<uint8_t> loop;   // starting with the DEC, followed by OUT (0),A
    int pair;
    int64_t expected_cycles;               // from the first DEC to the end of the OUT
};

} // namespace

TEST_F(Z80BusyLoops, DelayLoopCostsWhatTheSteppedLoopCosts)
{
    machine.port_write = note_out;
    // BC = 5000: 5000 x (DEC 6 + LD 4 + OR 4) + 4999 taken JR NZ (12) + the last one (7) + OUT (11).
    const int64_t jr_loop = 5000 * 14 + 4999 * 12 + 7 + 11;
    // JP NZ costs 10 taken or not.
    const int64_t jp_loop = 5000 * 14 + 5000 * 10 + 11;
    const SteppedCostCase cases[] = {
        {"BC, JR NZ", 0x0100, {0x0B, 0x78, 0xB1, 0x20, 0xFB}, Z80_IFREG_BC, jr_loop},
        {"DE, JP NZ", 0x0100, {0x1B, 0x7B, 0xB2, 0xC2, 0x00, 0x01}, Z80_IFREG_DE, jp_loop},
        {"HL, JR NZ", 0x0100, {0x2B, 0x7D, 0xB4, 0x20, 0xFB}, Z80_IFREG_HL, jr_loop},
    };
    for (const SteppedCostCase& c : cases) {
        for (int slice : {1, 997, 1'000'000}) {
            SCOPED_TRACE(std::string(c.name) + ", slices of " + std::to_string(slice));
            reset_at(c.address);
            poke(c.address, c.loop);
            poke(static_cast<uint16_t>(c.address + c.loop.size()), {0xD3, 0x00, 0x76});   // OUT (0),A; HALT
            z80_set_reg(c.pair, 5000);
            cycles_before_slice = 0;
            slice_cycles = slice;
            cycles_at_out = -1;
            while (cycles_at_out < 0 && cycles_before_slice < 2 * c.expected_cycles)
                cycles_before_slice += z80_execute(slice);
            EXPECT_EQ(cycles_at_out, c.expected_cycles);
            EXPECT_EQ(r_at_out, (5000 * 4 + 1) & 0x7F) << "four fetches per pass and the OUT";
            EXPECT_EQ(z80_get_reg(c.pair), 0u);
        }
    }
}

namespace {

// What a program shows when run in one slice or one instruction per call: the state when an interrupt is
// acknowledged, and the state when the run ends (compared only where no interrupt came in, whose entry a
// slice charges at its end).
struct LoopObservation {
    int64_t ack_cycle = -1;
    unsigned ack_bc = 0, ack_pc = 0;
    int64_t used = 0;
    Z80Registers registers;
};
int64_t observed_before_slice;
int observed_slice;
LoopObservation* observing;
int note_acknowledge(int)
{
    if (observing->ack_cycle < 0) {
        observing->ack_cycle = observed_before_slice + observed_slice - z80_icount;
        observing->ack_bc = z80_get_reg(Z80_IFREG_BC);
        observing->ack_pc = z80_get_reg(Z80_IFREG_PC);
    }
    return 0xFF;
}

struct LoopSetup {
    const char* name;
    uint16_t address;
    std::initializer_list<uint8_t> program;
    uint16_t start;
    unsigned bc;
    bool line_asserted;          // IRQ asserted with IFF1 clear before the run
    int replaced_opcode;         // -1: the default tables; else its main entry becomes replaced_cycles
    uint8_t replaced_cycles;
    int64_t run;                 // cycles to run at least
};

} // namespace

class Z80ShortcutsAgainstStepping : public Z80Machine {
protected:
    LoopObservation run(const LoopSetup& s, bool stepped)
    {
        static uint8_t main[256];
        reset_at(s.start);
        poke(s.address, s.program);
        if (s.replaced_opcode >= 0) {
            std::memcpy(main, z80_default_cycles[Z80_CYCLES_MAIN], sizeof main);
            main[s.replaced_opcode] = s.replaced_cycles;
            z80_set_cycle_tbl(Z80_CYCLES_MAIN, main);
        }
        LoopObservation seen;
        observing = &seen;
        z80_set_irq_callback(note_acknowledge);
        z80_set_reg(Z80_IFREG_SP, 0x8000);
        z80_set_reg(Z80_IFREG_IM, 1);
        z80_set_reg(Z80_IFREG_BC, s.bc);
        if (s.line_asserted)
            z80_set_irq_line(0, 1);
        observed_before_slice = 0;
        while (observed_before_slice < s.run) {
            observed_slice = stepped ? 1 : static_cast<int>(s.run);
            observed_before_slice += z80_execute(observed_slice);
        }
        seen.used = observed_before_slice;
        seen.registers = Z80Registers::read();
        z80_set_cycle_tbl(Z80_CYCLES_MAIN, const_cast<uint8_t*>(z80_default_cycles[Z80_CYCLES_MAIN]));
        return seen;
    }
};

TEST_F(Z80ShortcutsAgainstStepping, OneSliceShowsWhatSteppingShows)
{
    const LoopSetup cases[] = {
        // The DEC runs right after EI: the pending interrupt comes in after it, with BC 999.
        {"EI then a delay loop", 0x0000, {0xFB, 0x0B, 0x78, 0xB1, 0x20, 0xFB}, 0x0000, 1000, true, -1, 0, 100000},
        // Entered at the JR: the EI it jumps back to lets the pending interrupt in after the next JR.
        {"JR back to EI, line asserted", 0x0300, {0xFB, 0x18, 0xFD}, 0x0301, 0, true, -1, 0, 1000},
        // A skipped EI costs what EI costs, not what NOP costs.
        {"EI, JR under a replaced table", 0x0100, {0xFB, 0x18, 0xFD}, 0x0100, 0, false, 0x00, 9, 1000},
        {"JR back to EI, no interrupt", 0x0300, {0xFB, 0x18, 0xFD}, 0x0301, 0, false, -1, 0, 1000},
        // A slice ending right after LD A,B shows the flags of the OR before it.
        {"delay loop ends after its LD", 0x0100, {0x0B, 0x78, 0xB1, 0x20, 0xFB}, 0x0100, 1000, false, -1, 0, 2608},
        {"delay loop by JP ends after its LD", 0x0100, {0x0B, 0x78, 0xB1, 0xC2, 0x00, 0x01}, 0x0100, 1000, false, -1,
         0, 2602},
        // Under a replaced table a halted pass costs the table's HALT entry, and at least 1 like every pass.
        {"HALT at 7", 0x0100, {0x76}, 0x0100, 0, false, 0x76, 7, 1000},
        {"HALT at 0", 0x0100, {0x76}, 0x0100, 0, false, 0x76, 0, 1000},
        // Behind a prefix the passes after the first run the HALT byte alone.
        {"HALT behind DD", 0x0100, {0xDD, 0x76}, 0x0100, 0, false, -1, 0, 1000},
        {"HALT behind FD at 3", 0x0100, {0xFD, 0x76}, 0x0100, 0, false, 0x76, 3, 1000},
        // Entries of 0 in a loop: each skipped instruction costs at least 1, as stepped.
        {"delay loop, DEC at 0", 0x0100, {0x0B, 0x78, 0xB1, 0x20, 0xFB}, 0x0100, 1000, false, 0x0B, 0, 10000},
        {"delay loop, LD at 0", 0x0100, {0x0B, 0x78, 0xB1, 0x20, 0xFB}, 0x0100, 1000, false, 0x78, 0, 10000},
        {"delay loop, JP at 0", 0x0100, {0x0B, 0x78, 0xB1, 0xC2, 0x00, 0x01}, 0x0100, 1000, false, 0xC2, 0, 10000},
        {"JR to itself at 0", 0x0100, {0x18, 0xFE}, 0x0100, 0, false, 0x18, 0, 1000},
        {"NOP at 0, JR back", 0x0100, {0x00, 0x18, 0xFD}, 0x0100, 0, false, 0x00, 0, 1000},
        {"NOP, JR back at 0", 0x0100, {0x00, 0x18, 0xFD}, 0x0100, 0, false, 0x18, 0, 1000},
        {"LD SP, JP back at 0", 0x0100, {0x31, 0x00, 0x80, 0xC3, 0x00, 0x01}, 0x0100, 0, false, 0xC3, 0, 1000},
    };
    for (const LoopSetup& c : cases) {
        SCOPED_TRACE(c.name);
        const LoopObservation stepped = run(c, true), sliced = run(c, false);
        EXPECT_EQ(sliced.ack_cycle, stepped.ack_cycle);
        EXPECT_EQ(sliced.ack_bc, stepped.ack_bc);
        EXPECT_EQ(sliced.ack_pc, stepped.ack_pc);
        if (stepped.ack_cycle >= 0)
            continue;
        EXPECT_EQ(sliced.used, stepped.used);
        expect_same_registers(sliced.registers, stepped.registers);
    }
}
