// Building the per-CPU lookup tables from a game's maps, external memory, saved state, context switching,
// the setters drivers use and run-time handler installation.
#include "memory.h"

#include "cpuintrf.h"
#include "memory_direct.h"
#include "machine.h"
#include "memory_tables.h"
#include "osdepend.h"
#include "state.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

// Turns each CPU's address maps into two-level byte tables, where an entry holds either a slot
// number or the number of a subtable that splits the entry further. memory_init checks the maps of
// all CPUs, reserves the banks they name, allocates external blocks, fills the tables and
// registers saved state; each step relies on the results of those before it. memory_set_context
// then copies one CPU's record into the globals below. Handler slots, banks and external blocks
// are shared by all CPUs, while tables and masks belong to one. Run-time installation goes through
// the same fill code, and memory_shutdown releases the tables and blocks.
uint8_t* opcode_base;
uint8_t* opcode_arg_base;
// Slot value that goes with the current opcode_base. Code that makes the base stale stores a value
// here that differs from the slot under the PC, so that the next op-base check reloads it.
uint8_t opcode_entry;
uint32_t opcode_range_first_a16_d8 = OPCODE_RANGE_NONE, opcode_range_span_a16_d8 = 0;
// Indexed directly by slot number. The bank entries are shared by all CPUs, but the MEMSLOT_RAM
// entry follows the active CPU and is replaced by memory_set_context.
uint8_t* memory_bank_base[26];
uint32_t memory_address_mask;
uint8_t* memory_read_lookup;
uint8_t* memory_write_lookup;
uint32_t port_address_mask;
uint8_t* port_read_lookup;
uint8_t* port_write_lookup;
OpBaseHandler active_opbase_handler;

// Each space keeps separate slot arrays per direction and width, and all CPUs draw from them. Two
// CPUs that install the same function at the same start address therefore share one slot.
SpaceHandlers memory_handlers;
SpaceHandlers port_handlers;
// Functions behind the built-in slot numbers, used when a bank is redirected to such a slot. A
// null entry means that the slot has no function in that direction, and redirecting a bank to it
// ends the program.
ReadHandler8 fixed_read8_handlers[32];
WriteHandler8 fixed_write8_handlers[32];
CpuMemoryRecord cpu_memory[MAX_CPU];
// Sized MAX_BANKS + 1 so that a bank's slot number is its index.
BankRecord bank_records[MAX_BANKS + 1];
// Filled from the front without gaps; the first entry with null data ends the list, and the loops
// that search it stop there.
ExternalMemoryBlock external_blocks[MAX_EXTERNAL_BLOCKS];
ActiveMemoryState active_memory;

