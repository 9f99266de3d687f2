#include "support/mapped_machine.h"

#include "cpuintrf.h"
#include "memory.h"
#include "memory_region.h"
#include "state.h"

namespace {
MachineDefinition mapped_definition;
}

void MappedMachineTest::start(const MachineCpu& cpu, uint32_t ram_size, uint32_t byte_xor)
{
    byte_xor_ = byte_xor;
    mapped_definition = MachineDefinition{};
    mapped_definition.cpu[0] = cpu;
    mapped_definition.frames_per_second = 60;
    mapped_definition.cpu_slices_per_frame = 1;
    *Machine = RunningMachine{};
    Machine->machine_definition = &mapped_definition;
    state_save_reset();
    ASSERT_EQ(new_memory_region(REGION_CPU1, ram_size, 0), 0);
    ram = memory_region(REGION_CPU1);
    cpuintrf_setup();
    ASSERT_EQ(cpunum_init_core(0, cpu.cpu_type), 0);
    ASSERT_TRUE(memory_init());
    activecpu_push(0);
}

void MappedMachineTest::TearDown()
{
    activecpu_pop();
    cpunum_exit_core(0);
    memory_shutdown();
    free_memory_region(REGION_CPU1);
    state_save_reset();
}

void MappedMachineTest::write_word(uint32_t address, uint16_t value)
{
    ram[address ^ byte_xor_] = static_cast<uint8_t>(value >> 8);
    ram[(address + 1) ^ byte_xor_] = static_cast<uint8_t>(value);
}

void MappedMachineTest::write_long(uint32_t address, uint32_t value)
{
    write_word(address, static_cast<uint16_t>(value >> 16));
    write_word(address + 2, static_cast<uint16_t>(value));
}
