#include "flat_machine.h"

#include "machine.h"
#include "memory.h"
#include "memory_region.h"
#include "state.h"

#include <cstring>

namespace {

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

constexpr MemoryReadRange m68020_read[] = {{MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_32},
                                           {MAP_MARKER, map_address_bits(24)},
                                           {0x000000, 0xffffff, MEMSLOT_RAM},
                                           {MAP_MARKER, MAP_END}};
constexpr MemoryWriteRange m68020_write[] = {{MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_32},
                                             {MAP_MARKER, map_address_bits(24)},
                                             {0x000000, 0xffffff, MEMSLOT_RAM},
                                             {MAP_MARKER, MAP_END}};

MachineDefinition flat_definition;

} // namespace

bool FlatMachine::start(int cpu_type, std::string& error)
{
    switch (cpu_type) {
    case CPU_Z80:
        return start_mapped({.cpu_type = CPU_Z80 | CPU_FLAG_PORTS16, .cpu_clock = 4000000, .memory_read = z80_read,
                             .memory_write = z80_write, .port_read = z80_port_read, .port_write = z80_port_write},
                            0x10000, 0xffff, 0, error);
    case CPU_68000:
        return start_mapped({.cpu_type = CPU_68000, .cpu_clock = 12000000, .memory_read = m68000_read,
                             .memory_write = m68000_write},
                            0x1000000, 0xffffff, 1, error);
    case CPU_68020:
        return start_mapped({.cpu_type = CPU_68020, .cpu_clock = 12000000, .memory_read = m68020_read,
                             .memory_write = m68020_write},
                            0x1000000, 0xffffff, 3, error);
    default:
        stop();
        error = "no flat machine for CPU type " + std::to_string(cpu_type);
        return false;
    }
}

bool FlatMachine::start_mapped(const MachineCpu& cpu, uint32_t ram_size, uint32_t address_mask, uint32_t byte_xor,
                               std::string& error)
{
    stop();
    const int cpu_type = cpu.cpu_type & ~0xff00;
    ram_size_ = ram_size;
    address_mask_ = address_mask;
    byte_xor_ = byte_xor;
    flat_definition = MachineDefinition{};
    flat_definition.cpu[0] = cpu;
    flat_definition.frames_per_second = 60;
    flat_definition.cpu_slices_per_frame = 1;
    *Machine = RunningMachine{};
    Machine->machine_definition = &flat_definition;
    state_save_reset();

    if (new_memory_region(REGION_CPU1, ram_size_, 0) != 0) {
        error = "cannot allocate the RAM";
        return false;
    }
    ram_ = memory_region(REGION_CPU1);
    memset(ram_, 0, ram_size_);
    cpuintrf_setup();
    if (cpunum_init_core(0, cpu.cpu_type) != 0) {
        error = std::string("the ") + cputype_name(cpu_type) + " core cannot start (is it built?)";
        free_memory_region(REGION_CPU1);
        ram_ = nullptr;
        return false;
    }
    if (!memory_init()) {
        error = "memory_init failed";
        cpunum_exit_core(0);
        memory_shutdown();
        free_memory_region(REGION_CPU1);
        ram_ = nullptr;
        return false;
    }
    cpu_type_ = cpu_type;
    current_machine = this;
    started_ = true;
    return true;
}

void FlatMachine::stop()
{
    if (!started_)
        return;
    cpunum_exit_core(0);
    memory_shutdown();
    free_memory_region(REGION_CPU1);
    state_save_reset();
    if (current_machine == this)
        current_machine = nullptr;
    ram_ = nullptr;
    touched_.clear();
    started_ = false;
}

void FlatMachine::poke(uint32_t address, uint8_t value)
{
    uint32_t at = host_offset(address);
    ram_[at] = value;
    touched_.push_back(at);
}

void FlatMachine::touch(uint32_t address) { touched_.push_back(host_offset(address)); }

void FlatMachine::clear_touched()
{
    for (uint32_t at : touched_)
        ram_[at] = 0;
    touched_.clear();
}

void FlatMachine::clear_all()
{
    memset(ram_, 0, ram_size_);
    touched_.clear();
}

void FlatMachine::reset(void* reset_param, IrqAckCallback irq_callback) { cpunum_reset(0, reset_param, irq_callback); }

int FlatMachine::run(int cycles) { return cpunum_execute(0, cycles); }
