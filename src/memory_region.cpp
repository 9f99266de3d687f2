/*
 * Allocates, finds and frees the running machine's memory regions, which live in the fixed slot
 * array of Machine. Lookup, length and release share one search, so they agree on the slot a
 * number means. Each slot owns its block, and a null base marks it free for the next id.
 */
#include "memory_region.h"

#include "machine.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

MemoryRegion* find_region(int n)
{
    if (n < 0)
        return nullptr;
    if (n < MAX_MEMORY_REGIONS)
        return &Machine->regions[n];
    for (MemoryRegion& region : Machine->regions)
        if (region.type == static_cast<uint32_t>(n))
            return &region;
    return nullptr;
}

} // namespace

uint8_t* memory_block_alloc(uint64_t length)
{
    // Keeps the sum from wrapping where size_t has 32 bits: length 0xffffffff plus 4 would become
    // 3.
    if (length > SIZE_MAX - MEMORY_BLOCK_SPARE_BYTES)
        return nullptr;
    uint8_t* base = static_cast<uint8_t*>(malloc(size_t(length) + MEMORY_BLOCK_SPARE_BYTES));
    if (base)
        std::memset(base + length, 0, MEMORY_BLOCK_SPARE_BYTES);
    return base;
}

uint8_t* memory_region(int n)
{
    MemoryRegion* region = find_region(n);
    return region ? region->base : nullptr;
}

uint32_t memory_region_length(int n)
{
    MemoryRegion* region = find_region(n);
    return region ? region->length : 0;
}

int new_memory_region(int n, uint32_t length, uint32_t flags)
{
    MemoryRegion* region = nullptr;
    if (n < 0)
        return 1;
    if (n < MAX_MEMORY_REGIONS) {
        region = &Machine->regions[n];
    } else {
        // Ids take the first free slot without looking for an equal id; with duplicates, lookups
        // find the lowest slot.
        for (MemoryRegion& slot : Machine->regions) {
            if (!slot.base) {
                region = &slot;
                break;
            }
        }
        if (!region)
            return 1;
    }
    // A zero length still gets a distinct allocation (its spare bytes), so the slot reads as taken.
    uint8_t* base = memory_block_alloc(length);
    if (!base)
        return 1;
    // The old block goes only once the new one exists, so a failed allocation leaves the slot as
    // it was.
    free(region->base);
    region->base = base;
    region->length = length;
    if (n >= MAX_MEMORY_REGIONS) {
        region->type = static_cast<uint32_t>(n);
        region->flags = flags;
    }
    return 0;
}

void free_memory_region(int n)
{
    MemoryRegion* region = find_region(n);
    if (!region)
        return;
    free(region->base);
    *region = MemoryRegion{};
}
