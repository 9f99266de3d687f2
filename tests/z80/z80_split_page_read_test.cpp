// Data reads from a 16-byte page that RAM or a bank shares with a handler: the page has no direct entry, so each
// byte is read through its own slot, in a run of passes and through the index forms alike.
#include "cpu/z80/z80.h"
#include "support/mapped_machine.h"

#include <cstring>
#include <initializer_list>

namespace {

constexpr uint32_t RAM_SIZE = 0x4000;
uint8_t bank_bytes[0x10];
uint8_t ram_neighbour_read(uint32_t offset) { return static_cast<uint8_t>(0xC0 | offset); }
uint8_t bank_neighbour_read(uint32_t offset) { return static_cast<uint8_t>(0xE0 | offset); }

// RAM and a handler share the page at 0x3FF0, bank 1 and a handler the page at 0x8000.
const MemoryReadRange read_map[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_8},
    {0x0000, 0x3FFB, MEMSLOT_RAM},
    {0x3FFC, 0x3FFF, ram_neighbour_read},
    {0x8000, 0x8007, MEMSLOT_BANK1},
    {0x8008, 0x800F, bank_neighbour_read},
    {MAP_MARKER, MAP_END},
};
const MemoryWriteRange write_map[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_8},
    {0x0000, RAM_SIZE - 1, MEMSLOT_RAM},
    {MAP_MARKER, MAP_END},
};

class Z80SplitPageRead : public MappedMachineTest {
protected:
    void SetUp() override
    {
        start({.cpu_type = CPU_Z80, .cpu_clock = 4000000, .memory_read = read_map, .memory_write = write_map},
              RAM_SIZE, 0);
        for (unsigned i = 0; i < sizeof bank_bytes; ++i)
            bank_bytes[i] = static_cast<uint8_t>(0x70 + i);
        memory_set_bank_base(1, bank_bytes);
    }
};

} // namespace

TEST_F(Z80SplitPageRead, EachByteComesFromItsOwnSlot)
{
    const std::initializer_list<uint8_t> program = {
        0x3A, 0xF2, 0x3F,         // LD A,(0x3FF2)   RAM
        0x47,                     // LD B,A
        0x3A, 0xFD, 0x3F,         // LD A,(0x3FFD)   handler, offset 1
        0x4F,                     // LD C,A
        0xDD, 0x21, 0x00, 0x80,   // LD IX,0x8000
        0xDD, 0x56, 0x03,         // LD D,(IX+3)     bank 1
        0xDD, 0x5E, 0x0A,         // LD E,(IX+10)    handler, offset 2
        0x3A, 0xF5, 0x3F,         // LD A,(0x3FF5)   RAM again
        0x76,                     // HALT
    };
    std::memcpy(ram, program.begin(), program.size());
    ram[0x3FF2] = 0x5A;
    ram[0x3FF5] = 0xA5;
    z80_reset(nullptr);
    z80_execute(200);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_BC), 0x5AC1u);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_DE), 0x73E2u);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_AF) >> 8, 0xA5u);
    EXPECT_EQ(z80_get_reg(CPUREG_PC), program.size() - 1);
}
