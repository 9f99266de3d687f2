// The direct-page tables of each CPU, built from its lookups and kept in step with bank bases.
#include "memory_direct.h"

#include "cpuintrf.h"
#include "memory_tables.h"

#include <cstdlib>
#include <initializer_list>

namespace {

// What a CPU without tables (or no CPU) reads: every page goes the lookup way.
uintptr_t no_pages[DIRECT_PAGE_COUNT];

struct DirectPages {
    uintptr_t* read;
    uintptr_t* write;
};
DirectPages cpu_pages[MAX_CPU];

bool has_map(int cpu) { return cpu_memory[cpu].memory.read.lookup && cpu_memory[cpu].memory.write.lookup; }

// The entry of one level-1 value, as the access functions of the CPU's bus would serve it inline.
uintptr_t page_entry(const CpuMemoryRecord& record, const LookupTable& table, bool is_write, uint8_t slot)
{
    const AddressSpaceTable& space = record.memory;
    const uint8_t* base;
    uint32_t offset;
    if (space.data_bits == 8) {
        // Only RAM is inline on an 8-bit bus; a bank is as good while its slot keeps its own function.
        if (slot == MEMSLOT_RAM) {
            base = record.ram_base;
            offset = 0;
        } else if (slot >= MEMSLOT_BANK1 && slot <= MEMSLOT_BANK24 &&
                   (is_write ? memory_handlers.write8.handler[slot] == fixed_write8_handlers[slot]
                             : memory_handlers.read8.handler[slot] == fixed_read8_handlers[slot])) {
            base = memory_bank_base[slot];
            offset = table.offsets[slot];
        } else {
            return 0;
        }
    } else {
        if (slot < MEMSLOT_BANK1 || slot > MEMSLOT_RAM)
            return 0;
        base = slot == MEMSLOT_RAM ? record.ram_base : memory_bank_base[slot];
        offset = table.offsets[slot];
        // The lane XOR of an item must not reach into the offset's bits.
        if (offset & ((space.data_bits / 8) - 1))
            return 0;
    }
    if (!base)
        return 0;
    return reinterpret_cast<uintptr_t>(base) - offset;
}

template <typename Keep>
void fill_pages(int cpu, Keep keep)
{
    const CpuMemoryRecord& record = cpu_memory[cpu];
    const uint32_t count = 1u << record.memory.geometry.l1_bits;
    for (bool is_write : {false, true}) {
        const LookupTable& table = is_write ? record.memory.write : record.memory.read;
        uintptr_t* pages = is_write ? cpu_pages[cpu].write : cpu_pages[cpu].read;
        for (uint32_t page = 0; page < count; page++) {
            const uint8_t slot = table.lookup[page];
            if (keep(slot))
                pages[page] = slot >= MEMSLOT_SUBTABLE_BASE ? 0 : page_entry(record, table, is_write, slot);
        }
    }
}

bool allocate_pages(DirectPages& pages)
{
    if (!pages.read)
        pages.read = static_cast<uintptr_t*>(calloc(DIRECT_PAGE_COUNT, sizeof(uintptr_t)));
    if (!pages.write)
        pages.write = static_cast<uintptr_t*>(calloc(DIRECT_PAGE_COUNT, sizeof(uintptr_t)));
    return pages.read && pages.write;
}

void free_pages(DirectPages& pages)
{
    free(pages.read);
    free(pages.write);
    pages = {};
}

} // namespace

const uintptr_t* memory_direct_read = no_pages;
const uintptr_t* memory_direct_write = no_pages;

void memory_direct_rebuild()
{
    for (int cpu = 0; cpu < MAX_CPU; cpu++) {
        // Without its tables a CPU's accesses all take the lookup path, as they would without this module.
        if (!has_map(cpu) || !allocate_pages(cpu_pages[cpu])) {
            free_pages(cpu_pages[cpu]);
            continue;
        }
        fill_pages(cpu, [](uint8_t) { return true; });
    }
    if (activecpu >= 0 && activecpu < MAX_CPU)
        memory_direct_select(activecpu);
}

void memory_direct_bank_moved(int bank)
{
    for (int cpu = 0; cpu < MAX_CPU; cpu++)
        if (cpu_pages[cpu].read && has_map(cpu))
            fill_pages(cpu, [bank](uint8_t slot) { return slot == bank; });
}

void memory_direct_select(int cpu)
{
    const bool built = cpu >= 0 && cpu < MAX_CPU && cpu_pages[cpu].read;
    memory_direct_read = built ? cpu_pages[cpu].read : no_pages;
    memory_direct_write = built ? cpu_pages[cpu].write : no_pages;
}

void memory_direct_release()
{
    for (DirectPages& pages : cpu_pages)
        free_pages(pages);
    memory_direct_read = memory_direct_write = no_pages;
}
