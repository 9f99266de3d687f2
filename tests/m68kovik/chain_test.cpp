// Runs of the general 68000-family core in slices, where handlers go from one instruction to the next, against the
// same program run one instruction per call, on a mapped machine whose device switches the code bank, raises
// interrupt levels (one more from the acknowledge), cuts the slice and shortens it: every write the device sees, at
// the cycle it sees it (the last just before the STOP, which takes the rest of its slice), the registers and the
// memory are the same.
#include "cpu/m68000/m68kovik/m68kovik_state.h"
#include "cpuintrf.h"
#include "memory.h"
#include "support/mapped_machine.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

constexpr uint32_t BANK_START = 0x8000;
constexpr uint32_t BANK_SIZE = 0x8000;
constexpr uint32_t DEVICE = 0x10000;
constexpr uint32_t DATA = 0x2000;
constexpr uint32_t LOOPS = 300;
alignas(4) uint8_t bank_a[BANK_SIZE];
alignas(4) uint8_t bank_b[BANK_SIZE];

struct DeviceWrite {
    uint32_t value;
    int64_t cycle;
    bool operator==(const DeviceWrite&) const = default;
};
std::vector<DeviceWrite> device_log;
int64_t cycles_before_call = 0;   // cycles of the execute calls that have returned
bool in_bank_b = false;

int64_t cycle_now() { return cycles_before_call + m68k_get_cycles_used() + m68k_cpu.int_cycles; }

// While set, every write gives the slice more cycles than the loop writing takes, until the count of writes runs out.
int lengthening_writes = 0;

// The value written selects what the device does.
void device_write(uint32_t, uint32_t data, uint32_t)
{
    if (lengthening_writes) {
        m68k_adjust_cycles(100);
        if (--lengthening_writes == 0) m68k_stop_timeslice();
        return;
    }
    const uint32_t value = (data >> 24) & 0xff;
    device_log.push_back({value, cycle_now()});
    switch (value % 5) {
    case 0:
        in_bank_b = !in_bank_b;
        memory_set_bank_base(1, in_bank_b ? bank_b : bank_a);
        break;
    case 1: m68k_set_irq_level(3); break;
    case 2: m68k_stop_timeslice(); break;
    case 3: m68k_adjust_cycles(-50); break;
    default: break;
    }
}

// Taking level 3 raises level 5, which comes in during the level-3 handler's first instruction.
int acknowledge(int level)
{
    m68k_set_irq_level(level == 3 ? 5 : 0);
    return -1;
}

constexpr MemoryReadRange chain_read[] = {{MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_32},
                                          {MAP_MARKER, map_address_bits(24)},
                                          {0x000000, BANK_START - 1, MEMSLOT_RAM},
                                          {BANK_START, BANK_START + BANK_SIZE - 1, MEMSLOT_BANK1},
                                          {MAP_MARKER, MAP_END}};
constexpr MemoryWriteRange chain_write[] = {{MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_32},
                                            {MAP_MARKER, map_address_bits(24)},
                                            {0x000000, BANK_START - 1, MEMSLOT_RAM},
                                            {DEVICE, DEVICE + 3, device_write},
                                            {MAP_MARKER, MAP_END}};

struct RunResult {
    std::vector<DeviceWrite> writes;
    std::vector<uint32_t> registers;   // D0-D7, A0-A7, SR, PC
    std::vector<uint8_t> data;
};

