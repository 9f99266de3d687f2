// The CPU_68020 row: the general 68000-family core in its 68020 setting, and its 32-bit-bus memory interfaces.
#include "cpu/m68000/m68kovik/m68kovik_ea.h"
#include "cpu/m68000/m68kovik/m68kovik_state.h"
#include "cpu/m68000/m68k_interface_registers.h"
#include "cpuintrf.h"
#include "memory.h"
#include "memory_tables.h"

#include <cstdio>
#include <cstring>

namespace {

// Unaligned words and longs are split into aligned bus accesses, most significant part first: each part is read
// in a statement of its own, as the order of operands in one expression is the compiler's.
template <uint32_t (*Byte)(uint32_t), uint32_t (*Word)(uint32_t)> uint32_t read16_split(uint32_t a)
{
    // Only an odd address is split. With a = 0x1001 the bytes at 0x1001 and 0x1002 are read in
    // that order, and 0x12 then 0x34 give 0x1234.
    if (!(a & 1)) return Word(a);
    const uint32_t high = Byte(a);
    return high << 8 | Byte(a + 1);
}
template <uint32_t (*Byte)(uint32_t), uint32_t (*Word)(uint32_t), uint32_t (*Long)(uint32_t)> uint32_t read32_split(uint32_t a)
{
    if (!(a & 3)) return Long(a);
    // An even address that is not a multiple of four takes two words: a = 0x1002 reads words at
    // 0x1002 and 0x1004.
    if (!(a & 1)) {
        const uint32_t high = Word(a);
        return high << 16 | Word(a + 2);
    }
    // An odd address takes byte, word, byte, because a + 1 is even and the middle two bytes can go
    // as one word. With a = 0x1003 the parts lie at 0x1003, 0x1004 and 0x1006.
    const uint32_t high = Byte(a);
    const uint32_t middle = Word(a + 1);
    return high << 24 | middle << 8 | Byte(a + 3);
}
template <void (*Byte)(uint32_t, uint32_t), void (*Word)(uint32_t, uint32_t)> void write16_split(uint32_t a, uint32_t v)
{
    // The masks here and below hand each bus handler a value no wider than its access, so upper
    // bits left in v never reach it.
    if (!(a & 1)) { Word(a, v & 0xffff); return; }
    Byte(a, (v >> 8) & 0xff);
    Byte(a + 1, v & 0xff);
}
template <void (*Byte)(uint32_t, uint32_t), void (*Word)(uint32_t, uint32_t), void (*Long)(uint32_t, uint32_t)>
void write32_split(uint32_t a, uint32_t v)
{
    if (!(a & 3)) { Long(a, v); return; }
    if (!(a & 1)) {
        Word(a, v >> 16);
        Word(a + 2, v & 0xffff);
        return;
    }
    // Same split as the odd case of read32_split: v = 0x11223344 goes out as 0x11, 0x2233, 0x44.
    // The top byte needs no mask, as the shift leaves only eight bits.
    Byte(a, v >> 24);
    Word(a + 1, (v >> 8) & 0xffff);
    Byte(a + 3, v & 0xff);
}

template <int PageShift, void (*SetOpBase)(uint32_t)> void change_pc_paged(uint32_t address)
{
    // The memory system's setter runs only when op_base_keeps returns false for the address, so
    // jumps that pass the test cost no call.
    if (m68kovik::op_base_keeps<PageShift>(address)) return;
    SetOpBase(address);
}

} // namespace

