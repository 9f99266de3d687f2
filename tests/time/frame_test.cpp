/*
 * Runs small fake boards through cpu_run_loop and checks at which emulated times interrupt
 * functions, screen updates, timed functions, waits and resets happen. A test fills a BoardLayout,
 * builds and inits a FakeMachine from it, adds core hooks or extra timers, and lets
 * run_machine_until drive the loop until a quit timer ends it. Board callbacks are plain function
 * pointers without a context argument, so they leave their findings in vectors and counters at
 * namespace scope, which tests empty before relying on them.
 */
#include "cpuexec.h"
#include "timer.h"

#include "support/log_capture.h"
#include "support/case_name.h"
#include "time/fake_machine.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

struct InterruptCall {
    int cpu;
    double time;
    int iloops;
    bool operator==(const InterruptCall&) const = default;
};

std::vector<InterruptCall> interrupt_calls;
std::vector<double> frame_ends;

// Serves both CPUs: activecpu and cpu_getiloops answer for the CPU whose interrupt is being run,
// so one vector keeps the calls of both in the order they came.
int record_interrupt()
{
    interrupt_calls.push_back(InterruptCall{activecpu, timer_current_time(), cpu_getiloops()});
    return INTRESULT_NONE;
}

void record_frame_end()
{
    frame_ends.push_back(timer_current_time());
}

// push_back copies the layout, so changing the count afterwards leaves the first CPU as it was. At
// 2^20 Hz and 64 frames a second each CPU has 16384 cycles a frame.
FakeMachine::BoardLayout two_cpu_board(int first_count, int second_count)
{
    FakeMachine::BoardLayout board;
    FakeMachine::CpuLayout cpu;
    cpu.clock = 1 << 20;
    cpu.vblank_interrupt = record_interrupt;
    cpu.vblank_interrupts_per_frame = first_count;
    board.cpus.push_back(cpu);
    cpu.vblank_interrupts_per_frame = second_count;
    board.cpus.push_back(cpu);
    board.frames_per_second = 64; // exact binary frame period
    board.vh_eof = record_frame_end;
    return board;
}

// The quit timer has to exist before the loop is entered, since it is what makes cpu_run_loop
// return. Call this after init, because quit_at creates its timer in the scheduler that init sets
// up.
void run_machine_until(double seconds)
{
    quit_at(seconds);
    cpu_run_loop();
}

struct SliceCase {
    const char* name;
    int first_count, second_count;
};

class FrameSlices : public ::testing::TestWithParam<SliceCase> {};

TEST_P(FrameSlices, InterruptFunctionsRunAtTheirShareOfTheFrame)
{
    interrupt_calls.clear();
    frame_ends.clear();
    FakeMachine machine(two_cpu_board(GetParam().first_count, GetParam().second_count));
    ASSERT_TRUE(machine.init());
    // Stopping a tenth of a frame late lets the first frame's last interrupts and its screen
    // update happen. For counts 3 and 4 that takes in slice 13, at 13/768 s, where neither CPU is
    // due.
    run_machine_until(1.1 / 64);

    std::vector<InterruptCall> expected;
    const int counts[2] = {GetParam().first_count, GetParam().second_count};
    // The frame is cut into the least common multiple of the counts, so that each CPU's interrupts
    // fall on slice ends. Counts 3 and 4 take this from 1 to 3 to 12; a count of 0 is passed over,
    // so 0 and 0 leave one slice.
    int slices = 1;
    for (int count : counts)
        if (count > 0)
            slices = slices * count / std::gcd(slices, count);
    for (int slice = 1; slice < 1.1 * slices; slice++) {
        // Counted from 1, so with 12 slices the last one is 12 and not 0, and slice 13 is 1 again.
        // A count of 4 then expects calls at slices 3, 6, 9 and 12 with iloops 3, 2, 1 and 0.
        int slice_in_frame = (slice - 1) % slices + 1;
        for (int cpu = 0; cpu < 2; cpu++) {
            int every = counts[cpu] > 0 ? slices / counts[cpu] : 0;
            if (every && slice % every == 0)
                expected.push_back(InterruptCall{cpu, slice / (64.0 * slices), counts[cpu] - slice_in_frame / every});
        }
    }
    // iloops counts down within each frame and is 0 in the frame's last interrupt.
    ASSERT_EQ(interrupt_calls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); i++) {
        EXPECT_EQ(interrupt_calls[i].cpu, expected[i].cpu) << i;
        EXPECT_NEAR(interrupt_calls[i].time, expected[i].time, 1e-12) << i;
        EXPECT_EQ(interrupt_calls[i].iloops, expected[i].iloops) << i;
    }
    EXPECT_EQ(frame_ends.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Frame, FrameSlices,
    ::testing::Values(SliceCase{"OnceAndFourTimes", 1, 4}, SliceCase{"ThreeAndFourTimes", 3, 4},
        SliceCase{"TwiceAndNever", 2, 0}, SliceCase{"Never", 0, 0}),
    NamedBy<&SliceCase::name>());

