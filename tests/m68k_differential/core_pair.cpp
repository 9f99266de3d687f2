/*
 * Drives two 68000 interpreters through one register format, M68kRegisters, hiding that each keeps
 * its state and its RAM in a different layout. load() writes the same state into both cores'
 * global contexts, step() runs one core, and registers() reads the result back in the common form.
 * RAM is not part of load(): each core has its own, which the poke functions and copy_memory()
 * keep equal. start() must succeed before the rest is used.
 */
#include "m68k_differential/core_pair.h"

#include "cpu/m68000/m68000_core.h"
#include "cpu/m68000/m68kovik/m68kovik_state.h"

#include <bit>
#include <cstring>

bool M68kCorePair::start(std::string& error)
{
    // The list order gives the CPU numbers, which must agree with cpu(): 0 is the fast core, 1 the
    // general one.
    if (!machine_.start_side_by_side({CPU_68000, CPU_68020}, error))
        return false;
    // Reset installs each core's memory interface; the registers are loaded before every step.
    machine_.reset(nullptr, nullptr, 0);
    machine_.reset(nullptr, nullptr, 1);
    machine_.activate(1);
    // CPU 1 was started as a 68020, so its model is switched while it is the active CPU, before it
    // runs an instruction.
    m68k_select_model(M68K_TYPE_68000);
    machine_.deactivate();
    return true;
}

M68kRegisters M68kCorePair::registers(M68kCore core) const
{
    M68kRegisters r;
    if (core == M68kCore::Fast) {
        const M68000Context& c = m68000_context;
        std::memcpy(r.d, c.d, sizeof r.d);
        std::memcpy(r.a, c.a, sizeof r.a);
        r.sr = m68000_get_sr();
        // The active stack pointer lives in a[7], so its own slot may be stale. With SR = 0x2700
        // the S bit is set: SSP comes from a[7] and USP from the slot.
        r.usp = r.supervisor() ? c.usp : c.a[7];
        r.ssp = r.supervisor() ? c.a[7] : c.isp;
        r.pc = c.pc;
        r.stopped = c.irq_state & M68000_IRQ_STOPPED;
    } else {
        const M68kCpuState& c = m68k_cpu;
        // dar holds D0-D7 in entries 0-7 and A0-A7 in 8-15, so dar[15] is A7.
        std::memcpy(r.d, c.dar, sizeof r.d);
        std::memcpy(r.a, c.dar + 8, sizeof r.a);
        r.sr = m68k_get_sr();
        r.usp = r.supervisor() ? c.sp_slots[0] : c.dar[15];
        r.ssp = r.supervisor() ? c.dar[15] : c.sp_slots[4];
        r.pc = c.pc;
        r.stopped = c.stopped & 1;
    }
    return r;
}

void M68kCorePair::load(const M68kRegisters& r)
{
    load(M68kCore::Fast, r);
    load(M68kCore::General, r);
}

void M68kCorePair::load(M68kCore core, const M68kRegisters& r)
{
    if (core == M68kCore::Fast) {
        M68000Context& c = m68000_context;
        std::memcpy(c.d, r.d, sizeof r.d);
        std::memcpy(c.a, r.a, sizeof r.a);
        // A7 is rebuilt from usp and ssp, so a stale r.a[7] does no harm.
        c.a[7] = r.supervisor() ? r.ssp : r.usp;
        c.usp = r.usp;
        c.isp = r.ssp;
        c.sr_high = r.sr >> 8;
        m68000::set_ccr(r.sr);
        c.pc = r.pc;
        c.irq_state = 0;
        c.halted = 0;
    } else {
        M68kCpuState& c = m68k_cpu;
        std::memcpy(c.dar, r.d, sizeof r.d);
        std::memcpy(c.dar + 8, r.a, sizeof r.a);
        c.sp_slots[0] = r.usp;
        c.sp_slots[4] = r.ssp;
        // The mode flags and A7 are set before SR, so the SR call asks for the mode the core is
        // already in and has no stack pointers to exchange.
        c.flag_s = r.supervisor() ? 4 : 0;
        c.flag_m = 0;
        c.dar[15] = r.supervisor() ? r.ssp : r.usp;
        m68k_set_sr_no_interrupt(r.sr);
        c.pc = r.pc;
        c.pref_addr = 1;   // never a block address: the next fetch reads the words just written
        c.stopped = 0;
        c.int_level = 0;
        c.int_cycles = 0;
    }
}

int M68kCorePair::step(M68kCore core, int instructions)
{
    if (core == M68kCore::Fast)
        return machine_.run(0, cpu(core));   // a request of 0 runs one instruction
    int used = 0;
    for (int i = 0; i < instructions; i++)
        used += machine_.run(1, cpu(core));   // runs while the counter stays above 0: one instruction
    return used;
}

void M68kCorePair::poke16(uint32_t address, uint16_t value)
{
    // Going byte by byte, high byte first, keeps bus order whatever the RAM layout: 0x4E72 puts
    // 0x4E at address and 0x72 after it.
    for (int n = 0; n < M68K_CORE_COUNT; n++) {
        machine_.poke(address, uint8_t(value >> 8), n);
        machine_.poke(address + 1, uint8_t(value), n);
    }
}

void M68kCorePair::poke32(uint32_t address, uint32_t value)
{
    poke16(address, uint16_t(value >> 16));
    poke16(address + 2, uint16_t(value));
}

// The fast core's RAM holds 16-bit bus words, the general core's 32-bit ones, each in host order: a long at
// a 4-aligned address reads the same once the fast core's two words are swapped.
uint32_t M68kCorePair::first_difference(uint32_t begin, uint32_t end) const
{
    const uint8_t* fast = machine_.ram(0);
    const uint8_t* general = machine_.ram(1);
    for (uint32_t at = begin; at < end; at += 4) {
        uint32_t f, g;
        std::memcpy(&f, fast + at, 4);
        std::memcpy(&g, general + at, 4);
        // On a little-endian host the bytes 11 22 33 44 read as 0x33441122 from the fast RAM and
        // 0x11223344 from the general one; rotating by 16 makes them equal.
        if (std::rotl(f, 16) != g) {
            // Needs no bound: the longs differ, so one of these four bytes does.
            for (uint32_t byte = at;; byte++)
                if (peek(M68kCore::Fast, byte) != peek(M68kCore::General, byte))
                    return byte;
        }
    }
    return end;
}

// Swapping the halves is its own inverse, so the same rotation serves both directions. Whole longs
// are copied, so both bounds must be multiples of 4.
void M68kCorePair::copy_memory(M68kCore from, uint32_t begin, uint32_t end)
{
    uint8_t* fast = machine_.ram(0);
    uint8_t* general = machine_.ram(1);
    for (uint32_t at = begin; at < end; at += 4) {
        uint32_t f, g;
        std::memcpy(&f, fast + at, 4);
        std::memcpy(&g, general + at, 4);
        if (from == M68kCore::Fast) {
            g = std::rotl(f, 16);
            std::memcpy(general + at, &g, 4);
        } else {
            f = std::rotl(g, 16);
            std::memcpy(fast + at, &f, 4);
        }
    }
}
