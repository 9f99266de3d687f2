// The Z80 row of the CPU interface: init, reset, contexts, cycle tables, registers by id, info texts, dasm.
#include "cpu/z80/z80_internal.h"
#include "osdepend.h"
#include "state.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

using namespace z80;

namespace {

// A saved state comes from a file: its daisy-chain count and indices must name devices of the chain that
// reset stored, or the next scan or acceptance would index past it. What does not is reset to none. The
// flip-flops and line states are one bit each, as the instructions that read them expect.
void check_loaded_state()
{
    // z80_set_irq_line reduces a line state to 0 or 1 before comparing it with nmi_state. A loaded
    // 2 would differ from a line still asserted and take a second NMI.
    for (uint8_t* bit : {&Z.iff1, &Z.iff2, &Z.nmi_state, &Z.irq_state})
        *bit = *bit != 0;
    auto report = [](const char* item, int value) {
        error_log_printf("Z80 #%d: saved %s %d lies outside the %d devices of the daisy chain; reset to none\n",
                         activecpu, item, value, Z.daisy_devices);
    };
    // The count is settled before the indices because they are checked against it. With two stored
    // devices and a saved irq_max of 3, the count becomes 0, so a saved request_irq of 1 is then
    // out of range too and goes to -1.
    if (Z.irq_max > Z.daisy_devices) {
        report("irq_max", Z.irq_max);
        Z.irq_max = 0;
    }
    for (int8_t* index : {&Z.request_irq, &Z.service_irq}) {
        if (*index < -1 || *index >= Z.irq_max) {
            if (*index != -1)
                report(index == &Z.request_irq ? "request_irq" : "service_irq", *index);
            *index = -1;
        }
    }
    for (int device = Z.irq_max; device < Z80_MAX_DAISY_DEVICES; ++device)
        Z.int_state[device] = 0;
}

} // namespace

// Registers the fields of the live z80_context under the CPU number active at the call. prev_pc,
// extra_cycles, the chain's device records and the acknowledge callback are not registered, so a
// load leaves them as they are.
void z80_init()
{
    z80_build_flag_tables();
    const int cpu = activecpu;
    const struct {
        const char* name;
        Z80Pair* pair;
    } pairs[] = {{"AF", &Z.af},   {"BC", &Z.bc},   {"DE", &Z.de},   {"HL", &Z.hl},
                 {"IX", &Z.ix},   {"IY", &Z.iy},   {"PC", &Z.pc},   {"SP", &Z.sp},
                 {"AF2", &Z.af2}, {"BC2", &Z.bc2}, {"DE2", &Z.de2}, {"HL2", &Z.hl2}};
    // Only the low word of each pair is saved; a load leaves the upper 16 bits alone.
    for (const auto& item : pairs)
        state_save_register_uint16("z80", cpu, item.name, &item.pair->w.l, 1);
    const struct {
        const char* name;
        uint8_t* data;
    } bytes[] = {{"R", &Z.r},     {"R2", &Z.r2}, {"IFF1", &Z.iff1}, {"IFF2", &Z.iff2},
                 {"HALT", &Z.halt}, {"IM", &Z.im}, {"I", &Z.i},       {"irq_max", &Z.irq_max}};
    for (const auto& item : bytes)
        state_save_register_uint8("z80", cpu, item.name, item.data, 1);
    state_save_register_int8("z80", cpu, "request_irq", &Z.request_irq, 1);
    state_save_register_int8("z80", cpu, "service_irq", &Z.service_irq, 1);
    state_save_register_uint8("z80", cpu, "int_state", Z.int_state, Z80_MAX_DAISY_DEVICES);
    state_save_register_uint8("z80", cpu, "nmi_state", &Z.nmi_state, 1);
    state_save_register_uint8("z80", cpu, "irq_state", &Z.irq_state, 1);
    state_save_register_func_postload(check_loaded_state);
}

