// How the general 68000-family core goes from one instruction to the next: each handler charges its opcode and
// dispatches the following one itself, so every handler has an indirect jump of its own in place of one shared call
// site, and the PC, the opcode and the counter pass from handler to handler in host registers.
#pragma once

#include "cpu/m68000/m68kovik/m68kovik_ea.h"

namespace m68kovik {

// A chain of handlers is bounded, so the stack stays flat also where the compiler keeps the calls: it lasts while the
// counter is above a floor that m68k_execute sets at most chain_cycles below the counter, and never below 0, so the
// one test ends the chain and the run alike. m68k_execute starts chains until the counter has run out. A level change
// that comes in during an instruction raises the floor out of reach, so the chain ends with that instruction and
// m68k_execute acts on the change before the next one.
constexpr int chain_cycles = 4096;
extern int chain_floor;
constexpr int chain_floor_ended = 0x7fffffff;

// Every handler keeps its own dispatch tail: GCC would otherwise split the tail off one handler and let hundreds
// share it, and with it one indirect jump. The instructions are inlined into their handlers (they are marked so).
#if defined(__GNUC__) && !defined(__clang__)
#define M68KOVIK_HANDLER [[gnu::noipa]]
#else
#define M68KOVIK_HANDLER
#endif

// Runs the handler of the prefetched opcode at pc, which gets the PC past the opcode word, the opcode, the cycle
// counter and the prefetch in host registers: the next opcode is picked from the long just loaded or passed on, never
// from a load of what was just stored.
[[gnu::always_inline]] inline void dispatch_prefetched(uint32_t pc, int icount, uint32_t pref_addr, uint32_t pref_data)
{
    const uintptr_t ir = (pc & 2) ? pref_data & 0xffff : pref_data >> 16;
    m68k_opcode_handlers[ir](pc + 2, ir, icount, pref_addr, pref_data);
}
void dispatch_after_prefetch_load(uint32_t pc);
// Fetches the opcode at the PC and runs its handler with the counter at icount. Between two handlers nothing reads
// the record's counter or prefetch, and the next handler stores its own on entry, so only a call out stores them
// first; an opcode outside the window is fetched and dispatched out of line, so that the tail holds no call.
[[gnu::always_inline]] inline void dispatch(int icount)
{
    M68kCpuState& c = m68k_cpu;
    const uint32_t pc = c.pc;
    c.ppc = pc;
    uint32_t pref_addr = c.pref_addr, pref_data = c.pref_data;
    const uint32_t block = pc & ~3u;
    if (block != pref_addr) {
        const uint32_t offset = block - opcode_page.window_start;
        if (offset >= opcode_page.window_size) [[unlikely]] {
            m68k_icount = icount;
            dispatch_after_prefetch_load(pc);
            return;
        }
        pref_addr = block;
        std::memcpy(&pref_data, reinterpret_cast<const uint8_t*>(opcode_page.window_host + offset), sizeof pref_data);
    }
    dispatch_prefetched(pc, icount, pref_addr, pref_data);
}

// After an instruction: its table cycles are charged (the opcode and the model's table read again, as the
// instruction may have changed either), and while the chain lasts the next instruction follows; the counter goes
// back to the record only where the chain ends.
[[gnu::always_inline]] inline void end_instruction()
{
    M68kCpuState& c = m68k_cpu;
    const int left = m68k_icount - c.cycle_table[c.ir];
    if (left > chain_floor) [[likely]]
        dispatch(left);
    else
        m68k_icount = left;
}

// A row's handler: the PC, the opcode, the counter and the prefetch go into the record, where the instruction reads
// them (from the registers they arrived in, as it is inlined here), then the instruction ends.
template <void (*Instruction)()>
M68KOVIK_HANDLER void handler(uint32_t pc, uintptr_t ir, int icount, uint32_t pref_addr, uint32_t pref_data)
{
    if (ir > 0xffff) __builtin_unreachable();   // an opcode word: the record's copy indexes the tables as it stands
    m68k_cpu.pc = pc;
    m68k_cpu.ir = uint32_t(ir);
    m68k_icount = icount;
    m68k_cpu.pref_addr = pref_addr;
    m68k_cpu.pref_data = pref_data;
    Instruction();
    end_instruction();
}

} // namespace m68kovik
