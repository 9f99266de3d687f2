/*
 * Drives the Z80 tests on one static machine, started and stopped around each test, with port
 * traffic recorded in static lists. SetUp leaves the core active, which the direct z80_ calls here
 * rely on, and clears the port records so no test sees another's traffic.
 */
#include "z80/z80_test_machine.h"

#include <string>

uint8_t Z80TestPorts::value;
std::vector<uint32_t> Z80TestPorts::reads;
std::vector<Z80PortWrite> Z80TestPorts::writes;
FlatMachine Z80Machine::machine;

namespace {
uint8_t test_port_read(uint16_t port)
{
    Z80TestPorts::reads.push_back(port);
    return Z80TestPorts::value;
}
void test_port_write(uint16_t port, uint8_t value) { Z80TestPorts::writes.push_back({port, value}); }
} // namespace

void Z80Machine::SetUp()
{
    std::string error;
    ASSERT_TRUE(machine.start(CPU_Z80, error)) << error;
    machine.port_read = test_port_read;
    machine.port_write = test_port_write;
    machine.activate();
    Z80TestPorts::value = 0;
    Z80TestPorts::reads.clear();
    Z80TestPorts::writes.clear();
    reset_at(0);
}

void Z80Machine::TearDown()
{
    // A test may have installed its own cycle tables; putting back the defaults keeps its timing
    // out of the next test.
    for (int table = 0; table < Z80_CYCLE_TABLE_COUNT; ++table)
        z80_set_cycle_tbl(table, const_cast<uint8_t*>(z80_default_cycles[table]));
    machine.deactivate();
    machine.stop();
}

// The 16-bit address wraps: two bytes poked at 0xFFFF land at 0xFFFF and 0x0000.
void Z80Machine::poke(uint16_t address, std::initializer_list<uint8_t> bytes)
{
    for (uint8_t byte : bytes)
        machine.poke(address++, byte);
}

// PC is set after the reset, which would otherwise send it back to 0.
void Z80Machine::reset_at(uint16_t pc)
{
    z80_reset(nullptr);
    z80_set_reg(CPUREG_PC, pc);
}

Z80Registers Z80Registers::read()
{
    Z80Registers seen;
    seen.r = z80_get_reg(Z80_IFREG_R);
    seen.pc = z80_get_reg(Z80_IFREG_PC);
    seen.prev_pc = z80_get_reg(CPUREG_PREV_PC);
    seen.af = z80_get_reg(Z80_IFREG_AF);
    seen.bc = z80_get_reg(Z80_IFREG_BC);
    seen.de = z80_get_reg(Z80_IFREG_DE);
    seen.hl = z80_get_reg(Z80_IFREG_HL);
    seen.iff1 = z80_get_reg(Z80_IFREG_IFF1);
    seen.iff2 = z80_get_reg(Z80_IFREG_IFF2);
    return seen;
}

void expect_same_registers(const Z80Registers& sliced, const Z80Registers& stepped)
{
    EXPECT_EQ(sliced.r, stepped.r);
    EXPECT_EQ(sliced.pc, stepped.pc);
    EXPECT_EQ(sliced.prev_pc, stepped.prev_pc);
    EXPECT_EQ(sliced.af, stepped.af);
    EXPECT_EQ(sliced.bc, stepped.bc);
    EXPECT_EQ(sliced.de, stepped.de);
    EXPECT_EQ(sliced.hl, stepped.hl);
    EXPECT_EQ(sliced.iff1, stepped.iff1);
    EXPECT_EQ(sliced.iff2, stepped.iff2);
}