// Clears the whole context, the acknowledge callback included, so a callback has to be installed
// after the reset to be in force. The cycle tables lie outside the context and keep their setting.
void z80_reset(void* daisy_list)
{
    std::memset(&Z, 0, sizeof(Z));
    Z.ix.d = Z.iy.d = 0xFFFF;
    F() = FLAG_Z;
    Z.request_irq = Z.service_irq = -1;
    // A null list means no chain. Copying stops at the end record or after four devices, and a
    // device past the fourth is neither stored nor reset. irq_max serves as both the write index
    // and the final count.
    for (const auto* device = static_cast<const Z80DaisyChainDevice*>(daisy_list);
         device && device->param != -1 && Z.irq_max < Z80_MAX_DAISY_DEVICES; ++device) {
        Z.daisy[Z.irq_max] = *device;
        if (device->reset)
            device->reset(device->param);
        Z.irq_max++;
    }
    // A load overwrites irq_max, so the number of devices really stored is kept apart for
    // check_loaded_state.
    Z.daisy_devices = Z.irq_max;
    // PC is now 0, and the opcode bases may still serve the area that ran before.
    change_pc();
}

void z80_exit() {}

// A null destination asks only for the size, which is returned in either case.
unsigned z80_get_context(void* dst)
{
    if (dst)
        std::memcpy(dst, &Z, sizeof(Z));
    return sizeof(Z);
}

void z80_set_context(void* src)
{
    if (!src)
        return;
    end_run();   // a context switch from a handler: the run's PC and prev_pc are another's
    std::memcpy(&Z, src, sizeof(Z));
    // Has to follow the copy, since it moves the opcode bases to the PC just loaded.
    change_pc();
}

const void* z80_get_cycle_table(int which)
{
    return which >= 0 && which < Z80_CYCLES_EXCEPTION ? z80_cycle_tables[which] : nullptr;
}

// Keeps the pointer and copies nothing, so the table must stay valid while it is installed. Null
// is logged and changes nothing; it does not bring a default back.
void z80_set_cycle_tbl(int which, void* table)
{
    if (!table) {
        error_log_printf("z80_set_cycle_tbl() called with no table\n");
        return;
    }
    if (which < 0 || which >= Z80_CYCLE_TABLE_COUNT)
        return;
    z80_cycle_tables[which] = static_cast<const uint8_t*>(table);
    // Worked out over all the tables, because putting one default back does not help while another
    // is still replaced. Addresses are compared, not contents: an identical copy of a default
    // table still makes z80_execute step one pass at a time.
    default_cycle_tables = true;
    for (int t = 0; t < Z80_CYCLE_TABLE_COUNT; ++t)
        default_cycle_tables = default_cycle_tables && z80_cycle_tables[t] == z80_default_cycles[t];
    // Called during a slice only from code the core has called out to: the rest of the slice reads the tables
    // anew from the next instruction on.
    end_run();
}

namespace {

// Const for a context that is only read, writable for the live one.
template <class Context> auto* pair_by_id(Context& c, int id)
{
    // The order must follow Z80Register from Z80_IFREG_PC on: id 4, Z80_IFREG_BC, picks entry 3.
    decltype(&c.pc) const pairs[] = {&c.pc, &c.sp, &c.af, &c.bc, &c.de, &c.hl, &c.ix, &c.iy, &c.af2, &c.bc2, &c.de2, &c.hl2};
    return id >= Z80_IFREG_PC && id <= Z80_IFREG_HL2 ? pairs[id - Z80_IFREG_PC] : nullptr;
}

unsigned register_value(const Z80Context& c, int id)
{
    if (const Z80Pair* pair = pair_by_id(c, id))
        return pair->w.l;
    switch (id) {
    // r counts through all 8 bits, while bit 7 of the visible register stays as last stored. After
    // 0xFF is set, one fetch turns r into 0x00 and this gives 0x80.
    case Z80_IFREG_R: return (c.r & 0x7F) | (c.r2 & 0x80);
    case Z80_IFREG_I: return c.i;
    case Z80_IFREG_IM: return c.im;
    case Z80_IFREG_IFF1: return c.iff1;
    case Z80_IFREG_IFF2: return c.iff2;
    case Z80_IFREG_HALT: return c.halt;
    case Z80_IFREG_NMI_STATE: return c.nmi_state;
    case Z80_IFREG_IRQ_STATE: return c.irq_state;
    case Z80_IFREG_DC0: case Z80_IFREG_DC1: case Z80_IFREG_DC2: case Z80_IFREG_DC3:
        return c.int_state[id - Z80_IFREG_DC0];
    default: return 0;
    }
}

// Address of stack slot k (id -4 - k), or -1 when the word would not fit below 0x10000.
long stack_slot_address(int id)
{
    // With SP at 0xFFFC, slot 0 is 0xFFFC and slot 1 is 0xFFFE; slot 2 would be 0x10000 and gives
    // -1 instead of wrapping to 0.
    const long address = static_cast<long>(Z.sp.w.l) + 2L * (CPUREG_STACK_BASE - static_cast<long>(id));
    return address > 0xFFFE ? -1 : address;
}

} // namespace