uint32_t m68020_read16_bus32(uint32_t a) { return read16_split<mem_read_byte_a32_d32be, mem_read_word_a32_d32be>(a); }
uint32_t m68020_read32_bus32(uint32_t a)
{
    return read32_split<mem_read_byte_a32_d32be, mem_read_word_a32_d32be, mem_read_dword_a32_d32be>(a);
}
void m68020_write16_bus32(uint32_t a, uint32_t v) { write16_split<mem_write_byte_a32_d32be, mem_write_word_a32_d32be>(a, v); }
void m68020_write32_bus32(uint32_t a, uint32_t v)
{
    write32_split<mem_write_byte_a32_d32be, mem_write_word_a32_d32be, mem_write_dword_a32_d32be>(a, v);
}
void m68020_change_pc_bus32(uint32_t a)
{
    change_pc_paged<m68kovik::bus32_op_base_shift, mem_set_op_base_a32_d32be>(a);
}
uint32_t m68020_read16_bus24(uint32_t a) { return read16_split<mem_read_byte_a24_d32be, mem_read_word_a24_d32be>(a); }
uint32_t m68020_read32_bus24(uint32_t a)
{
    return read32_split<mem_read_byte_a24_d32be, mem_read_word_a24_d32be, mem_read_dword_a24_d32be>(a);
}
void m68020_write16_bus24(uint32_t a, uint32_t v) { write16_split<mem_write_byte_a24_d32be, mem_write_word_a24_d32be>(a, v); }
void m68020_write32_bus24(uint32_t a, uint32_t v)
{
    write32_split<mem_write_byte_a24_d32be, mem_write_word_a24_d32be, mem_write_dword_a24_d32be>(a, v);
}
void m68020_change_pc_bus24(uint32_t a)
{
    change_pc_paged<m68kovik::bus24_op_base_shift, mem_set_op_base_a24_d32be>(a);
}

// The leading 2 is opcode_xor: it swaps the two words of each long, so the word for address 0x1000
// is read at offset 0x1002 and the reverse. The five program-relative slots are null, so code
// given this record must not call through them.
const M68kMemoryInterface m68020_memory_interface_bus32 = {
    2, mem_read_byte_a32_d32be, m68020_read16_bus32, m68020_read32_bus32, mem_write_byte_a32_d32be,
    m68020_write16_bus32, m68020_write32_bus32, m68020_change_pc_bus32, nullptr, nullptr, nullptr, nullptr, nullptr,
};
// Same shape over the 24-bit handlers. Neither m68020_init nor m68020_set_context selects it; both
// put the 32-bit record in m68k_memory.
const M68kMemoryInterface m68020_memory_interface_bus24 = {
    2, mem_read_byte_a24_d32be, m68020_read16_bus24, m68020_read32_bus24, mem_write_byte_a24_d32be,
    m68020_write16_bus24, m68020_write32_bus24, m68020_change_pc_bus24, nullptr, nullptr, nullptr, nullptr, nullptr,
};

// Tells m68k_execute whether data accesses may bypass the interface, by recognising one of the two
// records above. All six data slots must match, since one replaced handler would otherwise be
// skipped; opcode_xor, change_pc and the program-relative slots are not compared. The result is a
// page size as a power of two, and 0 makes data_path_start switch the direct path off.
int m68k_direct_page_shift(const M68kMemoryInterface& memory)
{
    const auto same_data_slots = [&memory](const M68kMemoryInterface& bus) {
        return memory.read8 == bus.read8 && memory.read16 == bus.read16 && memory.read32 == bus.read32 &&
               memory.write8 == bus.write8 && memory.write16 == bus.write16 && memory.write32 == bus.write32;
    };
    // The 2 adds the byte-within-long address bits to the second-level index bits; 10 index bits
    // would give a shift of 12, or pages of 4096 bytes.
    if (same_data_slots(m68020_memory_interface_bus32)) return table_geometry(32, 32).l2_bits + 2;
    if (same_data_slots(m68020_memory_interface_bus24)) return table_geometry(24, 32).l2_bits + 2;
    return 0;
}

