// Whole programs on the fast 68000 core: a sort interrupted through the interrupt line, and the mix68k
// benchmark program's 100-frame run.
#include "m68000_fixture.h"
#include "m68k_image.h"

#include <algorithm>
#include <filesystem>
#include <vector>

using M68000Program = M68000Test;

// Fills 32 words at 0x2000 from x = x * 25173 + 13849 (x0 = 0x1234), bubble-sorts them as unsigned words,
// stores their 16-bit sum at 0x3004 and stops. The level-3 handler counts interrupts at 0x3000.
//   0x400 move.w #$2000,sr / lea $2000,a0 / move.w #31,d7 / move.w #$1234,d0
//   fill: move.w d0,(a0)+ / mulu.w #25173,d0 / add.w #13849,d0 / dbra d7,fill
//   move.w #30,d6 / outer: lea $2000,a0 / move.w d6,d5
//   inner: move.w (a0)+,d1 / move.w (a0),d2 / cmp.w d1,d2 / bcc.s noswap / move.w d1,(a0) / move.w d2,-2(a0)
//   noswap: dbra d5,inner / dbra d6,outer
//   lea $2000,a0 / moveq #0,d3 / move.w #31,d7 / sum: add.w (a0)+,d3 / dbra d7,sum / move.l d3,$3004
//   stop #$2700
//   0x456 handler: addq.l #1,$3000 / rte
const std::vector<uint16_t> sort_program = {
    0x46FC, 0x2000, 0x41F8, 0x2000, 0x3E3C, 0x001F, 0x303C, 0x1234, 0x30C0, 0xC0FC, 0x6255, 0x0640,
    0x3619, 0x51CF, 0xFFF4, 0x3C3C, 0x001E, 0x41F8, 0x2000, 0x3A06, 0x3218, 0x3410, 0xB441, 0x6406,
    0x3081, 0x3142, 0xFFFE, 0x51CD, 0xFFF0, 0x51CE, 0xFFE6, 0x41F8, 0x2000, 0x7600, 0x3E3C, 0x001F,
    0xD658, 0x51CF, 0xFFFC, 0x21C3, 0x3004, 0x4E72, 0x2700, 0x52B8, 0x3000, 0x4E73};
constexpr uint32_t SORT_HANDLER = 0x000456;

TEST_F(M68000Program, SortRunsToTheEndWhileInterruptsArrive)
{
    write_code(CODE, sort_program);
    set_vector(27, SORT_HANDLER);
    reset_at(CODE);

    int raised = 0, slices = 0;
    while (!stopped() && slices < 10000) {
        m68000_execute(150);
        ++slices;
        // Hold line 3 for one slice in every three, as a board's interrupt would.
        if (slices % 3 == 1) {
            m68000_set_irq_line(3, 1);
            ++raised;
        } else if (slices % 3 == 2) {
            m68000_set_irq_line(3, 0);
        }
    }
    ASSERT_TRUE(stopped());
    ASSERT_GT(raised, 20);   // the program runs long enough for many interrupts

    std::vector<uint16_t> expected;
    uint16_t x = 0x1234, sum = 0;
    for (int i = 0; i < 32; ++i) {
        expected.push_back(x);
        sum = static_cast<uint16_t>(sum + x);
        x = static_cast<uint16_t>(x * 25173u + 13849u);
    }
    std::sort(expected.begin(), expected.end());
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(read_word(0x2000 + 2 * i), expected[i]) << "word " << i;
    EXPECT_EQ(read_long(0x3004), sum);
    // Every assertion found the mask open (the first instruction opened it) except one pending at the end.
    EXPECT_GE(read_long(0x3000), static_cast<uint32_t>(raised - 1));
    EXPECT_LE(read_long(0x3000), static_cast<uint32_t>(raised));
    EXPECT_EQ(a(7), STACK);
    EXPECT_EQ(sr(), 0x2700u);
    EXPECT_EQ(d(6), 0xFFFFu);
    EXPECT_EQ(pc(), 0x000456u);
}

TEST_F(M68000Program, Mix68kHundredFramesGivesTheKnownChecksum)
{
    const char* const path = OVIK_SOURCE_DIR "/../shared/bench/mix68k.bin";
    if (!std::filesystem::exists(path))
        GTEST_SKIP() << "needs " << path << " (see README.md)";
    std::string error;
    std::vector<uint8_t> image;
    ASSERT_TRUE(read_mix68k_image(path, 100, image, error)) << error;
    ASSERT_TRUE(load_image(machine, image, error)) << error;
    m68000_reset(nullptr);
    long long slices = 0;
    while (!stopped() && slices < 100000) {
        m68000_execute(20000);
        ++slices;
    }
    ASSERT_TRUE(stopped());
    EXPECT_EQ(pc(), 0x00045Au);   // after the STOP at `halt`, not the fault handler's
    EXPECT_EQ(read_long(MIX68K_CHECKSUM), 0x7C7C61E4u);
    EXPECT_EQ(read_long(MIX68K_FRAMES_DONE), 100u);
}
