/*
 * Checks how interrupt line requests, acknowledges, triggers, waits and the reset and halt lines
 * act on two fake CPUs. Tests call start_cpus after init to release and reset the CPUs, then
 * either let run_until drive the scheduler or step it by hand. A request made while a CPU runs can
 * be deferred until its slice has been cut, whereas one made with no CPU active is applied at
 * once. Results are read from the machine's recorded events, from the stored line states and
 * vectors, and from the scheduler's suspend state.
 */
#include "cpuexec.h"
#include "timer.h"

#include "support/case_name.h"
#include "support/log_capture.h"
#include "time/fake_machine.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// With a power of two as the clock, whole numbers of cycles are exact in binary, which is what
// lets tests compare times with EXPECT_DOUBLE_EQ.
constexpr int CLOCK = 1 << 20;
constexpr double CYCLE = 1.0 / CLOCK;

FakeMachine::BoardLayout two_cpus()
{
    FakeMachine::BoardLayout board;
    FakeMachine::CpuLayout cpu;
    cpu.clock = CLOCK;
    board.cpus = {cpu, cpu};
    return board;
}

// Both CPUs released and reset with their standard acknowledge callbacks, without frame timers.
void start_cpus()
{
    for (int cpu = 0; cpu < cpu_count; cpu++) {
        // A state of 0 under a mask of all ones lifts every suspend reason at once. The reset
        // below hands the core its acknowledge callback, through which a taken interrupt gets its
        // vector.
        timer_change_cpu_suspend(cpu, 0, ~0);
        cpu_interrupts_reset(cpu);
        cpunum_reset(cpu, nullptr, cpu_irq_ack_callbacks[cpu]);
    }
}

// Index of the first event matching, or -1.
int find_event(const std::vector<FakeCpuEvent>& events, std::function<bool(const FakeCpuEvent&)> match)
{
    for (size_t i = 0; i < events.size(); i++)
        if (match(events[i]))
            return static_cast<int>(i);
    return -1;
}

struct LineChangeCase {
    const char* name;
    int target;
    int state;
    bool deferred;
};

// GoogleTest finds this overload through the parameter's namespace and uses it in its messages;
// without it the case would be printed as raw bytes.
void PrintTo(const LineChangeCase& c, std::ostream* out)
{
    *out << c.name;
}

class LineChange : public ::testing::TestWithParam<LineChangeCase> {};

