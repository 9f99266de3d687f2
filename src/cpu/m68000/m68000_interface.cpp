// The CPU-interface row of the fast 68000 core: reset, execute, contexts, registers, interrupt lines,
// information texts and saved state.
#include "cpu/m68000/m68000_core.h"
#include "cpu/m68000/m68000_dispatch.h"
#include "memory.h"
#include "state.h"

#include <cstdio>
#include <cstring>

using namespace m68000;

// Connects the fast 68000 core to the emulator's generic CPU interface, through the table at the
// end. Registers, flags and interrupt state live in one global ctx, which get_context and
// set_context copy out and in whole. Reset comes before execution: it loads the stack pointer and
// pc from the vectors and builds the jump table. Execute then sets m68k_icount and runs the
// threaded code until the count is below zero; an asserted interrupt line enters the same
// m68000_run with the count already negative. The status register is kept split in ctx, so saving
// and display compose it and loading takes it apart.
const M68kMemoryInterface m68000_default_memory_interface = {
    0,
    mem_read_byte_a24_d16be, mem_read_word_a24_d16be, m68000_read32,
    mem_write_byte_a24_d16be, mem_write_word_a24_d16be, m68000_write32,
    m68000_change_pc,
    mem_read_byte_a24_d16be, mem_read_word_a24_d16be, m68000_read32,
    mem_read_word_a24_d16be, m68000_read32,
};

namespace {

// Saved-state cells that have no live counterpart in this core.
uint32_t spare_state_word;
int stopped_state;
int halted_state;   // the double-fault halt, which only a reset ends
uint16_t sr_state;

// Reads through opcode_base rather than the data handlers, so the opcode base must already cover
// the vectors when reset runs. The high word comes first: words 0x0010 and 0x8000 give 0x00108000.
uint32_t read_reset_long(uint32_t address)
{
    auto word = [](uint32_t a) {
        uint16_t w;
        std::memcpy(&w, opcode_base + ((a ^ bus.opcode_xor) & memory_address_mask), sizeof w);
        return static_cast<uint32_t>(w);
    };
    return (word(address) << 16) | word(address + 2);
}

// Fills the cells that the state system saves by pointer but that ctx holds in another form;
// without this step they would keep the values of an earlier save or load.
void m68000_presave()
{
    stopped_state = (ctx.irq_state & M68000_IRQ_STOPPED) ? 1 : 0;
    halted_state = ctx.halted ? 1 : 0;
    ctx.sr = m68000_get_sr();
    sr_state = static_cast<uint16_t>(ctx.sr);
}

// Splits the loaded SR again: 0x2704 gives sr_high 0x27, and the low byte goes to the flags. The
// stopped bit needs no step here, because it travels inside irq_state, saved as INT_LEVEL.
void m68000_postload()
{
    ctx.sr = sr_state;
    ctx.sr_high = (ctx.sr >> 8) & 0xFF;
    set_ccr(ctx.sr);
    ctx.halted = halted_state ? 1 : 0;
}

void m68000_state_register(const char* module)
{
    // With no CPU active the index is negative, and the items are registered under instance 0.
    const int cpu = activecpu < 0 ? 0 : activecpu;
    state_save_register_uint32(module, cpu, "D", ctx.d, 8);
    state_save_register_uint32(module, cpu, "A", ctx.a, 8);
    state_save_register_uint32(module, cpu, "PPC", &ctx.ppc, 1);
    state_save_register_uint32(module, cpu, "PC", &ctx.pc, 1);
    state_save_register_uint32(module, cpu, "USP", &ctx.usp, 1);
    state_save_register_uint32(module, cpu, "ISP", &ctx.isp, 1);
    // Five items (MSP, CACR, CAAR, PREF_ADDR, PREF_DATA) share this one word. They may overwrite
    // each other on load, as nothing here reads it.
    state_save_register_uint32(module, cpu, "MSP", &spare_state_word, 1);
    state_save_register_uint32(module, cpu, "VBR", &ctx.vbr, 1);
    state_save_register_uint32(module, cpu, "SFC", &ctx.sfc, 1);
    state_save_register_uint32(module, cpu, "DFC", &ctx.dfc, 1);
    state_save_register_uint32(module, cpu, "CACR", &spare_state_word, 1);
    state_save_register_uint32(module, cpu, "CAAR", &spare_state_word, 1);
    state_save_register_uint16(module, cpu, "SR", &sr_state, 1);
    state_save_register_uint32(module, cpu, "INT_LEVEL", &ctx.irq_state, 1);
    // The signed counter's bits, saved as the u32 item that both 68000 cores register.
    static_assert(sizeof m68k_icount == sizeof(uint32_t));
    state_save_register_uint32(module, cpu, "INT_CYCLES", reinterpret_cast<uint32_t*>(&m68k_icount), 1);
    state_save_register_int(module, cpu, "STOPPED", &stopped_state);
    state_save_register_int(module, cpu, "HALTED", &halted_state);
    state_save_register_uint32(module, cpu, "PREF_ADDR", &spare_state_word, 1);
    state_save_register_uint32(module, cpu, "PREF_DATA", &spare_state_word, 1);
    state_save_register_func_presave(m68000_presave);
    state_save_register_func_postload(m68000_postload);
}

// True when the pending level would be taken now (level 7, or above the mask).
bool pending_irq_is_taken()
{
    // The low three bits are the level; the stopped flag shares the word and is masked off. With
    // sr_high 0x23 the mask is 3, so level 3 waits and level 4 is taken.
    const uint32_t level = ctx.irq_state & 7;
    return level == 7 || (level != 0 && level > (ctx.sr_high & 7));
}

// Address of stack entry k = -4 - id on the supervisor stack, without wrapping round the 32 bits.
uint64_t stack_entry_address(int id)
{
    const uint64_t isp = supervisor() ? A(7) : ctx.isp;
    // Id -6 is entry 2, at isp + 8. The sum is 64 bits wide so that a stack pointer of 0xFFFFFFFC
    // gives 0x100000004, which the callers' range check rejects, instead of wrapping to 4.
    return isp + 4 * static_cast<uint64_t>(static_cast<int64_t>(CPUREG_STACK_BASE) - id);
}

// A data or address register id, as an index into the register file; -1 for other ids.
int register_file_index(int id)
{
    if (id >= M68K_IFREG_D0 && id < M68K_IFREG_D0 + 16)
        return id - M68K_IFREG_D0;
    return -1;
}

// Needs room for 17 characters in out. Bit 15 comes first and a clear bit prints as a dot, so
// 0x2704 becomes ..S..III.....Z.. in the buffer.
const char* format_flags(uint32_t sr, char* out)
{
    static const char letters[] = "T?S??III???XNZVC";
    for (int bit = 15; bit >= 0; --bit)
        out[15 - bit] = (sr >> bit) & 1 ? letters[15 - bit] : '.';
    out[16] = 0;
    return out;
}

} // namespace

