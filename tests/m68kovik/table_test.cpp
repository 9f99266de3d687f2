// The handler table built from the row table: what it serves, what it charges, and what the builder refuses.
#include "m68kovik_fixture.h"

#include <string>
#include <vector>

namespace {

using M68kovikTable = M68kovikTest;

TEST_F(M68kovikTable, ServesTheOpcodesOfItsRowsAndLeavesTheRestIllegal)
{
    m68k_core_init();
    size_t served = 0;
    for (uint32_t op = 0; op < 0x10000; ++op) served += m68k_opcode_handlers[op] != m68k_op_illegal;
    // 0x4afc is the ILLEGAL row itself, served by the same handler.
    EXPECT_EQ(served + 1, 55612u);
    EXPECT_EQ(m68k_opcode_row_count, 1962u);
    for (uint32_t op : {0x0008u, 0x4e00u, 0x4afcu}) EXPECT_EQ(m68k_opcode_handlers[op], m68k_op_illegal) << op;
    EXPECT_NE(m68k_opcode_handlers[0xf100], m68k_op_illegal);   // line F
    EXPECT_NE(m68k_opcode_handlers[0x4e7a], m68k_op_illegal);   // MOVEC on every model
}

TEST_F(M68kovikTable, OverlappingRowsLeaveTheSpecificOneInForce)
{
    m68k_core_init();
    // Branch displacement bytes 0x00 and 0xff select the 16- and 32-bit forms.
    EXPECT_NE(m68k_opcode_handlers[0x6000], m68k_opcode_handlers[0x6001]);
    EXPECT_NE(m68k_opcode_handlers[0x60ff], m68k_opcode_handlers[0x6001]);
    EXPECT_EQ(m68k_opcode_handlers[0x6001], m68k_opcode_handlers[0x60fe]);
    // MOVE.B D0,(A7)+ has a handler of its own; MOVE.B D0,(A6)+ shares the general one with A5.
    EXPECT_NE(m68k_opcode_handlers[0x1ec0], m68k_opcode_handlers[0x1cc0]);
    EXPECT_EQ(m68k_opcode_handlers[0x1cc0], m68k_opcode_handlers[0x1ac0]);
}

// What an instruction costs when it runs, per model, written out from the rows' columns and the handlers' own
// charges (shift counts, RESET's constant); a refused form costs the illegal-instruction exception alone.
TEST_F(M68kovikTable, CyclesPerModelColumn)
{
    struct CycleCase {
        const char* name;
        std::vector<uint16_t> words;
        int cycles[4];   // 68000, 68010, 68EC020, 68020
    };
    const CycleCase cases[] = {
        {"ASR.B #1,D0: 2 per bit on the 68000 and 68010", {0xe200}, {8, 8, 6, 6}},
        {"ASR.B #8,D3", {0xe003}, {22, 22, 6, 6}},
        {"ASL.L #4,D5", {0xe985}, {16, 16, 8, 8}},
        {"RESET charges its own constant", {0x4e70}, {132, 130, 518, 518}},
        {"ADD.B (A0),D0", {0xd010}, {8, 8, 6, 6}},
        {"ANDI.L #imm,D0", {0x0280, 0xffff, 0xffff}, {14, 14, 2, 2}},
        {"ANDI to CCR", {0x023c, 0x001f}, {20, 16, 12, 12}},
        {"MOVE.L A0,(xxx).W", {0x21c8, 0x3000}, {16, 16, 4, 4}},
        {"MOVE.L A0,(d16,A0)", {0x2148, 0x0010}, {16, 16, 5, 5}},
        {"MOVE.L A0,-(A0): the 68010 column is 2 higher", {0x2108}, {12, 14, 5, 5}},
        {"MOVEC VBR,D0", {0x4e7a, 0x0801}, {34, 12, 6, 6}},
        {"MULU.L D0,D0: the 68020 alone", {0x4c00, 0x0000}, {34, 38, 20, 43}},
        {"DIVU.W D0,D0", {0x80c0}, {140, 108, 44, 44}},
        {"BKPT: refused on every model", {0x4848}, {34, 38, 20, 20}},
        {"TST.W (d16,PC): the 68020 alone", {0x4a7a, 0x0010}, {34, 38, 20, 7}},
    };
    const uint32_t types[4] = {M68K_TYPE_68000, M68K_TYPE_68010, M68K_TYPE_68EC020, M68K_TYPE_68020};
    for (const CycleCase& c : cases)
        for (int m = 0; m < 4; ++m) {
            SCOPED_TRACE(std::string(c.name) + ", model " + std::to_string(m));
            SetUp();
            reset(types[m]);
            program(c.words);
            a(0) = 0x3000;
            d(0) = 0x10;
            EXPECT_EQ(step(), c.cycles[m]);
        }
}

std::vector<M68kOpcodeHandlerEntry> copy_rows()
{
    return std::vector<M68kOpcodeHandlerEntry>(m68k_opcode_rows, m68k_opcode_rows + m68k_opcode_row_count + 1);
}

TEST_F(M68kovikTable, BuilderRefusesMalformedRowTables)
{
    m68k_core_init();
    const char* error = nullptr;
    std::vector<M68kOpcodeHandlerEntry> rows = copy_rows();
    ASSERT_TRUE(m68k_build_opcode_table(rows.data(), &error));

    // A row of the last group moved to the front of its predecessor group.
    std::vector<M68kOpcodeHandlerEntry> out_of_order = copy_rows();
    size_t last = m68k_opcode_row_count - 1;
    size_t first_f1f8 = 0;
    while (out_of_order[first_f1f8].mask != 0xf1f8) ++first_f1f8;
    std::swap(out_of_order[first_f1f8], out_of_order[last]);
    EXPECT_FALSE(m68k_build_opcode_table(out_of_order.data(), &error));
    EXPECT_NE(error, nullptr);

    // One row missing.
    std::vector<M68kOpcodeHandlerEntry> short_table = copy_rows();
    short_table.erase(short_table.begin() + 10);
    EXPECT_FALSE(m68k_build_opcode_table(short_table.data(), &error));

    // A match with bits outside its mask.
    std::vector<M68kOpcodeHandlerEntry> bad_match = copy_rows();
    bad_match[first_f1f8].match |= 0x0200;
    EXPECT_FALSE(m68k_build_opcode_table(bad_match.data(), &error));

    // The real table builds again afterwards.
    EXPECT_TRUE(m68k_build_opcode_table(m68k_opcode_rows, &error));
}

TEST_F(M68kovikTable, SecondInitRestoresDefaultHooks)
{
    m68k_core_init();
    m68k_set_reset_hook([] {});
    void (*custom)() = m68k_cpu.reset_hook;
    m68k_core_init();
    EXPECT_NE(m68k_cpu.reset_hook, custom);
}

} // namespace
