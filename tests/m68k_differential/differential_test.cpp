// The fast 68000 core against the general core's 68000 model on the same random instruction streams. Every
// difference must come from a place where the two cores follow different rules, listed below with the reason;
// any other difference fails with the instruction and both states.
#include "m68k_differential/differential_run.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

constexpr uint32_t SR_N = 0x8, SR_Z = 0x4, SR_V = 0x2, SR_C = 0x1;

bool served_by_fast_core_only(const M68kStep& s)
{
    const uint32_t op = s.opcode();
    return ((op & 0xF000) == 0x1000 && (op & 0x38) == 0x08)   // MOVE.B from An
           || (op & 0xF0F8) == 0x5008                          // ADDQ.B, SUBQ.B to An
           || (op & 0xF1F8) == 0xB008                          // CMP.B An,Dn
           || (op & 0xFFF8) == 0x49C0                          // 0x49C0-0x49C7 as EXT.L
           || (op & 0xFFF8) == 0x4A48 || (op & 0xFFF8) == 0x4A88   // TST.W An, TST.L An
           || (op & 0xF100) == 0x7100;                         // MOVEQ with bit 8 set
}
bool odd_target(const M68kStep& s) { return s.instruction.jumps && (s.instruction.target & 1); }
bool branch_by_minus_one(const M68kStep& s) { return (s.opcode() & 0xF0FF) == 0x60FF; }
bool loads_sr(const M68kStep& s)
{
    const uint32_t op = s.opcode();
    return (op & 0xFFC0) == 0x46C0 || op == 0x007C || op == 0x027C || op == 0x0A7C || op == 0x4E73 || op == 0x4E72;
}
bool exception_with_trace_set(const M68kStep& s) { return (s.before.sr & 0x8000) && s.fast_took_exception(); }
bool divide_overflow_or_by_zero(const M68kStep& s)
{
    return (s.opcode() & 0xF0C0) == 0x80C0 && ((s.fast().sr & SR_V) || s.fast_took(5));
}
bool decimal_add_subtract(const M68kStep& s) { return (s.opcode() & 0xB1F0) == 0x8100; }
bool check_bound(const M68kStep& s) { return (s.opcode() & 0xF1C0) == 0x4180; }
bool check_bound_in_range(const M68kStep& s) { return check_bound(s) && !s.fast_took(6); }
bool decimal_digit_above_nine(const M68kStep& s)
{
    for (int i = 0; i < s.instruction.decimal_operand_count; i++)
        if ((s.instruction.decimal_operands[i] & 0x0F) > 9 || s.instruction.decimal_operands[i] > 0x99)
            return true;
    return false;
}
bool decimal_pair_digit_above_nine(const M68kStep& s)
{
    return decimal_add_subtract(s) && decimal_digit_above_nine(s);
}
bool negate_decimal_digit_above_nine(const M68kStep& s)
{
    return (s.opcode() & 0xFFC0) == 0x4800 && decimal_digit_above_nine(s);
}
bool negate_decimal_zero(const M68kStep& s)
{
    return (s.opcode() & 0xFFC0) == 0x4800 && s.instruction.decimal_operands[0] == 0 && !(s.before.sr & 0x10);
}
bool unlink_a7(const M68kStep& s) { return s.opcode() == 0x4E5F; }
// OR, AND, SUB, ADD, CMP <ea>,Dn but from an immediate and the long forms from a register (the general core's column
// charges 6 there, the fast core the published 8), and Dn,<ea> to memory (the register forms of Dn,<ea> are the
// decimal, extended and exchange instructions).
bool register_operand_form(uint32_t op)
{
    const uint32_t opmode = (op >> 6) & 7, mode = (op >> 3) & 7;
    if (opmode <= 2)
        return (op & 0x3F) != 0x3C && !(opmode == 2 && mode <= 1);
    return opmode >= 4 && opmode <= 6 && mode >= 2;
}
// Instruction families whose charges both cores take from the published timing (the fast core's rules name no
// other charge for them), so their cycles must agree when no exception is taken.
bool published_charge_on_both(uint32_t op)
{
    const uint32_t size = (op >> 6) & 3, mode = (op >> 3) & 7, line = op >> 12;
    switch (line) {
    case 0x0: {
        const uint32_t operation = (op >> 9) & 7;   // ORI, ANDI, SUBI, ADDI, -, EORI, CMPI
        if (!(op & 0x100) && operation != 4 && operation != 7 && size != 3 && (op & 0x3F) != 0x3C)
            return true;
        if ((op & 0x100) && size != 0 && mode != 1)   // BCHG, BCLR, BSET Dn,<ea>
            return true;
        return (op & 0xFF00) == 0x0800 && size != 0;   // BCHG, BCLR, BSET #n,<ea>
    }
    case 0x1:
    case 0x2:
    case 0x3:   // MOVE but for an immediate source or a -(An) destination
        return (op & 0x3F) != 0x3C && ((op >> 6) & 7) != 4;
    case 0x4:   // NEGX, CLR, NEG, NOT of Dn; TST; NBCD, TAS, SWAP, EXT, LINK, UNLK, NOP, RTS, RTR
        return ((op & 0xF900) == 0x4000 && size != 3 && mode == 0) || ((op & 0xFF00) == 0x4A00 && size != 3) ||
               (op & 0xFFC0) == 0x4800 || ((op & 0xFFC0) == 0x4AC0 && op != 0x4AFC) ||
               (op & 0xFFF8) == 0x4840 || (op & 0xFFF8) == 0x4880 || (op & 0xFFF8) == 0x48C0 ||
               (op & 0xFFF0) == 0x4E50 || op == 0x4E71 || op == 0x4E75 || op == 0x4E77;
    case 0x5:   // ADDQ, SUBQ but for ADDQ.W to An
        return size != 3 && (op & 0xF1F8) != 0x5048;
    case 0x7:   // MOVEQ
        return true;
    case 0x8:
    case 0xC:   // OR, AND <ea>,Dn and Dn,<ea>; SBCD, ABCD, EXG
        return register_operand_form(op) || (op & 0xF1F0) == 0x8100 || (op & 0xF1F0) == 0xC100 ||
               (op & 0xF1F8) == 0xC140 || (op & 0xF1F8) == 0xC148 || (op & 0xF1F8) == 0xC188;
    case 0x9:
    case 0xD:   // SUB, ADD <ea>,Dn and Dn,<ea>; SUBX, ADDX
        return register_operand_form(op) || ((op & 0x0130) == 0x0100 && size != 3);
    case 0xB:   // CMP <ea>,Dn; CMPM
        return (((op >> 8) & 1) == 0 && register_operand_form(op)) || ((op & 0x0130) == 0x0100 && size != 3 && mode == 1);
    case 0xE:   // shifts and rotates but ASL.L #1
        return (size != 3 || !(op & 0x0800)) && (op & 0xFFF8) != 0xE380;
    default:
        return false;
    }
}
bool charges_may_differ(const M68kStep& s) { return s.fast_took_exception() || !published_charge_on_both(s.opcode()); }

