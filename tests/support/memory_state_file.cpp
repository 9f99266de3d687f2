/*
 * Lets the state code read and write a byte vector through StateFile's function pointers, and runs
 * complete saves and loads over it.
 */
#include "support/memory_state_file.h"

#include "cpuexec.h"

#include <algorithm>
#include <cstring>

StateFile MemoryStateFile::handle()
{
    // The handle points back at this object, which must stay in place while the handle is used.
    return StateFile{
        this,
        [](void* self) { return static_cast<uint64_t>(static_cast<MemoryStateFile*>(self)->bytes.size()); },
        [](void* self, void* buffer, size_t length) {
            MemoryStateFile& file = *static_cast<MemoryStateFile*>(self);
            // Near the end a read is short: 8 bytes asked at position 70 of 73 give 3. position
            // must not exceed the size.
            const size_t n = std::min(length, file.bytes.size() - file.position);
            std::memcpy(buffer, file.bytes.data() + file.position, n);
            file.position += n;
            return n;
        },
        [](void* self, const void* buffer, size_t length) {
            MemoryStateFile& file = *static_cast<MemoryStateFile*>(self);
            const uint8_t* in = static_cast<const uint8_t*>(buffer);
            // Writes append and leave position alone.
            file.bytes.insert(file.bytes.end(), in, in + length);
            return length;
        },
    };
}

void save_state(MemoryStateFile& file)
{
    state_save_save_begin(file.handle());
    cpu_state_passes(state_save_save_continue);
    state_save_save_finish();
}

bool load_state(MemoryStateFile& file)
{
    file.position = 0;
    if (state_save_load_begin(file.handle()) != 0)
        return false;
    cpu_state_passes(state_save_load_continue);
    state_save_load_finish();
    return true;
}
