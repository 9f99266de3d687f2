// A Z80 on an all-RAM 64K machine for the core's tests: programs are poked into memory, ports read back
// a settable value and record what is written.
#pragma once

#include "cpu/z80/z80.h"
#include "flat_machine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

struct Z80PortWrite {
    uint32_t port;
    uint8_t value;
    bool operator==(const Z80PortWrite&) const = default;
};

// What the test machine's ports return and saw.
struct Z80TestPorts {
    static uint8_t value;                   // what every port read returns
    static std::vector<uint32_t> reads;     // ports read, in order
    static std::vector<Z80PortWrite> writes;
};

// The registers a stepped run and a sliced run of one program must agree on, read after the run.
struct Z80Registers {
    unsigned r = 0, pc = 0, prev_pc = 0, af = 0, bc = 0, de = 0, hl = 0, iff1 = 0, iff2 = 0;
    static Z80Registers read();
};

// Each field of the sliced run against the stepped one, named in the failure.
void expect_same_registers(const Z80Registers& sliced, const Z80Registers& stepped);

class Z80Machine : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static void poke(uint16_t address, std::initializer_list<uint8_t> bytes);
    static uint8_t peek(uint16_t address) { return machine.peek(address); }
    static uint16_t peek16(uint16_t address) { return static_cast<uint16_t>(peek(address) | peek((address + 1) & 0xFFFF) << 8); }
    // Reset, then PC = pc (with the op-base update).
    static void reset_at(uint16_t pc);

    // Started for each test and kept active, so the tests may call straight into the core.
    static FlatMachine machine;
};