TEST_P(LineChange, RequestDuringASliceTakesEffectAfterTheInstruction)
{
    FakeMachine machine(two_cpus());
    ASSERT_TRUE(machine.init());
    start_cpus();
    // The timer has no callback and is there to end slices every 1000 cycles, as this board has no
    // frame timers. A request 40 cycles in thus has 960 cycles left to cut.
    timer_create_periodic(1000 * CYCLE, 0, nullptr);
    double requested_at = -1;
    int cycles_left_after = -1;
    fake_cpu_core(CPU_Z80).before_instruction = [&](int into_slice) {
        if (requested_at < 0 && into_slice == 40) {
            requested_at = timer_current_time();
            cpu_set_irq_line_with_vector(GetParam().target, 0, GetParam().state, 0x10);
            // Read straight after the request, while the core is still in its slice: 0 means the
            // slice was cut, 960 means it was left alone.
            cycles_left_after = fake_cpu_core(CPU_Z80).icount;
        }
    };
    run_until(2000 * CYCLE);

    const std::vector<FakeCpuEvent>& events = machine.events;
    int change = find_event(events, [&](const FakeCpuEvent& e) {
        return e.kind == FakeCpuEvent::IrqLine && e.cpu == GetParam().target && e.a == 0;
    });
    ASSERT_GE(change, 0);
    // CPU 0's Execute event serves as the end of its first slice. A line change with a smaller
    // index was made inside the slice, one with a larger index after it.
    int first_slice_end = find_event(events, [](const FakeCpuEvent& e) {
        return e.kind == FakeCpuEvent::Execute && e.cpu == 0;
    });
    EXPECT_EQ(change > first_slice_end, GetParam().deferred);
    EXPECT_EQ(cycles_left_after, GetParam().deferred ? 0 : 1000 - 40);
    // Deferring costs no emulated time: the change carries the time of the request, even when it
    // is recorded after the slice.
    EXPECT_DOUBLE_EQ(events[change].time, requested_at);
    EXPECT_EQ(events[change].b, GetParam().state == IRQSTATE_CLEAR ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Irq, LineChange,
    ::testing::Values(LineChangeCase{"OwnClearAtOnce", 0, IRQSTATE_CLEAR, false},
        LineChangeCase{"OtherCpuClearDeferred", 1, IRQSTATE_CLEAR, true},
        LineChangeCase{"OwnAssertDeferred", 0, IRQSTATE_ASSERT, true}),
    NamedBy<&LineChangeCase::name>());

struct AcknowledgeCase {
    const char* name;
    int state;
    int stored_after; // line state after the CPU took the interrupt
};

class Acknowledge : public ::testing::TestWithParam<AcknowledgeCase> {};

TEST_P(Acknowledge, HoldIsClearedWhenTakenAssertStays)
{
    FakeMachine machine(two_cpus());
    ASSERT_TRUE(machine.init());
    start_cpus();
    timer_create_periodic(100 * CYCLE, 0, nullptr);
    cpu_set_irq_line_with_vector(0, 0, GetParam().state, 0x38); // no CPU active: applied at once
    run_until(200 * CYCLE);

    int ack = find_event(machine.events, [](const FakeCpuEvent& e) { return e.kind == FakeCpuEvent::Acknowledge; });
    ASSERT_GE(ack, 0);
    EXPECT_EQ(machine.events[ack].b, 0x38);
    EXPECT_EQ(cpu_irq_line_state[0][0], GetParam().stored_after);
    // The core is told just 0 or 1, and that level has to agree with the state stored for the
    // line.
    EXPECT_EQ(fake_cpu_core(CPU_Z80).irq_line[0], GetParam().stored_after == IRQSTATE_CLEAR ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Irq, Acknowledge,
    ::testing::Values(AcknowledgeCase{"Hold", IRQSTATE_HOLD, IRQSTATE_CLEAR},
        AcknowledgeCase{"Assert", IRQSTATE_ASSERT, IRQSTATE_ASSERT}),
    NamedBy<&AcknowledgeCase::name>());

int hooked_vector(int)
{
    return 0x77;
}

TEST(Irq, AcknowledgeHookGivesTheVector)
{
    FakeMachine machine(two_cpus());
    ASSERT_TRUE(machine.init());
    start_cpus();
    cpu_hook_irq_acknowledge(0, hooked_vector);
    EXPECT_EQ(cpu_irq_ack_callback_0(0), 0x77);
}

TEST(Irq, VectorSurvivesThePacking)
{
    FakeMachine machine(two_cpus());
    ASSERT_TRUE(machine.init());
    start_cpus();
    // The vector shares one int with the CPU, line and state and sits in the upper 16 bits. The
    // values are the ends of the signed 16-bit range, -1, and 0xff, which must not come back as
    // -1.
    for (int vector : {-1, -32768, 0x7fff, 0xff}) {
        cpu_set_irq_line_with_vector(1, 2, IRQSTATE_ASSERT, vector);
        EXPECT_EQ(cpu_irq_line_vector[1][2], vector);
    }
}

TEST(Irq, ChangesForStoppedOrMissingCpusAreDropped)
{
    FakeMachine machine(two_cpus());
    ASSERT_TRUE(machine.init());
    start_cpus();
    timer_change_cpu_suspend(1, 1, CPUSUSP_HALT);
    cpu_set_irq_line_with_vector(1, 0, IRQSTATE_ASSERT, 1);
    cpu_set_irq_line_with_vector(5, 0, IRQSTATE_ASSERT, 1);
    cpu_manualirqcallback(0x0b | (IRQSTATE_ASSERT << 4)); // CPU 11 does not exist
    EXPECT_EQ(cpu_irq_line_state[1][0], IRQSTATE_CLEAR);
    EXPECT_EQ(find_event(machine.events, [](const FakeCpuEvent& e) { return e.kind == FakeCpuEvent::IrqLine; }), -1);
}

TEST(Irq, UnknownStateIsStoredAndWakesTheCpuButLeavesTheCoreLine)
{
    FakeMachine machine(two_cpus());
    ASSERT_TRUE(machine.init());
    start_cpus();
    LogCapture log;
    // The interrupt trigger is numbered by CPU from TRIG_CPU_INT_BASE, so this leaves CPU 1
    // waiting for its own interrupt.
    timer_cpu_wait_trigger(1, TRIG_CPU_INT_BASE + 1);
    constexpr int UNKNOWN_STATE = 5;
    cpu_manualirqcallback(1 | UNKNOWN_STATE << 4 | 2 << 8 | 0x8000 | 0x33 << 16);
    EXPECT_EQ(cpu_irq_line_state[1][2], UNKNOWN_STATE);
    EXPECT_EQ(cpu_irq_line_vector[1][2], 0x33);
    EXPECT_FALSE(timer_cpu_suspended_for(1, CPUSUSP_TRIGGER)) << "the interrupt trigger fired";
    EXPECT_EQ(find_event(machine.events, [](const FakeCpuEvent& e) { return e.kind == FakeCpuEvent::IrqLine; }), -1);
    EXPECT_NE(log.text().find("cpu_manualirqcallback cpu #1, line 2, unknown state 5\n"), std::string::npos);
}

TEST(Irq, DisablingInterruptsClearsNmiThenEveryLine)
{
    FakeMachine machine(two_cpus());
    ASSERT_TRUE(machine.init());
    start_cpus();
    timer_create_periodic(100 * CYCLE, 0, nullptr);
    bool written = false;
    fake_cpu_core(CPU_68000).before_instruction = [&](int) {
        // The hook runs before every instruction, so the flag limits it to one write. The write is
        // made from CPU 1's slice because interrupt_enable_w acts on the running CPU.
        if (!written) {
            written = true;
            interrupt_enable_w(0, 0);
        }
    };
    run_until(200 * CYCLE);
    std::vector<int> cleared;
    for (const FakeCpuEvent& e : machine.events)
        if (e.kind == FakeCpuEvent::IrqLine && e.cpu == 1 && e.b == 0)
            cleared.push_back(e.a);
    EXPECT_EQ(cleared, (std::vector<int>{NMI_LINE, 0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(cpu_interrupt_enable[1], 0);
}

TEST(Irq, WritingTheStoredVectorClearsNothing)
{
    // 0xff is what CPU 0 has stored after its reset, so writing it is no change, while 0x10 is
    // one. A new machine for each value starts with an empty event list.
    for (int value : {0xff, 0x10}) {
        FakeMachine machine(two_cpus());
        ASSERT_TRUE(machine.init());
        start_cpus();
        timer_create_periodic(100 * CYCLE, 0, nullptr);
        bool written = false;
        fake_cpu_core(CPU_Z80).before_instruction = [&](int) {
            if (!written) {
                written = true;
                interrupt_vector_w(0, static_cast<uint8_t>(value));
            }
        };
        run_until(200 * CYCLE);
        int clears = 0;
        for (const FakeCpuEvent& e : machine.events)
            clears += e.kind == FakeCpuEvent::IrqLine && e.b == 0;
        EXPECT_EQ(clears, value == 0xff ? 0 : 2) << value; // NMI and the one line
        EXPECT_EQ(cpu_interrupt_vector[0], value);
    }
}

TEST(Irq, StandardInterruptFunctionFollowsTheRow)
{
    FakeMachine machine(two_cpus());
    ASSERT_TRUE(machine.init());
    start_cpus();
    EXPECT_EQ(interrupt(), INTRESULT_NONE) << "no active CPU";
    // interrupt() looks at the active CPU's enable flag and vector, so each CPU is pushed before
    // it is asked. Disabling CPU 0 below does not touch the answer for CPU 1.
    activecpu_push(0);
    cpu_interrupt_vector[0] = 0xd7;
    EXPECT_EQ(interrupt(), 0xd7) << "a row whose default line is -1000 gives the stored vector";
    cpu_interrupt_enable[0] = 0;
    EXPECT_EQ(interrupt(), INTRESULT_NONE);
    activecpu_pop();
    activecpu_push(1);
    EXPECT_EQ(interrupt(), -1) << "the row's default line";
    activecpu_pop();
}

struct WaitCase {
    const char* name;
    std::function<void()> wait;
    std::function<void()> wake; // run by CPU 1 at cycle 1000, or empty
    bool held;                  // yield: the waiting time is caught up
};

void PrintTo(const WaitCase& c, std::ostream* out)
{
    *out << c.name;
}

class Wait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(Wait, EndsOnItsTriggerInterruptOrTime)
{
    FakeMachine machine(two_cpus());
    ASSERT_TRUE(machine.init());
    start_cpus();
    // Ends slices every 256 cycles, so that CPU 1 gets its turns while CPU 0 waits. CPU 1 moves in
    // steps of 4 cycles and 1000 is a multiple of 4, so the wake comes at exactly cycle 1000.
    timer_create_periodic(256 * CYCLE, 0, nullptr);
    int instructions = 0;
    double resumed_at = -1;
    bool woken = false;
    fake_cpu_core(CPU_Z80).before_instruction = [&](int) {
        if (instructions++ == 0)
            GetParam().wait();
        else if (resumed_at < 0)
            resumed_at = timer_current_time();
    };
    fake_cpu_core(CPU_68000).before_instruction = [&](int) {
        if (!woken && timer_current_time() >= 1000 * CYCLE) {
            woken = true;
            if (GetParam().wake)
                GetParam().wake();
        }
    };
    run_until(3000 * CYCLE);
    // Spinning skips the wait and resumes where it ended; yielding resumes where it stopped: after the waiting
    // instruction, whose cycles the core charges once the wait is asked for.
    const double stopped_at = fake_cpu_core(CPU_Z80).instruction_cycles * CYCLE;
    EXPECT_DOUBLE_EQ(resumed_at, GetParam().held ? stopped_at : 1000 * CYCLE);
    // A spinning CPU counts as suspended and a yielding one as held; once the wait is over neither
    // may be left behind.
    EXPECT_FALSE(timer_cpu_suspended_for(0, CPUSUSP_TRIGGER) || timer_cpu_held_for(0, CPUSUSP_TRIGGER));
}

const WaitCase wait_cases[] = {
    {"SpinTrigger", [] { cpu_spinuntil_trigger(42); }, [] { cpu_trigger(42); }, false},
    {"YieldTrigger", [] { cpu_yielduntil_trigger(42); }, [] { cpu_trigger(42); }, true},
    {"SpinInterrupt", [] { cpu_spinuntil_int(); }, [] { cpu_set_irq_line(0, 0, IRQSTATE_ASSERT); }, false},
    {"YieldInterrupt", [] { cpu_yielduntil_int(); }, [] { cpu_set_irq_line(0, 0, IRQSTATE_ASSERT); }, true},
    {"SpinDuration", [] { cpu_spinuntil_duration(1000 * CYCLE); }, nullptr, false},
    {"YieldDuration", [] { cpu_yielduntil_duration(1000 * CYCLE); }, nullptr, true},
};

INSTANTIATE_TEST_SUITE_P(Irq, Wait, ::testing::ValuesIn(wait_cases), NamedBy<&WaitCase::name>());

TEST(Irq, TimedWaitIdsRotateThrough256)
{
    FakeMachine machine(two_cpus());
    ASSERT_TRUE(machine.init());
    start_cpus();
    activecpu_push(0);
    std::vector<int> ids;
    for (int i = 0; i < 257; i++) {
        cpu_spinuntil_duration(1.0);
        ids.push_back(timer_cpu_state(0).trigger);
        // No emulated time passes in this loop, so the one-second wait cannot run out; firing its
        // trigger by hand releases CPU 0 for the next wait.
        timer_fire_trigger(ids.back());
        for (TimerNode* timer = timer_active_list; timer; timer = timer->next)
            if (timer->parameter == ids.back()) {
                timer_free(timer); // keeps the pool from filling with the waits' timers
                // The freed timer's next pointer can no longer be relied on, so the walk has to
                // stop here.
                break;
            }
    }
    activecpu_pop();
    EXPECT_EQ(ids.front(), ids.back());
    EXPECT_EQ(ids[255] - ids[0], 255);
}

struct ResetLineCase {
    const char* name;
    std::vector<int> states; // driven one after another, each applied by its zero-delay timer
    int resets;              // core resets that follow
    bool running;
};

void PrintTo(const ResetLineCase& c, std::ostream* out)
{
    *out << c.name;
}

class ResetLine : public ::testing::TestWithParam<ResetLineCase> {};

TEST_P(ResetLine, AssertHoldsTheCpuAndReleaseResetsIt)
{
    FakeMachine machine(two_cpus());
    ASSERT_TRUE(machine.init());
    start_cpus();
    // Drops what start_cpus recorded, so that its own resets are not counted below.
    machine.events.clear();
    int cpu = 0, cycles = 0;
    for (int state : GetParam().states) {
        cpu_drive_reset_line(1, state);
        // Asking for the next slice runs the zero-delay timer that applies the request, and
        // accounting 0 cycles closes the slice without moving time on. Doing both for each state
        // keeps the requests from piling up.
        timer_next_cpu_slice(&cpu, &cycles);
        timer_account_cpu_cycles(cpu, 0);
    }
    int resets = 0;
    for (const FakeCpuEvent& e : machine.events)
        resets += e.kind == FakeCpuEvent::Reset && e.cpu == 1;
    EXPECT_EQ(resets, GetParam().resets);
    EXPECT_EQ(cpu_is_running(1), GetParam().running ? 1 : 0);
}

// A reset follows when CLEAR ends an assert, or from a PULSE by itself. CLEAR with nothing
// asserted does nothing, and HOLD lets the CPU run again without resetting it.
INSTANTIATE_TEST_SUITE_P(Irq, ResetLine,
    ::testing::Values(ResetLineCase{"Assert", {IRQSTATE_ASSERT}, 0, false},
        ResetLineCase{"AssertThenClear", {IRQSTATE_ASSERT, IRQSTATE_CLEAR}, 1, true},
        ResetLineCase{"ClearWithoutAssert", {IRQSTATE_CLEAR}, 0, true},
        ResetLineCase{"Pulse", {IRQSTATE_PULSE}, 1, true},
        ResetLineCase{"AssertThenHoldReleasesWithoutReset", {IRQSTATE_ASSERT, IRQSTATE_HOLD}, 0, true}),
    NamedBy<&ResetLineCase::name>());

TEST(Irq, HaltLineStopsAndReleases)
{
    FakeMachine machine(two_cpus());
    ASSERT_TRUE(machine.init());
    start_cpus();
    int cpu = 0, cycles = 0;
    cpu_drive_halt_line(0, IRQSTATE_ASSERT);
    timer_next_cpu_slice(&cpu, &cycles);
    timer_account_cpu_cycles(cpu, 0);
    EXPECT_EQ(cpu_is_running(0), 0);
    cpu_drive_halt_line(0, IRQSTATE_PULSE); // no effect on HALT
    cpu_drive_halt_line(0, IRQSTATE_CLEAR);
    timer_next_cpu_slice(&cpu, &cycles);
    timer_account_cpu_cycles(cpu, 0);
    EXPECT_EQ(cpu_is_running(0), 1);
}

} // namespace
