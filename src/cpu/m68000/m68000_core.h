// Internals shared by the fast 68000 core's handlers: registers, operand sizes, opcode and data access,
// condition codes, jumps and exceptions.
#pragma once

#include "cpu/call_keeping_registers.h"
#include "cpu/m68000/m68000.h"
#include "memory.h"
#include "memory_direct.h"

#include <bit>
#include <cstdint>
#include <cstring>

using M68000Handler = void (*)(uint32_t opcode, uint32_t pc, int icount, int chain_left);

extern M68000Handler m68000_jump_table[65536];

namespace m68000 {

inline M68000Context& ctx = m68000_context;
inline M68kMemoryInterface& bus = m68000_live_memory_interface;

// Operand sizes.
struct Byte {
    using host_type = uint8_t;
    static constexpr int bytes = 1, bits = 8;
    static constexpr uint32_t mask = 0xFF, msb = 0x80;
};
struct Word {
    using host_type = uint16_t;
    static constexpr int bytes = 2, bits = 16;
    static constexpr uint32_t mask = 0xFFFF, msb = 0x8000;
};
struct Long {
    using host_type = uint32_t;
    static constexpr int bytes = 4, bits = 32;
    static constexpr uint32_t mask = 0xFFFFFFFF, msb = 0x80000000;
};

inline uint32_t sign_extend8(uint32_t v) { return static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(v))); }
inline uint32_t sign_extend16(uint32_t v) { return static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(v))); }
template <class S> inline uint32_t sign_extend(uint32_t v)
{
    if constexpr (S::bytes == 1) return sign_extend8(v);
    else if constexpr (S::bytes == 2) return sign_extend16(v);
    else return v;
}

inline uint32_t& D(uint32_t n) { return ctx.d[n]; }
inline uint32_t& A(uint32_t n) { return ctx.a[n]; }
// A register by the 4-bit number that index words and MOVEM masks give: 0-7 D0-D7, 8-15 A0-A7.
inline uint32_t& data_or_address(uint32_t n) { return (n & 8) ? ctx.a[n & 7] : ctx.d[n & 7]; }
inline bool supervisor() { return (ctx.sr_high & 0x20) != 0; }

// Writes the low part of a data register, keeping the bits above the size.
template <class S> inline void write_data_reg(uint32_t n, uint32_t value)
{
    ctx.d[n] = (ctx.d[n] & ~S::mask) | (value & S::mask);
}

// After a call on a slow path: the PC and the cycle counter, which the callee may have changed, are loaded and
// stored back behind a barrier, so that where the slow path joins the fast one the compiler knows both from
// stores on either side and the fast path takes them from registers instead of loading them again.
[[gnu::always_inline]] inline void republish_pc_and_count()
{
    uint32_t pc = ctx.pc;
    int count = m68k_icount;
#if defined(__GNUC__)
    asm("" : "+r"(pc), "+r"(count));
#endif
    ctx.pc = pc;
    m68k_icount = count;
}

// ---- Opcode and extension words ----------------------------------------------------------------------
// The 2 KB page of the address space whose memory opcode_base holds; fetches outside it take the slow path,
// which asks the memory system for the right base and reads I/O or unmapped space through the bus.
constexpr uint32_t OPCODE_PAGE_SHIFT = 11;
constexpr uint32_t NO_OPCODE_PAGE = 0xFFFFFFFF;
extern uint32_t opcode_page;
uint32_t fetch16_slow();
// True when RAM, ROM or a bank lies at an address (masked to the bus): the opcode base serves it once moved there.
bool memory_lies_at(uint32_t address);
void refresh_opcode_page(uint32_t pc);

// The word at the PC, and the PC after it; the caller stores that PC (the slow path has stored it already).
[[gnu::always_inline]] inline uint32_t fetch16_at_pc(uint32_t& next_pc)
{
    const uint32_t pc = ctx.pc;
    if (((pc + 1) >> OPCODE_PAGE_SHIFT) != opcode_page) [[unlikely]] {
        const uint32_t word = call_keeping_registers(&fetch16_slow);
        republish_pc_and_count();
        next_pc = ctx.pc;
        return word;
    }
    uint16_t word;
    std::memcpy(&word, opcode_base + pc, sizeof word);
    next_pc = pc + 2;
    return word;
}
[[gnu::always_inline]] inline uint32_t fetch16()
{
    uint32_t next_pc;
    const uint32_t word = fetch16_at_pc(next_pc);
    ctx.pc = next_pc;
    return word;
}
inline uint32_t fetch32()
{
    const uint32_t high = fetch16();
    return (high << 16) | fetch16();
}

