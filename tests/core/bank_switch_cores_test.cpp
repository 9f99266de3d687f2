// Each core reads and writes a bank through its own cached view of the direct pages: a bank switch made by a
// handler in the middle of a run must reach the next access of that run, on every core.
#include "memory.h"
#include "support/mapped_machine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace {

constexpr uint32_t RAM_SIZE = 0x8000;
constexpr uint32_t BANK_START = 0x8000;
constexpr uint32_t BANK_SIZE = 0x8000;   // the 68000s' bank; the Z80's is half as large
alignas(4) uint8_t bank_a[BANK_SIZE];
alignas(4) uint8_t bank_b[BANK_SIZE];

void switch8(uint32_t, uint8_t) { memory_set_bank_base(1, bank_b); }
void switch16(uint32_t, uint16_t, uint16_t) { memory_set_bank_base(1, bank_b); }
void switch32(uint32_t, uint32_t, uint32_t) { memory_set_bank_base(1, bank_b); }

// Bank 1 from BANK_START over whole pages of the CPU's table, and a write at switch_at that switches it.
template <uint32_t Width, typename Switch>
struct BankMaps {
    MemoryReadRange read[5];
    MemoryWriteRange write[6];
    BankMaps(Switch handler, int address_bits, uint32_t bank_size, uint32_t switch_at)
        : read{{MAP_MARKER, MAP_FLAGS_MEMORY_READ | Width},
               {MAP_MARKER, map_address_bits(address_bits)},
               {0, RAM_SIZE - 1, MEMSLOT_RAM},
               {BANK_START, BANK_START + bank_size - 1, MEMSLOT_BANK1},
               {MAP_MARKER, MAP_END}},
          write{{MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | Width},
                {MAP_MARKER, map_address_bits(address_bits)},
                {0, RAM_SIZE - 1, MEMSLOT_RAM},
                {BANK_START, BANK_START + bank_size - 1, MEMSLOT_BANK1},
                {switch_at, switch_at + 3, handler},
                {MAP_MARKER, MAP_END}}
    {
    }
};
BankMaps<MAP_WIDTH_8, WriteHandler8> z80_maps(switch8, 16, 0x4000, 0xc000);
BankMaps<MAP_WIDTH_16, WriteHandler16> m68000_maps(switch16, 24, BANK_SIZE, 0x10000);
BankMaps<MAP_WIDTH_32, WriteHandler32> m68020_maps(switch32, 32, BANK_SIZE, 0x10000);

// Reads the bank's first word into 0x200, switches, reads it again into 0x202 and writes 0x5a to bank + 3.
const std::vector<uint8_t> z80_program = {
    0x3a, 0x00, 0x80,   // LD A,(8000h)
    0x32, 0x00, 0x02,   // LD (0200h),A
    0x3a, 0x01, 0x80,   // LD A,(8001h)
    0x32, 0x01, 0x02,   // LD (0201h),A
    0x32, 0x00, 0xc0,   // LD (C000h),A
    0x3a, 0x00, 0x80,   // LD A,(8000h)
    0x32, 0x02, 0x02,   // LD (0202h),A
    0x3a, 0x01, 0x80,   // LD A,(8001h)
    0x32, 0x03, 0x02,   // LD (0203h),A
    0x3e, 0x5a,         // LD A,5Ah
    0x32, 0x03, 0x80,   // LD (8003h),A
    0x18, 0xfe,         // JR $
};
const std::vector<uint16_t> m68k_program = {
    0x33f9, 0x0000, 0x8000, 0x0000, 0x0200,   // MOVE.W ($8000).L,($200).L
    0x13c0, 0x0001, 0x0000,                   // MOVE.B D0,($10000).L
    0x33f9, 0x0000, 0x8000, 0x0000, 0x0202,   // MOVE.W ($8000).L,($202).L
    0x13fc, 0x005a, 0x0000, 0x8003,           // MOVE.B #$5A,($8003).L
    0x60fe,                                   // BRA.S *
};

struct CoreCase {
    const char* name;
    int cpu_type;
    const MemoryReadRange* read;
    const MemoryWriteRange* write;
    uint32_t byte_xor;   // of the bus words in the banks
};

class BankSwitchInARun : public MappedMachineTest, public testing::WithParamInterface<CoreCase> {};

TEST_P(BankSwitchInARun, ReachesTheNextAccessOfTheCore)
{
    const CoreCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(start({.cpu_type = c.cpu_type, .cpu_clock = 8000000, .memory_read = c.read,
                                   .memory_write = c.write},
                                  RAM_SIZE, c.byte_xor));
    for (uint32_t i = 0; i < BANK_SIZE; i++)
        bank_a[i] = bank_b[i] = 0;
    const uint8_t first[2][2] = {{0x11, 0x12}, {0x21, 0x22}};   // big-endian first words of the banks
    for (uint32_t i = 0; i < 2; i++) {
        bank_a[i ^ c.byte_xor] = first[0][i];
        bank_b[i ^ c.byte_xor] = first[1][i];
    }
    memory_set_bank_base(1, bank_a);
    if (c.cpu_type == CPU_Z80) {
        for (uint32_t i = 0; i < z80_program.size(); i++)
            poke(i, z80_program[i]);
    } else {
        write_long(0, 0x7000);
        write_long(4, 0x100);
        for (uint32_t i = 0; i < m68k_program.size(); i++)
            write_word(0x100 + 2 * i, m68k_program[i]);
    }
    reset_cpu();
    run(400);
    EXPECT_EQ(peek(0x200), 0x11);
    EXPECT_EQ(peek(0x201), 0x12);
    EXPECT_EQ(peek(0x202), 0x21);
    EXPECT_EQ(peek(0x203), 0x22);
    EXPECT_EQ(bank_b[3 ^ c.byte_xor], 0x5a);
    EXPECT_EQ(bank_a[3 ^ c.byte_xor], 0x00);
}

INSTANTIATE_TEST_SUITE_P(Cores, BankSwitchInARun,
    testing::Values(CoreCase{"Z80", CPU_Z80, z80_maps.read, z80_maps.write, 0},
                    CoreCase{"M68000", CPU_68000, m68000_maps.read, m68000_maps.write, 1},
                    CoreCase{"M68020", CPU_68020, m68020_maps.read, m68020_maps.write, 3}),
    [](const testing::TestParamInfo<CoreCase>& info) { return info.param.name; });

} // namespace
