// The instructions the 68010 and 68020 add, on the models that have them and on those that refuse them.
#include "m68kovik_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using M68kovik020 = M68kovikTest;

// Runs single instructions from tables of cases, each with its instruction words, a step that
// prepares registers or memory and a step that checks the outcome. run_cases gives each case a
// fresh machine, puts the words at 0x1000, runs one instruction and hands over to the check. The
// state is the global m68k_cpu and the emulated memory, so preparation has to follow the reset.
// Traps and refusals are recognised by the program counter, as the handler of vector v is at
// 0x4000 + 4 * v. Cycle counts and interrupt entry are tested on the fixture directly, outside the
// tables.
struct InstructionCase {
    const char* name;
    // The opcode followed by its extension words, in the order they are fetched.
    std::vector<uint16_t> words;
    // May be null when the defaults from run_cases are enough; check is called without such a test
    // and must be set.
    std::function<void(M68kovikTest&)> prepare;
    std::function<void(M68kovikTest&)> check;
};

// The fixture is passed in because this is a free function; the cases reach its d() and a()
// accessors through the same reference.
void run_cases(M68kovikTest& t, uint32_t type, const std::vector<InstructionCase>& cases)
{
    for (const InstructionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs again for each case, so nothing written by one case is seen by the next. The
        // refused MOVES case depends on this: it expects 0 at 0x2000, where the case before it
        // stored 0xabcd.
        t.SetUp();
        // The model is chosen before the reset, so the reset already runs as that model.
        m68k_select_model(type);
        m68k_reset_cpu();
        uint32_t at = 0x1000;
        for (uint16_t w : c.words) {
            poke16(at, w);
            at += 2;
        }
        // Default operands: A0 points at 0x2000 and A1 at 0x2100. They are set ahead of prepare,
        // so a case can override them.
        m68k_cpu.dar[8] = 0x2000;
        m68k_cpu.dar[9] = 0x2100;
        if (c.prepare) c.prepare(t);
        // An odd address matches no prefetched block, so the words just poked are fetched from
        // memory and not taken from what the reset may have left in the prefetch.
        m68k_cpu.pref_addr = 1;
        // A budget of one cycle is used up by the first instruction, so exactly one runs.
        m68k_execute(1);
        c.check(t);
    }
}

// Stores the bytes in address order from at, which may be odd: a bit-field case starts at 0x1fff
// to reach the byte below A0.
void bytes_at(uint32_t at, std::initializer_list<uint8_t> bytes)
{
    for (uint8_t b : bytes) poke8(at++, b);
}

// The four helpers test the condition codes in the low bits of SR: C is bit 0, V bit 1, Z bit 2
// and N bit 3. They read the current state, so they are meaningful only after the instruction has
// run.
bool z_set() { return m68k_get_sr() & 4; }
bool n_set() { return m68k_get_sr() & 8; }
bool c_set() { return m68k_get_sr() & 1; }
bool v_set() { return m68k_get_sr() & 2; }

