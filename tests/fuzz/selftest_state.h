// The self-test board's saved state as the board fuzz targets patch it: the host set up for the board, a base
// state saved from the running board, the spans of its small items (registers, flags, latches, bank numbers,
// counters: every item of up to 16 bytes) and a patched copy put back for loading.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct SelftestState {
    struct Span {
        size_t offset;
        size_t bytes;
    };
    std::vector<uint8_t> base;
    std::vector<Span> small_items;

    // The base state's small items in order: the seed that loads the state as it was saved.
    std::vector<uint8_t> small_item_bytes() const;
    // The base state with the small items taken from the input in order; `used` is how much it took.
    std::vector<uint8_t> patched(const uint8_t* data, size_t size, size_t& used) const;
};

// Options and machine fields for the self-test board, headless, with its ROMs and a scratch state folder.
void selftest_prepare_host();
// Saves the running board's state and reads it back with its small items.
SelftestState selftest_save_base();
// Writes a state into the slot the targets load from and asks the main loop to load it.
void selftest_request_load(const std::vector<uint8_t>& state);
