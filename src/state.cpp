/*
 * Keeps the registry of variables and callbacks that make up a saved game. The typed registration
 * calls funnel into one function that files a variable under its module, instance and name,
 * stamped with the tag current at that moment. Sorted order fixes both the file layout and the
 * signature, so the order in which modules register has no effect on either. Presave and postload
 * functions sit in two lists and are filtered by the same tag when run. A reset empties the
 * registry and drops the file buffer laid out from it.
 */
#include "state.h"

#include "crc32.h"
#include "osdepend.h"
#include "state_registry.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

std::vector<SaveStateModule> state_modules;
std::vector<SaveStateFunc> state_presave_funcs;
std::vector<SaveStateFunc> state_postload_funcs;
int state_current_tag = 0;

namespace {

// The binary search yields either the module or the place where a new one keeps the list sorted.
// The reference holds only until the next insertion, which may move the modules.
SaveStateModule& find_or_insert_module(const char* name)
{
    auto position = std::lower_bound(state_modules.begin(), state_modules.end(), name,
        [](const SaveStateModule& module, const char* key) { return module.name.compare(key) < 0; });
    if (position != state_modules.end() && position->name == name)
        return *position;
    SaveStateModule module;
    module.name = name;
    return *state_modules.insert(position, std::move(module));
}

void register_entry(const char* module_name, int instance, const char* name, SaveStateType type, void* data,
    unsigned count)
{
    // Instance numbers index a fixed table of chains; one outside it would land in foreign memory.
    if (instance < 0 || instance >= STATE_INSTANCE_COUNT) {
        error_log_printf("Save state instance out of range (%s, %d, %s)\n", module_name, instance, name);
        return;
    }
    std::vector<SaveStateEntry>& chain = find_or_insert_module(module_name).instance[instance];
    auto position = std::lower_bound(chain.begin(), chain.end(), name,
        [](const SaveStateEntry& entry, const char* key) { return entry.name.compare(key) < 0; });
    // The first registration stays; the second one's data is neither saved nor loaded.
    if (position != chain.end() && position->name == name) {
        error_log_printf("Duplicate save state registration entry (%s, %d, %s)\n", module_name, instance, name);
        return;
    }
    // Only the pointer is kept, so the variable must stay at its address until the registry is
    // reset. Offset 0 lies inside the header, which marks the entry as not yet laid out.
    chain.insert(position, SaveStateEntry{name, type, data, count, state_current_tag, 0});
}

void register_func(std::vector<SaveStateFunc>& list, void (*function)())
{
    for (const SaveStateFunc& node : list) {
        // The same function may be registered under two tags, since each tag has its own pass.
        if (node.function == function && node.tag == state_current_tag) {
            const unsigned long long address = reinterpret_cast<uintptr_t>(function);
            error_log_printf("Duplicate save state function (%d, 0x%llx)\n", state_current_tag, address);
            std::fprintf(stderr, "Duplicate save state function (%d, 0x%llx)\n", state_current_tag, address);
            std::exit(1);
        }
    }
    try {
        list.push_back(SaveStateFunc{function, state_current_tag});
    } catch (const std::bad_alloc&) {
        error_log_printf("malloc failed in ss_register_func\n");
    }
}

// Reverses the bytes inside each item and leaves the items in order: with Size 2, 12 34 56 78
// becomes 34 12 78 56.
template <size_t Size>
void reverse_items(void* data, size_t count)
{
    uint8_t* bytes = static_cast<uint8_t*>(data);
    for (size_t i = 0; i < count; i++, bytes += Size)
        std::reverse(bytes, bytes + Size);
}

} // namespace

size_t state_item_size(SaveStateType type)
{
    switch (type) {
    case SAVESTATE_INT8:
    case SAVESTATE_UINT8:
        return 1;
    case SAVESTATE_INT16:
    case SAVESTATE_UINT16:
        return 2;
    case SAVESTATE_INT32:
    case SAVESTATE_UINT32:
    case SAVESTATE_INT:
        return 4;
    case SAVESTATE_DOUBLE:
        return 8;
    }
    // Reached only by a value outside the enum; such an entry takes no bytes in the file.
    return 0;
}

void state_run_funcs(const std::vector<SaveStateFunc>& list)
{
    for (auto node = list.rbegin(); node != list.rend(); ++node)
        if (node->tag == state_current_tag)
            node->function();
}

