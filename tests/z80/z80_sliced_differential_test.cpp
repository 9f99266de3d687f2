// The Z80 run in slices against the same program stepped one instruction per call, on a mapped board whose
// handlers change lines, tables and banks in the middle of instructions: whatever the slicing, the program must
// see the same registers, memory, handler traffic and cycle count at every slice end.
#include "z80/z80_sliced_program.h"
#include "z80/z80_sliced_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using namespace z80_sliced;

namespace {

// Sizes a board's scheduler gives: single steps, a few cycles, the typical sound slice, whole frames.
constexpr int SLICE_SIZES[] = {1, 2, 3, 7, 13, 50, 230, 997, 2608, 4000, 20000, 0};

// Cycles per CPU: enough for every block of the program to come round, fewer where slices are short.
int64_t run_cycles(int slice, int64_t longest) { return slice == 0 ? longest : std::min<int64_t>(longest, 4000 * int64_t(slice) + 20000); }

void report(const char* what, const RunFigures& f)
{
    std::printf("%s: %llu slices, %llu slice ends matched, %llu handler events, %llu changes between slices, "
                "%llu state round trips\n",
                what, static_cast<unsigned long long>(f.slices), static_cast<unsigned long long>(f.matched),
                static_cast<unsigned long long>(f.handler_events), static_cast<unsigned long long>(f.changes),
                static_cast<unsigned long long>(f.round_trips));
}

// Every slice size over seeds first_seed onwards, each run from the template.
RunFigures run_all(const char* what, const RunConfig& base, uint64_t first_seed, int seeds, int64_t longest)
{
    RunFigures figures;
    for (int slice : SLICE_SIZES)
        for (uint64_t seed = first_seed; seed < first_seed + static_cast<uint64_t>(seeds); ++seed) {
            RunConfig config = base;
            config.seed = seed * 1000 + static_cast<uint64_t>(slice);
            config.slice = slice;
            config.cycles = run_cycles(slice, longest);
            const std::string difference = run_sliced_against_stepped(config, figures);
            EXPECT_EQ(difference, "");
            if (!difference.empty())
                return figures;
        }
    report(what, figures);
    return figures;
}

RunConfig board(int cpus, int round_trip_permille, bool odd = false)
{
    RunConfig config;
    config.cpus = cpus;
    config.mix = ALL_BLOCKS | (odd ? PREFIXED_HALT : 0);
    config.round_trip_permille = round_trip_permille;
    config.odd_entries = odd;
    return config;
}

} // namespace

struct PathCase {
    const char* name;
    uint32_t mix;
    bool derived_tables;
};

// Each path alone, so a mismatch names the path it comes from.
TEST(Z80SlicedAgainstStepped, EachPathAloneMatchesStepping)
{
    const PathCase cases[] = {
        {"delay loops", DELAY_LOOP, false},
        {"delay loops, derived tables", DELAY_LOOP, true},
        {"idle loops", IDLE_LOOP, false},
        {"idle loops, derived tables", IDLE_LOOP, true},
        {"jumps to themselves", JUMP_TO_SELF, true},
        {"busy loops in the bank and in RAM", DELAY_LOOP | IDLE_LOOP | JUMP_TO_SELF | OUTSIDE_ROM, true},
        {"EI then HALT", EI_HALT | OUTSIDE_ROM, true},
        {"index prefix chains", INDEX_CHAIN | OUTSIDE_ROM, true},
        {"block repeats", BLOCK_REPEAT | OUTSIDE_ROM, true},
        {"RETN and RETI", INTERRUPT_RETURN | OUTSIDE_ROM, true},
        {"the stack in the handler page", HANDLER_STACK | OUTSIDE_ROM, true},
        {"handler actions", HANDLER_ACTIONS | OUTSIDE_ROM, true},
        {"random code", RANDOM_CODE | OUTSIDE_ROM, true},
        {"the edges of the bank", BANK_EDGES | RANDOM_CODE | OUTSIDE_ROM, true},
        {"wild bytes", WILD_BYTES | OUTSIDE_ROM, true},
    };
    RunFigures total;
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunFigures figures;
        for (int slice : SLICE_SIZES) {
            RunConfig config;
            config.seed = 77 + static_cast<uint64_t>(slice);
            config.mix = c.mix;
            config.slice = slice;
            config.cycles = run_cycles(slice, 150000);
            config.derived_tables = c.derived_tables;
            EXPECT_EQ(run_sliced_against_stepped(config, figures), "");
        }
        total += figures;
    }
    report("each path alone", total);
}

TEST(Z80SlicedAgainstStepped, EverySliceEndMatchesStepping) { run_all("one Z80", board(1, 0), 1, 3, 200000); }

TEST(Z80SlicedAgainstStepped, StateSavedAndLoadedBetweenSlices)
{
    run_all("state round trips", board(1, 50), 11, 2, 100000);
}

TEST(Z80SlicedAgainstStepped, TwoZ80sRaisingEachOthersLines)
{
    run_all("two Z80s", board(2, 20), 21, 2, 100000);
}

// Many more seeds and longer runs; then derived tables with entries of 0 and HALT at other costs, and HALT
// behind an index prefix.
TEST(Z80SlicedAgainstStepped, DISABLED_LongRun)
{
    RunFigures figures;
    figures += run_all("long, one Z80", board(1, 0), 100, 40, 2000000);
    figures += run_all("long, state round trips", board(1, 20), 200, 10, 1000000);
    figures += run_all("long, two Z80s", board(2, 10), 300, 15, 1000000);
    figures += run_all("long, odd table entries and prefixed HALT", board(1, 10, true), 400, 10, 1000000);
    figures += run_all("long, two Z80s, odd table entries and prefixed HALT", board(2, 10, true), 500, 5, 1000000);
    report("long run", figures);
}
