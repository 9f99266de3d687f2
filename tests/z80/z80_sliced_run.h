// One program run twice on the sliced board: first in slices (of one size, or of random sizes), with lines
// changed, tables and banks switched and the state saved and loaded between slices, every slice end recorded;
// then stepped, one instruction per execute call, to each recorded slice end's cycle count, where the same
// changes are made and the CPU, memory, handler log and cycles must be what the sliced run showed.
#pragma once

#include <cstdint>
#include <string>

namespace z80_sliced {

class Z80SlicedBoard;

struct RunConfig {
    uint64_t seed = 1;
    int cpus = 1;
    uint32_t mix = 0;           // BlockKind bits
    int slice = 0;              // cycles per slice; 0: random sizes from 1 to 20,000
    int64_t cycles = 100000;    // per CPU
    int change_percent = 30;    // slice ends followed by a line change, a table or a bank switch
    int round_trip_permille = 0;
    bool derived_tables = true;   // switches may select the derived cycle tables
    // A fault planted in the stepped run just before slice end plant_at is compared: the check must see it.
    void (*plant)(Z80SlicedBoard& board, int cpu) = nullptr;
    uint64_t plant_at = 0;
};

struct RunFigures {
    uint64_t slices = 0, matched = 0, handler_events = 0, changes = 0, round_trips = 0;
    RunFigures& operator+=(const RunFigures& o)
    {
        slices += o.slices, matched += o.matched, handler_events += o.handler_events, changes += o.changes,
            round_trips += o.round_trips;
        return *this;
    }
};

// Empty when every slice end matched; else the first that did not, with the run and the fields.
std::string run_sliced_against_stepped(const RunConfig& config, RunFigures& figures);

} // namespace z80_sliced
