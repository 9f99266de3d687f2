// Inside the memory system: table geometry, the shared handler arrays and the per-CPU records that the
// start-up code builds and the access functions read. Tests include it to look at built tables.
#pragma once

#include "machine.h"
#include "memory.h"

#include <cstdint>

// Two-level geometry of a table of address_bits on a bus of bus_bits.
struct TableGeometry {
    int shift;   // 0, 1, 2: bytes per bus word as a shift
    int lookup_bits;
    int l1_bits;
    int l2_bits;
};

constexpr TableGeometry table_geometry(int address_bits, int bus_bits)
{
    int shift = bus_bits == 8 ? 0 : bus_bits == 16 ? 1 : 2;
    int lookup_bits = address_bits - shift;
    int l1_bits = lookup_bits < 20 ? 12 : (lookup_bits + 4) / 2;
    return {shift, lookup_bits, l1_bits, lookup_bits - l1_bits};
}

// The slot of a masked address: one level-1 byte load and, inside a split block, one level-2 load.
template <int Shift, int L1, int L2>
inline uint8_t lookup_slot(const uint8_t* table, uint32_t masked_address)
{
    uint32_t index = masked_address >> Shift;
    uint8_t entry = table[index >> L2];
    if (entry >= MEMSLOT_SUBTABLE_BASE)
        entry = table[(1u << L1) + (static_cast<uint32_t>(entry - MEMSLOT_SUBTABLE_BASE) << L2) +
                      (index & ((1u << L2) - 1))];
    return entry;
}

inline uint8_t lookup_slot(const uint8_t* table, const TableGeometry& g, uint32_t masked_address)
{
    uint32_t index = masked_address >> g.shift;
    uint8_t entry = table[index >> g.l2_bits];
    if (entry >= MEMSLOT_SUBTABLE_BASE)
        entry = table[(1u << g.l1_bits) + (static_cast<uint32_t>(entry - MEMSLOT_SUBTABLE_BASE) << g.l2_bits) +
                      (index & ((1u << g.l2_bits) - 1))];
    return entry;
}

template <typename Handler>
struct HandlerSlots {
    Handler handler[HANDLER_SLOT_COUNT];
    uint32_t offset[HANDLER_SLOT_COUNT];   // subtracted from the address before the handler is called
};

// One space's handler arrays by direction and bus width; all CPUs of one bus width share them.
struct SpaceHandlers {
    HandlerSlots<ReadHandler8> read8;
    HandlerSlots<ReadHandler16> read16;
    HandlerSlots<ReadHandler32> read32;
    HandlerSlots<WriteHandler8> write8;
    HandlerSlots<WriteHandler16> write16;
    HandlerSlots<WriteHandler32> write32;
};

extern SpaceHandlers memory_handlers;
extern SpaceHandlers port_handlers;

// A byte on an 8-bit bus off the direct pages: the RAM slot read here, every other slot through its handler.
template <int L1, int L2>
inline uint8_t read_byte_off_direct_pages_d8(const uint8_t* lookup, const SpaceHandlers& space, uint32_t masked_address)
{
    const uint8_t slot = lookup_slot<0, L1, L2>(lookup, masked_address);
    if (slot == MEMSLOT_RAM)
        return memory_bank_base[MEMSLOT_RAM][masked_address];
    return space.read8.handler[slot](masked_address - space.read8.offset[slot]);
}
// Fixed 8-bit functions by slot number, for bank redirection.
extern ReadHandler8 fixed_read8_handlers[32];
extern WriteHandler8 fixed_write8_handlers[32];

struct LookupTable {
    uint8_t* lookup;   // level-1 table followed by the level-2 subtables
    int subtable_count;
    int subtable_capacity;
    uint32_t* offsets;   // offset array of the shared handler array of this space, direction and width
};

struct AddressSpaceTable {
    int cpu;
    bool is_port;
    int address_bits;
    int data_bits;
    TableGeometry geometry;
    uint32_t address_mask;
    LookupTable read;
    LookupTable write;
};

struct CpuMemoryRecord {
    uint8_t* opcode_base;
    uint8_t* ram_base;
    uint32_t ram_length;
    OpBaseHandler opbase_handler;
    AddressSpaceTable memory;
    AddressSpaceTable ports;
    uint32_t encrypted_opcode_start;   // end exclusive; 0, 0 = no range
    uint32_t encrypted_opcode_end;
};

struct BankRecord {
    bool in_use;
    uint8_t cpu;   // owner of a sparse bank; 0xff for a bank a map names
    uint32_t start_address;
    uint32_t read_start;
    uint32_t write_start;
};

struct ExternalMemoryBlock {
    uint32_t start, end;   // inclusive
    uint8_t region;
    uint8_t* data;
};

constexpr int MAX_EXTERNAL_BLOCKS = 64;

extern CpuMemoryRecord cpu_memory[MAX_CPU];
extern BankRecord bank_records[MAX_BANKS + 1];   // 1-24
extern ExternalMemoryBlock external_blocks[MAX_EXTERNAL_BLOCKS];

// State of the active CPU beyond the globals the cores read.
struct ActiveMemoryState {
    int address_bits;               // of its memory table: unmapped accesses of narrow CPUs reach RAM
    uint32_t ram_length;
    intptr_t opcode_distance;       // opcode image - RAM base, as integers
    uint32_t encrypted_opcode_start, encrypted_opcode_end;
};
extern ActiveMemoryState active_memory;

// Clears the handler arrays and fills the fixed slots.
void memory_fill_fixed_slots();

// Writes one inclusive range of slot value into a table; false when no subtable can be had.
bool lookup_fill_range(AddressSpaceTable& space, LookupTable& table, bool is_write, uint32_t start, uint32_t end,
                       int value);
