// Scripted stand-ins for the CPU cores: a row keeps the real row's parameters and memory functions, while
// its context is a PC and an id that tests set, so the CPU interface and memory system run without a core.
#pragma once

#include "cpuintrf.h"
#include "machine.h"
#include "memory.h"

#include <cstdint>
#include <vector>

namespace core_test {

struct FakeContext {
    uint32_t pc;
    uint32_t marker;   // tests tell contexts apart by it
};

// Row for the table slot `type`: the base row's parameters with a fake core behind them. One fake core
// (live context) per slot, so the three slots are three families.
CpuInterface fake_row(int type, const CpuInterface& base);
FakeContext& fake_live_context(int type);
// Called by execute of the fake core of `type` with the cycles asked for; null returns them unchanged.
void set_fake_execute(int type, int (*script)(int cycles));

// Installs fake rows over the Z80, 68000 and 68020 slots for the life of the object.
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
