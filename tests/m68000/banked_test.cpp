// The fast 68000 core over a bank a device switches mid-run: data reads and opcode fetches from the bank
// follow the switch at the next access, within the same run.
#include "cpu/m68000/m68000.h"
#include "cpuintrf.h"
#include "memory.h"
#include "support/mapped_machine.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

constexpr uint32_t BANK_START = 0x8000;
constexpr uint32_t BANK_SIZE = 0x8000;
constexpr uint32_t BANK_SWITCH = 0x10000;
alignas(4) uint8_t bank_a[BANK_SIZE];
alignas(4) uint8_t bank_b[BANK_SIZE];

void switch_to_bank_b(uint32_t, uint16_t, uint16_t) { memory_set_bank_base(1, bank_b); }

constexpr MemoryReadRange banked_read[] = {{MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_16},
                                           {0, BANK_START - 1, MEMSLOT_RAM},
                                           {BANK_START, BANK_START + BANK_SIZE - 1, MEMSLOT_BANK1},
                                           {MAP_MARKER, MAP_END}};
constexpr MemoryWriteRange banked_write[] = {{MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_16},
                                             {0, BANK_START - 1, MEMSLOT_RAM},
                                             {BANK_SWITCH, BANK_SWITCH + 1, switch_to_bank_b},
                                             {MAP_MARKER, MAP_END}};

class M68000BankSwitch : public MappedMachineTest {
protected:
    void SetUp() override
    {
        // The core's context outlives a machine: a PC left in the bank would put the opcode base, which the
        // reset reads its vectors from, over the bank when the machine makes the CPU active.
        m68000_context.pc = 0;
        ASSERT_NO_FATAL_FAILURE(start({.cpu_type = CPU_68000, .cpu_clock = 12000000, .memory_read = banked_read,
                                       .memory_write = banked_write},
                                      2 * BANK_START, 1));   // the region's bytes behind the bank are a decoy
        memory_set_bank_base(1, bank_a);
        write_long(0, 0x7000);
    }
    // Words at bus addresses from the bank's start, as bus words in host order.
    static void bank_words(uint8_t* bank, uint32_t at, std::initializer_list<uint16_t> words)
    {
        for (uint16_t w : words) {
            bank[at - BANK_START] = static_cast<uint8_t>(w);
            bank[at - BANK_START + 1] = static_cast<uint8_t>(w >> 8);
            at += 2;
        }
    }
    void ram_words(uint32_t at, std::initializer_list<uint16_t> words)
    {
        for (uint16_t w : words) {
            write_word(at, w);
            at += 2;
        }
    }
};

TEST_F(M68000BankSwitch, DataReadsFollowTheSwitch)
{
    ram_words(0x400, {0x3239, 0x0000, 0x8100,    // move.w $8100.l,d1
                      0x33C0, 0x0001, 0x0000,    // move.w d0,$10000.l: the switch
                      0x3439, 0x0000, 0x8100,    // move.w $8100.l,d2
                      0x60FE});
    bank_words(bank_a, 0x8100, {0x1111});
    bank_words(bank_b, 0x8100, {0x2222});
    write_long(4, 0x400);
    m68000_reset(nullptr);
    m68000_execute(100);
    EXPECT_EQ(m68000_context.d[1] & 0xFFFF, 0x1111u);
    EXPECT_EQ(m68000_context.d[2] & 0xFFFF, 0x2222u);
}

TEST_F(M68000BankSwitch, OpcodesUnderThePcFollowTheSwitch)
{
    for (uint8_t* bank : {bank_a, bank_b}) {
        const bool b = bank == bank_b;
        bank_words(bank, BANK_START, {0x33C0, 0x0001, 0x0000});              // move.w d0,$10000.l
        bank_words(bank, BANK_START + 6, {uint16_t(b ? 0x7205 : 0x7201)});   // moveq #5 or #1,d1
        bank_words(bank, BANK_START + 8, {0x60FE});
    }
    write_long(4, BANK_START);
    m68000_reset(nullptr);
    m68000_context.d[1] = 0;
    m68000_execute(100);
    EXPECT_EQ(m68000_context.d[1], 5u);
    EXPECT_EQ(m68000_context.pc, BANK_START + 8);
}

// A MOVEQ at the last word of the RAM's last page, the next at the first word of the bank: within one run the
// fetch moves the opcode base to the bank, not on into the region behind it.
TEST_F(M68000BankSwitch, OpcodeFetchFollowsAMovedOpcodeBaseAcrossPages)
{
    ram_words(BANK_START - 2, {0x7205});   // moveq #5,d1
    ram_words(BANK_START, {0x7409});       // the decoy: moveq #9,d2
    bank_words(bank_a, BANK_START, {0x7407, 0x60FE});   // moveq #7,d2; bra *
    write_long(4, BANK_START - 2);
    m68000_reset(nullptr);
    m68000_execute(100);
    EXPECT_EQ(m68000_context.d[1], 5u);
    EXPECT_EQ(m68000_context.d[2], 7u);
    EXPECT_EQ(m68000_context.pc, BANK_START + 2);
}

} // namespace
