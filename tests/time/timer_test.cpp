/*
 * Checks the timer scheduler on fake machines: the order in which timers fire, the node pool, how
 * a running CPU's slice is cut, and how suspended CPUs move through time. Tests that run a CPU
 * pass the slice from timer_next_cpu_slice to cpunum_execute and its result to
 * timer_account_cpu_cycles, or leave that loop to run_until. Timer callbacks are plain functions,
 * so they report through globals such as fired and tick_times, which a test clears before its
 * timers fire.
 */
#include "cpuexec.h"
#include "timer.h"

#include "support/case_name.h"
#include "support/log_capture.h"
#include "time/fake_machine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Exact binary clocks so that cycle counts and times compare without rounding.
constexpr int CLOCK = 1 << 20;
constexpr double CYCLE = 1.0 / CLOCK;

std::string fired;

void fire_a(int) { fired += 'A'; }
void fire_b(int) { fired += 'B'; }

// Clears every suspend reason. init() leaves the CPUs suspended, so a test that wants them to run
// calls this first; AllSuspendedCpusSkipToEachExpiry relies on CPU 0 still being stopped.
void release_all_cpus()
{
    for (int cpu = 0; cpu < cpu_count; cpu++)
        timer_change_cpu_suspend(cpu, 0, ~0);
}

FakeMachine::BoardLayout board_of(int cpus)
{
    FakeMachine::BoardLayout board;
    for (int n = 0; n < cpus; n++) {
        FakeMachine::CpuLayout cpu;
        cpu.clock = CLOCK;
        board.cpus.push_back(cpu);
    }
    return board;
}

struct OrderCase {
    const char* name;
    double second_offset; // expiry of B relative to A, created after A
    const char* order;
};

class TimerOrder : public ::testing::TestWithParam<OrderCase> {};

// Expiries that nearly coincide fire in order of creation: half a nanosecond early, B still
// follows A, while two nanoseconds early it goes first. With no CPU to run, each call can move on
// to a further expiry, so three calls are enough for both timers.
TEST_P(TimerOrder, CloseExpiriesKeepInsertionOrder)
{
    FakeMachine machine(board_of(0));
    ASSERT_TRUE(machine.init());
    fired.clear();
    timer_create_oneshot(0.5, 0, fire_a);
    timer_create_oneshot(0.5 + GetParam().second_offset, 0, fire_b);
    int cpu, cycles;
    for (int i = 0; i < 3; i++)
        timer_next_cpu_slice(&cpu, &cycles);
    EXPECT_EQ(fired, GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(Timer, TimerOrder,
    ::testing::Values(OrderCase{"SameExpiry", 0, "AB"}, OrderCase{"HalfANanosecondEarlier", -0.5e-9, "AB"},
        OrderCase{"TwoNanosecondsEarlier", -2e-9, "BA"}, OrderCase{"AMillisecondLater", 1e-3, "AB"}),
    NamedBy<&OrderCase::name>());

TEST(TimerPool, ExhaustedPoolIsAClearError)
{
    // The threadsafe style runs the test again in a fresh process up to the EXPECT_EXIT, so the
    // child fills a pool of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    FakeMachine machine(board_of(0));
    ASSERT_TRUE(machine.init());
    for (int i = 0; i < TIMER_POOL_SIZE; i++)
        timer_create_oneshot(1.0, i, fire_a);
    EXPECT_EXIT(timer_create_oneshot(1.0, 0, fire_a), ::testing::ExitedWithCode(1), "Out of timers");
}

TEST(TimerPool, FreeingATimerTwiceLeavesTheListsIntact)
{
    LogCapture log;
    FakeMachine machine(board_of(0));
    ASSERT_TRUE(machine.init());
    fired.clear();
    TimerNode* doomed = timer_create_oneshot(0.25, 0, fire_a);
    timer_create_oneshot(0.5, 0, fire_b);
    timer_free(doomed);
    timer_free(doomed);
    // Two timers were created and one was freed, so one node is in use. Had the second free
    // counted as well, the result would be the full TIMER_POOL_SIZE.
    EXPECT_EQ(timer_free_count(), TIMER_POOL_SIZE - 1);
    int cpu, cycles;
    timer_next_cpu_slice(&cpu, &cycles);
    EXPECT_EQ(fired, "B");
    EXPECT_EQ(timer_free_count(), TIMER_POOL_SIZE);
    EXPECT_NE(log.text().find("timer_free() called with a timer that is not active"), std::string::npos);
}

TimerNode* self_freeing = nullptr;
TimerNode* created_in_callback = nullptr;

void free_self_and_create(int)
{
    timer_free(self_freeing);
    // Takes the node just freed: the firing loop must not treat it as the fired one-shot.
    created_in_callback = timer_create_oneshot(0.25, 0, fire_b);
}

TEST(TimerPool, CallbackThatFreesItsOwnTimer)
{
    FakeMachine machine(board_of(0));
    ASSERT_TRUE(machine.init());
    fired.clear();
    self_freeing = timer_create_oneshot(0.25, 0, free_self_and_create);
    int cpu, cycles;
    timer_next_cpu_slice(&cpu, &cycles);
    // The callback freed one node and took it again, so one is in use. A firing loop that released
    // its one-shot after the callback would free the new timer, and B would not fire.
    EXPECT_EQ(timer_free_count(), TIMER_POOL_SIZE - 1);
    EXPECT_EQ(timer_active_list, created_in_callback);
    timer_next_cpu_slice(&cpu, &cycles);
    EXPECT_EQ(fired, "B");
    EXPECT_DOUBLE_EQ(timer_current_time(), 0.5);
    EXPECT_EQ(timer_free_count(), TIMER_POOL_SIZE);
}

TimerNode* restarted = nullptr;
std::vector<double> restart_times;

void restart_self_later(int)
{
    restart_times.push_back(timer_current_time());
    timer_restart(restarted, 0.375);
}

TEST(TimerPool, PeriodicTimerRestartedByItsCallbackFollowsTheRestart)
{
    FakeMachine machine(board_of(0));
    ASSERT_TRUE(machine.init());
    restart_times.clear();
    restarted = timer_create_periodic(0.125, 0, restart_self_later);
    int cpu, cycles;
    for (int i = 0; i < 3; i++)
        timer_next_cpu_slice(&cpu, &cycles);
    // The restart at 0.125 sets the next expiry to 0.125 + 0.375 = 0.5, and the one at 0.5 gives
    // 0.875; the period of 0.125 must not override it.
    EXPECT_EQ(restart_times, (std::vector<double>{0.125, 0.5, 0.875}));
}

struct CutCase {
    const char* name;
    int timer_cycles; // the new timer's distance from the running CPU's present, in cycles
    int cycles_left;  // what the running CPU has left afterwards
    int cycles_run;   // where the CPU stands when its slice ends (4-cycle instructions)
};

// One CPU running one slice of 1000 cycles up to a timer, in 4-cycle instructions.
template <typename Case>
class OneSlice : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(machine.init());
        release_all_cpus();
        timer_create_oneshot(1000 * CYCLE, 0, nullptr);
    }
    // Runs and accounts the slice, with hook called before each instruction.
    void run_slice(std::function<void(int cycles_into_slice)> hook)
    {
        // A failing ASSERT only returns from this function, hence the ASSERT_NO_FATAL_FAILURE
        // around the calls to it.
        fake_cpu_core(CPU_Z80).before_instruction = std::move(hook);
        int cpu = -1, cycles = 0;
        ASSERT_EQ(timer_next_cpu_slice(&cpu, &cycles), 1);
        EXPECT_EQ(cycles, 1000);
        timer_account_cpu_cycles(cpu, cpunum_execute(cpu, cycles));
    }
    FakeMachine machine{board_of(1)};
};

