// The flat-RAM harness: address translation into host bus words, undo of touched bytes, and a run of a
// scripted core through the CPU interface against the real access functions.
#include "core/test_machine.h"
#include "flat_machine.h"
#include "memory.h"

#include <gtest/gtest.h>

namespace core_test {
namespace {

// Copies the word at the PC (an opcode fetch through the opcode base) to 0x1000 and moves the PC on.
int copy_opcode_word(int cycles)
{
    FakeContext& context = fake_cpu_core(CPU_68000).live;
    uint16_t word;
    memcpy(&word, opcode_base + context.pc, 2);
    mem_write_word_a24_d16be(0x1000, word);
    context.pc += 2;
    return cycles;
}

TEST(FlatMachine, ScriptedCoreRunsAgainstFlatRam)
{
    FakeRows rows;
    fake_cpu_core(CPU_68000).script = copy_opcode_word;
    FlatMachine machine;
    std::string error;
    ASSERT_TRUE(machine.start(CPU_68000, error)) << error;
    machine.poke(0x000400, 0x4e);
    machine.poke(0x000401, 0x71);
    EXPECT_EQ(machine.ram()[0x400 ^ 1], 0x4e);
    machine.reset();
    cpunum_set_reg(0, CPUREG_PC, 0x400);
    EXPECT_EQ(machine.run(10), 10);
    EXPECT_EQ(machine.peek(0x1000), 0x4e);
    EXPECT_EQ(machine.peek(0x1001), 0x71);
    EXPECT_EQ(machine.peek(0x10001000), 0x4e);   // addresses wrap at 24 bits

    machine.touch(0x1000);
    machine.touch(0x1001);
    machine.clear_touched();
    EXPECT_EQ(machine.peek(0x400), 0);
    EXPECT_EQ(machine.peek(0x1000), 0);
    EXPECT_EQ(machine.peek(0x1001), 0);
}

TEST(FlatMachine, EachTypeGetsItsBusLayout)
{
    FakeRows rows;
    struct Case {
        int type;
        uint32_t address;
        uint32_t host_offset;
        uint32_t size;
    };
    const Case cases[] = {{CPU_Z80, 0x1235, 0x1235, 0x10000},
                          {CPU_68000, 0x123457, 0x123456, 0x1000000},
                          {CPU_68020, 0x80123457, 0x123454, 0x1000000}};
    for (const Case& c : cases) {
        FlatMachine machine;
        std::string error;
        ASSERT_TRUE(machine.start(c.type, error)) << error;
        EXPECT_EQ(machine.ram_size(), c.size);
        EXPECT_EQ(machine.host_offset(c.address), c.host_offset);
        machine.poke(c.address, 0xa5);
        machine.activate();
        EXPECT_EQ(cpunum_read_byte(0, c.address), 0xa5) << c.type;
        machine.deactivate();
    }
}

// CPUs side by side: each on RAM of its own with its own bus layout; undo reaches every RAM.
TEST(FlatMachine, CpusSideBySideKeepTheirOwnRam)
{
    FakeRows rows;
    FlatMachine machine;
    std::string error;
    ASSERT_TRUE(machine.start_side_by_side({CPU_68000, CPU_68020}, error)) << error;
    EXPECT_EQ(machine.cpu_type(1), CPU_68020);
    EXPECT_EQ(machine.host_offset(0x123457, 0), 0x123456u);
    EXPECT_EQ(machine.host_offset(0x123457, 1), 0x123454u);
    // Both addresses lie at host offset 0x1234 of their RAM.
    machine.poke(0x1235, 0xa5, 0);
    machine.poke(0x1237, 0x5a, 1);
    EXPECT_EQ(cpunum_read_byte(0, 0x1235), 0xa5);
    EXPECT_EQ(cpunum_read_byte(1, 0x1237), 0x5a);
    machine.clear_touched();
    EXPECT_EQ(machine.peek(0x1235, 0), 0);
    EXPECT_EQ(machine.peek(0x1237, 1), 0);
    EXPECT_FALSE(machine.start_side_by_side({}, error));
    EXPECT_FALSE(error.empty());
}

TEST(FlatMachine, Z80PortsReachTheCallbacks)
{
    FakeRows rows;
    FlatMachine machine;
    std::string error;
    ASSERT_TRUE(machine.start(CPU_Z80, error)) << error;
    static uint16_t written_port;
    static uint8_t written_value;
    machine.port_read = [](uint16_t port) { return static_cast<uint8_t>(port >> 8); };
    machine.port_write = [](uint16_t port, uint8_t value) {
        written_port = port;
        written_value = value;
    };
    machine.activate();
    EXPECT_EQ(port_read_byte_a16_d8(0x3412), 0x34u);
    port_write_byte_a16_d8(0xbeef, 0x77);
    machine.deactivate();
    EXPECT_EQ(written_port, 0xbeef);
    EXPECT_EQ(written_value, 0x77);
}

TEST(FlatMachine, UnknownTypeIsRefused)
{
    FlatMachine machine;
    std::string error;
    EXPECT_FALSE(machine.start(CPU_NONE, error));
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace core_test
