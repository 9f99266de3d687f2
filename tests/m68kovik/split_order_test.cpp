// The 32-bit bus's split of unaligned words and longs, as a device sees it: aligned accesses, most significant
// part first.
#include "memory.h"
#include "support/mapped_machine.h"

#include <gtest/gtest.h>

#include <vector>

// Declared by hand, so the parameter lists must match the definitions or the test won't link.
uint32_t m68020_read16_bus32(uint32_t address);
uint32_t m68020_read32_bus32(uint32_t address);
void m68020_write16_bus32(uint32_t address, uint32_t value);
void m68020_write32_bus32(uint32_t address, uint32_t value);

namespace {

// A multiple of 256, which makes the low byte of a device address equal to its byte offset.
constexpr uint32_t DEVICE = 0x10000;

struct BusAccess {
    char kind;   // 'r' or 'w'
    uint32_t offset;   // in bus longs from DEVICE
    uint32_t lanes;    // the byte lanes used
    bool operator==(const BusAccess&) const = default;
};
// Log shared by both device handlers; it keeps growing, so each case clears it before its access.
std::vector<BusAccess> seen;

// Every byte of the device reads as its own address's low byte.
uint32_t device_read(uint32_t offset, uint32_t mem_mask)
{
    // mem_mask has its bits set for the lanes not used, hence the complement.
    seen.push_back({'r', offset, ~mem_mask});
    // Offset 1 gives b = 4, so the full long there reads as 0x04050607.
    const uint32_t b = (offset * 4) & 0xff;
    return (b << 24 | (b + 1) << 16 | (b + 2) << 8 | (b + 3)) & ~mem_mask;
}
// The data is dropped: writes are checked for order and lanes, not for value.
void device_write(uint32_t offset, uint32_t, uint32_t mem_mask) { seen.push_back({'w', offset, ~mem_mask}); }

// The 32-bit width is what makes handler offsets count longs and gives mem_mask four lanes.
constexpr MemoryReadRange split_read[] = {{MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_32},
                                          {MAP_MARKER, map_address_bits(24)},
                                          {0x000000, 0xfff, MEMSLOT_RAM},
                                          {DEVICE, DEVICE + 0xff, device_read},
                                          {MAP_MARKER, MAP_END}};
constexpr MemoryWriteRange split_write[] = {{MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_32},
                                            {MAP_MARKER, map_address_bits(24)},
                                            {0x000000, 0xfff, MEMSLOT_RAM},
                                            {DEVICE, DEVICE + 0xff, device_write},
                                            {MAP_MARKER, MAP_END}};

class M68kovikSplitOrder : public MappedMachineTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside start would otherwise return from start alone and let SetUp carry
        // on.
        ASSERT_NO_FATAL_FAILURE(start({.cpu_type = CPU_68020, .cpu_clock = 12000000, .memory_read = split_read,
                                       .memory_write = split_write},
                                      0x1000, 3));
    }
};

struct SplitCase {
    const char* name;
    int size;
    uint32_t address;
    std::vector<BusAccess> accesses;
    uint32_t read_value;
};

// Each access is naturally aligned. The long at 1 goes out as byte 1, word 2-3 and byte 4, the
// last in the next bus long. The word at 1 takes two byte accesses although both bytes lie in one
// bus long.
const SplitCase split_cases[] = {
    {"word at 1", 2, DEVICE + 1, {{'r', 0, 0x00ff0000}, {'r', 0, 0x0000ff00}}, 0x0102},
    {"word at 3", 2, DEVICE + 3, {{'r', 0, 0x000000ff}, {'r', 1, 0xff000000}}, 0x0304},
    {"long at 1", 4, DEVICE + 1, {{'r', 0, 0x00ff0000}, {'r', 0, 0x0000ffff}, {'r', 1, 0xff000000}}, 0x01020304},
    {"long at 2", 4, DEVICE + 2, {{'r', 0, 0x0000ffff}, {'r', 1, 0xffff0000}}, 0x02030405},
    {"long at 3", 4, DEVICE + 3, {{'r', 0, 0x000000ff}, {'r', 1, 0xffff0000}, {'r', 1, 0x0000ff00}}, 0x03040506},
};

TEST_F(M68kovikSplitOrder, UnalignedReadsReachTheDeviceMostSignificantPartFirst)
{
    for (const SplitCase& c : split_cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        const uint32_t v = c.size == 2 ? m68020_read16_bus32(c.address) : m68020_read32_bus32(c.address);
        EXPECT_EQ(v, c.read_value);
        // Vector equality checks the number and order of accesses as well as their lanes.
        EXPECT_EQ(seen, c.accesses);
    }
}

TEST_F(M68kovikSplitOrder, UnalignedWritesReachTheDeviceMostSignificantPartFirst)
{
    for (const SplitCase& c : split_cases) {
        SCOPED_TRACE(c.name);
        seen.clear();
        if (c.size == 2) m68020_write16_bus32(c.address, 0xa1a2);
        else m68020_write32_bus32(c.address, 0xa1a2a3a4);
        // The table lists reads; writes must split in the same way, so only the kind changes.
        std::vector<BusAccess> expected = c.accesses;
        for (BusAccess& a : expected) a.kind = 'w';
        EXPECT_EQ(seen, expected);
    }
}

} // namespace
