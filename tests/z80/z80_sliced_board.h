// A board of one or two Z80s on maps of their own: ROM, a bank of two pages, RAM, a page of handlers, a no-op
// page, unmapped space and ports. The handlers raise and clear the CPU's lines or the other CPU's, pulse NMI,
// switch the cycle tables and the bank and charge wait cycles, in the middle of the instruction that reached
// them; every handler access and acknowledge is logged in order. What a CPU shows at a slice end is one record,
// so a run in slices and a run stepped can be compared.
#pragma once

#include "z80/z80_sliced_program.h"

#include "cpu/z80/z80.h"
#include "flat_machine.h"

#include <cstdint>
#include <string>
#include <vector>

namespace z80_sliced {

enum class EventKind : uint8_t { MemoryRead, MemoryWrite, PortRead, PortWrite, Acknowledge };
struct Event {
    EventKind kind;
    uint8_t cpu;
    uint16_t address;
    uint8_t value;
    bool operator==(const Event&) const = default;
};

// What one CPU shows when its slice ends.
struct SliceEnd {
    int64_t cycles = 0;   // the CPU's total
    Z80Context context{};
    int tables = 0;       // the cycle table set in force
    int page = 0;         // the bank page under the CPU's bank
    uint64_t memory_hash = 0;
    size_t events = 0;
};

// The first field in which two slice ends differ, with both values; empty when they agree.
std::string slice_end_difference(const SliceEnd& sliced, const SliceEnd& stepped);

class Z80SlicedBoard {
public:
    static constexpr int MAX_CPUS = 2;
    static constexpr int TABLE_SETS = 3;   // the default tables and two derived ones

    ~Z80SlicedBoard() { stop(); }
    bool start(int cpus, std::string& error);
    void stop();
    int cpus() const { return cpus_; }

    // Lays a program for each CPU and the derived tables, resets the CPUs (PC 0), default tables, page 0.
    void load(const Z80SlicedProgram* programs, const uint8_t (&derived)[2][6][256]);
    int execute(int cpu, int cycles);
    // Between slices, as another part of the board would.
    void act(int cpu, Action action, uint8_t value);
    // Saves the state, resets the CPUs and fills memory with a pattern, then loads the state.
    bool round_trip_state();
    SliceEnd slice_end(int cpu) const;
    FlatMachine& machine() { return machine_; }

    const std::vector<Event>& events() const { return events_; }
    uint64_t handler_actions() const { return handler_actions_; }

private:
    FlatMachine machine_;
    int cpus_ = 0;
    std::vector<Event> events_;
    uint64_t handler_actions_ = 0;
};

} // namespace z80_sliced