class SliceCut : public OneSlice<CutCase> {};

TEST_P(SliceCut, TimerDueInsideTheSliceShortensIt)
{
    int left = -1;
    ASSERT_NO_FATAL_FAILURE(run_slice([&](int into_slice) {
        if (into_slice == 40) {
            timer_create_oneshot(GetParam().timer_cycles * CYCLE, 0, nullptr);
            left = fake_cpu_core(CPU_Z80).icount;
        }
    }));
    EXPECT_EQ(left, GetParam().cycles_left);
    // The cut cycles are not counted as run: the CPU stands where the slice ended.
    EXPECT_EQ(timer_cpu_state(0).local_time, GetParam().cycles_run * CYCLE);
}

// In the first case 0 cycles are left at 40; the current instruction is still charged, so the
// slice ends at 44. In the second the 11 left go to 7, 3 and -1 as the instructions at 40, 44 and
// 48 are charged, so it ends at 52.
INSTANTIATE_TEST_SUITE_P(Timer, SliceCut,
    ::testing::Values(CutCase{"DueAtOnce", 0, 0, 44}, CutCase{"DueIn10Cycles", 10, 11, 52}), NamedBy<&CutCase::name>());

// A CPU that stops itself in an instruction's handler (the fake core charges after it) stands at the end of that
// instruction, whether it waits on or is woken again by the same handler.
struct SelfSuspendCase {
    const char* name;
    void (*wait)(int cpu, int trigger);
    bool woken_in_the_handler;
};

class SelfSuspend : public OneSlice<SelfSuspendCase> {};

// All four cases stop in the instruction that starts at 40 and stand at 40 + 4 = 44; the other 956
// cycles of the slice must not reach local_time. Firing the trigger in the same handler lifts the
// suspend but does not change that.
TEST_P(SelfSuspend, TheCpuStandsAtTheEndOfTheStoppingInstruction)
{
    ASSERT_NO_FATAL_FAILURE(run_slice([](int into_slice) {
        if (into_slice != 40)
            return;
        GetParam().wait(0, 7);
        if (GetParam().woken_in_the_handler)
            timer_fire_trigger(7);
    }));
    EXPECT_EQ(timer_cpu_state(0).local_time, 44 * CYCLE);
    EXPECT_EQ(timer_cpu_state(0).suspend != 0, !GetParam().woken_in_the_handler);
}