// ---- Dispatch ----------------------------------------------------------------------------------------
// Each handler goes on to the next instruction itself (one indirect jump per handler, which the host predicts
// far better than one shared call site), for chains of up to CHAIN_LENGTH instructions; then it returns to
// m68000_run. The chain is bounded, so the stack stays flat also where the compiler keeps the calls. chain_left
// counts the instructions the chain may still take, the current one included. Handlers start only in the
// chains m68000_run begins, where it is at least 1 (RESET, which runs the next handler itself, gives that
// handler a chain of 1 and ends its own).
constexpr int CHAIN_LENGTH = 128;
// Every handler keeps its own dispatch tail: GCC would otherwise split the tail off one handler and let
// hundreds share it, and with it one indirect jump.
#if defined(__GNUC__) && !defined(__clang__)
#define M68000_HANDLER [[gnu::noipa]]
#else
#define M68000_HANDLER
#endif
// A handler gets the PC after its opcode word, the cycle counter and the chain count in host registers, and
// stores the PC and the counter on entry (dispatch leaves the PC to it). Its uses of them then come from those
// registers, not from loads of what the previous handler has just stored: neither waits on memory from one
// instruction to the next.
[[gnu::always_inline]] inline void dispatch(int chain_left)
{
    uint32_t pc;
    const uint32_t opcode = fetch16_at_pc(pc);
    m68000_jump_table[opcode](opcode, pc, m68k_icount, chain_left);
}
[[gnu::always_inline]] inline void entered_at(uint32_t pc, int icount)
{
    ctx.pc = pc;
    m68k_icount = icount;
}
// The next instruction's handler at a PC in the current opcode page.
[[gnu::always_inline]] inline void run_in_page(uint32_t pc, int icount, int chain_left)
{
    uint16_t opcode;
    std::memcpy(&opcode, opcode_base + pc, sizeof opcode);
    m68000_jump_table[opcode](opcode, pc + 2, icount, chain_left);
}
// A handler's end: its charge, then the next instruction while the counter is not below zero and the chain
// lasts. The next handler gets the counter in a register and stores it before anything can read it, so it
// is stored here only where the chain ends or the next fetch takes its slow path.
[[gnu::always_inline]] inline void continue_run(int chain_left, int charge)
{
    const int icount = m68k_icount - charge;
    if (icount >= 0 && --chain_left != 0) [[likely]] {
        const uint32_t pc = ctx.pc;
        if (((pc + 1) >> OPCODE_PAGE_SHIFT) == opcode_page) [[likely]] {
            run_in_page(pc, icount, chain_left);
            return;
        }
        m68k_icount = icount;
        dispatch(chain_left);
        return;
    }
    m68k_icount = icount;
}
// The same, from a counter already charged, at an even PC the caller knows to lie in the current opcode
// page, where the fetch's page test would pass ((pc + 1) >> 11 is pc >> 11): the word comes from the opcode
// base without it, and the PC too is stored only where the chain ends.
[[gnu::always_inline]] inline void continue_run_in_page(uint32_t pc, int icount, int chain_left)
{
    if (icount >= 0 && --chain_left != 0) [[likely]] {
        run_in_page(pc, icount, chain_left);
        return;
    }
    ctx.pc = pc;
    m68k_icount = icount;
}

// ---- Data access through the live memory interface ---------------------------------------------------
// While the interface's data slots are the bus's own functions (set by each run), pages that RAM, ROM or a
// bank serves whole are read and written here, as those functions would; everything else goes through them.
// Such a run takes the bus's address mask and the CPU's direct pages; otherwise the mask is 0 and the pages
// are one zero entry, so that every access goes through the interface.
extern uint32_t data_address_mask;
extern const uintptr_t* data_read_pages;
extern const uintptr_t* data_write_pages;
constexpr int DATA_PAGE_SHIFT = 11;   // the 24-bit, 16-bit bus: 2 KB pages

// The bus does not align: a word is the native item at a, a long the native words at a and a + 2, high word
// first (one host load or store of 32 bits with its halves swapped). One that may reach past its page goes to
// the bus, which takes the bytes beyond the page from where the map puts them: every odd word (one test,
// where the page's last byte would take two; the 68000's own programs make no odd accesses) and a long at
// the page's last three bytes.
constexpr uint32_t DATA_PAGE_MASK = (1u << DATA_PAGE_SHIFT) - 1;
inline bool word_served_here(uint32_t a) { return (a & 1) == 0; }
inline bool long_in_page(uint32_t a) { return (a & DATA_PAGE_MASK) <= DATA_PAGE_MASK - 3; }