struct UpdateCase {
    const char* name;
    uint32_t video_attributes;
    double offset; // where the screen update lies against the frame boundary
};

class ScreenUpdate : public ::testing::TestWithParam<UpdateCase> {};

TEST_P(ScreenUpdate, DrawnAtTheEndOfTheFrameOrOfTheBlank)
{
    frame_ends.clear();
    FakeMachine::BoardLayout board = two_cpu_board(1, 0);
    // The blank is in microseconds: 400 puts the first update at 1/64 - 0.0004 = 0.015225 s when
    // the attribute bit is clear, and on the frame boundary itself when it is set.
    board.vblank_duration = 400;
    board.video_attributes = GetParam().video_attributes;
    FakeMachine machine(board);
    ASSERT_TRUE(machine.init());
    run_machine_until(3.5 / 64);
    ASSERT_EQ(frame_ends.size(), 3u);
    for (int frame = 0; frame < 3; frame++)
        EXPECT_NEAR(frame_ends[frame], (frame + 1) / 64.0 + GetParam().offset, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Frame, ScreenUpdate,
    ::testing::Values(UpdateCase{"AtTheFrameEnd", 0, -400e-6},
        UpdateCase{"AtTheBlankEnd", 0x10 /* VIDEO_UPDATE_AT_VBLANK */, 0}),
    NamedBy<&UpdateCase::name>());

TEST(Frame, LongBlankRunsCatchUpTicksFirst)
{
    interrupt_calls.clear();
    FakeMachine::BoardLayout board = two_cpu_board(4, 0);
    board.vblank_duration = 5000; // longer than a slice of 1/256 s
    FakeMachine machine(board);
    ASSERT_TRUE(machine.init());
    run_machine_until(1.0 / 64);
    // One catch-up tick stands for the first slice; the real ticks follow at slice multiples less the blank.
    ASSERT_GE(interrupt_calls.size(), 3u);
    // The first slice multiple less the blank, 1/256 - 0.005 s, is about -1.1 ms and lies before
    // the start. The first recorded call is therefore expected at 0.0028125 s and the next one
    // slice later, at 0.00671875 s.
    EXPECT_NEAR(interrupt_calls[0].time, 2 / 256.0 - 5000e-6, 1e-12);
    EXPECT_NEAR(interrupt_calls[1].time, 3 / 256.0 - 5000e-6, 1e-12);
}

std::vector<double> timed_calls;

int record_timed()
{
    timed_calls.push_back(timer_current_time());
    return INTRESULT_NONE;
}

struct TimedCase {
    const char* name;
    int rate;
    double period;
};

class TimedInterrupt : public ::testing::TestWithParam<TimedCase> {};

TEST_P(TimedInterrupt, RateIsAFrequencyOrNanoseconds)
{
    timed_calls.clear();
    FakeMachine::BoardLayout board = two_cpu_board(0, 0);
    board.cpus[0].timed_interrupt = record_timed;
    board.cpus[0].timed_interrupts_per_second = GetParam().rate;
    FakeMachine machine(board);
    ASSERT_TRUE(machine.init());
    // Three and a half periods hold three calls, for the first comes one full period after the
    // start and not at time 0.
    run_machine_until(3.5 * GetParam().period);
    ASSERT_EQ(timed_calls.size(), 3u);
    for (int i = 0; i < 3; i++)
        EXPECT_NEAR(timed_calls[i], (i + 1) * GetParam().period, 1e-12);
}

// The two high rates sit on either side of the change in meaning: 50000 is read as a period of
// 50000 ns, while 49999 is still a frequency, with a period of about 20 microseconds.
INSTANTIATE_TEST_SUITE_P(Frame, TimedInterrupt,
    ::testing::Values(TimedCase{"Frequency250", 250, 0.004}, TimedCase{"Nanoseconds50000", 50000, 50e-6},
        TimedCase{"Frequency49999", 49999, 1.0 / 49999}),
    NamedBy<&TimedCase::name>());

int level_two()
{
    return 2;
}

TEST(Frame, BoardLikeCps2HoldsLinesUntilAcknowledged)
{
    FakeMachine::BoardLayout board;
    FakeMachine::CpuLayout sound_cpu;
    sound_cpu.clock = 8000000;
    sound_cpu.timed_interrupt = interrupt;
    sound_cpu.timed_interrupts_per_second = 250;
    sound_cpu.flags = CPU_FLAG_AUDIO;
    FakeMachine::CpuLayout main_cpu;
    main_cpu.clock = 11800000;
    main_cpu.vblank_interrupt = level_two;
    main_cpu.vblank_interrupts_per_frame = 1;
    board.cpus = {sound_cpu, main_cpu};
    board.frames_per_second = 59.633331f;
    board.vblank_duration = 400;
    board.video_attributes = 0x10;
    FakeMachine machine(board);
    ASSERT_TRUE(machine.init());
    // Sound ticks fall at 4, 8, 12 and 16 ms, and the next would be at 20 ms. The main CPU's
    // interrupt belongs to the end of a frame of about 16.77 ms, so its acknowledge comes last in
    // the expected list.
    run_machine_until(0.0175); // one frame, four sound ticks

    std::vector<std::pair<int, int>> acknowledged; // (CPU, vector)
    int sound_clears = 0, main_clears = 0;
    for (const FakeCpuEvent& event : machine.events) {
        if (event.kind == FakeCpuEvent::Acknowledge)
            acknowledged.emplace_back(event.cpu, event.b);
        if (event.kind == FakeCpuEvent::IrqLine && event.b == 0)
            (event.cpu == 0 ? sound_clears : main_clears)++;
    }
    EXPECT_EQ(acknowledged,
        (std::vector<std::pair<int, int>>{{0, 0xff}, {0, 0xff}, {0, 0xff}, {0, 0xff}, {1, -1}}));
    EXPECT_EQ(sound_clears, 4) << "each hold is released by its acknowledge";
    EXPECT_EQ(main_clears, 1);
    EXPECT_EQ(cpu_irq_line_state[1][2], IRQSTATE_CLEAR);
}

int resets = 0;
int frames_since_reset = 0;
std::vector<int> frames_before_reset;

// Installed as init_machine, so it runs at the start and again when the machine is reset. The
// first call has no earlier run to report; a later one stores how many frames the run before it
// lasted.
void count_reset()
{
    if (resets > 0)
        frames_before_reset.push_back(frames_since_reset);
    resets++;
    frames_since_reset = 0;
}

// Counts the frame first, then writes the watchdog at the end of the very first one. After the
// reset, resets is 2, so the condition fails and the second run leaves the watchdog alone.
void arm_once_per_run()
{
    frames_since_reset++;
    if (resets == 1 && frames_since_reset == 1)
        watchdog_reset_w(0, 0);
}

TEST(Frame, WatchdogResetsAfterThreeSecondsOfFrames)
{
    LogCapture log;
    resets = 0;
    frames_before_reset.clear();
    FakeMachine::BoardLayout board = two_cpu_board(0, 0);
    board.frames_per_second = 60;
    board.init_machine = count_reset;
    board.vh_eof = arm_once_per_run;
    FakeMachine machine(board);
    ASSERT_TRUE(machine.init());
    // Long instructions keep the test quick: eight seconds at 2^20 Hz take 2048 steps of 4096
    // cycles per CPU, against some two million steps of 4 cycles.
    fake_cpu_core(CPU_Z80).instruction_cycles = 1 << 12;
    fake_cpu_core(CPU_68000).instruction_cycles = 1 << 12;
    // The reset after three seconds leaves about five more, longer than the watchdog's time, so a
    // watchdog still armed would show up as a third call of count_reset.
    run_machine_until(8.0);
    EXPECT_EQ(frames_before_reset, std::vector<int>{180});
    EXPECT_EQ(resets, 2) << "no second reset: the watchdog is off after the reset";
    EXPECT_NE(log.text().find("watchdog armed\nreset caused by the watchdog\nMachine reset\n"), std::string::npos);
}

TEST(Frame, AudioCpuWithoutSoundNeverRuns)
{
    FakeMachine::BoardLayout board = two_cpu_board(1, 1);
    board.cpus[1].flags = CPU_FLAG_AUDIO;
    board.sample_rate = 0;
    FakeMachine machine(board);
    ASSERT_TRUE(machine.init());
    interrupt_calls.clear();
    run_machine_until(2.5 / 64);
    for (const FakeCpuEvent& event : machine.events)
        EXPECT_FALSE(event.kind == FakeCpuEvent::Execute && event.cpu == 1);
    for (const InterruptCall& call : interrupt_calls)
        EXPECT_EQ(call.cpu, 0);
    // cpu_getiloops answers for the active CPU, so CPU 1 is made active for the question and the
    // pop undoes that.
    activecpu_push(1);
    EXPECT_EQ(cpu_getiloops(), -1);
    activecpu_pop();
}

std::vector<int> scanlines_after_blank;

void record_scanline(int)
{
    scanlines_after_blank.push_back(cpu_current_scanline());
}

void look_just_after_the_blank()
{
    timer_create_oneshot(1e-9, 0, record_scanline);
}

TEST(Frame, ScanlineIsZeroJustAfterTheBlank)
{
    FakeMachine::BoardLayout board = two_cpu_board(1, 0);
    board.vblank_duration = 400;
    board.video_attributes = 0x10;
    board.vh_eof = look_just_after_the_blank;
    FakeMachine machine(board);
    ASSERT_TRUE(machine.init());
    scanlines_after_blank.clear();
    run_machine_until(2.5 / 64);
    EXPECT_EQ(scanlines_after_blank, (std::vector<int>{0, 0}));
}

struct TimingAnswers {
    int scanline, hpos, scaled_up, scaled_down, scaled_zero;
};
TimingAnswers timing_answers{};

void ask_timing_questions(int)
{
    timing_answers = TimingAnswers{cpu_current_scanline(), cpu_current_hpos(), cpu_scale_by_frame_elapsed(100),
        cpu_scale_by_frame_elapsed(-100), cpu_scale_by_frame_elapsed(0)};
}

TEST(Frame, TimingQuestionsFollowTheRefreshTimer)
{
    FakeMachine machine(two_cpu_board(1, 0));
    ASSERT_TRUE(machine.init());
    // 240 lines of 1/(64 * 240) s each; ask a quarter into line 120 of the second frame.
    double line = 1.0 / (64 * 240);
    // At this instant 120.25 of 240 lines have passed, a fraction of about 0.501, so 100 scales to
    // about 50 and -100 to about -50. The tolerance of 1 allows for rounding in the integer
    // results.
    timer_create_oneshot(1.0 / 64 + 120.25 * line, 0, ask_timing_questions);
    run_machine_until(1.9 / 64);
    EXPECT_EQ(timing_answers.scanline, 120);
    EXPECT_NEAR(timing_answers.hpos, 80, 1); // a quarter of the 320-pixel line
    EXPECT_NEAR(timing_answers.scaled_up, 50, 1);
    EXPECT_NEAR(timing_answers.scaled_down, -50, 1);
    EXPECT_EQ(timing_answers.scaled_zero, 0);
}

int nmi_every_frame()
{
    return INTRESULT_NMI;
}

TEST(Frame, NmiResultPulsesTheLine)
{
    FakeMachine::BoardLayout board = two_cpu_board(1, 0);
    board.cpus[0].vblank_interrupt = nmi_every_frame;
    FakeMachine machine(board);
    ASSERT_TRUE(machine.init());
    run_machine_until(1.5 / 64);
    std::vector<std::pair<int, int>> changes;
    for (const FakeCpuEvent& event : machine.events)
        if (event.kind == FakeCpuEvent::IrqLine && event.cpu == 0)
            changes.emplace_back(event.a, event.b);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{NMI_LINE, 1}, {NMI_LINE, 0}}));
}