namespace {

// Links a CPU core to its address width: memory_init finds the row whose read_byte is the very
// function named by the CPU interface. A core with a new reader function needs a row here, or
// memory_init exits.
struct ReadmemBits {
    int bits;
    uint32_t (*read_byte)(uint32_t);
};

// The function is the key, so the same bit count may occur in several rows.
const ReadmemBits readmem_to_bits[] = {
    {16, mem_read_byte_a16_d8},     {20, mem_read_byte_a20_d8},     {21, mem_read_byte_a21_d8},
    {24, mem_read_byte_a24_d8},     {16, mem_read_byte_a16_d16be},  {24, mem_read_byte_a24_d16be},
    {32, mem_read_byte_a32_d16be},  {16, mem_read_byte_a16_d16le},  {17, mem_read_byte_a17_d16le},
    {24, mem_read_byte_a24_d16le},  {29, mem_read_byte_a29_d16le},  {32, mem_read_byte_a32_d16le},
    {24, mem_read_byte_a24_d32be},  {29, mem_read_byte_a29_d32be},  {32, mem_read_byte_a32_d32be},
    {26, mem_read_byte_a26_d32le},  {29, mem_read_byte_a29_d32le},  {32, mem_read_byte_a32_d32le},
    {18, mem_read_byte_a18_d32be},
};

// Shifting a 32-bit value by 32 is undefined, hence the separate case for full width. For 16 bits
// the result is 0xffff.
uint32_t full_mask(int bits) { return bits >= 32 ? 0xffffffffu : (1u << bits) - 1; }

// The code has the same form as the width field of a map's flags row, so the two compare directly.
// 0 stands for an unsupported width, which memory_init refuses.
int width_code(int data_bits) { return data_bits == 8 ? 1 : data_bits == 16 ? 2 : data_bits == 32 ? 3 : 0; }

// Any width other than 8 or 16 gives WIDTH32, so the width must have passed width_code first, as
// memory_init ensures for each space.
HandlerKind handler_kind_of_width(int data_bits)
{
    return data_bits == 8 ? HandlerKind::WIDTH8 : data_bits == 16 ? HandlerKind::WIDTH16 : HandlerKind::WIDTH32;
}

// Row classification.
template <typename Row>
bool is_end_row(const Row& row)
{
    return row.start == MAP_MARKER && row.end == MAP_END;
}
// In a flags row the end field is a word of flags and not an address, so it must be kept out of
// code that treats rows as ranges.
template <typename Row>
bool is_flags_row(const Row& row)
{
    return row.start == MAP_MARKER && row.end != MAP_END && row.end != MAP_MARKER;
}
// A row with MAP_MARKER in both fields is ordinary: it maps the single address that has the
// marker's value.
template <typename Row>
bool is_ordinary_row(const Row& row)
{
    return row.start != MAP_MARKER || row.end == MAP_MARKER;
}

// Counts the rows before the end row, flags rows included. A null map has length 0, so callers
// loop over an absent map without a check; any other map must have an end row.
template <typename Row>
size_t map_length(const Row* map)
{
    size_t n = 0;
    if (map)
        while (!is_end_row(map[n]))
            n++;
    return n;
}

// Gives -1 for a handler function, a value outside every slot range that the callers test.
template <typename Word>
int slot_of(const Word& word)
{
    return word.is_slot() ? word.slot : -1;
}

SpaceHandlers& handlers_of(const AddressSpaceTable& space) { return space.is_port ? port_handlers : memory_handlers; }

// Returns a pointer into the shared slot arrays, so the tables of all CPUs with the same width,
// space and direction write to the same offsets.
uint32_t* offsets_of(SpaceHandlers& h, bool is_write, int data_bits)
{
    if (is_write)
        return data_bits == 8 ? h.write8.offset : data_bits == 16 ? h.write16.offset : h.write32.offset;
    return data_bits == 8 ? h.read8.offset : data_bits == 16 ? h.read16.offset : h.read32.offset;
}

// A slot stores one function with one start address, so the same function installed at 0x8000 and
// at 0x9000 takes two slots, while a repeat at 0x8000 finds its old one. Slots fill from the
// front, so reaching a free one means that no match follows. Returns -1 when all are taken.
template <typename Handler>
int claim_dynamic_slot(HandlerSlots<Handler>& slots, Handler handler, uint32_t start)
{
    for (int i = MEMSLOT_DYNAMIC_FIRST; i < HANDLER_SLOT_COUNT; i++) {
        if (!slots.handler[i]) {
            slots.handler[i] = handler;
            slots.offset[i] = start;
            return i;
        }
        if (slots.handler[i] == handler && slots.offset[i] == start)
            return i;
    }
    return -1;
}

// The word's own kind picks the array, so the caller must already have checked that it matches the
// bus width. A word of any other kind gives -1, which callers report as a lack of slots.
int claim_slot(const AddressSpaceTable& space, const ReadHandlerWord& word, uint32_t start)
{
    SpaceHandlers& h = handlers_of(space);
    switch (word.kind) {
    case HandlerKind::WIDTH8: return claim_dynamic_slot(h.read8, word.handler8, start);
    case HandlerKind::WIDTH16: return claim_dynamic_slot(h.read16, word.handler16, start);
    case HandlerKind::WIDTH32: return claim_dynamic_slot(h.read32, word.handler32, start);
    default: return -1;
    }
}

int claim_slot(const AddressSpaceTable& space, const WriteHandlerWord& word, uint32_t start)
{
    SpaceHandlers& h = handlers_of(space);
    switch (word.kind) {
    case HandlerKind::WIDTH8: return claim_dynamic_slot(h.write8, word.handler8, start);
    case HandlerKind::WIDTH16: return claim_dynamic_slot(h.write16, word.handler16, start);
    case HandlerKind::WIDTH32: return claim_dynamic_slot(h.write32, word.handler32, start);
    default: return -1;
    }
}

// Returns the subtable behind a first-level entry, creating it if the entry still holds a plain
// slot. Subtables follow the first level in one allocation: number 2 starts at (1 << l1_bits) + 2
// * l2_size. The realloc may move everything, so earlier pointers into the table, the current
// lookup globals among them, are stale after a call. Returns null when the subtables or the memory
// run out.
uint8_t* ensure_subtable(const AddressSpaceTable& space, LookupTable& table, uint32_t l1_index)
{
    const TableGeometry& g = space.geometry;
    uint32_t l2_size = 1u << g.l2_bits;
    uint8_t entry = table.lookup[l1_index];
    if (entry < MEMSLOT_SUBTABLE_BASE) {
        int k = table.subtable_count;
        if (k >= MAX_SUBTABLES - 1)
            printf("error: ran out of memory subtables\n");
        if (k >= MAX_SUBTABLES)
            return nullptr;
        // Space grows by up to eight subtables at a time, so most new subtables need no realloc.
        if (table.subtable_count == table.subtable_capacity) {
            int capacity = std::min(table.subtable_capacity + 8, MAX_SUBTABLES);
            size_t bytes = (size_t{1} << g.l1_bits) + static_cast<size_t>(capacity) * l2_size;
            // The result goes to a separate variable because a failed realloc leaves the old block
            // alive; table.lookup then still points to a valid table that can be freed later.
            uint8_t* grown = static_cast<uint8_t*>(realloc(table.lookup, bytes));
            if (!grown) {
                printf("error: ran out of memory allocating memory subtable\n");
                return nullptr;
            }
            table.lookup = grown;
            table.subtable_capacity = capacity;
        }
        // The new subtable starts as a copy of the entry it replaces, so addresses outside the
        // range being written keep their slot.
        memset(table.lookup + (size_t{1} << g.l1_bits) + static_cast<size_t>(k) * l2_size, entry, l2_size);
        // Entries are single bytes, so MEMSLOT_SUBTABLE_BASE plus the highest subtable number must
        // not exceed 255.
        table.lookup[l1_index] = static_cast<uint8_t>(MEMSLOT_SUBTABLE_BASE + k);
        table.subtable_count++;
        entry = table.lookup[l1_index];
    }
    return table.lookup + (size_t{1} << g.l1_bits) + static_cast<size_t>(entry - MEMSLOT_SUBTABLE_BASE) * l2_size;
}

// Ranges served at RAM base + address need the region to reach their end.
bool range_has_memory(const CpuMemoryRecord& record, uint32_t end) { return end < record.ram_length; }

// Returns the block of this CPU that contains the address, both bounds included, or null if the
// address belongs to the region or to nothing.
const ExternalMemoryBlock* block_holding(int cpu, uint32_t address)
{
    for (const ExternalMemoryBlock& block : external_blocks) {
        if (!block.data)
            break;
        if (block.region == REGION_CPU1 + cpu && block.start <= address && address <= block.end)
            return &block;
    }
    return nullptr;
}

// Resolves a memory row's handler word into a slot value and writes the range.
template <typename Word>
bool memory_install_range(int cpu, bool is_write, uint32_t start, uint32_t end, const Word& word)
{
    CpuMemoryRecord& record = cpu_memory[cpu];
    AddressSpaceTable& space = record.memory;
    int value;
    if (word.is_slot()) {
        value = word.slot;
        // memory_set_context depends on this conversion: it uses MEMSLOT_ROM as an opcode entry
        // that no read table can contain.
        if (!is_write && (value == MEMSLOT_ROM || value == MEMSLOT_RAMROM))
            value = MEMSLOT_RAM;
        // In a wide space, RAM beyond the region cannot be reached as RAM base + address, so it is
        // served through a bank. With a 0x100000-byte region, a RAM row at 0x200000 takes a free
        // bank whose base then points to the memory behind 0x200000.
        if (value == MEMSLOT_RAM && space.address_bits > 20 && start >= record.ram_length) {
            int bank = 0;
            for (int b = 1; b <= MAX_BANKS; b++) {
                BankRecord& r = bank_records[b];
                // The second test lets the read row and the write row of one area share a bank.
                // Banks are taken in ascending order, so such a match comes before the first free
                // bank. Banks named in maps carry cpu 0xff and match no CPU.
                if (!r.in_use || (r.cpu == cpu && r.start_address == start)) {
                    bank = b;
                    break;
                }
            }
            if (!bank) {
                printf("cpu #%d: ran out of banks for sparse memory regions!\n", cpu);
                return false;
            }
            // The two start fields are carried over because lookup_fill_range sets just the one
            // for the direction being written.
            bank_records[bank] = {true, static_cast<uint8_t>(cpu), start, bank_records[bank].read_start,
                                  bank_records[bank].write_start};
            value = bank;
        }
        // In a wide space this catches a row that starts inside the region but runs past its end:
        // it was not turned into a bank, and RAM base + address would leave the region. Empty
        // ranges write nothing and pass.
        if ((value == MEMSLOT_RAM || value == MEMSLOT_RAMROM) && start <= end && !range_has_memory(record, end)) {
            printf("cpu #%d: memory range %08x-%08x lies beyond its region\n", cpu, start, end);
            return false;
        }
    } else {
        value = claim_slot(space, word, start);
        if (value < 0) {
            printf("cpu #%d: ran out of memory handler slots\n", cpu);
            return false;
        }
    }
    if (!lookup_fill_range(space, is_write ? space.write : space.read, is_write, start, end, value))
        return false;
    // Points the bank at the memory behind its start, replacing any base set before. A driver that
    // wants another base must call memory_set_bank_base after the installation.
    if (value >= MEMSLOT_BANK1 && value <= MEMSLOT_BANK24)
        memory_bank_base[value] = memory_get_pointer(cpu, start);
    return true;
}

// Ports have no memory behind them, so unlike memory_install_range this chooses no bank for sparse
// ranges and sets no bank base.
template <typename Word>
bool port_install_range(int cpu, bool is_write, uint32_t start, uint32_t end, const Word& word)
{
    AddressSpaceTable& space = cpu_memory[cpu].ports;
    int value = word.is_slot() ? word.slot : claim_slot(space, word, start);
    if (value < 0) {
        printf("cpu #%d: ran out of port handler slots\n", cpu);
        return false;
    }
    return lookup_fill_range(space, is_write ? space.write : space.read, is_write, start, end, value);
}

// Starts a space with first-level tables in which every entry is unmapped; space for subtables is
// added on demand. If the second allocation fails, the first table stays in the record for
// memory_shutdown to free.
bool init_space(AddressSpaceTable& space, int cpu, bool is_port, int address_bits, int data_bits)
{
    space.cpu = cpu;
    space.is_port = is_port;
    space.address_bits = address_bits;
    space.data_bits = data_bits;
    space.geometry = table_geometry(address_bits, data_bits);
    // Starts at full width; apply_address_bits may later narrow it.
    space.address_mask = full_mask(address_bits);
    SpaceHandlers& h = handlers_of(space);
    size_t l1_size = size_t{1} << space.geometry.l1_bits;
    for (bool is_write : {false, true}) {
        LookupTable& table = is_write ? space.write : space.read;
        table = LookupTable{};
        table.offsets = offsets_of(h, is_write, data_bits);
        table.lookup = static_cast<uint8_t*>(malloc(l1_size));
        if (!table.lookup) {
            printf(is_write ? "cpu #%d couldn't allocate write table\n" : "cpu #%d couldn't allocate read table\n", cpu);
            return false;
        }
        memset(table.lookup, MEMSLOT_UNMAPPED, l1_size);
    }
    return true;
}

// ---- map checks ----

const char* const memory_read_messages[] = {"cpu #%d has port handlers in place of memory read handlers!\n",
                                            "cpu #%d has memory write handlers in place of memory read handlers!\n",
                                            "cpu #%d uses wrong data width memory handlers! (width = %d, memory = %08x)\n"};
const char* const memory_write_messages[] = {"cpu #%d has port handlers in place of memory write handlers!\n",
                                             "cpu #%d has memory read handlers in place of memory write handlers!\n",
                                             "cpu #%d uses wrong data width memory handlers! (width = %d, memory = %08x)\n"};
const char* const port_read_messages[] = {"cpu #%d has memory handlers in place of I/O read handlers!\n",
                                          "cpu #%d has port write handlers in place of port read handlers!\n",
                                          "cpu #%d uses wrong data width port handlers! (width = %d, memory = %08x)\n"};
const char* const port_write_messages[] = {"cpu #%d has memory handlers in place of I/O write handlers!\n",
                                           "cpu #%d has port read handlers in place of port write handlers!\n",
                                           "cpu #%d uses wrong data width port handlers! (width = %d, memory = %08x)\n"};

// Looks at the first row alone: a map that does not begin with a flags row passes unchecked here
// and is left to check_rows. The messages must be ordered as wrong space, wrong direction, wrong
// width, since the third takes more arguments than the others.
template <typename Row>
bool check_flags_row(const Row* map, int cpu, int data_bits, uint32_t kind, uint32_t direction,
                     const char* const messages[3])
{
    if (!map || !is_flags_row(map[0]))
        return true;
    uint32_t flags = map[0].end;
    if (!(flags & kind)) {
        printf(messages[0], cpu);
        return false;
    }
    if (!(flags & direction)) {
        printf(messages[1], cpu);
        return false;
    }
    if (static_cast<int>(flags & MAP_WIDTH_MASK) != width_code(data_bits)) {
        printf(messages[2], cpu, data_bits, flags);
        return false;
    }
    return true;
}

// A row must lie inside the table's address space, name a slot that serves something, and carry a handler
// of the bus width. ROM and RAMROM differ from RAM only in their writes: memory reads turn them into RAM,
// while a port read table would keep them, and there they have no function.
template <typename Word>
bool check_row(const AddressSpaceTable& space, uint32_t start, uint32_t end, const Word& handler, const char* where)
{
    // An empty range is accepted because lookup_fill_range writes nothing for it.
    if (end < start)
        return true;
    if constexpr (std::is_same_v<Word, ReadHandlerWord>) {
        if (space.is_port && handler.is_slot() && (handler.slot == MEMSLOT_ROM || handler.slot == MEMSLOT_RAMROM)) {
            printf("cpu #%d: %s range %08x-%08x names slot %d, which no port read serves\n", space.cpu, where, start,
                   end, handler.slot);
            return false;
        }
    }
    // Also keeps the table index within the first level. On a 16-bit space an end of 0xffff passes
    // and 0x10000 fails. The full width counts here, not a mask narrowed by the map.
    if (end > full_mask(space.address_bits)) {
        printf("cpu #%d: %s range %08x-%08x lies outside its %d-bit address space\n", space.cpu, where, start, end,
               space.address_bits);
        return false;
    }
    // Relies on the numeric order of the slot constants, with the servable ones running from
    // MEMSLOT_BANK1 to MEMSLOT_NOP.
    if (handler.is_slot()) {
        if (handler.slot < MEMSLOT_BANK1 || handler.slot > MEMSLOT_NOP) {
            printf("cpu #%d: %s range %08x-%08x names slot %d, which serves nothing\n", space.cpu, where, start, end,
                   handler.slot);
            return false;
        }
    } else if (handler.kind != handler_kind_of_width(space.data_bits)) {
        printf("cpu #%d: %s range %08x-%08x has a handler of another width than the %d-bit bus\n", space.cpu, where,
               start, end, space.data_bits);
        return false;
    }
    return true;
}

// Stops at the first bad row, after check_row has printed the reason. Flags rows are skipped, as
// their end field would look like an address.
template <typename Row>
bool check_rows(const Row* map, const AddressSpaceTable& space, const char* map_name)
{
    size_t n = map_length(map);
    for (size_t i = 0; i < n; i++)
        if (is_ordinary_row(map[i]) && !check_row(space, map[i].start, map[i].end, map[i].handler, map_name))
            return false;
    return true;
}

// Must run for the maps of all CPUs before any table is built. Otherwise a sparse RAM row could be
// given a bank that a later row or another CPU names explicitly.
template <typename Row>
void reserve_named_banks(const Row* map)
{
    size_t n = map_length(map);
    for (size_t i = 0; i < n; i++) {
        int slot = slot_of(map[i].handler);
        if (is_ordinary_row(map[i]) && slot >= MEMSLOT_BANK1 && slot <= MEMSLOT_BANK24) {
            bank_records[slot].in_use = true;
            // Not a real CPU number, so memory_install_range cannot take this bank for a sparse
            // area of its own.
            bank_records[slot].cpu = 0xff;
        }
    }
}

// ---- external memory ----

template <typename Row>
bool row_needs_memory(const Row& row, bool wide)
{
    // Decides by how the row is served. Banks and the RAM-type slots read or write memory
    // directly; in a wide space everything but NOP counts, handler functions included, since their
    // slot is -1 here.
    int slot = slot_of(row.handler);
    if (slot >= MEMSLOT_BANK1 && slot <= MEMSLOT_RAMROM)
        return true;
    // Row types without a base field skip this test at compile time. A row with one hands a memory
    // pointer to the driver, so memory must exist even if a function serves the accesses.
    if constexpr (requires { row.base; })
        if (row.base)
            return true;
    return wide && slot != MEMSLOT_NOP;
}

// Repeatedly takes the lowest row ending at or above the limit, grows it over rows that overlap or
// touch it, and allocates the result as one block. With a 0x10000-byte region in a wide space,
// rows 200000-20ffff, 210000-21ffff and 400000-400fff give the blocks 200000-21ffff and
// 400000-400fff. block_count runs on across CPUs, as they share the list.
bool allocate_external_blocks(int cpu, const MachineCpu& slot, int& block_count)
{
    const CpuMemoryRecord& record = cpu_memory[cpu];
    bool wide = record.memory.address_bits > 20;
    // 64 bits wide so that a block ending at 0xffffffff gives a limit above every possible row
    // end, which ends the loop.
    uint64_t limit = record.ram_length;
    for (;;) {
        bool found = false;
        uint32_t lowest = 0;
        auto consider = [&](const auto* map) {
            size_t n = map_length(map);
            for (size_t i = 0; i < n; i++) {
                const auto& row = map[i];
                if (is_ordinary_row(row) && row.end >= limit && row_needs_memory(row, wide) &&
                    (!found || row.start < lowest)) {
                    lowest = row.start;
                    found = true;
                }
            }
        };
        consider(slot.memory_read);
        consider(slot.memory_write);
        if (!found)
            return true;
        uint32_t end = lowest;
        // Rows come in any order, so one that did not touch the block in this pass may do so after
        // a later row has extended it. The passes repeat until one changes nothing.
        for (bool grew = true; grew;) {
            grew = false;
            auto extend = [&](const auto* map) {
                size_t n = map_length(map);
                for (size_t i = 0; i < n; i++) {
                    const auto& row = map[i];
                    if (is_ordinary_row(row) && row.end >= limit && row_needs_memory(row, wide) &&
                        row.start <= static_cast<uint64_t>(end) + 1 && end < row.end) {
                        end = row.end;
                        grew = true;
                    }
                }
            };
            extend(slot.memory_read);
            extend(slot.memory_write);
        }
        // Keeps the last array entry free, since its null data is what ends the list for the
        // search loops.
        if (block_count >= MAX_EXTERNAL_BLOCKS - 1) {
            printf("cpu #%d: too many external memory blocks\n", cpu);
            return false;
        }
        uint64_t size = static_cast<uint64_t>(end) - lowest + 1;
        // memory_shutdown releases the block with free, so the allocator must return memory that
        // free accepts.
        uint8_t* data = memory_block_alloc(size);
        if (data)
            std::memset(data, 0, size_t(size));
        if (!data) {
            printf("malloc(%d) failed (lowest: %x - end: %x)\n", static_cast<int>(size), lowest, end);
            return false;
        }
        external_blocks[block_count++] = {lowest, end, static_cast<uint8_t>(REGION_CPU1 + cpu), data};
        // Rows inside the new block now end below the limit and are not considered again, so each
        // round moves upwards.
        limit = static_cast<uint64_t>(end) + 1;
    }
}

// ---- tables ----

template <typename Row>
void apply_address_bits(const Row* map, AddressSpaceTable& space)
{
    size_t n = map_length(map);
    for (size_t i = 0; i < n; i++) {
        if (is_flags_row(map[i]) && (map[i].end & MAP_FLAG_ADDRESS_BITS)) {
            // The low byte holds the bit count: 20 gives a shift of 12 and a mask of 0xfffff. The
            // & 31 keeps the shift defined when the count is 0 or 32, both of which give the full
            // mask. The mask is computed afresh each time, so the last such row applied, with the
            // write map after the read map, decides.
            uint32_t bits = map[i].end & 0xff;
            // A map may narrow its CPU's address space, never widen it past the table.
            space.address_mask = (0xffffffffu >> ((32 - bits) & 31)) & full_mask(space.address_bits);
        }
    }
}

bool build_memory_tables(int cpu, const MachineCpu& slot)
{
    AddressSpaceTable& space = cpu_memory[cpu].memory;
    apply_address_bits(slot.memory_read, space);
    for (size_t i = map_length(slot.memory_read); i-- > 0;) {
        const MemoryReadRange& row = slot.memory_read[i];
        if (is_ordinary_row(row) && !memory_install_range(cpu, false, row.start, row.end, row.handler))
            return false;
    }
    apply_address_bits(slot.memory_write, space);
    for (size_t i = map_length(slot.memory_write); i-- > 0;) {
        const MemoryWriteRange& row = slot.memory_write[i];
        if (!is_ordinary_row(row))
            continue;
        if (!memory_install_range(cpu, true, row.start, row.end, row.handler))
            return false;
        // Gives the driver's variable a pointer to the memory behind the range, even when a
        // handler function receives the writes.
        if (row.base)
            *row.base = memory_get_pointer(cpu, row.start);
        if (row.size)
            *row.size = row.end - row.start + 1;
    }
    return true;
}

// Same last-to-first order as for memory, so the earlier row wins here too.
bool build_port_tables(int cpu, const MachineCpu& slot)
{
    AddressSpaceTable& space = cpu_memory[cpu].ports;
    apply_address_bits(slot.port_read, space);
    for (size_t i = map_length(slot.port_read); i-- > 0;) {
        const PortReadRange& row = slot.port_read[i];
        if (is_ordinary_row(row) && !port_install_range(cpu, false, row.start, row.end, row.handler))
            return false;
    }
    apply_address_bits(slot.port_write, space);
    for (size_t i = map_length(slot.port_write); i-- > 0;) {
        const PortWriteRange& row = slot.port_write[i];
        if (is_ordinary_row(row) && !port_install_range(cpu, true, row.start, row.end, row.handler))
            return false;
    }
    return true;
}

// ---- saved state ----

constexpr uint8_t LANE_UNSET = 0, LANE_SAVED = 1, LANE_NOT_SAVED = 2;

// A stretch of addresses, both ends included, with one verdict from the read map and one from the
// write map. It is saved if either verdict is LANE_SAVED.
struct StateInterval {
    uint32_t start, end;
    uint8_t read_lane, write_lane;
};

// Adds [start, end]; each lane the new interval sets (non-zero) replaces the old one.
void add_interval(std::vector<StateInterval>& list, uint32_t start, uint32_t end, uint8_t read_lane,
                  uint8_t write_lane)
{
    // Expects a sorted list without overlaps and leaves one. Adding 40-7f with the read lane set
    // to not saved to a list holding 00-ff saved in both lanes gives 00-3f unchanged, 40-7f with
    // just its write lane saved, and 80-ff unchanged.
    std::vector<StateInterval> result;
    uint64_t cursor = start;   // first address of [start, end] not yet covered
    for (const StateInterval& old : list) {
        if (old.end < start || old.start > end) {
            // The first old interval beyond the new one: whatever remains of the new range goes in
            // before it, which keeps the list sorted.
            if (old.start > end && cursor <= end) {
                result.push_back({static_cast<uint32_t>(cursor), end, read_lane, write_lane});
                cursor = static_cast<uint64_t>(end) + 1;
            }
            result.push_back(old);
            continue;
        }
        if (old.start < start)
            result.push_back({old.start, start - 1, old.read_lane, old.write_lane});
        uint32_t overlap_start = std::max(old.start, start);
        uint32_t overlap_end = std::min(old.end, end);
        if (cursor < overlap_start)
            result.push_back({static_cast<uint32_t>(cursor), overlap_start - 1, read_lane, write_lane});
        // LANE_UNSET is 0, so a lane that the new interval does not set keeps its old verdict.
        result.push_back({overlap_start, overlap_end, read_lane ? read_lane : old.read_lane,
                          write_lane ? write_lane : old.write_lane});
        // Widened to 64 bits because an overlap ending at 0xffffffff would otherwise wrap the
        // cursor to 0.
        cursor = static_cast<uint64_t>(overlap_end) + 1;
        if (old.end > end)
            result.push_back({end + 1, old.end, old.read_lane, old.write_lane});
    }
    if (cursor <= end)
        result.push_back({static_cast<uint32_t>(cursor), end, read_lane, write_lane});
    list.swap(result);
}

// Holds the largest range in any map that names the bank, and the last CPU that named it, whose
// bus width is used for registration.
struct BankStateRecord {
    uint32_t size;
    int cpu;
};

// Memory is registered in words of its bus width: a file from a host of the other byte order is then
// swapped word by word on load.
void register_bus_words(const char* module, int instance, const char* name, uint8_t* data, uint64_t bytes,
                        int data_bits)
{
    // The counts are elements, not bytes: 0x1000 bytes become 0x800 words on a 16-bit bus and
    // 0x400 on a 32-bit one.
    if (data_bits == 8)
        state_save_register_uint8(module, instance, name, data, static_cast<unsigned>(bytes));
    else if (data_bits == 16)
        state_save_register_uint16(module, instance, name, reinterpret_cast<uint16_t*>(data),
                                   static_cast<unsigned>(bytes / 2));
    else
        state_save_register_uint32(module, instance, name, reinterpret_cast<uint32_t*>(data),
                                   static_cast<unsigned>(bytes / 4));
}

// Registers one span of a run that lies in a single block of memory.
void register_memory_span(int cpu, uint32_t start, uint32_t end, int data_bits)
{
    // The address range is part of the saved entry's name, so a change to a map that moves or
    // splits a run also changes the names in the state.
    char name[32];
    snprintf(name, sizeof(name), "%08x-%08x", start, end);
    register_bus_words("memory", cpu, name, memory_get_pointer(cpu, start), static_cast<uint64_t>(end) - start + 1,
                       data_bits);
}

// A run is split where its memory changes from the region to an external block or between blocks, and
// addresses with no memory behind them are left out.
void register_memory_run(int cpu, uint32_t start, uint32_t end, int data_bits)
{
    const CpuMemoryRecord& record = cpu_memory[cpu];
    // 64 bits wide, so a run ending at 0xffffffff still ends the loop.
    uint64_t a = start;
    while (a <= end) {
        // Blocks are asked before the region, the same precedence as in memory_get_pointer, so
        // each span is contiguous in memory.
        const ExternalMemoryBlock* block = block_holding(cpu, static_cast<uint32_t>(a));
        uint64_t span_end;
        if (block) {
            span_end = std::min<uint64_t>(end, block->end);
        } else if (a < record.ram_length) {
            span_end = std::min<uint64_t>(end, record.ram_length - 1);
            // The region span stops where a block of this CPU begins.
            for (const ExternalMemoryBlock& b : external_blocks) {
                if (!b.data)
                    break;
                if (b.region == REGION_CPU1 + cpu && b.start > a && b.start <= span_end)
                    span_end = b.start - 1;
            }
        } else {
            // No memory at this address: jump to the next block of this CPU inside the run or, if
            // there is none, just past its end.
            uint64_t next = static_cast<uint64_t>(end) + 1;
            for (const ExternalMemoryBlock& b : external_blocks) {
                if (!b.data)
                    break;
                if (b.region == REGION_CPU1 + cpu && b.start > a && b.start < next)
                    next = b.start;
            }
            a = next;
            continue;
        }
        register_memory_span(cpu, static_cast<uint32_t>(a), static_cast<uint32_t>(span_end), data_bits);
        a = span_end + 1;
    }
}

template <typename Row>
void add_state_rows(std::vector<StateInterval>& list, const Row* map, bool is_write, int cpu,
                    BankStateRecord banks[MAX_BANKS + 1])
{
    size_t n = map_length(map);
    // Last to first, as in build_memory_tables, so overlapping rows give the verdict of the row
    // that really serves the address.
    for (size_t i = n; i-- > 0;) {
        const Row& row = map[i];
        if (!is_ordinary_row(row) || row.end < row.start)
            continue;
        // This is the slot written in the map, not the bank that memory_install_range may have
        // chosen. Sparse RAM therefore counts as RAM here and is saved under its address.
        int slot = slot_of(row.handler);
        uint8_t lane;
        if (slot == MEMSLOT_RAM || slot == MEMSLOT_RAMROM)
            lane = LANE_SAVED;
        else if (slot < 0) {
            // A handler function's range normally holds no state of its own, but a row with a base
            // pointer shares its memory with the driver, so that memory is saved.
            lane = LANE_NOT_SAVED;
            if constexpr (requires { row.base; })
                if (row.base)
                    lane = LANE_SAVED;
        } else
            lane = LANE_NOT_SAVED;
        add_interval(list, row.start, row.end, is_write ? LANE_UNSET : lane, is_write ? lane : LANE_UNSET);
        // Bank contents are kept out of the address list, since the bank's base decides which
        // memory it shows; the bank is registered on its own by register_saved_state.
        if (slot >= MEMSLOT_BANK1 && slot <= MEMSLOT_BANK24) {
            uint32_t size = row.end - row.start + 1;
            banks[slot].size = std::max(banks[slot].size, size);
            banks[slot].cpu = cpu;
        }
    }
}

// Builds one interval list per CPU, read rows first and write rows second, then registers each
// unbroken run of saved intervals. Needs the finished tables, because bank bases and block
// pointers are read here.
void register_saved_state()
{
    BankStateRecord banks[MAX_BANKS + 1] = {};
    for (int cpu = 0; cpu < cpu_count; cpu++) {
        const MachineCpu& slot = Machine->machine_definition->cpu[cpu];
        const CpuMemoryRecord& record = cpu_memory[cpu];
        std::vector<StateInterval> list;
        int bits = record.memory.address_bits;
        // Spaces of up to 20 bits start with the region saved and let rows take parts out; wider
        // ones save just what their rows ask for. The length is cut to the address space: a
        // 0x20000-byte region on a 16-bit CPU gives 0000-ffff.
        if (bits <= 20) {
            uint64_t length = std::min<uint64_t>(record.ram_length, uint64_t{1} << bits);
            if (length > 0)
                list.push_back({0, static_cast<uint32_t>(length - 1), LANE_SAVED, LANE_SAVED});
        }
        add_state_rows(list, slot.memory_read, false, cpu, banks);
        add_state_rows(list, slot.memory_write, true, cpu, banks);
        size_t i = 0;
        while (i < list.size()) {
            if (list[i].read_lane != LANE_SAVED && list[i].write_lane != LANE_SAVED) {
                i++;
                continue;
            }
            uint32_t run_start = list[i].start, run_end = list[i].end;
            size_t j = i + 1;
            // Adjacent saved intervals are joined even if they differ in which lane is saved, so
            // the split made by the rows does not show in the registered runs.
            while (j < list.size() && list[j].start == static_cast<uint64_t>(run_end) + 1 &&
                   (list[j].read_lane == LANE_SAVED || list[j].write_lane == LANE_SAVED))
                run_end = list[j++].end;
            register_memory_run(cpu, run_start, run_end, record.memory.data_bits);
            i = j;
        }
    }
    for (int bank = 1; bank <= MAX_BANKS; bank++) {
        // Skips banks that no map names and banks without memory. For the others the base in force
        // at this moment is registered, which is the one that table building set.
        if (!banks[bank].size || !memory_bank_base[bank])
            continue;
        register_bus_words("bank", bank, "ram", memory_bank_base[bank], banks[bank].size,
                           cpu_memory[banks[bank].cpu].memory.data_bits);
    }
}

// A fill may have moved the active CPU's table through realloc, leaving the globals pointing at
// freed memory. Other CPUs need nothing, as memory_set_context loads their pointers when they
// become active.
void refresh_current_lookups(int cpu)
{
    if (cpu != activecpu)
        return;
    const CpuMemoryRecord& record = cpu_memory[cpu];
    memory_read_lookup = record.memory.read.lookup;
    memory_write_lookup = record.memory.write.lookup;
    port_read_lookup = record.ports.read.lookup;
    port_write_lookup = record.ports.write.lookup;
}

// A null read table means that memory_init has not set up this CPU or that memory_shutdown has
// run. Callers do nothing on false, so a wrong index leaves just a log line.
bool cpu_index_valid(int cpu, const char* function)
{
    if (cpu >= 0 && cpu < MAX_CPU && cpu_memory[cpu].memory.read.lookup)
        return true;
    error_log_printf("%s() called for invalid cpu num!\n", function);
    return false;
}

} // namespace

