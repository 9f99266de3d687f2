// A sound CPU at work, in frames per second: a Z80 at 4 MHz on the memory system's own map polls a command
// latch read through a handler, copies and scans song data with LDIR and CPIR when a command arrives, and takes
// a 1 kHz timer interrupt that writes the chip's registers through ports (OUT and OTIR) and moves its channel
// state with LDIR. Slices come from the timer system, as the machine's own loop takes them.
#include "cpu/z80/z80.h"
#include "cpuintrf.h"
#include "flat_machine.h"
#include "memory.h"
#include "timer.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

constexpr uint32_t ROM_END = 0xBFFF, RAM_START = 0xC000, RAM_END = 0xEFFF, LATCH = 0xF000;
constexpr int CLOCK = 4000000;
constexpr double FRAME = 1.0 / 60, CHIP_TIMER = 1.0 / 1000, COMMANDS = 1.0 / 240;

constexpr uint8_t reset_code[] = {
    0xF3,               // DI
    0x31, 0x00, 0xF0,   // LD SP,0xF000
    0xED, 0x56,         // IM 1
    0xFB,               // EI
    0xC3, 0x00, 0x01,   // JP main
};
// The chip timer's interrupt: sixteen register writes, the channel state moved on, eight bytes through OTIR.
constexpr uint8_t interrupt_code[] = {
    0xF5, 0xC5, 0xD5, 0xE5,   // PUSH AF, BC, DE, HL
    0x21, 0x00, 0xC0,         // LD HL,0xC000
    0x06, 0x10,               // LD B,16
    0x78,                     // write: LD A,B
    0xD3, 0x00,               // OUT (0),A     register
    0x7E,                     // LD A,(HL)
    0xD3, 0x01,               // OUT (1),A     data
    0x23,                     // INC HL
    0x10, 0xF7,               // DJNZ write
    0x21, 0x00, 0xC1,         // LD HL,0xC100
    0x11, 0x00, 0xC0,         // LD DE,0xC000
    0x01, 0x20, 0x00,         // LD BC,32
    0xED, 0xB0,               // LDIR
    0x0E, 0x02,               // LD C,2
    0x06, 0x08,               // LD B,8
    0x21, 0x20, 0xC0,         // LD HL,0xC020
    0xED, 0xB3,               // OTIR
    0xE1, 0xD1, 0xC1, 0xF1,   // POP HL, DE, BC, AF
    0xFB,                     // EI
    0xED, 0x4D,               // RETI
};
// The main loop: wait for a new command, copy its 128 bytes of song data, find their end mark, key on.
constexpr uint8_t main_code[] = {
    0x21, 0x00, 0x40,   // LD HL,0x4000
    0x11, 0x00, 0xC1,   // LD DE,0xC100
    0x01, 0x00, 0x01,   // LD BC,256
    0xED, 0xB0,         // LDIR
    0x3A, 0x00, 0xF0,   // poll: LD A,(LATCH)
    0x21, 0x00, 0xD0,   // LD HL,0xD000    the last command
    0xBE,               // CP (HL)
    0x28, 0xF7,         // JR Z,poll
    0x77,               // LD (HL),A
    0xE6, 0x0F,         // AND 0x0F
    0xC6, 0x40,         // ADD A,0x40
    0x67,               // LD H,A
    0x2E, 0x00,         // LD L,0
    0x11, 0x00, 0xC1,   // LD DE,0xC100
    0x01, 0x80, 0x00,   // LD BC,128
    0xED, 0xB0,         // LDIR
    0x21, 0x00, 0xC1,   // LD HL,0xC100
    0x01, 0x80, 0x00,   // LD BC,128
    0x3E, 0xFF,         // LD A,0xFF
    0xED, 0xB1,         // CPIR
    0x3E, 0x28,         // LD A,0x28
    0xD3, 0x00,         // OUT (0),A
    0x3E, 0xF0,         // LD A,0xF0
    0xD3, 0x01,         // OUT (1),A
    0xC3, 0x0B, 0x01,   // JP poll
};

