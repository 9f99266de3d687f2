// A state file held in memory, written and read back through the state registry in one pass each.
#pragma once

#include "state.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct MemoryStateFile {
    std::vector<uint8_t> bytes;
    size_t position = 0;   // where the next read starts

    StateFile handle();
};

// Saves every registered item into the file (its header names Machine->game_definition).
void save_state(MemoryStateFile& file);
// Loads the file from its start; false when the registry refuses it.
bool load_state(MemoryStateFile& file);
