// The fast 68000 core's dispatch loop, exception entry, interrupt check and opcode fetch.
#include "cpu/m68000/m68000_core.h"
#include "cpu/m68000/m68000_dispatch.h"
#include "memory_tables.h"
#include "osdepend.h"

M68000Context m68000_context;
M68000Handler m68000_jump_table[65536];

namespace m68000 {

uint32_t opcode_page = NO_OPCODE_PAGE;
int slice_held_back = 0;
namespace {
const uintptr_t no_direct_pages[1] = {};
}
uint32_t data_address_mask = 0;
const uintptr_t* data_read_pages = no_direct_pages;
const uintptr_t* data_write_pages = no_direct_pages;

const uint32_t m68000_ccr_to_flags[32] = {
#define CCR_ENTRY(ccr) (((ccr) & 1 ? 0x001u : 0) | ((ccr) & 2 ? 0x800u : 0) | ((ccr) & 4 ? 0x040u : 0) | ((ccr) & 8 ? 0x080u : 0) | ((ccr) & 16 ? 0x100u : 0))
    CCR_ENTRY(0), CCR_ENTRY(1), CCR_ENTRY(2), CCR_ENTRY(3), CCR_ENTRY(4), CCR_ENTRY(5), CCR_ENTRY(6), CCR_ENTRY(7),
    CCR_ENTRY(8), CCR_ENTRY(9), CCR_ENTRY(10), CCR_ENTRY(11), CCR_ENTRY(12), CCR_ENTRY(13), CCR_ENTRY(14), CCR_ENTRY(15),
    CCR_ENTRY(16), CCR_ENTRY(17), CCR_ENTRY(18), CCR_ENTRY(19), CCR_ENTRY(20), CCR_ENTRY(21), CCR_ENTRY(22), CCR_ENTRY(23),
    CCR_ENTRY(24), CCR_ENTRY(25), CCR_ENTRY(26), CCR_ENTRY(27), CCR_ENTRY(28), CCR_ENTRY(29), CCR_ENTRY(30), CCR_ENTRY(31),
#undef CCR_ENTRY
};

namespace {

// Cycles charged on entering each exception, by vector.
constexpr uint8_t m68000_exception_cycles[48] = {
    0, 0, 0, 0, 38, 42, 44, 38, 38, 0, 38, 38, 0, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 46, 46, 46, 46, 46, 46, 46, 46,
    38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38,
};
// Vectors from 48 up (user vectors an acknowledge callback may return) cost what an interrupt costs.
constexpr int USER_VECTOR_CYCLES = 46;

// The 24-bit, 16-bit bus table: 13 level-1 bits over 2 KB pages of 1,024 bus words.
constexpr int OPCODE_LOOKUP_L1_BITS = 13;
static_assert(table_geometry(24, 16).l1_bits == OPCODE_LOOKUP_L1_BITS && table_geometry(24, 16).l2_bits == OPCODE_PAGE_SHIFT - 1);

bool opcode_entry_is_memory(uint32_t entry) { return entry >= MEMSLOT_BANK1 && entry <= MEMSLOT_RAMROM; }

// A second address error while taking one: the 68000 halts; so does this core until the next reset.
void halt_on_double_fault()
{
    error_log_printf("68000 (PC=%06X): address error vector is odd, CPU halted\n", ctx.pc & 0xFFFFFF);
    ctx.halted = 1;
    m68k_icount = -1;
    slice_held_back = 1;
}

} // namespace

void refresh_opcode_page(uint32_t pc)
{
    bus.change_pc(pc);
    const uint32_t page = (pc & memory_address_mask) >> OPCODE_PAGE_SHIFT;
    opcode_page = (memory_read_lookup[page] == opcode_entry && opcode_entry_is_memory(opcode_entry)) ? page : NO_OPCODE_PAGE;
}

bool memory_lies_at(uint32_t address)
{
    return opcode_entry_is_memory(lookup_slot<1, OPCODE_LOOKUP_L1_BITS, OPCODE_PAGE_SHIFT - 1>(memory_read_lookup, address));
}

// A fetch outside the current page: the PC is masked to the bus and the opcode base moved to its memory.
// The word's own slot decides, whatever the op-base entry says (the memory system marks a block it cannot
// hold, such as one an encrypted range covers in part, with a value of its own): memory comes from the
// opcode base, I/O and unmapped space through the bus read (the memory system logs unmapped reads).
uint32_t fetch16_slow()
{
    const uint32_t pc = ctx.pc & memory_address_mask;
    refresh_opcode_page(pc);
    ctx.pc = pc + 2;
    if (!memory_lies_at(pc))
        return bus.read16(pc) & 0xFFFF;
    if (!(pc & 1)) {
        uint16_t word;
        std::memcpy(&word, opcode_base + pc, sizeof word);
        return word;
    }
    // An odd PC: the word's high host byte stands for bus byte pc + 2, in the next bus word, which may lie in
    // other memory (past a page or a block's end) or in I/O; it comes from there.
    const uint32_t low = opcode_base[pc];
    const uint32_t next = (pc + 2) & memory_address_mask;
    refresh_opcode_page(next);
    const uint32_t high = memory_lies_at(next) ? opcode_base[next ^ 1] : bus.read8(next) & 0xFF;
    return low | high << 8;
}

bool m68000_exception(uint32_t vector)
{
    vector &= 0xFF;   // the 68000 takes an 8-bit vector number
    m68k_icount -= vector < sizeof m68000_exception_cycles ? m68000_exception_cycles[vector] : USER_VECTOR_CYCLES;
    const uint32_t old_sr = m68000_get_sr();
    if (!supervisor()) {
        ctx.sr_high |= 0x20;
        ctx.usp = A(7);
        A(7) = ctx.isp;
    }
    A(7) -= 6;
    write<Word>(A(7), old_sr);
    write<Long>(A(7) + 2, ctx.pc);
    const uint32_t target = read<Long>(ctx.vbr + 4 * vector);
    if (target & 1) {
        if (vector == 3) {
            halt_on_double_fault();
            return false;
        }
        ctx.pc = target - 2;
        m68000_exception(3);
        return false;
    }
    ctx.last_jump_target = target;
    set_pc_masked(target & memory_address_mask);
    return true;
}

void m68000_check_irq()
{
    const uint32_t level = ctx.irq_state & 7;
    if (level != 7 && level <= (ctx.sr_high & 7))
        return;
    ctx.irq_state = 0;
    int vector = ctx.irq_callback ? ctx.irq_callback(static_cast<int>(level)) : -1;
    if (vector < 0)
        vector = static_cast<int>(24 + level);
    if (m68000_exception(static_cast<uint32_t>(vector)))
        ctx.sr_high = (ctx.sr_high & ~7u) | level;
}

void load_sr(uint32_t sr)
{
    const uint32_t high = (sr >> 8) & 0xFF;
    if ((ctx.sr_high & 0x20) && !(high & 0x20)) {
        ctx.isp = A(7);
        A(7) = ctx.usp;
    } else if (!(ctx.sr_high & 0x20) && (high & 0x20)) {
        ctx.usp = A(7);
        A(7) = ctx.isp;
    }
    ctx.sr_high = high;
    set_ccr(sr);
}

} // namespace m68000

