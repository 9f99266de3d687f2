// The ED table: port I/O through (C), 16-bit ADC/SBC and loads, NEG, RETN, RETI, IM, I and R moves, RRD, RLD,
// the block instructions, and the log line of the undefined opcodes.
#include "cpu/z80/z80_ops.h"
#include "osdepend.h"

namespace z80 {

// P/V of the block port instructions: row C & 3, column byte & 3, and a parity by the new B.
constexpr uint8_t block_io_inc_parity[4][4] = {{0, 0, 1, 0}, {0, 1, 0, 1}, {1, 0, 1, 1}, {0, 1, 1, 0}};
constexpr uint8_t block_io_dec_parity[4][4] = {{0, 1, 0, 0}, {1, 0, 0, 1}, {0, 0, 1, 0}, {0, 1, 0, 1}};

// One row of sixteen 0/1 entries, lowest B first, as bits 0-15.
constexpr uint16_t row_bits(const char (&digits)[17])
{
    uint16_t bits = 0;
    for (int i = 0; i < 16; ++i)
        if (digits[i] == '1')
            bits = static_cast<uint16_t>(bits | 1u << i);
    return bits;
}
constexpr uint16_t block_io_b_parity[16] = {
    row_bits("0011010011001011"), row_bits("0100101100110100"), row_bits("1100101100110100"),
    row_bits("1011010011001011"), row_bits("0100101100110100"), row_bits("1011010011001011"),
    row_bits("0011010011001011"), row_bits("0100101100110100"), row_bits("1100101100110100"),
    row_bits("1011010011001011"), row_bits("0011010011001011"), row_bits("0100101100110100"),
    row_bits("1011010011001011"), row_bits("0100101100110100"), row_bits("1100101100110100"),
    row_bits("1011010011001011")};

inline unsigned b_parity(uint8_t b) { return (block_io_b_parity[b >> 4] >> (b & 15)) & 1; }

void log_illegal_ed_opcode()
{
    error_log_printf("Z80 #%d ill. opcode $ed $%02x\n", activecpu, read_opcode((Z.pc.w.l - 1) & 0xFFFF));
}

template <bool Subtract> inline void adc_sbc16(uint16_t v)
{
    const uint32_t hl = Z.hl.w.l, carry = F() & FLAG_C;
    const uint32_t r = Subtract ? hl - v - carry : hl + v + carry;
    const uint32_t overflow = Subtract ? ((hl ^ v) & (hl ^ r) & 0x8000) : ((hl ^ ~static_cast<uint32_t>(v)) & (hl ^ r) & 0x8000);
    F() = static_cast<uint8_t>(((r >> 8) & (FLAG_S | FLAG_5 | FLAG_3)) | ((r & 0xFFFF) ? 0 : FLAG_Z) |
                               (((hl ^ v ^ r) >> 8) & FLAG_H) | (overflow >> 13) | (Subtract ? FLAG_N : 0) |
                               ((r >> 16) & FLAG_C));
    Z.hl.w.l = static_cast<uint16_t>(r);
}

inline void return_from_stack()
{
    Z.pc.w.l = pop16();
    change_pc();
}

// Block instructions: Step +1 or -1; Repeat for the xxIR/xxDR forms.
template <int Step> inline void step_hl() { Z.hl.w.l = static_cast<uint16_t>(Z.hl.w.l + Step); }

// The repeat goes back to the instruction's ED byte. Where the run would go on to that pass, the pass is begun
// here, as the execution loop would begin it (prev_pc, R, both bytes fetched from the served range and charged),
// and true says the caller takes it in place: a call out that ends the run, the slice's end or the bytes
// changed under it leave the pass to the loop.
inline bool repeat_block(unsigned op)
{
    Z.pc.w.l -= 2;
    charge(Z80_CYCLES_EXCEPTION, op);
    if (z80_icount <= run_floor)
        return false;
    const uint32_t pc = Z.pc.w.l, next = (pc + 1) & 0xFFFF;
    if (!opcode_range_holds(pc, next) || opcode_base[pc] != 0xED || opcode_base[next] != op)
        return false;
    record_prev_pc_low(Z.pc.w.l);
    Z.r = static_cast<uint8_t>(Z.r + 2);
    Z.pc.w.l = static_cast<uint16_t>(pc + 2);
    z80_icount -= z80_default_cycles[Z80_CYCLES_MAIN][0xED] + z80_default_cycles[Z80_CYCLES_ED][op];
    return true;
}

// LDIR and LDDR passes begun in place whose both bytes lie in direct pages, taken with the registers, counter
// and tables in locals: no handler runs, so nothing else can see or change them until the passes end. True
// leaves a begun pass whose access goes through a handler to the caller's own pass.
template <int Step, unsigned Op> [[gnu::noinline]] bool block_load_repeats()
{
    const uint32_t mask = memory_address_mask;
    const uintptr_t* const reads = memory_direct_read;
    const uintptr_t* const writes = memory_direct_write;
    const uint8_t* const ops = opcode_base;
    const int floor = run_floor, repeat_cost = cycles(Z80_CYCLES_EXCEPTION, Op),
              pass_cost = z80_default_cycles[Z80_CYCLES_MAIN][0xED] + z80_default_cycles[Z80_CYCLES_ED][Op];
    const uint16_t pc = static_cast<uint16_t>(Z.pc.w.l - 2), next = static_cast<uint16_t>(pc + 1);
    uint16_t hl = Z.hl.w.l, de = Z.de.w.l, bc = Z.bc.w.l;
    int icount = z80_icount;
    uint8_t r = Z.r, v = 0;
    bool begun = true;
    for (;;) {
        const uint32_t from = hl & mask, to = de & mask;
        const uintptr_t from_page = reads[from >> DATA_PAGE_SHIFT], to_page = writes[to >> DATA_PAGE_SHIFT];
        if (!from_page || !to_page)
            break;
        v = *direct_address(from_page, from);
        *direct_address(to_page, to) = v;
        hl = static_cast<uint16_t>(hl + Step);
        de = static_cast<uint16_t>(de + Step);
        begun = false;
        if (--bc == 0)
            break;
        icount -= repeat_cost;
        if (icount <= floor || ops[pc] != 0xED || ops[next] != Op)
            break;
        icount -= pass_cost;
        r = static_cast<uint8_t>(r + 2);
        begun = true;
    }
    if (!begun) {
        const unsigned n = A() + v;
        F() = static_cast<uint8_t>((F() & (FLAG_S | FLAG_Z | FLAG_C)) | ((n << 4) & FLAG_5) | (n & FLAG_3) |
                                   (bc ? FLAG_PV : 0));
        if (bc)
            Z.pc.w.l = pc;
    }
    Z.hl.w.l = hl;
    Z.de.w.l = de;
    Z.bc.w.l = bc;
    Z.r = r;
    z80_icount = icount;
    return begun;
}

template <int Step, bool Repeat, unsigned Op> inline void block_load()
{
    do {
        const uint8_t v = read_mem(Z.hl.w.l);
        write_mem(Z.de.w.l, v);
        const unsigned n = A() + v;
        step_hl<Step>();
        Z.de.w.l = static_cast<uint16_t>(Z.de.w.l + Step);
        Z.bc.w.l--;
        F() = static_cast<uint8_t>((F() & (FLAG_S | FLAG_Z | FLAG_C)) | ((n << 4) & FLAG_5) | (n & FLAG_3) |
                                   (Z.bc.w.l ? FLAG_PV : 0));
    } while (Repeat && Z.bc.w.l && repeat_block(Op) && block_load_repeats<Step, Op>());
}

// CPIR and CPDR passes begun in place, as block_load_repeats takes LDIR's: they only read, so their own bytes
// stay as they are.
template <int Step, unsigned Op> [[gnu::noinline]] bool block_compare_repeats()
{
    const uint32_t mask = memory_address_mask;
    const uintptr_t* const reads = memory_direct_read;
    const int floor = run_floor, repeat_cost = cycles(Z80_CYCLES_EXCEPTION, Op),
              pass_cost = z80_default_cycles[Z80_CYCLES_MAIN][0xED] + z80_default_cycles[Z80_CYCLES_ED][Op];
    const uint8_t a = A();
    uint16_t hl = Z.hl.w.l, bc = Z.bc.w.l;
    int icount = z80_icount;
    uint8_t r = Z.r, v = 0;
    bool begun = true, repeats = false;
    for (;;) {
        const uint32_t from = hl & mask;
        const uintptr_t page = reads[from >> DATA_PAGE_SHIFT];
        if (!page)
            break;
        v = *direct_address(page, from);
        hl = static_cast<uint16_t>(hl + Step);
        begun = false;
        repeats = --bc != 0 && v != a;
        if (!repeats)
            break;
        icount -= repeat_cost;
        if (icount <= floor)
            break;
        icount -= pass_cost;
        r = static_cast<uint8_t>(r + 2);
        begun = true;
    }
    if (!begun) {
        unsigned difference = (a - v) & 0xFF;
        const uint8_t flags = static_cast<uint8_t>((F() & FLAG_C) |
                                                   (z80_sign_zero_flags[difference] & ~(FLAG_5 | FLAG_3)) |
                                                   ((a ^ v ^ difference) & FLAG_H) | FLAG_N);
        if (flags & FLAG_H)
            difference = (difference - 1) & 0xFF;
        F() = static_cast<uint8_t>(flags | ((difference << 4) & FLAG_5) | (difference & FLAG_3) |
                                   (bc ? FLAG_PV : 0));
        if (repeats)
            Z.pc.w.l = static_cast<uint16_t>(Z.pc.w.l - 2);
    }
    Z.hl.w.l = hl;
    Z.bc.w.l = bc;
    Z.r = r;
    z80_icount = icount;
    return begun;
}

template <int Step, bool Repeat, unsigned Op> inline void block_compare()
{
    do {
        const uint8_t v = read_mem(Z.hl.w.l);
        unsigned r = (A() - v) & 0xFF;
        step_hl<Step>();
        Z.bc.w.l--;
        uint8_t flags = static_cast<uint8_t>((F() & FLAG_C) | (z80_sign_zero_flags[r] & ~(FLAG_5 | FLAG_3)) |
                                             ((A() ^ v ^ r) & FLAG_H) | FLAG_N);
        if (flags & FLAG_H)
            r = (r - 1) & 0xFF;
        F() = static_cast<uint8_t>(flags | ((r << 4) & FLAG_5) | (r & FLAG_3) | (Z.bc.w.l ? FLAG_PV : 0));
    } while (Repeat && Z.bc.w.l && !(F() & FLAG_Z) && repeat_block(Op) && block_compare_repeats<Step, Op>());
}

template <int Step> inline void block_io_flags(uint8_t v)
{
    const uint8_t b = Z.bc.b.h, c = Z.bc.b.l;
    const unsigned k = static_cast<uint8_t>(c + Step) + v;
    const auto& table = Step > 0 ? block_io_inc_parity : block_io_dec_parity;
    const unsigned parity = (table[c & 3][v & 3] ^ b_parity(b) ^ ((c >> 2) & 1) ^ ((v >> 2) & 1)) & 1;
    F() = static_cast<uint8_t>(z80_sign_zero_flags[b] | ((v >> 6) & FLAG_N) | (k > 0xFF ? FLAG_H | FLAG_C : 0) |
                               (parity ? FLAG_PV : 0));
}

// INI, IND, INIR, INDR (In) and OUTI, OUTD, OTIR, OTDR: B counts down between the read and the write, so the
// input reads port BC with B before the decrement and the output writes it with B after.
template <bool In, int Step, bool Repeat, unsigned Op> inline void block_io()
{
    do {
        const uint8_t v = In ? read_port(Z.bc.w.l) : read_mem(Z.hl.w.l);
        Z.bc.b.h--;
        if constexpr (In)
            write_mem(Z.hl.w.l, v);
        else
            write_port(Z.bc.w.l, v);
        step_hl<Step>();
        block_io_flags<Step>(v);
    } while (Repeat && Z.bc.b.h && repeat_block(Op));
}

template <unsigned Op> inline void ed_instruction()
{
    constexpr unsigned y = (Op >> 3) & 7, z = Op & 7, p = y >> 1;
    constexpr bool q = (y & 1) != 0;

    if constexpr (Op >= 0xA0 && Op <= 0xBB && z <= 3 && y >= 4) {
        constexpr int step = (Op & 0x08) ? -1 : 1;
        constexpr bool repeat = (Op & 0x10) != 0;
        if constexpr (z == 0) block_load<step, repeat, Op>();
        else if constexpr (z == 1) block_compare<step, repeat, Op>();
        else block_io<z == 2, step, repeat, Op>();
    } else if constexpr (Op < 0x40 || Op >= 0x80 || Op == 0x77 || Op == 0x7F) {
        log_illegal_ed_opcode();
    } else if constexpr (z == 0) {   // IN r,(C); 70 sets the flags only
        const uint8_t v = read_port(Z.bc.w.l);
        F() = static_cast<uint8_t>((F() & FLAG_C) | z80_sign_zero_parity_flags[v]);
        if constexpr (y != 6)
            reg8<y>() = v;
    } else if constexpr (z == 1) {   // OUT (C),r; 71 writes 0
        if constexpr (y == 6)
            write_port(Z.bc.w.l, 0);
        else
            write_port(Z.bc.w.l, reg8<y>());
    } else if constexpr (z == 2) {   // SBC HL,rr / ADC HL,rr
        adc_sbc16<!q>(pair16<p>().w.l);
    } else if constexpr (z == 3 && !q) {   // LD (nn),rr
        const uint16_t address = fetch_arg16();
        z80_ea = address;
        write_mem16(address, pair16<p>().w.l);
    } else if constexpr (z == 3) {   // LD rr,(nn)
        const uint16_t address = fetch_arg16();
        z80_ea = address;
        pair16<p>().w.l = read_mem16(address);
    } else if constexpr (z == 4) {   // NEG
        const uint8_t a = A();
        A() = 0;
        alu<ALU_SUB>(a);
    } else if constexpr (z == 5 && !q) {   // RETN
        return_from_stack();
        if (!Z.iff1 && Z.iff2) {
            Z.iff1 = 1;
            if (Z.irq_state || Z.request_irq >= 0)
                z80_accept_interrupt();
        } else {
            Z.iff1 = Z.iff2;
        }
    } else if constexpr (z == 5) {   // RETI
        const int device = Z.service_irq;
        return_from_stack();
        if (device >= 0 && device < Z.irq_max && Z.daisy[device].interrupt_reti) {
            end_run();
            Z.daisy[device].interrupt_reti(Z.daisy[device].param);
        }
    } else if constexpr (z == 6) {   // IM 0/1/2 and their mirrors
        constexpr uint8_t modes[8] = {0, 0, 1, 2, 0, 0, 1, 2};
        Z.im = modes[y];
    } else if constexpr (Op == 0x47) {   // LD I,A
        Z.i = A();
    } else if constexpr (Op == 0x4F) {   // LD R,A
        Z.r = A();
        Z.r2 = A() & 0x80;
    } else if constexpr (Op == 0x57 || Op == 0x5F) {   // LD A,I / LD A,R
        A() = Op == 0x57 ? Z.i : static_cast<uint8_t>((Z.r & 0x7F) | (Z.r2 & 0x80));
        F() = static_cast<uint8_t>((F() & FLAG_C) | z80_sign_zero_flags[A()] | (Z.iff2 << 2));
    } else if constexpr (Op == 0x67) {   // RRD
        const uint8_t n = read_mem(Z.hl.w.l);
        write_mem(Z.hl.w.l, static_cast<uint8_t>((n >> 4) | (A() << 4)));
        A() = static_cast<uint8_t>((A() & 0xF0) | (n & 0x0F));
        F() = static_cast<uint8_t>((F() & FLAG_C) | z80_sign_zero_parity_flags[A()]);
    } else {   // RLD
        static_assert(Op == 0x6F);
        const uint8_t n = read_mem(Z.hl.w.l);
        write_mem(Z.hl.w.l, static_cast<uint8_t>((n << 4) | (A() & 0x0F)));
        A() = static_cast<uint8_t>((A() & 0xF0) | (n >> 4));
        F() = static_cast<uint8_t>((F() & FLAG_C) | z80_sign_zero_parity_flags[A()]);
    }
}

} // namespace z80

using namespace z80;

#define Z80_ED_HANDLER(h, l) void z80_op_ed_##h##l() { ed_instruction<0x##h##l>(); }
Z80_HEX_ALL(Z80_ED_HANDLER)
#undef Z80_ED_HANDLER

namespace z80 {

#define Z80_ED_ENTRY(h, l) z80_op_ed_##h##l,
const Z80OpHandler ed_table[256] = {Z80_HEX_ALL(Z80_ED_ENTRY)};
#undef Z80_ED_ENTRY

} // namespace z80