// Writes unaligned ends into subtables and whole first-level entries directly. With shift 0 and
// l2_bits 4, the range 123-256 gives s1=12, s2=3, e1=25, e2=6, all in hex: subtable 12 is filled
// from 3 to f, subtable 25 from 0 to 6, and first-level entries 13 to 24 in one go. On false, part
// of the range may already have been written.
bool lookup_fill_range(AddressSpaceTable& space, LookupTable& table, bool is_write, uint32_t start, uint32_t end,
                       int value)
{
    if (end < start)
        return true;
    // The RAM-type slots address memory from the RAM base and need no start. Any other slot has
    // one offset per space, direction and width, so a slot used for two ranges keeps the start of
    // the one written last.
    if (value != MEMSLOT_RAM && value != MEMSLOT_ROM && value != MEMSLOT_RAMROM)
        table.offsets[value] = start;
    // Kept per direction, because a bank's read and write ranges may start at different addresses;
    // the bank handler setters compute their offsets from these.
    if (value >= MEMSLOT_BANK1 && value <= MEMSLOT_BANK24)
        (is_write ? bank_records[value].write_start : bank_records[value].read_start) = start;
    const TableGeometry& g = space.geometry;
    uint32_t l2_mask = (1u << g.l2_bits) - 1;
    uint32_t s1 = start >> (g.shift + g.l2_bits), s2 = (start >> g.shift) & l2_mask;
    uint32_t e1 = end >> (g.shift + g.l2_bits), e2 = (end >> g.shift) & l2_mask;
    uint8_t v = static_cast<uint8_t>(value);
    // The start lies inside a first-level entry, so the part of that entry below it must keep its
    // slot.
    if (s2 != 0) {
        uint8_t* sub = ensure_subtable(space, table, s1);
        if (!sub)
            return false;
        // Start and end share an entry, so one subtable holds the whole range.
        if (s1 == e1) {
            memset(sub + s2, v, e2 - s2 + 1);
            return true;
        }
        memset(sub + s2, v, l2_mask - s2 + 1);
        s1++;
    }
    if (e2 != l2_mask) {
        // This call may move the table, so the subtable pointer from the first step must not be
        // used after it.
        uint8_t* sub = ensure_subtable(space, table, e1);
        if (!sub)
            return false;
        memset(sub, v, e2 + 1);
        // Nothing is left between the two ends. Returning here also keeps the decrement below from
        // wrapping when e1 is 0.
        if (e1 == s1)
            return true;
        e1--;
    }
    // These entries are covered completely, so the slot goes straight into the first level and
    // replaces any reference to a subtable.
    if (e1 >= s1)
        memset(table.lookup + s1, v, e1 - s1 + 1);
    return true;
}

