/*
 * Runs one or two Z80s against handlers whose accesses change interrupt lines, banks, cycle tables
 * or the cycle count in the middle of a slice, and sums up the result for comparison. An access in
 * the handler page or a port goes through read_register() or write_register() to perform(), and is
 * logged as an event. The handlers share file-scope state, so one board can be in use at a time.
 * Call start() first, then load() before each program, then execute(); slice_end() captures the
 * state and slice_end_difference() describes where two captures part.
 */
#include "z80/z80_sliced_board.h"

#include "support/memory_state_file.h"

#include "cpuexec.h"
#include "memory.h"
#include "state.h"

#include <cstring>
#include <functional>
#include <sstream>
#include <string_view>

namespace z80_sliced {

namespace {

// The board's own registers: the handlers are plain functions, so they live here.
struct BoardRegisters {
    uint8_t latches[Z80SlicedBoard::MAX_CPUS][LATCHES];
    uint8_t page[Z80SlicedBoard::MAX_CPUS];
    uint8_t hold[Z80SlicedBoard::MAX_CPUS];     // the acknowledge clears the IRQ line
    uint8_t reads[Z80SlicedBoard::MAX_CPUS];    // what an acting read returns: its count
    uint8_t tables;
};
BoardRegisters board;
// Outside BoardRegisters, so neither the saved state nor the hash covers it; load() sets it.
uint8_t vector[Z80SlicedBoard::MAX_CPUS];
uint8_t pages[Z80SlicedBoard::MAX_CPUS][BANK_PAGES * BANK_SIZE];
uint8_t derived_tables[2][6][256];
int cpu_count;
// This and action_count point into the board object that called start() last, because the plain
// handler functions have no object of their own.
std::vector<Event>* event_log;
uint64_t* action_count;

int active() { return activecpu; }
void log_event(EventKind kind, uint32_t address, uint8_t value)
{
    event_log->push_back({kind, static_cast<uint8_t>(active()), static_cast<uint16_t>(address), value});
}

// Set 0 is the core's default tables and set n above 0 is derived_tables[n - 1]. The number is
// kept in board so that restore_board() can install the same set after a load.
void use_tables(int set)
{
    board.tables = static_cast<uint8_t>(set);
    for (int table = 0; table < Z80_CYCLE_TABLE_COUNT; ++table)
        z80_set_cycle_tbl(table, set == 0 ? const_cast<uint8_t*>(z80_default_cycles[table])
                                          : derived_tables[set - 1][table]);
}

// CPU 0 owns bank 1 and CPU 1 bank 2, matching the maps chosen in cpu_slot(). Page 2 starts at
// pages[cpu] + 2 * BANK_SIZE.
void point_bank(int cpu)
{
    activecpu_push(cpu);
    memory_set_bank_base(1 + cpu, pages[cpu] + board.page[cpu] * BANK_SIZE);
    activecpu_pop();
}

void set_line(int cpu, int line, int state)
{
    activecpu_push(cpu);
    activecpu_set_irq_line(line, state ? IRQSTATE_CORE_ASSERT : IRQSTATE_CORE_CLEAR);
    activecpu_pop();
}

void perform(int cpu, Action action, uint8_t value)
{
    // With a single CPU the actions on the other one fall back to the CPU itself.
    const int other = cpu_count > 1 ? 1 - cpu : cpu;
    switch (action) {
    case RAISE_IRQ: set_line(cpu, 0, 1); break;
    case CLEAR_IRQ: set_line(cpu, 0, 0); break;
    // The clear after the assertion makes the next pulse a new edge. ASSERT_NMI leaves the line
    // up, so repeating it gives no further NMI until CLEAR_NMI.
    case PULSE_NMI: set_line(cpu, NMI_LINE, 1); set_line(cpu, NMI_LINE, 0); break;
    case ASSERT_NMI: set_line(cpu, NMI_LINE, 1); break;
    case CLEAR_NMI: set_line(cpu, NMI_LINE, 0); break;
    case SWITCH_TABLES: use_tables(value % Z80SlicedBoard::TABLE_SETS); break;
    case SWITCH_BANK:
        board.page[cpu] = static_cast<uint8_t>(value % BANK_PAGES);
        point_bank(cpu);
        break;
    // Takes 0 to 15 cycles from the slice in progress: a value of 0x1F costs 15.
    case WAIT: z80_icount -= value & 15; break;
    case RAISE_OTHER_IRQ: set_line(other, 0, 1); break;
    case CLEAR_OTHER_IRQ: set_line(other, 0, 0); break;
    case PULSE_OTHER_NMI: set_line(other, NMI_LINE, 1); set_line(other, NMI_LINE, 0); break;
    case HOLD_IRQ: board.hold[cpu] = value & 1; break;
    default: break;
    }
}

bool acts(uint32_t offset) { return offset >= 0x10 && offset < 0x10u + ACTION_COUNT; }

// Register reg is a handler offset or a port's low byte: an action's acts, with a read's count as its value.
uint8_t read_register(uint32_t reg, uint8_t idle)
{
    if (!acts(reg))
        return idle;
    const int cpu = active();
    // One counter serves a CPU's acting reads and wraps from 255 to 0. As the value changes from
    // read to read, repeated reads of SWITCH_TABLES or SWITCH_BANK move through the sets or pages.
    const uint8_t value = ++board.reads[cpu];
    ++*action_count;
    perform(cpu, static_cast<Action>(reg - 0x10), value);
    return value;
}
void write_register(uint32_t reg, uint8_t data)
{
    const int cpu = active();
    if (acts(reg)) {
        ++*action_count;
        perform(cpu, static_cast<Action>(reg - 0x10), data);
    } else {
        board.latches[cpu][reg % LATCHES] = data;
    }
}

uint8_t handler_read(uint32_t offset)
{
    // The value is known only after the action, so the read is logged last: an acknowledge set off
    // by the action comes before it in the log. Writes are logged first, and there the acknowledge
    // comes after.
    const uint8_t value = read_register(offset, board.latches[active()][offset % LATCHES]);
    log_event(EventKind::MemoryRead, offset, value);
    return value;
}
void handler_write(uint32_t offset, uint8_t data)
{
    log_event(EventKind::MemoryWrite, offset, data);
    write_register(offset, data);
}
uint8_t port_read(uint32_t port)
{
    const uint32_t low = port & 0xFF;
    // The cast keeps the low 8 bits: port 0x0203 with a latch of 0 gives 0x0E15, read as 0x15. The
    // log still gets the 16-bit port.
    const uint8_t value = read_register(low, static_cast<uint8_t>(port * 7 + board.latches[active()][low % LATCHES]));
    log_event(EventKind::PortRead, port, value);
    return value;
}
void port_write(uint32_t port, uint8_t data)
{
    log_event(EventKind::PortWrite, port, data);
    write_register(port & 0xFF, data);
}

// The callback receives just the line, so the CPU number is built in as a template argument, with
// one instance per CPU.
template <int Cpu> int acknowledge(int line)
{
    log_event(EventKind::Acknowledge, static_cast<uint32_t>(line), vector[Cpu]);
    ++*action_count;
    // Drops the line during the acknowledge, as a device would. Without hold it stays asserted and
    // is taken again once interrupts are back on.
    if (board.hold[Cpu])
        z80_set_irq_line(0, 0);
    return vector[Cpu];
}
constexpr IrqAckCallback acknowledges[Z80SlicedBoard::MAX_CPUS] = {acknowledge<0>, acknowledge<1>};

// The saved state holds a table number and page indices, not pointers, so the core's tables and
// bank bases have to be set again from them after a load.
void restore_board()
{
    use_tables(board.tables);
    for (int cpu = 0; cpu < cpu_count; ++cpu)
        point_bank(cpu);
}

// 0xE000-0xEFFF is left out of the maps: unmapped.
template <int Bank> struct Maps {
    // The bank slot is a template argument because the ranges are constexpr. The RAM ranges here
    // are the ones slice_end() hashes: a RAM range added to the maps must be added there too.
    static constexpr MemoryReadRange read[] = {
        {MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_8},
        {0x0000, ROM_SIZE - 1, MEMSLOT_ROM},
        {BANK_START, BANK_START + BANK_SIZE - 1, Bank},
        {RAM_START, HANDLER_PAGE - 1, MEMSLOT_RAM},
        {HANDLER_PAGE, HANDLER_PAGE + 0xFF, handler_read},
        {NOP_PAGE, NOP_PAGE + 0xFF, MEMSLOT_NOP},
        {NOP_PAGE + 0x100, UNMAPPED_START - 1, MEMSLOT_RAM},
        {UNMAPPED_END + 1, 0xFFFF, MEMSLOT_RAM},
        {MAP_MARKER, MAP_END}};
    static constexpr MemoryWriteRange write[] = {
        {MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_8},
        {0x0000, ROM_SIZE - 1, MEMSLOT_ROM},
        {BANK_START, BANK_START + BANK_SIZE - 1, Bank},
        {RAM_START, HANDLER_PAGE - 1, MEMSLOT_RAM},
        {HANDLER_PAGE, HANDLER_PAGE + 0xFF, handler_write},
        {NOP_PAGE, NOP_PAGE + 0xFF, MEMSLOT_NOP},
        {NOP_PAGE + 0x100, UNMAPPED_START - 1, MEMSLOT_RAM},
        {UNMAPPED_END + 1, 0xFFFF, MEMSLOT_RAM},
        {MAP_MARKER, MAP_END}};
};
constexpr PortReadRange port_reads[] = {
    {MAP_MARKER, MAP_FLAGS_PORT_READ | MAP_WIDTH_8}, {0x0000, 0xFFFF, port_read}, {MAP_MARKER, MAP_END}};
constexpr PortWriteRange port_writes[] = {
    {MAP_MARKER, MAP_FLAGS_PORT_WRITE | MAP_WIDTH_8}, {0x0000, 0xFFFF, port_write}, {MAP_MARKER, MAP_END}};

MachineCpu cpu_slot(int cpu)
{
    return {.cpu_type = CPU_Z80 | CPU_FLAG_PORTS16, .cpu_clock = 4000000,
            .memory_read = cpu == 0 ? Maps<MEMSLOT_BANK1>::read : Maps<MEMSLOT_BANK2>::read,
            .memory_write = cpu == 0 ? Maps<MEMSLOT_BANK1>::write : Maps<MEMSLOT_BANK2>::write,
            .port_read = port_reads, .port_write = port_writes};
}

// The library's string hash, compiled optimised whatever this build is: cheap enough at every slice end.
uint64_t hash_bytes(uint64_t h, const uint8_t* bytes, size_t length)
{
    const std::string_view view(reinterpret_cast<const char*>(bytes), length);
    // Mixing in the previous hash before multiplying makes the order of the blocks count.
    // std::hash need only be stable within one run of the program, so these values are not for
    // storing.
    return (h ^ std::hash<std::string_view>{}(view)) * 0x100000001B3u;
}

} // namespace

bool Z80SlicedBoard::start(int cpus, std::string& error)
{
    cpus_ = cpus;
    cpu_count = cpus;
    event_log = &events_;
    action_count = &handler_actions_;
    const bool started = cpus == 1 ? machine_.start_mapped(cpu_slot(0), 0x10000, 0xFFFF, 0, error)
                                   : machine_.start_mapped_side_by_side({cpu_slot(0), cpu_slot(1)}, 0x10000, 0xFFFF,
                                                                        0, error);
    if (!started)
        return false;
    static GameDefinition game;   // the state file's header names the game
    game.name = "z80slices";
    Machine->game_definition = &game;
    for (int cpu = 0; cpu < cpus; ++cpu) {
        // The instance number keeps the entries of two CPUs apart under the same names. The bank
        // pages are registered as well, since they live in an array of this file and not in the
        // machine's RAM.
        state_save_register_uint8("slices", cpu, "latches", board.latches[cpu], LATCHES);
        state_save_register_uint8("slices", cpu, "page", &board.page[cpu], 1);
        state_save_register_uint8("slices", cpu, "hold", &board.hold[cpu], 1);
        state_save_register_uint8("slices", cpu, "reads", &board.reads[cpu], 1);
        state_save_register_uint8("slices", cpu, "pages", pages[cpu], sizeof pages[cpu]);
    }
    state_save_register_uint8("slices", 0, "tables", &board.tables, 1);
    state_save_register_func_postload(restore_board);
    return true;
}

void Z80SlicedBoard::stop()
{
    if (!machine_.started())
        return;
    // Puts the default tables back before the machine stops, so the core is not left on this
    // board's derived ones.
    use_tables(0);
    machine_.stop();
    Machine->game_definition = nullptr;
}

// Expects one program per CPU. Memory, vector and bank are in place before the CPU is reset, and
// clearing board first puts the bank on page 0.
void Z80SlicedBoard::load(const Z80SlicedProgram* programs, const uint8_t (&derived)[2][6][256])
{
    std::memcpy(derived_tables, derived, sizeof derived_tables);
    board = BoardRegisters{};
    events_.clear();
    handler_actions_ = 0;
    use_tables(0);
    for (int cpu = 0; cpu < cpus_; ++cpu) {
        std::memcpy(machine_.ram(cpu), programs[cpu].memory.data(), 0x10000);
        std::memcpy(pages[cpu], programs[cpu].pages.data(), sizeof pages[cpu]);
        vector[cpu] = programs[cpu].acknowledge_vector;
        point_bank(cpu);
        machine_.reset(nullptr, acknowledges[cpu], cpu);
    }
}

int Z80SlicedBoard::execute(int cpu, int cycles) { return machine_.run(cycles, cpu); }

// Performs an action from outside a handler, so it is not itself added to handler_actions_.
void Z80SlicedBoard::act(int cpu, Action action, uint8_t value) { perform(cpu, action, value); }

bool Z80SlicedBoard::round_trip_state()
{
    MemoryStateFile file;
    save_state(file);
    // After saving, the live state is overwritten with other values, so anything the load fails to
    // bring back shows up as a difference. The ROM area is left alone because programs cannot
    // change it.
    for (int cpu = 0; cpu < cpus_; ++cpu) {
        machine_.reset(nullptr, acknowledges[cpu], cpu);
        std::memset(machine_.ram(cpu) + RAM_START, 0xA5, 0x10000 - RAM_START);
        std::memset(pages[cpu], 0x5A, sizeof pages[cpu]);
        board.page[cpu] = static_cast<uint8_t>(board.page[cpu] ^ 1);
        point_bank(cpu);
    }
    board.latches[0][0] ^= 0xFF;
    use_tables((board.tables + 1) % TABLE_SETS);
    return load_state(file);
}

// Registers, bank page and context come from the CPU asked for, the memory hash from both. The
// cycles field is left for the caller to fill.
SliceEnd Z80SlicedBoard::slice_end(int cpu) const
{
    SliceEnd end;
    activecpu_push(cpu);
    z80_get_context(&end.context);
    activecpu_pop();
    end.tables = board.tables;
    end.page = board.page[cpu];
    uint64_t h = 0;
    for (int n = 0; n < cpus_; ++n) {   // what a CPU can write: RAM and the bank's pages
        const uint8_t* ram = machine_.ram(n);
        h = hash_bytes(h, ram + RAM_START, HANDLER_PAGE - RAM_START);
        h = hash_bytes(h, ram + NOP_PAGE + 0x100, UNMAPPED_START - (NOP_PAGE + 0x100));
        h = hash_bytes(h, ram + UNMAPPED_END + 1, 0xFFFF - UNMAPPED_END);
        h = hash_bytes(h, pages[n], sizeof pages[n]);
    }
    // The struct consists of uint8_t members, so it has no padding bytes that could make equal
    // boards hash differently.
    end.memory_hash = hash_bytes(h, reinterpret_cast<const uint8_t*>(&board), sizeof board);
    end.events = events_.size();
    return end;
}

// Takes the sliced run first and the stepped run second. The result is empty when they agree;
// otherwise it names at most four differing fields, in hex.
std::string slice_end_difference(const SliceEnd& a, const SliceEnd& b)
{
    std::ostringstream out;
    out << std::hex;
    int shown = 0;
    auto field = [&](const char* name, uint64_t x, uint64_t y) {
        // The count moves only on a difference, because && stops at equal values. The first one
        // sees 0 and gets no separator, and a fifth sees 4 and is left out.
        if (x != y && shown++ < 4)
            out << (shown > 1 ? "; " : "") << name << " sliced " << x << " stepped " << y;
    };
    const Z80Context &x = a.context, &y = b.context;
    field("cycles", static_cast<uint64_t>(a.cycles), static_cast<uint64_t>(b.cycles));
    field("prev_pc", x.prev_pc, y.prev_pc);
    field("PC", x.pc.d, y.pc.d);
    field("SP", x.sp.d, y.sp.d);
    field("AF", x.af.d, y.af.d);
    field("BC", x.bc.d, y.bc.d);
    field("DE", x.de.d, y.de.d);
    field("HL", x.hl.d, y.hl.d);
    field("IX", x.ix.d, y.ix.d);
    field("IY", x.iy.d, y.iy.d);
    field("AF'", x.af2.d, y.af2.d);
    field("BC'", x.bc2.d, y.bc2.d);
    field("DE'", x.de2.d, y.de2.d);
    field("HL'", x.hl2.d, y.hl2.d);
    field("R", x.r, y.r);
    field("R2", x.r2, y.r2);
    field("IFF1", x.iff1, y.iff1);
    field("IFF2", x.iff2, y.iff2);
    field("HALT", x.halt, y.halt);
    field("IM", x.im, y.im);
    field("I", x.i, y.i);
    field("irq_max", x.irq_max, y.irq_max);
    // Without the cast a -1 would be widened to 64 bits and print as sixteen f digits instead of
    // ff.
    field("request_irq", static_cast<uint8_t>(x.request_irq), static_cast<uint8_t>(y.request_irq));
    field("service_irq", static_cast<uint8_t>(x.service_irq), static_cast<uint8_t>(y.service_irq));
    field("nmi_state", x.nmi_state, y.nmi_state);
    field("irq_state", x.irq_state, y.irq_state);
    for (int n = 0; n < Z80_MAX_DAISY_DEVICES; ++n)
        field("int_state", x.int_state[n], y.int_state[n]);
    field("irq_callback", reinterpret_cast<uintptr_t>(x.irq_callback), reinterpret_cast<uintptr_t>(y.irq_callback));
    field("extra_cycles", static_cast<uint32_t>(x.extra_cycles), static_cast<uint32_t>(y.extra_cycles));
    field("daisy_devices", x.daisy_devices, y.daisy_devices);
    field("cycle tables", static_cast<uint64_t>(a.tables), static_cast<uint64_t>(b.tables));
    field("bank page", static_cast<uint64_t>(a.page), static_cast<uint64_t>(b.page));
    field("events", a.events, b.events);
    // Comes last because it says only that memory or board registers differ, not where; the named
    // fields before it tell more.
    field("memory hash", a.memory_hash, b.memory_hash);
    return out.str();
}

} // namespace z80_sliced
