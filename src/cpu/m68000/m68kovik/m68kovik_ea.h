// Instruction-stream fetches, operand access and effective addresses of the general 68000-family core.
#pragma once

#include "cpu/call_keeping_registers.h"
#include "cpu/m68000/m68kovik/m68kovik_state.h"
#include "cpuintrf.h"
#include "memory.h"
#include "memory_direct.h"
#include "memory_tables.h"

#include <cstring>
#include <type_traits>

namespace m68kovik {

enum Ea : int { DREG, AREG, IND, POSTINC, POSTINC7, PREDEC, PREDEC7, DISP, INDEX, ABSW, ABSL, PCDISP, PCINDEX, IMM };

inline uint32_t& dreg(unsigned n) { return m68k_cpu.dar[n & 7]; }
inline uint32_t& areg(unsigned n) { return m68k_cpu.dar[8 + (n & 7)]; }

constexpr uint32_t size_mask(int size) { return size == 1 ? 0xffu : size == 2 ? 0xffffu : 0xffffffffu; }
inline uint32_t sign_extend(int size, uint32_t v)
{
    return size == 1 ? uint32_t(int32_t(int8_t(v))) : size == 2 ? uint32_t(int32_t(int16_t(v))) : v;
}

// Host 16-bit word of the opcode image that holds the CPU word at bus address a.
inline uint32_t opcode_word(uint32_t a)
{
    uint16_t w;
    std::memcpy(&w, opcode_base + ((a ^ m68k_memory.opcode_xor) & memory_address_mask), sizeof w);
    return w;
}

// The two words of the aligned block at a: on a 32-bit bus (words XORed by 2) the block is one host-order long.
inline uint32_t opcode_long(uint32_t a)
{
    if (m68k_memory.opcode_xor != 2) return opcode_word(a) << 16 | opcode_word(a + 2);
    uint32_t l;
    std::memcpy(&l, opcode_base + (a & memory_address_mask), sizeof l);
    return l;
}

// The level-1 page of the memory map that opcode_base was last found to serve with memory, and the memory slot
// that serves it. Instruction words outside it are looked up again, so that code running into I/O or unmapped
// space never reads past the memory behind opcode_base. A page that memory shares with handlers is never held:
// each address in it is looked up on its own, as the memory system's op-base update does.
//
// The window is the same page seen from the program counter before masking, with the host address of its first
// block, on a 32-bit bus: a prefetch refill inside it is one load. It stays valid only while the opcode base, its
// entry, the bus and the masks are those it was set for; during a run they change only through what the core
// calls outside itself, so every such call, and the start of every run, is followed by after_call_out.
constexpr uint32_t no_opcode_page = 0xffffffff;
struct OpcodePage {
    uint32_t page = no_opcode_page;
    const uint8_t* base = nullptr;
    uint8_t entry = 0;
    uint8_t slot = 0;
    uint32_t window_start = 0;
    uint32_t window_size = 0;   // 0: no window
    uint32_t window_mask = 0;   // address_mask & memory_address_mask when it was set
    uintptr_t window_host = 0;
};
extern OpcodePage opcode_page;
// The 68020 row's map: 32 address bits on a 32-bit bus.
constexpr TableGeometry opcode_map_geometry = table_geometry(32, 32);
constexpr int opcode_page_shift = opcode_map_geometry.shift + opcode_map_geometry.l2_bits;
constexpr uint32_t opcode_page_size = 1u << opcode_page_shift;

inline uint32_t page_of(uint32_t a) { return (a & memory_address_mask) >> opcode_page_shift; }

inline bool is_memory_entry(uint8_t entry) { return entry >= MEMSLOT_BANK1 && entry <= MEMSLOT_RAMROM; }

// The slot that serves reads at a, inside a shared page the one of a's own block.
inline uint8_t read_slot_of(uint32_t a)
{
    return lookup_slot<opcode_map_geometry.shift, opcode_map_geometry.l1_bits, opcode_map_geometry.l2_bits>(
        memory_read_lookup, a & memory_address_mask);
}

inline bool opcode_page_holds(uint32_t a)
{
    return page_of(a) == opcode_page.page && opcode_base == opcode_page.base && opcode_entry == opcode_page.entry;
}

// Moves the opcode base to a's memory when it lies elsewhere; true when memory serves a.
bool opcode_page_refresh(uint32_t a);
void opcode_page_forget();

// The data path of a run. While the interface holds the 32-bit bus's own functions: the direct pages of the memory
// map, the shift that indexes them and the mask of both address masks. Outside a run, or with other functions, a
// table whose only entry is zero and a shift that brings every address to it, so that every access takes the
// interface.
struct DataPath {
    const uintptr_t* read;
    const uintptr_t* write;
    uint32_t mask;
    uint32_t shift;
};
extern DataPath data_path;
constexpr uint32_t data_path_off = 32;

// Starts the data path of a run (page_shift 0: the interface serves every access) and ends it.
void data_path_start(int page_shift);
void data_path_stop();

// What the core calls outside itself may move the opcode base, switch contexts, install handlers or change the
// masks: the window is dropped when what it was set for has changed, and the data path follows the tables.
inline void after_call_out()
{
    const OpcodePage& p = opcode_page;
    if (p.window_size && (opcode_base != p.base || opcode_entry != p.entry || m68k_memory.opcode_xor != 2 ||
                          (m68k_cpu.address_mask & memory_address_mask) != p.window_mask))
        opcode_page.window_size = 0;
    if (data_path.shift != data_path_off) {
        data_path.read = memory_direct_read;
        data_path.write = memory_direct_write;
        data_path.mask = m68k_cpu.address_mask & memory_address_mask;
    }
}

// The paged change_pc of the 32-bit buses leaves the bases as they are while the level-1 entry of a is the
// opcode entry.
template <int PageShift> inline bool op_base_keeps(uint32_t a)
{
    return memory_read_lookup && memory_read_lookup[(a & memory_address_mask) >> PageShift] == opcode_entry;
}
constexpr int bus32_op_base_shift = 15;
constexpr int bus24_op_base_shift = 11;

// Where a handler keeps the PC, the opcode, the cycle counter, the prefetch and the previous PC while its
// instruction runs. A RunState holds them as locals, which no guest store can alias, so they stay in host registers
// through the instruction; they go to the record before, and come back from it after, every call out (a bus
// handler, an exception, a hook), so what is called sees and changes exactly the record it always did. A
// RecordState is the record itself, for code outside the handlers (exception entry, reset). Every helper below
// takes one or the other.
struct RunState {
    uint32_t pc;
    uint32_t ir;
    int icount;
    uint32_t pref_addr;
    uint32_t pref_data;
    uint32_t ppc;