constexpr M68kFields sr_bits(uint32_t bits, uint32_t stacked = 0) { return {.sr = bits, .stacked_sr = stacked}; }

// Where the two cores' rules differ; the reason names the rule, the fields are all it decides differently.
const M68kKnownDifference known_differences[] = {
    {"undefined encodings the fast core serves as instructions (MOVE.B from An, ADDQ.B and SUBQ.B to An, CMP.B An,Dn, "
     "0x49C0-0x49C7 as EXT.L, TST.W and TST.L An, MOVEQ with bit 8 set); the general core's 68000 model takes them "
     "as illegal instructions",
     served_by_fast_core_only, M68K_ALL_FIELDS, M68kCore::Fast},
    {"a branch, jump or return to an odd address: the fast core takes the address error, the general core raises "
     "none and goes on at the odd address",
     odd_target, M68K_ALL_FIELDS, M68kCore::Fast},
    {"Bcc, BRA or BSR with displacement byte 0xFF: the fast core branches by -1 (an odd target), the general core "
     "reads it as the 32-bit form, which its 68000 model refuses as illegal",
     branch_by_minus_one, M68K_ALL_FIELDS, M68kCore::Fast},
    {"an SR load (MOVE to SR, ANDI, EORI, ORI to SR, RTE, STOP): the fast core keeps SR bits 14, 12 and 11 as "
     "written, the general core's 68000 model masks them off",
     loads_sr, sr_bits(0x5800), M68kCore::General},
    {"an exception entry with the trace bit set: the fast core leaves T as it was, the general core clears it "
     "(neither takes a trace exception)",
     exception_with_trace_set, sr_bits(0x8000), M68kCore::General},
    {"DIVU, DIVS on overflow or a zero divisor: the fast core clears C, the general core leaves it (also in the SR "
     "the zero-divide exception stacks)",
     divide_overflow_or_by_zero, sr_bits(SR_C, SR_C), M68kCore::Fast},
    {"ABCD, SBCD: the fast core sets N to the decimal carry or borrow, the general core to bit 7 of the result",
     decimal_add_subtract, sr_bits(SR_N), M68kCore::Fast},
    {"ABCD, SBCD with a digit above 9: the manual leaves the result undefined; the fast core's half-carry adjustment "
     "and the general core's digit sums give different bytes and flags",
     decimal_pair_digit_above_nine, {.sr = 0x1F, .memory = true, .register_field = 9}, M68kCore::Fast},
    {"NBCD of a digit above 9: the manual leaves the result undefined; the two cores' adjustments differ",
     negate_decimal_digit_above_nine, {.sr = 0x1F, .memory = true, .register_field = 0}, M68kCore::Fast},
    {"NBCD of 0 with X clear: the fast core takes N from the result (0), the general core's rule for this case "
     "writes nothing and sets N",
     negate_decimal_zero, sr_bits(SR_N), M68kCore::Fast},
    {"CHK: the manual leaves Z, V and C undefined; the fast core clears them, the general core leaves them as they "
     "were (also in the SR the CHK exception stacks)",
     check_bound, sr_bits(SR_Z | SR_V | SR_C, SR_Z | SR_V | SR_C), M68kCore::Fast},
    {"CHK with the register in range: the manual leaves N undefined; the fast core clears it, the general core "
     "leaves it",
     check_bound_in_range, sr_bits(SR_N), M68kCore::Fast},
    {"UNLK A7: the fast core drops the long it reads and leaves A7 + 4, the general core loads A7 from that long",
     unlink_a7, {.registers = M68K_USP | M68K_SSP}, M68kCore::Fast},
    {"cycles of exception entries and of the families outside those both cores time by the published table (immediate "
     "sources, -(An) destinations, effective-address instructions, MOVEM, MOVEP, multiply and divide, branches, the "
     "single-operand memory forms): the fast core charges its own constants, the general core its 68000 cycle column",
     charges_may_differ, {.cycles = true}, M68kCore::Fast},
};

