// zex: runs a CP/M program of the instruction-exerciser kind on the Z80 core and the real memory system.
// The program is loaded at 0x0100 and may use memory from 0x0000 up to the console stub at the top, page zero
// included (its restart vectors, say). The console calls go to 0x0005, a jump to the stub, which hands them to
// the harness by an OUT to its console port and returns: function 2 prints E, function 9 the '$'-terminated
// string at DE. As in CP/M, the word at 0x0006 gives the top of the program's memory. A jump to 0x0000 ends
// the run: an OUT to the harness's exit port there stops it. The CPU runs in slices, as on a board; --step
// runs one instruction per call and counts them. Both give the same cycle count.
#include "cpu/z80/z80.h"
#include "flat_machine.h"
#include "m68k_image.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr uint16_t load_address = 0x0100;
constexpr uint16_t bdos_entry = 0x0005;
constexpr uint16_t console_stub = 0xFFFD;   // OUT (console_port),A; RET
constexpr uint8_t console_port = 0x05;
constexpr uint8_t exit_port = 0x00;   // OUT (exit_port),A at 0x0000, a HALT behind it
constexpr int slice_cycles = 1'000'000;
// Far beyond zexall (about 6e9 instructions, 5e10 cycles): the program ran away.
constexpr uint64_t instruction_limit = 100'000'000'000ULL;
constexpr uint64_t cycle_limit = 1'000'000'000'000ULL;

bool read_program(const char* path, std::vector<uint8_t>& program, std::string& error)
{
    if (!read_image_file(path, program, error))
        return false;
    if (program.empty() || program.size() > console_stub - load_address) {
        error = std::string(path) + ": a CP/M program must hold 1 to " + std::to_string(console_stub - load_address) + " bytes";
        return false;
    }
    return true;
}

const FlatMachine* console_machine;
int last_output = '\n';
bool console_failed;   // a console function this harness does not serve
bool program_ended;    // the program jumped to 0x0000
int icount_at_end;     // what was left of the slice after the exit port's OUT

void console_out(int c)
{
    std::putchar(c);
    last_output = c;
}

void end_slice() { activecpu_adjust_icount(-activecpu_get_icount()); }

// The harness's ports: the end of the run, and the console call the stub hands over (C and DE the caller's).
void harness_port(uint16_t port, uint8_t)
{
    if ((port & 0xFF) == exit_port) {
        program_ended = true;
        icount_at_end = activecpu_get_icount();
        end_slice();
        return;
    }
    if ((port & 0xFF) != console_port)
        return;
    const unsigned function = z80_get_reg(Z80_IFREG_BC) & 0xFF;
    if (function == 2) {
        console_out(static_cast<int>(z80_get_reg(Z80_IFREG_DE) & 0xFF));
    } else if (function == 9) {
        uint16_t address = static_cast<uint16_t>(z80_get_reg(Z80_IFREG_DE));
        for (unsigned count = 0; count < 0x10000 && console_machine->peek(address) != '$'; ++count)
            console_out(console_machine->peek(address++));
    } else {
        std::fflush(stdout);
        std::fprintf(stderr, "zex: undefined trap: console function %u\n", function);
        console_failed = true;
        end_slice();
    }
}

int usage()
{
    std::fprintf(stderr, "Usage: zex [--step] FILE.com\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    bool step = false;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--step") == 0)
            step = true;
        else if (argv[i][0] == '-' || path)
            return usage();
        else
            path = argv[i];
    }
    if (!path)
        return usage();
    std::vector<uint8_t> program;
    std::string error;
    if (!read_program(path, program, error)) {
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
    const uint8_t warm_boot[] = {0xD3, exit_port, 0x76};
    for (size_t i = 0; i < sizeof(warm_boot); ++i)
        machine.poke(static_cast<uint32_t>(i), warm_boot[i]);
    const uint8_t bdos_jump[] = {0xC3, console_stub & 0xFF, console_stub >> 8};
    const uint8_t stub[] = {0xD3, console_port, 0xC9};
    for (size_t i = 0; i < sizeof(bdos_jump); ++i)
        machine.poke(bdos_entry + static_cast<uint32_t>(i), bdos_jump[i]);
    for (size_t i = 0; i < sizeof(stub); ++i)
        machine.poke(console_stub + static_cast<uint32_t>(i), stub[i]);
    console_machine = &machine;
    machine.port_write = harness_port;
    machine.reset();
    machine.activate();
    z80_set_reg(CPUREG_PC, load_address);
    z80_set_reg(Z80_IFREG_SP, console_stub);   // a stack below the stub until the program sets its own

    const auto started = std::chrono::steady_clock::now();
    uint64_t calls = 0, cycles = 0;   // calls are instructions with --step
    int status = 0;
    const int slice = step ? 1 : slice_cycles;   // one instruction per call: each costs at least 4 cycles
    while (!program_ended && !console_failed) {
        const int used = z80_execute(slice);   // EI runs with the instruction after it
        cycles += static_cast<uint64_t>(program_ended ? slice - icount_at_end : used);
        ++calls;
        if ((step && calls >= instruction_limit) || cycles >= cycle_limit) {
            std::fflush(stdout);
            std::fprintf(stderr, "zex: no end after %llu cycles\n", static_cast<unsigned long long>(cycles));
            status = 1;
            break;
        }
    }
    if (console_failed)
        status = 1;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (last_output != '\n')
        console_out('\n');
    std::fflush(stdout);
    if (step)
        std::fprintf(stderr, "zex: %llu instructions, %llu cycles in %.1f s (%.1f million instructions per second)\n",
                     static_cast<unsigned long long>(calls), static_cast<unsigned long long>(cycles), seconds,
                     calls / seconds / 1e6);
    else
        std::fprintf(stderr, "zex: %llu cycles in %.1f s (%.1f million cycles per second)\n",
                     static_cast<unsigned long long>(cycles), seconds, cycles / seconds / 1e6);
    machine.deactivate();
    machine.stop();
    return status;
}