// Field offsets count from the most significant bit. In 0x12345678 the field {4:8} skips the first
// hex digit and gives 0x23. In a register the field wraps: inserting 0xab at {28:8} puts a in the
// lowest digit and b in the highest, 0xb000000a. In memory it runs on instead: {28:8} takes the
// last digit of the fourth byte and the first of the fifth, 0x89, and an offset of -8 starts one
// byte below the address.
TEST_F(M68kovik020, BitFields)
{
    // In the extension word, bits 10 to 6 give the offset and bits 4 to 0 the width, with 0
    // meaning 32; bits 11 and 5 say that a data register supplies them instead, as in 0x08a3 for
    // {D2:D3}. N and Z describe the field as it was before a change, so BFSET on a zero register
    // sets Z although the result is all ones. BFFFO answers with a position counted from the
    // register's top bit: for 0x00100000 it is 8 + 3 = 11.
    run_cases(*this, M68K_TYPE_68020, {
        {"BFEXTU D0{4:8},D1", {0xe9c0, 0x1108}, [](auto& t) { t.d(0) = 0x12345678; },
         [](auto& t) { EXPECT_EQ(t.d(1), 0x23u); EXPECT_FALSE(n_set()); EXPECT_FALSE(z_set()); }},
        {"BFEXTS D0{0:4},D1", {0xebc0, 0x1004}, [](auto& t) { t.d(0) = 0x87654321; },
         [](auto& t) { EXPECT_EQ(t.d(1), 0xfffffff8u); EXPECT_TRUE(n_set()); }},
        {"BFFFO D0{8:8},D1", {0xedc0, 0x1208}, [](auto& t) { t.d(0) = 0x00100000; },
         [](auto& t) { EXPECT_EQ(t.d(1), 11u); }},
        {"BFFFO of an all-zero field gives offset + width", {0xedc0, 0x1208}, [](auto& t) { t.d(0) = 0; },
         [](auto& t) { EXPECT_EQ(t.d(1), 16u); EXPECT_TRUE(z_set()); }},
        {"BFINS D1,D0{28:8} wraps around the register", {0xefc0, 0x1708},
         [](auto& t) { t.d(0) = 0; t.d(1) = 0xab; }, [](auto& t) { EXPECT_EQ(t.d(0), 0xb000000au); }},
        {"BFSET D0{0:32} with width 0 meaning 32", {0xeec0, 0x0000}, [](auto& t) { t.d(0) = 0; },
         [](auto& t) { EXPECT_EQ(t.d(0), 0xffffffffu); EXPECT_TRUE(z_set()); }},
        {"BFCHG D0{D2:D3}", {0xeac0, 0x08a3}, [](auto& t) { t.d(0) = 0xff00ff00; t.d(2) = 4; t.d(3) = 8; },
         [](auto& t) { EXPECT_EQ(t.d(0), 0xf0f0ff00u); EXPECT_TRUE(n_set()); }},
        {"BFTST (A0){12:16}", {0xe8d0, 0x0310}, [](auto&) { bytes_at(0x2000, {0x12, 0x30, 0x00, 0x08}); },
         [](auto&) { EXPECT_TRUE(z_set()); }},
        {"BFEXTU (A0){12:16},D1", {0xe9d0, 0x1310}, [](auto&) { bytes_at(0x2000, {0x12, 0x34, 0x56, 0x78, 0x9a}); },
         [](auto& t) { EXPECT_EQ(t.d(1), 0x4567u); }},
        {"BFEXTU (A0){28:8},D1 reaches the fifth byte", {0xe9d0, 0x1708},
         [](auto&) { bytes_at(0x2000, {0x12, 0x34, 0x56, 0x78, 0x9a}); }, [](auto& t) { EXPECT_EQ(t.d(1), 0x89u); }},
        {"BFEXTU (A0){D2:8},D1 with a negative offset", {0xe9d0, 0x1888},
         [](auto& t) { t.d(2) = uint32_t(-8); bytes_at(0x1fff, {0x77}); }, [](auto& t) { EXPECT_EQ(t.d(1), 0x77u); }},
        {"BFINS D1,(A0){4:8}", {0xefd0, 0x1108}, [](auto& t) { t.d(1) = 0xff; bytes_at(0x2000, {0x12, 0x34}); },
         [](auto&) { EXPECT_EQ(peek16(0x2000), 0x1ff4u); }},
        {"BFCLR (A0){30:4} clears into the fifth byte", {0xecd0, 0x0784},
         [](auto&) { bytes_at(0x2000, {0xff, 0xff, 0xff, 0xff, 0xff}); },
         [](auto&) { EXPECT_EQ(peek32(0x2000), 0xfffffffcu); EXPECT_EQ(peek8(0x2004), 0x3fu); }},
    });
}

// On a match the update register goes to memory; otherwise memory is loaded into the compare
// register, and only at operand size, so CAS.W turns 0xffff1111 into 0xffff1234. A byte access
// through -(A7) still moves A7 by 2, which keeps the stack even.
TEST_F(M68kovik020, CompareAndSwap)
{
    // Extension 0x0040 names D1 as update and D0 as compare register. CAS2 has one such word per
    // operand: 0x8080 is (A0) with D2 and D0, 0x90c1 is (A1) with D3 and D1. One mismatch blocks
    // both writes: with D1 = 3 against 2 in memory, 0x2000 keeps its 1 although the first pair
    // matched.
    run_cases(*this, M68K_TYPE_68020, {
        {"CAS.W equal writes Du", {0x0cd0, 0x0040}, [](auto& t) { t.d(0) = 0x1234; t.d(1) = 0xbeef; poke16(0x2000, 0x1234); },
         [](auto&) { EXPECT_EQ(peek16(0x2000), 0xbeefu); EXPECT_TRUE(z_set()); }},
        {"CAS.W unequal loads Dc", {0x0cd0, 0x0040}, [](auto& t) { t.d(0) = 0xffff1111; t.d(1) = 0xbeef; poke16(0x2000, 0x1234); },
         [](auto& t) { EXPECT_EQ(peek16(0x2000), 0x1234u); EXPECT_EQ(t.d(0), 0xffff1234u); EXPECT_FALSE(z_set()); }},
        {"CAS.B -(A7) steps A7 by 2", {0x0ae7, 0x0040}, [](auto& t) { t.a(7) = 0x3000; poke8(0x2ffe, 5); t.d(0) = 5; t.d(1) = 9; },
         [](auto& t) { EXPECT_EQ(t.a(7), 0x2ffeu); EXPECT_EQ(peek8(0x2ffe), 9u); }},
        {"CAS2.L both equal writes both", {0x0efc, 0x8080, 0x90c1},
         [](auto& t) { t.d(0) = 1; t.d(1) = 2; t.d(2) = 0x11; t.d(3) = 0x22; poke32(0x2000, 1); poke32(0x2100, 2); },
         [](auto&) { EXPECT_EQ(peek32(0x2000), 0x11u); EXPECT_EQ(peek32(0x2100), 0x22u); EXPECT_TRUE(z_set()); }},
        {"CAS2.L second unequal loads both compare registers", {0x0efc, 0x8080, 0x90c1},
         [](auto& t) { t.d(0) = 1; t.d(1) = 3; poke32(0x2000, 1); poke32(0x2100, 2); },
         [](auto& t) { EXPECT_EQ(peek32(0x2000), 1u); EXPECT_EQ(t.d(0), 1u); EXPECT_EQ(t.d(1), 2u); EXPECT_FALSE(z_set()); }},
    });
}

