// The direct-page tables of each CPU, built from its lookups and kept in step with bank bases.
#include "memory_direct.h"

#include "cpuintrf.h"
#include "memory_tables.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace {

// What a CPU without tables (or no CPU) reads: every page goes the lookup way.
uintptr_t no_pages[DIRECT_PAGE_COUNT];

struct DirectPages {
    uintptr_t* read;
    uintptr_t* write;
};
DirectPages cpu_pages[MAX_CPU];

// Consecutive pages of one CPU's table that a bank serves inline, recorded at each build so that a bank
// switch rewrites only them.
struct BankRun {
    uintptr_t* first;
    uint32_t count;
    uint32_t offset;   // the bank slot's offset in that table
};
std::vector<BankRun> bank_runs[MAX_BANKS + 1];

bool has_map(int cpu) { return cpu_memory[cpu].memory.read.lookup && cpu_memory[cpu].memory.write.lookup; }

bool is_bank(int slot) { return slot >= MEMSLOT_BANK1 && slot <= MEMSLOT_BANK24; }

// Whether the access functions of the CPU's bus serve a slot inline, and the offset its memory is reached by.
bool served_inline(const CpuMemoryRecord& record, const LookupTable& table, bool is_write, uint8_t slot,
                   uint32_t& offset)
{
    const AddressSpaceTable& space = record.memory;
    if (space.data_bits == 8) {
        // Only RAM is inline on an 8-bit bus; a bank is as good while its slot keeps its own function.
        if (slot == MEMSLOT_RAM) {
            offset = 0;
            return true;
        }
        offset = table.offsets[slot];
        return is_bank(slot) && (is_write ? memory_handlers.write8.handler[slot] == fixed_write8_handlers[slot]
                                          : memory_handlers.read8.handler[slot] == fixed_read8_handlers[slot]);
    }
    if (slot < MEMSLOT_BANK1 || slot > MEMSLOT_RAM)
        return false;
    offset = table.offsets[slot];
    // The lane XOR of an item must not reach into the offset's bits.
    return !(offset & ((space.data_bits / 8) - 1));
}

uintptr_t page_entry(const uint8_t* base, uint32_t offset)
{
    return base ? reinterpret_cast<uintptr_t>(base) - offset : 0;
}

void fill_pages(int cpu)
{
    const CpuMemoryRecord& record = cpu_memory[cpu];
    const uint32_t count = 1u << record.memory.geometry.l1_bits;
    for (bool is_write : {false, true}) {
        const LookupTable& table = is_write ? record.memory.write : record.memory.read;
        uintptr_t* pages = is_write ? cpu_pages[cpu].write : cpu_pages[cpu].read;
        for (uint32_t page = 0; page < count; page++) {
            const uint8_t slot = table.lookup[page];
            uint32_t offset = 0;
            if (slot >= MEMSLOT_SUBTABLE_BASE || !served_inline(record, table, is_write, slot, offset)) {
                pages[page] = 0;
                continue;
            }
            if (slot == MEMSLOT_RAM) {
                pages[page] = page_entry(record.ram_base, offset);
                continue;
            }
            pages[page] = page_entry(memory_bank_base[slot], offset);
            std::vector<BankRun>& runs = bank_runs[slot];
            if (!runs.empty() && runs.back().first + runs.back().count == pages + page && runs.back().offset == offset)
                runs.back().count++;
            else
                runs.push_back({pages + page, 1, offset});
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

void forget_bank_runs()
{
    for (std::vector<BankRun>& runs : bank_runs)
        runs.clear();
}

} // namespace

const uintptr_t* memory_direct_read = no_pages;
const uintptr_t* memory_direct_write = no_pages;

void memory_direct_rebuild()
{
    forget_bank_runs();
    for (int cpu = 0; cpu < MAX_CPU; cpu++) {
        // Without its tables a CPU's accesses all take the lookup path, as they would without this module.
        if (!has_map(cpu) || !allocate_pages(cpu_pages[cpu])) {
            free_pages(cpu_pages[cpu]);
            continue;
        }
        fill_pages(cpu);
    }
    if (activecpu >= 0 && activecpu < MAX_CPU)
        memory_direct_select(activecpu);
}

void memory_direct_bank_moved(int bank)
{
    if (!is_bank(bank))
        return;
    for (const BankRun& run : bank_runs[bank])
        std::fill_n(run.first, run.count, page_entry(memory_bank_base[bank], run.offset));
}

void memory_direct_select(int cpu)
{
    const bool built = cpu >= 0 && cpu < MAX_CPU && cpu_pages[cpu].read;
    memory_direct_read = built ? cpu_pages[cpu].read : no_pages;
    memory_direct_write = built ? cpu_pages[cpu].write : no_pages;
}

void memory_direct_release()
{
    forget_bank_runs();
    for (DirectPages& pages : cpu_pages)
        free_pages(pages);
    memory_direct_read = memory_direct_write = no_pages;
}
