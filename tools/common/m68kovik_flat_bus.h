// A flat 16 MB RAM behind the general 68000-family core, laid out as the memory system lays out a 32-bit
// big-endian bus (byte a at host offset a ^ 3), for the core's tests and its vector runner.
#pragma once

#include <cstdint>
#include <vector>

struct M68kovikFlatBus {
    static constexpr uint32_t size = 1u << 24;
    std::vector<uint8_t> ram = std::vector<uint8_t>(size);
    std::vector<uint32_t> written;   // every byte address written since the last clear
    std::vector<uint32_t> accesses;  // when logging: (size << 28) | address of every data access, in order
    bool logging = false;
};

extern M68kovikFlatBus m68kovik_flat_bus;

// Points the core's live memory interface and the opcode image at the flat RAM.
void m68kovik_flat_bus_install();
uint8_t m68kovik_flat_peek(uint32_t address);
void m68kovik_flat_poke(uint32_t address, uint8_t value);
void m68kovik_flat_poke16(uint32_t address, uint16_t value);
void m68kovik_flat_poke32(uint32_t address, uint32_t value);
uint32_t m68kovik_flat_peek16(uint32_t address);
uint32_t m68kovik_flat_peek32(uint32_t address);
