// A general 68000-family core on the flat machine (the real memory system, 16 MB of RAM), with helpers to
// place code and run single instructions by calling the core directly.
#pragma once

#include "cpu/m68000/m68kovik/m68kovik_state.h"
#include "flat_machine.h"

#include <gtest/gtest.h>

#include <vector>

inline FlatMachine* m68kovik_machine = nullptr;

inline uint32_t peek8(uint32_t at) { return m68kovik_machine->peek(at); }
inline uint32_t peek16(uint32_t at) { return peek8(at) << 8 | peek8(at + 1); }
inline uint32_t peek32(uint32_t at) { return peek16(at) << 16 | peek16(at + 2); }
inline void poke8(uint32_t at, uint8_t v) { m68kovik_machine->poke(at, v); }
inline void poke16(uint32_t at, uint16_t v)
{
    poke8(at, uint8_t(v >> 8));
    poke8(at + 1, uint8_t(v));
}
inline void poke32(uint32_t at, uint32_t v)
{
    poke16(at, uint16_t(v >> 16));
    poke16(at + 2, uint16_t(v));
}

class M68kovikTest : public ::testing::Test {
public:
    static constexpr uint32_t code = 0x1000;
    static constexpr uint32_t supervisor_stack = 0x8000;
    static constexpr uint32_t user_stack = 0x6000;

    static void SetUpTestSuite()
    {
        m68kovik_machine = new FlatMachine;
        std::string error;
        ASSERT_TRUE(m68kovik_machine->start(CPU_68020, error)) << error;
        m68kovik_machine->activate();
    }

    static void TearDownTestSuite()
    {
        m68kovik_machine->deactivate();
        delete m68kovik_machine;
        m68kovik_machine = nullptr;
    }

    void SetUp() override
    {
        m68kovik_machine->clear_all();
        M68kMemoryInterface bus = m68k_memory;
        m68k_cpu = M68kCpuState{};
        m68k_memory = bus;
        m68k_install_default_hooks();
        m68k_select_model(M68K_TYPE_68000);
        // Every vector points to a handler of its own at 0x4000 + 4 * vector.
        for (uint32_t v = 0; v < 256; ++v) poke32(4 * v, 0x4000 + 4 * v);
        poke32(0, supervisor_stack);
        poke32(4, code);
    }

    // Reset the CPU into supervisor state at code, interrupts masked.
    void reset(uint32_t type = M68K_TYPE_68000)
    {
        m68k_select_model(type);
        m68k_reset_cpu();
        m68k_cpu.sp_slots[0] = user_stack;
    }

    // Big-endian words from at up: code, or any other data.
    static void program(const std::vector<uint16_t>& words, uint32_t at = code)
    {
        for (uint16_t w : words) {
            poke16(at, w);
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
};
