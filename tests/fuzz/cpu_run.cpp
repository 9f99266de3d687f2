#include "cpu_run.h"

#include "cpuexec.h"
#include "cpuintrf.h"
#include "flat_machine.h"
#include "fuzz_target.h"
#include "memory.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Lives until the process ends: its teardown would run after the registries it uses are gone.
FlatMachine& machine = *new FlatMachine;

constexpr size_t FILLED_BYTES = 0x10000;
constexpr size_t FILLED_PAGE_BYTES = 0x1000;
constexpr int RUN_CYCLES = 4000;
constexpr int MAX_SLICES = 16;
constexpr int PAGES = 2;
constexpr int IO_REGISTERS = 8;

// What the input fills and the run clears of a CPU type's map (CPU addresses; the maps below follow it), and
// how its region lies.
struct Layout {
    int cpu_type;
    uint32_t rom_end, page_size, ram_start, ram_size;
    uint32_t region_size, address_mask, byte_xor;
};

constexpr Layout z80_layout{CPU_Z80, 0x3FFF, 0x4000, 0x8000, 0x4000, 0x10000, 0xFFFF, 0};
constexpr Layout m68000_layout{CPU_68000, 0x0EFFFF, 0x10000, 0x0F0000, 0x10000, 0x100000, 0xFFFFFF, 1};
constexpr Layout m68020_layout{CPU_68020, 0x0EFFFF, 0x10000, 0x0F0000, 0x10000, 0x100000, 0xFFFFFF, 3};

const Layout* layout;
std::vector<uint8_t> pages;
uint32_t io_latch[IO_REGISTERS];
uint32_t io_reads;
int acknowledge_vector;
int raised_line;   // the line the program or the slices raised last (Z80: 0; 68000 cores: a level)

bool is_z80() { return layout->cpu_type == CPU_Z80; }

void set_line(int line, int state)
{
    activecpu_push(0);
    activecpu_set_irq_line(line, state ? IRQSTATE_CORE_ASSERT : IRQSTATE_CORE_CLEAR);
    activecpu_pop();
}

uint32_t selected_page = PAGES;   // none yet

// Moving a bank rebuilds the CPU's direct pages: only a change of page does it.
void select_page(uint32_t page)
{
    if (page % PAGES == selected_page)
        return;
    selected_page = page % PAGES;
    activecpu_push(0);
    memory_set_bank_base(1, pages.data() + selected_page * layout->page_size);
    activecpu_pop();
}

// A line change the program asked of a 68000 core: the system never raises such a line inside the instruction
// (a raise waits for the instruction's end), and these cores take an interrupt at once, so it waits for the
// slice's end. The Z80 takes line changes inside an instruction.
enum class Pending { None, Raise, Clear, Nmi };
Pending pending_line;

void change_line(Pending change)
{
    switch (change) {
    case Pending::Raise: set_line(raised_line, 1); break;
    case Pending::Clear: set_line(raised_line, 0); break;
    case Pending::Nmi:
        set_line(NMI_LINE, 1);
        set_line(NMI_LINE, 0);
        break;
    case Pending::None: break;
    }
}
void program_line(Pending change)
{
    if (is_z80())
        change_line(change);
    else
        pending_line = change;
}

// Register offset % 8: 0 selects the bank's page, 1 raises a line (a level from the value on the 68000
// cores), 2 clears it, 3 pulses NMI (level 7), the rest are latches. Reads return a latch and a count.
void io_write(uint32_t offset, uint32_t data)
{
    const uint32_t r = offset % IO_REGISTERS;
    switch (r) {
    case 0: select_page(data); break;
    case 1:
        raised_line = is_z80() ? 0 : static_cast<int>(1 + data % 7);
        program_line(Pending::Raise);
        break;
    case 2: program_line(Pending::Clear); break;
    case 3: program_line(Pending::Nmi); break;
    default: io_latch[r] = data; break;
    }
}
uint32_t io_read(uint32_t offset) { return io_latch[offset % IO_REGISTERS] ^ io_reads++; }

uint8_t io_read8(uint32_t offset) { return static_cast<uint8_t>(io_read(offset)); }
void io_write8(uint32_t offset, uint8_t data) { io_write(offset, data); }
uint16_t io_read16(uint32_t offset, uint16_t) { return static_cast<uint16_t>(io_read(offset)); }
void io_write16(uint32_t offset, uint16_t data, uint16_t) { io_write(offset, data); }
uint32_t io_read32(uint32_t offset, uint32_t) { return io_read(offset); }
void io_write32(uint32_t offset, uint32_t data, uint32_t) { io_write(offset, data); }

