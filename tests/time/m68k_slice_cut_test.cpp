// Slices cut from a bus handler on both 68000 cores: a write or a read that creates a zero-delay timer, fires a
// trigger or suspends its own CPU until a zero-delay timer wakes it ends the slice at that access, so nothing
// after the accessing instruction has run when the timer fires, and the accesses and the CPU's time come out as
// in a run without cuts: the accessing instruction's cycles, charged after its access, still count.
#include "cpu/m68000/m68k_interface_registers.h"
#include "cpuintrf.h"
#include "memory.h"
#include "support/mapped_machine.h"
#include "timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr uint32_t RAM_SIZE = 0x100000;
constexpr uint32_t DEVICE = 0x100000;
constexpr uint32_t CODE = 0x400;
constexpr int LOOPS = 200;

constexpr int WAKE = 4321;

// Suspend: the CPU waits for a trigger (its waiting time skipped); Hold: it yields (its waiting time caught up).
enum class Cut { None, ZeroDelayTimer, Trigger, Suspend, Hold };

Cut cut;
std::vector<long> access_times;   // in cycles, as the handler sees the present
std::vector<long> times_after_cut;
std::vector<int> counters_after_cut;
std::vector<unsigned> d7_at_timer;
int timers_fired;

long now_in_cycles() { return std::lround(timer_current_time() * timer_cpu_state(0).cycles_per_second); }

void timer_fired(int trigger)
{
    ++timers_fired;
    d7_at_timer.push_back(cpunum_get_reg(0, M68K_IFREG_D7));
    if (trigger)
        timer_fire_trigger(trigger);
}

void device_accessed()
{
    access_times.push_back(now_in_cycles());
    switch (cut) {
    case Cut::None: return;
    case Cut::ZeroDelayTimer: timer_create_oneshot(0, 0, timer_fired); break;
    case Cut::Trigger: timer_fire_trigger(12345); break;
    case Cut::Suspend:
        timer_cpu_wait_trigger(0, WAKE);
        timer_create_oneshot(0, WAKE, timer_fired);
        break;
    case Cut::Hold:
        timer_cpu_hold_trigger(0, WAKE);
        timer_create_oneshot(0, WAKE, timer_fired);
        break;
    }
    times_after_cut.push_back(now_in_cycles());
    counters_after_cut.push_back(*timer_cpu_state(0).icount);
}
void device_w16(uint32_t, uint16_t, uint16_t) { device_accessed(); }
void device_w32(uint32_t, uint32_t, uint32_t) { device_accessed(); }
uint16_t device_r16(uint32_t, uint16_t)
{
    device_accessed();
    return 0;
}
uint32_t device_r32(uint32_t, uint32_t)
{
    device_accessed();
    return 0;
}

constexpr MemoryReadRange read16_map[] = {{MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_16},
                                          {0, RAM_SIZE - 1, MEMSLOT_RAM},
                                          {DEVICE, DEVICE + 1, device_r16},
                                          {MAP_MARKER, MAP_END}};
constexpr MemoryWriteRange write16_map[] = {{MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_16},
                                            {0, RAM_SIZE - 1, MEMSLOT_RAM},
                                            {DEVICE, DEVICE + 1, device_w16},
                                            {MAP_MARKER, MAP_END}};
constexpr MemoryReadRange read32_map[] = {{MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_32},
                                          {MAP_MARKER, map_address_bits(24)},
                                          {0, RAM_SIZE - 1, MEMSLOT_RAM},
                                          {DEVICE, DEVICE + 3, device_r32},
                                          {MAP_MARKER, MAP_END}};
constexpr MemoryWriteRange write32_map[] = {{MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_32},
                                            {MAP_MARKER, map_address_bits(24)},
                                            {0, RAM_SIZE - 1, MEMSLOT_RAM},
                                            {DEVICE, DEVICE + 3, device_w32},
                                            {MAP_MARKER, MAP_END}};

struct CoreCase {
    const char* name;
    int cpu_type;
};

struct SliceRun {
    std::vector<long> access_times;
    long local_cycles;
    unsigned d7;
};