// The operand is a pair of bounds, the lower one first. C means outside the pair and Z means equal
// to either bound. Against a data register the bytes compare as signed, so 0xf0 to 0x10 is -16 to
// 16 and contains 5.
TEST_F(M68kovik020, Chk2AndCmp2)
{
    // Capturing this helper by reference is fine because run_cases calls the prepare steps before
    // the test returns.
    auto bounds = [](uint8_t lower, uint8_t upper) { bytes_at(0x2000, {lower, upper}); };
    // Bit 11 of the extension word, 0x0800, turns CMP2 into CHK2, which takes vector 6 when C
    // would be set. The stacked PC, two bytes above A7 behind the saved SR, is 0x1004: the
    // instruction after the check, not the check itself.
    run_cases(*this, M68K_TYPE_68020, {
        {"CMP2.B in range", {0x00d0, 0x0000}, [&](auto& t) { bounds(0x10, 0x20); t.d(0) = 0x15; },
         [](auto&) { EXPECT_FALSE(c_set()); EXPECT_FALSE(z_set()); }},
        {"CMP2.B on a bound sets Z", {0x00d0, 0x0000}, [&](auto& t) { bounds(0x10, 0x20); t.d(0) = 0x20; },
         [](auto&) { EXPECT_FALSE(c_set()); EXPECT_TRUE(z_set()); }},
        {"CMP2.B above the range sets C", {0x00d0, 0x0000}, [&](auto& t) { bounds(0x10, 0x20); t.d(0) = 0x25; },
         [](auto&) { EXPECT_TRUE(c_set()); EXPECT_EQ(m68k_cpu.pc, 0x1004u); }},
        {"CMP2.B signed for a data register", {0x00d0, 0x0000}, [&](auto& t) { bounds(0xf0, 0x10); t.d(0) = 0x05; },
         [](auto&) { EXPECT_FALSE(c_set()); }},
        {"CMP2.B unsigned for an address register", {0x00d0, 0x8000}, [&](auto& t) { bounds(0xf0, 0x10); t.a(0) = 0x2005; },
         [](auto&) { EXPECT_TRUE(c_set()); }},
        {"CHK2.B out of range traps", {0x00d0, 0x0800}, [&](auto& t) { bounds(0x10, 0x20); t.d(0) = 0x05; },
         [](auto& t) { EXPECT_EQ(m68k_cpu.pc, 0x4000u + 4 * 6); EXPECT_EQ(peek32(t.a(7) + 2), 0x1004u); }},
        {"CHK2.W in range goes on", {0x02d0, 0x0800}, [](auto& t) { poke16(0x2000, 0x100); poke16(0x2002, 0x200); t.d(0) = 0x150; },
         [](auto&) { EXPECT_EQ(m68k_cpu.pc, 0x1004u); }},
    });
}

