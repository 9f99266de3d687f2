/*
 * Runs one generated program twice on a single board and returns a description of the first point
 * where the two runs part. The sliced pass draws budgets, line changes and round trips from a
 * seeded generator and records them in a list; the stepped pass draws nothing and replays that
 * list. Both passes load the same programs and cycle tables and make their changes through the
 * same helper, so only the way execution is cut up differs between them.
 */
#include "z80/z80_sliced_run.h"

#include "z80/z80_sliced_board.h"

#include "cpuintrf.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <vector>

namespace z80_sliced {

namespace {

// What the run did at one slice end, made again at the same place when stepping.
struct Change {
    int cpu;
    Action action;
    uint8_t value;
};
struct Slice {
    int cpu;
    int budget;
    SliceEnd end;
    std::vector<Change> changes;
    bool round_trip = false;
};

// The exponent is never below 0, so truncation gives at least 1. About half the draws fall below
// 141, the square root of 20,000.
int random_budget(std::mt19937_64& random)
{
    // Sizes spread evenly over the orders of magnitude, from 1 to 20,000.
    const double exponent = std::uniform_real_distribution<double>(0.0, std::log(20000.0))(random);
    return static_cast<int>(std::exp(exponent));
}

// Another change follows with the same chance each time, up to three: at 30 percent, 30 in 100
// slice ends get at least one, 9 at least two and 2.7 three.
std::vector<Change> changes_after(std::mt19937_64& random, const RunConfig& config)
{
    // RAISE_IRQ and CLEAR_IRQ are listed twice, so each takes two draws in ten where the others
    // take one.
    static constexpr Action between_slices[] = {RAISE_IRQ, CLEAR_IRQ, PULSE_NMI, ASSERT_NMI, CLEAR_NMI,
                                                SWITCH_TABLES, SWITCH_BANK, HOLD_IRQ, RAISE_IRQ, CLEAR_IRQ};
    std::vector<Change> changes;
    while (static_cast<int>(random() % 100) < config.change_percent && changes.size() < 3) {
        Action action = between_slices[random() % std::size(between_slices)];
        uint8_t value = static_cast<uint8_t>(random());
        // The random value is still drawn, so the setting does not shift the draws that follow.
        if (action == SWITCH_TABLES && !config.derived_tables)
            value = 0;
        changes.push_back({static_cast<int>(random() % config.cpus), action, value});
    }
    return changes;
}

void apply(Z80SlicedBoard& board, const Slice& slice)
{
    for (const Change& change : slice.changes)
        board.act(change.cpu, change.action, change.value);
}

} // namespace

// Figures are added to, not reset, so one RunFigures can gather several runs. A board that cannot
// start also gives a non-empty result.
std::string run_sliced_against_stepped(const RunConfig& config, RunFigures& figures)
{
    Z80SlicedBoard board;
    std::string error;
    if (!board.start(config.cpus, error))
        return error;
    std::mt19937_64 random(config.seed);
    Z80SlicedProgram programs[Z80SlicedBoard::MAX_CPUS];
    // Seed 1 gives program seeds 4 and 5, seed 2 gives 8 and 9, so neighbouring runs share none.
    for (int cpu = 0; cpu < config.cpus; ++cpu)
        programs[cpu] = make_program(config.seed * 4 + static_cast<uint64_t>(cpu), config.mix);
    uint8_t derived[2][6][256];
    make_cycle_tables(random, derived[0]);
    make_cycle_tables(random, derived[1]);

    // In slices.
    board.load(programs, derived);
    std::vector<Slice> slices;
    int64_t totals[Z80SlicedBoard::MAX_CPUS] = {};
    // The cycles of all CPUs come out of one total, and the last slice may take it below zero.
    for (int64_t left = config.cycles * config.cpus; left > 0;) {
        Slice slice;
        slice.cpu = config.cpus == 1 ? 0 : static_cast<int>(slices.size() % 2);
        slice.budget = config.slice > 0 ? config.slice : random_budget(random);
        const int used = board.execute(slice.cpu, slice.budget);
        totals[slice.cpu] += used;
        left -= used;
        slice.end = board.slice_end(slice.cpu);
        // Replaced by the CPU's running total, which is the count the stepped pass has to reach.
        slice.end.cycles = totals[slice.cpu];
        slice.changes = changes_after(random, config);
        slice.round_trip = static_cast<int>(random() % 1000) < config.round_trip_permille;
        // The slice end is recorded before the changes, and the round trip follows them, so the
        // saved state has to carry them.
        apply(board, slice);
        if (slice.round_trip && !board.round_trip_state())
            return "the state saved between slices does not load";
        slices.push_back(std::move(slice));
    }
    // A copy, because the stepped pass reuses the board and its own events are checked against
    // these.
    const std::vector<Event> sliced_events = board.events();
    figures.handler_events += board.handler_actions();

    // Stepped, to the same slice ends.
    board.load(programs, derived);
    int64_t stepped[Z80SlicedBoard::MAX_CPUS] = {};
    size_t events_checked = 0;
    for (size_t n = 0; n < slices.size(); ++n) {
        const Slice& slice = slices[n];
        // Where the last steps before the slice end began, for the message.
        std::vector<std::pair<unsigned, int64_t>> steps;
        // An instruction may overshoot: with 100 recorded, a 4-cycle one begun at 98 ends at 102,
        // and the two counts compared below differ.
        while (stepped[slice.cpu] < slice.end.cycles) {
            if (steps.size() == 12)
                steps.erase(steps.begin());
            steps.emplace_back(cpunum_get_reg(slice.cpu, CPUREG_PC), stepped[slice.cpu]);
            stepped[slice.cpu] += board.execute(slice.cpu, 1);
        }
        if (config.plant && n == config.plant_at)
            config.plant(board, slice.cpu);
        SliceEnd end = board.slice_end(slice.cpu);
        end.cycles = stepped[slice.cpu];
        std::string difference = slice_end_difference(slice.end, end);
        const std::vector<Event>& events = board.events();
        // The index carries over from slice to slice, so an event is compared once. The shorter
        // list sets the bound, since the sliced one already covers the whole run.
        for (; difference.empty() && events_checked < std::min(events.size(), sliced_events.size()); ++events_checked)
            if (!(events[events_checked] == sliced_events[events_checked])) {
                const Event &a = sliced_events[events_checked], &b = events[events_checked];
                std::ostringstream out;
                out << std::hex << "handler event " << std::dec << events_checked << std::hex << ": sliced kind "
                    << int(a.kind) << " at " << a.address << " = " << int(a.value) << ", stepped kind " << int(b.kind)
                    << " at " << b.address << " = " << int(b.value);
                difference = out.str();
            }
        ++figures.slices;
        if (!difference.empty()) {
            std::ostringstream out;
            out << "seed " << config.seed << ", " << config.cpus << " CPU(s), mix 0x" << std::hex << config.mix
                << std::dec << ", slice " << n << " of CPU " << slice.cpu << " (budget " << slice.budget
                << ", sliced cycles " << slice.end.cycles << "): " << difference << "; the last steps (PC at cycle):";
            for (const auto& [pc, at] : steps)
                out << " " << std::hex << pc << std::dec << "@" << at;
            return out.str();
        }
        ++figures.matched;
        figures.changes += slice.changes.size();
        // Made only after the comparison, the same order as in the sliced pass.
        apply(board, slice);
        if (slice.round_trip) {
            ++figures.round_trips;
            if (!board.round_trip_state())
                return "the state saved between steps does not load";
        }
    }
    return {};
}

} // namespace z80_sliced
