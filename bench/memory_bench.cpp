// Accesses per second through the access functions of the 68000's bus (24-bit addresses, 16-bit
// big-endian), over RAM (served inline) and over a handler range, on the flat machine; and what a bank switch
// costs there.
#include "flat_machine.h"
#include "memory.h"

#include <benchmark/benchmark.h>

namespace {

uint16_t handler_latch;

uint16_t latch_read(uint32_t offset, uint16_t) { return static_cast<uint16_t>(handler_latch + offset); }
void latch_write(uint32_t, uint16_t data, uint16_t mem_mask)
{
    handler_latch = static_cast<uint16_t>((handler_latch & mem_mask) | (data & ~mem_mask));
}

constexpr uint32_t RAM_WINDOW = 0x100000;      // 1 MB of RAM, walked word by word
constexpr uint32_t HANDLER_START = 0x800000;   // 256 bytes served by the latch
constexpr uint32_t HANDLER_END = 0x8000ff;
constexpr int ACCESSES_PER_ITERATION = 4096;
constexpr uint32_t BANK_START = 0xa00000;   // 64 KB served by bank 1, switched between two halves of RAM
constexpr uint32_t BANK_END = 0xa0ffff;

// One flat 68000 with the handler installed over part of its RAM; null when the core cannot start.
FlatMachine* bench_machine(benchmark::State& state)
{
    static FlatMachine machine;
    if (!machine.started()) {
        std::string error;
        if (!machine.start(CPU_68000, error)) {
            state.SkipWithError(error.c_str());
            return nullptr;
        }
        install_mem_read16_handler(0, HANDLER_START, HANDLER_END, latch_read);
        install_mem_write16_handler(0, HANDLER_START, HANDLER_END, latch_write);
        install_mem_read16_handler(0, BANK_START, BANK_END, MEMSLOT_BANK1);
        install_mem_write16_handler(0, BANK_START, BANK_END, MEMSLOT_BANK1);
    }
    machine.activate();
    return &machine;
}

template <uint32_t (*Read)(uint32_t)>
void read_loop(benchmark::State& state, uint32_t base, uint32_t window)
{
    FlatMachine* machine = bench_machine(state);
    if (!machine)
        return;
    uint32_t address = 0;
    for (auto _ : state) {
        uint32_t sum = 0;
        for (int i = 0; i < ACCESSES_PER_ITERATION; i++) {
            sum += Read(base + address);
            address = (address + 2) & (window - 1);
        }
        benchmark::DoNotOptimize(sum);
    }
    machine->deactivate();
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * ACCESSES_PER_ITERATION);
}

template <void (*Write)(uint32_t, uint32_t)>
void write_loop(benchmark::State& state, uint32_t base, uint32_t window)
{
    FlatMachine* machine = bench_machine(state);
    if (!machine)
        return;
    uint32_t address = 0;
    for (auto _ : state) {
        for (int i = 0; i < ACCESSES_PER_ITERATION; i++) {
            Write(base + address, address);
            address = (address + 2) & (window - 1);
        }
        benchmark::ClobberMemory();
    }
    machine->deactivate();
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * ACCESSES_PER_ITERATION);
}

void BM_MemoryReadWordRam(benchmark::State& state) { read_loop<mem_read_word_a24_d16be>(state, 0, RAM_WINDOW); }
void BM_MemoryReadByteRam(benchmark::State& state) { read_loop<mem_read_byte_a24_d16be>(state, 0, RAM_WINDOW); }
void BM_MemoryWriteWordRam(benchmark::State& state) { write_loop<mem_write_word_a24_d16be>(state, 0, RAM_WINDOW); }
void BM_MemoryWriteByteRam(benchmark::State& state) { write_loop<mem_write_byte_a24_d16be>(state, 0, RAM_WINDOW); }
void BM_MemoryReadWordHandler(benchmark::State& state)
{
    read_loop<mem_read_word_a24_d16be>(state, HANDLER_START, 0x100);
}
void BM_MemoryReadByteHandler(benchmark::State& state)
{
    read_loop<mem_read_byte_a24_d16be>(state, HANDLER_START, 0x100);
}
void BM_MemoryWriteWordHandler(benchmark::State& state)
{
    write_loop<mem_write_word_a24_d16be>(state, HANDLER_START, 0x100);
}
void BM_MemoryWriteByteHandler(benchmark::State& state)
{
    write_loop<mem_write_byte_a24_d16be>(state, HANDLER_START, 0x100);
}

// A driver's bank switch with the PC outside the bank, as a sound latch or a bank register write does it.
void BM_MemoryBankSwitch(benchmark::State& state)
{
    FlatMachine* machine = bench_machine(state);
    if (!machine)
        return;
    uint8_t* const bases[2] = {machine->ram(), machine->ram() + 0x10000};
    int next = 0;
    for (auto _ : state) {
        memory_set_bank_base(1, bases[next]);
        next ^= 1;
    }
    benchmark::DoNotOptimize(mem_read_word_a24_d16be(BANK_START));
    machine->deactivate();
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

// The same on the Z80, whose 16 KB bank holds a thousand of its 16-byte pages in each direction. Registered
// last: it builds a machine of its own over the one the rows above share.
void BM_MemoryBankSwitchZ80(benchmark::State& state)
{
    FlatMachine machine;
    std::string error;
    if (!machine.start(CPU_Z80, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    install_mem_read_handler(0, 0x8000, 0xbfff, MEMSLOT_BANK1);
    install_mem_write_handler(0, 0x8000, 0xbfff, MEMSLOT_BANK1);
    machine.activate();
    uint8_t* const bases[2] = {machine.ram(), machine.ram() + 0x4000};
    int next = 0;
    for (auto _ : state) {
        memory_set_bank_base(1, bases[next]);
        next ^= 1;
    }
    benchmark::DoNotOptimize(mem_read_byte_a16_d8(0x8000));
    machine.deactivate();
    machine.stop();
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}

} // namespace

BENCHMARK(BM_MemoryReadWordRam);
BENCHMARK(BM_MemoryReadByteRam);
BENCHMARK(BM_MemoryWriteWordRam);
BENCHMARK(BM_MemoryWriteByteRam);
BENCHMARK(BM_MemoryReadWordHandler);
BENCHMARK(BM_MemoryReadByteHandler);
BENCHMARK(BM_MemoryWriteWordHandler);
BENCHMARK(BM_MemoryWriteByteHandler);
BENCHMARK(BM_MemoryBankSwitch);
BENCHMARK(BM_MemoryBankSwitchZ80);
