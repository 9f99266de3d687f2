// run68k: runs a raw 68000 image from address 0 of a flat 16 MB RAM until it executes STOP.
#include "cpu/m68000/m68000.h"
#include "flat_machine.h"
#include "m68k_image.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr uint32_t OPCODE_STOP = 0x4E72;

int usage()
{
    std::fprintf(stderr, "Usage: run68k --cpu 68000|68020 IMAGE [--read ADDR]...\n");
    return 2;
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
    const char* image_path = nullptr;
    std::vector<uint32_t> reads;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--cpu") == 0 && i + 1 < argc) {
            cpu_name = argv[++i];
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
    int cpu_type;
    if (std::strcmp(cpu_name, "68000") == 0)
        cpu_type = CPU_68000;
    else if (std::strcmp(cpu_name, "68020") == 0)
        cpu_type = CPU_68020;
    else
        return usage();

    std::string error;
    std::vector<uint8_t> image;
    FlatMachine machine;
    if (!read_image_file(image_path, image, error) || !machine.start(cpu_type, error) || !load_image(machine, image, error)) {
        std::fprintf(stderr, "run68k: %s\n", error.c_str());
        return 1;
    }
    machine.reset();

    // One instruction per call (a budget of 0 runs exactly one); the STOP executed in supervisor mode ends it.
    uint64_t instructions = 0, cycles = 0;
    for (;;) {
        const uint32_t pc = cpunum_get_pc_byte(0);
        const uint32_t opcode = (machine.peek(pc) << 8) | machine.peek(pc + 1);
        const bool stopping = opcode == OPCODE_STOP && (cpunum_get_reg(0, M68K_IFREG_SR) & 0x2000);
        cycles += static_cast<uint64_t>(machine.run(0));
        ++instructions;
        if (stopping)
            break;
    }
    std::printf("instructions: %llu\n", static_cast<unsigned long long>(instructions));
    std::printf("cycles: %llu\n", static_cast<unsigned long long>(cycles));
    for (uint32_t address : reads)
        std::printf("0x%06X: 0x%08X\n", address, read_long(machine, address));
    machine.stop();
    return 0;
}