struct SoundBoard {
    uint8_t latch = 0;
    uint8_t chip_register = 0;
    uint8_t chip[256] = {};
    long long chip_writes = 0;
    bool frame_done = false;
};
SoundBoard board;

uint8_t latch_read(uint32_t) { return board.latch; }
void chip_write(uint32_t port, uint8_t data)
{
    if ((port & 0xFF) == 0)
        board.chip_register = data;
    else
        board.chip[board.chip_register] = data;
    board.chip_writes++;
}

constexpr MemoryReadRange memory_reads[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_READ | MAP_WIDTH_8},
    {0x0000, ROM_END, MEMSLOT_ROM},
    {RAM_START, RAM_END, MEMSLOT_RAM},
    {LATCH, LATCH, latch_read},
    {MAP_MARKER, MAP_END}};
constexpr MemoryWriteRange memory_writes[] = {
    {MAP_MARKER, MAP_FLAGS_MEMORY_WRITE | MAP_WIDTH_8},
    {0x0000, ROM_END, MEMSLOT_ROM},
    {RAM_START, RAM_END, MEMSLOT_RAM},
    {MAP_MARKER, MAP_END}};
constexpr PortWriteRange port_writes[] = {
    {MAP_MARKER, MAP_FLAGS_PORT_WRITE | MAP_WIDTH_8}, {0x0000, 0xFFFF, chip_write}, {MAP_MARKER, MAP_END}};

void raise_chip_interrupt(int)
{
    activecpu_push(0);
    activecpu_set_irq_line(0, IRQSTATE_CORE_ASSERT);
    activecpu_pop();
}
int acknowledge(int)
{
    z80_set_irq_line(0, 0);
    return 0xFF;
}
void send_command(int) { board.latch = static_cast<uint8_t>(board.latch + 1); }
void end_frame(int) { board.frame_done = true; }

void Z80SoundDriver(benchmark::State& state)
{
    FlatMachine machine;
    std::string error;
    const MachineCpu cpu{.cpu_type = CPU_Z80 | CPU_FLAG_PORTS16, .cpu_clock = CLOCK,
                         .memory_read = memory_reads, .memory_write = memory_writes, .port_write = port_writes};
    if (!machine.start_mapped(cpu, 0x10000, 0xFFFF, 0, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    board = SoundBoard{};
    uint8_t* memory = machine.ram();
    std::memcpy(memory, reset_code, sizeof reset_code);
    std::memcpy(memory + 0x38, interrupt_code, sizeof interrupt_code);
    std::memcpy(memory + 0x100, main_code, sizeof main_code);
    for (uint32_t i = 0; i < 0x1000; ++i)   // song data, one end mark in each command's block
        memory[0x4000 + i] = static_cast<uint8_t>((i & 0x7F) == 0x60 ? 0xFF : (i * 13) & 0x7F);
    machine.reset(nullptr, acknowledge);

    timer_system_init();
    timer_change_cpu_suspend(0, 0, CPUSUSP_RESET);
    timer_create_periodic(CHIP_TIMER, 0, raise_chip_interrupt);
    timer_create_periodic(COMMANDS, 0, send_command);
    timer_create_periodic(FRAME, 0, end_frame);

    long long frames = 0, cycles = 0;
    for (auto _ : state) {
        board.frame_done = false;
        while (!board.frame_done) {
            int slice_cpu = 0, slice = 0;
            if (timer_next_cpu_slice(&slice_cpu, &slice)) {
                const int ran = machine.run(slice, slice_cpu);
                cycles += ran;
                timer_account_cpu_cycles(slice_cpu, ran);
            }
        }
        ++frames;
    }
    if (board.chip_writes < frames * 16) {   // the interrupt ran: the workload is the one described
        state.SkipWithError("the chip timer's interrupt did not run");
        return;
    }
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["cycles"] = benchmark::Counter(static_cast<double>(cycles), benchmark::Counter::kIsRate);
    state.counters["writes/frame"] = static_cast<double>(board.chip_writes) / static_cast<double>(frames);
    machine.stop();
}
BENCHMARK(Z80SoundDriver);

} // namespace
