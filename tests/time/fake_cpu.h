// A scripted CPU for scheduler tests: it records what it is asked, runs "instructions" of a fixed cost,
// runs a test's action before each instruction and takes asserted interrupt lines through the
// acknowledge callback as a real core would.
#pragma once

#include "cpuintrf.h"
#include "machine.h"

#include <functional>
#include <string>
#include <vector>

struct FakeCpuEvent {
    enum Kind { Execute, Reset, IrqLine, Acknowledge } kind;
    int cpu_row; // 0 or 1: which fake row
    int a;       // Execute: budget; IrqLine: line; Acknowledge: line
    int b;       // Execute: cycles run; IrqLine: state; Acknowledge: vector
    double time; // emulated time when it happened
};

struct FakeCpuCore {
    int icount = 0;
    int instruction_cycles = 4;
    int irq_line[128] = {};
    bool irq_pending[128] = {};
    IrqAckCallback ack = nullptr;
    long long cycles_executed = 0; // within execute, counted per instruction
    // Runs before every instruction with the cycles run so far in the slice.
    std::function<void(int cycles_into_slice)> before_instruction;
    std::vector<FakeCpuEvent>* events = nullptr;
    int row = 0;
};

// Row 0 stands in for the Z80 type, row 1 for the 68000 type; each has its own core.
FakeCpuCore& fake_cpu_core(int row);
const CpuInterface& fake_cpu_row(int row);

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
    GameDefinition game_{};
    MachineDefinition board_{};
    RunningMachine machine_{};
    RunningMachine* previous_machine_ = nullptr;
};

// Quits cpu_run_loop once emulated time reaches `seconds` (a timer created after init).
void quit_at(double seconds);
