// The Z80 context, execution loop, maskable and non-maskable interrupts and the daisy chain.
#include "cpu/z80/z80_ops.h"
#include "memory_tables.h"

using namespace z80;

Z80Context z80_context;
int z80_icount;
uint32_t z80_ea;
int z80_after_ei;
const uint8_t* z80_cycle_tables[Z80_CYCLE_TABLE_COUNT] = {
    z80_default_cycles[Z80_CYCLES_MAIN], z80_default_cycles[Z80_CYCLES_CB],   z80_default_cycles[Z80_CYCLES_ED],
    z80_default_cycles[Z80_CYCLES_XY],   z80_default_cycles[Z80_CYCLES_XYCB], z80_default_cycles[Z80_CYCLES_EXCEPTION]};
const Z80OpHandler* const z80_opcode_tables[Z80_OPCODE_TABLE_COUNT] = {main_table, cb_table, dd_table,
                                                                       ed_table,   fd_table, xycb_table};

namespace z80 {
int run_floor = RUN_NONE;
bool default_cycle_tables = true;
int pass_start = PASS_START_NONE;
uint32_t pc_high = 0;

void follow_opcode_page(uint32_t a, uint32_t pc)
{
    // The byte's own slot, inside a split block too: the same slot needs no update, so running through a
    // block split between handlers updates (and logs) once per area, not once per byte.
    constexpr TableGeometry bus = table_geometry(16, 8);
    if (lookup_slot<bus.shift, bus.l1_bits, bus.l2_bits>(memory_read_lookup, a) != opcode_entry) {
        end_run();
        mem_set_op_base_a16_d8(pc);
    } else {
        opcode_range_a16_d8_follow(a, 256);   // a few kilobytes either side: enough for a program's loops
    }
}

template <FetchBase Base> uint8_t read_outside_page(uint32_t a)
{
    follow_opcode_page(a, a);
    if (opcode_entry >= MEMSLOT_BANK1 && opcode_entry <= MEMSLOT_RAMROM)
        return (Base == OPCODE_BYTES ? opcode_base : opcode_arg_base)[a];
    end_run();
    return static_cast<uint8_t>(mem_read_byte_a16_d8(a));
}
template uint8_t read_outside_page<OPCODE_BYTES>(uint32_t);
template uint8_t read_outside_page<OPERAND_BYTES>(uint32_t);
} // namespace z80

int z80_execute(int cycles)
{
    z80_icount = cycles - Z.extra_cycles;
    Z.extra_cycles = 0;
    pc_high = Z.pc.d & 0xFFFF0000u;
    do {
        // With the default tables every pass charges at least 4 cycles (a prefix's 0 is followed by the entry of
        // its own table): a run of passes to the slice's end, with its hot state in locals, unless code it calls
        // out to ends it sooner.
        if (default_cycle_tables) {
            run_floor = 0;
            run_passes();
        } else {
            // A replaced table may hold 0 where a pass would cost nothing: a pass costs at least one cycle, so the
            // slice always ends. One pass at a time, each checked.
            pass_start = z80_icount;
            run_floor = RUN_NONE;
            Z.prev_pc = pc_high | Z.pc.w.l;
            Z.r++;
            const uint8_t op = fetch_opcode();
            charge(Z80_CYCLES_MAIN, op);
            main_table[op]();
            settle_pass();
            pass_start = PASS_START_NONE;
        }
    } while (z80_icount > 0);
    run_floor = RUN_NONE;
    z80_icount -= Z.extra_cycles;
    Z.extra_cycles = 0;
    return cycles - z80_icount;
}

void z80_burn(int cycles)
{
    if (cycles <= 0)
        return;
    // In 64 bits: a count near the top of the int range rounds up past it.
    const int64_t n = (int64_t(cycles) + 3) / 4;
    Z.r = static_cast<uint8_t>(Z.r + n);
    z80_icount = static_cast<int>(int64_t(z80_icount) - 4 * n);
}

