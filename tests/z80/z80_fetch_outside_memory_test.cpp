// Opcode and operand fetches where the PC leaves the area the opcode bases serve: off the end of a bank, round
// the top of memory, into handler or unmapped space and back, on a mapped Z80.
#include "cpu/z80/z80.h"
#include "support/log_capture.h"
#include "support/mapped_machine.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// 0x0000-0x3FFF RAM, 0x4000-0x7FFF a handler serving a byte table, 0x8000-0xBFFF unmapped, 0xC000-0xFFFF bank 1.
constexpr uint32_t RAM_SIZE = 0x4000, BANK_START = 0xC000, BANK_SIZE = 0x4000;
uint8_t handler_bytes[0x4000];
std::vector<uint32_t> handler_reads;
uint32_t interrupting_address = ~0u;   // a read here asserts the IRQ line, as a device's register might
uint8_t read_handler(uint32_t offset)
{
    handler_reads.push_back(0x4000 + offset);
    if (0x4000 + offset == interrupting_address)
        z80_set_irq_line(0, 1);
    return handler_bytes[offset];
}

const MemoryReadRange z80_read_map[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_8},
    {0x0000, RAM_SIZE - 1, MEMSLOT_RAM},
    {0x4000, 0x7FFF, read_handler},
    {BANK_START, BANK_START + BANK_SIZE - 1, MEMSLOT_BANK1},
    {MAP_MARKER, MAP_END},
};
const MemoryWriteRange z80_write_map[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_8},
    {0x0000, RAM_SIZE - 1, MEMSLOT_RAM},
    {MAP_MARKER, MAP_END},
};

class Z80FetchOutsideMemory : public MappedMachineTest {
protected:
    void SetUp() override
    {
        start({.cpu_type = CPU_Z80, .cpu_clock = 4000000, .memory_read = z80_read_map, .memory_write = z80_write_map},
              RAM_SIZE, 0);
        around_bank.assign(3 * BANK_SIZE, 0x3C);
        memory_set_bank_base(1, bank());
    }
    // The bank lies between guards of INC A: bytes fetched past either end of it would count in A.
    void clear()
    {
        std::memset(ram, 0, RAM_SIZE);
        std::memset(bank(), 0, BANK_SIZE);
        std::memset(handler_bytes, 0, sizeof handler_bytes);
        handler_reads.clear();
        interrupting_address = ~0u;
    }
    uint8_t* bank() { return around_bank.data() + BANK_SIZE; }
    void put(uint32_t address, std::initializer_list<uint8_t> bytes)
    {
        for (uint8_t byte : bytes) {
            if (address < RAM_SIZE)
                ram[address] = byte;
            else if (address < 0x8000)
                handler_bytes[address - 0x4000] = byte;
            else
                bank()[address - BANK_START] = byte;
            address = (address + 1) & 0xFFFF;
        }
    }

    std::vector<uint8_t> around_bank;
};

struct FetchCase {
    const char* name;
    uint16_t start;
    std::initializer_list<uint8_t> program;
    uint16_t second_address;   // a second piece of program, where the first leads
    std::initializer_list<uint8_t> second;
    int slice;
    unsigned expected_pc, expected_a;
    std::vector<uint32_t> expected_handler_reads;
};

} // namespace

TEST_F(Z80FetchOutsideMemory, BytesComeFromWhereThePcIs)
{
    const FetchCase cases[] = {
        {"off the bank's end round to RAM", 0xFFFE, {0x00, 0x00}, 0x0000, {0x3E, 0x5A, 0x76}, 20, 0x0002, 0x5A, {}},
        {"operand past the bank's end", 0xFFFF, {0x3E}, 0x0000, {0x42, 0x76}, 11, 0x0001, 0x42, {}},
        {"off RAM's end into the handler", 0x3FFF, {0x00}, 0x4000, {0x3E, 0x77, 0x76}, 15, 0x4002, 0x77,
         {0x4000, 0x4001, 0x4002}},
        {"from the handler into the bank", 0x4000, {0xC3, 0x00, 0xC0}, 0xC000, {0x3E, 0x11, 0x76}, 21, 0xC002, 0x11,
         {0x4000, 0x4001, 0x4002}},
        // Unmapped space reads 0: NOPs from 0x8000 on, and never the bytes around the bank.
        {"from the bank into unmapped space", 0xC000, {0xC3, 0x00, 0x80}, 0xC000, {0xC3, 0x00, 0x80}, 10 + 4 * 100,
         0x8064, 0x00, {}},
    };
    for (const FetchCase& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        put(c.start, c.program);
        put(c.second_address, c.second);
        z80_reset(nullptr);
        z80_set_reg(CPUREG_PC, c.start);
        z80_set_reg(Z80_IFREG_SP, 0x3000);
        int used = 0;
        while (used < c.slice && !z80_get_reg(Z80_IFREG_HALT))
            used += z80_execute(c.slice - used);
        EXPECT_EQ(z80_get_reg(Z80_IFREG_PC), c.expected_pc);
        EXPECT_EQ(z80_get_reg(Z80_IFREG_AF) >> 8, c.expected_a);
        // A HALT in handler space is fetched once for every pass that runs it.
        std::vector<uint32_t> reads(handler_reads.begin(),
                                    handler_reads.begin() + std::min(handler_reads.size(), c.expected_handler_reads.size()));
        EXPECT_EQ(reads, c.expected_handler_reads);
    }
}

namespace {

struct HandlerLoopCase {
    const char* name;
    uint16_t start;
    std::initializer_list<uint8_t> loop;   // from start, in RAM, handler space or both
    unsigned bc;
};

} // namespace

