// The self-test board on the CPS2 machine loaded from a saved state whose small items (registers, flags,
// latches, bank numbers, counters: every item of up to 16 bytes) the input overwrites, then run for a
// while: whatever a state file says, loading it and running from it stays inside the machine.
#include "cpuexec.h"
#include "cpuintrf.h"
#include "drivers/selftest.h"
#include "fuzz_files.h"
#include "fuzz_target.h"
#include "host/host_options.h"
#include "lifecycle.h"
#include "machine.h"
#include "state.h"
#include "state_registry.h"

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

struct Span {
    size_t offset;
    size_t bytes;
};

std::vector<uint8_t> base_state;
std::vector<Span> small_items;

constexpr int RUN_CYCLES = 20000;

void run_cpus()
{
    for (int cpu = 0; cpu < cpu_count; cpu++)
        if (cpu_is_running(cpu))
            cpunum_execute(cpu, RUN_CYCLES);
}

fs::path state_path(char slot)
{
    return fs::path(host_options.state_directory) / (std::string("selftest-") + slot + ".sta");
}

void start_board()
{
    if (!base_state.empty())
        return;
    fuzz_quiet_stdout();
#ifdef OVIK_SELFTEST_ROMPATH
    host_options.rompath = OVIK_SELFTEST_ROMPATH;
#endif
    host_options.headless = true;
    host_options.state_directory = (fuzz_scratch_directory() / "sta").string();
    fs::create_directories(host_options.state_directory);
    Machine->game_definition = &driver_selftest;
    Machine->machine_definition = driver_selftest.machine;
    Machine->sound_sample_rate = 44100;
    Machine->screen_depth = 16;
    if (machine_emulation_init() != 0)
        fuzz_fail("the self-test board does not start (are its ROMs built?)");
    cpu_reset_machine();
    for (int i = 0; i < 10; i++)
        run_cpus();
    cpu_request_state(1, 'b');
    cpu_process_state_request();
    std::ifstream in(state_path('b'), std::ios::binary);
    base_state.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (base_state.size() <= STATE_HEADER_SIZE)
        fuzz_fail("no state saved from the self-test board");
    size_t offset = STATE_HEADER_SIZE;
    state_for_each_entry([&](SaveStateModule&, int, SaveStateEntry& entry) {
        const size_t bytes = state_entry_bytes(entry);
        if (bytes <= 16)
            small_items.push_back({offset, bytes});
        offset += bytes;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    start_board();
    std::vector<uint8_t> state = base_state;
    size_t at = 0;
    for (const Span& item : small_items)
        for (size_t i = 0; i < item.bytes && at < size; i++)
            state[item.offset + i] = data[at++];
    {
        std::ofstream out(state_path('f'), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(state.data()), std::streamsize(state.size()));
    }
    cpu_request_state(2, 'f');
    cpu_process_state_request();
    run_cpus();
    return 0;
}

std::vector<std::vector<uint8_t>> fuzz_seeds()
{
    start_board();
    // The base state as it is, then with every small item zero, then all ones.
    std::vector<uint8_t> as_saved;
    for (const Span& item : small_items)
        as_saved.insert(as_saved.end(), base_state.begin() + long(item.offset),
                        base_state.begin() + long(item.offset + item.bytes));
    return {as_saved, std::vector<uint8_t>(as_saved.size(), 0), std::vector<uint8_t>(as_saved.size(), 0xff)};
}
