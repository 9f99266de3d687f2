// A cycle table replaced by the code the Z80 core calls out to takes effect at the next instruction, whichever
// path called it, though a call out that leaves the counter alone does not end the run of passes.
#include "cpu/z80/z80.h"
#include "support/mapped_machine.h"

#include <cstring>
#include <initializer_list>

namespace {

// NOP costs 9 from the call on.
uint8_t nine_cycle_nop[256];
void replace_main_table()
{
    std::memcpy(nine_cycle_nop, z80_default_cycles[Z80_CYCLES_MAIN], sizeof nine_cycle_nop);
    nine_cycle_nop[0x00] = 9;
    z80_set_cycle_tbl(Z80_CYCLES_MAIN, nine_cycle_nop);
}
uint8_t replacing_read(uint32_t)
{
    replace_main_table();
    return 0x00;
}
void replacing_write(uint32_t, uint8_t) { replace_main_table(); }
void replacing_port_write(uint32_t, uint8_t) { replace_main_table(); }
uint32_t replacing_op_base_hook(uint32_t address)
{
    replace_main_table();
    return address;
}
void replacing_reti(int) { replace_main_table(); }

// 0x0000-0x3FFF RAM, a replacing read handler at 0x4000-0x40FF and write handler at 0x4100-0x41FF, bank 1 at
// 0xC000-0xFFFF; port 0 replaces the table when written.
constexpr uint32_t RAM_SIZE = 0x4000;
const MemoryReadRange read_map[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_8},
    {0x0000, RAM_SIZE - 1, MEMSLOT_RAM},
    {0x4000, 0x40FF, replacing_read},
    {0xC000, 0xFFFF, MEMSLOT_BANK1},
    {MAP_MARKER, MAP_END},
};
const MemoryWriteRange write_map[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_8},
    {0x0000, RAM_SIZE - 1, MEMSLOT_RAM},
    {0x4100, 0x41FF, replacing_write},
    {MAP_MARKER, MAP_END},
};
const PortWriteRange port_write_map[] = {
    {MAP_MARKER, MAP_FLAGS_PORT_WRITE | MAP_WIDTH_8},
    {0x00, 0xFF, replacing_port_write},
    {MAP_MARKER, MAP_END},
};
uint8_t bank[0x4000];

class Z80CallOut : public MappedMachineTest {
protected:
    void SetUp() override
    {
        start({.cpu_type = CPU_Z80, .cpu_clock = 4000000, .memory_read = read_map, .memory_write = write_map,
               .port_write = port_write_map},
              RAM_SIZE, 0);
        memory_set_bank_base(1, bank);
    }
    void TearDown() override
    {
        memory_set_opbase_handler(0, nullptr);
        z80_set_cycle_tbl(Z80_CYCLES_MAIN, const_cast<uint8_t*>(z80_default_cycles[Z80_CYCLES_MAIN]));
        MappedMachineTest::TearDown();
    }
};

enum class Hook { NONE, OP_BASE, RETI };
struct CallOutCase {
    const char* name;
    std::initializer_list<uint8_t> program;   // at 0, followed by NOPs; the bank holds NOPs
    Hook hook;
    int cycles_to_the_change;                 // what the run costs up to and with the call out
    unsigned expected_pc;                     // after two NOPs at 9
};

} // namespace

TEST_F(Z80CallOut, TableReplacedByTheCalledCodeTakesEffectAtTheNextInstruction)
{
    const Z80DaisyChainDevice chain[] = {{nullptr, nullptr, replacing_reti, 0}, {nullptr, nullptr, nullptr, -1}};
    const CallOutCase cases[] = {
        {"port write", {0xD3, 0x00}, Hook::NONE, 11, 0x0004},
        {"memory handler read", {0x3A, 0x00, 0x40}, Hook::NONE, 13, 0x0005},
        {"memory handler write", {0x32, 0x00, 0x41}, Hook::NONE, 13, 0x0005},
        {"op-base hook of a jump", {0xC3, 0x00, 0xC0}, Hook::OP_BASE, 10, 0xC002},
        {"RETI to the device", {0xED, 0x4D}, Hook::RETI, 8, 0x0004},
        // The handler serves the NOP that it replaces the table for: that pass is charged by the table it began
        // under.
        {"opcode fetched through a handler", {0xC3, 0x00, 0x40}, Hook::NONE, 10 + 4, 0x4003},
    };
    for (const CallOutCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(ram, 0, RAM_SIZE);
        std::memset(bank, 0, sizeof bank);
        std::memcpy(ram, c.program.begin(), c.program.size());
        z80_set_cycle_tbl(Z80_CYCLES_MAIN, const_cast<uint8_t*>(z80_default_cycles[Z80_CYCLES_MAIN]));
        z80_reset(c.hook == Hook::RETI ? const_cast<Z80DaisyChainDevice*>(chain) : nullptr);
        z80_set_reg(CPUREG_PC, 0);
        z80_set_reg(Z80_IFREG_SP, 0x3000);
        ram[0x3000] = static_cast<uint8_t>(c.program.size());   // RETI's return address
        if (c.hook == Hook::RETI) {
            z80_context.int_state[0] = Z80_DAISY_IN_SERVICE;
            z80_context.service_irq = 0;
        }
        memory_set_opbase_handler(0, c.hook == Hook::OP_BASE ? replacing_op_base_hook : nullptr);
        EXPECT_EQ(z80_execute(c.cycles_to_the_change + 2 * 9), c.cycles_to_the_change + 2 * 9) << "two NOPs at 9";
        EXPECT_EQ(z80_get_reg(CPUREG_PC), c.expected_pc) << "both NOPs ran, and no more";
        memory_set_opbase_handler(0, nullptr);
    }
}
