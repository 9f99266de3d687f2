// Flag tables, and the flag rules of this core where they differ from the chip the single-step vectors were
// recorded on (those bits are left out of the vector comparison, so they are checked here).
#include "z80/z80_test_machine.h"

#include <string>

// Looks up single entries by value, after z80_build_flag_tables() has filled the tables. The inc
// and dec tables are indexed by the result, not by the operand: inc[0x80] is the step from 0x7F,
// so it holds S, H and overflow (0x80 + 0x10 + 0x04 = 0x94), and dec[0x7F] is the step from 0x80.
TEST(Z80FlagTables, EntriesAtTheEdges)
{
    z80_build_flag_tables();
    struct Case {
        const uint8_t* table;
        const char* name;
        uint8_t value, flags;
    };
    const Case cases[] = {
        {z80_sign_zero_flags, "sign_zero", 0x00, 0x40},        {z80_sign_zero_flags, "sign_zero", 0x28, 0x28},
        {z80_sign_zero_flags, "sign_zero", 0xFF, 0xA8},        {z80_bit_test_flags, "bit_test", 0x00, 0x44},
        {z80_bit_test_flags, "bit_test", 0x80, 0x80},          {z80_sign_zero_parity_flags, "szp", 0x00, 0x44},
        {z80_sign_zero_parity_flags, "szp", 0x01, 0x00},       {z80_sign_zero_parity_flags, "szp", 0x03, 0x04},
        {z80_sign_zero_parity_flags, "szp", 0xFF, 0xAC},       {z80_inc_flags, "inc", 0x80, 0x94},
        {z80_inc_flags, "inc", 0x00, 0x50},                    {z80_inc_flags, "inc", 0x10, 0x10},
        {z80_dec_flags, "dec", 0x7F, 0x3E},                    {z80_dec_flags, "dec", 0xFF, 0xBA},
        {z80_dec_flags, "dec", 0x00, 0x42},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.table[c.value], c.flags) << c.name << "[" << int(c.value) << "]";
}

TEST(Z80FlagTables, ArithmeticEntriesAtTheEdges)
{
    z80_build_flag_tables();
    struct Case {
        const uint8_t* table;
        const char* name;
        unsigned carry, a, operand;
        uint8_t flags;
    };
    // The index is carry << 16 | A << 8 | operand, so each table is addressed by the inputs and
    // not by the result. The first cp row tells the two sources of bits 5 and 3 apart: 0x00 - 0x28
    // is 0xD8, whose own bits would give 0x9B, while the operand 0x28 supplies both bits and gives
    // 0xBB.
    const Case cases[] = {
        {z80_add_flags, "add: signed overflow into the sign", 0, 0x7F, 0x01, 0x94},
        {z80_add_flags, "add: carry out to zero", 0, 0xFF, 0x01, 0x51},
        {z80_add_flags, "adc: the carry in makes the half carry", 1, 0x0F, 0x00, 0x10},
        {z80_sub_flags, "sub: signed overflow out of the sign", 0, 0x80, 0x01, 0x3E},
        {z80_sub_flags, "sbc: the borrow in wraps to 0xFF", 1, 0x00, 0x00, 0xBB},
        {z80_compare_flags, "cp: 5 and 3 from the operand", 0, 0x00, 0x28, 0xBB},
        {z80_compare_flags, "cp: equal", 0, 0x5A, 0x5A, 0x4A},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.table[c.carry << 16 | c.a << 8 | c.operand], c.flags) << c.name;
}

namespace {

// One instruction with its inputs and the whole F byte expected after it. DE is not listed because
// the test loop sets it to 0x5000 for every row.
struct FlagCase {
    const char* name;
    std::initializer_list<uint8_t> program;   // at 0x1000
    unsigned af, bc, hl;
    uint8_t port_value;
    uint8_t memory_at_hl;
    uint8_t expected_f;
};

class Z80CoreFlagRules : public Z80Machine {};

} // namespace

