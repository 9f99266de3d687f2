// The CPU_68020 row: register access from outside, interrupt lines, info strings, the disassembler, bus splitting.
#include "m68kovik_fixture.h"

#include "memory.h"

#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

// Drives the 68020 core through the entries of its CPU table row and compares the answers with the
// core's own state in m68k_cpu or with emulated memory. Each test resets to the 68020 model first,
// then sets registers or memory, makes its calls and checks what came back. The last two tests go
// below the row, to the opcode image used for program-relative reads and to the 32-bit bus helpers
// declared here.
extern const CpuInterface m68020_cpu_interface;
uint32_t m68020_read32_bus32(uint32_t address);
void m68020_write32_bus32(uint32_t address, uint32_t value);
uint32_t m68020_read16_bus32(uint32_t address);

namespace {

using M68kovikInterface = M68kovikTest;

// Stack entry n has the id CPUREG_STACK_BASE - n and lies at A7 + 4 * n, so deeper entries have
// lower ids.
TEST_F(M68kovikInterface, StackEntriesAndRegistersThroughTheRow)
{
    reset(M68K_TYPE_68020);
    const CpuInterface& row = m68020_cpu_interface;
    poke32(supervisor_stack, 0x11223344);
    poke32(supervisor_stack + 4, 0x55667788);
    EXPECT_EQ(row.get_reg(CPUREG_STACK_BASE), 0x11223344u);
    EXPECT_EQ(row.get_reg(CPUREG_STACK_BASE - 1), 0x55667788u);
    row.set_reg(CPUREG_STACK_BASE, 0xcafef00d);
    EXPECT_EQ(row.get_reg(CPUREG_STACK_BASE), 0xcafef00du);
    // An entry whose address would wrap round the 32 bits onto the stack has none.
    EXPECT_EQ(row.get_reg(CPUREG_STACK_BASE - 0x40000000), 0u);
    // 0x40000000 * 4 is 2^32, which is 0 as a 32-bit offset and would alias entry 0. The write has
    // to be dropped, or it would replace 0xcafef00d.
    row.set_reg(CPUREG_STACK_BASE - 0x40000000, 0x0badf00d);
    EXPECT_EQ(row.get_reg(CPUREG_STACK_BASE), 0xcafef00du);
    // Only two bytes remain between 0x00fffffe and 0x01000000, so entry 0 cannot be read whole.
    a(7) = 0x00fffffe;
    EXPECT_EQ(row.get_reg(CPUREG_STACK_BASE), 0u);   // past the last full longword
    row.set_reg(14 + 3, 0x1234);                      // D3
    EXPECT_EQ(d(3), 0x1234u);
    EXPECT_EQ(row.get_reg(22 + 7), a(7));             // A7
    EXPECT_EQ(row.get_reg(30), 0u);
}

TEST_F(M68kovikInterface, EveryRegisterIdReachesItsCoreRegister)
{
    reset(M68K_TYPE_68020);
    m68k_set_sr(0x3700);   // master state: A7, ISP, USP and MSP are three different places
    M68kCpuState& c = m68k_cpu;
    for (uint32_t i = 0; i < 16; ++i) c.dar[i] = 0x1000 + i;
    // Slots 0 and 4 hold USP and ISP while the master stack is live in A7, so the MSP id has to
    // answer with dar[15], 0x100f.
    c.sp_slots[0] = 0x2000;
    c.sp_slots[4] = 0x2004;
    c.ppc = 0x3000;
    c.pc = 0x3002;
    c.vbr = 0x4000;
    c.sfc = 5;
    c.dfc = 6;
    c.cacr = 0x5000;
    c.caar = 0x5004;
    c.pref_addr = 0x6000;
    c.pref_data = 0x6004;
    struct IdCase {
        int id;
        int core;
    };
    const IdCase cases[] = {
        {1, M68K_COREREG_PC}, {2, M68K_COREREG_SP}, {3, M68K_COREREG_ISP}, {4, M68K_COREREG_USP},
        {5, M68K_COREREG_MSP}, {6, M68K_COREREG_SR}, {7, M68K_COREREG_VBR}, {8, M68K_COREREG_SFC},
        {9, M68K_COREREG_DFC}, {10, M68K_COREREG_CACR}, {11, M68K_COREREG_CAAR}, {12, M68K_COREREG_PREF_ADDR},
        {13, M68K_COREREG_PREF_DATA}, {CPUREG_PREV_PC, M68K_COREREG_PPC}, {CPUREG_PC, M68K_COREREG_PC},
        {CPUREG_SP, M68K_COREREG_SP},
    };
    const CpuInterface& row = m68020_cpu_interface;
    // Both sides read the same core state, so this checks the id mapping alone; the different
    // values set above expose a swap such as PC with PPC.
    for (const IdCase& k : cases) EXPECT_EQ(row.get_reg(k.id), m68k_get_reg(nullptr, k.core)) << "id " << k.id;
    for (int n = 0; n < 16; ++n) EXPECT_EQ(row.get_reg(14 + n), 0x1000u + n) << "id " << 14 + n;
    EXPECT_EQ(row.get_reg(0), 0u);
}

TEST_F(M68kovikInterface, ClearingAnyLineDropsTheLevel)
{
    reset(M68K_TYPE_68020);
    const CpuInterface& row = m68020_cpu_interface;
    row.set_irq_line(3, 1);
    EXPECT_EQ(m68k_cpu.int_level, 0x300u);
    row.set_irq_line(5, 0);
    EXPECT_EQ(m68k_cpu.int_level, 0u);
    // Level 7 autovectors through 24 + 7 = 31, whose handler is at 0x407c.
    row.set_irq_line(127, 1);
    EXPECT_EQ(m68k_cpu.pc, 0x4000u + 4 * 31);   // NMI is level 7, taken whatever the mask
}

TEST_F(M68kovikInterface, LinesOutsideTheEightLevelsAreIgnored)
{
    reset(M68K_TYPE_68020);
    const CpuInterface& row = m68020_cpu_interface;
    row.set_irq_line(3, 1);
    // With level 3 already pending, a bad line that replaced the level, cleared it or started an
    // exception would show in one of the two checks.
    for (int line : {8, 15, -1, 126}) {
        SCOPED_TRACE(line);
        row.set_irq_line(line, 1);
        EXPECT_EQ(m68k_cpu.int_level, 0x300u);
        EXPECT_EQ(m68k_cpu.pc, code);
    }
    m68k_set_irq_level(11);
    EXPECT_EQ(m68k_cpu.int_level, 0x300u);
}

TEST_F(M68kovikInterface, InfoStrings)
{
    reset(M68K_TYPE_68020);
    m68k_set_sr(0x2704);
    const CpuInterface& row = m68020_cpu_interface;
    // Character i stands for bit 15 - i: 0x2704 sets bit 13 (S), bits 10 to 8 (the mask) and bit 2
    // (Z).
    EXPECT_STREQ(row.info(nullptr, CORE_INFO_FLAGS), "..S..III.....Z..");
    EXPECT_STREQ(row.info(nullptr, 6), "SR :2704");
    d(2) = 0xdeadbeef;
    EXPECT_STREQ(row.info(nullptr, 16), "D2 :DEADBEEF");
    EXPECT_STREQ(row.info(nullptr, CORE_INFO_NAME), "68020");
    EXPECT_STREQ(row.info(nullptr, 999), "");
    const std::pair<int, const char*> formats[] = {
        {1, "PC :%08X"}, {2, "SP :%08X"}, {3, "ISP:%08X"}, {4, "USP:%08X"}, {5, "MSP:%08X"}, {6, "SR :%04X"},
        {7, "VBR:%08X"}, {8, "SFC:%X"}, {9, "DFC:%X"}, {10, "CCR:%08X"}, {11, "CAR:%08X"}, {12, "PAR:%08X"},
        {13, "PDA:%08X"}, {22 + 5, "A5 :%08X"},
    };
    for (const auto& [id, format] : formats) {
        char expected[48];
        // The number comes from get_reg, so the comparison tests the label, the padding and the
        // digit count of each string.
        std::snprintf(expected, sizeof expected, format, row.get_reg(id));
        EXPECT_STREQ(row.info(nullptr, id), expected) << "id " << id;
    }
    // Results stay valid while later calls are made.
    const char* first = row.info(nullptr, 6);
    row.info(nullptr, 1);
    EXPECT_STREQ(first, "SR :2704");
}

TEST_F(M68kovikInterface, DisassemblerLeavesTheOpcodeBaseAlone)
{
    reset(M68K_TYPE_68020);
    program({0x4e71}, 0x234560);
    uint8_t* base = opcode_base;
    uint8_t entry = opcode_entry;
    char text[16];
    EXPECT_EQ(m68020_cpu_interface.dasm(text, 0x234560), 2u);
    EXPECT_STREQ(text, "$4E71");
    EXPECT_EQ(opcode_base, base);
    EXPECT_EQ(opcode_entry, entry);
}

TEST_F(M68kovikInterface, ProgramRelativeReadsInTheEncryptedRangeComeFromTheOpcodeImage)
{
    reset(M68K_TYPE_68020);
    // A displacement counts from its own extension word: 0x1002 + 0x0e is 0x1010, and 0x1006 +
    // 0x100a is 0x2010.
    program({0x303a, 0x000e, 0x323a, 0x100a});   // MOVE.W (14,PC),D0; MOVE.W ($100a,PC),D1
    poke16(0x1010, 0x1111);
    poke16(0x2010, 0x2222);
    std::vector<uint8_t> image(m68kovik_machine->ram(), m68kovik_machine->ram() + m68kovik_machine->ram_size());
    // Only the high byte changes, so D0 becomes 0xab11 from the image but 0x1111 from the data. D1
    // would become 0xcd22 if the range were ignored.
    image[m68kovik_machine->host_offset(0x1010)] = 0xab;   // the decrypted view differs from the data
    image[m68kovik_machine->host_offset(0x2010)] = 0xcd;
    memory_set_opcode_base(0, image.data());
    memory_set_encrypted_opcode_range(0, 0x1000, 0x2000);
    memory_set_context(0);
    mem_set_op_base_a32_d32be(code);
    step();
    step();
    // The image is a local vector, so the opcode base must stop pointing into it before the test
    // returns and frees it.
    memory_set_encrypted_opcode_range(0, 0, 0);
    memory_set_opcode_base(0, nullptr);
    memory_set_context(0);
    mem_set_op_base_a32_d32be(code);
    EXPECT_EQ(d(0) & 0xffff, 0xab11u);   // inside the range: the opcode image
    EXPECT_EQ(d(1) & 0xffff, 0x2222u);   // outside: the data read
}

TEST_F(M68kovikInterface, UnalignedAccessesAreSplit)
{
    reset(M68K_TYPE_68020);
    for (uint32_t i = 0; i < 8; ++i) poke8(0x3000 + i, uint8_t(0x10 + i));
    EXPECT_EQ(m68020_read32_bus32(0x3001), 0x11121314u);
    EXPECT_EQ(m68020_read32_bus32(0x3002), 0x12131415u);
    EXPECT_EQ(m68020_read16_bus32(0x3003), 0x1314u);
    // The four bytes cover 0x3003 to 0x3006 across a longword boundary: 0x12 at 0x3002 must
    // survive, and the last byte lands at 0x3006.
    m68020_write32_bus32(0x3003, 0xa1a2a3a4);
    EXPECT_EQ(peek32(0x3002), 0x12a1a2a3u);
    EXPECT_EQ(peek8(0x3006), 0xa4u);
}

} // namespace
