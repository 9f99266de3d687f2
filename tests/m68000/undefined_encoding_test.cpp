// Encodings the 68000 leaves undefined that the fast core serves as instructions, executed: each acts as the
// instruction its deliberate difference names, on the registers and flags that rule gives, at its row's charge.
#include "m68000_fixture.h"
#include "support/case_name.h"

namespace {

struct Registers {
    uint32_t d0, d3, a0, a1;
    uint16_t ccr;
};

struct UndefinedCase {
    const char* instruction;
    uint16_t opcode;
    Registers before, after;
    int cycles;
};

class M68000UndefinedEncoding : public M68000Test, public ::testing::WithParamInterface<UndefinedCase> {};

TEST_P(M68000UndefinedEncoding, ActsAsItsRuleSays)
{
    const UndefinedCase& c = GetParam();
    write_code(CODE, {c.opcode});
    reset_at(CODE);
    m68000_set_reg(M68K_IFREG_SR, 0x2700 | c.before.ccr);
    d(0) = c.before.d0;
    d(3) = c.before.d3;
    a(0) = c.before.a0;
    a(1) = c.before.a1;
    EXPECT_EQ(step(), c.cycles);
    EXPECT_EQ(d(0), c.after.d0);
    EXPECT_EQ(d(3), c.after.d3);
    EXPECT_EQ(a(0), c.after.a0);
    EXPECT_EQ(a(1), c.after.a1);
    EXPECT_EQ(sr() & 0x1F, c.after.ccr);
    EXPECT_EQ(pc(), CODE + 2);
}

INSTANTIATE_TEST_SUITE_P(
    Served, M68000UndefinedEncoding,
    ::testing::Values(
        // ADDQ.B to An: the whole register, flags untouched.
        UndefinedCase{"ADDQ.B #1,A0", 0x5208, {0, 0, 0x0000FFFF, 0, 0x1F}, {0, 0, 0x00010000, 0, 0x1F}, 8},
        // MOVE.B from An: its low byte, with the flags of a byte move.
        UndefinedCase{"MOVE.B A1,D0", 0x1009, {0xFFFFFFFF, 0, 0, 0x12345680, 0x13}, {0xFFFFFF80, 0, 0, 0x12345680, 0x18}, 4},
        // CMP.B from An: its low byte against D0.B.
        UndefinedCase{"CMP.B A0,D0", 0xB008, {0x00000001, 0, 0x00000101, 0, 0x10}, {0x00000001, 0, 0x00000101, 0, 0x14}, 4},
        UndefinedCase{"CMP.B A0,D0 borrowing", 0xB008, {0x00000000, 0, 0x000000FF, 0, 0x00}, {0, 0, 0x000000FF, 0, 0x01}, 4},
        // 0x49C0-0x49C7: EXT.L.
        UndefinedCase{"EXT.L D3 through 0x49C3", 0x49C3, {0, 0x00008000, 0, 0, 0x13}, {0, 0xFFFF8000, 0, 0, 0x18}, 4},
        // TST.W An: the low word.
        UndefinedCase{"TST.W A0", 0x4A48, {0, 0, 0x12340000, 0, 0x0B}, {0, 0, 0x12340000, 0, 0x04}, 4},
        UndefinedCase{"TST.W A0 negative", 0x4A48, {0, 0, 0x00008000, 0, 0x10}, {0, 0, 0x00008000, 0, 0x18}, 4},
        // MOVEQ with bit 8 set: bit 8 is ignored.
        UndefinedCase{"MOVEQ #-1,D3 with bit 8", 0x77FF, {0, 0, 0, 0, 0x13}, {0, 0xFFFFFFFF, 0, 0, 0x18}, 4}),
    NamedBy<&UndefinedCase::instruction>());

} // namespace