    [[gnu::always_inline]] void store() const
    {
        M68kCpuState& c = m68k_cpu;
        c.pc = pc;
        c.ir = ir;
        m68k_icount = icount;
        c.pref_addr = pref_addr;
        c.pref_data = pref_data;
        c.ppc = ppc;
    }
    [[gnu::always_inline]] void load()
    {
        const M68kCpuState& c = m68k_cpu;
        pc = c.pc;
        ir = c.ir;
        icount = m68k_icount;
        pref_addr = c.pref_addr;
        pref_data = c.pref_data;
        ppc = c.ppc;
    }
};

struct RecordState {
    uint32_t& pc = m68k_cpu.pc;
    uint32_t& ir = m68k_cpu.ir;
    int& icount = m68k_icount;
    uint32_t& pref_addr = m68k_cpu.pref_addr;
    uint32_t& pref_data = m68k_cpu.pref_data;
    uint32_t& ppc = m68k_cpu.ppc;

    void store() const {}
    void load() {}
};

// A call out of a handler: the state goes to the record first and is taken back after, as the callee may have
// changed any of it. It keeps every general register (the slow paths need no callee-saved register).
template <class State, class R, class... Args, class... Values>
[[gnu::always_inline]] inline R call_out(State& s, R (*function)(Args...), Values... values)
{
    s.store();
    if constexpr (std::is_void_v<R>) {
        call_keeping_registers(function, values...);
        s.load();
    } else {
        const R result = call_keeping_registers(function, values...);
        s.load();
        return result;
    }
}

template <class State> inline unsigned ry(const State& s) { return s.ir & 7; }
template <class State> inline unsigned rx(const State& s) { return (s.ir >> 9) & 7; }

// The memory interface's change_pc, and what follows every call out; the 32-bit bus's own is not called where it
// would leave the bases.
[[gnu::noinline, gnu::cold]] inline void change_pc_through_interface(uint32_t a)
{
    m68k_memory.change_pc(a);
    after_call_out();
}
template <class State> [[gnu::always_inline]] inline void change_pc(State& s, uint32_t a)
{
    if (m68k_memory.change_pc == m68020_change_pc_bus32 && op_base_keeps<bus32_op_base_shift>(a)) return;
    call_out(s, &change_pc_through_interface, a);
}

// Loads the aligned block at block into the record's prefetch by the full lookup; out of line, as it is the rare path.
[[gnu::noinline, gnu::cold]] inline void prefetch_load(uint32_t block)
{
    m68k_cpu.pref_addr = block;
    uint32_t a = block & m68k_cpu.address_mask;
    if (opcode_page_holds(a) || opcode_page_refresh(a)) {
        m68k_cpu.pref_data = opcode_long(a);
        const uint32_t mask = m68k_cpu.address_mask & memory_address_mask;
        const uint32_t in_page = opcode_page_size - 1;
        // A page that is held on a 32-bit bus whose masks keep the offsets inside a page becomes the window.
        if (m68k_memory.opcode_xor == 2 && opcode_page_holds(a) && (mask & in_page) == in_page) {
            const uint32_t start = block & ~in_page;
            opcode_page.window_start = start;
            opcode_page.window_size = opcode_page_size;
            opcode_page.window_mask = mask;
            opcode_page.window_host = reinterpret_cast<uintptr_t>(opcode_base) + (start & mask);
        }
        return;
    }
    m68k_cpu.pref_data = (m68k_memory.read16(a) & 0xffff) << 16 | (m68k_memory.read16(a + 2) & 0xffff);
    after_call_out();
}

// A block inside the window is one host-order long of the image, loaded into data; false leaves data alone.
[[gnu::always_inline]] inline bool load_from_window(uint32_t block, uint32_t& data)
{
    const uint32_t offset = block - opcode_page.window_start;
    if (offset >= opcode_page.window_size) [[unlikely]] return false;
    std::memcpy(&data, reinterpret_cast<const uint8_t*>(opcode_page.window_host + offset), sizeof data);
    return true;
}

// The prefetch of the block at pc: from the window inline, else by the full path.
template <class State> [[gnu::always_inline]] inline void prefetch_refill(State& s, uint32_t pc)
{
    const uint32_t block = pc & ~3u;
    if (block == s.pref_addr) return;
    if (!load_from_window(block, s.pref_data)) [[unlikely]] {
        call_out(s, &prefetch_load, block);
        return;
    }
    s.pref_addr = block;
}

// The word at pc of the prefetched block.
[[gnu::always_inline]] inline uint32_t prefetched_word(uint32_t pref_data, uint32_t pc)
{
    return (pc & 2) ? pref_data & 0xffff : pref_data >> 16;
}

// The instruction-stream word at the PC, without moving the PC. The PC is read again after the refill, as its
// slow path is a call out.
template <class State> [[gnu::always_inline]] inline uint32_t peek_imm_16(State& s)
{
    prefetch_refill(s, s.pc);
    return prefetched_word(s.pref_data, s.pc);
}

template <class State> [[gnu::always_inline]] inline uint32_t m68k_fetch_imm_16(State& s)
{
    uint32_t w = peek_imm_16(s);
    s.pc += 2;
    return w;
}

template <class State> [[gnu::always_inline]] inline uint32_t m68k_fetch_imm_32(State& s)
{
    prefetch_refill(s, s.pc);
    uint32_t t = s.pref_data;
    s.pc += 2;
    if ((s.pc & ~3u) != s.pref_addr) {
        prefetch_refill(s, s.pc);
        t = t << 16 | s.pref_data >> 16;
    }
    s.pc += 2;
    return t;
}

// Data access. While a run has the 32-bit bus's own functions in the interface, aligned items of pages that RAM,
// ROM or a bank serves whole are read and written here as those functions would (big-endian lanes of a host-order
// 32-bit word); the rest, unaligned items included, go through the interface with the address masked.
template <int S> [[gnu::always_inline]] inline uintptr_t direct_page(uint32_t a, bool is_write)
{
    if (a & (S == 4 ? 3u : S == 2 ? 1u : 0u)) return 0;
    const uintptr_t* pages = is_write ? data_path.write : data_path.read;
    return pages[uint64_t(a & data_path.mask) >> data_path.shift];
}
template <int S> [[gnu::always_inline]] inline uint8_t* direct_item(uintptr_t page, uint32_t a)
{
    return direct_address(page, (a & data_path.mask) ^ (S == 1 ? 3u : S == 2 ? 2u : 0u));
}
// The interface path, out of line so that the handlers inline only the direct one (data reads pass the address
// masked, program-relative reads as it stands).
template <int S> [[gnu::noinline, gnu::cold]] uint32_t read_interface(uint32_t a)
{
    // Narrow reads keep only their own bits, whatever else an interface's function leaves in its result.
    uint32_t v;
    if constexpr (S == 1) v = m68k_memory.read8(a) & 0xff;
    else if constexpr (S == 2) v = m68k_memory.read16(a) & 0xffff;
    else v = m68k_memory.read32(a);
    after_call_out();
    return v;
}
template <int S> [[gnu::noinline, gnu::cold]] void write_interface(uint32_t a, uint32_t v)
{
    if constexpr (S == 1) m68k_memory.write8(a, v & 0xff);
    else if constexpr (S == 2) m68k_memory.write16(a, v & 0xffff);
    else m68k_memory.write32(a, v);
    after_call_out();
}
template <int S, class State> [[gnu::always_inline]] inline uint32_t read_sized(State& s, uint32_t a)
{
    if (const uintptr_t page = direct_page<S>(a, false)) {
        const uint8_t* p = direct_item<S>(page, a);
        if constexpr (S == 1) return *p;
        else if constexpr (S == 2) return direct_load<uint16_t>(p);
        else return direct_load<uint32_t>(p);
    }
    return call_out(s, &read_interface<S>, a & m68k_cpu.address_mask);
}
// Only the item's own bits of v are stored: a direct store is of its width, the interface path masks.
template <int S, class State> [[gnu::always_inline]] inline void write_sized(State& s, uint32_t a, uint32_t v)
{
    if (const uintptr_t page = direct_page<S>(a, true)) {
        uint8_t* p = direct_item<S>(page, a);
        if constexpr (S == 1) *p = uint8_t(v);
        else if constexpr (S == 2) direct_store<uint16_t>(p, uint16_t(v));
        else direct_store<uint32_t>(p, v);
        return;
    }
    call_out(s, &write_interface<S>, a & m68k_cpu.address_mask, v);
}

template <class State> [[gnu::always_inline]] inline uint32_t m68k_read_8(State& s, uint32_t a) { return read_sized<1>(s, a); }
template <class State> [[gnu::always_inline]] inline uint32_t m68k_read_16(State& s, uint32_t a) { return read_sized<2>(s, a); }
template <class State> [[gnu::always_inline]] inline uint32_t m68k_read_32(State& s, uint32_t a) { return read_sized<4>(s, a); }
template <class State> [[gnu::always_inline]] inline void m68k_write_8(State& s, uint32_t a, uint32_t v) { write_sized<1>(s, a, v); }
template <class State> [[gnu::always_inline]] inline void m68k_write_16(State& s, uint32_t a, uint32_t v) { write_sized<2>(s, a, v); }
template <class State> [[gnu::always_inline]] inline void m68k_write_32(State& s, uint32_t a, uint32_t v) { write_sized<4>(s, a, v); }

inline bool in_encrypted_range(uint32_t ea) { return activecpu >= 0 && memory_in_encrypted_opcode_range(activecpu, ea); }

// Whether the opcode image behind opcode_base serves a, without moving it: a's page is the one the base was set
// for, or a is served by the same memory.
inline bool opcode_image_serves(uint32_t a)
{
    if (opcode_page_holds(a)) return true;
    if (!memory_read_lookup || opcode_page.base != opcode_base || opcode_page.entry != opcode_entry) return false;
    uint8_t slot = read_slot_of(a);
    return is_memory_entry(slot) && slot == opcode_page.slot;
}

// The byte of the image at a, which the image serves.
inline uint32_t image_byte(uint32_t a)
{
    uint32_t w = opcode_word(a & ~1u);
    return (a & 1) ? w & 0xff : w >> 8;
}
// A later byte of an operand that starts in the image: it may lie past the memory behind it, then the bus serves it.
template <class State> inline uint32_t following_byte(State& s, uint32_t a)
{
    return opcode_image_serves(a) ? image_byte(a) : call_out(s, &read_interface<1>, a);
}
// The word of the image at a, which the image serves at a: an odd one is two bytes, never a host word across two.
template <class State> inline uint32_t image_word(State& s, uint32_t a)
{
    if (!(a & 1)) return opcode_word(a);
    uint32_t high = image_byte(a);
    return high << 8 | following_byte(s, a + 1);
}

// A program-relative source operand: inside the encrypted-opcode range it comes from the opcode image, like an
// instruction word; elsewhere it is an ordinary read, the address not masked, cut to its width as data reads are.
template <class State> inline uint32_t m68k_read_pcrel_8(State& s, uint32_t ea)
{
    if (!in_encrypted_range(ea) || !opcode_image_serves(ea)) return call_out(s, &read_interface<1>, ea);
    return image_byte(ea);
}
template <class State> inline uint32_t m68k_read_pcrel_16(State& s, uint32_t ea)
{
    if (!in_encrypted_range(ea) || !opcode_image_serves(ea)) return call_out(s, &read_interface<2>, ea);
    return image_word(s, ea);
}
template <class State> inline uint32_t m68k_read_pcrel_32(State& s, uint32_t ea)
{
    if (!in_encrypted_range(ea) || !opcode_image_serves(ea)) return call_out(s, &read_interface<4>, ea);
    // The second word may lie past the end of the memory behind the image: then it is an ordinary read.
    uint32_t high = image_word(s, ea);
    uint32_t low =
        opcode_image_serves(ea + 2) ? image_word(s, ea + 2) : call_out(s, &read_interface<2>, ea + 2);
    return high << 16 | low;
}

template <int S, class State> inline uint32_t read_pcrel_sized(State& s, uint32_t ea)
{
    if constexpr (S == 1) return m68k_read_pcrel_8(s, ea);
    else if constexpr (S == 2) return m68k_read_pcrel_16(s, ea);
    else return m68k_read_pcrel_32(s, ea);
}

template <class State> inline void m68k_push_16(State& s, uint32_t v)
{
    m68k_cpu.dar[15] -= 2;
    m68k_write_16(s, m68k_cpu.dar[15], v);
}
template <class State> inline void m68k_push_32(State& s, uint32_t v)
{
    m68k_cpu.dar[15] -= 4;
    m68k_write_32(s, m68k_cpu.dar[15], v);
}
template <class State> inline uint32_t m68k_pull_16(State& s)
{
    uint32_t a = m68k_cpu.dar[15];
    m68k_cpu.dar[15] += 2;
    return m68k_read_16(s, a);
}
template <class State> inline uint32_t m68k_pull_32(State& s)
{
    uint32_t a = m68k_cpu.dar[15];
    m68k_cpu.dar[15] += 4;
    return m68k_read_32(s, a);
}

template <class State> inline void m68k_jump(State& s, uint32_t a)
{
    s.pc = a;
    change_pc(s, a & m68k_cpu.address_mask);
}

extern const uint8_t index_ea_cycle_table[64];

// The index register of an extension word, sign-extended from its low word unless the word asks for the long.
inline uint32_t index_register(uint32_t e)
{
    const uint32_t x = m68k_cpu.dar[e >> 12];
    return (e & 0x800) ? x : uint32_t(int32_t(int16_t(x)));
}

// The 68020's full extension formats, on the record: the handlers reach them as a call out, the brief format being
// the common one.
[[gnu::noinline, gnu::cold]] inline uint32_t full_index_ea(uint32_t base, uint32_t e)
{
    RecordState s;
    uint32_t x = index_register(e);
    s.icount -= index_ea_cycle_table[e & 0x3f];
    if (e & 0x80) base = 0;
    if (e & 0x40) x = 0;
    else x <<= (e >> 9) & 3;
    uint32_t bd = 0;
    if (((e >> 4) & 3) == 2) bd = uint32_t(int32_t(int16_t(m68k_fetch_imm_16(s))));
    else if (((e >> 4) & 3) == 3) bd = m68k_fetch_imm_32(s);
    uint32_t iis = e & 7;
    if (iis == 0) return base + bd + x;
    uint32_t od = 0;
    if ((iis & 3) == 2) od = uint32_t(int32_t(int16_t(m68k_fetch_imm_16(s))));
    else if ((iis & 3) == 3) od = m68k_fetch_imm_32(s);
    if (iis & 4) return m68k_read_32(s, base + bd) + x + od;
    return m68k_read_32(s, base + bd + x) + od;
}

// (d8,base,Xn) and the 68020 full extension formats.
template <class State> [[gnu::always_inline]] inline uint32_t m68k_index_ea(State& s, uint32_t base)
{
    uint32_t e = m68k_fetch_imm_16(s);
    uint32_t x = index_register(e);
    if (m68k_cpu.cpu_model & M68K_MODELS_BEFORE_020)
        return base + x + uint32_t(int32_t(int8_t(e)));
    if (!(e & 0x100)) {
        if (m68k_cpu.cpu_model & M68K_MODEL_68020) x <<= (e >> 9) & 3;
        return base + x + uint32_t(int32_t(int8_t(e)));
    }
    return call_out(s, &full_index_ea, base, e);
}

// Address of a memory operand; steps (An)+ and -(An) by the operand size (A7 by 2 for bytes in the A7 modes).
template <Ea M, int S, class State> [[gnu::always_inline]] inline uint32_t ea_address(State& s, unsigned reg)
{
    if constexpr (M == IND) return areg(reg);
    else if constexpr (M == POSTINC) { uint32_t a = areg(reg); areg(reg) = a + S; return a; }
    else if constexpr (M == POSTINC7) { uint32_t a = m68k_cpu.dar[15]; m68k_cpu.dar[15] = a + (S == 1 ? 2 : S); return a; }
    else if constexpr (M == PREDEC) { areg(reg) -= S; return areg(reg); }
    else if constexpr (M == PREDEC7) { m68k_cpu.dar[15] -= (S == 1 ? 2 : S); return m68k_cpu.dar[15]; }
    else if constexpr (M == DISP) { uint32_t d = uint32_t(int32_t(int16_t(m68k_fetch_imm_16(s)))); return areg(reg) + d; }
    else if constexpr (M == INDEX) return m68k_index_ea(s, areg(reg));
    else if constexpr (M == ABSW) return uint32_t(int32_t(int16_t(m68k_fetch_imm_16(s))));
    else if constexpr (M == ABSL) return m68k_fetch_imm_32(s);
    else if constexpr (M == PCDISP) { uint32_t b = s.pc; return b + uint32_t(int32_t(int16_t(m68k_fetch_imm_16(s)))); }
    else if constexpr (M == PCINDEX) return m68k_index_ea(s, s.pc);
    else { static_assert(M != M, "mode has no address"); return 0; }
}

template <int S, class State> [[gnu::always_inline]] inline uint32_t fetch_imm(State& s)
{
    if constexpr (S == 4) return m68k_fetch_imm_32(s);
    else return m68k_fetch_imm_16(s) & size_mask(S);
}

// Source operand of size S, zero-extended.
template <Ea M, int S, class State> [[gnu::always_inline]] inline uint32_t ea_read(State& s, unsigned reg)
{
    if constexpr (M == DREG) return dreg(reg) & size_mask(S);
    else if constexpr (M == AREG) return areg(reg) & size_mask(S);
    else if constexpr (M == IMM) return fetch_imm<S>(s);
    else if constexpr (M == PCDISP || M == PCINDEX) return read_pcrel_sized<S>(s, ea_address<M, S>(s, reg));
    else return read_sized<S>(s, ea_address<M, S>(s, reg));
}

// Writes the low S bytes of v into a data register, keeping the others.
template <int S> inline void set_dreg(unsigned reg, uint32_t v)
{
    uint32_t m = size_mask(S);
    dreg(reg) = (dreg(reg) & ~m) | (v & m);
}

} // namespace m68kovik