// The 32-bit forms set V when the product or quotient does not fit, and what fits depends on the
// sign: 0x40000000 * 2 is 2^31, which is valid unsigned but overflows signed, while -2^31 fits. A
// division that overflows leaves its registers as they were. The -2^63 by -1 case matters to the
// implementation too, since that quotient does not fit a signed 64-bit host integer and C++ leaves
// such a division undefined.
TEST_F(M68kovik020, LongMultiplyAndDivide)
{
    // In the extension word 0x0800 selects signed and 0x0400 the 64-bit form, with the low long or
    // quotient in bits 14 to 12 and the high long or remainder in bits 2 to 0; 0x0c02 is therefore
    // signed D2:D0. Division truncates toward zero and the remainder takes the dividend's sign: -7
    // by 2 gives -3 and -1, and -7 by -2 gives 3 and -1. The word form packs both into one
    // register, remainder on top, so -65536 by 2 becomes 0x00008000.
    run_cases(*this, M68K_TYPE_68020, {
        {"MULU.L 32-bit overflow", {0x4c01, 0x0000}, [](auto& t) { t.d(0) = 0x10000; t.d(1) = 0x10000; },
         [](auto& t) { EXPECT_EQ(t.d(0), 0u); EXPECT_TRUE(v_set()); }},
        {"MULS.L 64-bit", {0x4c01, 0x0c02}, [](auto& t) { t.d(0) = 0xfffffffe; t.d(1) = 3; },
         [](auto& t) { EXPECT_EQ(t.d(0), 0xfffffffau); EXPECT_EQ(t.d(2), 0xffffffffu); EXPECT_TRUE(n_set()); }},
        {"MULU.L 64-bit of the largest operands", {0x4c01, 0x0402}, [](auto& t) { t.d(0) = 0xffffffff; t.d(1) = 0xffffffff; },
         [](auto& t) { EXPECT_EQ(t.d(0), 1u); EXPECT_EQ(t.d(2), 0xfffffffeu); }},
        {"MULU.L 64-bit with Dh = Dl leaves the low long", {0x4c01, 0x0400}, [](auto& t) { t.d(0) = 0x10000; t.d(1) = 0x10003; },
         [](auto& t) { EXPECT_EQ(t.d(0), 0x30000u); }},
        {"MULS.L 64-bit takes N from the high long and Z from both", {0x4c01, 0x0c02},
         [](auto& t) { t.d(0) = 0x80000000; t.d(1) = 2; },
         [](auto& t) { EXPECT_EQ(t.d(0), 0u); EXPECT_EQ(t.d(2), 0xffffffffu); EXPECT_TRUE(n_set()); EXPECT_FALSE(z_set()); }},
        {"MULU.L 64-bit of zero sets Z", {0x4c01, 0x0402}, [](auto& t) { t.d(0) = 0; t.d(1) = 5; t.d(2) = 7; },
         [](auto& t) { EXPECT_EQ(t.d(2), 0u); EXPECT_TRUE(z_set()); EXPECT_FALSE(n_set()); }},
        {"MULS.L 32-bit of 2^31 overflows", {0x4c01, 0x0800}, [](auto& t) { t.d(0) = 0x40000000; t.d(1) = 2; },
         [](auto& t) { EXPECT_EQ(t.d(0), 0x80000000u); EXPECT_TRUE(v_set()); EXPECT_TRUE(n_set()); }},
        {"MULS.L 32-bit of -2^31 fits", {0x4c01, 0x0800}, [](auto& t) { t.d(0) = 0xc0000000; t.d(1) = 2; },
         [](auto& t) { EXPECT_EQ(t.d(0), 0x80000000u); EXPECT_FALSE(v_set()); EXPECT_TRUE(n_set()); }},
        {"MULU.L 32-bit of 2^31 fits", {0x4c01, 0x0000}, [](auto& t) { t.d(0) = 0x40000000; t.d(1) = 2; },
         [](auto& t) { EXPECT_EQ(t.d(0), 0x80000000u); EXPECT_FALSE(v_set()); }},
        {"DIVU.L 32-bit", {0x4c41, 0x0000}, [](auto& t) { t.d(0) = 100; t.d(1) = 7; },
         [](auto& t) { EXPECT_EQ(t.d(0), 14u); }},
        {"DIVS.L 64-bit negative dividend", {0x4c41, 0x0c02}, [](auto& t) { t.d(2) = 0xffffffff; t.d(0) = 0xfffffff9; t.d(1) = 2; },
         [](auto& t) { EXPECT_EQ(t.d(0), 0xfffffffdu); EXPECT_EQ(t.d(2), 0xffffffffu); }},
        {"DIVS.L 0x80000000 by -1 overflows", {0x4c41, 0x0802}, [](auto& t) { t.d(0) = 0x80000000; t.d(1) = 0xffffffff; t.d(2) = 7; },
         [](auto& t) { EXPECT_TRUE(v_set()); EXPECT_EQ(t.d(0), 0x80000000u); EXPECT_EQ(t.d(2), 7u); }},
        {"DIVU.L 64-bit overflow leaves the registers", {0x4c41, 0x0402}, [](auto& t) { t.d(2) = 2; t.d(0) = 0; t.d(1) = 2; },
         [](auto& t) { EXPECT_TRUE(v_set()); EXPECT_EQ(t.d(2), 2u); EXPECT_EQ(t.d(0), 0u); }},
        {"DIVS.L 64-bit of -2^31 by 1 fits", {0x4c41, 0x0c02}, [](auto& t) { t.d(2) = 0xffffffff; t.d(0) = 0x80000000; t.d(1) = 1; },
         [](auto& t) { EXPECT_EQ(t.d(0), 0x80000000u); EXPECT_EQ(t.d(2), 0u); EXPECT_TRUE(n_set()); EXPECT_FALSE(v_set()); }},
        {"DIVS.L 64-bit of 2^31 by 1 overflows", {0x4c41, 0x0c02}, [](auto& t) { t.d(2) = 0; t.d(0) = 0x80000000; t.d(1) = 1; },
         [](auto& t) { EXPECT_TRUE(v_set()); EXPECT_EQ(t.d(0), 0x80000000u); EXPECT_EQ(t.d(2), 0u); }},
        {"DIVS.L 64-bit of -2^63 by -1 overflows", {0x4c41, 0x0c02}, [](auto& t) { t.d(2) = 0x80000000; t.d(0) = 0; t.d(1) = 0xffffffff; },
         [](auto& t) { EXPECT_TRUE(v_set()); EXPECT_EQ(t.d(0), 0u); EXPECT_EQ(t.d(2), 0x80000000u); }},
        {"DIVS.L 64-bit of -7 by -2 leaves a negative remainder", {0x4c41, 0x0c02}, [](auto& t) { t.d(2) = 0xffffffff; t.d(0) = 0xfffffff9; t.d(1) = 0xfffffffe; },
         [](auto& t) { EXPECT_EQ(t.d(0), 3u); EXPECT_EQ(t.d(2), 0xffffffffu); EXPECT_FALSE(n_set()); }},
        {"DIVS.W of -2^15 quotient fits", {0x81c1}, [](auto& t) { t.d(0) = 0xffff0000; t.d(1) = 2; },
         [](auto& t) { EXPECT_EQ(t.d(0), 0x00008000u); EXPECT_TRUE(n_set()); EXPECT_FALSE(v_set()); }},
        {"DIVS.W of 2^15 quotient overflows", {0x81c1}, [](auto& t) { t.d(0) = 0x00010000; t.d(1) = 2; },
         [](auto& t) { EXPECT_EQ(t.d(0), 0x00010000u); EXPECT_TRUE(v_set()); }},
        {"DIVS.L 64-bit of 0:0x80000000 by -1", {0x4c41, 0x0c02}, [](auto& t) { t.d(2) = 0; t.d(0) = 0x80000000; t.d(1) = 0xffffffff; },
         [](auto& t) { EXPECT_EQ(t.d(0), 0x80000000u); EXPECT_EQ(t.d(2), 0u); EXPECT_TRUE(n_set()); EXPECT_FALSE(v_set()); }},
        {"DIVS.L 64-bit of -2^31 by -1 overflows", {0x4c41, 0x0c02}, [](auto& t) { t.d(2) = 0xffffffff; t.d(0) = 0x80000000; t.d(1) = 0xffffffff; },
         [](auto& t) { EXPECT_TRUE(v_set()); EXPECT_EQ(t.d(0), 0x80000000u); EXPECT_EQ(t.d(2), 0xffffffffu); }},
        {"DIVU.L by zero traps", {0x4c41, 0x0000}, [](auto& t) { t.d(0) = 5; t.d(1) = 0; },
         [](auto& t) { EXPECT_EQ(m68k_cpu.pc, 0x4000u + 4 * 5); EXPECT_EQ(t.d(0), 5u); }},
        {"DIVS.W 0x80000000 by -1 overflows", {0x81c1}, [](auto& t) { t.d(0) = 0x80000000; t.d(1) = 0xffff; },
         [](auto& t) { EXPECT_EQ(t.d(0), 0x80000000u); EXPECT_TRUE(v_set()); }},
    });
}

