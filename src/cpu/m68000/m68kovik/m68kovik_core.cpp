// General 68000-family core: register record, models, SR access, register access, contexts and the execute loop.
#include "cpu/m68000/m68kovik/m68kovik_dispatch.h"
#include "cpu/m68000/m68kovik/m68kovik_state.h"

#include <array>

M68kCpuState m68k_cpu;
// Kept outside m68k_cpu, so saving or loading a context does not touch it.
M68kMemoryInterface m68k_memory;
// Moves together with m68k_icount in the functions below, so that their difference stays the
// number of cycles used.
int m68k_initial_cycles = 0;

namespace m68kovik {

OpcodePage opcode_page;
int chain_floor = 0;

// Returns true when memory serves the opcode at this address. Without a lookup table or an opcode
// base it returns false and leaves the kept page alone; for an address that is not memory it also
// drops that page.
bool opcode_page_refresh(uint32_t a)
{
    if (!memory_read_lookup || !opcode_base)
        return false;
    uint8_t slot = read_slot_of(a);
    if (!is_memory_entry(slot)) {
        opcode_page_forget();
        return false;
    }
    // The memory system marks a page that an encrypted range covers in part with an entry of its own, so the
    // base is set again here whenever the entries differ.
    if (slot != opcode_entry)
        m68k_memory.change_pc(a);
    // A first-level entry that leads to a subtable means that parts of the page may be served
    // differently. The page is then recorded as no_opcode_page, so this success is not taken to
    // cover its other addresses.
    bool shared = memory_read_lookup[page_of(a)] >= MEMSLOT_SUBTABLE_BASE;
    // The base and entry are read only now because change_pc above may have replaced them.
    opcode_page = {shared ? no_opcode_page : page_of(a), opcode_base, opcode_entry, slot};
    return true;
}

void opcode_page_forget() { opcode_page = {}; }

[[gnu::cold]] void dispatch_after_prefetch_load(uint32_t pc)
{
    // The load may reach a bus handler, so the counter and the prefetch are read back from the
    // globals afterwards, not passed in by the caller.
    prefetch_load(pc & ~3u);
    dispatch_prefetched(pc, m68k_icount, m68k_cpu.pref_addr, m68k_cpu.pref_data);
}

namespace {
constexpr uintptr_t no_direct_pages[1] = {0};
// The idle path keeps real table pointers instead of null ones.
constexpr DataPath data_path_idle = {no_direct_pages, no_direct_pages, 0, data_path_off};
} // namespace

DataPath data_path = data_path_idle;

void data_path_start(int page_shift)
{
    // A shift of 0 comes from m68k_direct_page_shift when the interface is not one it knows.
    data_path.shift = page_shift ? uint32_t(page_shift) : data_path_off;
    after_call_out();
}

void data_path_stop() { data_path = data_path_idle; }

} // namespace m68kovik

