// The running self-test board (video, sound and the frame loop started) loads a patched saved state and runs a
// few frames through the main loop: the small items take the first bytes of the input, the rest are
// (offset, byte) patches anywhere in the state, so that RAM, video memory and palettes reach the drawing and
// the frame's timers too.
#include "cpuexec.h"
#include "fuzz_target.h"
#include "lifecycle.h"
#include "machine.h"
#include "osdepend.h"
#include "selftest_state.h"
#include "sndintrf.h"
#include "state.h"
#include "timer.h"
#include "video/video_globals.h"

namespace {

constexpr int FRAMES_PER_INPUT = 3;

void quit_now(int) { machine_request_quit(); }

// The main loop from a machine reset for a number of frames; a pending state request is carried out first.
void run_frames(int frames)
{
    timer_create_oneshot(frames / double(Machine->machine_definition->frames_per_second), 0, quit_now);
    cpu_run_loop();
}

const SelftestState& board_state()
{
    static const SelftestState state = [] {
        selftest_prepare_host();
        const MachineDefinition* board = Machine->machine_definition;
        if (osd_init() != 0 || machine_emulation_init() != 0 || vh_open() != 0)
            fuzz_fail("the self-test board does not start (are its ROMs built?)");
        tilemap_system_start();
        if ((board->vh_start && board->vh_start() != 0) || sound_start() != 0)
            fuzz_fail("the self-test board's video or sound does not start");
        run_frames(4);
        return selftest_save_base();
    }();
    return state;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    size_t at = 0;
    std::vector<uint8_t> state = board_state().patched(data, size, at);
    const size_t body = state.size() - STATE_HEADER_SIZE;
    for (; at + 4 <= size; at += 4) {
        const size_t offset = (size_t(data[at]) << 16 | size_t(data[at + 1]) << 8 | data[at + 2]) % body;
        state[STATE_HEADER_SIZE + offset] = data[at + 3];
    }
    selftest_request_load(state);
    run_frames(FRAMES_PER_INPUT);
    return 0;
}

std::vector<std::vector<uint8_t>> fuzz_seeds()
{
    // The base state as it is, then with every small item zero, then all ones, then with patches over the
    // state's first 256 KB.
    const std::vector<uint8_t> as_saved = board_state().small_item_bytes();
    std::vector<uint8_t> patched = as_saved;
    for (uint32_t offset = 0; offset < 0x40000; offset += 0x1000)
        patched.insert(patched.end(), {uint8_t(offset >> 16), uint8_t(offset >> 8), uint8_t(offset), 0xa5});
    return {as_saved, std::vector<uint8_t>(as_saved.size(), 0), std::vector<uint8_t>(as_saved.size(), 0xff),
            patched};
}