unsigned z80_get_reg(int regnum)
{
    switch (regnum) {
    case CPUREG_PREV_PC: return Z.prev_pc & 0xFFFF;
    case CPUREG_PC: return Z.pc.d;
    case CPUREG_SP: return Z.sp.d;
    default: break;
    }
    // Stack words are read through the memory map, so a read handler may run. A slot past the top
    // reads as 0.
    if (regnum <= CPUREG_STACK_BASE) {
        const long address = stack_slot_address(regnum);
        return address < 0 ? 0 : read_mem16(static_cast<uint32_t>(address));
    }
    return register_value(Z, regnum);
}

void z80_set_reg(int regnum, unsigned value)
{
    if (regnum <= CPUREG_STACK_BASE) {
        const long address = stack_slot_address(regnum);
        if (address >= 0)
            write_mem16(static_cast<uint32_t>(address), static_cast<uint16_t>(value));
        return;
    }
    if (Z80Pair* pair = pair_by_id(Z, regnum)) {
        pair->w.l = static_cast<uint16_t>(value);
        return;
    }
    switch (regnum) {
    // The opcode bases must follow the new PC.
    case CPUREG_PC: Z.pc.w.l = static_cast<uint16_t>(value); change_pc(); break;
    case CPUREG_SP: Z.sp.w.l = static_cast<uint16_t>(value); break;
    case Z80_IFREG_R: Z.r = static_cast<uint8_t>(value); Z.r2 = value & 0x80; break;
    case Z80_IFREG_I: Z.i = static_cast<uint8_t>(value); break;
    case Z80_IFREG_IM: Z.im = static_cast<uint8_t>(value); break;
    case Z80_IFREG_IFF1: Z.iff1 = value != 0; break;
    case Z80_IFREG_IFF2: Z.iff2 = value != 0; break;
    case Z80_IFREG_HALT: Z.halt = static_cast<uint8_t>(value); break;
    // Goes through the line logic instead of storing the value: a change from 0 to 1 takes the NMI
    // at once, pushing PC and jumping to 0x0066. The IRQ line below may likewise enter an
    // interrupt.
    case Z80_IFREG_NMI_STATE: z80_set_irq_line(NMI_LINE, static_cast<int>(value)); break;
    case Z80_IFREG_IRQ_STATE: z80_set_irq_line(0, static_cast<int>(value)); break;
    case Z80_IFREG_DC0: case Z80_IFREG_DC1: case Z80_IFREG_DC2: case Z80_IFREG_DC3:
        // Stored without a rescan of the chain, so request_irq and service_irq keep their values
        // until the next scan.
        Z.int_state[regnum - Z80_IFREG_DC0] = static_cast<uint8_t>(value);
        break;
    default: break;
    }
}

// Null is allowed: without a daisy chain the default vector is used, and with one an asserted line
// is ignored.
void z80_set_irq_callback(IrqAckCallback callback) { Z.irq_callback = callback; }

