// The 32 memory-region slots of the running machine and their lookup by slot number or region id.
#pragma once

#include <cstdint>

constexpr int MAX_MEMORY_REGIONS = 32;

// Zeroed bytes past the end of every region and external memory block, a margin for host code that reads a
// block's last bus word whole: the access functions and the cores take an item that would reach past a block
// a byte at a time instead. They are not part of the block: never counted in its length, never saved.
constexpr uint32_t MEMORY_BLOCK_SPARE_BYTES = 4;

// Block memory of `length` bytes plus the zeroed spare bytes; freed with free(). Null when memory is short.
uint8_t* memory_block_alloc(uint64_t length);

// Region ids (a number below 32 names a slot directly).
enum RegionId : int {
    REGION_INVALID = 0x80,
    REGION_CPU1 = 0x81, REGION_CPU2, REGION_CPU3, REGION_CPU4, REGION_CPU5, REGION_CPU6, REGION_CPU7, REGION_CPU8,
    REGION_GFX1 = 0x89, REGION_GFX2, REGION_GFX3, REGION_GFX4, REGION_GFX5, REGION_GFX6, REGION_GFX7, REGION_GFX8,
    REGION_PROMS = 0x91,
    REGION_SOUND1 = 0x92, REGION_SOUND2, REGION_SOUND3, REGION_SOUND4, REGION_SOUND5, REGION_SOUND6,
    REGION_SOUND7, REGION_SOUND8,
    REGION_USER1 = 0x9a, REGION_USER2, REGION_USER3, REGION_USER4, REGION_USER5, REGION_USER6, REGION_USER7,
    REGION_USER8,
    REGION_MAX = 0xa1,
};

// RegionFlags: the offset word of a region header.
constexpr uint32_t REGIONFLAG_WIDTH_MASK = 0x3;   // data unit 8 << n bits
constexpr uint32_t REGIONFLAG_8BIT = 0x0;
constexpr uint32_t REGIONFLAG_16BIT = 0x1;
constexpr uint32_t REGIONFLAG_32BIT = 0x2;
constexpr uint32_t REGIONFLAG_64BIT = 0x3;
constexpr uint32_t REGIONFLAG_BIGENDIAN = 0x4;
constexpr uint32_t REGIONFLAG_INVERT = 0x8;
constexpr uint32_t REGIONFLAG_DISPOSE = 0x10;
constexpr uint32_t REGIONFLAG_SOUNDONLY = 0x20;
constexpr uint32_t REGIONFLAG_ERASE = 0x80;
constexpr uint32_t REGIONFLAG_ERASE_VALUE_SHIFT = 8;
constexpr uint32_t REGIONFLAG_ERASE_VALUE_MASK = 0xff00;
constexpr uint32_t regionflag_erase_value(uint32_t value) { return (value & 0xff) << REGIONFLAG_ERASE_VALUE_SHIFT; }

struct MemoryRegion {
    uint8_t* base;     // owned by the slot; null = slot free
    uint32_t length;   // bytes
    uint32_t type;     // the region id the slot was allocated for (ids of 32 and above only)
    uint32_t flags;    // RegionFlags of its header
};

// For n < 32 slot n; otherwise the first slot whose type is n. Null / 0 when absent.
uint8_t* memory_region(int n);
uint32_t memory_region_length(int n);
// 0 on success; 1 when the allocation fails or every slot is taken. The memory is not cleared.
int new_memory_region(int n, uint32_t length, uint32_t flags);
void free_memory_region(int n);