// PACK keeps the low digit of each byte, 0x0304 to 0x34, and UNPK spreads them out before adding
// its constant: 0x12 becomes 0x0102, plus 0x3030 is 0x3132. Only the result's byte or word of the
// destination changes. The memory form of PACK steps A0 down by two source bytes but A1 by one, so
// 0x05 and 0x06 at 0x1ffe end as 0x56 at 0x20ff.
TEST_F(M68kovik020, PackAndUnpack)
{
    run_cases(*this, M68K_TYPE_68020, {
        {"PACK D0,D1,#0", {0x8340, 0x0000}, [](auto& t) { t.d(0) = 0x0304; t.d(1) = 0xffffffff; },
         [](auto& t) { EXPECT_EQ(t.d(1), 0xffffff34u); }},
        {"UNPK D0,D1,#$3030", {0x8380, 0x3030}, [](auto& t) { t.d(0) = 0x12; t.d(1) = 0; },
         [](auto& t) { EXPECT_EQ(t.d(1), 0x3132u); }},
        {"UNPK D0,D1 writes only the low word", {0x8380, 0x0000}, [](auto& t) { t.d(0) = 0xffffff12; t.d(1) = 0xabcd9999; },
         [](auto& t) { EXPECT_EQ(t.d(1), 0xabcd0102u); }},
        {"PACK -(A0),-(A1),#0", {0x8348, 0x0000}, [](auto&) { bytes_at(0x1ffe, {0x05, 0x06}); },
         [](auto& t) { EXPECT_EQ(peek8(0x20ff), 0x56u); EXPECT_EQ(t.a(0), 0x1ffeu); }},
    });
}

