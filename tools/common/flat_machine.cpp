/*
 * Builds a machine definition with one slot per requested CPU, gives each CPU a zeroed RAM region
 * and starts the cores and the memory system on them. The start functions differ only in how they
 * describe the slots; start_cpus does the work and undoes it when a step fails. The definition,
 * the running machine and the pointer the port handlers use are global, so one FlatMachine should
 * run at a time. Pokes and touches are kept as host pointers into the RAM, so they last only until
 * stop frees it.
 */
#include "flat_machine.h"

#include "machine.h"
#include "memory.h"
#include "memory_region.h"
#include "state.h"

#include <cstring>

namespace {

// Port handlers are plain functions with no object argument and find their machine here. It is set
// only once a start has succeeded; before that, port reads give 0xff and writes are dropped.
FlatMachine* current_machine;

uint8_t flat_port_read(uint32_t offset)
{
    auto read = current_machine ? current_machine->port_read : nullptr;
    return read ? read(static_cast<uint16_t>(offset)) : 0xff;
}

void flat_port_write(uint32_t offset, uint8_t data)
{
    auto write = current_machine ? current_machine->port_write : nullptr;
    if (write)
        write(static_cast<uint16_t>(offset), data);
}

constexpr MemoryReadRange z80_read[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_8}, {0x0000, 0xffff, MEMSLOT_RAM}, {MAP_MARKER, MAP_END}};
constexpr MemoryWriteRange z80_write[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_8}, {0x0000, 0xffff, MEMSLOT_RAM}, {MAP_MARKER, MAP_END}};
constexpr PortReadRange z80_port_read[] = {
    {MAP_MARKER, MAP_FLAGS_PORT_READ | MAP_WIDTH_8}, {0x0000, 0xffff, flat_port_read}, {MAP_MARKER, MAP_END}};
constexpr PortWriteRange z80_port_write[] = {
    {MAP_MARKER, MAP_FLAGS_PORT_WRITE | MAP_WIDTH_8}, {0x0000, 0xffff, flat_port_write}, {MAP_MARKER, MAP_END}};

constexpr MemoryReadRange m68000_read[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_16}, {0x000000, 0xffffff, MEMSLOT_RAM}, {MAP_MARKER, MAP_END}};
constexpr MemoryWriteRange m68000_write[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_16}, {0x000000, 0xffffff, MEMSLOT_RAM}, {MAP_MARKER, MAP_END}};

// The 24-bit marker matches the 0xffffff mask that flat_cpu sets for host_offset: 0x01000010 and
// 0x000010 reach the same byte.
constexpr MemoryReadRange m68020_read[] = {{MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_32},
                                           {MAP_MARKER, map_address_bits(24)},
                                           {0x000000, 0xffffff, MEMSLOT_RAM},
                                           {MAP_MARKER, MAP_END}};
constexpr MemoryWriteRange m68020_write[] = {{MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_32},
                                             {MAP_MARKER, map_address_bits(24)},
                                             {0x000000, 0xffffff, MEMSLOT_RAM},
                                             {MAP_MARKER, MAP_END}};

// Outlives the start call because the running machine keeps a pointer to it.
MachineDefinition flat_definition;

} // namespace

// The last number of each entry is the XOR that finds a CPU byte inside a host-order bus word: 0
// for the 8-bit bus, 1 for 16 bits (address 0x1000 lies at offset 0x1001), 3 for 32 bits (0x1000
// lies at 0x1003).
bool FlatMachine::flat_cpu(int cpu_type, FlatCpu& flat, std::string& error)
{
    switch (cpu_type) {
    case CPU_Z80:
        flat = {{.cpu_type = CPU_Z80 | CPU_FLAG_PORTS16, .cpu_clock = 4000000, .memory_read = z80_read,
                 .memory_write = z80_write, .port_read = z80_port_read, .port_write = z80_port_write},
                0x10000, 0xffff, 0};
        return true;
    case CPU_68000:
        flat = {{.cpu_type = CPU_68000, .cpu_clock = 12000000, .memory_read = m68000_read,
                 .memory_write = m68000_write},
                0x1000000, 0xffffff, 1};
        return true;
    case CPU_68020:
        flat = {{.cpu_type = CPU_68020, .cpu_clock = 12000000, .memory_read = m68020_read,
                 .memory_write = m68020_write},
                0x1000000, 0xffffff, 3};
        return true;
    default:
        error = "no flat machine for CPU type " + std::to_string(cpu_type);
        return false;
    }
}

bool FlatMachine::start(int cpu_type, std::string& error) { return start_side_by_side({cpu_type}, error); }

// A running machine is stopped first, so it is gone even when the new list is refused.
bool FlatMachine::start_side_by_side(std::initializer_list<int> cpu_types, std::string& error)
{
    stop();
    FlatCpu cpus[MAX_CPU];
    if (cpu_types.size() == 0 || cpu_types.size() > MAX_CPU) {
        error = "a flat machine holds 1 to " + std::to_string(MAX_CPU) + " CPUs";
        return false;
    }
    int count = 0;
    // The whole list is resolved before anything is started, so an unknown type leaves nothing to
    // undo.
    for (int type : cpu_types)
        if (!flat_cpu(type, cpus[count++], error))
            return false;
    return start_cpus(cpus, count, error);
}

