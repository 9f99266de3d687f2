// Internal to the save-state registry: the sorted records that the registration and the file passes share.
#pragma once

#include "state.h"

#include <string>
#include <vector>

struct SaveStateEntry {
    std::string name;
    SaveStateType type;
    void* data;
    unsigned count;
    int tag;
    size_t offset; // byte position in the state file, assigned when a save or load begins
};

struct SaveStateModule {
    std::string name;
    std::vector<SaveStateEntry> instance[STATE_INSTANCE_COUNT];
};

struct SaveStateFunc {
    void (*function)();
    int tag;
};

// Modules sorted by name; each instance's entries sorted by name (byte order, as strcmp).
extern std::vector<SaveStateModule> state_modules;
// Registration order; they run most recently registered first.
extern std::vector<SaveStateFunc> state_presave_funcs;
extern std::vector<SaveStateFunc> state_postload_funcs;
extern int state_current_tag;

size_t state_item_size(SaveStateType type);

inline size_t state_entry_bytes(const SaveStateEntry& entry)
{
    return state_item_size(entry.type) * entry.count;
}

// Runs the functions of the current tag, most recently registered first.
void state_run_funcs(const std::vector<SaveStateFunc>& list);

// Visits every entry in file order: modules by name, instances 0-24, entries by name.
template <typename Visit>
void state_for_each_entry(Visit visit)
{
    for (SaveStateModule& module : state_modules)
        for (int instance = 0; instance < STATE_INSTANCE_COUNT; instance++)
            for (SaveStateEntry& entry : module.instance[instance])
                visit(module, instance, entry);
}

void state_put_le32(uint8_t* out, uint32_t value);
uint32_t state_get_le32(const uint8_t* in);

// Releases the file passes' buffer and file (shutdown).
void state_file_release();