// MOVEC reaches the stack pointers by name, but the active one lives in A7 and the others in
// sp_slots: 0 for user, 4 for interrupt and 6 for master. Which place is right therefore depends
// on the S and M bits of SR.
TEST_F(M68kovik020, ControlRegistersAndMovesFrom68010)
{
    // The MOVEC extension word holds the general register in its top four bits, with bit 15 for an
    // address register, and the control register in the low twelve; opcode 0x4e7a reads the
    // control register and 0x4e7b writes it. Vector 4 marks an unknown control register and vector
    // 8 a privileged instruction in user state. RTD pops the return address before adding its
    // displacement: 0x3000 + 4 + 8 is 0x300c, and with -4 A7 ends where it began.
    run_cases(*this, M68K_TYPE_68010, {
        {"MOVEC D0,VBR", {0x4e7b, 0x0801}, [](auto& t) { t.d(0) = 0x12340; }, [](auto&) { EXPECT_EQ(m68k_cpu.vbr, 0x12340u); }},
        {"MOVEC D0,SFC keeps three bits", {0x4e7b, 0x0000}, [](auto& t) { t.d(0) = 0xfffffffd; },
         [](auto&) { EXPECT_EQ(m68k_cpu.sfc, 5u); }},
        {"MOVEC D0,DFC keeps three bits", {0x4e7b, 0x0001}, [](auto& t) { t.d(0) = 0x12345676; },
         [](auto&) { EXPECT_EQ(m68k_cpu.dfc, 6u); }},
        {"MOVEC SFC,D1 writes the whole register", {0x4e7a, 0x1000}, [](auto& t) { m68k_cpu.sfc = 5; t.d(1) = 0xffffffff; },
         [](auto& t) { EXPECT_EQ(t.d(1), 5u); }},
        {"MOVEC USP,A2", {0x4e7a, 0xa800}, [](auto&) { m68k_cpu.sp_slots[0] = 0x5678; },
         [](auto& t) { EXPECT_EQ(t.a(2), 0x5678u); }},
        {"MOVEC A3,USP leaves A7", {0x4e7b, 0xb800}, [](auto& t) { t.a(3) = 0x5554; },
         [](auto& t) { EXPECT_EQ(m68k_cpu.sp_slots[0], 0x5554u); EXPECT_EQ(t.a(7), 0x8000u); }},
        {"MOVEC A7,VBR", {0x4e7b, 0xf801}, nullptr, [](auto&) { EXPECT_EQ(m68k_cpu.vbr, 0x8000u); }},
        {"MOVEC CACR is refused on the 68010", {0x4e7a, 0x1002}, nullptr,
         [](auto&) { EXPECT_EQ(m68k_cpu.pc, 0x4000u + 4 * 4); }},
        {"MOVEC in user state", {0x4e7a, 0x1801}, [](auto&) { m68k_set_sr(0); },
         [](auto&) { EXPECT_EQ(m68k_cpu.pc, 0x4000u + 4 * 8); }},
        {"MOVES.W D0,(A0)", {0x0e50, 0x0800}, [](auto& t) { t.d(0) = 0xabcd; },
         [](auto&) { EXPECT_EQ(peek16(0x2000), 0xabcdu); }},
        {"MOVES in user state", {0x0e50, 0x0800}, [](auto&) { m68k_set_sr(0); },
         [](auto&) { EXPECT_EQ(m68k_cpu.pc, 0x4000u + 4 * 8); EXPECT_EQ(peek16(0x2000), 0u); }},
        {"MOVES.B (A0),A1 sign-extends", {0x0e10, 0x9000}, [](auto&) { poke8(0x2000, 0x80); },
         [](auto& t) { EXPECT_EQ(t.a(1), 0xffffff80u); }},
        {"MOVE CCR,D0", {0x42c0}, [](auto& t) { t.d(0) = 0xffff0000; m68k_set_ccr(0x15); },
         [](auto& t) { EXPECT_EQ(t.d(0), 0xffff0015u); }},
        {"RTD #8", {0x4e74, 0x0008}, [](auto& t) { t.a(7) = 0x3000; poke32(0x3000, 0x1800); },
         [](auto& t) { EXPECT_EQ(m68k_cpu.pc, 0x1800u); EXPECT_EQ(t.a(7), 0x300cu); }},
        {"RTD #-4 sign-extends the displacement", {0x4e74, 0xfffc}, [](auto& t) { t.a(7) = 0x3000; poke32(0x3000, 0x1800); },
         [](auto& t) { EXPECT_EQ(m68k_cpu.pc, 0x1800u); EXPECT_EQ(t.a(7), 0x3000u); }},
        {"MOVES.W D0,(d16,A0) takes its extension word before the displacement", {0x0e68, 0x0800, 0x0010},
         [](auto& t) { t.d(0) = 0x1357; }, [](auto&) { EXPECT_EQ(peek16(0x2010), 0x1357u); EXPECT_EQ(m68k_cpu.pc, 0x1006u); }},
        {"MOVES.L (xxx).L,D2", {0x0eb9, 0x2000, 0x0000, 0x2200}, [](auto&) { poke32(0x2200, 0xa5a55a5a); },
         [](auto& t) { EXPECT_EQ(t.d(2), 0xa5a55a5au); EXPECT_EQ(m68k_cpu.pc, 0x1008u); }},
    });
    // After reset S is set and M clear, so ISP is A7 itself and MSP waits in slot 6. Setting SR to
    // 0x3700 turns M on and moves ISP to slot 4, which is why that case fills the slot after
    // changing SR.
    run_cases(*this, M68K_TYPE_68020, {
        {"MOVEC D0,MSP in interrupt state", {0x4e7b, 0x0803}, [](auto& t) { t.d(0) = 0x5000; },
         [](auto&) { EXPECT_EQ(m68k_cpu.sp_slots[6], 0x5000u); }},
        {"MOVEC CACR,D2", {0x4e7a, 0x2002}, [](auto&) { m68k_cpu.cacr = 9; }, [](auto& t) { EXPECT_EQ(t.d(2), 9u); }},
        {"MOVEC D0,ISP with M clear is A7", {0x4e7b, 0x0804}, [](auto& t) { t.d(0) = 0x7000; },
         [](auto& t) { EXPECT_EQ(t.a(7), 0x7000u); }},
        {"MOVEC ISP,D1 with M clear reads A7", {0x4e7a, 0x1804}, [](auto& t) { t.a(7) = 0x7100; },
         [](auto& t) { EXPECT_EQ(t.d(1), 0x7100u); }},
        {"MOVEC ISP,D1 with M set reads the interrupt slot", {0x4e7a, 0x1804},
         [](auto&) { m68k_set_sr(0x3700); m68k_cpu.sp_slots[4] = 0x7200; },
         [](auto& t) { EXPECT_EQ(t.d(1), 0x7200u); }},
    });
    // VBR is accepted here while CACR and MSP are refused through vector 4, so the check on the
    // control register is made per model and not for MOVEC as a whole.
    run_cases(*this, M68K_TYPE_68EC020, {
        {"MOVEC CACR is refused on the 68EC020", {0x4e7a, 0x2002}, nullptr,
         [](auto&) { EXPECT_EQ(m68k_cpu.pc, 0x4000u + 4 * 4); }},
        {"MOVEC D0,MSP is refused on the 68EC020", {0x4e7b, 0x0803}, nullptr,
         [](auto&) { EXPECT_EQ(m68k_cpu.pc, 0x4000u + 4 * 4); }},
        {"MOVEC D0,VBR works on the 68EC020", {0x4e7b, 0x0801}, [](auto& t) { t.d(0) = 0x800; },
         [](auto&) { EXPECT_EQ(m68k_cpu.vbr, 0x800u); }},
    });
}