// The mask and XOR must suit the caller's own maps and bus width, since peek, poke and touch find
// their bytes through them.
bool FlatMachine::start_mapped(const MachineCpu& cpu, uint32_t ram_size, uint32_t address_mask, uint32_t byte_xor,
                               std::string& error)
{
    const FlatCpu flat{cpu, ram_size, address_mask, byte_xor};
    return start_cpus(&flat, 1, error);
}

bool FlatMachine::start_mapped_side_by_side(std::initializer_list<MachineCpu> cpus, uint32_t ram_size,
                                            uint32_t address_mask, uint32_t byte_xor, std::string& error)
{
    stop();
    if (cpus.size() == 0 || cpus.size() > MAX_CPU) {
        error = "a flat machine holds 1 to " + std::to_string(MAX_CPU) + " CPUs";
        return false;
    }
    FlatCpu flat[MAX_CPU];
    int count = 0;
    for (const MachineCpu& cpu : cpus)
        flat[count++] = {cpu, ram_size, address_mask, byte_xor};
    return start_cpus(flat, count, error);
}

// Each CPU gets its RAM and then its core, and the memory system comes up after the last one. The
// members that mark the machine as running are set at the very end, so after a failed start stop
// has nothing to do.
bool FlatMachine::start_cpus(const FlatCpu* cpus, int count, std::string& error)
{
    stop();
    flat_definition = MachineDefinition{};
    for (int n = 0; n < count; n++)
        flat_definition.cpu[n] = cpus[n].cpu;
    flat_definition.frames_per_second = 60;
    flat_definition.cpu_slices_per_frame = 1;
    *Machine = RunningMachine{};
    Machine->machine_definition = &flat_definition;
    // Drops registrations left from an earlier machine before the new cores add theirs.
    state_save_reset();
    cpuintrf_setup();

    // Takes the number of cores that did start: if core 1 of 2 fails, only core 0 is exited, while
    // the regions of both slots are freed. It returns false so a failing step can return its
    // result directly.
    auto unwind = [&](int started, const std::string& reason) {
        for (int n = 0; n < started; n++)
            cpunum_exit_core(n);
        for (int n = 0; n < count; n++)
            free_memory_region(REGION_CPU1 + n);
        for (FlatRam& ram : rams_)
            ram = FlatRam{};
        error = reason;
        return false;
    };
    for (int n = 0; n < count; n++) {
        if (new_memory_region(REGION_CPU1 + n, cpus[n].size, 0) != 0)
            return unwind(n, "cannot allocate the RAM");
        // The stored type has bits 8 to 15 cleared, while cpunum_init_core below gets the full
        // value with its flags.
        rams_[n] = {cpus[n].cpu.cpu_type & ~0xff00, memory_region(REGION_CPU1 + n), cpus[n].size,
                    cpus[n].address_mask, cpus[n].byte_xor};
        memset(rams_[n].base, 0, rams_[n].size);
        // Each core registers its saved state under its CPU's tag, as the machine's start-up does: two cores of
        // one type would otherwise register the same functions twice under one tag.
        state_save_set_current_tag(n + 1);
        const int failed = cpunum_init_core(n, cpus[n].cpu.cpu_type);
        // Put back before the result is looked at, so success and failure both leave tag 0.
        state_save_set_current_tag(0);
        if (failed)
            return unwind(n, std::string("the ") + cputype_name(rams_[n].cpu_type) + " core cannot start (is it built?)");
    }
    if (!memory_init()) {
        memory_shutdown();
        return unwind(count, "memory_init failed");
    }
    cpu_count_ = count;
    current_machine = this;
    started_ = true;
    return true;
}

// Does nothing when not started, so the destructor and the start functions may call it freely.
// Cores exit before the memory system and the RAM go. The port callbacks are kept and serve the
// next start.
void FlatMachine::stop()
{
    if (!started_)
        return;
    for (int n = 0; n < cpu_count_; n++)
        cpunum_exit_core(n);
    memory_shutdown();
    for (int n = 0; n < cpu_count_; n++) {
        free_memory_region(REGION_CPU1 + n);
        rams_[n] = FlatRam{};
    }
    state_save_reset();
    // If another machine has taken over the port handlers, its pointer is left alone.
    if (current_machine == this)
        current_machine = nullptr;
    touched_.clear();
    cpu_count_ = 0;
    started_ = false;
}

// Writes straight into the RAM, past the memory maps and their handlers. A byte poked twice is
// listed twice, which only clears it twice.
void FlatMachine::poke(uint32_t address, uint8_t value, int cpu)
{
    uint8_t* at = rams_[cpu].base + host_offset(address, cpu);
    *at = value;
    touched_.push_back(at);
}

void FlatMachine::touch(uint32_t address, int cpu) { touched_.push_back(rams_[cpu].base + host_offset(address, cpu)); }

// Bytes the CPU wrote itself stay as they are unless they were also poked or passed to touch.
void FlatMachine::clear_touched()
{
    for (uint8_t* at : touched_)
        *at = 0;
    touched_.clear();
}

// Clears the full RAM of each CPU, 16 MB for a flat 68000 or 68020, so clear_touched is far
// cheaper between small tests.
void FlatMachine::clear_all()
{
    for (int n = 0; n < cpu_count_; n++)
        memset(rams_[n].base, 0, rams_[n].size);
    touched_.clear();
}

void FlatMachine::reset(void* reset_param, IrqAckCallback irq_callback, int cpu)
{
    cpunum_reset(cpu, reset_param, irq_callback);
}

int FlatMachine::run(int cycles, int cpu) { return cpunum_execute(cpu, cycles); }