namespace {

// The named interface registers: the core register each id reaches and its info string.
struct InterfaceRegister {
    int id;
    int core;
    // Must consume exactly one unsigned argument, as m68020_info passes just the register value.
    const char* format;
};
// D0 to A7 are left out because their ids are turned into core ids by arithmetic in
// core_register_of.
constexpr InterfaceRegister interface_registers[] = {
    {M68K_IFREG_PC, M68K_COREREG_PC, "PC :%08X"},
    {M68K_IFREG_SP, M68K_COREREG_SP, "SP :%08X"},
    {M68K_IFREG_ISP, M68K_COREREG_ISP, "ISP:%08X"},
    {M68K_IFREG_USP, M68K_COREREG_USP, "USP:%08X"},
    {M68K_IFREG_MSP, M68K_COREREG_MSP, "MSP:%08X"},
    {M68K_IFREG_SR, M68K_COREREG_SR, "SR :%04X"},
    {M68K_IFREG_VBR, M68K_COREREG_VBR, "VBR:%08X"},
    {M68K_IFREG_SFC, M68K_COREREG_SFC, "SFC:%X"},
    {M68K_IFREG_DFC, M68K_COREREG_DFC, "DFC:%X"},
    {M68K_IFREG_CACR, M68K_COREREG_CACR, "CCR:%08X"},
    {M68K_IFREG_CAAR, M68K_COREREG_CAAR, "CAR:%08X"},
    {M68K_IFREG_PREF_ADDR, M68K_COREREG_PREF_ADDR, "PAR:%08X"},
    {M68K_IFREG_PREF_DATA, M68K_COREREG_PREF_DATA, "PDA:%08X"},
};

// Returns null for an id that is not in the table, which both callers test for.
const InterfaceRegister* interface_register(int id)
{
    for (const InterfaceRegister& r : interface_registers)
        if (r.id == id) return &r;
    return nullptr;
}

// Relies on the sixteen ids running without gaps from D0 to D7 and then A0 to A7; m68020_info
// indexes its names array by the same distance.
bool is_data_or_address_register(int id) { return id >= M68K_IFREG_D0 && id <= M68K_IFREG_A7; }

// Interface register ids and the core registers they reach; -1 for none.
int core_register_of(int id)
{
    switch (id) {
    case CPUREG_PREV_PC: return M68K_COREREG_PPC;
    case CPUREG_PC: return M68K_COREREG_PC;
    case CPUREG_SP: return M68K_COREREG_SP;
    default: break;
    }
    // Works because both id ranges have the same order: A7 lies 15 above D0 in each.
    if (is_data_or_address_register(id)) return M68K_COREREG_D0 + (id - M68K_IFREG_D0);
    const InterfaceRegister* r = interface_register(id);
    return r ? r->core : -1;
}

// Address of stack entry k = -4 - id above A7, counted without wrapping round the 32 bits: false past the last
// full longword of the 24-bit bus.
bool stack_entry_address(int id, uint32_t& address)
{
    // Callers pass only ids at or below CPUREG_STACK_BASE, so the distance is never negative. The
    // base id itself gives the address in A7, and the id two below it gives A7 + 8. With A7 =
    // 0x00fffff8, entry 1 at 0x00fffffc is accepted and entry 2 is refused. On refusal address
    // stays unset and must not be read.
    const uint64_t at = uint64_t(m68k_cpu.dar[15]) + 4 * uint64_t(int64_t(CPUREG_STACK_BASE) - id);
    if (at > 0x00fffffc) return false;
    address = uint32_t(at);
    return true;
}

void m68020_init()
{
    // The opcode page kept from earlier use is dropped before the model is chosen, because
    // m68k_select_model ends by bringing the window and the data path in line with the new address
    // mask.
    m68k_core_init();
    m68kovik::opcode_page_forget();
    m68k_select_model(M68K_TYPE_68020);
    m68k_memory = m68020_memory_interface_bus32;
    m68k_state_register("m68020");
}

void m68020_reset(void*) { m68k_reset_cpu(); }
void m68020_exit() {}
int m68020_execute(int cycles) { return m68k_execute(cycles); }
unsigned m68020_get_context(void* destination) { return m68k_get_context(destination); }

void m68020_set_context(void* source)
{
    // The interface record is not part of the saved context, so it is put back here if another one
    // was installed meanwhile. The read8 slot alone decides this. It happens even when source is
    // null and no registers are loaded.
    if (m68k_memory.read8 != mem_read_byte_a32_d32be) m68k_memory = m68020_memory_interface_bus32;
    m68k_set_context(source);
}

unsigned m68020_get_reg(int id)
{
    // Ids at or below CPUREG_STACK_BASE name longwords on the stack and go through the bus
    // handlers of the current interface. Refused entries and unknown ids read as 0.
    if (id <= CPUREG_STACK_BASE) {
        uint32_t address;
        return stack_entry_address(id, address) ? m68k_memory.read32(address) : 0;
    }
    int core = core_register_of(id);
    return core < 0 ? 0 : m68k_get_reg(nullptr, core);
}

void m68020_set_reg(int id, unsigned value)
{
    if (id <= CPUREG_STACK_BASE) {
        uint32_t address;
        if (stack_entry_address(id, address)) m68k_memory.write32(address, value);
        return;
    }
    int core = core_register_of(id);
    // A write to the PC also moves the opcode base, and a write to SR may take an interrupt at
    // once, as both go through m68k_set_reg. Unknown ids are ignored.
    if (core >= 0) m68k_set_reg(core, value);
}

void m68020_set_irq_line(int line, int state)
{
    if (state == 0) m68k_set_irq_level(0);
    else m68k_set_irq_level(line == 127 ? 7 : uint32_t(line));
}

void m68020_set_irq_callback(IrqAckCallback callback) { m68k_set_int_ack_hook(callback); }

const char* m68020_info(void* context, int code)
{
    // Results stay valid for 32 calls, so several can be used in one print; the next call after
    // that reuses the oldest buffer. Calls that return a constant use up a turn as well.
    static char buffers[32][48];
    static int which = 0;
    which = (which + 1) % 32;
    char* out = buffers[which];
    // An unknown code thus yields an empty string rather than stale text.
    out[0] = 0;
    // A null context reads the live CPU, otherwise the saved record is read.
    auto reg = [context](int id) { return unsigned(m68k_get_reg(context, id)); };
    static const char* const names[16] = {"D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7",
                                          "A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7"};
    if (is_data_or_address_register(code)) {
        std::snprintf(out, 48, "%s :%08X", names[code - M68K_IFREG_D0], reg(core_register_of(code)));
        return out;
    }
    if (const InterfaceRegister* r = interface_register(code)) {
        std::snprintf(out, 48, r->format, reg(r->core));
        return out;
    }
    switch (code) {
    case CORE_INFO_FLAGS: {
        unsigned sr = reg(M68K_COREREG_SR);
        static const char letters[] = "TtSM?III???XNZVC";
        // Letters run from bit 15 down to bit 0, with a dot for a clear bit: 0x2704 gives
        // "..S..III.....Z..".
        for (int i = 0; i < 16; ++i) out[i] = (sr & (0x8000u >> i)) ? letters[i] : '.';
        out[16] = 0;
        break;
    }
    case CORE_INFO_NAME: return "68020";
    case CORE_INFO_FAMILY: return "Motorola 68K";
    case CORE_INFO_VERSION: return "3.2";
    case CORE_INFO_FILE: return "src/cpu/m68000/m68kovik";
    case CORE_INFO_REG_LAYOUT: {
        static const unsigned char layout[] = {1, 5, 0xff, 6, 3, 0xff, 8, 4, 0xff, 9, 7, 0xff, 14, 22, 0xff, 15, 23, 0xff,
                                               16, 24, 0xff, 17, 25, 0xff, 18, 26, 0xff, 19, 27, 0xff, 20, 28, 0xff,
                                               21, 29, 0};
        return reinterpret_cast<const char*>(layout);
    }
    case CORE_INFO_WIN_LAYOUT: {
        // This table has zero bytes inside it, so its reader cannot treat it as a zero-terminated
        // string. Being static, it outlives the call.
        static const unsigned char layout[] = {48, 0, 32, 13, 0, 0, 47, 13, 0, 14, 47, 8, 48, 14, 32, 8, 0, 23, 80, 1};
        return reinterpret_cast<const char*>(layout);
    }
    default: break;
    }
    return out;
}

} // namespace