namespace {

// Filled by position in the three tables below, so reordering these fields would silently shift
// the costs.
struct ExceptionCycles {
    uint8_t bus, illegal, zero_divide, chk, trapv, privilege, trace, line, uninitialised, autovector, trap;
};

constexpr std::array<uint8_t, 256> exception_cycles(ExceptionCycles c)
{
    std::array<uint8_t, 256> t{};
    // Vectors without a cost of their own are charged 4 cycles.
    for (auto& v : t) v = 4;
    t[2] = t[3] = c.bus;
    t[4] = c.illegal;
    t[5] = c.zero_divide;
    t[6] = c.chk;
    t[7] = c.trapv;
    t[8] = c.privilege;
    t[9] = c.trace;
    t[10] = t[11] = c.line;
    t[15] = c.uninitialised;
    for (int v = 24; v < 32; ++v) t[v] = c.autovector;
    for (int v = 32; v < 48; ++v) t[v] = c.trap;
    return t;
}

// Read by vector number: a divide by zero, vector 5, costs 38 cycles here and 44 in the 68010
// table.
constexpr auto exception_cycles_68000 = exception_cycles({50, 34, 38, 40, 34, 34, 34, 4, 44, 44, 34});
constexpr auto exception_cycles_68010 = exception_cycles({126, 38, 44, 44, 34, 38, 38, 4, 44, 46, 38});
constexpr auto exception_cycles_68020 = exception_cycles({50, 20, 38, 40, 20, 34, 25, 20, 30, 30, 20});

struct ModeColumn {
    uint32_t model, address_mask, sr_mask;
    const uint8_t* cycles;
    const uint8_t* exception_cycles;
    int32_t bcc8, bcc16, dbcc_branch, dbcc_expired, movem_w, movem_l, shift, reset;
};

// Ordered by type number, since m68k_select_model indexes with type_number - 1. The last two rows
// differ only in model and address mask. Their SR mask 0xf71f has bits 14 and 12 in addition to
// 0xa71f: T0 and M.
const ModeColumn model_columns[4] = {
    {M68K_MODEL_68000, 0x00ffffff, 0xa71f, m68k_cycles_68000, exception_cycles_68000.data(), -2, 2, -2, 2, 2, 3, 1, 132},
    {M68K_MODEL_68010, 0x00ffffff, 0xa71f, m68k_cycles_68010, exception_cycles_68010.data(), -4, 0, 0, 6, 2, 3, 1, 130},
    {M68K_MODEL_68EC020, 0x00ffffff, 0xf71f, m68k_cycles_68020, exception_cycles_68020.data(), -2, 0, 0, 4, 2, 2, 0, 518},
    {M68K_MODEL_68020, 0xffffffff, 0xf71f, m68k_cycles_68020, exception_cycles_68020.data(), -2, 0, 0, 4, 2, 2, 0, 518},
};

// Flags are kept in the form in which results leave them: X and C in bit 8, N and V in bit 7, and
// Z inverted, so any nonzero flag_not_z means Z is clear. Other bits in these fields are ignored
// here.
uint32_t ccr_of(const M68kCpuState& c)
{
    return ((c.flag_x & 0x100) >> 4) | ((c.flag_n & 0x80) >> 4) | (c.flag_not_z ? 0 : 4) | ((c.flag_v & 0x80) >> 6) |
           ((c.flag_c & 0x100) >> 8);
}

uint32_t sr_of(const M68kCpuState& c)
{
    // flag_s is 4 or 0 and flag_m is 2 or 0, which the shift by 11 turns into 0x2000 and 0x1000.
    return c.flag_t1 | c.flag_t0 | (c.flag_s << 11) | (c.flag_m << 11) | c.int_mask | ccr_of(c);
}

} // namespace

uint32_t m68k_get_ccr() { return ccr_of(m68k_cpu); }

uint32_t m68k_get_sr() { return sr_of(m68k_cpu); }

void m68k_set_ccr(uint32_t value)
{
    // The inverse of ccr_of: 0x15 sets flag_x and flag_c to 0x100 and flag_not_z to 0, and reading
    // it back gives 0x15 again.
    M68kCpuState& c = m68k_cpu;
    c.flag_x = (value & 0x10) << 4;
    c.flag_n = (value & 8) << 4;
    c.flag_not_z = (value & 4) ? 0 : 1;
    c.flag_v = (value & 2) << 6;
    c.flag_c = (value & 1) << 8;
}

void m68k_set_sr_no_interrupt(uint32_t value)
{
    M68kCpuState& c = m68k_cpu;
    // Bits the model lacks are dropped first. On the 68000 and 68010 flag_m therefore stays 0
    // after this call.
    value &= c.sr_mask;
    c.flag_t1 = value & 0x8000;
    c.flag_t0 = value & 0x4000;
    c.int_mask = value & 0x700;
    m68k_set_ccr(value);
    // A7 must be saved under the old mode before flag_s and flag_m change, and loaded under the
    // new mode after it. Any other order would put one mode's stack pointer in another's slot.
    c.sp_slots[m68k_sp_slot(c.flag_s, c.flag_m)] = c.dar[15];
    c.flag_s = (value >> 11) & 4;
    c.flag_m = (value >> 11) & 2;
    c.dar[15] = c.sp_slots[m68k_sp_slot(c.flag_s, c.flag_m)];
}

void m68k_set_sr(uint32_t value)
{
    // The new mask must be in place first, as lowering it may let a waiting interrupt through.
    m68k_set_sr_no_interrupt(value);
    m68k_service_interrupt();
}