// Returns 1 on success and 0 on failure. After a failure the tables and blocks allocated so far
// stay in the records, where memory_shutdown finds and frees them.
int memory_init()
{
    memory_direct_release();
    memory_fill_fixed_slots();
    // Drops the old table pointers without freeing them, so memory_shutdown must have run before a
    // second initialisation.
    for (CpuMemoryRecord& record : cpu_memory)
        record = CpuMemoryRecord{};
    const MachineDefinition* machine = Machine->machine_definition;
    for (int cpu = 0; cpu < cpu_count; cpu++) {
        const MachineCpu& slot = machine->cpu[cpu];
        int type_word = slot.cpu_type;
        const CpuInterface* intf = cputype_interface(type_word);
        int address_bits = 0;
        for (const ReadmemBits& row : readmem_to_bits)
            if (intf && row.read_byte == intf->read_byte)
                address_bits = row.bits;
        // A CPU type without an interface ends here as well, because the search above then finds
        // no width; below this point intf is not null.
        if (!address_bits) {
            printf("CPU #%d memory handlers don't have a table entry in readmem_to_bits!\n", cpu);
            exit(1);
        }
        CpuMemoryRecord& record = cpu_memory[cpu];
        record.ram_base = memory_region(REGION_CPU1 + cpu);
        record.ram_length = memory_region_length(REGION_CPU1 + cpu);
        // Opcodes come from the region itself until a driver names another image through
        // memory_set_opcode_base.
        record.opcode_base = record.ram_base;
        if (!width_code(intf->databus_width)) {
            printf("cpu #%d has invalid memory width!\n", cpu);
            return 0;
        }
        if (!init_space(record.memory, cpu, false, address_bits, intf->databus_width) ||
            !init_space(record.ports, cpu, true, 16, intf->databus_width))
            return 0;
        // A Z80 without the 16-bit port flag decodes the low eight address lines, so port 0x1234
        // is handled as 0x34. The table still covers 16 bits.
        if ((type_word & CPU_TYPE_MASK) == CPU_Z80 && !(type_word & CPU_FLAG_PORTS16))
            record.ports.address_mask = 0xff;
    }

    for (BankRecord& bank : bank_records)
        bank = BankRecord{};
    // Checks and reservations run for all CPUs before the first table is built, so a bad map stops
    // the start early and no bank named by a later CPU is given away.
    for (int cpu = 0; cpu < cpu_count; cpu++) {
        const MachineCpu& slot = machine->cpu[cpu];
        const CpuMemoryRecord& record = cpu_memory[cpu];
        int bits = record.memory.data_bits;
        if (!check_flags_row(slot.memory_read, cpu, bits, MAP_FLAG_MEMORY, MAP_FLAG_READ, memory_read_messages) ||
            !check_flags_row(slot.memory_write, cpu, bits, MAP_FLAG_MEMORY, MAP_FLAG_WRITE, memory_write_messages) ||
            !check_flags_row(slot.port_read, cpu, bits, MAP_FLAG_PORT, MAP_FLAG_READ, port_read_messages) ||
            !check_flags_row(slot.port_write, cpu, bits, MAP_FLAG_PORT, MAP_FLAG_WRITE, port_write_messages))
            return 0;
        if (!check_rows(slot.memory_read, record.memory, "memory read map") ||
            !check_rows(slot.memory_write, record.memory, "memory write map") ||
            !check_rows(slot.port_read, record.ports, "port read map") ||
            !check_rows(slot.port_write, record.ports, "port write map"))
            return 0;
        reserve_named_banks(slot.memory_read);
        reserve_named_banks(slot.memory_write);
    }

    // Without a ROM list no blocks are made, and memory_get_pointer falls back on the regions
    // alone.
    if (Machine->game_definition && Machine->game_definition->rom) {
        int block_count = 0;
        for (int cpu = 0; cpu < cpu_count; cpu++)
            if (!allocate_external_blocks(cpu, machine->cpu[cpu], block_count))
                return 0;
    }

    for (int cpu = 0; cpu < cpu_count; cpu++) {
        // Tables are built with no CPU active, so the current lookups are set only by memory_set_context.
        if (!build_memory_tables(cpu, machine->cpu[cpu]) || !build_port_tables(cpu, machine->cpu[cpu]))
            return 0;
        refresh_current_lookups(cpu);
    }
    memory_direct_rebuild();

    // Must follow table building, which sets the bank bases that are registered here.
    register_saved_state();
    return 1;
}