TEST_F(Z80CoreFlagRules, InstructionsWhoseFlagsFollowThisCore)
{
    // In the block input rows H and C come from an 8-bit sum: C is stepped first and wraps, then
    // the byte is added. INI with C 0xFF and byte 0x80 gives 0x00 + 0x80, no carry; IND with C
    // 0x00 and byte 0xFF gives 0xFF + 0xFF, so H and C are set. N is bit 7 of the byte. In the
    // LDIR row A + byte is 0x0A, whose bit 1 becomes flag 5 and bit 3 flag 3; with P/V for BC not
    // yet 0 that makes 0x2C.
    const FlagCase cases[] = {
        {"SCF takes 5 and 3 from A", {0x37}, 0x2800, 0, 0, 0, 0, 0x29},
        {"CCF: H from the old C", {0x3F}, 0x0001, 0, 0, 0, 0, 0x10},
        {"BIT 7 on a set bit, C kept", {0xCB, 0x78}, 0x0001, 0x8000, 0, 0, 0, 0x91},
        {"BIT 5 on 0x20", {0xCB, 0x68}, 0x0000, 0x2000, 0, 0, 0, 0x30},
        {"BIT 0 on 0xFE", {0xCB, 0x40}, 0x0001, 0xFE00, 0, 0, 0, 0x55},
        {"BIT 0,(HL) of 0xFF: only the tested bit counts", {0xCB, 0x46}, 0x0001, 0, 0x4000, 0, 0xFF, 0x11},
        {"INI, B 1, C 0xFF, byte 0x80", {0xED, 0xA2}, 0, 0x01FF, 0x4000, 0x80, 0, 0x46},
        {"IND, B 1, C 0x00, byte 0xFF", {0xED, 0xAA}, 0, 0x0100, 0x4000, 0xFF, 0, 0x57},
        {"INI, B 6, C 0x10, byte 0xF0", {0xED, 0xA2}, 0, 0x0610, 0x4000, 0xF0, 0, 0x17},
        {"OUTI, B 1, C 0x01, byte 0xFF", {0xED, 0xA3}, 0, 0x0101, 0x4000, 0, 0xFF, 0x53},
        {"LDIR pass that repeats keeps the LDI flags", {0xED, 0xB0}, 0x0000, 0x0003, 0x4000, 0, 0x0A, 0x2C},
    };
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The registers are set after the reset, which would otherwise overwrite them.
        reset_at(0x1000);
        poke(0x1000, c.program);
        poke(0x4000, {c.memory_at_hl});
        z80_set_reg(Z80_IFREG_AF, c.af);
        z80_set_reg(Z80_IFREG_BC, c.bc);
        z80_set_reg(Z80_IFREG_HL, c.hl);
        z80_set_reg(Z80_IFREG_DE, 0x5000);
        Z80TestPorts::value = c.port_value;
        // A budget of one cycle runs exactly one instruction, since the instruction that uses up
        // the budget is still completed.
        z80_execute(1);
        EXPECT_EQ(z80_get_reg(Z80_IFREG_AF) & 0xFF, c.expected_f);
    }
}

TEST_F(Z80CoreFlagRules, BlockPortTransfersUseTheRightBAndPort)
{
    // B counts 5, 4, 3 over the two instructions. INI puts 5 in the upper half of the port address
    // and OUTI puts 3 there, so a decrement on the wrong side of the transfer shows up in the
    // recorded port.
    poke(0x1000, {0xED, 0xA2, 0xED, 0xA3});   // INI; OUTI
    reset_at(0x1000);
    poke(0x4001, {0x99});
    z80_set_reg(Z80_IFREG_BC, 0x0520);
    z80_set_reg(Z80_IFREG_HL, 0x4000);
    Z80TestPorts::value = 0x42;
    z80_execute(1);
    EXPECT_EQ(Z80TestPorts::reads, std::vector<uint32_t>{0x0520}) << "INI reads with B before its decrement";
    EXPECT_EQ(peek(0x4000), 0x42);
    z80_execute(1);
    EXPECT_EQ(Z80TestPorts::writes, (std::vector<Z80PortWrite>{{0x0320, 0x99}})) << "OUTI writes with B after it";
    EXPECT_EQ(z80_get_reg(Z80_IFREG_HL), 0x4002u);
}

// While BC is not yet 0, a pass sets PC back to the LDIR itself and costs 21 cycles; the last one
// costs 16 and moves on to 0x1002. Each pass is thus a separate instruction for z80_execute, and
// fetches both opcode bytes again, which is why R ends at 3 * 2.
TEST_F(Z80CoreFlagRules, LdirRepeatsOnePassAtATime)
{
    poke(0x1000, {0xED, 0xB0});
    poke(0x4000, {1, 2, 3});
    reset_at(0x1000);
    z80_set_reg(Z80_IFREG_BC, 3);
    z80_set_reg(Z80_IFREG_HL, 0x4000);
    z80_set_reg(Z80_IFREG_DE, 0x5000);
    EXPECT_EQ(z80_execute(1), 21);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_PC), 0x1000u);
    EXPECT_EQ(z80_execute(1), 21);
    EXPECT_EQ(z80_execute(1), 16);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_PC), 0x1002u);
    EXPECT_EQ(peek16(0x5001), 0x0302);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_R), 6u) << "two fetches per pass";
}