// The busy-loop shortcuts and HALT skip passes only over bytes the opcode bases serve: where a handler serves a
// loop's bytes it sees every fetch stepping makes, however the time is sliced.
TEST_F(Z80FetchOutsideMemory, LoopsServedByAHandlerAreNotSkipped)
{
    const HandlerLoopCase cases[] = {
        {"delay loop by JR NZ", 0x5000, {0x0B, 0x78, 0xB1, 0x20, 0xFB}, 60},
        {"delay loop by JP NZ from RAM's last byte", 0x3FFF, {0x0B, 0x79, 0xB0, 0xC2, 0xFF, 0x3F}, 60},
        {"JR to itself", 0x5000, {0x18, 0xFE}, 0},
        {"NOP, JR back", 0x5000, {0x00, 0x18, 0xFD}, 0},
        {"LD SP,nn, JP back", 0x5000, {0x31, 0x00, 0x30, 0xC3, 0x00, 0x50}, 0},
        {"HALT", 0x5000, {0x76}, 0},
        {"HALT behind DD", 0x5000, {0xDD, 0x76}, 0},
    };
    struct Seen {
        std::vector<uint32_t> reads;
        int64_t used;
        unsigned pc, bc, r;
    };
    for (const HandlerLoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto run = [&](bool stepped) {
            clear();
            put(c.start, c.loop);
            z80_reset(nullptr);
            z80_set_reg(CPUREG_PC, c.start);
            z80_set_reg(Z80_IFREG_BC, c.bc);
            int64_t used = 0;
            constexpr int64_t length = 2000;
            while (used < length)
                used += z80_execute(stepped ? 1 : static_cast<int>(length));
            return Seen{handler_reads, used, z80_get_reg(Z80_IFREG_PC), z80_get_reg(Z80_IFREG_BC),
                        z80_get_reg(Z80_IFREG_R)};
        };
        const Seen stepped = run(true), sliced = run(false);
        EXPECT_FALSE(stepped.reads.empty());
        EXPECT_EQ(sliced.reads, stepped.reads);
        EXPECT_EQ(sliced.used, stepped.used);
        EXPECT_EQ(sliced.pc, stepped.pc);
        EXPECT_EQ(sliced.bc, stepped.bc);
        EXPECT_EQ(sliced.r, stepped.r);
    }
}

// The read of a HALT byte lets an interrupt in, which moves the PC on to the handler before HALT runs: the CPU
// halts there, on a byte that is no HALT, and goes on running it pass by pass.
TEST_F(Z80FetchOutsideMemory, HaltWhoseFetchLetsAnInterruptInRunsOnWhereThePcWent)
{
    struct Seen {
        int64_t used;
        unsigned pc, a, r, halt;
    };
    // Stepped to the cycle the slice ended at: the slice charges the entry it accepted at its end.
    auto run = [&](bool stepped, int64_t length) {
        clear();
        put(0x5000, {0x76});
        for (uint16_t address = 0x0038; address < 0x0080; ++address)
            put(address, {0x3C});   // INC A
        interrupting_address = 0x5000;
        z80_reset(nullptr);
        z80_set_reg(CPUREG_PC, 0x5000);
        z80_set_reg(Z80_IFREG_SP, 0x3000);
        z80_set_reg(Z80_IFREG_IM, 1);
        z80_set_reg(Z80_IFREG_IFF1, 1);
        int64_t used = 0;
        while (used < length)
            used += z80_execute(stepped ? 1 : static_cast<int>(length));
        return Seen{used, z80_get_reg(Z80_IFREG_PC), z80_get_reg(Z80_IFREG_AF) >> 8, z80_get_reg(Z80_IFREG_R),
                    z80_get_reg(Z80_IFREG_HALT)};
    };
    const Seen sliced = run(false, 200), stepped = run(true, sliced.used);
    EXPECT_EQ(sliced.used, stepped.used);
    EXPECT_GT(stepped.a, 0u) << "INC A from 0x0038 on";
    EXPECT_EQ(sliced.pc, stepped.pc);
    EXPECT_EQ(sliced.a, stepped.a);
    EXPECT_EQ(sliced.r, stepped.r);
    EXPECT_EQ(sliced.halt, stepped.halt);
}

namespace {

// RAM, then a 16-byte block split between two handlers, then unmapped space.
uint8_t zero_read(uint32_t) { return 0x00; }
uint8_t other_zero_read(uint32_t) { return 0x00; }
const MemoryReadRange split_read_map[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_8},
    {0x0000, 0x3FFF, MEMSLOT_RAM},
    {0x4000, 0x4007, zero_read},
    {0x4008, 0x400F, other_zero_read},
    {MAP_MARKER, MAP_END},
};

class Z80FetchThroughSplitBlock : public MappedMachineTest {
protected:
    void SetUp() override
    {
        start({.cpu_type = CPU_Z80, .cpu_clock = 4000000, .memory_read = split_read_map, .memory_write = z80_write_map},
              RAM_SIZE, 0);
    }
};

} // namespace

TEST_F(Z80FetchThroughSplitBlock, EachAreaIsEnteredOnce)
{
    LogCapture log;
    z80_reset(nullptr);
    z80_set_reg(CPUREG_PC, 0x3FFE);
    z80_execute(4 * 40);   // NOPs from RAM through both handlers into unmapped space
    EXPECT_GE(z80_get_reg(Z80_IFREG_PC), 0x4010u);
    const std::string text = log.text();
    size_t warnings = 0;
    for (size_t at = text.find("op-code execute"); at != std::string::npos; at = text.find("op-code execute", at + 1))
        ++warnings;
    EXPECT_EQ(warnings, 3u) << "one for each handler and one for unmapped space\n" << text;
}
