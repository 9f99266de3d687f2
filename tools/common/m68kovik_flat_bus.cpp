/*
 * Serves the core's data accesses from one global RAM array and records them for tests. The
 * installed handlers note each access first, then go through the same peek and poke functions that
 * tests can call directly without leaving a record. Install the bus before running the core on it.
 */
#include "m68kovik_flat_bus.h"

#include "cpu/m68000/m68kovik/m68kovik_bus.h"
#include "cpu/m68000/m68kovik/m68kovik_state.h"

M68kovikFlatBus m68kovik_flat_bus;

namespace {

constexpr uint32_t address_mask = M68kovikFlatBus::size - 1;

void log_access(int size, uint32_t a)
{
    // The masked address fits in 24 bits, leaving the top four for the size: a long at 0x1000 logs
    // 0x40001000.
    if (m68kovik_flat_bus.logging)
        m68kovik_flat_bus.accesses.push_back(uint32_t(size) << 28 | (a & address_mask));
}

uint32_t read8(uint32_t a)
{
    log_access(1, a);
    return m68kovik_flat_peek(a);
}
uint32_t read16(uint32_t a)
{
    log_access(2, a);
    return m68kovik_flat_peek16(a);
}
uint32_t read32(uint32_t a)
{
    log_access(4, a);
    return m68kovik_flat_peek32(a);
}
void write8(uint32_t a, uint32_t v)
{
    log_access(1, a);
    m68kovik_flat_bus.written.push_back(a & address_mask);
    m68kovik_flat_poke(a, uint8_t(v));
}
void write16(uint32_t a, uint32_t v)
{
    log_access(2, a);
    for (uint32_t i = 0; i < 2; ++i) m68kovik_flat_bus.written.push_back((a + i) & address_mask);
    m68kovik_flat_poke16(a, uint16_t(v));
}
void write32(uint32_t a, uint32_t v)
{
    log_access(4, a);
    // Masking each byte address separately lets a long at 0xFFFFFE wrap to 0 and 1, as the poke
    // does.
    for (uint32_t i = 0; i < 4; ++i) m68kovik_flat_bus.written.push_back((a + i) & address_mask);
    m68kovik_flat_poke32(a, v);
}
void change_pc(uint32_t) {}

} // namespace

// Masking comes before the XOR, which reverses the bytes within each 32-bit group: address 0 is at
// offset 3.
uint8_t m68kovik_flat_peek(uint32_t a) { return m68kovik_flat_bus.ram[(a & address_mask) ^ 3]; }
void m68kovik_flat_poke(uint32_t a, uint8_t v) { m68kovik_flat_bus.ram[(a & address_mask) ^ 3] = v; }
uint32_t m68kovik_flat_peek16(uint32_t a) { return uint32_t(m68kovik_flat_peek(a)) << 8 | m68kovik_flat_peek(a + 1); }
uint32_t m68kovik_flat_peek32(uint32_t a) { return m68kovik_flat_peek16(a) << 16 | m68kovik_flat_peek16(a + 2); }
void m68kovik_flat_poke16(uint32_t a, uint16_t v)
{
    m68kovik_flat_poke(a, uint8_t(v >> 8));
    m68kovik_flat_poke(a + 1, uint8_t(v));
}
void m68kovik_flat_poke32(uint32_t a, uint32_t v)
{
    m68kovik_flat_poke16(a, uint16_t(v >> 16));
    m68kovik_flat_poke16(a + 2, uint16_t(v));
}

void m68kovik_flat_bus_install()
{
    m68k_memory = M68kMemoryInterface{2, read8, read16, read32, write8, write16, write32, change_pc,
                                      nullptr, nullptr, nullptr, nullptr, nullptr};
    // This is a raw pointer into the vector, so resizing ram later would leave it dangling.
    opcode_base = m68kovik_flat_bus.ram.data();
    memory_address_mask = address_mask;
}