INSTANTIATE_TEST_SUITE_P(Timer, SelfSuspend,
    ::testing::Values(SelfSuspendCase{"Spins", timer_cpu_wait_trigger, false},
                      SelfSuspendCase{"Holds", timer_cpu_hold_trigger, false},
                      SelfSuspendCase{"SpinsAndIsWokenAtOnce", timer_cpu_wait_trigger, true},
                      SelfSuspendCase{"HoldsAndIsWokenAtOnce", timer_cpu_hold_trigger, true}),
    NamedBy<&SelfSuspendCase::name>());

TEST(TimerSchedule, CpusRunInTurnUpToEachTimer)
{
    FakeMachine::BoardLayout board = board_of(2);
    board.cpus[1].clock = 2 * CLOCK;
    FakeMachine machine(board);
    ASSERT_TRUE(machine.init());
    release_all_cpus();
    timer_create_periodic(256 * CYCLE, 0, nullptr);
    run_until(512 * CYCLE);

    std::vector<std::pair<int, int>> slices; // (CPU, budget)
    for (const FakeCpuEvent& event : machine.events)
        if (event.kind == FakeCpuEvent::Execute)
            slices.emplace_back(event.cpu, event.a);
    // 256 cycles of CPU 0 last as long as 512 of CPU 1, whose clock is twice as fast, so both
    // reach the timer's expiry before the next round.
    EXPECT_EQ(slices, (std::vector<std::pair<int, int>>{{0, 256}, {1, 512}, {0, 256}, {1, 512}}));
}

std::vector<double> tick_times;

void record_tick(int)
{
    tick_times.push_back(timer_current_time());
}

TEST(TimerSchedule, BaseMoveAtEachSecondKeepsTimersExact)
{
    FakeMachine machine(board_of(1));
    ASSERT_TRUE(machine.init());
    release_all_cpus();
    tick_times.clear();
    timer_create_periodic(0.125, 0, record_tick);
    timer_create_oneshot(2.5, 0, record_tick);
    // 4096 cycles at 2^20 Hz are 1/256 s, so 32 instructions fill each 0.125 s period exactly and
    // no slice overruns an expiry.
    fake_cpu_core(CPU_Z80).instruction_cycles = 1 << 12;
    run_until(2.75);

    std::vector<double> expected;
    // Tick 22 would be due at 2.75, where the run stops. At 2.5 the twentieth tick and the
    // one-shot coincide, which gives two equal entries.
    for (int k = 1; k <= 21; k++) {
        expected.push_back(k * 0.125);
        if (k == 20)
            expected.push_back(2.5);
    }
    EXPECT_EQ(tick_times, expected);
    // The base has moved on by whole seconds, and local_time counts from it, so it stays below one
    // second although the run lasted 2.75.
    EXPECT_EQ(timer_time_base, 2.0);
    EXPECT_LT(timer_cpu_state(0).local_time, 1.0);
}

TEST(TimerSchedule, AllSuspendedCpusSkipToEachExpiry)
{
    FakeMachine machine(board_of(2));
    ASSERT_TRUE(machine.init());
    timer_change_cpu_hold(1, 1, CPUSUSP_HALT);
    timer_create_oneshot(0.25, 0, record_tick);
    timer_create_oneshot(0.5, 0, nullptr);
    tick_times.clear();
    int cpu, cycles;
    // A single call fires the 0.25 timer and goes on to 0.5, then returns 0 because no CPU can
    // run.
    EXPECT_EQ(timer_next_cpu_slice(&cpu, &cycles), 0);
    EXPECT_EQ(tick_times, std::vector<double>{0.25});
    EXPECT_EQ(timer_cpu_state(0).local_time, 0.5) << "moved on to the next expiry as well";
    EXPECT_EQ(timer_cpu_state(1).local_time, 0.0) << "a held CPU keeps its time to catch up";
}

TEST(TimerTrigger, TriggerLeavesOtherSuspendReasons)
{
    FakeMachine machine(board_of(1));
    ASSERT_TRUE(machine.init());
    release_all_cpus();
    timer_cpu_wait_trigger(0, 7);
    timer_change_cpu_suspend(0, 1, CPUSUSP_HALT);
    // Lifts only the wait; the halt, added while the CPU was waiting, still keeps it stopped.
    timer_fire_trigger(7);
    EXPECT_TRUE(timer_cpu_suspended_for(0, CPUSUSP_HALT));
    EXPECT_FALSE(timer_cpu_suspended_for(0, CPUSUSP_TRIGGER));
}

} // namespace
