// zex: runs a CP/M program of the instruction-exerciser kind on the Z80 core and the real memory system.
// The program is loaded at 0x0100 with a RET at 0x0005; calls to 0x0005 are the console functions 2 (print
// E) and 9 (print the '$'-terminated string at DE). The run ends when the program jumps to 0x0000.
#include "cpu/z80/z80.h"
#include "flat_machine.h"
#include "m68k_image.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr uint16_t load_address = 0x0100;
constexpr uint16_t bdos_entry = 0x0005;
constexpr uint64_t instruction_limit = 100'000'000'000ULL;   // far beyond zexall: the program ran away

bool read_program(const char* path, std::vector<uint8_t>& program, std::string& error)
{
    if (!read_image_file(path, program, error))
        return false;
    if (program.empty() || program.size() > 0x10000 - load_address) {
        error = std::string(path) + ": a CP/M program must hold 1 to " + std::to_string(0x10000 - load_address) + " bytes";
        return false;
    }
    return true;
}

int last_output = '\n';

void console_out(int c)
{
    std::putchar(c);
    last_output = c;
}

// One console call; false for a function this harness does not serve.
bool bdos_call(const FlatMachine& machine)
{
    const unsigned function = z80_get_reg(Z80_IFREG_BC) & 0xFF;
    if (function == 2) {
        console_out(static_cast<int>(z80_get_reg(Z80_IFREG_DE) & 0xFF));
        return true;
    }
    if (function == 9) {
        uint16_t address = static_cast<uint16_t>(z80_get_reg(Z80_IFREG_DE));
        for (unsigned count = 0; count < 0x10000 && machine.peek(address) != '$'; ++count)
            console_out(machine.peek(address++));
        return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: zex FILE.com\n");
        return 2;
    }
    std::vector<uint8_t> program;
    std::string error;
    if (!read_program(argv[1], program, error)) {
        std::fprintf(stderr, "zex: %s\n", error.c_str());
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);   // each group's line as it completes
    FlatMachine machine;
    if (!machine.start(CPU_Z80, error)) {
        std::fprintf(stderr, "zex: %s\n", error.c_str());
        return 2;
    }
    for (size_t i = 0; i < program.size(); ++i)
        machine.poke(static_cast<uint32_t>(load_address + i), program[i]);
    machine.poke(bdos_entry, 0xC9);   // RET
    machine.reset();
    machine.activate();
    z80_set_reg(CPUREG_PC, load_address);

    const auto started = std::chrono::steady_clock::now();
    uint64_t instructions = 0;
    int status = 0;
    for (;;) {
        // One instruction per call (each costs at least 4 cycles), so every PC is seen.
        z80_execute(1);
        ++instructions;
        const unsigned pc = z80_get_reg(CPUREG_PC);
        if (pc == 0x0000) {
            if (z80_get_reg(CPUREG_PREV_PC) == 0xFFFF) {   // stepped off the top of memory
                std::fprintf(stderr, "zex: the program ran through the top of memory\n");
                status = 1;
            }
            break;
        }
        if (pc == bdos_entry && !bdos_call(machine)) {
            std::fflush(stdout);
            std::fprintf(stderr, "zex: undefined trap: console function %u\n", z80_get_reg(Z80_IFREG_BC) & 0xFF);
            status = 1;
            break;
        }
        if (pc < load_address && pc != bdos_entry) {
            std::fflush(stdout);
            std::fprintf(stderr, "zex: the program ran away to 0x%04X\n", pc);
            status = 1;
            break;
        }
        if (instructions >= instruction_limit) {
            std::fflush(stdout);
            std::fprintf(stderr, "zex: no end after %llu instructions\n", static_cast<unsigned long long>(instructions));
            status = 1;
            break;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (last_output != '\n')
        console_out('\n');
    std::fflush(stdout);
    std::fprintf(stderr, "zex: %llu instructions in %.1f s (%.1f million per second)\n",
                 static_cast<unsigned long long>(instructions), seconds, instructions / seconds / 1e6);
    machine.deactivate();
    machine.stop();
    return status;
}
