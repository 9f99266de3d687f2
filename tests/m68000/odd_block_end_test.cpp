// Odd word and long accesses, and odd-PC fetches, at the last byte of a memory block on the 68000's bus. The
// native item at an odd byte offset takes its second host byte from the bus byte two above the address (the
// low lane of the next bus word); at a block's end that byte belongs to whatever the map puts there, never to
// the host memory behind the block.
// Each block here is followed in host memory by a sentinel the map does not reach.
#include "cpu/m68000/m68000.h"
#include "cpuintrf.h"
#include "memory.h"
#include "support/mapped_machine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr uint32_t RAM_SIZE = 0x8000;
constexpr uint32_t BANK1 = 0x8000;   // one whole 2 KB page: read through the direct pages
constexpr uint32_t BANK1_SIZE = 0x800;
constexpr uint32_t DEVICE = 0x8800;   // behind bank 1, to the end of its page
constexpr uint32_t BANK2 = 0x9000;    // a part of a page: read through the lookup
constexpr uint32_t BANK2_SIZE = 0x100;
constexpr uint32_t DEVICE2 = 0x9100;   // behind bank 2, in the same page
constexpr uint8_t SENTINEL = 0xEE;
constexpr uint16_t DEVICE_WORD = 0xC372;   // its low lane: a MOVEQ to D1's opcode byte

struct Bank {
    uint8_t bytes[BANK1_SIZE];
    uint8_t sentinel[4];
};
Bank bank1, bank2;

struct DeviceAccess {
    uint32_t address;   // bus address of the word the device saw
    uint16_t data, mem_mask;
    bool operator==(const DeviceAccess&) const = default;
};
void PrintTo(const DeviceAccess& a, std::ostream* os)
{
    *os << std::hex << "{" << a.address << ", " << a.data << ", " << a.mem_mask << "}";
}
std::vector<DeviceAccess> device_reads, device_writes;

// A device at Start: its reads answer DEVICE_WORD; it records the bus words it sees.
template <uint32_t Start>
uint16_t device_read(uint32_t offset, uint16_t mem_mask)
{
    device_reads.push_back({Start + 2 * offset, 0, mem_mask});
    return DEVICE_WORD;
}
template <uint32_t Start>
void device_write(uint32_t offset, uint16_t data, uint16_t mem_mask)
{
    device_writes.push_back({Start + 2 * offset, data, mem_mask});
}

constexpr MemoryReadRange read_map[] = {{MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_16},
                                        {0, RAM_SIZE - 1, MEMSLOT_RAM},
                                        {BANK1, BANK1 + BANK1_SIZE - 1, MEMSLOT_BANK1},
                                        {DEVICE, DEVICE + 0x7FF, device_read<DEVICE>},
                                        {BANK2, BANK2 + BANK2_SIZE - 1, MEMSLOT_BANK2},
                                        {DEVICE2, DEVICE2 + 0xFF, device_read<DEVICE2>},
                                        {MAP_MARKER, MAP_END}};
constexpr MemoryWriteRange write_map[] = {{MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_16},
                                          {0, RAM_SIZE - 1, MEMSLOT_RAM},
                                          {BANK1, BANK1 + BANK1_SIZE - 1, MEMSLOT_BANK1},
                                          {DEVICE, DEVICE + 0x7FF, device_write<DEVICE>},
                                          {BANK2, BANK2 + BANK2_SIZE - 1, MEMSLOT_BANK2},
                                          {DEVICE2, DEVICE2 + 0xFF, device_write<DEVICE2>},
                                          {MAP_MARKER, MAP_END}};

// The host byte of a bus address (bus words in host order).
uint8_t& host_byte(uint8_t* ram, uint32_t address)
{
    const uint32_t at = address ^ 1;
    if (at >= BANK2)
        return bank2.bytes[at - BANK2];
    if (at >= BANK1)
        return bank1.bytes[at - BANK1];
    return ram[at];
}

class M68000OddBlockEnd : public MappedMachineTest {
protected:
    void SetUp() override
    {
        m68000_context.pc = 0;   // a PC left in a bank by an earlier test would move the opcode base there
        device_reads.clear();
        device_writes.clear();
        for (Bank* bank : {&bank1, &bank2}) {
            std::memset(bank->bytes, 0, sizeof bank->bytes);
            std::memset(bank->sentinel, SENTINEL, sizeof bank->sentinel);
        }
        ASSERT_NO_FATAL_FAILURE(start({.cpu_type = CPU_68000, .cpu_clock = 12000000, .memory_read = read_map,
                                       .memory_write = write_map},
                                      RAM_SIZE, 1));
        memory_set_bank_base(1, bank1.bytes);
        memory_set_bank_base(2, bank2.bytes);
        write_long(0, 0x7000);
    }
    uint8_t& bus_byte(uint32_t address) { return host_byte(ram, address); }
    // The vectors are read where the opcode base points: back at the region first.
    void reset_to(uint32_t pc)
    {
        write_long(4, pc);
        memory_set_context(0);
        m68000_reset(nullptr);
    }
    void code(uint32_t at, std::initializer_list<uint16_t> words)
    {
        for (uint16_t w : words) {
            bus_byte(at) = static_cast<uint8_t>(w >> 8);
            bus_byte(at + 1) = static_cast<uint8_t>(w);
            at += 2;
        }
    }
};

