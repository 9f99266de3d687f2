// The state file over any bytes, against a registry with an item of every type on three tags. A refused load
// changes nothing; an accepted one restores exactly the file's bytes: saved again, the data part comes back
// as it was read (files marked byte-swapped are only loaded).
#include "fuzz_target.h"
#include "machine.h"
#include "state.h"
#include "support/memory_state_file.h"
#include "support/state_items.h"
#include "ui_popup.h"

#include <cstring>

namespace {

Items items;
GameDefinition game{};
RunningMachine machine{};

void passes(void (*pass)())
{
    for (int tag = 0; tag <= 2; tag++) {
        state_save_set_current_tag(tag);
        pass();
    }
    state_save_set_current_tag(0);
}

void start_registry()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    game.name = "fuzzgame";
    machine.game_definition = &game;
    machine.sound_sample_rate = 44100;
    Machine = &machine;
    state_save_reset();
    register_state_items(items);
}

MemoryStateFile saved()
{
    MemoryStateFile file;
    state_save_save_begin(file.handle());
    passes(state_save_save_continue);
    state_save_save_finish();
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    start_registry();
    items.fill(int(size % 251));
    Items before;
    std::memcpy(&before, &items, sizeof items);
    MemoryStateFile file;
    file.bytes.assign(data, data + size);
    if (state_save_load_begin(file.handle()) != 0) {
        if (std::memcmp(&before, &items, sizeof items) != 0)
            fuzz_fail("a refused load changed the state");
        return 0;
    }
    passes(state_save_load_continue);
    state_save_load_finish();
    const size_t data_size = state_save_data_size();
    if (size < STATE_HEADER_SIZE + data_size)
        fuzz_fail("a load accepted a file shorter than its data");
    MemoryStateFile again = saved();
    if (again.bytes.size() != STATE_HEADER_SIZE + data_size)
        fuzz_fail("a save of the wrong size");
    const bool swapped = data[9] & STATE_FLAG_SWAPPED;
    if (!swapped && std::memcmp(again.bytes.data() + STATE_HEADER_SIZE, data + STATE_HEADER_SIZE, data_size) != 0)
        fuzz_fail("an accepted load did not restore the file's bytes");
    return 0;
}

std::vector<std::vector<uint8_t>> fuzz_seeds()
{
    start_registry();
    items.fill(3);
    std::vector<std::vector<uint8_t>> seeds{saved().bytes};
    std::vector<uint8_t> other_game = seeds[0];
    std::memcpy(other_game.data() + 10, "othergame", 9);
    seeds.push_back(other_game);
    std::vector<uint8_t> short_file = seeds[0];
    short_file.resize(short_file.size() - 3);
    seeds.push_back(short_file);
    return seeds;
}
