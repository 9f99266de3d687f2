// Emulated Z80 instructions per second on a fixed mix: loads, ALU, stack, CB, index and ED forms in a loop.
#include "cpu/z80/z80.h"
#include "flat_machine.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr uint16_t loop_address = 0x1000;
// One pass of the loop: 20 instructions in 210 cycles, the last a JP back to the start.
constexpr uint8_t mix[] = {
    0xDD, 0x7E, 0x01,         // LD A,(IX+1)
    0x80,                     // ADD A,B
    0xDD, 0x77, 0x02,         // LD (IX+2),A
    0x23,                     // INC HL
    0x46,                     // LD B,(HL)
    0xCB, 0x00,               // RLC B
    0xE6, 0x0F,               // AND 0x0F
    0xA9,                     // XOR C
    0xC5,                     // PUSH BC
    0xD1,                     // POP DE
    0xED, 0x52,               // SBC HL,DE
    0x28, 0x01,               // JR Z,+1 (rarely taken)
    0x00,                     // NOP
    0xCB, 0x7F,               // BIT 7,A
    0xFD, 0x34, 0x00,         // INC (IY+0)
    0x2A, 0x00, 0x40,         // LD HL,(0x4000)
    0x23,                     // INC HL
    0x22, 0x00, 0x40,         // LD (0x4000),HL
    0x21, 0x00, 0x50,         // LD HL,0x5000
    0xC3, 0x00, 0x10,         // JP loop
};
constexpr int instructions_per_pass = 20;
constexpr int cycles_per_pass = 210;

void Z80InstructionMix(benchmark::State& state)
{
    FlatMachine machine;
    std::string error;
    if (!machine.start(CPU_Z80, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (size_t i = 0; i < sizeof(mix); ++i)
        machine.poke(static_cast<uint32_t>(loop_address + i), mix[i]);
    machine.reset();
    machine.activate();
    z80_set_reg(CPUREG_PC, loop_address);
    z80_set_reg(Z80_IFREG_SP, 0x8000);
    z80_set_reg(Z80_IFREG_IX, 0x6000);
    z80_set_reg(Z80_IFREG_IY, 0x7000);
    z80_set_reg(Z80_IFREG_HL, 0x5000);

    // The mix costs the same cycles every pass, so the cycles run give the instructions run.
    int64_t cycles = 0;
    for (auto _ : state)
        cycles += z80_execute(100000);
    state.counters["instructions"] = benchmark::Counter(
        static_cast<double>(cycles) * instructions_per_pass / cycles_per_pass, benchmark::Counter::kIsRate);
    machine.deactivate();
    machine.stop();
}
BENCHMARK(Z80InstructionMix);

} // namespace