void m68000_init() { m68000_state_register("m68000"); }

void m68000_reset(void* param)
{
    // A live table whose read8 is already the default is left alone, so PC-relative readers
    // installed by an earlier reset stay in force when this one passes no param.
    if (m68000_live_memory_interface.read8 != mem_read_byte_a24_d16be)
        m68000_live_memory_interface = m68000_default_memory_interface;
    if (param) {
        const auto* readers = static_cast<const M68kPcrelReaders*>(param);
        m68000_live_memory_interface.read8_pcrel = readers->read8_pcrel;
        m68000_live_memory_interface.read16_pcrel = readers->read16_pcrel;
        m68000_live_memory_interface.read32_pcrel = readers->read32_pcrel;
        m68000_live_memory_interface.read16_alt = readers->read16_alt;
        m68000_live_memory_interface.read32_alt = readers->read32_alt;
    }
    void (**reset_hook_cell)() = ctx.reset_hook_cell;   // installed once, it survives resets
    // Clears everything else too, including the halt, the stopped bit, the pending level and the
    // interrupt callback, so a callback has to be set after the reset, not before.
    ctx = M68000Context{};
    ctx.reset_hook_cell = reset_hook_cell;
    // Supervisor mode with interrupt mask 7. A(7) is therefore the supervisor stack pointer, and
    // the next line gives it and isp the same value from vector 0.
    ctx.sr_high = 0x27;
    ctx.isp = A(7) = read_reset_long(0);
    ctx.pc = read_reset_long(4) & 0xFFFFFF;
    m68000_build_jump_table();
    // The context carries its own copy of the memory table, so that set_context can bring it back.
    // This must follow the clearing of ctx, which would wipe it.
    ctx.memory_interface = m68000_live_memory_interface;
}

