// Effective addresses of the indexed modes per model, the 68020 full extension format, and the prefetch word.
#include "m68kovik_fixture.h"

#include <vector>

namespace {

using M68kovikEa = M68kovikTest;

struct IndexCase {
    const char* name;
    uint32_t type;
    std::vector<uint16_t> extension;
    uint32_t a2;
    // Cycles on top of the opcode's entry in the cycle table.
    int extra_cycles;
};

TEST_F(M68kovikEa, IndexedAddressesPerModelAndFormat)
{
    // The brief word 0x1203 means D1.W, scale 2 and displacement 3. With the index word -1 the
    // address is 0x1000 + 3 - 1 = 0x1002 unscaled and 0x1000 + 3 - 2 = 0x1001 scaled.
    const IndexCase cases[] = {
        {"brief, scale ignored on the 68000", M68K_TYPE_68000, {0x1203}, 0x1002, 0},
        {"brief, scaled on the 68020", M68K_TYPE_68020, {0x1203}, 0x1001, 0},
        {"brief, scale ignored on the 68EC020", M68K_TYPE_68EC020, {0x1203}, 0x1002, 0},
        {"full: base and index suppressed, long base displacement", M68K_TYPE_68020, {0x01f0, 0x1234, 0x5678}, 0x12345678, 6},
        {"full on the 68EC020 scales its index", M68K_TYPE_68EC020, {0x1b10}, 0x1000 + (0x4 << 1), 0},
        {"memory indirect, pre-indexed", M68K_TYPE_68020, {0x1921, 0x0010}, 0x3000, 7},
        {"memory indirect, post-indexed", M68K_TYPE_68020, {0x1925, 0x0010}, 0x5004, 7},
        {"memory indirect with a word outer displacement", M68K_TYPE_68020, {0x1922, 0x0010, 0xfff0}, 0x2ff0, 9},
    };
    for (const IndexCase& c : cases) {
        SetUp();
        reset(c.type);
        a(0) = 0x1000;
        // The low word is -1 while the whole register is positive, so using the index as a long
        // would give another address.
        d(1) = 0x0001ffff;
        // Bit 8 of the extension marks the full format, which uses a plain index of 4.
        if (c.extension[0] & 0x100) {
            a(0) = 0x2000;
            d(1) = 4;
            if (c.type == M68K_TYPE_68EC020) a(0) = 0x1000;
        }
        // Pre-indexing reads the pointer at 0x2000 + 0x10 + 4. Post-indexing reads it at 0x2010
        // and adds the 4 afterwards, giving 0x5004.
        poke32(0x2014, 0x3000);
        poke32(0x2010, 0x5000);
        std::vector<uint16_t> words = {0x45f0};   // LEA (d8,A0,Xn),A2
        words.insert(words.end(), c.extension.begin(), c.extension.end());
        program(words);
        int cycles = step();
        EXPECT_EQ(a(2), c.a2) << c.name;
        EXPECT_EQ(m68k_cpu.pc, code + 2 * words.size()) << c.name;
        EXPECT_EQ(cycles, m68k_cpu.cycle_table[0x45f0] + c.extra_cycles) << c.name;
    }
}

TEST_F(M68kovikEa, PrefetchKeepsTheWordsItHoldsAcrossAWriteToThem)
{
    reset(M68K_TYPE_68000);
    program({0x3081, 0x7005});   // MOVE.W D1,(A0); MOVEQ #5,D0
    a(0) = code + 2;
    d(1) = 0x7209;               // MOVEQ #9,D1 written over the second instruction
    m68k_cpu.pref_addr = 1;
    // The MOVE takes 8 cycles, so a ninth is enough to start the MOVEQ.
    m68k_execute(9);             // both instructions
    EXPECT_EQ(peek16(code + 2), 0x7209u);
    EXPECT_EQ(d(0), 5u);
    // D1 would be 9 if the overwritten instruction had been fetched again.
    EXPECT_EQ(d(1), 0x7209u);
}

TEST_F(M68kovikEa, LongImmediateAcrossTwoPrefetchWords)
{
    reset(M68K_TYPE_68000);
    program({0x203c, 0x1234, 0x5678});   // MOVE.L #$12345678,D0 with the immediate at an address 2 mod 4
    step();
    EXPECT_EQ(d(0), 0x12345678u);
    // The first prefetch holds the opcode and 0x1234; 0x5678 needs the next one.
    EXPECT_EQ(m68k_cpu.pref_addr, code + 4);
}

} // namespace
