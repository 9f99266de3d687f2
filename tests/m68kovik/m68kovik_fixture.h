// A general 68000-family core on a flat RAM, with helpers to place code and run single instructions.
#pragma once

#include "cpu/m68000/m68kovik/m68kovik_state.h"
#include "m68kovik_flat_bus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

class M68kovikTest : public ::testing::Test {
public:
    static constexpr uint32_t code = 0x1000;
    static constexpr uint32_t supervisor_stack = 0x8000;
    static constexpr uint32_t user_stack = 0x6000;

    void SetUp() override
    {
        m68k_core_init();
        m68kovik_flat_bus_install();
        std::fill(m68kovik_flat_bus.ram.begin(), m68kovik_flat_bus.ram.end(), 0);
        m68kovik_flat_bus.written.clear();
        m68kovik_flat_bus.logging = false;
        m68k_cpu = M68kCpuState{};
        m68k_install_default_hooks();
        // Every vector points to a handler of its own at 0x4000 + 4 * vector.
        for (uint32_t v = 0; v < 256; ++v) m68kovik_flat_poke32(4 * v, 0x4000 + 4 * v);
        m68kovik_flat_poke32(0, supervisor_stack);
        m68kovik_flat_poke32(4, code);
    }

    void model(uint32_t type) { m68k_select_model(type); }

    // Reset the CPU into supervisor state at code, interrupts masked.
    void reset(uint32_t type = M68K_TYPE_68000)
    {
        model(type);
        m68k_reset_cpu();
        m68k_cpu.sp_slots[0] = user_stack;
    }

    void program(std::initializer_list<uint16_t> words, uint32_t at = code)
    {
        for (uint16_t w : words) {
            m68kovik_flat_poke16(at, w);
            at += 2;
        }
    }

    // Runs exactly one instruction at pc; returns its cycles.
    int step()
    {
        m68k_cpu.pref_addr = 1;
        return m68k_execute(1);
    }

    uint32_t& d(int n) { return m68k_cpu.dar[n]; }
    uint32_t& a(int n) { return m68k_cpu.dar[8 + n]; }
    uint32_t sr() { return m68k_get_sr(); }
    static uint32_t peek16(uint32_t at) { return m68kovik_flat_peek16(at); }
    static uint32_t peek32(uint32_t at) { return m68kovik_flat_peek32(at); }
};