TEST(Frame, QuitAtTheEndOfAFrameIsKept)
{
    frame_ends.clear();
    FakeMachine machine(two_cpu_board(1, 0));
    ASSERT_TRUE(machine.init());
    quit_at(10.5 / 64); // a backstop, so that a lost quit fails instead of running on
    run_machine_until(2.0 / 64); // the same instant as the second frame's update
    // Two updates show that the second frame was finished before the loop ended; with only the
    // backstop left, ten would have come.
    EXPECT_EQ(frame_ends.size(), 2u);
}

struct CycleCounts {
    int total;
    int this_slice;
    bool operator==(const CycleCounts&) const = default;
};
std::vector<CycleCounts> cycle_counts;

// Called both from inside CPU 0's slice and as a timer callback, when no slice is running. Pushing
// CPU 0 makes both counters answer for it in either place.
void count_cycles_of_cpu0(int)
{
    activecpu_push(0);
    cycle_counts.push_back({cpu_gettotalcycles(), cycles_currently_ran()});
    activecpu_pop();
}

// One CPU at 2^20 Hz, 64 frames a second: 8,192-cycle slices.
FakeMachine::BoardLayout one_cpu_of_a_megahertz()
{
    FakeMachine::BoardLayout board;
    board.cpus.push_back(FakeMachine::CpuLayout{.clock = 1 << 20});
    board.frames_per_second = 64;
    return board;
}