template <class S> [[gnu::always_inline]] inline uint32_t read(uint32_t address)
{
    const uint32_t a = address & data_address_mask;
    if (const uintptr_t page = data_read_pages[a >> DATA_PAGE_SHIFT]) [[likely]] {
        if constexpr (S::bytes == 1)
            return *direct_address(page, a ^ 1);
        else if constexpr (S::bytes == 2) {
            if (word_served_here(a)) [[likely]]
                return direct_load<uint16_t>(direct_address(page, a));
        } else if (long_in_page(a)) [[likely]]
            return std::rotl(direct_load<uint32_t>(direct_address(page, a)), 16);
    }
    uint32_t value;
    if constexpr (S::bytes == 1) value = call_keeping_registers(bus.read8, address) & 0xFF;
    else if constexpr (S::bytes == 2) value = call_keeping_registers(bus.read16, address) & 0xFFFF;
    else value = call_keeping_registers(bus.read32, address);
    republish_pc_and_count();
    return value;
}
template <class S> inline uint32_t read_pcrel(uint32_t address)
{
    if constexpr (S::bytes == 1) return bus.read8_pcrel(address) & 0xFF;
    else if constexpr (S::bytes == 2) return bus.read16_pcrel(address) & 0xFFFF;
    else return bus.read32_pcrel(address);
}
template <class S> [[gnu::always_inline]] inline void write(uint32_t address, uint32_t value)
{
    const uint32_t a = address & data_address_mask;
    if (const uintptr_t page = data_write_pages[a >> DATA_PAGE_SHIFT]) [[likely]] {
        if constexpr (S::bytes == 1) {
            *direct_address(page, a ^ 1) = static_cast<uint8_t>(value);
            return;
        } else if constexpr (S::bytes == 2) {
            if (word_served_here(a)) [[likely]] {
                direct_store<uint16_t>(direct_address(page, a), static_cast<uint16_t>(value));
                return;
            }
        } else if (long_in_page(a)) [[likely]] {
            direct_store<uint32_t>(direct_address(page, a), std::rotl(value, 16));
            return;
        }
    }
    if constexpr (S::bytes == 1) call_keeping_registers(bus.write8, address, value & 0xFF);
    else if constexpr (S::bytes == 2) call_keeping_registers(bus.write16, address, value & 0xFFFF);
    else call_keeping_registers(bus.write32, address, value);
    republish_pc_and_count();
}

inline void push32(uint32_t value)
{
    A(7) -= 4;
    write<Long>(A(7), value);
}

// ---- Condition codes ---------------------------------------------------------------------------------
constexpr uint32_t FLAG_C = 0x001, FLAG_Z = 0x040, FLAG_N = 0x080, FLAG_V = 0x800;

extern const uint32_t m68000_ccr_to_flags[32];

// The 5-bit CCR (X N Z V C) of a context.
inline uint32_t ccr_of(const M68000Context& c)
{
    const uint32_t f = c.ccr_flags;
    return ((c.x_flag & 1) << 4) | ((f >> 4) & 0x8) | ((f >> 4) & 0x4) | ((f >> 10) & 0x2) | (f & 1);
}
inline uint32_t get_ccr() { return ccr_of(ctx); }
inline void set_ccr(uint32_t ccr)
{
    const uint32_t entry = m68000_ccr_to_flags[ccr & 0x1F];
    ctx.x_flag = entry >> 8;
    ctx.ccr_flags = entry & 0xEFF;
}

// Whether the host's status word has C, Z and N in the flag word's layout (its low byte) and V beside them
// (bit 11): x86-64. There the flags below come from the host's own arithmetic; elsewhere, and in the test that
// holds the two together, from the rules written out (HostFlags false).
#if defined(__x86_64__) && defined(__GNUC__)
inline constexpr bool host_status_flags = true;
#else
inline constexpr bool host_status_flags = false;
#endif

// N and Z of a result at size S. The rule: Z without a compare, since result - 1 borrows into the top bits of
// a 64-bit value only when result is 0.
template <class S, bool HostFlags = host_status_flags> inline uint32_t flags_nz(uint32_t result)
{
#if defined(__x86_64__) && defined(__GNUC__)
    if constexpr (HostFlags) {
        const auto value = static_cast<typename S::host_type>(result);   // its type gives the test its size
        uint32_t status;
        asm("test %[value], %[value]\n\tlahf" : "=a"(status) : [value] "q"(value) : "cc");
        return (status >> 8) & (FLAG_Z | FLAG_N);
    }
#endif
    result &= S::mask;
    const uint32_t zero = static_cast<uint32_t>((uint64_t{result} - 1) >> 57) & FLAG_Z;
    return zero | ((result >> (S::bits - 8)) & FLAG_N);
}
// N and Z from the result, V and C cleared: moves, logic, tests.
template <class S> inline void set_logic_flags(uint32_t result) { ctx.ccr_flags = flags_nz<S>(result); }

