/*
 * Has the running board save its state into slot 'b', reads that file back into memory and works
 * out where the small items lie in it. Each input then becomes a patched copy of those bytes,
 * written to slot 'f' for the main loop to load. The host has to be prepared first, since both
 * paths are built from the state directory set there.
 */
#include "selftest_state.h"

#include "cpuexec.h"
#include "drivers/selftest.h"
#include "fuzz_files.h"
#include "fuzz_target.h"
#include "host/host_options.h"
#include "machine.h"
#include "state.h"
#include "state_registry.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

fs::path state_path(char slot)
{
    return fs::path(host_options.state_directory) / (std::string("selftest-") + slot + ".sta");
}

} // namespace

std::vector<uint8_t> SelftestState::small_item_bytes() const
{
    std::vector<uint8_t> bytes;
    for (const Span& item : small_items)
        bytes.insert(bytes.end(), base.begin() + long(item.offset), base.begin() + long(item.offset + item.bytes));
    return bytes;
}

std::vector<uint8_t> SelftestState::patched(const uint8_t* data, size_t size, size_t& used) const
{
    std::vector<uint8_t> state = base;
    used = 0;
    // Input running out leaves the rest as saved: with items of 2 and 4 bytes and 5 bytes of
    // input, the last byte of the second item keeps its base value.
    for (const Span& item : small_items)
        for (size_t i = 0; i < item.bytes && used < size; i++)
            state[item.offset + i] = data[used++];
    return state;
}

void selftest_prepare_host()
{
    fuzz_quiet_stdout();
#ifdef OVIK_SELFTEST_ROMPATH
    host_options.rompath = OVIK_SELFTEST_ROMPATH;
#endif
    host_options.headless = true;
    host_options.throttle = false;
    host_options.state_directory = (fuzz_scratch_directory() / "sta").string();
    fs::create_directories(host_options.state_directory);
    Machine->game_definition = &driver_selftest;
    Machine->machine_definition = driver_selftest.machine;
    Machine->sound_sample_rate = 44100;
    Machine->screen_depth = 16;
}

SelftestState selftest_save_base()
{
    cpu_request_state(1, 'b');
    // Carried out at once instead of being left to the main loop, because the file is read back
    // just below.
    cpu_process_state_request();
    SelftestState saved;
    std::ifstream in(state_path('b'), std::ios::binary);
    saved.base.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (saved.base.size() <= STATE_HEADER_SIZE)
        fuzz_fail("no state saved from the self-test board");
    size_t offset = STATE_HEADER_SIZE;
    state_for_each_entry([&](SaveStateModule&, int, SaveStateEntry& entry) {
        const size_t bytes = state_entry_bytes(entry);
        if (bytes <= 16)
            saved.small_items.push_back({offset, bytes});
        // Large items move the offset too: entries of 2, 64 and 4 bytes give spans at 0 and 66
        // past the header. This relies on the walk following the file's order.
        offset += bytes;
    });
    return saved;
}

void selftest_request_load(const std::vector<uint8_t>& state)
{
    {
        std::ofstream out(state_path('f'), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(state.data()), std::streamsize(state.size()));
    }
    // The block above has closed the file, so its bytes are written out before the load is
    // requested.
    cpu_request_state(2, 'f');
}
