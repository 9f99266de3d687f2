// A one-CPU machine whose whole address space is RAM, built through the real memory system and driven
// through the CPU interface: the harness the CPU cores' tests, vector runners and benchmarks share.
//
// RAM is held as the memory system holds it (bus words in host order), so byte accessors here translate
// CPU addresses. Z80: 64 KB, 16-bit ports served by callbacks. 68000: 16 MB on a24_d16be. 68020: 16 MB on
// a32_d32be, mirrored over the 32-bit space (the general core's 68000 model addresses 24 bits).
// Several CPUs may run side by side, CPU n on RAM of its own; the accessors take the CPU (0 when left out).
#pragma once

#include "cpuintrf.h"
#include "machine.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class FlatMachine {
public:
    FlatMachine() = default;
    FlatMachine(const FlatMachine&) = delete;
    FlatMachine& operator=(const FlatMachine&) = delete;
    ~FlatMachine() { stop(); }

    // Builds the machine for CPU_Z80, CPU_68000 or CPU_68020; false with the reason when it cannot.
    bool start(int cpu_type, std::string& error);
    // Builds CPU n of the types given on the flat RAM start gives that type, REGION_CPU1 + n; false with the
    // reason when one cannot start.
    bool start_side_by_side(std::initializer_list<int> cpu_types, std::string& error);
    // Builds the machine on a CPU slot with maps of its own over RAM of ram_size bytes; address_mask and
    // byte_xor turn a CPU address into its host offset in that RAM.
    bool start_mapped(const MachineCpu& cpu, uint32_t ram_size, uint32_t address_mask, uint32_t byte_xor,
                      std::string& error);
    // The same for several CPUs, CPU n on its slot cpus[n] over RAM of ram_size bytes of its own.
    bool start_mapped_side_by_side(std::initializer_list<MachineCpu> cpus, uint32_t ram_size, uint32_t address_mask,
                                   uint32_t byte_xor, std::string& error);
    void stop();
    bool started() const { return started_; }

    int cpu_type(int cpu = 0) const { return rams_[cpu].cpu_type; }
    uint8_t* ram(int cpu = 0) const { return rams_[cpu].base; }
    uint32_t ram_size(int cpu = 0) const { return rams_[cpu].size; }
    // Host offset of the byte at a CPU address.
    uint32_t host_offset(uint32_t address, int cpu = 0) const
    {
        return (address & rams_[cpu].address_mask) ^ rams_[cpu].byte_xor;
    }

    uint8_t peek(uint32_t address, int cpu = 0) const { return rams_[cpu].base[host_offset(address, cpu)]; }
    // Writes a byte and remembers it for clear_touched.
    void poke(uint32_t address, uint8_t value, int cpu = 0);
    // Remembers a byte the CPU may have written (a test's expected final bytes, say) for clear_touched.
    void touch(uint32_t address, int cpu = 0);
    // Zeroes every byte poked or touched since the last clear: cheap undo between single-step tests.
    void clear_touched();
    void clear_all();

    void reset(void* reset_param = nullptr, IrqAckCallback irq_callback = nullptr, int cpu = 0);
    int run(int cycles, int cpu = 0);

    // Makes the CPU active (its context live, its tables current) for calls straight into its core.
    void activate(int cpu = 0) { activecpu_push(cpu); }
    void deactivate() { activecpu_pop(); }

    // Z80 port traffic; null read answers 0xff, null write drops the value.
    uint8_t (*port_read)(uint16_t port) = nullptr;
    void (*port_write)(uint16_t port, uint8_t value) = nullptr;

private:
    // One CPU's slot and how its RAM lies.
    struct FlatCpu {
        MachineCpu cpu;
        uint32_t size, address_mask, byte_xor;
    };
    struct FlatRam {
        int cpu_type = CPU_NONE;
        uint8_t* base = nullptr;
        uint32_t size = 0, address_mask = 0, byte_xor = 0;
    };
    static bool flat_cpu(int cpu_type, FlatCpu& flat, std::string& error);
    bool start_cpus(const FlatCpu* cpus, int count, std::string& error);

    bool started_ = false;
    int cpu_count_ = 0;
    FlatRam rams_[MAX_CPU];
    std::vector<uint8_t*> touched_;
};
