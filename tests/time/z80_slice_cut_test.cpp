// Slice cuts and triggers on the real Z80 row: the cycles they take from the running slice were never run, so
// they must leave the CPU's time and its R register where the instructions that did run put them.
#include "cpu/z80/z80.h"
#include "cpuintrf.h"
#include "flat_machine.h"
#include "timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr int LOOP_CYCLES = 23; // OUT (n),A 11 + JR e 12
constexpr int LOOPS = 1000;

int outs_seen;

void cut_with_a_timer(uint16_t, uint8_t)
{
    ++outs_seen;
    timer_create_oneshot(0, 0, nullptr);
}

void cut_with_a_trigger(uint16_t, uint8_t)
{
    ++outs_seen;
    timer_fire_trigger(12345);
}

struct CutCase {
    const char* name;
    void (*on_out)(uint16_t port, uint8_t value);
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
    machine.poke(0, 0xd3); // OUT (0x10),A
    machine.poke(1, 0x10);
    machine.poke(2, 0x18); // JR 0
    machine.poke(3, 0xfc);
    machine.reset();
    timer_system_init();
    timer_change_cpu_suspend(0, 0, ~0);
    const double cycles_per_second = timer_cpu_state(0).cycles_per_second;
    const double half_cycle = 0.5 / cycles_per_second;
    const double end = LOOPS * LOOP_CYCLES / cycles_per_second;
    // The slices' horizon lies half a cycle past the last loop, so that rounding cannot start one more.
    timer_create_oneshot(end + half_cycle, 0, nullptr);

    outs_seen = 0;
    while (timer_cpu_state(0).local_time < end - half_cycle) {
        int cpu = 0, cycles = 0;
        if (timer_next_cpu_slice(&cpu, &cycles))
            timer_account_cpu_cycles(cpu, cpunum_execute(cpu, cycles));
    }

    EXPECT_EQ(outs_seen, LOOPS);
    EXPECT_EQ(std::lround(timer_cpu_state(0).local_time * cycles_per_second), LOOPS * LOOP_CYCLES);
    EXPECT_EQ(cpunum_get_reg(0, Z80_IFREG_R), (2 * LOOPS) & 0x7f) << "two opcode fetches a loop";
}

INSTANTIATE_TEST_SUITE_P(Timer, Z80SliceCut,
                         ::testing::Values(CutCase{"ZeroDelayTimer", cut_with_a_timer},
                                           CutCase{"Trigger", cut_with_a_trigger}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