void m68000_exit() {}

int m68000_execute(int cycles)
{
    // A halted CPU reports the whole slice as used, so the caller's time still advances;
    // m68k_icount is left untouched.
    if (ctx.halted)
        return cycles;
    // Stopped: only an interrupt the mask lets through wakes the CPU, whatever else is pending.
    if ((ctx.irq_state & M68000_IRQ_STOPPED) && !pending_irq_is_taken())
        return cycles;
    m68k_icount = cycles;
    m68000_run();
    // The count ends below zero, so the overshoot is included: a budget of 100 that ends at -6
    // returns 106.
    return cycles - m68k_icount;
}

// A null dst copies nothing and just reports the size, which lets a caller size its buffer first.
unsigned m68000_get_context(void* dst)
{
    if (dst)
        std::memcpy(dst, &ctx, sizeof ctx);
    return sizeof ctx;
}

void m68000_set_context(void* src)
{
    if (!src)
        return;
    std::memcpy(&ctx, src, sizeof ctx);
    m68000_live_memory_interface = ctx.memory_interface;
    // The cached opcode page belongs to the code that ran before the switch. Forgetting it keeps
    // the next fetch from using that page's base for the new pc.
    opcode_page = NO_OPCODE_PAGE;
}

unsigned m68000_get_reg(int regnum)
{
    const int index = register_file_index(regnum);
    if (index >= 0)
        return data_or_address(index);
    switch (regnum) {
    case M68K_IFREG_PC: case CPUREG_PC: return ctx.pc;
    // A(7) holds the stack pointer of the current mode, and the other one rests in ctx.isp or
    // ctx.usp. The S bit decides which place is up to date.
    case M68K_IFREG_ISP: case CPUREG_SP: return supervisor() ? A(7) : ctx.isp;
    case M68K_IFREG_USP: return supervisor() ? ctx.usp : A(7);
    case M68K_IFREG_SR: return m68000_get_sr();
    case M68K_IFREG_VBR: return ctx.vbr;
    case M68K_IFREG_SFC: return ctx.sfc;
    case M68K_IFREG_DFC: return ctx.dfc;
    case CPUREG_PREV_PC: return ctx.ppc;
    default:
        if (regnum <= CPUREG_STACK_BASE) {
            const uint64_t address = stack_entry_address(regnum);
            // 0xFFFFFC is the last address at which a whole longword fits in the 24-bit space;
            // entries beyond it read as 0.
            if (address <= 0xFFFFFC)
                return m68000_live_memory_interface.read32(static_cast<uint32_t>(address));
        }
        return 0;
    }
}

void m68000_set_reg(int regnum, unsigned value)
{
    const int index = register_file_index(regnum);
    if (index >= 0) {
        data_or_address(index) = value;
        return;
    }
    switch (regnum) {
    case M68K_IFREG_PC: case CPUREG_PC: ctx.pc = value; break;
    case M68K_IFREG_ISP: case CPUREG_SP:
        if (supervisor()) A(7) = value;
        else ctx.isp = value;
        break;
    case M68K_IFREG_USP:
        if (supervisor()) ctx.usp = value;
        else A(7) = value;
        break;
    // SR goes through load_sr because a plain store to ctx.sr would not reach the split mask, mode
    // and flags that the core works with.
    case M68K_IFREG_SR: load_sr(value); break;
    case M68K_IFREG_VBR: ctx.vbr = value; break;
    case M68K_IFREG_SFC: ctx.sfc = value; break;
    case M68K_IFREG_DFC: ctx.dfc = value; break;
    case CPUREG_PREV_PC: ctx.ppc = value; break;
    default:
        if (regnum <= CPUREG_STACK_BASE) {
            const uint64_t address = stack_entry_address(regnum);
            // The same limit as in m68000_get_reg; a write beyond it is dropped without notice.
            if (address <= 0xFFFFFC)
                m68000_live_memory_interface.write32(static_cast<uint32_t>(address), value);
        }
        break;
    }
}

