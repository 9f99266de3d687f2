// The handler table built from the row table: what it serves, what it charges, and what the builder refuses.
#include "m68kovik_fixture.h"

#include <vector>

namespace {

TEST(M68kovikTable, ServesTheOpcodesOfItsRowsAndLeavesTheRestIllegal)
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

TEST(M68kovikTable, OverlappingRowsLeaveTheSpecificOneInForce)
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

struct CycleCase {
    uint16_t opcode;
    uint8_t c68000, c68010, c68020;
};

TEST(M68kovikTable, CyclesPerModelColumn)
{
    m68k_core_init();
    const CycleCase cases[] = {
        {0xe200, 8, 8, 6},     // ASR.B #1,D0: base 6 + 2 per bit on the 68000 and 68010
        {0xe003, 22, 22, 6},   // ASR.B #8,D3
        {0xe985, 16, 16, 8},   // ASL.L #4,D5
        {0x4e70, 0, 0, 0},     // RESET charges in its handler
        {0xd010, 8, 8, 6},     // ADD.B (A0),D0
        {0x0280, 14, 14, 2},   // ANDI.L #imm,D0
        {0x023c, 20, 16, 12},  // ANDI to CCR
        {0x21c8, 16, 16, 4},   // MOVE.L A0,(xxx).W
        {0x2148, 16, 16, 5},   // MOVE.L A0,(d16,A0)
        {0x2108, 12, 14, 5},   // MOVE.L A0,-(A0): the 68010 column is 2 higher
        {0x4e7a, 0, 12, 6},    // MOVEC: no 68000 cycles
        {0x4c00, 0, 0, 43},    // MULx.L Dn: 68020 only
        {0x80c0, 140, 108, 44},// DIVU.W D0,D0
        {0x4848, 0, 10, 10},   // BKPT
        {0x4a7a, 0, 0, 7},     // TST.W (d16,PC)
    };
    for (const CycleCase& c : cases) {
        EXPECT_EQ(m68k_cycles_68000[c.opcode], c.c68000) << std::hex << c.opcode;
        EXPECT_EQ(m68k_cycles_68010[c.opcode], c.c68010) << std::hex << c.opcode;
        EXPECT_EQ(m68k_cycles_68020[c.opcode], c.c68020) << std::hex << c.opcode;
    }
}

std::vector<M68kOpcodeHandlerEntry> copy_rows()
{
    return std::vector<M68kOpcodeHandlerEntry>(m68k_opcode_rows, m68k_opcode_rows + m68k_opcode_row_count + 1);
}

TEST(M68kovikTable, BuilderRefusesMalformedRowTables)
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

TEST(M68kovikTable, SecondInitRestoresDefaultHooks)
{
    m68k_core_init();
    m68k_set_reset_hook([] {});
    void (*custom)() = m68k_cpu.reset_hook;
    m68k_core_init();
    EXPECT_NE(m68k_cpu.reset_hook, custom);
}

} // namespace
