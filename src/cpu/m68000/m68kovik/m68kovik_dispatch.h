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
    // prefetched_word's choice, formed at full width here: through its 32-bit result GCC widens it again.
    const uintptr_t ir = (pc & 2) ? pref_data & 0xffff : pref_data >> 16;
    m68k_opcode_handlers[ir](pc + 2, ir, icount, pref_addr, pref_data);
}
// Fetches the opcode at pc through the full lookup and runs its handler, the record holding the state.
void dispatch_after_prefetch_load(uint32_t pc);
// Fetches the opcode at the PC and runs its handler with the counter at icount; an opcode outside the window is
// fetched and dispatched out of line (the record then holds the state, the previous PC being the PC, as the fetch may
// reach a bus handler), so that the tail holds no call.
[[gnu::always_inline]] inline void dispatch(uint32_t pc, uint32_t ir, int icount, uint32_t pref_addr, uint32_t pref_data)
{
    const uint32_t block = pc & ~3u;
    if (block != pref_addr) {
        if (!load_from_window(block, pref_data)) [[unlikely]] {
            RunState{pc, ir, icount, pref_addr, pref_data, pc}.store();
            dispatch_after_prefetch_load(pc);
            return;
        }
        pref_addr = block;
    }
    dispatch_prefetched(pc, icount, pref_addr, pref_data);
}

// After an instruction: its table cycles are charged (the model's table read again, as the instruction may have
// changed it), and while the chain lasts the next instruction follows; the state goes back to the record only where
// the chain ends.
[[gnu::always_inline]] inline void end_instruction(RunState& r)
{
    r.icount -= m68k_cpu.cycle_table[r.ir];
    if (r.icount > chain_floor) [[likely]] {
        dispatch(r.pc, r.ir, r.icount, r.pref_addr, r.pref_data);
    } else {
        r.store();
    }
}

// A row's handler: the instruction runs on the state the previous handler passed, kept in host registers, then ends.
template <void (*Instruction)(RunState&)>
M68KOVIK_HANDLER void handler(uint32_t pc, uintptr_t ir, int icount, uint32_t pref_addr, uint32_t pref_data)
{
    if (ir > 0xffff) __builtin_unreachable();   // an opcode word: it indexes the tables as it stands
    RunState r{pc, uint32_t(ir), icount, pref_addr, pref_data, pc - 2};
    Instruction(r);
    end_instruction(r);
}

} // namespace m68kovik
