// Direct pages: for every level-1 page of a CPU's memory map that RAM, ROM or a bank serves inline, the host
// address of the page's bytes, so that an access is one table load and the data. Zero where a handler, a
// redirected bank, a split page or unmapped space serves the page: those accesses take the lookup path.
//
// An entry P of a page means: the bus item at masked address a of the page lies at host address P + a, with
// the bus's byte-lane XOR applied to a (so P is the memory behind the page minus the slot's offset). The
// tables follow every change the access functions would see: table builds and installs, bank switches and
// bank redirection, and the active CPU's RAM base at each context switch.
#pragma once

#include <cstdint>
#include <cstring>

// Largest level-1 table of any layout (32 address bits on a 16- or 32-bit bus).
constexpr uint32_t DIRECT_PAGE_COUNT = 1u << 17;

// The active CPU's tables, indexed by masked address >> (bus shift + level-2 bits); never null.
extern const uintptr_t* memory_direct_read;
extern const uintptr_t* memory_direct_write;

// Rebuilds the tables of every CPU with a memory map from its lookups.
void memory_direct_rebuild();
// The pages that hold a bank follow its new base (only those: a bank switch stays cheap).
void memory_direct_bank_moved(int bank);
// Makes a CPU's tables the active ones (all-zero tables for a CPU without a map).
void memory_direct_select(int cpu);
void memory_direct_release();

// The direct entry of the page holding masked address a (0: take the lookup path), and the host address of the
// bus item at a within such a page (byte-lane XOR already applied to a).
template <int PageShift>
inline uintptr_t direct_read_page(uint32_t a)
{
    return memory_direct_read[a >> PageShift];
}
template <int PageShift>
inline uintptr_t direct_write_page(uint32_t a)
{
    return memory_direct_write[a >> PageShift];
}
inline uint8_t* direct_address(uintptr_t page, uint32_t lane_address)
{
    return reinterpret_cast<uint8_t*>(page + lane_address);
}

template <typename T>
inline T direct_load(const uint8_t* p)
{
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}
template <typename T>
inline void direct_store(uint8_t* p, T value)
{
    std::memcpy(p, &value, sizeof value);
}