// dst + src (+ carry in): the result and the X N Z V C of the 68000's addition.
template <class S> inline uint32_t add_flags(uint32_t dst, uint32_t src, uint32_t result)
{
    const uint32_t carry = ((src & dst) | (~result & (src | dst))) & S::msb;
    const uint32_t overflow = (src ^ result) & (dst ^ result) & S::msb;
    return (carry ? FLAG_C : 0) | (overflow ? FLAG_V : 0) | flags_nz<S>(result);
}
template <class S> inline uint32_t sub_flags(uint32_t dst, uint32_t src, uint32_t result)
{
    const uint32_t borrow = ((src & ~dst) | (result & ~dst) | (src & result)) & S::msb;
    const uint32_t overflow = (src ^ dst) & (result ^ dst) & S::msb;
    return (borrow ? FLAG_C : 0) | (overflow ? FLAG_V : 0) | flags_nz<S>(result);
}

// The same flags when no carry comes in and dst and src lie within the size: the carry out of the top bit is the
// wrap of the sum (the masked result below an operand), the borrow an unsigned src above dst. Below 32 bits
// they are the bit above the size of the sum, and the sign of the 32-bit difference.
template <class S, bool HostFlags = host_status_flags>
inline uint32_t add_flags_no_carry_in(uint32_t dst, uint32_t src, uint32_t result)
{
    const uint32_t overflow = (src ^ result) & (dst ^ result) & S::msb;
    uint32_t carry;
    if constexpr (S::bytes == 4) carry = result < src ? FLAG_C : 0;
    else carry = (dst + src) >> S::bits;
    return carry | (overflow ? FLAG_V : 0) | flags_nz<S, HostFlags>(result);
}
template <class S, bool HostFlags = host_status_flags>
inline uint32_t sub_flags_no_borrow_in(uint32_t dst, uint32_t src, uint32_t result)
{
    const uint32_t overflow = (src ^ dst) & (result ^ dst) & S::msb;
    uint32_t borrow;
    if constexpr (S::bytes == 4) borrow = src > dst ? FLAG_C : 0;
    else borrow = (dst - src) >> 31;
    return borrow | (overflow ? FLAG_V : 0) | flags_nz<S, HostFlags>(result);
}

// dst + src or dst - src at size S (both within the size, no carry in): the result and its flags.
template <class S, bool Subtract, bool HostFlags = host_status_flags>
[[gnu::always_inline]] inline uint32_t arithmetic_no_carry_in(uint32_t dst, uint32_t src, uint32_t& flags)
{
#if defined(__x86_64__) && defined(__GNUC__)
    if constexpr (HostFlags) {
        // The operands' type gives the operation its size.
        typename S::host_type result = static_cast<typename S::host_type>(dst);
        const auto operand = static_cast<typename S::host_type>(src);
        // AH takes the status byte and AL the overflow, moved to bit 3; swapping the two bytes then puts
        // C, Z, N and V where the flag word has them.
        uint32_t status;
        if constexpr (Subtract)
            asm("sub %[src], %[result]\n\tlahf\n\tseto %%al\n\tshlb $3, %%al\n\trolw $8, %%ax"
                : [result] "+q"(result), "=a"(status)
                : [src] "q"(operand)
                : "cc");
        else
            asm("add %[src], %[result]\n\tlahf\n\tseto %%al\n\tshlb $3, %%al\n\trolw $8, %%ax"
                : [result] "+q"(result), "=a"(status)
                : [src] "q"(operand)
                : "cc");
        flags = status & (FLAG_C | FLAG_Z | FLAG_N | FLAG_V);
        return result;
    }
#endif
    const uint32_t result = (Subtract ? dst - src : dst + src) & S::mask;
    flags = Subtract ? sub_flags_no_borrow_in<S, HostFlags>(dst, src, result)
                     : add_flags_no_carry_in<S, HostFlags>(dst, src, result);
    return result;
}