void m68k_select_model(uint32_t type_number)
{
    // An unknown number leaves the present model as it is. Registers are not reset by a change of
    // model.
    if (type_number < 1 || type_number > 4)
        return;
    const ModeColumn& col = model_columns[type_number - 1];
    M68kCpuState& c = m68k_cpu;
    c.cpu_model = col.model;
    c.address_mask = col.address_mask;
    c.sr_mask = col.sr_mask;
    c.cycle_table = col.cycles;
    c.exception_cycle_table = col.exception_cycles;
    c.bcc8_not_taken_cycles = col.bcc8;
    c.bcc16_not_taken_cycles = col.bcc16;
    c.dbcc_branch_cycles = col.dbcc_branch;
    c.dbcc_expired_cycles = col.dbcc_expired;
    c.movem_w_cycle_log2 = col.movem_w;
    c.movem_l_cycle_log2 = col.movem_l;
    c.shift_cycle_log2 = col.shift;
    c.reset_cycles = col.reset;
    m68kovik::after_call_out();   // the window and the data path follow the address mask
}

namespace {

uint32_t type_number_of(uint32_t model)
{
    switch (model) {
    case M68K_MODEL_68000: return M68K_TYPE_68000;
    case M68K_MODEL_68010: return M68K_TYPE_68010;
    case M68K_MODEL_68EC020: return M68K_TYPE_68EC020;
    case M68K_MODEL_68020: return M68K_TYPE_68020;
    default: return 0;
    }
}

// The place where a banked stack pointer lives now: A7 when its mode is active, else its slot.
template <class State> auto* stack_pointer_place(State& c, int id)
{
    switch (id) {
    // In user mode A7 is the user stack pointer itself, and slot 0 holds it only in supervisor
    // mode. For example, with S set and M clear, USP is in slot 0, ISP in A7 and MSP in slot 6.
    case M68K_COREREG_USP: return c.flag_s ? &c.sp_slots[0] : &c.dar[15];
    case M68K_COREREG_ISP: return (c.flag_s && !c.flag_m) ? &c.dar[15] : &c.sp_slots[4];
    default: return (c.flag_s && c.flag_m) ? &c.dar[15] : &c.sp_slots[6];
    }
}

} // namespace

uint32_t m68k_get_reg(const void* context, int id)
{
    M68kCpuState copy;
    const M68kCpuState* r = &m68k_cpu;
    if (context) {
        // Copied out because the caller's buffer is plain bytes and need not be aligned for the
        // record.
        std::memcpy(&copy, context, sizeof copy);
        r = &copy;
    }
    if (id >= M68K_COREREG_D0 && id <= M68K_COREREG_A7)
        return r->dar[id];
    switch (id) {
    case M68K_COREREG_PC: return r->pc;
    case M68K_COREREG_SR: return sr_of(*r);
    case M68K_COREREG_SP: return r->dar[15];
    case M68K_COREREG_USP:
    case M68K_COREREG_ISP:
    case M68K_COREREG_MSP: return *stack_pointer_place(*r, id);
    case M68K_COREREG_SFC: return r->sfc;
    case M68K_COREREG_DFC: return r->dfc;
    case M68K_COREREG_VBR: return r->vbr;
    case M68K_COREREG_CACR: return r->cacr;
    case M68K_COREREG_CAAR: return r->caar;
    case M68K_COREREG_PREF_ADDR: return r->pref_addr;
    case M68K_COREREG_PREF_DATA: return r->pref_data;
    case M68K_COREREG_PPC: return r->ppc;
    case M68K_COREREG_IR: return r->ir;
    case M68K_COREREG_CPU_TYPE: return type_number_of(r->cpu_model);
    default: return 0;
    }
}

void m68k_set_reg(int id, uint32_t value)
{
    M68kCpuState& c = m68k_cpu;
    if (id >= M68K_COREREG_D0 && id <= M68K_COREREG_A7) {
        c.dar[id] = value;
        return;
    }
    switch (id) {
    case M68K_COREREG_PC: {
        // The full value is stored, but the opcode base is moved with the address cut to the
        // model's bus width.
        c.pc = value;
        m68kovik::RecordState record;
        m68kovik::change_pc(record, value & c.address_mask);
        break;
    }
    // Swaps A7 if the mode changes and may take an interrupt before returning.
    case M68K_COREREG_SR: m68k_set_sr(value); break;
    case M68K_COREREG_SP: c.dar[15] = value; break;
    case M68K_COREREG_USP:
    case M68K_COREREG_ISP:
    case M68K_COREREG_MSP: *stack_pointer_place(c, id) = value; break;
    // Function codes are three bits wide; the line below does the same for DFC.
    case M68K_COREREG_SFC: c.sfc = value & 7; break;
    case M68K_COREREG_DFC: c.dfc = value & 7; break;
    case M68K_COREREG_VBR: c.vbr = value; break;
    case M68K_COREREG_CACR: c.cacr = value; break;
    case M68K_COREREG_CAAR: c.caar = value; break;
    case M68K_COREREG_PPC: c.ppc = value; break;
    case M68K_COREREG_IR: c.ir = value & 0xffff; break;
    case M68K_COREREG_CPU_TYPE: m68k_select_model(value); break;
    default: break;
    }
}