// Formats a register or the flags of the given context, or of the live one when it is null.
// Formatted texts rotate through 32 static buffers, so a result holds until the 32nd formatted
// request after it.
const char* z80_info(void* context, int code)
{
    static char ring[32][48];
    static unsigned next;
    const Z80Context& c = context ? *static_cast<const Z80Context*>(context) : Z;

    switch (code) {
    case CORE_INFO_NAME: return "Z80";
    case CORE_INFO_FAMILY: return "Zilog Z80";
    case CORE_INFO_VERSION: return "3.3";
    case CORE_INFO_FILE: return "src/cpu/z80/z80";
    case CORE_INFO_CREDITS: return "Z80 interpreter of the ovik emulator";
    case CORE_INFO_REG_LAYOUT: {
        static const unsigned char layout[] = {1,  2,  3,  4,  5,  6,  0xFF, 7,  8,  9,  10, 11, 12, 0xFF,
                                               13, 14, 15, 16, 17, 0xFF, 19, 20, 21, 22, 23, 24, 0};
        return reinterpret_cast<const char*>(layout);
    }
    case CORE_INFO_WIN_LAYOUT: {
        static const unsigned char layout[] = {27, 0, 53, 4, 0, 0, 26, 22, 27, 5, 53, 8, 27, 14, 53, 8, 0, 23, 80, 1};
        return reinterpret_cast<const char*>(layout);
    }
    default: break;
    }

    char* text = ring[next];
    next = (next + 1) % 32;
    // A code that matches nothing below returns this empty text, not null.
    text[0] = '\0';
    // Indexed by register id minus 1, so the order must match Z80Register.
    static const char* const formats[] = {
        "PC:%04X", "SP:%04X", "AF:%04X", "BC:%04X", "DE:%04X", "HL:%04X", "IX:%04X", "IY:%04X",
        "AF'%04X", "BC'%04X", "DE'%04X", "HL'%04X", "R:%02X", "I:%02X", "IM:%X", "IFF1:%X",
        "IFF2:%X", "HALT:%X", "NMI:%X", "IRQ:%X", "DC0:%X", "DC1:%X", "DC2:%X", "DC3:%X"};
    if (code >= Z80_IFREG_PC && code <= Z80_IFREG_DC3) {
        if (code >= Z80_IFREG_DC0 && Z.irq_max <= code - Z80_IFREG_DC0)
            return text;
        std::snprintf(text, sizeof(ring[0]), formats[code - 1], register_value(c, code) & 0xFFFF);
    } else if (code == CORE_INFO_FLAGS) {
        static const char letters[] = "SZ5H3PNC";
        // Bit 7 comes first: F = 0x41 gives ".Z.....C".
        for (int bit = 0; bit < 8; ++bit)
            text[bit] = (c.af.b.l & (0x80 >> bit)) ? letters[bit] : '.';
        text[8] = '\0';
    }
    return text;
}

// Writes just the opcode byte in hex, so 0x3E becomes "$3E", and reports a length of 1 whatever
// the instruction's real length.
unsigned z80_dasm(char* buffer, unsigned pc)
{
    std::sprintf(buffer, "$%02X", read_opcode(pc));
    return 1;
}

// The values are positional and must keep the member order of CpuInterface. z80_accept_interrupt
// reads the default vector from here: in mode 0, 0xFF selects RST 38h and PC becomes 0x0038.
const CpuInterface z80_cpu_interface = {
    CPU_Z80,
    z80_init,
    z80_reset,
    z80_exit,
    z80_execute,
    z80_burn,
    z80_get_context,
    z80_set_context,
    z80_get_cycle_table,
    z80_set_cycle_tbl,
    z80_get_reg,
    z80_set_reg,
    z80_set_irq_line,
    z80_set_irq_callback,
    z80_info,
    z80_dasm,
    1,        // IRQ lines
    0xFF,     // default IRQ vector
    &z80_icount,
    1.0,      // overclock
    -1000,    // default IRQ line: use the stored vector
    8,        // data bus
    mem_read_byte_a16_d8,
    mem_write_byte_a16_d8,
    nullptr,
    nullptr,
    0,        // PC byte offset
    mem_set_op_base_a16_d8,
    0,        // address shift
    16,       // address bits
    0,        // little-endian
    1,        // align unit
    4,        // longest instruction
};
