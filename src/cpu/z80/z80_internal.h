// Helpers shared by the Z80 opcode tables: fetches, bus access, stack, register selectors, flag rules.
#pragma once

#include "cpu/z80/z80.h"
#include "cpuexec.h"
#include "memory.h"
#include "memory_direct.h"
#include "memory_tables.h"

#include <bit>
#include <cstdint>
#include <limits>

namespace z80 {

constexpr uint8_t FLAG_S = 0x80, FLAG_Z = 0x40, FLAG_5 = 0x20, FLAG_H = 0x10, FLAG_3 = 0x08,
                  FLAG_PV = 0x04, FLAG_N = 0x02, FLAG_C = 0x01;

inline Z80Context& Z = z80_context;

inline uint8_t& A() { return Z.af.b.h; }
inline uint8_t& F() { return Z.af.b.l; }

// The counter below which the execution loop's current run of passes ends (RUN_NONE outside a run).
extern int run_floor;
constexpr int RUN_NONE = std::numeric_limits<int>::max();
inline void end_run() { run_floor = RUN_NONE; }
// A run reads the counter afresh after every call out, so code called out to may raise or lower it and the run
// still ends where the slice does. What else a call out may change that the run depends on ends the run where
// it is changed: the cycle tables, an interrupt entry, the context. (A register write changes only what the
// passes read afresh.)
// Whether all six cycle tables are the defaults, kept by the setter: runs are taken only then.
extern bool default_cycle_tables;

// Where an instruction finds the PC, the counter and the memory tables. GlobalState reads and writes the
// globals themselves; the execution loop's RunState holds them in locals, which a guest byte store through
// uint8_t* cannot alias, and stores them before and reloads them after every call out of the core (call_out),
// so what the code called out to sees and changes is exactly what it would with the globals.
// Both read the memory tables where they are used: the compiler would keep copies on the stack anyway.
struct MemoryTablesInForce {
    static uint32_t range_first() { return opcode_range_first_a16_d8; }
    static uint32_t range_span() { return opcode_range_span_a16_d8; }
    static const uint8_t* ops() { return opcode_base; }
    static const uint8_t* args() { return opcode_arg_base; }
    static const uintptr_t* reads() { return memory_direct_read; }
    static const uintptr_t* writes() { return memory_direct_write; }
    static uint32_t address_mask() { return memory_address_mask; }
};
struct GlobalState : MemoryTablesInForce {
    static uint16_t& pc() { return Z.pc.w.l; }
    static int& icount() { return z80_icount; }
    template <class F> [[gnu::always_inline]] static auto call_out(F f) { return f(); }
};
inline GlobalState on_globals;   // what the handler tables pass: it holds nothing of its own

// Opcode and operand bytes come straight from the bases inside the range they serve whole; anywhere else the
// bases are moved to the byte's area, or the byte is read through the bus (I/O, no-op or unmapped space).
enum FetchBase { OPCODE_BYTES, OPERAND_BYTES };
template <FetchBase Base> [[gnu::noinline]] uint8_t read_outside_page(uint32_t a);
// The range holds masked addresses only: an address the mask would change, or one past 0xFFFF (a PC the loop has
// stepped past the top and not yet wrapped), lies outside it and takes the slow path, which masks it.
template <class S> [[gnu::always_inline]] inline bool in_opcode_range(S& s, uint32_t a)
{
    return a - s.range_first() <= s.range_span();
}
inline bool in_opcode_range(uint32_t a) { return in_opcode_range(on_globals, a); }
template <FetchBase Base, class S> [[gnu::always_inline]] inline uint8_t read_stream(S& s, uint32_t address)
{
    if (in_opcode_range(s, address)) [[likely]]
        return (Base == OPCODE_BYTES ? s.ops() : s.args())[address];
    return s.call_out([address] { return read_outside_page<Base>(address & 0xFFFF & memory_address_mask); });
}
[[gnu::always_inline]] inline uint8_t read_opcode(uint32_t address)
{
    return read_stream<OPCODE_BYTES>(on_globals, address);
}
[[gnu::always_inline]] inline uint8_t read_arg(uint32_t address)
{
    return read_stream<OPERAND_BYTES>(on_globals, address);
}
// The busy-loop shortcuts look ahead only at bytes of the served range, so no handler sees a read that
// stepping would not make.
inline bool opcode_range_holds(uint32_t first, uint32_t last)
{
    return in_opcode_range(first & 0xFFFF) && in_opcode_range(last & 0xFFFF);
}
// Data access: pages RAM (or a bank with its own function) serves whole are read and written here, as the 8-bit
// bus's access functions would; the rest goes through them.
constexpr int DATA_PAGE_SHIFT = 4;   // 16 address bits on an 8-bit bus: 16-byte pages
// Off the direct pages the bus's own slot read, past the direct-page test that has just failed.
[[gnu::always_inline]] inline uint8_t read_mem_slot(uint32_t masked_address)
{
    constexpr TableGeometry bus = table_geometry(16, 8);
    return read_byte_off_direct_pages_d8<bus.l1_bits, bus.l2_bits>(memory_read_lookup, memory_handlers, masked_address);
}
template <class S> [[gnu::always_inline]] inline uint8_t read_mem(S& s, uint32_t address)
{
    const uint32_t a = address & 0xFFFF & s.address_mask();
    if (const uintptr_t page = s.reads()[a >> DATA_PAGE_SHIFT])
        return *direct_address(page, a);
    return s.call_out([a] { return read_mem_slot(a); });
}
template <class S> [[gnu::always_inline]] inline void write_mem(S& s, uint32_t address, uint8_t value)
{
    const uint32_t a = address & 0xFFFF & s.address_mask();
    if (const uintptr_t page = s.writes()[a >> DATA_PAGE_SHIFT]) {
        *direct_address(page, a) = value;
        return;
    }
    s.call_out([address, value] { mem_write_byte_a16_d8(address & 0xFFFF, value); });
}
template <class S> inline uint8_t read_port(S& s, uint32_t port)
{
    return s.call_out([port] { return static_cast<uint8_t>(port_read_byte_a16_d8(port & 0xFFFF)); });
}
template <class S> inline void write_port(S& s, uint32_t port, uint8_t value)
{
    s.call_out([port, value] { port_write_byte_a16_d8(port & 0xFFFF, value); });
}
template <class S> [[gnu::always_inline]] inline uint16_t read_mem16(S& s, uint32_t address)
{
    uint8_t low = read_mem(s, address);
    return static_cast<uint16_t>(low | read_mem(s, (address + 1) & 0xFFFF) << 8);
}
template <class S> [[gnu::always_inline]] inline void write_mem16(S& s, uint32_t address, uint16_t value)
{
    write_mem(s, address, value & 0xFF);
    write_mem(s, (address + 1) & 0xFFFF, value >> 8);
}
// Operands from the instruction stream.
template <class S> [[gnu::always_inline]] inline uint8_t fetch_arg8(S& s)
{
    const uint8_t value = read_stream<OPERAND_BYTES>(s, s.pc());
    s.pc()++;
    return value;
}
template <class S> [[gnu::always_inline]] inline uint16_t fetch_arg16(S& s)
{
    const uint32_t pc = s.pc();
    // Both bytes inside the served range: one test and one load.
    if (pc - s.range_first() < s.range_span()) [[likely]] {
        static_assert(std::endian::native == std::endian::little);
        s.pc() = pc + 2;   // a 16-bit PC wraps in the store
        return direct_load<uint16_t>(s.args() + pc);
    }
    uint8_t low = fetch_arg8(s);
    return static_cast<uint16_t>(low | fetch_arg8(s) << 8);
}

// The global forms, for the tables that run outside the loop's locals.
[[gnu::always_inline]] inline uint8_t read_mem(uint32_t address) { return read_mem(on_globals, address); }
[[gnu::always_inline]] inline void write_mem(uint32_t address, uint8_t value) { write_mem(on_globals, address, value); }
inline uint8_t read_port(uint32_t port) { return read_port(on_globals, port); }
inline void write_port(uint32_t port, uint8_t value) { write_port(on_globals, port, value); }
[[gnu::always_inline]] inline uint16_t read_mem16(uint32_t address) { return read_mem16(on_globals, address); }
[[gnu::always_inline]] inline void write_mem16(uint32_t address, uint16_t value)
{
    write_mem16(on_globals, address, value);
}
inline uint8_t fetch_arg8() { return fetch_arg8(on_globals); }
inline uint16_t fetch_arg16() { return fetch_arg16(on_globals); }
inline uint8_t fetch_opcode()
{
    uint8_t op = read_opcode(Z.pc.w.l);
    Z.pc.w.l++;
    return op;
}

// Moves the bases when the masked address lies in another area than they serve (an op-base update, which
// may call a hook: it ends the run), else follows into its page when they serve it whole.
void follow_opcode_page(uint32_t a, uint32_t pc);
template <class S> [[gnu::always_inline]] inline void change_pc(S& s)
{
    // The PC read by halves, as it was written: a 32-bit load would wait for the 16-bit store of the low half.
    if (!in_opcode_range(s, s.pc()))
        s.call_out([] {
            follow_opcode_page(Z.pc.w.l & memory_address_mask, static_cast<uint32_t>(Z.pc.w.unused) << 16 | Z.pc.w.l);
        });
}
[[gnu::always_inline]] inline void change_pc() { change_pc(on_globals); }

template <class S> [[gnu::always_inline]] inline void push16(S& s, uint16_t value)
{
    Z.sp.w.l -= 2;
    write_mem16(s, Z.sp.w.l, value);
}
template <class S> [[gnu::always_inline]] inline uint16_t pop16(S& s)
{
    uint16_t value = read_mem16(s, Z.sp.w.l);
    Z.sp.w.l += 2;
    return value;
}
[[gnu::always_inline]] inline void push16(uint16_t value) { push16(on_globals, value); }
[[gnu::always_inline]] inline uint16_t pop16() { return pop16(on_globals); }

inline int cycles(Z80CycleTableIndex table, unsigned op) { return z80_cycle_tables[table][op]; }
inline void charge(Z80CycleTableIndex table, unsigned op) { z80_icount -= cycles(table, op); }
template <class S> inline void charge(S& s, Z80CycleTableIndex table, unsigned op) { s.icount() -= cycles(table, op); }
// What a pass of one instruction costs when stepped: a replaced table may hold 0, and every pass costs at least 1.
inline int pass_cycles(int charged) { return charged > 0 ? charged : 1; }

// Under replaced tables the counter when the current pass began: a pass that has charged nothing by its end is
// charged 1. PASS_START_NONE during a run of default passes, each of which charges at least 4.
extern int pass_start;
constexpr int PASS_START_NONE = std::numeric_limits<int>::min();
// A shortcut that charges the passes after this one first charges this one its cycle, as its end would.
inline void settle_pass()
{
    if (z80_icount == pass_start)
        --z80_icount;
}

// Which pair stands in for HL: the unprefixed and ED tables use HL, the DD and FD tables IX and IY.
enum Index { USE_HL, USE_IX, USE_IY };

template <Index X> inline Z80Pair& index_pair()
{
    if constexpr (X == USE_HL)
        return Z.hl;
    else if constexpr (X == USE_IX)
        return Z.ix;
    else
        return Z.iy;
}

// The 3-bit register field: 0 B, 1 C, 2 D, 3 E, 4 H, 5 L, 7 A (6, the memory operand, is handled by callers).
template <int R, Index X = USE_HL> inline uint8_t& reg8()
{
    static_assert(R >= 0 && R <= 7 && R != 6);
    if constexpr (R == 0) return Z.bc.b.h;
    else if constexpr (R == 1) return Z.bc.b.l;
    else if constexpr (R == 2) return Z.de.b.h;
    else if constexpr (R == 3) return Z.de.b.l;
    else if constexpr (R == 4) return index_pair<X>().b.h;
    else if constexpr (R == 5) return index_pair<X>().b.l;
    else return Z.af.b.h;
}

// The pair field of LD rr,nn and friends: 0 BC, 1 DE, 2 HL (or IX/IY), 3 SP.
template <int P, Index X = USE_HL> inline Z80Pair& pair16()
{
    if constexpr (P == 0) return Z.bc;
    else if constexpr (P == 1) return Z.de;
    else if constexpr (P == 2) return index_pair<X>();
    else return Z.sp;
}

// Eight-bit arithmetic and logic, selected by bits 3-5 of the ALU opcodes.
enum AluOp { ALU_ADD, ALU_ADC, ALU_SUB, ALU_SBC, ALU_AND, ALU_XOR, ALU_OR, ALU_CP };

template <AluOp Op> inline void alu(uint8_t x)
{
    const unsigned a = A();
    if constexpr (Op == ALU_ADD || Op == ALU_ADC) {
        const unsigned carry = Op == ALU_ADC ? (F() & FLAG_C) : 0;
        F() = z80_add_flags[carry << 16 | a << 8 | x];
        A() = static_cast<uint8_t>(a + x + carry);
    } else if constexpr (Op == ALU_SUB || Op == ALU_SBC) {
        const unsigned borrow = Op == ALU_SBC ? (F() & FLAG_C) : 0;
        F() = z80_sub_flags[borrow << 16 | a << 8 | x];
        A() = static_cast<uint8_t>(a - x - borrow);
    } else if constexpr (Op == ALU_CP) {
        F() = z80_compare_flags[a << 8 | x];
    } else if constexpr (Op == ALU_AND) {
        A() = static_cast<uint8_t>(a & x);
        F() = z80_sign_zero_parity_flags[A()] | FLAG_H;
    } else if constexpr (Op == ALU_XOR) {
        A() = static_cast<uint8_t>(a ^ x);
        F() = z80_sign_zero_parity_flags[A()];
    } else {
        A() = static_cast<uint8_t>(a | x);
        F() = z80_sign_zero_parity_flags[A()];
    }
}

inline uint8_t inc8(uint8_t v)
{
    uint8_t r = static_cast<uint8_t>(v + 1);
    F() = static_cast<uint8_t>((F() & FLAG_C) | z80_inc_flags[r]);
    return r;
}
inline uint8_t dec8(uint8_t v)
{
    uint8_t r = static_cast<uint8_t>(v - 1);
    F() = static_cast<uint8_t>((F() & FLAG_C) | z80_dec_flags[r]);
    return r;
}

inline void add16(Z80Pair& dst, uint16_t src)
{
    const uint32_t d = dst.w.l;
    const uint32_t r = d + src;
    F() = static_cast<uint8_t>((F() & (FLAG_S | FLAG_Z | FLAG_PV)) | (((d ^ src ^ r) >> 8) & FLAG_H) |
                               ((r >> 16) & FLAG_C) | ((r >> 8) & (FLAG_5 | FLAG_3)));
    dst.w.l = static_cast<uint16_t>(r);
}

// Rotates and shifts of the CB tables, selected by bits 3-5; F from the result and the carry out.
template <int Kind> inline uint8_t shift_rotate(uint8_t v)
{
    unsigned r, carry;
    if constexpr (Kind == 0) { r = (v << 1) | (v >> 7); carry = v >> 7; }                    // RLC
    else if constexpr (Kind == 1) { r = (v >> 1) | (v << 7); carry = v & 1; }                // RRC
    else if constexpr (Kind == 2) { r = (v << 1) | (F() & FLAG_C); carry = v >> 7; }         // RL
    else if constexpr (Kind == 3) { r = (v >> 1) | ((F() & FLAG_C) << 7); carry = v & 1; }   // RR
    else if constexpr (Kind == 4) { r = v << 1; carry = v >> 7; }                            // SLA
    else if constexpr (Kind == 5) { r = (v >> 1) | (v & 0x80); carry = v & 1; }              // SRA
    else if constexpr (Kind == 6) { r = (v << 1) | 1; carry = v >> 7; }                      // SLL
    else { r = v >> 1; carry = v & 1; }                                                      // SRL
    const uint8_t result = static_cast<uint8_t>(r);
    F() = static_cast<uint8_t>(z80_sign_zero_parity_flags[result] | carry);
    return result;
}

// The DD and FD tables' log line for an opcode without an index form.
void log_illegal_index_opcode();

} // namespace z80

// Declares and defines the 256 named handlers of one table from a per-opcode template.
#define Z80_HEX_ROW(M, h) M(h, 0) M(h, 1) M(h, 2) M(h, 3) M(h, 4) M(h, 5) M(h, 6) M(h, 7) \
    M(h, 8) M(h, 9) M(h, a) M(h, b) M(h, c) M(h, d) M(h, e) M(h, f)
#define Z80_HEX_ALL(M) Z80_HEX_ROW(M, 0) Z80_HEX_ROW(M, 1) Z80_HEX_ROW(M, 2) Z80_HEX_ROW(M, 3) \
    Z80_HEX_ROW(M, 4) Z80_HEX_ROW(M, 5) Z80_HEX_ROW(M, 6) Z80_HEX_ROW(M, 7) Z80_HEX_ROW(M, 8) \
    Z80_HEX_ROW(M, 9) Z80_HEX_ROW(M, a) Z80_HEX_ROW(M, b) Z80_HEX_ROW(M, c) Z80_HEX_ROW(M, d) \
    Z80_HEX_ROW(M, e) Z80_HEX_ROW(M, f)
