// The running self-test board (video, sound and the frame loop started) loads a patched saved state and runs a
// few frames through the main loop: the small items (registers, flags, latches, bank numbers, counters) take
// the first bytes of the input, the rest are (offset, byte) patches anywhere in the state, so that RAM, video
// memory and palettes reach the drawing and the frame's timers too.
#include "cpuexec.h"
#include "drivers/selftest.h"
#include "fuzz_files.h"
#include "fuzz_target.h"
#include "host/host_options.h"
#include "lifecycle.h"
#include "machine.h"
#include "osdepend.h"
#include "sndintrf.h"
#include "state.h"
#include "state_registry.h"
#include "video/video_globals.h"
#include "timer.h"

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
constexpr int FRAMES_PER_INPUT = 3;

fs::path state_path(char slot)
{
    return fs::path(host_options.state_directory) / (std::string("selftest-") + slot + ".sta");
}

void quit_now(int) { machine_request_quit(); }

// The main loop from a machine reset for a number of frames; a pending state request is carried out first.
void run_frames(int frames)
{
    timer_create_oneshot(frames / double(Machine->machine_definition->frames_per_second), 0, quit_now);
    cpu_run_loop();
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
    host_options.throttle = false;
    host_options.state_directory = (fuzz_scratch_directory() / "sta").string();
    fs::create_directories(host_options.state_directory);
    Machine->game_definition = &driver_selftest;
    Machine->machine_definition = driver_selftest.machine;
    Machine->sound_sample_rate = 44100;
    Machine->screen_depth = 16;
    const MachineDefinition* board = Machine->machine_definition;
    if (osd_init() != 0 || machine_emulation_init() != 0 || vh_open() != 0)
        fuzz_fail("the self-test board does not start (are its ROMs built?)");
    tilemap_system_start();
    if ((board->vh_start && board->vh_start() != 0) || sound_start() != 0)
        fuzz_fail("the self-test board's video or sound does not start");
    run_frames(4);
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

size_t small_items_bytes()
{
    size_t n = 0;
    for (const Span& item : small_items)
        n += item.bytes;
    return n;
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
    const size_t body = state.size() - STATE_HEADER_SIZE;
    for (; at + 4 <= size; at += 4) {
        const size_t offset = (size_t(data[at]) << 16 | size_t(data[at + 1]) << 8 | data[at + 2]) % body;
        state[STATE_HEADER_SIZE + offset] = data[at + 3];
    }
    {
        std::ofstream out(state_path('f'), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(state.data()), std::streamsize(state.size()));
    }
    cpu_request_state(2, 'f');
    run_frames(FRAMES_PER_INPUT);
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
    std::vector<uint8_t> patched = as_saved;
    for (uint32_t offset = 0; offset < 0x40000; offset += 0x1000)
        patched.insert(patched.end(), {uint8_t(offset >> 16), uint8_t(offset >> 8), uint8_t(offset), 0xa5});
    return {as_saved, std::vector<uint8_t>(small_items_bytes(), 0), std::vector<uint8_t>(small_items_bytes(), 0xff),
            patched};
}
