// A running machine built from a definition over fake cores, so the CPU interface and memory system run
// without a real core.
#pragma once

#include "cpuintrf.h"
#include "machine.h"
#include "memory.h"
#include "support/fake_cpu.h"

#include <cstdint>
#include <vector>

namespace core_test {

// Installs fake rows, each over its type's real row, in the Z80, 68000 and 68020 slots for the life of the
// object. One fake core (live context) per slot, so the three slots are three families.
class FakeRows {
public:
    FakeRows();
    ~FakeRows();
    // Replaces one slot's row with a variant (another bus layout, say).
    void install(int type, const CpuInterface& row);

private:
    CpuInterface rows_[CPU_COUNT];
};

// A running machine of up to 8 CPUs built from a definition: regions, cores, memory_init.
class TestMachine {
public:
    // region_lengths[n] is the length of REGION_CPU1 + n (0: no region).
    TestMachine(const MachineDefinition& definition, std::vector<uint32_t> region_lengths,
                const GameDefinition* game = nullptr);
    ~TestMachine();
    int memory_init_result() const { return memory_init_result_; }
    uint8_t* region(int cpu) const { return memory_region(REGION_CPU1 + cpu); }

private:
    int cpu_total_ = 0;
    int memory_init_result_ = 0;
};

} // namespace core_test