// The sixteen conditions of Bcc, Scc and DBcc.
template <int Cond> inline bool condition()
{
    const uint32_t f = ctx.ccr_flags;
    const bool c = f & FLAG_C, z = f & FLAG_Z, n = f & FLAG_N, v = f & FLAG_V;
    if constexpr (Cond == 0) return true;
    else if constexpr (Cond == 1) return false;
    else if constexpr (Cond == 2) return !c && !z;
    else if constexpr (Cond == 3) return c || z;
    else if constexpr (Cond == 4) return !c;
    else if constexpr (Cond == 5) return c;
    else if constexpr (Cond == 6) return !z;
    else if constexpr (Cond == 7) return z;
    else if constexpr (Cond == 8) return !v;
    else if constexpr (Cond == 9) return v;
    else if constexpr (Cond == 10) return !n;
    else if constexpr (Cond == 11) return n;
    else if constexpr (Cond == 12) return n == v;
    else if constexpr (Cond == 13) return n != v;
    else if constexpr (Cond == 14) return !z && n == v;
    else return z || n != v;
}

// ---- Program flow, exceptions, the status register ---------------------------------------------------
// Exception entry: stacks SR and ctx.pc, loads the vector. False when the vector was odd (the address
// error was taken instead) or the CPU halted.
bool m68000_exception(uint32_t vector);

// Masked PC into the opcode base; skips the op-base update while the target stays in the current page.
inline void set_pc_masked(uint32_t pc)
{
    ctx.pc = pc;
    if ((pc >> OPCODE_PAGE_SHIFT) != opcode_page) {
        call_keeping_registers(&refresh_opcode_page, pc);
        republish_pc_and_count();
    }
}
// A jump to an odd target takes the address error (stacked PC = target - 2).
inline void jump_to_odd(uint32_t target)
{
    ctx.pc = target - 2;
    call_keeping_registers(&m68000_exception, 3);
    republish_pc_and_count();
}
// Jump to target.
inline void jump(uint32_t target)
{
    if (target & 1) {
        jump_to_odd(target);
        return;
    }
    ctx.last_jump_target = target;
    set_pc_masked(target & memory_address_mask);
}
// A handler's end after a jump to an even, masked PC: the PC set there (the op base moved as set_pc_masked
// moves it), the instruction's charge, and the next instruction, fetched without the page test where the
// target stays in the current page.
[[gnu::always_inline]] inline void continue_at(uint32_t pc, int charge, int chain_left)
{
    if ((pc >> OPCODE_PAGE_SHIFT) == opcode_page) [[likely]] {
        continue_run_in_page(pc, m68k_icount - charge, chain_left);
        return;
    }
    ctx.pc = pc;
    call_keeping_registers(&refresh_opcode_page, pc);
    republish_pc_and_count();
    continue_run(chain_left, charge);
}
// A handler's end with a jump to target (as jump() takes it), the instruction's charge and the next
// instruction.
[[gnu::always_inline]] inline void jump_and_continue(uint32_t target, int charge, int chain_left)
{
    if (target & 1) {
        jump_to_odd(target);
        continue_run(chain_left, charge);
        return;
    }
    ctx.last_jump_target = target;
    continue_at(target & memory_address_mask, charge, chain_left);
}
// Return address as BSR and JSR stack it: the top byte of the last jump target joined to the PC.
inline uint32_t return_address() { return (ctx.last_jump_target & 0xFF000000) | ctx.pc; }

// Loads the whole SR (switching A7 to USP when S is cleared); the caller then lets pending interrupts in.
void load_sr(uint32_t sr);
void m68000_check_irq();
// After an instruction that loaded SR: a pending level is checked against the new mask.
inline void after_sr_load()
{
    if (m68k_icount >= 0 && (ctx.irq_state & 7))
        m68000_check_irq();
}
// Handlers that end the slice when the counter is zero, not only below zero.
extern int slice_held_back;
inline void end_slice_at_zero()
{
    if (m68k_icount == 0) {
        m68k_icount = -1;
        slice_held_back = 1;
    }
}
// The opcode's own address, while a handler has consumed no extension word yet.
inline uint32_t opcode_address() { return ctx.pc - 2; }
// The previous PC, as the handlers that reach data memory record it on entry.
inline void record_ppc() { ctx.ppc = opcode_address(); }

// An exception raised by a handler: the entry, then the handler's own charge, unless the vector was odd and
// the address error was taken instead (the rest of the handler's work, its charge included, is dropped).
inline void raise_exception(uint32_t vector, int charge)
{
    if (m68000_exception(vector))
        m68k_icount -= charge;
}
// Privileged instruction in user mode: vector 8 with the opcode's address stacked, then the instruction's
// own charge. Called before the handler consumes any extension word.
inline bool privilege_violation(int charge)
{
    if (supervisor())
        return false;
    ctx.pc = opcode_address();
    raise_exception(8, charge);
    return true;
}

} // namespace m68000