int acknowledge(int) { return acknowledge_vector; }

// 0xC200-0xDFFF and everything the rows leave out is unmapped.
constexpr MemoryReadRange z80_read[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_8}, {0x0000, 0x3FFF, MEMSLOT_ROM},
    {0x4000, 0x7FFF, MEMSLOT_BANK1},  {0x8000, 0xBFFF, MEMSLOT_RAM}, {0xC000, 0xC0FF, io_read8},
    {0xC100, 0xC1FF, MEMSLOT_NOP},    {0xE000, 0xFFFF, MEMSLOT_RAM}, {MAP_MARKER, MAP_END}};
constexpr MemoryWriteRange z80_write[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_8}, {0x0000, 0x3FFF, MEMSLOT_ROM},
    {0x4000, 0x7FFF, MEMSLOT_BANK1},   {0x8000, 0xBFFF, MEMSLOT_RAM}, {0xC000, 0xC0FF, io_write8},
    {0xC100, 0xC1FF, MEMSLOT_NOP},     {0xE000, 0xFFFF, MEMSLOT_RAM}, {MAP_MARKER, MAP_END}};
constexpr PortReadRange z80_port_read[] = {
    {MAP_MARKER, MAP_FLAGS_PORT_READ | MAP_WIDTH_8}, {0x0000, 0xFFFF, io_read8}, {MAP_MARKER, MAP_END}};
constexpr PortWriteRange z80_port_write[] = {
    {MAP_MARKER, MAP_FLAGS_PORT_WRITE | MAP_WIDTH_8}, {0x0000, 0xFFFF, io_write8}, {MAP_MARKER, MAP_END}};

constexpr MemoryReadRange m68000_read[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_16}, {0x000000, 0x0EFFFF, MEMSLOT_ROM},
    {0x100000, 0x10FFFF, MEMSLOT_BANK1},  {0x200000, 0x2000FF, io_read16},
    {0x300000, 0x30FFFF, MEMSLOT_NOP},    {0x0F0000, 0x0FFFFF, MEMSLOT_RAM}, {MAP_MARKER, MAP_END}};
constexpr MemoryWriteRange m68000_write[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_16}, {0x000000, 0x0EFFFF, MEMSLOT_ROM},
    {0x100000, 0x10FFFF, MEMSLOT_BANK1},   {0x200000, 0x2000FF, io_write16},
    {0x300000, 0x30FFFF, MEMSLOT_NOP},     {0x0F0000, 0x0FFFFF, MEMSLOT_RAM}, {MAP_MARKER, MAP_END}};

constexpr MemoryReadRange m68020_read[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_32}, {MAP_MARKER, map_address_bits(24)},
    {0x000000, 0x0EFFFF, MEMSLOT_ROM},    {0x100000, 0x10FFFF, MEMSLOT_BANK1}, {0x200000, 0x2000FF, io_read32},
    {0x300000, 0x30FFFF, MEMSLOT_NOP},    {0x0F0000, 0x0FFFFF, MEMSLOT_RAM},   {MAP_MARKER, MAP_END}};
constexpr MemoryWriteRange m68020_write[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_32}, {MAP_MARKER, map_address_bits(24)},
    {0x000000, 0x0EFFFF, MEMSLOT_ROM},     {0x100000, 0x10FFFF, MEMSLOT_BANK1}, {0x200000, 0x2000FF, io_write32},
    {0x300000, 0x30FFFF, MEMSLOT_NOP},     {0x0F0000, 0x0FFFFF, MEMSLOT_RAM},   {MAP_MARKER, MAP_END}};

