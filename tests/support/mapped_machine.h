// A one-CPU machine on the test's own memory maps over a RAM region of a given size, driven through the real
// memory system: for running a core against the edge of what is mapped.
#pragma once

#include "flat_machine.h"
#include "machine.h"
#include "memory.h"

#include <gtest/gtest.h>

#include <cstdint>

class MappedMachineTest : public ::testing::Test {
protected:
    // Builds the machine with cpu as CPU 0 and REGION_CPU1 of ram_size bytes, and makes the CPU active.
    // byte_xor turns a CPU byte address into its host offset in the bus words (1: 16-bit bus, 3: 32-bit).
    void start(const MachineCpu& cpu, uint32_t ram_size, uint32_t byte_xor);
    // A 68000 at 12 MHz on a 16-bit bus whose only memory is ram_size bytes of RAM from address 0.
    void start_68000_on_ram(uint32_t ram_size);
    void TearDown() override;

    // Big-endian values into the RAM.
    void write_word(uint32_t address, uint16_t value);
    void write_long(uint32_t address, uint32_t value);
    void poke(uint32_t address, uint8_t value) { machine_.poke(address, value); }
    uint8_t peek(uint32_t address) const { return machine_.peek(address); }
    // Resets the CPU and runs it through the CPU interface.
    void reset_cpu() { machine_.reset(); }
    int run(int cycles) { return machine_.run(cycles); }

    uint8_t* ram = nullptr;

private:
    FlatMachine machine_;
    MemoryReadRange ram_read_[3] = {};
    MemoryWriteRange ram_write_[3] = {};
};