class M68kovikChains : public MappedMachineTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(start({.cpu_type = CPU_68020, .cpu_clock = 12000000, .memory_read = chain_read,
                                       .memory_write = chain_write},
                                      BANK_START, 3));
    }
    void TearDown() override
    {
        m68k_set_int_ack_hook(nullptr);
        MappedMachineTest::TearDown();
    }

    static void code(uint8_t* bank, uint32_t at, std::initializer_list<uint16_t> words)
    {
        for (uint16_t w : words) {
            bank[(at - BANK_START) ^ 3] = uint8_t(w >> 8);
            bank[(at + 1 - BANK_START) ^ 3] = uint8_t(w);
            at += 2;
        }
    }

    // The program in both banks; bank B steps D3 by 2 where bank A steps it by 1.
    void load_program()
    {
        for (uint8_t* bank : {bank_a, bank_b}) {
            code(bank, BANK_START, {0x46fc, 0x2000,                // MOVE.W #$2000,SR
                                    0x7000,                        // MOVEQ #0,D0
                                    0x41f8, uint16_t(DATA),        // LEA (DATA).W,A0
                                    0x5280,                        // loop: ADDQ.L #1,D0
                                    0x20c0,                        // MOVE.L D0,(A0)+
                                    0x13c0, 0x0001, 0x0000,        // MOVE.B D0,(DEVICE).L
                                    0xd283,                        // ADD.L D3,D1
                                    uint16_t(bank == bank_b ? 0x5483 : 0x5283),   // ADDQ.L #2 or #1,D3
                                    0xe38a,                        // LSL.L #1,D2
                                    0x0c80, 0x0000, uint16_t(LOOPS),   // CMPI.L #LOOPS,D0
                                    0x66e8,                        // BNE.S loop
                                    0x7c04,                        // MOVEQ #4,D6
                                    0x13c6, 0x0001, 0x0000,        // MOVE.B D6,(DEVICE).L: no action
                                    0x4e72, 0x2700});              // STOP #$2700
        }
        write_long(0, 0x7000);
        write_long(4, BANK_START);
        // Level 3: ADDQ.L #1,D4 twice, RTE. Level 5, taken after the first ADDQ: ADDQ.L #1,D5; ADD.L D4,D7; RTE.
        write_long(27 * 4, 0x3000);
        write_word(0x3000, 0x5284);
        write_word(0x3002, 0x5284);
        write_word(0x3004, 0x4e73);
        write_long(29 * 4, 0x3010);
        write_word(0x3010, 0x5285);
        write_word(0x3012, 0xde84);
        write_word(0x3014, 0x4e73);
    }

    RunResult run(uint32_t model, int slice)
    {
        load_program();
        in_bank_b = false;
        memory_set_bank_base(1, bank_a);
        device_log.clear();
        cycles_before_call = 0;
        m68k_select_model(model);
        m68k_set_int_ack_hook(acknowledge);
        for (int r = 0; r < 16; ++r) m68k_cpu.dar[r] = 0;
        m68k_cpu.dar[2] = 1;
        m68k_set_irq_level(0);
        m68k_reset_cpu();
        for (int calls = 0; !(m68k_cpu.stopped & 1) && calls < 100000; ++calls)
            cycles_before_call += m68k_execute(slice);
        RunResult r{device_log, {}, {}};
        for (int n = 0; n < 16; ++n) r.registers.push_back(m68k_cpu.dar[n]);
        r.registers.push_back(m68k_get_sr());
        r.registers.push_back(m68k_cpu.pc);
        for (uint32_t a = DATA; a < DATA + 4 * LOOPS; ++a) r.data.push_back(ram[a ^ 3]);
        return r;
    }
};

TEST_F(M68kovikChains, SlicedRunsMatchTheRunOfOneInstructionPerCall)
{
    const struct {
        const char* name;
        uint32_t model;
    } models[] = {{"68000", M68K_TYPE_68000}, {"68010", M68K_TYPE_68010}, {"68020", M68K_TYPE_68020}};
    for (const auto& m : models) {
        SCOPED_TRACE(m.name);
        const RunResult stepped = run(m.model, 1);
        ASSERT_EQ(stepped.registers[0], LOOPS);
        ASSERT_GT(stepped.registers[4], 0u);   // both interrupt handlers ran
        ASSERT_GT(stepped.registers[5], 0u);
        ASSERT_EQ(stepped.registers[7] % 2, stepped.registers[5] % 2);   // D4 was odd at each level-5 entry
        for (int slice : {37, 1000, 200000}) {
            SCOPED_TRACE(slice);
            const RunResult sliced = run(m.model, slice);
            EXPECT_EQ(sliced.writes, stepped.writes);
            EXPECT_EQ(sliced.registers, stepped.registers);
            EXPECT_EQ(sliced.data, stepped.data);
        }
    }
}

} // namespace

namespace {

// A slice that a device keeps lengthening runs on in chains of bounded length: built without tail calls, one long
// chain would overflow the stack.
TEST_F(M68kovikChains, CyclesAddedByADeviceDoNotLengthenTheChain)
{
    code(bank_a, BANK_START, {0x33c0, 0x0001, 0x0000,   // loop: MOVE.W D0,(DEVICE).L
                              0x60f8});                 // BRA.S loop
    memory_set_bank_base(1, bank_a);
    write_long(0, 0x7000);
    write_long(4, BANK_START);
    m68k_select_model(M68K_TYPE_68000);
    m68k_reset_cpu();
    lengthening_writes = 200000;
    const int used = m68k_execute(1000);
    EXPECT_EQ(lengthening_writes, 0);
    EXPECT_EQ(used, 199999 * (16 + 10) + 16);   // MOVE.W to an absolute long address and BRA.S; the last MOVE.W
}

} // namespace