void start(int cpu_type)
{
    MachineCpu cpu{.cpu_clock = 12000000};
    switch (cpu_type) {
    case CPU_Z80:
        layout = &z80_layout;
        cpu = {.cpu_type = CPU_Z80 | CPU_FLAG_PORTS16, .cpu_clock = 4000000, .memory_read = z80_read,
               .memory_write = z80_write, .port_read = z80_port_read, .port_write = z80_port_write};
        break;
    case CPU_68000:
        layout = &m68000_layout;
        cpu.cpu_type = CPU_68000, cpu.memory_read = m68000_read, cpu.memory_write = m68000_write;
        break;
    case CPU_68020:
        layout = &m68020_layout;
        cpu.cpu_type = CPU_68020, cpu.memory_read = m68020_read, cpu.memory_write = m68020_write;
        break;
    default: fuzz_fail("no fuzz machine for this CPU type");
    }
    std::string error;
    if (!machine.start_mapped(cpu, layout->region_size, layout->address_mask, layout->byte_xor, error))
        fuzz_fail(error.c_str());
    pages.assign(PAGES * layout->page_size, 0);
}

// The input's last bytes steer the run: slice sizes, line changes, the acknowledge vector.
struct Controls {
    const uint8_t* data;
    size_t size;
    uint8_t operator[](size_t i) const
    {
        return size ? static_cast<uint8_t>(data[size - 1 - i % std::min<size_t>(size, 16)] ^ (i * 0x9D)) : 0;
    }
};

} // namespace

void fuzz_run_cpu(int cpu_type, const uint8_t* data, size_t size, void (*after_reset)(uint8_t), uint8_t selector)
{
    if (!machine.started())
        start(cpu_type);
    const Controls control{data, size};
    // ROM from the input (nothing writes it, so bytes past the first 64 KB stay as they are), the bank's pages
    // from it too, RAM cleared.
    const uint32_t rom_bytes = static_cast<uint32_t>(std::min<size_t>(FILLED_BYTES, layout->rom_end + 1));
    for (uint32_t a = 0, i = 0; a < rom_bytes; a++, i = i + 1 == size ? 0 : i + 1)
        machine.ram()[machine.host_offset(a)] = size ? data[i] : 0;
    std::fill(pages.begin(), pages.end(), 0);
    for (int page = 0; page < PAGES && size; page++)
        for (size_t i = 0; i < FILLED_PAGE_BYTES; i++)
            pages[page * layout->page_size + i] = data[(i + 977 * (page + 1)) % size];
    std::memset(machine.ram() + layout->ram_start, 0, layout->ram_size);
    if (is_z80())
        std::memset(machine.ram() + 0xE000, 0, 0x2000);
    std::fill(std::begin(io_latch), std::end(io_latch), 0);
    io_reads = 0;
    pending_line = Pending::None;
    raised_line = is_z80() ? 0 : 1;
    acknowledge_vector = is_z80() ? control[0] : (control[0] & 0x80 ? 64 + (control[0] & 0x3F) : -1);
    select_page(control[1]);

    machine.reset(nullptr, acknowledge);
    if (after_reset) {
        machine.activate();
        after_reset(selector);
        machine.deactivate();
    }
    int left = RUN_CYCLES;
    for (int slice = 0; slice < MAX_SLICES && left > 0; slice++) {
        const uint8_t c = control[2 + 2 * slice], length = control[3 + 2 * slice];
        left -= machine.run(std::min(left, 1 + length * 8));
        change_line(pending_line);
        pending_line = Pending::None;
        switch (c & 7) {
        case 0: raised_line = is_z80() ? 0 : 1 + c % 7; set_line(raised_line, 1); break;
        case 1: set_line(raised_line, 0); break;
        case 2: set_line(NMI_LINE, 1); set_line(NMI_LINE, 0); break;
        case 3: select_page(c >> 3); break;
        default: break;
        }
    }
    set_line(raised_line, 0);
    set_line(NMI_LINE, 0);
}

std::vector<std::vector<uint8_t>> fuzz_cpu_seeds(const std::vector<std::vector<uint8_t>>& programs, const char* rom_file,
                                                 size_t slice_bytes)
{
    std::vector<std::vector<uint8_t>> seeds = programs;
#ifdef OVIK_SELFTEST_ROMPATH
    const std::filesystem::path rom = std::filesystem::path(OVIK_SELFTEST_ROMPATH) / "selftest" / rom_file;
    std::ifstream in(rom, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (size_t at = 0; at + slice_bytes <= bytes.size() && seeds.size() < programs.size() + 4; at += slice_bytes * 3)
        seeds.emplace_back(bytes.begin() + long(at), bytes.begin() + long(at + slice_bytes));
#else
    (void)rom_file;
    (void)slice_bytes;
#endif
    return seeds;
}