void m68000_raise_irq_now(int level)
{
    const int saved_icount = m68k_icount;
    // The stopped bit stays until an interrupt is taken: a masked level does not restart a stopped CPU.
    ctx.irq_state = (ctx.irq_state & M68000_IRQ_STOPPED) | (static_cast<uint32_t>(level) & 7);
    // A negative count leaves no budget for ordinary execution. The caller's count is restored
    // afterwards, so whatever the run subtracts is not charged to the current slice.
    m68k_icount = -1;
    m68000_run();
    m68k_icount = saved_icount;
}

// Keeps the stopped bit, so that dropping the line does not wake a CPU waiting in STOP.
void m68000_clear_irq() { ctx.irq_state &= M68000_IRQ_STOPPED; }

void m68000_set_irq_line(int line, int state)
{
    if (line == 127)
        line = 7;
    // State 0 clears the pending level whichever line is named, since a single level is stored;
    // any other state raises the line at once.
    if (state == 0)
        m68000_clear_irq();
    else
        m68000_raise_irq_now(line);
}

void m68000_set_irq_callback(IrqAckCallback callback) { ctx.irq_callback = callback; }

// Stores the address of the caller's function pointer, not the function, so the cell must outlive
// its use here and its content may change later.
void m68000_set_reset_hook(void (**cell)()) { ctx.reset_hook_cell = cell; }

const char* m68000_info(void* context, int code)
{
    // Buffers are used in rotation, so a returned text stays intact until the 32nd call after it.
    // Calls that return a constant use up a turn too.
    static char buffers[32][48];
    static int which;
    char* out = buffers[which];
    which = (which + 1) % 32;
    out[0] = 0;

    const M68000Context& c = context ? *static_cast<const M68000Context*>(context) : ctx;
    // The SR composed from the split state, live or of the given context.
    const uint32_t sr = (c.sr_high << 8) | ccr_of(c);
    // The stack pointers below are chosen by the S bit of the context being shown, which may
    // differ from the live CPU's mode.
    const bool s = c.sr_high & 0x20;
    if (code >= M68K_IFREG_D0 && code < M68K_IFREG_D0 + 8) {
        std::snprintf(out, 48, "D%d:%08X", code - M68K_IFREG_D0, c.d[code - M68K_IFREG_D0]);
        return out;
    }
    if (code >= M68K_IFREG_A0 && code < M68K_IFREG_A0 + 8) {
        std::snprintf(out, 48, "A%d:%08X", code - M68K_IFREG_A0, c.a[code - M68K_IFREG_A0]);
        return out;
    }
    switch (code) {
    case M68K_IFREG_PC: std::snprintf(out, 48, "PC:%06X", c.pc); break;
    case M68K_IFREG_ISP: std::snprintf(out, 48, "ISP:%08X", s ? c.a[7] : c.isp); break;
    case M68K_IFREG_USP: std::snprintf(out, 48, "USP:%08X", s ? c.usp : c.a[7]); break;
    case M68K_IFREG_SR: std::snprintf(out, 48, "SR:%08X", sr); break;
    case M68K_IFREG_VBR: std::snprintf(out, 48, "VBR:%08X", c.vbr); break;
    case M68K_IFREG_SFC: std::snprintf(out, 48, "SFC:%08X", c.sfc); break;
    case M68K_IFREG_DFC: std::snprintf(out, 48, "DFC:%08X", c.dfc); break;
    case CORE_INFO_FLAGS: format_flags(sr, out); break;
    case CORE_INFO_NAME: return "68000";
    case CORE_INFO_FAMILY: return "Motorola 68K";
    case CORE_INFO_VERSION: return "0.16";
    case CORE_INFO_FILE: return "src/cpu/m68000/asmintf.cpp";
    case CORE_INFO_CREDITS: return "Fast 68000 core of ovik, by the ovik developers";
    case CORE_INFO_REG_LAYOUT: {
        static const uint8_t layout[] = {1, 3, 255, 6, 4, 255, 14, 22, 255, 15, 23, 255, 16, 24, 255, 17, 25,
                                         255, 18, 26, 255, 19, 27, 255, 20, 28, 255, 21, 29, 0};
        return reinterpret_cast<const char*>(layout);
    }
    case CORE_INFO_WIN_LAYOUT: {
        // Raw bytes passed through the text return type. Zeros occur before the end, so string
        // functions would cut the table short.
        static const uint8_t layout[] = {48, 0, 32, 13, 0, 0, 47, 13, 0, 14, 47, 8, 48, 14, 32, 8, 0, 23, 80, 1};
        return reinterpret_cast<const char*>(layout);
    }
    default: break;
    }
    return out;
}