class M68kSliceCut : public MappedMachineTest, public ::testing::WithParamInterface<CoreCase> {
protected:
    void SetUp() override
    {
        const bool fast = GetParam().cpu_type == CPU_68000;
        ASSERT_NO_FATAL_FAILURE(start({.cpu_type = GetParam().cpu_type, .cpu_clock = 12000000,
                                       .memory_read = fast ? read16_map : read32_map,
                                       .memory_write = fast ? write16_map : write32_map},
                                      RAM_SIZE, fast ? 1 : 3));
        write_long(0, 0x8000);
        write_long(4, CODE);
        const uint16_t loop[] = {0x33C0, 0x0010, 0x0000,   // move.w d0,$100000.l (or the read, see below)
                                 0x5247,                   // addq.w #1,d7
                                 0x60F6};                  // bra to the move
        uint32_t address = CODE;
        for (uint16_t word : loop) {
            write_word(address, word);
            address += 2;
        }
    }

    // Resets the CPU and runs the scheduler until the CPU has reached end_cycles.
    SliceRun run(Cut how, long end_cycles)
    {
        cut = how;
        access_times.clear();
        times_after_cut.clear();
        counters_after_cut.clear();
        d7_at_timer.clear();
        timers_fired = 0;
        cpunum_reset(0, nullptr, nullptr);
        cpunum_set_reg(0, M68K_IFREG_D7, 0);   // the general core's reset keeps the data registers
        timer_system_init();
        timer_change_cpu_suspend(0, 0, ~0);
        const double cycles_per_second = timer_cpu_state(0).cycles_per_second;
        const double end = static_cast<double>(end_cycles) / cycles_per_second;
        const double half_cycle = 0.5 / cycles_per_second;
        timer_create_oneshot(end + half_cycle, 0, nullptr);
        while (timer_cpu_state(0).local_time < end - half_cycle) {
            int cpu = 0, cycles = 0;
            if (timer_next_cpu_slice(&cpu, &cycles))
                timer_account_cpu_cycles(cpu, cpunum_execute(cpu, cycles));
        }
        return {access_times, std::lround(timer_cpu_state(0).local_time * cycles_per_second),
                cpunum_get_reg(0, M68K_IFREG_D7)};
    }
};

TEST_P(M68kSliceCut, CutsLeaveTheAccessesAndTheTimeOfTheUncutRun)
{
    const struct {
        const char* name;
        uint16_t opcode;   // the loop's first instruction, with the device's address after it
    } accesses[] = {{"write", 0x33C0 /* move.w d0,$100000.l */}, {"read", 0x3039 /* move.w $100000.l,d0 */}};
    for (const auto& [access, opcode] : accesses) {
        SCOPED_TRACE(access);
        write_word(CODE, opcode);
        const SliceRun probe = run(Cut::None, 1000);
        ASSERT_GE(probe.access_times.size(), 3u);
        const long loop_cycles = probe.access_times[1] - probe.access_times[0];
        EXPECT_EQ(probe.access_times[0], 0) << "the handler sees the counter before the accessing instruction's charge";
        // Half a loop short of LOOPS loops: the last access made is that of loop LOOPS - 1.
        const long end = LOOPS * loop_cycles - loop_cycles / 2;
        const SliceRun uncut = run(Cut::None, end);
        ASSERT_EQ(uncut.access_times.size(), static_cast<size_t>(LOOPS));

        const struct {
            const char* name;
            Cut how;
        } cuts[] = {{"zero-delay timer", Cut::ZeroDelayTimer}, {"trigger", Cut::Trigger},
                    {"suspend until a timer", Cut::Suspend}, {"hold until a timer", Cut::Hold}};
        for (const auto& [name, how] : cuts) {
            SCOPED_TRACE(name);
            const SliceRun cut_run = run(how, end);
            EXPECT_EQ(cut_run.access_times, uncut.access_times);
            EXPECT_EQ(cut_run.local_cycles, uncut.local_cycles);
            EXPECT_EQ(cut_run.d7, uncut.d7);
            // The handler's present stays at its access, and the counter at 0, so the charge ends the slice.
            EXPECT_EQ(times_after_cut, cut_run.access_times);
            EXPECT_EQ(counters_after_cut, std::vector<int>(cut_run.access_times.size(), 0));
            if (how != Cut::Trigger) {
                // The last access's timer is due after the CPU's time has passed the end.
                ASSERT_GE(timers_fired, LOOPS - 1);
                // The timer fires before the ADDQ after the access: loop k sees the k ADDQs of the loops before.
                for (unsigned k = 0; k < d7_at_timer.size(); ++k)
                    ASSERT_EQ(d7_at_timer[k], k) << "timer " << k;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothCores, M68kSliceCut,
                         ::testing::Values(CoreCase{"FastCore", CPU_68000}, CoreCase{"GeneralCore", CPU_68020}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