// A block's last address and what lies behind the block.
struct BlockEnd {
    const char* name;
    uint32_t last;          // the block's last (odd) address
    bool device_behind;     // else the bank's first byte lies behind it
};
const BlockEnd block_ends[] = {
    {"region_then_bank", RAM_SIZE - 1, false},
    {"whole_page_bank_then_device", BANK1 + BANK1_SIZE - 1, true},
    {"part_page_bank_then_device", BANK2 + BANK2_SIZE - 1, true},
};
std::string case_name(const BlockEnd& c) { return c.name; }

// The byte behind the block as a word read there answers it: the device's low lane, or the bank's byte.
constexpr uint8_t BEHIND_BANK = 0x5A;
uint8_t byte_behind(const BlockEnd& c) { return c.device_behind ? DEVICE_WORD & 0xFF : BEHIND_BANK; }

TEST_F(M68000OddBlockEnd, WordAndLongReadsTakeTheByteBehindTheBlockFromTheBus)
{
    bus_byte(BANK1 + 1) = BEHIND_BANK;
    for (const BlockEnd& c : block_ends) {
        SCOPED_TRACE(case_name(c));
        bus_byte(c.last - 1) = 0x12;
        bus_byte(c.last - 3) = 0x34;
        bus_byte(c.last) = 0x56;
        device_reads.clear();
        EXPECT_EQ(mem_read_word_a24_d16be(c.last), 0x12u | byte_behind(c) << 8);
        // The long's second word is the odd word at the last byte.
        EXPECT_EQ(m68000_read32(c.last - 2), (0x34u | 0x56u << 8) << 16 | 0x12u | byte_behind(c) << 8);
        if (c.device_behind) {
            const DeviceAccess odd_byte{c.last + 1, 0, 0xFF00};
            EXPECT_EQ(device_reads, (std::vector<DeviceAccess>{odd_byte, odd_byte}));
        }
    }
}

TEST_F(M68000OddBlockEnd, AWordWriteLeavesTheHostMemoryBehindTheBlockAlone)
{
    for (const BlockEnd& c : block_ends) {
        SCOPED_TRACE(case_name(c));
        device_writes.clear();
        bus_byte(BANK1 + 1) = 0;
        mem_write_word_a24_d16be(c.last, 0xBE12);
        EXPECT_EQ(bus_byte(c.last - 1), 0x12);
        if (c.device_behind)
            EXPECT_EQ(device_writes, (std::vector<DeviceAccess>{{c.last + 1, 0xBE, 0xFF00}}));
        else
            EXPECT_EQ(bus_byte(BANK1 + 1), 0xBE);
    }
    EXPECT_EQ(std::string(bank1.sentinel, bank1.sentinel + 4), std::string(4, char(SENTINEL)));
    EXPECT_EQ(std::string(bank2.sentinel, bank2.sentinel + 4), std::string(4, char(SENTINEL)));
}

// The core reads and writes RAM and banks inline: the same rule holds there.
TEST_F(M68000OddBlockEnd, TheCoresOwnDataAccessesAgree)
{
    bus_byte(BANK1 + 1) = BEHIND_BANK;
    for (const BlockEnd& c : block_ends) {
        SCOPED_TRACE(case_name(c));
        bus_byte(c.last - 1) = 0x12;
        const uint16_t high = static_cast<uint16_t>(c.last >> 16), low = static_cast<uint16_t>(c.last);
        code(0x400, {0x3039, high, low,      // move.w last.l,d0
                     0x2239, high, low,      // move.l last.l,d1
                     0x33C2, high, low,      // move.w d2,last.l
                     0x60FE});
        reset_to(0x400);
        m68000_context.d[2] = 0x9912;
        device_reads.clear();
        device_writes.clear();
        m68000_execute(3 * 20 - 1);
        EXPECT_EQ(m68000_context.d[0] & 0xFFFF, 0x12u | byte_behind(c) << 8);
        EXPECT_EQ(m68000_context.d[1] >> 16, 0x12u | byte_behind(c) << 8);
        if (c.device_behind)
            EXPECT_EQ(device_writes, (std::vector<DeviceAccess>{{c.last + 1, 0x99, 0xFF00}}));
        else
            EXPECT_EQ(bus_byte(BANK1 + 1), 0x99);
        bus_byte(BANK1 + 1) = BEHIND_BANK;
    }
    EXPECT_EQ(std::string(bank1.sentinel, bank1.sentinel + 4), std::string(4, char(SENTINEL)));
}

// A reset to an odd PC walks odd addresses; the word at a block's last byte takes its high byte from behind the
// block, here the opcode byte of a MOVEQ to D1.
TEST_F(M68000OddBlockEnd, AnOddPcFetchesTheWordAtABlocksLastByteAcrossItsEnd)
{
    bus_byte(BANK1 + 1) = 0x72;
    for (const BlockEnd& c : block_ends) {
        SCOPED_TRACE(case_name(c));
        bus_byte(c.last - 3) = 0x71;   // the word at last - 2: nop
        bus_byte(c.last) = 0x4E;
        bus_byte(c.last - 1) = 0x35;   // the word at last: moveq #$35,d1
        reset_to(c.last - 2);
        m68000_context.d[1] = 0;
        device_reads.clear();
        m68000_execute(4);   // the NOP and the MOVEQ
        EXPECT_EQ(m68000_context.d[1], 0x35u);
        EXPECT_EQ(m68000_context.pc, c.last + 2);
        if (c.device_behind) {
            EXPECT_EQ(device_reads, (std::vector<DeviceAccess>{{c.last + 1, 0, 0xFF00}}));
        }
    }
}

} // namespace
