#include "support/mapped_machine.h"

#include <string>

void MappedMachineTest::start(const MachineCpu& cpu, uint32_t ram_size, uint32_t byte_xor)
{
    std::string error;
    ASSERT_TRUE(machine_.start_mapped(cpu, ram_size, 0xffffffff, byte_xor, error)) << error;
    ram = machine_.ram();
    machine_.activate();
}

void MappedMachineTest::TearDown()
{
    if (machine_.started())
        machine_.deactivate();
    machine_.stop();
}

void MappedMachineTest::write_word(uint32_t address, uint16_t value)
{
    machine_.poke(address, static_cast<uint8_t>(value >> 8));
    machine_.poke(address + 1, static_cast<uint8_t>(value));
}

void MappedMachineTest::write_long(uint32_t address, uint32_t value)
{
    write_word(address, static_cast<uint16_t>(value >> 16));
    write_word(address + 2, static_cast<uint16_t>(value));
}