// Makes one CPU's record current. Changes that setters make to a record alone take effect with the
// next call for that CPU.
void memory_set_context(int cpu)
{
    if (cpu < 0 || cpu >= MAX_CPU)
        return;
    const CpuMemoryRecord& record = cpu_memory[cpu];
    opcode_entry = MEMSLOT_ROM;   // no read table holds it: the next op-base check always updates
    opcode_range_first_a16_d8 = OPCODE_RANGE_NONE;
    opcode_range_span_a16_d8 = 0;
    opcode_base = record.opcode_base;
    opcode_arg_base = record.ram_base;
    // The RAM slot is served like a bank whose base is the active CPU's region.
    memory_bank_base[MEMSLOT_RAM] = record.ram_base;
    memory_read_lookup = record.memory.read.lookup;
    memory_write_lookup = record.memory.write.lookup;
    port_read_lookup = record.ports.read.lookup;
    port_write_lookup = record.ports.write.lookup;
    memory_address_mask = record.memory.address_mask;
    port_address_mask = record.ports.address_mask;
    active_opbase_handler = record.opbase_handler;
    active_memory.address_bits = record.memory.address_bits;
    active_memory.ram_length = record.ram_length;
    // Computed on integers because the opcode image may be a separate allocation, and subtracting
    // pointers into different objects is undefined. The distance is 0 while both bases are the
    // same.
    active_memory.opcode_distance =
        static_cast<intptr_t>(reinterpret_cast<uintptr_t>(record.opcode_base) - reinterpret_cast<uintptr_t>(record.ram_base));
    active_memory.encrypted_opcode_start = record.encrypted_opcode_start;
    active_memory.encrypted_opcode_end = record.encrypted_opcode_end;
    memory_direct_select(cpu);
}

