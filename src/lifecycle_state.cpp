// The lifecycle's per-game state that other parts of the core read.
#include "lifecycle.h"

#include "driver.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>

const GameDefinition* const* game_list = drivers;

int startup_error_reported = 0;
int settings_loaded = 0;
FakeFileHandle* record_file = nullptr;
FakeFileHandle* playback_file = nullptr;
int debug_active = 0;
int cheat_used = 0;

int hiscore_allowed()
{
    return record_file || playback_file || cheat_used ? 0 : 1;
}

namespace {

constexpr uint32_t TRACKING_GUARD = 0xbaadf00d;

struct TrackedBlock {
    TrackedBlock* next;
    int level;
    uint32_t guard;
};
// The memory behind the header keeps malloc's alignment.
static_assert(sizeof(TrackedBlock) % alignof(std::max_align_t) == 0);

TrackedBlock* tracked_head = nullptr;
int current_tracking_level = 0;

} // namespace

void* tracked_malloc(uint32_t size)
{
    void* raw = std::malloc(sizeof(TrackedBlock) + size_t(size));
    if (!raw)
        return nullptr;
    TrackedBlock* block = static_cast<TrackedBlock*>(raw);
    *block = {tracked_head, current_tracking_level, TRACKING_GUARD};
    // New blocks go to the front, so blocks of the current level always come before those of outer
    // levels. tracking_level_leave depends on that order.
    tracked_head = block;
    // The caller gets the memory behind the header, not the pointer malloc returned, so it must
    // not pass it to std::free.
    return block + 1;
}

void tracking_level_enter()
{
    ++current_tracking_level;
}

void tracking_level_leave()
{
    TrackedBlock* block = tracked_head;
    // Stops at the first block of an outer level, which stays allocated.
    while (block && block->level == current_tracking_level) {
        // A changed guard means the header may be overwritten, so its next pointer is not
        // followed; this block and those behind it stay on the list.
        if (block->guard != TRACKING_GUARD) {
            std::fprintf(stderr, "Can't free all memory due to memory corruption\n");
            break;
        }
        TrackedBlock* next = block->next;
        std::free(block);
        block = next;
    }
    tracked_head = block;
    --current_tracking_level;
}

int tracking_level()
{
    return current_tracking_level;
}
