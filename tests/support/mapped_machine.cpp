/*
 * Builds the machine, its RAM maps and the big-endian writes that MappedMachineTest offers to core
 * tests.
 */
#include "support/mapped_machine.h"

#include <string>

void MappedMachineTest::start(const MachineCpu& cpu, uint32_t ram_size, uint32_t byte_xor)
{
    std::string error;
    // On failure this returns before activation, and ram stays null.
    ASSERT_TRUE(machine_.start_mapped(cpu, ram_size, 0xffffffff, byte_xor, error)) << error;
    ram = machine_.ram();
    machine_.activate();
}

void MappedMachineTest::start_68000_on_ram(uint32_t ram_size)
{
    ram_read_[0] = {MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_16};
    // The end address is inclusive: 0x10000 bytes end at 0xffff.
    ram_read_[1] = {0, ram_size - 1, MEMSLOT_RAM};
    ram_read_[2] = {MAP_MARKER, MAP_END};
    ram_write_[0] = {MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_16};
    ram_write_[1] = {0, ram_size - 1, MEMSLOT_RAM};
    ram_write_[2] = {MAP_MARKER, MAP_END};
    start({.cpu_type = CPU_68000, .cpu_clock = 12000000, .memory_read = ram_read_, .memory_write = ram_write_},
          ram_size, 1);
}

void MappedMachineTest::TearDown()
{
    // TearDown also runs after a failed start, when there is no active machine to deactivate.
    if (machine_.started())
        machine_.deactivate();
    machine_.stop();
}

void MappedMachineTest::write_word(uint32_t address, uint16_t value)
{
    // High byte first: 0x1234 puts 0x12 at address and 0x34 after it.
    machine_.poke(address, static_cast<uint8_t>(value >> 8));
    machine_.poke(address + 1, static_cast<uint8_t>(value));
}

void MappedMachineTest::write_long(uint32_t address, uint32_t value)
{
    write_word(address, static_cast<uint16_t>(value >> 16));
    write_word(address + 2, static_cast<uint16_t>(value));
}