// The opcode word at pc: memory from its opcode base (the bases stay put), a device or unmapped space as 0.
unsigned m68000_dasm(char* buffer, unsigned pc)
{
    const uint32_t address = pc & memory_address_mask & ~1u;
    uint16_t word = 0;
    // Memory is read where its opcode base puts it, and the running CPU's bases are put back; a device is
    // never read, so that a debugger's view cannot disturb it.
    if (m68000::memory_lies_at(address)) {
        // mem_set_op_base_a24_d16be replaces all three of these globals; unless they are put back,
        // the running CPU would fetch from the page being viewed.
        uint8_t* const kept_base = opcode_base;
        uint8_t* const kept_arg_base = opcode_arg_base;
        const uint8_t kept_entry = opcode_entry;
        mem_set_op_base_a24_d16be(address);
        std::memcpy(&word, opcode_base + address, sizeof word);
        opcode_base = kept_base;
        opcode_arg_base = kept_arg_base;
        opcode_entry = kept_entry;
    }
    std::snprintf(buffer, 8, "$%04X", static_cast<unsigned>(word));
    // One word is shown per call, so the step is 2 bytes even where the instruction has extension
    // words.
    return 2;
}

// High word first, from the lower address: 0x1234 then 0x5678 give 0x12345678. The mask keeps
// stray upper bits of the second read out of the high half.
uint32_t m68000_read32(uint32_t address)
{
    return (mem_read_word_a24_d16be(address) << 16) | (mem_read_word_a24_d16be(address + 2) & 0xFFFF);
}

void m68000_write32(uint32_t address, uint32_t value)
{
    mem_write_word_a24_d16be(address, value >> 16);
    mem_write_word_a24_d16be(address + 2, value & 0xFFFF);
}

void m68000_change_pc(uint32_t address)
{
    // The base is set again only when the target page maps to a different entry, so jumps within
    // one memory region cost just this lookup.
    if (memory_read_lookup[(address & memory_address_mask) >> OPCODE_PAGE_SHIFT] != opcode_entry)
        mem_set_op_base_a24_d16be(address);
}

// Null entries mark services this core does not provide. The longest instruction is 10 bytes: an
// opcode word and two longword extensions, as in a long move from an immediate to an absolute
// address.
const CpuInterface m68000_cpu_interface = {
    .type_id = CPU_68000,
    .init = m68000_init,
    .reset = m68000_reset,
    .exit = m68000_exit,
    .execute = m68000_execute,
    .skip_cycles = nullptr,
    .get_context = m68000_get_context,
    .set_context = m68000_set_context,
    .get_cycle_table = nullptr,
    .set_cycle_table = nullptr,
    .get_reg = m68000_get_reg,
    .set_reg = m68000_set_reg,
    .set_irq_line = m68000_set_irq_line,
    .set_irq_callback = m68000_set_irq_callback,
    .info = m68000_info,
    .dasm = m68000_dasm,
    .irq_line_count = 8,
    .default_irq_vector = -1,
    .icount = &m68k_icount,
    .overclock = 1.0,
    .default_irq_line = -1,
    .databus_width = 16,
    .read_byte = mem_read_byte_a24_d16be,
    .write_byte = mem_write_byte_a24_d16be,
    .internal_read = nullptr,
    .internal_write = nullptr,
    .pc_byte_offset = 0,
    .set_op_base = mem_set_op_base_a24_d16be,
    .address_shift = 0,
    .address_bits = 24,
    .endianess = 1,
    .align_unit = 2,
    .max_inst_len = 10,
};
