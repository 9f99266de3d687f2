// The self-test board on the CPS2 machine loaded from a saved state whose small items (registers, flags,
// latches, bank numbers, counters: every item of up to 16 bytes) the input overwrites, then run for a
// while: whatever a state file says, loading it and running from it stays inside the machine.
#include "cpuexec.h"
#include "cpuintrf.h"
#include "fuzz_target.h"
#include "lifecycle.h"
#include "selftest_state.h"

namespace {

constexpr int RUN_CYCLES = 20000;

void run_cpus()
{
    for (int cpu = 0; cpu < cpu_count; cpu++)
        if (cpu_is_running(cpu))
            cpunum_execute(cpu, RUN_CYCLES);
}

const SelftestState& board_state()
{
    static const SelftestState state = [] {
        selftest_prepare_host();
        if (machine_emulation_init() != 0)
            fuzz_fail("the self-test board does not start (are its ROMs built?)");
        cpu_reset_machine();
        for (int i = 0; i < 10; i++)
            run_cpus();
        return selftest_save_base();
    }();
    return state;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    size_t used = 0;
    selftest_request_load(board_state().patched(data, size, used));
    cpu_process_state_request();
    run_cpus();
    return 0;
}

std::vector<std::vector<uint8_t>> fuzz_seeds()
{
    // The base state as it is, then with every small item zero, then all ones.
    const std::vector<uint8_t> as_saved = board_state().small_item_bytes();
    return {as_saved, std::vector<uint8_t>(as_saved.size(), 0), std::vector<uint8_t>(as_saved.size(), 0xff)};
}
