// A small board for scheduler tests: CPU 0 runs on the fake Z80 core, CPU 1 on the fake 68000 core, and
// the cores record what they are asked into the machine's events.
#pragma once

#include "cpuintrf.h"
#include "machine.h"
#include "support/fake_cpu.h"

#include <vector>

// Puts the fake rows in the table in place of the real cores, and a small machine around them.
class FakeMachine {
public:
    // Per CPU: clock, per-frame interrupts, per-frame function, timed function and rate, flags.
    struct CpuLayout {
        int clock = 1000000;
        int vblank_interrupts_per_frame = 0;
        int (*vblank_interrupt)() = nullptr;
        int (*timed_interrupt)() = nullptr;
        int timed_interrupts_per_second = 0;
        int flags = 0;
    };
    struct BoardLayout {
        std::vector<CpuLayout> cpus;
        float frames_per_second = 60.0f;
        int vblank_duration = 0;
        int cpu_slices_per_frame = 1;
        uint32_t video_attributes = 0;
        int sample_rate = 44100;
        void (*init_machine)() = nullptr;
        void (*vh_eof)() = nullptr;
    };

    explicit FakeMachine(const BoardLayout& board);
    ~FakeMachine();
    FakeMachine(const FakeMachine&) = delete;
    FakeMachine& operator=(const FakeMachine&) = delete;

    // cpu_init_all over the board; false when it failed.
    bool init();
    std::vector<FakeCpuEvent> events;

private:
    CpuInterface rows_[2];
    GameDefinition game_{};
    MachineDefinition board_{};
    RunningMachine machine_{};
    RunningMachine* previous_machine_ = nullptr;
};

// Runs the scheduler as the main loop does until every CPU has reached `until`.
void run_until(double until);

// Quits cpu_run_loop once emulated time reaches `seconds` (a timer created after init).
void quit_at(double seconds);
