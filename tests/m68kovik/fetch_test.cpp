// Instruction fetches of the general 68000-family core at the edge of mapped memory: a 68020 whose memory is 2 KB
// of RAM followed by a device that answers every read with NOP runs off the RAM into the device.
#include "cpu/m68000/m68kovik/m68kovik_state.h"
#include "cpuintrf.h"
#include "memory.h"
#include "support/mapped_machine.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

constexpr uint32_t RAM_SIZE = 0x800;
int device_reads = 0;

uint32_t nop_device(uint32_t, uint32_t)
{
    ++device_reads;
    return 0x4e714e71;
}

constexpr MemoryReadRange small_read[] = {{MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_32},
                                          {MAP_MARKER, map_address_bits(24)},
                                          {0x000000, RAM_SIZE - 1, MEMSLOT_RAM},
                                          {RAM_SIZE, 0x3fff, nop_device},
                                          {MAP_MARKER, MAP_END}};
constexpr MemoryWriteRange small_write[] = {{MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_32},
                                            {MAP_MARKER, map_address_bits(24)},
                                            {0x000000, RAM_SIZE - 1, MEMSLOT_RAM},
                                            {MAP_MARKER, MAP_END}};

class M68kovikSmallMemory : public MappedMachineTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(start({.cpu_type = CPU_68020, .cpu_clock = 12000000, .memory_read = small_read,
                                       .memory_write = small_write},
                                      RAM_SIZE, 3));
    }
    void TearDown() override
    {
        memory_set_encrypted_opcode_range(0, 0, 0);
        memory_set_opcode_base(0, nullptr);
        MappedMachineTest::TearDown();
    }

    // A decrypted view of the whole RAM, image_size bytes long (the bytes past the RAM hold 0xee), in force
    // over the RAM.
    std::vector<uint8_t> image_of_ram(uint32_t image_size)
    {
        std::vector<uint8_t> image(image_size, 0xee);
        std::copy(ram, ram + RAM_SIZE, image.begin());
        return image;
    }
    void use_image(std::vector<uint8_t>& image)
    {
        memory_set_opcode_base(0, image.data());
        memory_set_encrypted_opcode_range(0, 0, RAM_SIZE);
        memory_set_context(0);
    }
    static void image_word(std::vector<uint8_t>& image, uint32_t at, uint16_t w)
    {
        image[at ^ 3] = uint8_t(w >> 8);
        image[(at + 1) ^ 3] = uint8_t(w);
    }
};

// The RAM and the device share one 32 KB page of the map: the RAM's words still come from the opcode image.
TEST_F(M68kovikSmallMemory, OpcodesVectorsAndProgramRelativeReadsInAPageSharedWithADeviceComeFromTheImage)
{
    write_long(0, 0x700);   // the data view
    write_long(4, 0x100);
    write_word(0x100, 0x7002);
    write_word(0x300, 0x1234);
    std::vector<uint8_t> image = image_of_ram(RAM_SIZE);
    image_word(image, 0, 0);
    image_word(image, 2, 0x600);
    image_word(image, 4, 0);
    image_word(image, 6, 0x200);
    image_word(image, 0x200, 0x7001);   // MOVEQ #1,D0
    image_word(image, 0x202, 0x323a);   // MOVE.W ($300,PC),D1
    image_word(image, 0x204, 0x00fc);
    image_word(image, 0x300, 0xabcd);
    use_image(image);
    m68k_reset_cpu();
    EXPECT_EQ(m68k_cpu.dar[15], 0x600u);
    EXPECT_EQ(m68k_cpu.pc, 0x200u);
    m68k_execute(1);
    m68k_execute(1);
    EXPECT_EQ(m68k_cpu.dar[0], 1u);
    EXPECT_EQ(m68k_cpu.dar[1] & 0xffff, 0xabcdu);
}

TEST_F(M68kovikSmallMemory, ProgramRelativeLongAtTheLastWordOfTheImageTakesItsSecondWordFromTheBus)
{
    write_long(0, 0x700);
    write_long(4, 0x100);
    write_word(0x100, 0x203a);   // MOVE.L ($7fe,PC),D0
    write_word(0x102, RAM_SIZE - 2 - 0x102);
    std::vector<uint8_t> image = image_of_ram(RAM_SIZE + 4);
    image_word(image, RAM_SIZE - 2, 0x1234);
    use_image(image);
    m68k_reset_cpu();
    m68k_execute(1);
    EXPECT_EQ(m68k_cpu.dar[0], 0x12344e71u);
}

TEST_F(M68kovikSmallMemory, OddProgramRelativeReadsAtTheImageEndTakeTheirBytesFromTheImage)
{
    // The image is exactly the RAM: an odd word or long ending at its last bytes reads nothing past it.
    struct OddCase {
        const char* name;
        uint16_t opcode;
        uint32_t ea;
        uint32_t d0_after;
    };
    const OddCase cases[] = {
        {"MOVE.W (d16,PC),D0 at end - 3", 0x303a, RAM_SIZE - 3, 0xfdfe},
        {"MOVE.W (d16,PC),D0 at end - 1", 0x303a, RAM_SIZE - 1, 0xff00},
        {"MOVE.L (d16,PC),D0 at end - 5", 0x203a, RAM_SIZE - 5, 0xfbfcfdfe},
        {"MOVE.L (d16,PC),D0 at end - 3", 0x203a, RAM_SIZE - 3, 0xfdfeff00},
    };
    for (const OddCase& c : cases) {
        SCOPED_TRACE(c.name);
        write_long(0, 0x700);
        write_long(4, 0x100);
        write_word(0x100, c.opcode);
        write_word(0x102, uint16_t(c.ea - 0x102));
        std::vector<uint8_t> image = image_of_ram(RAM_SIZE);
        for (uint32_t at = RAM_SIZE - 8; at < RAM_SIZE; ++at) image[at ^ 3] = uint8_t(at);
        use_image(image);
        m68k_reset_cpu();
        m68k_cpu.dar[0] = 0;
        device_reads = 0;
        m68k_execute(1);
        // Past the image the bus answers: the device's NOP words from RAM_SIZE on.
        const uint32_t past = c.ea + (c.opcode == 0x203a ? 4 : 2) > RAM_SIZE ? 0x4e : 0x00;
        EXPECT_EQ(m68k_cpu.dar[0], c.d0_after | past);
    }
}