// On the 68020 a word store costs 9 cycles, and a word load or a long store 11. The 68010 rows pin
// 18 for both directions, so the surcharge must not leak into that model.
TEST_F(M68kovik020, MovesChargesTwoMoreForReadsAndLongWritesOnThe020Models)
{
    const struct {
        uint32_t type;
        uint16_t opcode, extension;
        int cycles;
    } cases[] = {
        {M68K_TYPE_68020, 0x0e50, 0x0000, 11},   // MOVES.W (A0),D0
        {M68K_TYPE_68020, 0x0e50, 0x0800, 9},    // MOVES.W D0,(A0)
        {M68K_TYPE_68020, 0x0e90, 0x0800, 11},   // MOVES.L D0,(A0)
        {M68K_TYPE_68010, 0x0e50, 0x0000, 18},
        {M68K_TYPE_68010, 0x0e50, 0x0800, 18},
    };
    for (const auto& c : cases) {
        SetUp();
        reset(c.type);
        // A0 is set after reset, as the address operand of all the opcodes above.
        a(0) = 0x2000;
        program({c.opcode, c.extension});
        EXPECT_EQ(step(), c.cycles) << std::hex << c.opcode << " " << c.extension;
    }
}

// Each instruction runs on all four models, including those that accept it, so both a missing
// refusal and a needless one fail.
TEST_F(M68kovik020, InstructionsRefusedByModel)
{
    struct RefusalCase {
        const char* name;
        std::vector<uint16_t> words;
        bool refused[4];   // 68000, 68010, 68EC020, 68020
    };
    const RefusalCase cases[] = {
        {"MULU.L D1,D0", {0x4c01, 0x0000}, {true, true, true, false}},
        {"MULS.L D1,D2:D0", {0x4c01, 0x0c02}, {true, true, true, false}},
        {"DIVU.L D1,D0", {0x4c41, 0x0000}, {true, true, true, false}},
        {"TST.W A0", {0x4a48}, {true, true, true, false}},
        {"TST.L (d16,PC)", {0x4aba, 0x0000}, {true, true, true, false}},
        {"TST.B #imm", {0x4a3c, 0x0001}, {true, true, true, false}},
        {"PACK D0,D1,#0", {0x8340, 0x0000}, {true, true, true, false}},
        {"UNPK -(A0),-(A1),#0", {0x8388, 0x0000}, {true, true, true, false}},
        {"RTM D0", {0x06c0}, {true, true, false, false}},
    };
    // The order must match the columns of refused, because one index m picks from both arrays.
    const uint32_t types[4] = {M68K_TYPE_68000, M68K_TYPE_68010, M68K_TYPE_68EC020, M68K_TYPE_68020};
    for (const RefusalCase& c : cases)
        for (int m = 0; m < 4; ++m) {
            SCOPED_TRACE(std::string(c.name) + ", model " + std::to_string(m));
            const bool refused = c.refused[m];
            // D1 = 3 is a nonzero divisor, so an accepted DIVU.L cannot end in the divide trap,
            // and D0 = 0x1234 shows whether a refused instruction changed anything.
            run_cases(*this, types[m], {{c.name, c.words, [](auto& t) { t.d(0) = 0x1234; t.d(1) = 3; },
                                         [refused](auto& t) {
                                             // An equality of two booleans: on an accepting model
                                             // the only claim is that vector 4 was not taken, as
                                             // the results are covered by the tests above.
                                             EXPECT_EQ(m68k_cpu.pc == 0x4000u + 4 * 4, refused);
                                             if (refused) {
                                                 // A refusal stacks the address of the refused
                                                 // instruction itself, 0x1000, unlike CHK2 or TRAP,
                                                 // which stack the next one.
                                                 EXPECT_EQ(peek32(t.a(7) + 2), 0x1000u);
                                                 EXPECT_EQ(t.d(0), 0x1234u);
                                             }
                                         }}});
        }
}

