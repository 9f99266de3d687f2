/*
 * Sets up the global state that the CPU interface and memory system work on, and undoes it in the
 * destructors. The fake rows must be installed before a TestMachine is built, because its cores
 * are created through them; regions and cores follow, and memory_init comes last since it needs
 * both. One machine can exist at a time, as its state lives in the global Machine.
 */
#include "core/test_machine.h"

#include "state.h"

#include <cstring>

namespace core_test {

FakeRows::FakeRows()
{
    for (int type : {CPU_Z80, CPU_68000, CPU_68020}) {
        // Drops any earlier replacement first, so that the fake is built from the type's real row.
        cpuintrf_replace_row(type, nullptr);
        install(type, fake_row(type, *cputype_interface(type)));
    }
}

FakeRows::~FakeRows()
{
    for (int type : {CPU_Z80, CPU_68000, CPU_68020}) {
        cpuintrf_replace_row(type, nullptr);
        fake_cpu_core(type) = FakeCpuCore{};
    }
}

void FakeRows::install(int type, const CpuInterface& row)
{
    rows_[type] = row;
    cpuintrf_replace_row(type, &rows_[type]);
}

TestMachine::TestMachine(const MachineDefinition& definition, std::vector<uint32_t> region_lengths,
                         const GameDefinition* game)
{
    *Machine = RunningMachine{};
    Machine->machine_definition = &definition;
    Machine->game_definition = game;
    state_save_reset();
    cpuintrf_setup();
    for (int n = 0; n < MAX_CPU && definition.cpu[n].cpu_type != 0; n++) {
        uint32_t length = n < static_cast<int>(region_lengths.size()) ? region_lengths[n] : 0;
        if (length) {
            new_memory_region(REGION_CPU1 + n, length, 0);
            memset(memory_region(REGION_CPU1 + n), 0, length);
        }
        cpunum_init_core(n, definition.cpu[n].cpu_type);
        cpu_total_ = n + 1;
    }
    memory_init_result_ = memory_init();
}

TestMachine::~TestMachine()
{
    memory_shutdown();
    for (int n = 0; n < cpu_total_; n++) {
        cpunum_exit_core(n);
        free_memory_region(REGION_CPU1 + n);
    }
    cpuintrf_setup();
    state_save_reset();
    *Machine = RunningMachine{};
}

} // namespace core_test
