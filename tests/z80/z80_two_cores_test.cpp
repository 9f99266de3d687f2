// Two Z80s in one flat machine: each core's saved state lies under its own CPU's tag and comes back to it.
#include "cpu/z80/z80.h"
#include "flat_machine.h"
#include "machine.h"
#include "state_registry.h"
#include "support/memory_state_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// 0 when both start, every item and function of CPU n lies under tag n + 1 and a state file brings back each
// core's registers; else the first fault's code.
int start_two_z80s()
{
    FlatMachine machine;
    std::string error;
    if (!machine.start_side_by_side({CPU_Z80, CPU_Z80}, error))
        return 2;
    for (const SaveStateModule& module : state_modules) {
        if (module.name != "z80")
            continue;
        for (int cpu = 0; cpu < 2; ++cpu) {
            if (module.instance[cpu].empty())
                return 3;
            for (const SaveStateEntry& entry : module.instance[cpu])
                if (entry.tag != cpu + 1)
                    return 4;
        }
    }
    int postload_tags = 0;
    for (const SaveStateFunc& function : state_postload_funcs)
        postload_tags |= 1 << function.tag;
    if (postload_tags != (1 << 1 | 1 << 2))
        return 5;
    // A state file keeps each core's own registers.
    static GameDefinition game;
    game.name = "z80pair";
    Machine->game_definition = &game;
    cpunum_set_reg(0, Z80_IFREG_BC, 0x1111);
    cpunum_set_reg(1, Z80_IFREG_BC, 0x2222);
    MemoryStateFile file;
    save_state(file);
    cpunum_set_reg(0, Z80_IFREG_BC, 0);
    cpunum_set_reg(1, Z80_IFREG_BC, 0);
    if (!load_state(file))
        return 6;
    if (cpunum_get_reg(0, Z80_IFREG_BC) != 0x1111 || cpunum_get_reg(1, Z80_IFREG_BC) != 0x2222)
        return 7;
    machine.stop();
    return 0;
}

} // namespace

TEST(TwoZ80s, StartSideBySideEachWithItsOwnSavedState)
{
    // A duplicate registration ends the program: the start runs in a child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(start_two_z80s()), ::testing::ExitedWithCode(0), "");
}