TEST(Frame, CycleCountsHoldOnlyTheCyclesRun)
{
    FakeMachine machine(one_cpu_of_a_megahertz());
    ASSERT_TRUE(machine.init());
    cycle_counts.clear();
    int slice = 0;
    // The hook runs before each instruction and is told the cycles already run in the slice, so 0
    // marks a new slice. It captures locals by reference, which therefore have to outlive the run.
    fake_cpu_core(CPU_Z80).before_instruction = [&](int into_slice) {
        if (into_slice == 0)
            slice++;
        // 40 cycles into the first slice a zero-delay timer cuts it after the next 4-cycle instruction.
        if (slice == 1 && into_slice == 40) {
            count_cycles_of_cpu0(0);
            timer_create_oneshot(0, 0, count_cycles_of_cpu0);
        }
        if (slice == 2 && into_slice == 8)
            count_cycles_of_cpu0(0);
    };
    run_machine_until(0.5 / 64);
    // In the slice, in the cut's callback (no slice running), and 8 cycles into the next slice.
    EXPECT_EQ(cycle_counts, (std::vector<CycleCounts>{{40, 40}, {44, 0}, {52, 8}}));
}

// A slice cut and then a spin in the same slice: the spin burns what the cut left (counted as run, as the core
// spends it); the cut cycles stay unrun.
struct CutThenSpinCase {
    const char* name;
    bool own_trigger;   // the CPU cuts its own slice by firing a trigger, else a timer due 40 cycles on cuts it
    std::vector<CycleCounts> counts;
};