// An external block takes precedence over the region, also where the two overlap. For region
// addresses the length is not compared, so the caller must keep the address in range. Returns null
// for a bad CPU number or a CPU without a region.
uint8_t* memory_get_pointer(int cpu, uint32_t address)
{
    if (cpu < 0 || cpu >= MAX_CPU)
        return nullptr;
    if (const ExternalMemoryBlock* block = block_holding(cpu, address))
        return block->data + (address - block->start);
    uint8_t* ram = cpu_memory[cpu].ram_base;
    return ram ? ram + address : nullptr;
}

void memory_shutdown()
{
    // Goes over all MAX_CPU records; those that were not set up hold null pointers, which free
    // ignores.
    for (CpuMemoryRecord& record : cpu_memory) {
        for (AddressSpaceTable* space : {&record.memory, &record.ports}) {
            free(space->read.lookup);
            free(space->write.lookup);
        }
        record = CpuMemoryRecord{};
    }
    for (ExternalMemoryBlock& block : external_blocks) {
        if (!block.data)
            break;
        free(block.data);
    }
    for (ExternalMemoryBlock& block : external_blocks)
        block = ExternalMemoryBlock{};
    // With null lookups memory_set_bank_base stops before asking the CPU for its PC.
    memory_read_lookup = memory_write_lookup = port_read_lookup = port_write_lookup = nullptr;
    opcode_base = opcode_arg_base = nullptr;
    memory_bank_base[MEMSLOT_RAM] = nullptr;
    active_opbase_handler = nullptr;
    active_memory = ActiveMemoryState{};
    memory_direct_release();
}

