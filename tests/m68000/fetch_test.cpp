// Opcode fetches of the fast 68000 core at the edge of mapped memory: a 68000 whose only memory is 2.5 KB of
// RAM (one whole 2 KB page, then a page shared with unmapped space) runs off its end.
#include "cpu/m68000/m68000.h"
#include "cpuintrf.h"
#include "machine.h"
#include "memory.h"
#include "memory_region.h"
#include "state.h"
#include "state/log_capture.h"

#include <gtest/gtest.h>

namespace {

constexpr uint32_t RAM_SIZE = 0xA00;

constexpr MemoryReadRange small_read[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_16}, {0x000000, RAM_SIZE - 1, MEMSLOT_RAM}, {MAP_MARKER, MAP_END}};
constexpr MemoryWriteRange small_write[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_16}, {0x000000, RAM_SIZE - 1, MEMSLOT_RAM}, {MAP_MARKER, MAP_END}};

MachineDefinition small_definition;

class M68000SmallMemory : public ::testing::Test {
protected:
    void SetUp() override
    {
        small_definition = MachineDefinition{};
        small_definition.cpu[0] = {.cpu_type = CPU_68000, .cpu_clock = 12000000, .memory_read = small_read,
                                   .memory_write = small_write};
        small_definition.frames_per_second = 60;
        small_definition.cpu_slices_per_frame = 1;
        *Machine = RunningMachine{};
        Machine->machine_definition = &small_definition;
        state_save_reset();
        ASSERT_EQ(new_memory_region(REGION_CPU1, RAM_SIZE, 0), 0);
        ram = memory_region(REGION_CPU1);
        cpuintrf_setup();
        ASSERT_EQ(cpunum_init_core(0, CPU_68000), 0);
        ASSERT_TRUE(memory_init());
        activecpu_push(0);
    }
    void TearDown() override
    {
        activecpu_pop();
        cpunum_exit_core(0);
        memory_shutdown();
        free_memory_region(REGION_CPU1);
        state_save_reset();
    }
    // Big-endian words into RAM held as native bus words.
    void write_word(uint32_t address, uint16_t value)
    {
        ram[address ^ 1] = static_cast<uint8_t>(value >> 8);
        ram[(address + 1) ^ 1] = static_cast<uint8_t>(value);
    }

    uint8_t* ram = nullptr;
};

TEST_F(M68000SmallMemory, RunningOffTheEndOfRamFetchesThroughTheBus)
{
    const uint16_t vectors[] = {0x0000, 0x0700, 0x0000, 0x07F8};   // SSP 0x700, PC 0x7F8
    for (int i = 0; i < 4; ++i)
        write_word(2 * i, vectors[i]);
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
    EXPECT_EQ(m68000_context.regs[6], 6u);
    EXPECT_EQ(m68000_context.regs[0], 0u);
    EXPECT_EQ(m68000_context.pc, RAM_SIZE + 5 * 4);
    EXPECT_NE(log.text().find("unmapped memory word read from 00000A00"), std::string::npos) << log.text();
    EXPECT_EQ(log.text().find("unmapped memory word read from 000009"), std::string::npos) << log.text();
}

} // namespace
