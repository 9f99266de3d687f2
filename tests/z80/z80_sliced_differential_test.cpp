// The Z80 run in slices against the same program stepped one instruction per call, on a mapped board whose
// handlers change lines, tables and banks in the middle of instructions: whatever the slicing, the program must
// see the same registers, memory, handler traffic and cycle count at every slice end.
#include "z80/z80_sliced_board.h"
#include "z80/z80_sliced_program.h"
#include "z80/z80_sliced_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "cpuintrf.h"

using namespace z80_sliced;

namespace {

// Sizes a board's scheduler gives: single steps, a few cycles, the typical sound slice, whole frames.
constexpr int SLICE_SIZES[] = {1, 2, 3, 7, 13, 50, 230, 997, 2608, 4000, 20000, 0};

// Cycles per CPU: enough for every block of the program to come round, fewer where slices are short.
int64_t run_cycles(int slice, int64_t longest)
{
    return slice == 0 ? longest : std::min<int64_t>(longest, 4000 * int64_t(slice) + 20000);
}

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

RunConfig board(int cpus, int round_trip_permille)
{
    RunConfig config;
    config.cpus = cpus;
    config.mix = ALL_BLOCKS;
    config.round_trip_permille = round_trip_permille;
    return config;
}

} // namespace

struct PlantCase {
    const char* name;
    void (*plant)(Z80SlicedBoard& board, int cpu);
    const char* shown;   // what the mismatch must name
};

namespace {

// The live context of the CPU, changed as a fault would.
template <typename Change> void change_context(int cpu, Change change)
{
    activecpu_push(cpu);
    change(z80_context);
    activecpu_pop();
}

} // namespace

// Each field the slice ends compare, changed in the stepped run alone: the check must name it.
TEST(Z80SlicedAgainstStepped, APlantedDifferenceIsFoundAndNamed)
{
    const PlantCase cases[] = {
        {"R", [](Z80SlicedBoard&, int cpu) { change_context(cpu, [](Z80Context& c) { c.r ^= 1; }); }, "R sliced"},
        {"prev_pc", [](Z80SlicedBoard&, int cpu) { change_context(cpu, [](Z80Context& c) { c.prev_pc ^= 1; }); },
         "prev_pc sliced"},
        {"IFF2", [](Z80SlicedBoard&, int cpu) { change_context(cpu, [](Z80Context& c) { c.iff2 ^= 1; }); },
         "IFF2 sliced"},
        {"alternate HL", [](Z80SlicedBoard&, int cpu) { change_context(cpu, [](Z80Context& c) { c.hl2.d ^= 1; }); },
         "HL' sliced"},
        {"a RAM byte", [](Z80SlicedBoard& b, int cpu) { b.machine().ram(cpu)[0xA123] ^= 1; }, "memory hash"},
        {"a byte behind the bank",
         [](Z80SlicedBoard&, int cpu) { cpunum_write_byte(cpu, BANK_START, cpunum_read_byte(cpu, BANK_START) ^ 1); },
         "memory hash"},
        {"one instruction more", [](Z80SlicedBoard& b, int cpu) { b.execute(cpu, 1); }, "prev_pc sliced"},
        {"an entry's cost waiting",
         [](Z80SlicedBoard&, int cpu) { change_context(cpu, [](Z80Context& c) { c.extra_cycles += 5; }); },
         "extra_cycles sliced"},
        {"a handler read", [](Z80SlicedBoard&, int cpu) { cpunum_read_byte(cpu, HANDLER_PAGE + 1); }, "events"},
        {"the other bank page", [](Z80SlicedBoard& b, int cpu) { b.act(cpu, SWITCH_BANK, 1); }, "bank page"},
        {"the cycle tables", [](Z80SlicedBoard& b, int cpu) { b.act(cpu, SWITCH_TABLES, 2); }, "cycle tables"},
    };
    for (const PlantCase& c : cases) {
        SCOPED_TRACE(c.name);
        RunConfig config;
        config.seed = 5;
        config.mix = ALL_BLOCKS;
        config.slice = 997;
        config.cycles = 40000;
        config.plant = c.plant;
        config.plant_at = 20;
        RunFigures figures;
        const std::string difference = run_sliced_against_stepped(config, figures);
        EXPECT_NE(difference.find("slice 20 "), std::string::npos) << difference;
        EXPECT_NE(difference.find(c.shown), std::string::npos) << difference;
    }
}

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

// Many more seeds and longer runs.
TEST(Z80SlicedAgainstStepped, DISABLED_LongRun)
{
    RunFigures figures;
    figures += run_all("long, one Z80", board(1, 0), 100, 40, 2000000);
    figures += run_all("long, state round trips", board(1, 20), 200, 10, 1000000);
    figures += run_all("long, two Z80s", board(2, 10), 300, 15, 1000000);
    figures += run_all("long, one Z80, a few round trips", board(1, 10), 400, 10, 1000000);
    figures += run_all("long, two Z80s, more seeds", board(2, 10), 500, 5, 1000000);
    report("long run", figures);
}
