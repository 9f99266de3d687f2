// Opcode fetches of the fast 68000 core at the edge of mapped memory: a 68000 whose only memory is 2.5 KB of
// RAM (one whole 2 KB page, then a page shared with unmapped space) runs off its end.
#include "cpu/m68000/m68000.h"
#include "cpuintrf.h"
#include "memory.h"
#include "support/log_capture.h"
#include "support/mapped_machine.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t RAM_SIZE = 0xA00;

class M68000SmallMemory : public MappedMachineTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(start_68000_on_ram(RAM_SIZE));
    }
};

TEST_F(M68000SmallMemory, RunningOffTheEndOfRamFetchesThroughTheBus)
{
    write_long(0, 0x700);   // SSP
    write_long(4, 0x7F8);   // PC
    // moveq #1..#6 across the page boundary at 0x800, then NOPs up to the last RAM word.
    const uint16_t code[] = {0x7201, 0x7402, 0x7603, 0x7804, 0x7A05, 0x7C06};
    uint32_t address = 0x7F8;
    for (uint16_t word : code) {
        write_word(address, word);
        address += 2;
    }
    const int nops = static_cast<int>(RAM_SIZE - address) / 2;
    for (; address < RAM_SIZE; address += 2)
        write_word(address, 0x4E71);
    LogCapture log;
    m68000_reset(nullptr);
    // Past the RAM the words read as the unmapped value 0 (ORI.B #0,D0, 8 cycles each) and are logged.
    m68000_execute(6 * 4 + nops * 4 + 5 * 8 - 1);
    EXPECT_EQ(m68000_context.d[6], 6u);
    EXPECT_EQ(m68000_context.d[0], 0u);
    EXPECT_EQ(m68000_context.pc, RAM_SIZE + 5 * 4);
    EXPECT_NE(log.text().find("unmapped memory word read from 00000A00"), std::string::npos) << log.text();
    EXPECT_EQ(log.text().find("unmapped memory word read from 000009"), std::string::npos) << log.text();
}

TEST_F(M68000SmallMemory, DisassemblyReadsItsWordWithoutMovingTheOpcodeBase)
{
    write_long(0, 0x700);
    write_long(4, 0x400);
    write_word(0x400, 0x4E71);
    m68000_reset(nullptr);
    ASSERT_EQ(m68000_execute(0), 4);   // the opcode base now serves the RAM
    const uint8_t* base = opcode_base;
    const uint8_t entry = opcode_entry;
    char text[16];
    LogCapture log;
    EXPECT_EQ(m68000_dasm(text, 0xA00), 2u);   // unmapped: the bus answers 0
    EXPECT_STREQ(text, "$0000");
    EXPECT_EQ(opcode_base, base);
    EXPECT_EQ(opcode_entry, entry);
    EXPECT_EQ(m68000_dasm(text, 0x400), 2u);
    EXPECT_STREQ(text, "$4E71");
}

} // namespace
