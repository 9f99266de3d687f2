// A one-CPU machine whose whole address space is RAM, built through the real memory system and driven
// through the CPU interface: the harness the CPU cores' tests, vector runners and benchmarks share.
//
// RAM is held as the memory system holds it (bus words in host order), so byte accessors here translate
// CPU addresses. Z80: 64 KB, 16-bit ports served by callbacks. 68000: 16 MB on a24_d16be. 68020: 16 MB on
// a32_d32be, mirrored over the 32-bit space (the general core's 68000 model addresses 24 bits).
#pragma once

#include "cpuintrf.h"
#include "machine.h"

#include <cstdint>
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
    // Builds the machine on a CPU slot with maps of its own over RAM of ram_size bytes; address_mask and
    // byte_xor turn a CPU address into its host offset in that RAM.
    bool start_mapped(const MachineCpu& cpu, uint32_t ram_size, uint32_t address_mask, uint32_t byte_xor,
                      std::string& error);
    void stop();
    bool started() const { return started_; }

    int cpu_type() const { return cpu_type_; }
    uint8_t* ram() const { return ram_; }
    uint32_t ram_size() const { return ram_size_; }
    // Host offset of the byte at a CPU address.
    uint32_t host_offset(uint32_t address) const { return (address & address_mask_) ^ byte_xor_; }

    uint8_t peek(uint32_t address) const { return ram_[host_offset(address)]; }
    // Writes a byte and remembers it for clear_touched.
    void poke(uint32_t address, uint8_t value);
    // Remembers a byte the CPU may have written (a test's expected final bytes, say) for clear_touched.
    void touch(uint32_t address);
    // Zeroes every byte poked or touched since the last clear: cheap undo between single-step tests.
    void clear_touched();
    void clear_all();

    void reset(void* reset_param = nullptr, IrqAckCallback irq_callback = nullptr);
    int run(int cycles);

    // Makes the CPU active (its context live, its tables current) for calls straight into its core.
    void activate() { activecpu_push(0); }
    void deactivate() { activecpu_pop(); }

    // Z80 port traffic; null read answers 0xff, null write drops the value.
    uint8_t (*port_read)(uint16_t port) = nullptr;
    void (*port_write)(uint16_t port, uint8_t value) = nullptr;

private:
    bool started_ = false;
    int cpu_type_ = CPU_NONE;
    uint8_t* ram_ = nullptr;
    uint32_t ram_size_ = 0;
    uint32_t address_mask_ = 0;
    uint32_t byte_xor_ = 0;
    std::vector<uint32_t> touched_;
};
