// Slice cuts, triggers and self-suspends from a port write on the real Z80 row: the cycles they take from the
// running slice were never run, so they must leave the CPU's time and its R register where the instructions
// that did run put them. OTIR charges its repeat after its write, which a suspend must not lose.
#include "cpu/z80/z80.h"
#include "cpuintrf.h"
#include "flat_machine.h"
#include "timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// LD B,2 7; OTIR 21 (repeating) + 16; OUT (n),A 11; JR e 12.
constexpr int LOOP_CYCLES = 67;
// Where each write of a loop stands as its handler sees the present: past each instruction's charge but
// before OTIR's repeat.
constexpr long OUTS_AT[] = {23, 44, 55};
constexpr int OUTS_PER_LOOP = 3;
constexpr int FETCHES_PER_LOOP = 7;   // an opcode fetch each, two for each pass of OTIR
constexpr int LOOPS = 1000;
constexpr int WAKE = 4321;

std::vector<long> out_times;

long now_in_cycles() { return std::lround(timer_current_time() * timer_cpu_state(0).cycles_per_second); }

void wake(int trigger) { timer_fire_trigger(trigger); }

void cut_with_a_timer(uint16_t, uint8_t)
{
    out_times.push_back(now_in_cycles());
    timer_create_oneshot(0, 0, nullptr);
}

void cut_with_a_trigger(uint16_t, uint8_t)
{
    out_times.push_back(now_in_cycles());
    timer_fire_trigger(12345);
}

void suspend_until_a_timer(uint16_t, uint8_t)
{
    out_times.push_back(now_in_cycles());
    timer_cpu_wait_trigger(0, WAKE);
    timer_create_oneshot(0, WAKE, wake);
}

void hold_until_a_timer(uint16_t, uint8_t)
{
    out_times.push_back(now_in_cycles());
    timer_cpu_hold_trigger(0, WAKE);
    timer_create_oneshot(0, WAKE, wake);
}

struct CutCase {
    const char* name;
    void (*on_out)(uint16_t port, uint8_t value);
    bool burns; // a CPU stopping itself burns the rest of its slice as its core spends it, counting R on
};

class Z80SliceCut : public ::testing::TestWithParam<CutCase> {
protected:
    void TearDown() override { machine.stop(); }
    FlatMachine machine;
};

TEST_P(Z80SliceCut, CutCyclesAreNeitherRunNorCountedInR)
{
    std::string error;
    ASSERT_TRUE(machine.start(CPU_Z80, error)) << error;
    machine.port_write = GetParam().on_out;
    const uint8_t loop[] = {0x06, 0x02,    // LD B,2
                            0xed, 0xb3,    // OTIR
                            0xd3, 0x10,    // OUT (0x10),A
                            0x18, 0xf8};   // JR 0
    for (uint8_t address = 0; address < sizeof loop; ++address)
        machine.poke(address, loop[address]);
    machine.reset();
    timer_system_init();
    timer_change_cpu_suspend(0, 0, ~0);
    const double cycles_per_second = timer_cpu_state(0).cycles_per_second;
    const double half_cycle = 0.5 / cycles_per_second;
    const double end = LOOPS * LOOP_CYCLES / cycles_per_second;
    // The slices' horizon lies half a cycle past the last loop, so that rounding cannot start one more.
    timer_create_oneshot(end + half_cycle, 0, nullptr);

    out_times.clear();
    while (timer_cpu_state(0).local_time < end - half_cycle) {
        int cpu = 0, cycles = 0;
        if (timer_next_cpu_slice(&cpu, &cycles))
            timer_account_cpu_cycles(cpu, cpunum_execute(cpu, cycles));
    }

    std::vector<long> expected_times;
    for (long loop_start = 0; loop_start < LOOPS * LOOP_CYCLES; loop_start += LOOP_CYCLES)
        for (long at : OUTS_AT)
            expected_times.push_back(loop_start + at);
    EXPECT_EQ(out_times.size(), static_cast<size_t>(LOOPS * OUTS_PER_LOOP));
    EXPECT_EQ(out_times, expected_times);
    EXPECT_EQ(std::lround(timer_cpu_state(0).local_time * cycles_per_second), LOOPS * LOOP_CYCLES);
    if (!GetParam().burns) {
        EXPECT_EQ(cpunum_get_reg(0, Z80_IFREG_R), (FETCHES_PER_LOOP * LOOPS) & 0x7f);
    }
}

INSTANTIATE_TEST_SUITE_P(Timer, Z80SliceCut,
                         ::testing::Values(CutCase{"ZeroDelayTimer", cut_with_a_timer, false},
                                           CutCase{"Trigger", cut_with_a_trigger, false},
                                           CutCase{"SuspendUntilATimer", suspend_until_a_timer, true},
                                           CutCase{"HoldUntilATimer", hold_until_a_timer, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