namespace {

void leave_halt()
{
    if (Z.halt) {
        Z.halt = 0;
        Z.pc.w.l++;
    }
}

void take_nmi()
{
    end_run();   // taken from a handler's line change: prev_pc is written whole
    Z.prev_pc = 0xFFFFFFFF;
    leave_halt();
    push16(Z.pc.w.l);
    Z.iff1 = 0;
    Z.pc.w.l = 0x0066;
    Z.extra_cycles += 11;
}

// Daisy chain: a device in service cancels the requests before it; the last requesting device after it wins.
void scan_daisy_chain()
{
    Z.service_irq = Z.request_irq = -1;
    for (int device = 0; device < Z.irq_max; ++device) {
        if (Z.int_state[device] & Z80_DAISY_IN_SERVICE) {
            Z.request_irq = -1;
            Z.service_irq = static_cast<int8_t>(device);
        }
        if (Z.int_state[device] & Z80_DAISY_REQUEST)
            Z.request_irq = static_cast<int8_t>(device);
    }
}

} // namespace

void z80_set_irq_line(int line, int state)
{
    state = state != 0;   // an asserted line asserted again is no new edge, whatever the value
    if (line == NMI_LINE) {
        if (state == Z.nmi_state)
            return;
        Z.nmi_state = static_cast<uint8_t>(state);
        if (state)
            take_nmi();
        return;
    }
    Z.irq_state = static_cast<uint8_t>(state);
    if (!state)
        return;
    if (Z.irq_max > 0) {
        if (!Z.irq_callback)
            return;
        const int v = Z.irq_callback(line);
        const int device = v >> 8;
        const uint8_t new_state = static_cast<uint8_t>(v & 0xFF);
        // The device number comes from the bus side: only a device of this chain may change its state.
        if (device < 0 || device >= Z.irq_max || Z.int_state[device] == new_state)
            return;
        Z.int_state[device] = new_state;
        scan_daisy_chain();
        if (Z.request_irq < 0)
            return;
    }
    z80_accept_interrupt();
}

void z80_accept_interrupt()
{
    if (!Z.iff1)
        return;
    if (Z.irq_max > 0 && Z.request_irq < 0)
        return;
    end_run();   // the acknowledge callback or the device's hook
    Z.prev_pc = 0xFFFFFFFF;
    leave_halt();
    Z.iff1 = Z.iff2 = 0;

    int v;
    if (Z.irq_max > 0) {
        const Z80DaisyChainDevice& device = Z.daisy[Z.request_irq];
        v = device.interrupt_entry ? device.interrupt_entry(device.param) : z80_cpu_interface.default_irq_vector;
        Z.request_irq = -1;
    } else {
        // No acknowledge callback installed: the bus reads the default vector.
        v = Z.irq_callback ? Z.irq_callback(0) : z80_cpu_interface.default_irq_vector;
    }

    if (Z.im == 2) {
        push16(Z.pc.w.l);
        const uint16_t address = static_cast<uint16_t>(Z.i << 8 | (v & 0xFF));
        Z.pc.w.l = read_mem16(address);
        Z.extra_cycles += cycles(Z80_CYCLES_MAIN, 0xCD);
    } else if (Z.im == 1) {
        push16(Z.pc.w.l);
        Z.pc.w.l = 0x0038;
        Z.extra_cycles += cycles(Z80_CYCLES_MAIN, 0xFF) + cycles(Z80_CYCLES_EXCEPTION, 0xFF);
    } else if ((v & 0xFF0000) == 0xC30000) {   // mode 0, JP nn on the bus
        Z.pc.w.l = static_cast<uint16_t>(v);
        Z.extra_cycles += cycles(Z80_CYCLES_MAIN, 0xC3) + cycles(Z80_CYCLES_EXCEPTION, 0xFF);
    } else if ((v & 0xFF0000) == 0xCD0000) {   // mode 0, CALL nn
        push16(Z.pc.w.l);
        Z.pc.w.l = static_cast<uint16_t>(v);
        Z.extra_cycles += cycles(Z80_CYCLES_MAIN, 0xCD) + cycles(Z80_CYCLES_EXCEPTION, 0xFF);
    } else {   // mode 0, an RST instruction
        const unsigned rst = 0xC7 | (v & 0x38);
        push16(Z.pc.w.l);
        Z.pc.w.l = static_cast<uint16_t>(v & 0x38);
        Z.extra_cycles += cycles(Z80_CYCLES_MAIN, rst) + cycles(Z80_CYCLES_EXCEPTION, rst);
    }
    change_pc();
}