TEST_F(Z80CoreFlagRules, RetiLeavesTheInterruptFlipFlopsAlone)
{
    poke(0x1000, {0xED, 0x4D});
    reset_at(0x1000);
    // Only IFF2 is set, so the two differ. A RETI that copied IFF2 into IFF1, as RETN does, would
    // leave IFF1 at 1.
    z80_set_reg(Z80_IFREG_IFF2, 1);
    z80_execute(1);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_IFF1), 0u);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_IFF2), 1u);
}

namespace {

// The P/V rule of the block port instructions, from its three tables written out as rows of digits.
const char* const increment_rows[4] = {"0010", "0101", "1011", "0110"};   // row C & 3, column byte & 3
const char* const decrement_rows[4] = {"0100", "1001", "0010", "0101"};
const char* const b_rows[16] = {   // by the new B, sixteen to a row
    "0011010011001011", "0100101100110100", "1100101100110100", "1011010011001011",
    "0100101100110100", "1011010011001011", "0011010011001011", "0100101100110100",
    "1100101100110100", "1011010011001011", "0011010011001011", "0100101100110100",
    "1011010011001011", "0100101100110100", "1100101100110100", "1011010011001011"};

// Takes B as it is after the decrement. The low two bits of C and of the byte pick t, B picks its
// own digit, and bit 2 of C and of the byte each flip the result. INI with B 5, C 0x10 and byte
// 0xF0: t is 0, the digit for 5 is 1, both bit 2 are 0, so P/V is set.
bool block_io_parity(bool increment, unsigned b, unsigned c, unsigned v)
{
    const int t = (increment ? increment_rows : decrement_rows)[c & 3][v & 3] - '0';
    const int parity = b_rows[b >> 4][b & 15] - '0';
    return ((t ^ parity ^ (c >> 2) ^ (v >> 2)) & 1) != 0;
}

} // namespace

TEST_F(Z80CoreFlagRules, BlockPortParityOverEveryBAndTheLowBitsOfCAndTheByte)
{
    struct Form {
        const char* name;
        uint8_t opcode;
        bool in, increment;
    };
    const Form forms[] = {{"INI", 0xA2, true, true}, {"IND", 0xAA, true, false},
                          {"OUTI", 0xA3, false, true}, {"OUTD", 0xAB, false, false}};
    int wrong = 0;
    for (const Form& form : forms) {
        for (unsigned b = 0; b < 256; ++b) {
            for (unsigned c = 0; c < 8; ++c) {
                for (unsigned v = 0; v < 8; ++v) {
                    // Upper bits of C and the byte vary too: only their low three bits may matter.
                    const unsigned c_value = c | ((b * 8) & 0xF8), v_value = v | ((b * 24 + c * 8) & 0xF8);
                    reset_at(0x1000);
                    poke(0x1000, {0xED, form.opcode});
                    poke(0x4000, {static_cast<uint8_t>(v_value)});
                    // The same byte sits in the port and at (HL), so one setup serves both the
                    // input and the output forms.
                    Z80TestPorts::value = static_cast<uint8_t>(v_value);
                    // For b = 255 the start value wraps to B = 0, which the decrement takes back
                    // to 255.
                    z80_set_reg(Z80_IFREG_BC, ((b + 1) & 0xFF) << 8 | c_value);   // B after the step is b
                    z80_set_reg(Z80_IFREG_HL, 0x4000);
                    z80_execute(1);
                    const bool pv = (z80_get_reg(Z80_IFREG_AF) & 0x04) != 0;
                    // The count goes up only on a mismatch, and the messages stop after ten, so a
                    // broken rule does not print up to 65536 failures. The total is still checked
                    // at the end.
                    if (pv != block_io_parity(form.increment, b, c_value & 7, v_value & 7) && ++wrong <= 10)
                        ADD_FAILURE() << form.name << " B " << b << " C " << c_value << " byte " << v_value;
                }
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}