TEST_F(M68kovik020, TrapStacksFormatZeroOnThe68020)
{
    // TRAP #3 uses vector 32 + 3 = 35. The frame is 8 bytes: SR, the return address 0x1002 and a
    // word with the format in the top four bits and the vector offset below, 0 and 35 * 4 = 0x8c.
    run_cases(*this, M68K_TYPE_68020, {
        {"TRAP #3", {0x4e43}, nullptr, [](auto& t) {
             EXPECT_EQ(m68k_cpu.pc, 0x4000u + 4 * 35);
             EXPECT_EQ(t.a(7), 0x8000u - 8);
             EXPECT_EQ(peek32(t.a(7) + 2), 0x1002u);
             EXPECT_EQ(peek16(t.a(7) + 6), 0x008cu);
         }},
    });
}

TEST_F(M68kovik020, SpuriousAcknowledgeTakesVector24)
{
    for (uint32_t type : {M68K_TYPE_68000, M68K_TYPE_68020}) {
        SCOPED_TRACE(type);
        SetUp();
        reset(type);
        // The hook answers the acknowledge cycle; -2 reports that no device supplied a vector,
        // which the core turns into vector 24.
        m68k_set_int_ack_hook([](int) { return -2; });
        // The mask drops to 0 so that level 3 is accepted. The exception is then entered inside
        // m68k_set_irq_level, without executing an instruction, which is why the stacked PC is
        // still code.
        m68k_set_sr(0x2000);
        m68k_set_irq_level(3);
        EXPECT_EQ(m68k_cpu.pc, 0x4000u + 4 * 24);
        EXPECT_EQ(peek32(a(7) + 2), code);
        // Only the 68020 frame has this word: format 0 and the offset 24 * 4 = 0x60. The 68000
        // stacks just SR and PC.
        if (type == M68K_TYPE_68020) {
            EXPECT_EQ(peek16(a(7) + 6), 0x0060u);
        }
        // The mask still rises to the level that was requested, 3, although the vector is not that
        // level's own.
        EXPECT_EQ(sr() & 0x700, 0x300u);
    }
}

TEST_F(M68kovik020, The68000RefusesEveryLaterAddition)
{
    // One or more encodings for each addition. Those without a named case above include 0x4100 for
    // CHK.L, 0x480f for LINK.L, 0x06d0 for CALLM and 0x4a7a for TST.W on a program-relative
    // operand.
    const std::vector<std::vector<uint16_t>> opcodes = {
        {0xe9c0, 0x1108}, {0x0cd0, 0x0040}, {0x0efc, 0x8080, 0x90c1}, {0x00d0, 0x0800}, {0x4c01, 0x0000},
        {0x4c41, 0x0000}, {0x8340, 0x0000}, {0x8380, 0x0000}, {0x4e7b, 0x0801}, {0x0e50, 0x0800},
        {0x42c0}, {0x4e74, 0x0008}, {0x4100}, {0x480f, 0, 0}, {0x06d0, 0}, {0x4a7a, 0},
    };
    for (const auto& words : opcodes) {
        // A table of one case, so that run_cases supplies the fresh machine; D0 is loaded first
        // because several of these encodings would change it if they were executed.
        std::vector<InstructionCase> one = {{"refused", words, [](auto& t) { t.d(0) = 0x1234; },
                                             [](auto& t) {
                                                 EXPECT_EQ(m68k_cpu.pc, 0x4000u + 4 * 4);
                                                 EXPECT_EQ(peek32(t.a(7) + 2), 0x1000u);
                                                 EXPECT_EQ(t.d(0), 0x1234u);
                                             }}};
        SCOPED_TRACE(words[0]);
        run_cases(*this, M68K_TYPE_68000, one);
    }
}

} // namespace
