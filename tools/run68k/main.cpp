// run68k: runs a raw 68000 image from address 0 of a flat 16 MB RAM until it executes STOP in supervisor
// mode. By default the core runs in slices, as a board runs it; --step runs one instruction per call and
// counts them. Either way it prints the wall time and the cycles run (in slices those up to the STOP, not
// the whole of its slice) and their rate.
#include "cpu/m68000/m68000.h"
#include "cpu/m68000/m68kovik/m68kovik_state.h"
#include "flat_machine.h"
#include "m68k_image.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr uint32_t OPCODE_STOP = 0x4E72;
constexpr int SLICE_CYCLES = 200000;

int usage()
{
    std::fprintf(stderr, "Usage: run68k --cpu 68000|68020 [--core fast|general] [--step] IMAGE [--read ADDR]...\n");
    return 2;
}

// One instruction per call (a budget of 0 runs exactly one), until the STOP executed in supervisor mode has run.
uint64_t run_stepping(FlatMachine& machine, uint64_t& instructions)
{
    uint64_t cycles = 0;
    for (;;) {
        const uint32_t pc = cpunum_get_pc_byte(0);
        const uint32_t opcode = (machine.peek(pc) << 8) | machine.peek(pc + 1);
        const bool stopping = opcode == OPCODE_STOP && (cpunum_get_reg(0, M68K_IFREG_SR) & 0x2000);
        cycles += static_cast<uint64_t>(machine.run(0));
        ++instructions;
        if (stopping)
            return cycles;
    }
}

// Whole slices until the core reports the STOP state (a STOP in user mode is a privilege violation, which
// does not stop the CPU); returns the number of slices run.
uint64_t run_sliced(FlatMachine& machine, bool general_core)
{
    machine.activate();
    uint64_t slices = 0;
    auto stopped = [general_core] {
        return general_core ? (m68k_cpu.stopped & 1) != 0 : (m68000_context.irq_state & M68000_IRQ_STOPPED) != 0;
    };
    while (!stopped()) {
        machine.run(SLICE_CYCLES);
        ++slices;
    }
    machine.deactivate();
    return slices;
}

// The cycles a sliced run ran: STOP ends its slice, which the core then reports whole, so the run is made
// again (from the same start it takes the same path) with the slices before the last in full and the last
// one an instruction at a time up to its STOP.
uint64_t cycles_of_sliced_run(FlatMachine& machine, uint64_t slices)
{
    uint64_t cycles = 0;
    for (uint64_t n = 1; n < slices; ++n)
        cycles += static_cast<uint64_t>(machine.run(SLICE_CYCLES));
    uint64_t instructions = 0;
    return cycles + run_stepping(machine, instructions);
}

bool parse_address(const char* text, uint32_t& address)
{
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 0);
    if (!*text || *end || value > 0xFFFFFF)
        return false;
    address = static_cast<uint32_t>(value);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    const char* cpu_name = nullptr;
    const char* core_name = nullptr;
    const char* image_path = nullptr;
    bool step = false;
    std::vector<uint32_t> reads;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--cpu") == 0 && i + 1 < argc) {
            cpu_name = argv[++i];
        } else if (std::strcmp(argv[i], "--core") == 0 && i + 1 < argc) {
            core_name = argv[++i];
        } else if (std::strcmp(argv[i], "--step") == 0) {
            step = true;
        } else if (std::strcmp(argv[i], "--read") == 0 && i + 1 < argc) {
            uint32_t address;
            if (!parse_address(argv[++i], address)) {
                std::fprintf(stderr, "run68k: %s is not a 24-bit address\n", argv[i]);
                return 2;
            }
            reads.push_back(address);
        } else if (argv[i][0] == '-' || image_path) {
            return usage();
        } else {
            image_path = argv[i];
        }
    }
    if (!cpu_name || !image_path)
        return usage();
    // The general core's 68000 model runs on the 68020's bus, as the benchmarks run it.
    const bool general_core = core_name && std::strcmp(core_name, "general") == 0;
    if (core_name && !general_core && std::strcmp(core_name, "fast") != 0)
        return usage();
    int cpu_type;
    if (std::strcmp(cpu_name, "68000") == 0)
        cpu_type = general_core ? CPU_68020 : CPU_68000;
    else if (std::strcmp(cpu_name, "68020") == 0 && !(core_name && !general_core))
        cpu_type = CPU_68020;
    else
        return usage();
    const bool general_68000_model = general_core && std::strcmp(cpu_name, "68000") == 0;

    std::string error;
    std::vector<uint8_t> image;
    FlatMachine machine;
    // The image loaded into cleared RAM and the CPU reset at its vectors.
    auto start_program = [&] {
        machine.clear_all();
        if (!load_image(machine, image, error))
            return false;
        if (general_68000_model) {
            machine.activate();
            m68k_select_model(M68K_TYPE_68000);
            machine.deactivate();
        }
        machine.reset();
        return true;
    };
    if (!read_image_file(image_path, image, error) || !machine.start(cpu_type, error) || !start_program()) {
        std::fprintf(stderr, "run68k: %s\n", error.c_str());
        return 1;
    }

    const auto started = std::chrono::steady_clock::now();
    uint64_t instructions = 0, slices = 0, cycles = 0;
    if (step)
        cycles = run_stepping(machine, instructions);
    else
        slices = run_sliced(machine, cpu_type == CPU_68020);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!step) {
        start_program();   // loaded once already: it loads again
        cycles = cycles_of_sliced_run(machine, slices);
    }
    if (step)
        std::printf("instructions: %llu\n", static_cast<unsigned long long>(instructions));
    std::printf("cycles: %llu\n", static_cast<unsigned long long>(cycles));
    std::printf("seconds: %.3f\n", seconds);
    std::printf("cycles per second: %.0f\n", seconds > 0 ? static_cast<double>(cycles) / seconds : 0.0);
    for (uint32_t address : reads)
        std::printf("0x%06X: 0x%08X\n", address, read_long(machine, address));
    machine.stop();
    return 0;
}