using namespace m68000;

namespace {

// The common exit of the threaded code: a slice held back is given back, and A7 goes to the stack pointer
// of the current mode.
void m68000_leave()
{
    // Handlers called from outside a run use the interface as it stands.
    data_address_mask = 0;
    data_read_pages = data_write_pages = no_direct_pages;
    // A halt spends the whole slice, whatever the handler that halted charges after it.
    if (ctx.halted && slice_held_back)
        m68k_icount = 0;
    else
        m68k_icount += slice_held_back;
    if (supervisor())
        ctx.isp = A(7);
    else
        ctx.usp = A(7);
}

} // namespace

uint32_t m68000_get_sr() { return (ctx.sr_high << 8) | get_ccr(); }

void m68000_run()
{
    slice_held_back = 0;
    opcode_page = NO_OPCODE_PAGE;   // another CPU may have moved the opcode base since the last run
    // The CPU's direct pages stay where they are through its run: table rebuilds and bank switches change
    // their entries, and another CPU's context taken inside the run is given back before this core goes on.
    if (bus.read8 == mem_read_byte_a24_d16be && bus.read16 == mem_read_word_a24_d16be && bus.read32 == m68000_read32 &&
        bus.write8 == mem_write_byte_a24_d16be && bus.write16 == mem_write_word_a24_d16be &&
        bus.write32 == m68000_write32) {
        data_address_mask = memory_address_mask;
        data_read_pages = memory_direct_read;
        data_write_pages = memory_direct_write;
    }
    if (!ctx.halted) {
        if (ctx.irq_state & 7)
            m68000_check_irq();
        while (m68k_icount >= 0)
            dispatch(CHAIN_LENGTH);
    }
    m68000_leave();
}