// ---- setters ----

void memory_set_opcode_base(int cpu, uint8_t* base)
{
    // Changes the record alone, so for the active CPU the new image is used from the next
    // memory_set_context.
    if (cpu_index_valid(cpu, "memory_set_opcode_base"))
        cpu_memory[cpu].opcode_base = base;
}

// The end is exclusive, unlike in map rows: 0x100 to 0x200 covers up to 0x1ff, and equal bounds
// mean no range. The active copy follows at the next memory_set_context.
void memory_set_encrypted_opcode_range(int cpu, uint32_t start, uint32_t end)
{
    if (!cpu_index_valid(cpu, "memory_set_encrypted_opcode_range"))
        return;
    cpu_memory[cpu].encrypted_opcode_start = start;
    cpu_memory[cpu].encrypted_opcode_end = end;
}

// Reads the CPU's record and not the current opcode_base, so the CPU need not be active.
const uint8_t* memory_get_opcode_image(int cpu)
{
    return cpu >= 0 && cpu < MAX_CPU ? cpu_memory[cpu].opcode_base : nullptr;
}

bool memory_in_encrypted_opcode_range(int cpu, uint32_t address)
{
    if (cpu < 0 || cpu >= MAX_CPU)
        return false;
    return address >= cpu_memory[cpu].encrypted_opcode_start && address < cpu_memory[cpu].encrypted_opcode_end;
}

// Takes effect at once if the CPU is active. Returns the handler it replaces, so that a driver can
// restore it; null can mean either no earlier handler or a bad CPU number.
OpBaseHandler memory_set_opbase_handler(int cpu, OpBaseHandler handler)
{
    if (!cpu_index_valid(cpu, "memory_set_opbase_handler"))
        return nullptr;
    OpBaseHandler previous = cpu_memory[cpu].opbase_handler;
    cpu_memory[cpu].opbase_handler = handler;
    if (cpu == activecpu)
        active_opbase_handler = handler;
    return previous;
}

// Bases are shared by all CPUs, so a call from one CPU's handler also changes what another CPU
// sees through the same bank. If the active CPU is executing from the bank, its opcode pointers
// must move too, or it would go on fetching from the old memory.
void memory_set_bank_base(int bank, uint8_t* base)
{
    if (bank < MEMSLOT_BANK1 || bank > MEMSLOT_BANK24) {
        error_log_printf("memory_set_bank_base() called for invalid bank %d!\n", bank);
        return;
    }
    memory_bank_base[bank] = base;
    memory_direct_bank_moved(bank);
    if (activecpu < 0 || !memory_read_lookup)
        return;
    // The op-base entry need not name the bank under the PC (an encrypted range reaching into the bank
    // leaves a shared value there), so the PC's own slot decides.
    uint32_t pc = activecpu_get_pc_byte();
    const AddressSpaceTable& space = cpu_memory[activecpu].memory;
    if (opcode_entry == bank || lookup_slot(memory_read_lookup, space.geometry, pc & memory_address_mask) == bank) {
        // Makes the remembered entry differ from the bank, so that the op-base update does not
        // take the bank for already current.
        opcode_entry = 0xff;
        activecpu_set_op_base(pc);
    }
}