void print_figures(const char* run, const M68kDifferentialReport& report)
{
    std::printf("%s: %llu instructions compared\n", run, (unsigned long long)report.compared);
    for (size_t i = 0; i < std::size(known_differences); i++)
        std::printf("  %8llu  %.90s\n", (unsigned long long)report.counts[i], known_differences[i].rule);
}

void expect_all_explained(uint64_t seed, uint64_t instructions, const char* run)
{
    const M68kDifferentialReport report = run_differential(seed, instructions, known_differences);
    print_figures(run, report);
    EXPECT_EQ(report.unexplained, "");
    EXPECT_EQ(report.compared, instructions);
}

TEST(M68kDifferential, ShortRunHasOnlyKnownDifferences) { expect_all_explained(0x68000, 200000, "short run"); }

// The comparison can fail: a fault one core made, planted after instruction 500, stops the run there with the
// instruction and both states, or, outside the compared windows, at the next sweep of the whole RAM. (Instruction
// 500 of the stream is one whose charge both cores take from the published timing.)
TEST(M68kDifferential, PlantedFaultsFailTheRun)
{
    static const struct {
        const char* fault;
        M68kPlant plant;
        uint64_t compared;
        const char* reported;
    } cases[] = {
        {"a register", [](uint64_t n, M68kStep& step, M68kCorePair&) { if (n == 500) step.after[1].d[3] ^= 0x100; },
         501, "D3 (fast "},
        {"an SR flag", [](uint64_t n, M68kStep& step, M68kCorePair&) { if (n == 500) step.after[0].sr ^= 0x4; },
         501, "SR bits 0004"},
        {"a byte in a compared window",
         [](uint64_t n, M68kStep&, M68kCorePair& pair) { if (n == 500) pair.poke(M68kCore::General, 0x4567, 0x5A); },
         501, "memory from 004567"},
        {"a byte outside the windows",
         [](uint64_t n, M68kStep&, M68kCorePair& pair) { if (n == 500) pair.poke(M68kCore::Fast, 0x300001, 0x5A); },
         4096, "memory at 300001 differs"},
        {"a charge both cores take from the published timing",
         [](uint64_t n, M68kStep& step, M68kCorePair&) {
             if (n == 500 && !charges_may_differ(step))
                 step.cycles[1] += 2;
         },
         0, "cycles (fast "},
    };
    for (const auto& c : cases) {
        const M68kDifferentialReport report = run_differential(0x68000, 10000, known_differences, c.plant);
        if (c.compared) {
            EXPECT_EQ(report.compared, c.compared) << c.fault;
        }
        EXPECT_NE(report.unexplained.find(c.reported), std::string::npos) << c.fault << ": " << report.unexplained;
    }
}

// Every row is needed: the short run without any one of them fails.
TEST(M68kDifferential, EachRowExplainsDifferencesNoOtherRowDoes)
{
    for (size_t i = 0; i < std::size(known_differences); i++) {
        std::vector<M68kKnownDifference> table(std::begin(known_differences), std::end(known_differences));
        table.erase(table.begin() + std::ptrdiff_t(i));
        const M68kDifferentialReport report = run_differential(0x68000, 200000, table);
        EXPECT_NE(report.unexplained, "") << "not needed: " << known_differences[i].rule;
    }
}

TEST(M68kDifferential, DISABLED_LongRunHasOnlyKnownDifferences)
{
    for (uint64_t seed = 1; seed <= 10; seed++)
        expect_all_explained(seed * 0x9E3779B97F4A7C15ull, 2000000, "long run");
}

} // namespace