class CutThenSpin : public ::testing::TestWithParam<CutThenSpinCase> {};

TEST_P(CutThenSpin, CutCyclesStayUnrun)
{
    FakeMachine machine(one_cpu_of_a_megahertz());
    ASSERT_TRUE(machine.init());
    cycle_counts.clear();
    int slice = 0;
    int ran = 0;   // the core's own count takes the cut cycles as run
    fake_cpu_core(CPU_Z80).before_instruction = [&](int into_slice) {
        if (into_slice == 0)
            slice++;
        if (slice != 1)
            return;
        if (ran == 40 && GetParam().own_trigger) {
            // The trigger is fired before the count is taken, so the count must show the 40 cycles
            // really run although the rest of the slice is already gone.
            cpu_trigger(1234);
            count_cycles_of_cpu0(0);
            cpu_spin();
        } else if (ran == 40) {
            timer_create_oneshot(40.0 / (1 << 20), 0, count_cycles_of_cpu0);   // cuts the slice to 81
        } else if (ran == 60) {
            count_cycles_of_cpu0(0);
            cpu_spin();
        }
        // Added after the checks, so ran holds the cycles before the current instruction; in steps
        // of 4 it meets 40 and 60 exactly.
        ran += fake_cpu_core(CPU_Z80).instruction_cycles;
    };
    if (GetParam().own_trigger)
        timer_create_oneshot(100.0 / (1 << 20), 0, count_cycles_of_cpu0);
    run_machine_until(0.5 / 64);
    EXPECT_EQ(cycle_counts, GetParam().counts);
}

