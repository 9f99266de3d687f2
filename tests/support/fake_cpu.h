// Scripted stand-ins for the CPU cores, one per CPU type: a fake row keeps a base row's parameters and memory
// functions, while its core holds only a PC and a marker register, runs "instructions" of a fixed cost (or
// a test's script in their place), records what it is asked and takes asserted interrupt lines through the
// acknowledge callback as a real core would.
#pragma once

#include "cpuintrf.h"

#include <cstdint>
#include <functional>
#include <vector>

struct FakeContext {
    uint32_t pc;
    uint32_t marker;   // register 1: tests tell contexts apart by it
};

struct FakeCpuEvent {
    enum Kind { Execute, Reset, IrqLine, Acknowledge } kind;
    int cpu;     // the board CPU the core stands for
    int a;       // Execute: budget; IrqLine: line; Acknowledge: line
    int b;       // Execute: cycles run; IrqLine: state; Acknowledge: vector
    double time; // emulated time when it happened
};

constexpr int FAKE_IRQ_LINES = 128;

struct FakeCpuCore {
    FakeContext live{};
    int icount = 0;
    int instruction_cycles = 4;
    int irq_line[FAKE_IRQ_LINES] = {};
    bool irq_pending[FAKE_IRQ_LINES] = {};
    IrqAckCallback ack = nullptr;
    long long cycles_executed = 0; // within execute, counted per instruction
    // Runs in place of the instructions when set: gets the cycles asked for, returns the cycles run.
    int (*script)(int cycles) = nullptr;
    // Runs before every instruction with the cycles run so far in the slice.
    std::function<void(int cycles_into_slice)> before_instruction;
    std::vector<FakeCpuEvent>* events = nullptr;   // null: nothing recorded
    int cpu = 0;
};

// The one fake core of a type (the live context of its family).
FakeCpuCore& fake_cpu_core(int type);
// Row for the table slot `type`: `base` with the fake core of `type` behind it.
CpuInterface fake_row(int type, const CpuInterface& base);