// Redirects a bank's 8-bit reads to a function or a built-in slot. The slot offset is the address
// that counts as zero for the handler: with a bank start of 0x8000 and an offset of 0x100 it
// becomes 0x7f00, so address 0x8000 lies 0x100 beyond it.
void memory_set_bank_read_handler(int bank, uint32_t offset, ReadHandlerWord handler)
{
    if (bank < MEMSLOT_BANK1 || bank > MEMSLOT_BANK24) {
        error_log_printf("memory_set_bank_read_handler() called for invalid bank %d!\n", bank);
        return;
    }
    HandlerSlots<ReadHandler8>& slots = memory_handlers.read8;
    if (handler.is_slot()) {
        int h = handler.slot;
        if (h == MEMSLOT_RAM || h == MEMSLOT_ROM) {
            // RAM is addressed by the full CPU address, so the bank's start plays no part. For an
            // offset of 0x100 the value wraps to 0xffffff00, and subtracting that from an address
            // adds 0x100.
            slots.offset[bank] = 0u - offset;
            h = MEMSLOT_RAM;
        } else if (h >= MEMSLOT_BANK1 && h <= MEMSLOT_BANK24) {
            // Redirected to another bank, the offset counts from that bank's start instead of this
            // one's.
            slots.offset[bank] = bank_records[h].read_start - offset;
        } else {
            slots.offset[bank] = bank_records[bank].read_start - offset;
        }
        slots.handler[bank] = h >= 0 && h < 32 ? fixed_read8_handlers[h] : nullptr;
    } else if (handler.kind == HandlerKind::WIDTH8) {
        slots.offset[bank] = bank_records[bank].read_start - offset;
        slots.handler[bank] = handler.handler8;
    }
    // A null function would be called at the next access to the bank, so the program stops here
    // with a message instead.
    if (!slots.handler[bank]) {
        printf("memory_set_bank_read_handler(): bank %d redirected to a slot without a function\n", bank);
        exit(1);
    }
    memory_direct_rebuild();
}

// Mirrors the read setter with the write starts. RAM, ROM and RAMROM share the offset rule but
// keep their own functions, because they differ in what a write does.
void memory_set_bank_write_handler(int bank, uint32_t offset, WriteHandlerWord handler)
{
    if (bank < MEMSLOT_BANK1 || bank > MEMSLOT_BANK24) {
        error_log_printf("memory_set_bank_write_handler() called for invalid bank %d!\n", bank);
        return;
    }
    HandlerSlots<WriteHandler8>& slots = memory_handlers.write8;
    if (handler.is_slot()) {
        int h = handler.slot;
        if (h == MEMSLOT_RAM || h == MEMSLOT_ROM || h == MEMSLOT_RAMROM)
            slots.offset[bank] = 0u - offset;
        else if (h >= MEMSLOT_BANK1 && h <= MEMSLOT_BANK24)
            slots.offset[bank] = bank_records[h].write_start - offset;
        else
            slots.offset[bank] = bank_records[bank].write_start - offset;
        slots.handler[bank] = h >= 0 && h < 32 ? fixed_write8_handlers[h] : nullptr;
    } else if (handler.kind == HandlerKind::WIDTH8) {
        slots.offset[bank] = bank_records[bank].write_start - offset;
        slots.handler[bank] = handler.handler8;
    }
    if (!slots.handler[bank]) {
        printf("memory_set_bank_write_handler(): bank %d redirected to a slot without a function\n", bank);
        exit(1);
    }
    memory_direct_rebuild();
}

// ---- run-time installation ----

namespace {

// Returns a pointer to the memory behind the start, or null if the CPU is invalid or the range is
// refused. A call for the wrong bus width is a driver error and ends the program.
template <typename Word>
uint8_t* install_memory(const char* name, int width, bool is_write, int cpu, uint32_t start, uint32_t end,
                        const Word& handler)
{
    if (!cpu_index_valid(cpu, name))
        return nullptr;
    const AddressSpaceTable& space = cpu_memory[cpu].memory;
    if (space.data_bits != width) {
        printf("fatal: %s called on %d-bit cpu\n", name, space.data_bits);
        exit(1);
    }
    // The check comes first, so a range or handler that it refuses leaves the table untouched.
    const bool installed = check_row(space, start, end, handler, name) && memory_install_range(cpu, is_write, start, end, handler);
    memory_direct_rebuild();   // also after a failure: the range may have been written in part
    if (!installed)
        return nullptr;
    // The fill may have added a subtable and moved the table of the active CPU.
    refresh_current_lookups(cpu);
    // External blocks are allocated in memory_init alone, so a range installed later has memory
    // behind it just where the region or an existing block reaches.
    return memory_get_pointer(cpu, start);
}

// Reports a refused range by message alone, as there is no memory pointer to return. The width
// test is the same, since a CPU's port space uses its bus width.
template <typename Word>
void install_port(const char* name, int width, bool is_write, int cpu, uint32_t start, uint32_t end,
                  const Word& handler)
{
    if (!cpu_index_valid(cpu, name))
        return;
    const AddressSpaceTable& space = cpu_memory[cpu].ports;
    if (space.data_bits != width) {
        printf("fatal: %s called on %d-bit cpu\n", name, space.data_bits);
        exit(1);
    }
    if (check_row(space, start, end, handler, name) && port_install_range(cpu, is_write, start, end, handler))
        refresh_current_lookups(cpu);
}

} // namespace

// This and the wrappers below fix the width, the direction and the space; the width in the name
// must equal the CPU's data bus width. The name string is passed along for the messages.
uint8_t* install_mem_read_handler(int cpu, uint32_t start, uint32_t end, ReadHandlerWord handler)
{
    return install_memory("install_mem_read_handler", 8, false, cpu, start, end, handler);
}
uint8_t* install_mem_read16_handler(int cpu, uint32_t start, uint32_t end, ReadHandlerWord handler)
{
    return install_memory("install_mem_read16_handler", 16, false, cpu, start, end, handler);
}
uint8_t* install_mem_read32_handler(int cpu, uint32_t start, uint32_t end, ReadHandlerWord handler)
{
    return install_memory("install_mem_read32_handler", 32, false, cpu, start, end, handler);
}
// Changes the write table alone: reads from the same range go on using whatever slot they had.
uint8_t* install_mem_write_handler(int cpu, uint32_t start, uint32_t end, WriteHandlerWord handler)
{
    return install_memory("install_mem_write_handler", 8, true, cpu, start, end, handler);
}
uint8_t* install_mem_write16_handler(int cpu, uint32_t start, uint32_t end, WriteHandlerWord handler)
{
    return install_memory("install_mem_write16_handler", 16, true, cpu, start, end, handler);
}
uint8_t* install_mem_write32_handler(int cpu, uint32_t start, uint32_t end, WriteHandlerWord handler)
{
    return install_memory("install_mem_write32_handler", 32, true, cpu, start, end, handler);
}
// Port ranges are checked against the 16-bit port space, even where the port mask lets fewer bits
// through.
void install_port_read_handler(int cpu, uint32_t start, uint32_t end, ReadHandlerWord handler)
{
    install_port("install_port_read_handler", 8, false, cpu, start, end, handler);
}
void install_port_read16_handler(int cpu, uint32_t start, uint32_t end, ReadHandlerWord handler)
{
    install_port("install_port_read16_handler", 16, false, cpu, start, end, handler);
}
void install_port_read32_handler(int cpu, uint32_t start, uint32_t end, ReadHandlerWord handler)
{
    install_port("install_port_read32_handler", 32, false, cpu, start, end, handler);
}
void install_port_write_handler(int cpu, uint32_t start, uint32_t end, WriteHandlerWord handler)
{
    install_port("install_port_write_handler", 8, true, cpu, start, end, handler);
}
void install_port_write16_handler(int cpu, uint32_t start, uint32_t end, WriteHandlerWord handler)
{
    install_port("install_port_write16_handler", 16, true, cpu, start, end, handler);
}
void install_port_write32_handler(int cpu, uint32_t start, uint32_t end, WriteHandlerWord handler)
{
    install_port("install_port_write32_handler", 32, true, cpu, start, end, handler);
}
