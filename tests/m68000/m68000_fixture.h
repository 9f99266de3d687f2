// A fast 68000 on the flat 16 MB machine, its context live in the core, with helpers to lay out programs.
#pragma once

#include "cpu/m68000/m68000.h"
#include "flat_machine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// A test lays out code and vectors in the machine's memory, calls reset_at, then runs step and
// checks registers, which are read straight from the core's global context. Vectors go in before
// the reset, because the reset takes the stack pointer and PC from them.
class M68000Test : public ::testing::Test {
protected:
    static constexpr uint32_t CODE = 0x000400;
    static constexpr uint32_t STACK = 0x010000;

    void SetUp() override
    {
        std::string error;
        // A failed start returns here, so activate and the test body are skipped.
        ASSERT_TRUE(machine.start(CPU_68000, error)) << error;
        machine.activate();
    }
    void TearDown() override
    {
        machine.deactivate();
        machine.stop();
    }

    void write_word(uint32_t address, uint16_t value)
    {
        // High byte at the lower address, the 68000's order: 0x4E71 at 0x400 puts 0x4E at 0x400
        // and 0x71 at 0x401.
        machine.poke(address, static_cast<uint8_t>(value >> 8));
        machine.poke(address + 1, static_cast<uint8_t>(value));
    }
    void write_long(uint32_t address, uint32_t value)
    {
        write_word(address, static_cast<uint16_t>(value >> 16));
        write_word(address + 2, static_cast<uint16_t>(value));
    }
    uint32_t read_word(uint32_t address) const { return (machine.peek(address) << 8) | machine.peek(address + 1); }
    uint32_t read_long(uint32_t address) const { return (read_word(address) << 16) | read_word(address + 2); }
    void write_code(uint32_t address, const std::vector<uint16_t>& words)
    {
        for (uint16_t word : words) {
            write_word(address, word);
            address += 2;
        }
    }
    // Vectors are four bytes each, so vector 4 (illegal instruction) lands at 0x10.
    void set_vector(int vector, uint32_t target) { write_long(4 * static_cast<uint32_t>(vector), target); }

    // Resets into supervisor mode (SR 0x2700) at pc with the stack at STACK.
    void reset_at(uint32_t pc)
    {
        set_vector(0, STACK);
        set_vector(1, pc);
        m68000_reset(nullptr);
    }
    // Runs one instruction; returns its cycles.
    int step() { return m68000_execute(0); }
    // A reference into the live context, so a test can also preset registers between reset_at and
    // step.
    uint32_t& d(int n) { return m68000_context.d[n]; }
    uint32_t& a(int n) { return m68000_context.a[n]; }
    uint32_t pc() const { return m68000_context.pc; }
    uint32_t sr() const { return m68000_get_sr(); }
    bool stopped() const { return m68000_context.irq_state & M68000_IRQ_STOPPED; }

    FlatMachine machine;
};