uint32_t m68k_get_context_size() { return sizeof(M68kCpuState); }

uint32_t m68k_get_context(void* destination)
{
    // A null destination copies nothing, but the size is still returned.
    if (destination)
        std::memcpy(destination, &m68k_cpu, sizeof m68k_cpu);
    return sizeof m68k_cpu;
}

void m68k_set_context(const void* source)
{
    if (source)
        std::memcpy(&m68k_cpu, source, sizeof m68k_cpu);
    // The page was looked up for the CPU that ran before, so it is dropped even if no context is
    // loaded.
    m68kovik::opcode_page_forget();
}

int m68k_get_cycles_used() { return m68k_initial_cycles - m68k_icount; }
int m68k_get_cycles_left() { return m68k_icount; }

void m68k_adjust_cycles(int cycles)
{
    // Both values move alike, so the cycles used stay the same: 1000 given and 400 left become
    // 1100 and 500, still 600 used. The test below also keeps the floor from overflowing and
    // leaves an already ended chain ended.
    m68k_initial_cycles += cycles;
    m68k_icount += cycles;
    // Cycles a callback adds do not lengthen the chain in progress, so it stays bounded whatever the callbacks do.
    if (cycles > 0 && m68kovik::chain_floor < m68kovik::chain_floor_ended - cycles)
        m68kovik::chain_floor += cycles;
}

void m68k_stop_timeslice()
{
    // Must come before the counter is cleared: with 1000 given and 400 left, the total becomes
    // 600, and the slice reports 600 cycles used.
    m68k_initial_cycles -= m68k_icount;
    m68k_icount = 0;
}

// Sets a bit of its own, so other stop reasons remain. m68k_execute tests the field on entry.
void m68k_request_halt() { m68k_cpu.stopped |= 2; }

int m68k_execute(int cycles)
{
    M68kCpuState& c = m68k_cpu;
    // A stopped CPU uses up the whole slice without running an instruction, and drops interrupt
    // cycles not yet charged.
    if (c.stopped) {
        m68k_icount = 0;
        c.int_cycles = 0;
        return cycles;
    }
    m68k_initial_cycles = cycles;
    // Interrupts taken between runs are paid for out of this slice.
    m68k_icount = cycles - int(c.int_cycles);
    c.int_cycles = 0;
    // Only handlers run while the loop does, so a level change that arrives meanwhile waits for the instruction's end.
    m68k_in_instruction = true;
    m68kovik::data_path_start(m68k_direct_page_shift(m68k_memory));   // also checks the window: the base may have moved
    // A run started from a call out of another keeps that run's chain as it was.
    const int outer_floor = m68kovik::chain_floor;
    // At least one instruction runs, even when the budget is already spent. With 10000 cycles left
    // the floor is 5904, so the chain ends after about 4096 cycles; with 3000 left it is 0.
    do {
        // A level change already waiting (one made while the last was acted on) ends the chain after one instruction.
        m68kovik::chain_floor = m68k_irq_change_pending            ? m68kovik::chain_floor_ended
                                : m68k_icount > m68kovik::chain_cycles ? m68k_icount - m68kovik::chain_cycles
                                                                       : 0;
        m68kovik::dispatch(c.pc, c.ir, m68k_icount, c.pref_addr, c.pref_data);
        // The chain has stored its state in the record by now, so the interrupt can change the PC,
        // SR and stack there, and the next dispatch picks them up.
        if (m68k_irq_change_pending)
            m68k_take_deferred_interrupt();
    } while (m68k_icount > 0);
    // A change still waiting must also end the chain of an outer run, so its floor is not restored
    // in that case.
    m68kovik::chain_floor = m68k_irq_change_pending ? m68kovik::chain_floor_ended : outer_floor;
    m68k_in_instruction = false;
    m68kovik::data_path_stop();   // accesses from outside a run use the interface as it stands
    c.ppc = c.pc;
    // Interrupt cycles from this run are charged at the end, so the result may exceed the request:
    // 100 asked, -6 left and 44 for an interrupt return 150.
    m68k_icount -= int(c.int_cycles);
    c.int_cycles = 0;
    return m68k_initial_cycles - m68k_icount;
}