// The bus handlers named here are the ones in the 32-bit record that m68020_init installs; change
// the two together. The counter is the one shared with the other 68000 core, so it belongs to
// whichever core is running.
const CpuInterface m68020_cpu_interface = {
    .type_id = CPU_68020,
    .init = m68020_init,
    .reset = m68020_reset,
    .exit = m68020_exit,
    .execute = m68020_execute,
    .skip_cycles = nullptr,
    .get_context = m68020_get_context,
    .set_context = m68020_set_context,
    .get_cycle_table = nullptr,
    .set_cycle_table = nullptr,
    .get_reg = m68020_get_reg,
    .set_reg = m68020_set_reg,
    .set_irq_line = m68020_set_irq_line,
    .set_irq_callback = m68020_set_irq_callback,
    .info = m68020_info,
    .dasm = m68020_dasm,
    .irq_line_count = 8,
    .default_irq_vector = -1,
    .icount = &m68k_icount,
    .overclock = 1.0,
    .default_irq_line = -1,
    .databus_width = 32,
    .read_byte = mem_read_byte_a32_d32be,
    .write_byte = mem_write_byte_a32_d32be,
    .internal_read = nullptr,
    .internal_write = nullptr,
    .pc_byte_offset = 0,
    .set_op_base = mem_set_op_base_a32_d32be,
    .address_shift = 0,
    .address_bits = 32,
    .endianess = 1,
    .align_unit = 4,
    .max_inst_len = 10,
};