TEST_F(M68kovikSmallMemory, CodeRunningOffTheRamIsFetchedFromTheDevice)
{
    write_long(0, 0x700);
    write_long(4, RAM_SIZE - 4);
    write_word(RAM_SIZE - 4, 0x7001);   // MOVEQ #1,D0
    write_word(RAM_SIZE - 2, 0x7202);   // MOVEQ #2,D1
    m68k_reset_cpu();
    device_reads = 0;
    for (int i = 0; i < 6; ++i) m68k_execute(1);
    EXPECT_EQ(m68k_cpu.dar[0], 1u);
    EXPECT_EQ(m68k_cpu.dar[1], 2u);
    EXPECT_EQ(m68k_cpu.pc, RAM_SIZE + 8);   // four NOPs from the device
    EXPECT_GT(device_reads, 0);
}

TEST_F(M68kovikSmallMemory, DisassemblerReadsTheDeviceWithoutMovingTheOpcodeBase)
{
    write_long(0, 0x700);
    write_long(4, 0x100);
    m68k_reset_cpu();
    uint8_t* base = opcode_base;
    char text[16];
    m68020_cpu_interface.dasm(text, RAM_SIZE + 0x10);
    EXPECT_STREQ(text, "$4E71");
    EXPECT_EQ(opcode_base, base);
}

// Code in a bank that a device's read or write handler switches: the words the prefetch holds stay, the next block
// comes from the new bank, within the same run.
constexpr uint32_t BANK_START = 0x8000;
constexpr uint32_t BANK_SIZE = 0x8000;
constexpr uint32_t BANK_SWITCH = 0x10000;
alignas(4) uint8_t bank_a[BANK_SIZE];
alignas(4) uint8_t bank_b[BANK_SIZE];

void switch_to_bank_b(uint32_t, uint32_t, uint32_t) { memory_set_bank_base(1, bank_b); }
uint32_t read_switching_to_bank_b(uint32_t, uint32_t)
{
    memory_set_bank_base(1, bank_b);
    return 0;
}

constexpr MemoryReadRange banked_read[] = {{MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_32},
                                           {MAP_MARKER, map_address_bits(24)},
                                           {0x000000, BANK_START - 1, MEMSLOT_RAM},
                                           {BANK_START, BANK_START + BANK_SIZE - 1, MEMSLOT_BANK1},
                                           {BANK_SWITCH, BANK_SWITCH + 3, read_switching_to_bank_b},
                                           {MAP_MARKER, MAP_END}};
constexpr MemoryWriteRange banked_write[] = {{MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_32},
                                             {MAP_MARKER, map_address_bits(24)},
                                             {0x000000, BANK_START - 1, MEMSLOT_RAM},
                                             {BANK_SWITCH, BANK_SWITCH + 3, switch_to_bank_b},
                                             {MAP_MARKER, MAP_END}};

class M68kovikBankedCode : public MappedMachineTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(start({.cpu_type = CPU_68020, .cpu_clock = 12000000, .memory_read = banked_read,
                                       .memory_write = banked_write},
                                      BANK_START, 3));
    }
    // Words at bus addresses from the bank's start, in the bank's bus words.
    static void code(uint8_t* bank, uint32_t at, std::initializer_list<uint16_t> words)
    {
        for (uint16_t w : words) {
            bank[(at - BANK_START) ^ 3] = uint8_t(w >> 8);
            bank[(at + 1 - BANK_START) ^ 3] = uint8_t(w);
            at += 2;
        }
    }
};

TEST_F(M68kovikBankedCode, ABankSwitchUnderThePcTakesEffectAtTheNextBlockOfTheSameRun)
{
    const struct {
        const char* name;
        uint16_t opcode;
    } accesses[] = {{"write", 0x13c0}, {"read", 0x1039}};   // MOVE.B D0,($10000).L and MOVE.B ($10000).L,D0
    for (const auto& access : accesses) {
        SCOPED_TRACE(access.name);
        memory_set_bank_base(1, bank_a);
        write_long(0, 0x7000);
        write_long(4, BANK_START);
        for (uint8_t* bank : {bank_a, bank_b}) {
            const bool b = bank == bank_b;
            code(bank, BANK_START, {access.opcode, 0x0001, 0x0000});
            code(bank, BANK_START + 6, {uint16_t(b ? 0x7205 : 0x7201)});   // MOVEQ #5 or #1,D1
            code(bank, BANK_START + 8, {uint16_t(b ? 0x7402 : 0x7603)});   // MOVEQ #2,D2 or #3,D3
            code(bank, BANK_START + 10, {0x60fe});                          // BRA.S *
        }
        for (int r = 1; r <= 3; ++r) m68k_cpu.dar[r] = 0;
        m68k_reset_cpu();
        m68k_execute(200);
        EXPECT_EQ(m68k_cpu.dar[1], 1u);   // the prefetch already held its block
        EXPECT_EQ(m68k_cpu.dar[2], 2u);
        EXPECT_EQ(m68k_cpu.dar[3], 0u);
        EXPECT_EQ(m68k_cpu.pc, BANK_START + 10);
    }
}

} // namespace