void state_put_le32(uint8_t* out, uint32_t value)
{
    // Shifting gives the same bytes on any host: 0x12345678 is stored as 78 56 34 12.
    for (int i = 0; i < 4; i++)
        out[i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t state_get_le32(const uint8_t* in)
{
    uint32_t value = 0;
    // Widening to unsigned before the shift keeps a top byte of 0x80 or more out of an int's sign
    // bit.
    for (int i = 0; i < 4; i++)
        value |= static_cast<uint32_t>(in[i]) << (8 * i);
    return value;
}

void state_save_register_int8(const char* module, int instance, const char* name, int8_t* data, unsigned count)
{
    register_entry(module, instance, name, SAVESTATE_INT8, data, count);
}

void state_save_register_uint8(const char* module, int instance, const char* name, uint8_t* data, unsigned count)
{
    register_entry(module, instance, name, SAVESTATE_UINT8, data, count);
}

void state_save_register_int16(const char* module, int instance, const char* name, int16_t* data, unsigned count)
{
    register_entry(module, instance, name, SAVESTATE_INT16, data, count);
}

void state_save_register_uint16(const char* module, int instance, const char* name, uint16_t* data, unsigned count)
{
    register_entry(module, instance, name, SAVESTATE_UINT16, data, count);
}

void state_save_register_int32(const char* module, int instance, const char* name, int32_t* data, unsigned count)
{
    register_entry(module, instance, name, SAVESTATE_INT32, data, count);
}

void state_save_register_uint32(const char* module, int instance, const char* name, uint32_t* data, unsigned count)
{
    register_entry(module, instance, name, SAVESTATE_UINT32, data, count);
}

void state_save_register_int(const char* module, int instance, const char* name, int* data)
{
    register_entry(module, instance, name, SAVESTATE_INT, data, 1);
}

void state_save_register_double(const char* module, int instance, const char* name, double* data, unsigned count)
{
    register_entry(module, instance, name, SAVESTATE_DOUBLE, data, count);
}

void state_save_register_func_presave(void (*function)())
{
    register_func(state_presave_funcs, function);
}

void state_save_register_func_postload(void (*function)())
{
    register_func(state_postload_funcs, function);
}

void state_save_set_current_tag(int tag)
{
    // Affects later registrations and selects which entries and functions the next pass handles;
    // entries already registered keep their tag.
    state_current_tag = tag;
}

// Hashes the shape of the registry, not its values, so files match when names, types and counts
// match. An entry "pc" of type UINT16 and count 1 adds 70 63 00, 03, 01 00 00 00. Tags are not
// part of it.
uint32_t state_save_signature()
{
    std::vector<uint8_t> text;
    auto append_name = [&](const std::string& name) {
        text.insert(text.end(), name.begin(), name.end());
        // The zero byte marks where a name ends, so "ab" followed by "c" differs from "a" followed
        // by "bc".
        text.push_back(0);
    };
    for (const SaveStateModule& module : state_modules) {
        append_name(module.name);
        for (int instance = 0; instance < STATE_INSTANCE_COUNT; instance++) {
            // Written for empty instances too, so moving an entry to another instance changes the
            // signature.
            text.push_back(static_cast<uint8_t>(instance));
            for (const SaveStateEntry& entry : module.instance[instance]) {
                append_name(entry.name);
                text.push_back(static_cast<uint8_t>(entry.type));
                uint8_t count[4];
                state_put_le32(count, entry.count);
                text.insert(text.end(), count, count + 4);
            }
        }
    }
    return crc32_of(text.data(), text.size());
}

size_t state_save_data_size()
{
    size_t bytes = 0;
    // Leaves out the header: the whole file is this plus STATE_HEADER_SIZE.
    state_for_each_entry([&](SaveStateModule&, int, SaveStateEntry& entry) { bytes += state_entry_bytes(entry); });
    return bytes;
}

void state_save_reset()
{
    state_modules.clear();
    state_presave_funcs.clear();
    state_postload_funcs.clear();
    state_current_tag = 0;
    // The buffer's offsets belong to the entries just erased, so it goes with them.
    state_file_release();
}

void state_save_after_reset()
{
}

void state_save_swap16(void* data, size_t count)
{
    reverse_items<2>(data, count);
}

void state_save_swap32(void* data, size_t count)
{
    reverse_items<4>(data, count);
}

void state_save_swap64(void* data, size_t count)
{
    reverse_items<8>(data, count);
}