// Timer: 64 run (the spinning instruction's 4 among them) and the 21 the spin burned of the cut slice. Trigger:
// the trigger took the whole rest, so the spin burns nothing; 44 run.
INSTANTIATE_TEST_SUITE_P(Frame, CutThenSpin,
    ::testing::Values(CutThenSpinCase{"ByATimer", false, {{60, 60}, {85, 0}}},
                      CutThenSpinCase{"ByItsOwnTrigger", true, {{40, 40}, {44, 0}}}),
    [](const ::testing::TestParamInfo<CutThenSpinCase>& info) { return std::string(info.param.name); });

struct TimesliceCase {
    const char* name;
    bool yield;
    double resumed_at;
};

class TimesliceWait : public ::testing::TestWithParam<TimesliceCase> {};

TEST_P(TimesliceWait, EndsAtTheNextTimeslice)
{
    FakeMachine::BoardLayout board = two_cpu_board(0, 0);
    board.cpu_slices_per_frame = 4;
    FakeMachine machine(board);
    ASSERT_TRUE(machine.init());
    int instructions = 0;
    double resumed_at = -1;
    // The first instruction asks for the wait and the second records when it was reached. The
    // start value of -1 cannot be a real time, so later instructions leave the result alone.
    fake_cpu_core(CPU_Z80).before_instruction = [&](int) {
        if (instructions++ == 0)
            GetParam().yield ? cpu_yield() : cpu_spin();
        else if (resumed_at < 0)
            resumed_at = timer_current_time();
    };
    run_machine_until(0.5 / 64);
    // Spinning resumes at the timeslice; yielding resumes where it stopped and runs the gap.
    EXPECT_DOUBLE_EQ(resumed_at, GetParam().resumed_at);
}

// The yield stops the CPU after the waiting instruction's 4 cycles, charged once the wait is asked for.
INSTANTIATE_TEST_SUITE_P(Frame, TimesliceWait,
    ::testing::Values(TimesliceCase{"Spin", false, 1 / 256.0}, TimesliceCase{"Yield", true, 4.0 / (1 << 20)}),
    NamedBy<&TimesliceCase::name>());

} // namespace
