// The fast 68000 core on maps of its own: 1 MB of RAM, a device behind it that records its reads, and an
// opcode image over part of the RAM. Opcode words come from the opcode image wherever memory lies under the
// PC; the bus serves only the device and unmapped space, and the disassembler never calls it.
#include "cpu/m68000/m68000.h"
#include "cpuintrf.h"
#include "memory.h"
#include "support/mapped_machine.h"

#include <gtest/gtest.h>

#include <iterator>
#include <utility>
#include <vector>

namespace {

constexpr uint32_t RAM_SIZE = 0x100000;
constexpr uint32_t DEVICE = 0x100000;
constexpr uint32_t DEVICE_END = 0x1007FF;
constexpr uint32_t CODE = 0x400;

std::vector<uint32_t> device_reads;   // word offsets
std::vector<std::pair<uint32_t, uint16_t>> device_writes;
uint16_t device_word = 0x4E71;

uint16_t device_r16(uint32_t offset, uint16_t)
{
    device_reads.push_back(offset);
    return device_word;
}
void device_w16(uint32_t offset, uint16_t data, uint16_t) { device_writes.emplace_back(offset, data); }

constexpr MemoryReadRange read_map[] = {{MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_16},
                                        {0, RAM_SIZE - 1, MEMSLOT_RAM},
                                        {DEVICE, DEVICE_END, device_r16},
                                        {MAP_MARKER, MAP_END}};
constexpr MemoryWriteRange write_map[] = {{MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_16},
                                          {0, RAM_SIZE - 1, MEMSLOT_RAM},
                                          {DEVICE, DEVICE_END, device_w16},
                                          {MAP_MARKER, MAP_END}};

class M68000Mapped : public MappedMachineTest {
protected:
    void SetUp() override
    {
        device_reads.clear();
        device_writes.clear();
        device_word = 0x4E71;
        ASSERT_NO_FATAL_FAILURE(start({.cpu_type = CPU_68000, .cpu_clock = 12000000, .memory_read = read_map,
                                       .memory_write = write_map},
                                      RAM_SIZE, 1));
        write_long(0, 0x8000);
        write_long(4, CODE);
    }
    void TearDown() override
    {
        memory_set_encrypted_opcode_range(0, 0, 0);
        memory_set_opcode_base(0, nullptr);
        memory_set_context(0);
        MappedMachineTest::TearDown();
    }
    // An opcode image of the whole RAM as it stands, in force over [0, end).
    void use_image_over(uint32_t end)
    {
        image.assign(ram, ram + RAM_SIZE);
        memory_set_opcode_base(0, image.data());
        memory_set_encrypted_opcode_range(0, 0, end);
        memory_set_context(0);
    }
    void image_word(uint32_t address, uint16_t value)
    {
        image[address] = static_cast<uint8_t>(value);   // bus words in host order
        image[address + 1] = static_cast<uint8_t>(value >> 8);
    }

    std::vector<uint8_t> image;
};

// The last word of the RAM's last page, then the device's first: the long goes to the bus, a word to each.
TEST_F(M68000Mapped, ALongAtTheEndOfTheRamReachesTheDeviceWithItsSecondWord)
{
    const uint16_t code[] = {0x2039, 0x000F, 0xFFFE,    // move.l $FFFFE.l,d0
                             0x23C1, 0x000F, 0xFFFE};   // move.l d1,$FFFFE.l
    for (uint32_t i = 0; i < std::size(code); ++i)
        write_word(CODE + 2 * i, code[i]);
    write_word(0xFFFFE, 0xABCD);
    m68000_reset(nullptr);
    m68000_context.d[1] = 0x12345678;
    m68000_execute(0);
    EXPECT_EQ(m68000_context.d[0], 0xABCD4E71u);
    EXPECT_EQ(device_reads, std::vector<uint32_t>{0});
    m68000_execute(0);
    EXPECT_EQ(ram[0xFFFFE] | (ram[0xFFFFF] << 8), 0x1234);   // the RAM's bus word in host order
    ASSERT_EQ(device_writes.size(), 1u);
    EXPECT_EQ(device_writes[0], (std::pair<uint32_t, uint16_t>{0, 0x5678}));
}

uint32_t interface_reads = 0;
uint32_t counting_read16(uint32_t address)
{
    ++interface_reads;
    return mem_read_word_a24_d16be(address) ^ 0xFFFF;
}

// A board's own data slot takes every access: RAM too is read through it, not from the direct pages.
TEST_F(M68000Mapped, ADataSlotOfTheBoardsOwnTakesRamAccessesToo)
{
    const uint16_t code[] = {0x3039, 0x0000, 0x2000};   // move.w $2000.l,d0
    for (uint32_t i = 0; i < std::size(code); ++i)
        write_word(CODE + 2 * i, code[i]);
    write_word(0x2000, 0x1234);
    m68000_reset(nullptr);
    const M68kMemoryInterface kept = m68000_live_memory_interface;
    m68000_live_memory_interface.read16 = counting_read16;
    interface_reads = 0;
    m68000_execute(0);
    m68000_live_memory_interface = kept;
    EXPECT_EQ(interface_reads, 1u);
    EXPECT_EQ(m68000_context.d[0] & 0xFFFF, 0x1234u ^ 0xFFFF);
}

// The range covers half the region: its blocks share the region's lookup value with the blocks outside it.
TEST_F(M68000Mapped, OpcodesInARangeCoveringPartOfTheRegionComeFromTheImage)
{
    write_word(CODE, 0x7E01);   // data: moveq #1,d7
    use_image_over(0x80000);
    image_word(CODE, 0x7E02);   // image: moveq #2,d7
    m68000_reset(nullptr);
    m68000_execute(0);
    EXPECT_EQ(m68000_context.d[7], 2u);
}

// An odd PC (a reset can leave one) fetches its words from the image too, the word at a page's last byte
// included, whose high host byte is the next page's first.
TEST_F(M68000Mapped, AnOddPcFetchesFromTheImage)
{
    for (uint32_t pc : {CODE + 1, 0x7FFu}) {
        SCOPED_TRACE(pc);
        ram[pc] = 0x01;   // data: moveq #1,d7 at the host bytes of the odd word
        ram[pc + 1] = 0x7E;
        write_long(4, pc);
        use_image_over(0x80000);
        image_word(pc, 0x7E02);   // image: moveq #2,d7
        m68000_reset(nullptr);
        m68000_context.d[7] = 0;
        m68000_execute(0);
        EXPECT_EQ(m68000_context.d[7], 2u);
        EXPECT_EQ(m68000_context.pc, pc + 2);
        EXPECT_TRUE(device_reads.empty());
    }
}

TEST_F(M68000Mapped, DisassemblyReadsMemoryFromTheImageAndNeverCallsTheBus)
{
    write_word(CODE, 0x7E01);
    write_word(0x90000, 0x7A05);
    use_image_over(0x80000);
    image_word(CODE, 0x7E02);
    m68000_reset(nullptr);
    m68000_execute(0);
    const uint8_t* base = opcode_base;
    char text[16];
    struct DasmCase {
        uint32_t pc;
        const char* text;
    };
    for (const DasmCase& c : {DasmCase{CODE, "$7E02"}, DasmCase{0x90000, "$7A05"}, DasmCase{DEVICE + 0x10, "$0000"}}) {
        EXPECT_EQ(m68000_dasm(text, c.pc), 2u);
        EXPECT_STREQ(text, c.text) << std::hex << c.pc;
    }
    EXPECT_TRUE(device_reads.empty());
    EXPECT_EQ(opcode_base, base);
}

} // namespace
