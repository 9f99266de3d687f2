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

// Runs the handler of the prefetched opcode at pc, which gets the PC past the opcode word, the opcode and the cycle
// counter in host registers.
[[gnu::always_inline]] inline void dispatch_prefetched(uint32_t pc, int icount)
{
    const uintptr_t ir = prefetched_word(pc);
    m68k_opcode_handlers[ir](pc + 2, ir, icount);
}
void dispatch_after_prefetch_load(uint32_t pc);
// Fetches the opcode at the PC and runs its handler with the counter at icount. Between two handlers nothing reads
// the record's counter, and the next handler stores its own on entry, so only a call out stores it first; an opcode
// outside the window is fetched and dispatched out of line, so that the tail holds no call.
[[gnu::always_inline]] inline void dispatch(int icount)
{
    M68kCpuState& c = m68k_cpu;
    const uint32_t pc = c.pc;
    c.ppc = pc;
    if (!prefetch_refill_in_window(pc)) [[unlikely]] {
        m68k_icount = icount;
        dispatch_after_prefetch_load(pc);
        return;
    }
    dispatch_prefetched(pc, icount);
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

// A row's handler: the PC, the opcode and the counter go into the record, where the instruction reads them (from
// the registers they arrived in, as it is inlined here), then the instruction ends.
template <void (*Instruction)()> M68KOVIK_HANDLER void handler(uint32_t pc, uintptr_t ir, int icount)
{
    if (ir > 0xffff) __builtin_unreachable();   // an opcode word: the record's copy indexes the tables as it stands
    m68k_cpu.pc = pc;
    m68k_cpu.ir = uint32_t(ir);
    m68k_icount = icount;
    Instruction();
    end_instruction();
}

} // namespace m68kovik
