/*
 * Builds a random but repeatable Z80 program: a 64 KB image, the pages behind the bank and an
 * acknowledge vector. Generator::make fills memory with random bytes, lays the reset, interrupt
 * and dispatcher code over them, then the code at the region edges, then 32 blocks whose addresses
 * go into a table. Code is the cursor that puts bytes at CPU addresses. The Generator's methods
 * share one random engine, so the order of their draws is part of the result. At run time the
 * dispatcher enters a block through the table, and a block normally ends with a jump back to it.
 */
#include "z80/z80_sliced_program.h"

#include "cpu/z80/z80.h"

#include <algorithm>
#include <initializer_list>

namespace z80_sliced {

namespace {

// Must stay a power of two, as the dispatcher masks its index with DISPATCH_ENTRIES - 1, and at
// most 128, as it doubles the index in A: entry 31 gives offset 62.
constexpr int DISPATCH_ENTRIES = 32;
// Must start a 256-byte page: the dispatcher loads H with the high byte and L with the doubled
// index alone.
constexpr uint16_t DISPATCH_TABLE = 0x0200;
constexpr uint16_t ROM_BLOCKS = 0x0300, ROM_BLOCKS_END = 0x3700;
constexpr uint16_t BANK_BLOCKS_END = 0x7F00;
constexpr uint16_t RAM_BLOCKS = 0x8000, RAM_BLOCKS_END = 0xA000;
constexpr uint16_t BLOCK_INDEX = 0xF000, NMI_COUNT = 0xF001, SAVED_SP = 0xF010;
constexpr uint16_t RET_ONLY = 0x0030;   // a subroutine that returns at once
constexpr uint16_t RESET = 0x00C0;
// A single byte value fills the table, so the two bytes of the target must be equal. The target
// lies above ROM_BLOCKS_END, clear of the blocks.
constexpr uint16_t IM2_TABLE = 0x3F00, IM2_TARGET = 0x3838;

// Writes code at an address of the 64 KB or of one bank page.
class Code {
public:
    Code(uint8_t* base, uint16_t origin, uint16_t at) : base_(base), origin_(origin), at_(at) {}
    uint16_t here() const { return at_; }
    void bytes(std::initializer_list<uint8_t> list)
    {
        for (uint8_t b : list)
            byte(b);
    }
    // The index is the address less the origin: 0x4100 on a bank page with origin 0x4000 goes to
    // base_[0x100]. With origin 0 the cursor wraps from 0xFFFF to 0; on a bank page the caller
    // must stop before 0x8000, where the page ends.
    void byte(uint8_t b) { base_[static_cast<uint16_t>(at_++ - origin_)] = b; }
    void word(uint16_t w)
    {
        byte(static_cast<uint8_t>(w));
        byte(static_cast<uint8_t>(w >> 8));
    }
    void op_word(uint8_t op, uint16_t w)
    {
        byte(op);
        word(w);
    }
    void jump(uint16_t target) { op_word(0xC3, target); }

private:
    uint8_t* base_;
    uint16_t origin_, at_;
};

class Generator {
public:
    Generator(uint64_t seed, uint32_t mix) : random_(seed), mix_(mix) {}
    Z80SlicedProgram make();

private:
    // n must not be 0. One draw more or fewer shifts what is generated after it for the same seed.
    unsigned below(unsigned n) { return static_cast<unsigned>(random_() % n); }
    bool chance(unsigned percent) { return below(100) < percent; }
    uint8_t any_byte() { return static_cast<uint8_t>(random_()); }
    template <typename T> T pick(std::initializer_list<T> list) { return list.begin()[below(static_cast<unsigned>(list.size()))]; }

    // An address that data can go to or come from: RAM, the handler page, the no-op page, unmapped, the bank, ROM.
    uint16_t data_address();
    void interrupt_mode_change(Code& c);
    void random_instruction(Code& c);
    void block(Code& c, BlockKind kind, bool in_ram);
    void delay_loop(Code& c);
    void idle_loop(Code& c);
    void index_chain(Code& c);
    void block_repeat(Code& c);
    void handler_actions(Code& c);
    void bank_edge(Code& c);
    BlockKind any_kind();
    void fixed_code(Z80SlicedProgram& p);

    std::mt19937_64 random_;
    uint32_t mix_;
};

uint16_t Generator::data_address()
{
    // Three draws in eight take the default, 0xA000-0xDEFF, which stays clear of the blocks in low
    // RAM and of the variables and stack from 0xF000 up. Handler offsets reach 0x1F, so a plain
    // load or store can also set off an action.
    switch (below(8)) {
    case 0: return static_cast<uint16_t>(HANDLER_PAGE + below(0x20));
    case 1: return static_cast<uint16_t>(NOP_PAGE + below(0x100));
    case 2: return static_cast<uint16_t>(UNMAPPED_START + below(0x1000));
    case 3: return static_cast<uint16_t>(BANK_START + below(BANK_SIZE));
    case 4: return static_cast<uint16_t>(below(ROM_SIZE));
    default: return static_cast<uint16_t>(0xA000 + below(0x4000 - 0x100));
    }
}

// Length of an unprefixed instruction from its opcode (prefixes count 1, their tails are written apart).
int instruction_length(uint8_t op)
{
    // The opcode splits into bit fields: x is bits 7-6, z bits 2-0, p bits 5-4 and q bit 3. For
    // 0x32, LD (nn),A, x is 0, z is 2 and p is 3, which gives three bytes.
    const unsigned x = op >> 6, z = op & 7, q = (op >> 3) & 1, p = (op >> 4) & 3;
    if (x == 0) {
        if (z == 0) return op >= 0x10 ? 2 : 1;
        if (z == 1) return q ? 1 : 3;
        if (z == 2) return p >= 2 ? 3 : 1;
        if (z == 6) return 2;
        return 1;
    }
    if (x != 3) return 1;
    if (z == 2 || z == 4) return 3;
    if (z == 6) return 2;
    if (z == 3) return op == 0xC3 ? 3 : (op == 0xD3 || op == 0xDB) ? 2 : 1;
    if (z == 5) return op == 0xCD ? 3 : 1;
    return 1;
}

// Opcodes that leave the block or move the stack: random code keeps to the rest.
bool leaves_block(uint8_t op)
{
    const unsigned x = op >> 6, z = op & 7;
    // HALT, LD SP,nn, LD SP,HL and JP (HL). PUSH, POP, INC SP and DEC SP are let through, since
    // the dispatcher reloads SP before the next block.
    if (op == 0x76 || op == 0x31 || op == 0xF9 || op == 0xE9) return true;
    if (x == 0 && z == 0 && op >= 0x10) return true;   // DJNZ, JR, JR cc
    // RET cc, JP cc, CALL cc and RST.
    if (x == 3 && (z == 0 || z == 2 || z == 4 || z == 7)) return true;
    return op == 0xC3 || op == 0xC9 || op == 0xCD;
}

void Generator::random_instruction(Code& c)
{
    // Redraws until an opcode is allowed. CB and ED finish the instruction inside the loop; DD and
    // FD are written at once and another opcode is drawn, so prefixes can pile up in front of it.
    uint8_t op = any_byte();
    while (leaves_block(op) || op == 0xCB || op == 0xDD || op == 0xED || op == 0xFD) {
        if (op == 0xCB) {
            c.bytes({0xCB, any_byte()});
            return;
        }
        if (op == 0xED) {
            // The ED table but for RETN/RETI, LD SP,(nn) and the repeating block forms.
            uint8_t tail = any_byte();
            while ((tail & 0xC7) == 0x45 || tail == 0x7B || (tail >= 0xB0 && tail <= 0xBF))
                tail = any_byte();
            c.bytes({0xED, tail});
            // These are the 16-bit loads to and from (nn), which need an address: tail 0x53 is LD
            // (nn),DE. The address falls in 0xA000-0xCFFF, so it can hit the handler page too.
            if ((tail & 0xC7) == 0x43 && tail >= 0x40 && tail < 0x80)
                c.word(static_cast<uint16_t>(0xA000 + below(0x3000)));
            return;
        }
        if (op == 0xDD || op == 0xFD) {
            c.byte(op);
            op = any_byte();
            continue;
        }
        op = any_byte();
    }
    c.byte(op);
    const int length = instruction_length(op);
    // Of the three-byte opcodes left, LD rr,nn (0x01, 0x11, 0x21) takes two random bytes as its
    // constant, while those that access (nn), such as 0x32, get an address from data_address.
    if (length == 3 && (op & 0xC7) != 0x01)
        c.word(data_address());
    else
        for (int i = 1; i < length; ++i)
            c.byte(any_byte());
}

void Generator::interrupt_mode_change(Code& c)
{
    // Callers put this right before the code under test. The Z80 accepts no maskable interrupt
    // until the instruction after EI is done, so a trailing EI carries that delay into the first
    // instruction of a loop or repeat.
    switch (below(4)) {
    case 0: c.byte(0xFB); break;   // EI
    case 1: c.byte(0xF3); break;   // DI
    case 2: c.bytes({0xF3, 0xFB}); break;
    default: break;
    }
}

void Generator::delay_loop(Code& c)
{
    static constexpr uint8_t load[3] = {0x01, 0x11, 0x21}, dec[3] = {0x0B, 0x1B, 0x2B};
    // LD A,high; OR low, or the same with the halves swapped, for BC, DE and HL in the order of
    // load and dec.
    static constexpr uint8_t test[3][2][2] = {{{0x78, 0xB1}, {0x79, 0xB0}}, {{0x7A, 0xB3}, {0x7B, 0xB2}},
                                              {{0x7C, 0xB5}, {0x7D, 0xB4}}};
    const unsigned pair = below(3), pattern = below(2);
    // One loop in five gets a count of 0-3. A count of 0 is the longest: the DEC comes before the
    // test and wraps to 0xFFFF, giving 65536 passes.
    const uint16_t count = chance(20) ? static_cast<uint16_t>(below(4)) : static_cast<uint16_t>(4 + below(3000));
    c.op_word(load[pair], count);
    interrupt_mode_change(c);
    // Taken after the EI or DI, so that these run once and not on each pass.
    const uint16_t loop = c.here();
    c.bytes({dec[pair], test[pair][pattern][0], test[pair][pattern][1]});
    if (chance(50))
        c.bytes({0x20, 0xFB});   // JR NZ back to the DEC
    else
        c.op_word(0xC2, loop);   // JP NZ
    if (chance(50))
        c.bytes({0xD3, pick<uint8_t>({0x05, 0x06})});   // OUT (n),A: the flags and A the loop left are seen
    // Copies F through the stack into E and out to a port, so that a wrong flag shows up in the
    // handler log.
    c.bytes({0xF5, 0xD1, 0x7B, 0xD3, 0x07});            // PUSH AF; POP DE; LD A,E; OUT (7),A
}

void Generator::idle_loop(Code& c)
{
    switch (below(5)) {
    case 0:
        c.bytes({0xF3, 0x18, 0x01, 0xFB, 0x18, 0xFD});   // DI; JR over the EI to a JR back to it
        break;
    case 1:
        interrupt_mode_change(c);
        c.bytes({0x00, 0x18, 0xFD});   // NOP; JR back
        break;
    case 2:
        interrupt_mode_change(c);
        c.bytes({0xFB, 0x18, 0xFD});   // EI; JR back
        break;
    case 3: {
        interrupt_mode_change(c);
        const uint16_t loop = c.here();
        // With SP at handler offset 0x0E, an interrupt taken in the loop pushes its return address
        // to offsets 0x0D and 0x0C, so the push itself becomes handler traffic.
        c.op_word(0x31, chance(70) ? STACK_TOP : static_cast<uint16_t>(HANDLER_PAGE + 0x0E));   // LD SP,nn
        c.jump(loop);
        break;
    }
    default: {
        interrupt_mode_change(c);
        const uint16_t loop = c.here();
        c.bytes({0x00, 0x00});
        c.jump(loop);
    }
    }
}

void Generator::index_chain(Code& c)
{
    static constexpr uint8_t with_displacement[] = {0x7E, 0x77, 0x34, 0x35, 0x86, 0x96, 0xBE, 0x46, 0x70};
    static constexpr uint8_t plain[] = {0xE5, 0xE1, 0x23, 0x2B, 0x09, 0x29, 0x7C, 0x65, 0x6F, 0x24, 0x85, 0xE3};
    // Opcodes that do not use HL, so the prefix before them changes no operand. A DD or FD picked
    // here is one more prefix for whatever follows, be it the next round or the closing JP, which
    // ignores it.
    static constexpr uint8_t passed_on[] = {0x00, 0x3C, 0x47, 0x07, 0xA8, 0xDD, 0xFD, 0xED};
    const uint8_t prefix = pick<uint8_t>({0xDD, 0xFD});
    c.bytes({prefix, 0x21});
    // The start offset and the displacement are each at most 31, so the first accesses stay in the
    // region picked; INC, ADD, POP or EX on the index register can move later ones away.
    c.word(static_cast<uint16_t>(pick<uint16_t>({HANDLER_PAGE, 0xA800, BANK_START, NOP_PAGE, UNMAPPED_START}) +
                                 below(0x20)));
    for (unsigned n = 2 + below(8); n > 0; --n) {
        // Zero to three extra prefixes, then the one that counts: in DD FD DD 7E d the last DD
        // decides, and IX is used.
        for (unsigned run = below(4); run > 0; --run)
            c.byte(pick<uint8_t>({0xDD, 0xFD}));
        c.byte(pick<uint8_t>({0xDD, 0xFD}));
        switch (below(5)) {
        case 0: c.bytes({with_displacement[below(std::size(with_displacement))], static_cast<uint8_t>(below(32))}); break;
        case 1: c.bytes({0x36, static_cast<uint8_t>(below(32)), any_byte()}); break;
        case 2: c.bytes({0xCB, static_cast<uint8_t>(below(32)), any_byte()}); break;
        case 3: {
            const uint8_t op = passed_on[below(std::size(passed_on))];
            c.byte(op);
            if (op == 0xED)
                c.byte(pick<uint8_t>({0x44, 0x57, 0x5F, 0xA0, 0xA1}));
            break;
        }
        default: c.byte(plain[below(std::size(plain))]);
        }
    }
}

void Generator::block_repeat(Code& c)
{
    static constexpr uint8_t repeats[] = {0xB0, 0xB8, 0xB1, 0xB9, 0xB2, 0xBA, 0xB3, 0xBB};
    const uint8_t op = repeats[below(std::size(repeats))];
    c.op_word(0x21, data_address());   // LD HL
    c.op_word(0x11, data_address());   // LD DE
    // The low two bits tell the forms apart: 0 is a copy, 1 a search, 2 an input and 3 an output.
    if ((op & 3) >= 2) {               // INIR and friends: B counts, C is the port
        const uint8_t port = chance(50) ? static_cast<uint8_t>(0x10 + below(ACTION_COUNT)) : any_byte();
        c.op_word(0x01, static_cast<uint16_t>((1 + below(40)) << 8 | port));
    } else {
        // The 1 + keeps the count from 0, which the CPU would run as 65536 rounds, or 256 for the
        // port forms above. One time in ten the range goes up to 3000, long enough to span many
        // short slices.
        c.op_word(0x01, static_cast<uint16_t>(1 + below(chance(10) ? 3000 : 60)));
    }
    if (chance(50))
        c.bytes({0x3E, any_byte()});   // LD A,n for the searches
    // Last before the repeat, so that an EI here directly precedes its first round; the loads have
    // to come earlier.
    interrupt_mode_change(c);
    c.bytes({0xED, op});
}

void Generator::handler_actions(Code& c)
{
    for (unsigned n = 1 + below(4); n > 0; --n) {
        const uint8_t action = static_cast<uint8_t>(below(ACTION_COUNT));
        const uint8_t value = any_byte();
        // Five ways to the same action: store, load, OUT (n),A, IN A,(n) and OUT (C),A. In the
        // last one value only fills B, and the byte sent is whatever A holds.
        switch (below(5)) {
        case 0: c.bytes({0x3E, value, 0x32}); c.word(static_cast<uint16_t>(HANDLER_PAGE + 0x10 + action)); break;
        case 1: c.op_word(0x3A, static_cast<uint16_t>(HANDLER_PAGE + 0x10 + action)); break;
        case 2: c.bytes({0x3E, value, 0xD3, static_cast<uint8_t>(0x10 + action)}); break;
        case 3: c.bytes({0xDB, static_cast<uint8_t>(0x10 + action)}); break;
        default: c.bytes({0x01, static_cast<uint8_t>(0x10 + action), value, 0xED, 0x79}); break;   // OUT (C),A
        }
        if (chance(30))
            random_instruction(c);
    }
    if (chance(30))
        c.bytes({0xED, pick<uint8_t>({0x46, 0x56, 0x5E})});   // IM 0, 1, 2
}

void Generator::bank_edge(Code& c)
{
    // Each target holds code laid by make. The eight bytes before an edge are one-byte
    // instructions, so execution crosses exactly at the boundary.
    switch (below(4)) {
    case 0: c.jump(static_cast<uint16_t>(BANK_START + BANK_SIZE - 8)); break;   // runs on into RAM
    case 1: c.jump(static_cast<uint16_t>(ROM_SIZE - 8)); break;                 // runs on into the bank
    case 2: c.jump(pick<uint16_t>({UNMAPPED_START, HANDLER_PAGE + 0x20, NOP_PAGE})); break;
    default: c.jump(0xFFF8); break;                                            // wraps to 0x0000
    }
}

BlockKind Generator::any_kind()
{
    // The mix must hold at least one of bits 0-11, or this loop never ends; OUTSIDE_ROM, bit 12,
    // does not count as a kind.
    for (;;) {
        const auto kind = static_cast<BlockKind>(1u << below(12));
        if (mix_ & kind)
            return kind;
    }
}

void Generator::block(Code& c, BlockKind kind, bool in_ram)
{
    if (mix_ & RANDOM_CODE)
        for (unsigned n = below(4); n > 0; --n)
            random_instruction(c);
    switch (kind) {
    case DELAY_LOOP: delay_loop(c); break;
    case IDLE_LOOP: idle_loop(c); break;
    // Either JR to its own first byte or JP to itself: c.here() is evaluated before the opcode is
    // written, so it is the address of the 0xC3.
    case JUMP_TO_SELF:
        interrupt_mode_change(c);
        if (chance(50))
            c.bytes({0x18, 0xFE});
        else
            c.op_word(0xC3, c.here());
        break;
    case EI_HALT:
        switch (below(4)) {
        case 0: c.bytes({0xFB, 0x76}); break;
        // With DI, a maskable interrupt cannot end the HALT; it takes an NMI.
        case 1: c.bytes({0xF3, 0x76}); break;
        case 2: c.bytes({0xFB, 0xFB, 0xFB, 0x00}); break;
        default: c.byte(0x76); break;
        }
        break;
    case INDEX_CHAIN: index_chain(c); break;
    case BLOCK_REPEAT: block_repeat(c); break;
    case INTERRUPT_RETURN: {
        // LD HL (3), PUSH (1), EI, DI or NOP (1) and the return (2) make 7 bytes, so the return
        // pops the address of the closing jump. Change the sequence and this 7 must change too.
        const uint16_t after = static_cast<uint16_t>(c.here() + 7);
        c.op_word(0x21, after);   // LD HL,after; PUSH HL; EI or DI; RETN or RETI
        c.byte(0xE5);
        c.byte(pick<uint8_t>({0xFB, 0xF3, 0x00}));
        c.bytes({0xED, pick<uint8_t>({0x45, 0x4D, 0x55, 0x5D})});
        break;
    }
    case HANDLER_STACK:
        c.bytes({0xED, 0x73});   // LD (SAVED_SP),SP; LD SP,handler page
        c.word(SAVED_SP);
        // The two pushes reach four bytes down, so 0x04 is the lowest offset that stays in the
        // page. From 0x14 they hit offsets 0x13-0x10, which are ASSERT_NMI, PULSE_NMI, CLEAR_IRQ
        // and RAISE_IRQ; the CALL then writes 0x11 and 0x10 again.
        c.op_word(0x31, static_cast<uint16_t>(HANDLER_PAGE + pick<uint16_t>({0x04, 0x08, 0x10, 0x12, 0x14, 0x16, 0x18})));
        c.bytes({0xC5, 0xE5, 0xD1});   // PUSH BC; PUSH HL; POP DE
        c.op_word(0xCD, RET_ONLY);
        c.bytes({0xF1, 0xED, 0x7B});   // POP AF; LD SP,(SAVED_SP)
        c.word(SAVED_SP);
        break;
    case HANDLER_ACTIONS: handler_actions(c); break;
    case RANDOM_CODE:
        for (unsigned n = 4 + below(20); n > 0; --n)
            random_instruction(c);
        break;
    case BANK_EDGES:
        if (!in_ram) {
            bank_edge(c);
            // No closing jump: bank_edge has already jumped away, and the code at its target leads
            // back.
            return;
        }
        break;
    case WILD_BYTES:
        for (unsigned n = 8 + below(48); n > 0; --n)
            c.byte(any_byte());
        break;
    default: break;
    }
    c.jump(DISPATCH);
}

void Generator::fixed_code(Z80SlicedProgram& p)
{
    uint8_t* m = p.memory.data();
    Code(m, 0, 0x0000).jump(RESET);
    Code reset(m, 0, RESET);   // DI; LD SP; IM n; LD A,I's page; LD I,A; JP the dispatcher
    reset.bytes({0xF3, 0x31, STACK_TOP & 0xFF, STACK_TOP >> 8, 0xED, pick<uint8_t>({0x46, 0x56, 0x5E}), 0x3E,
                 IM2_TABLE >> 8, 0xED, 0x47});
    reset.jump(DISPATCH);
    // Mode 0 takes the vector as an RST: every restart but 0x30 and 0x38 goes to the IRQ handler.
    for (uint16_t restart = 0x08; restart < RET_ONLY; restart = static_cast<uint16_t>(restart + 8))
        Code(m, 0, restart).jump(0x0038);
    m[RET_ONLY] = 0xC9;

    // The IRQ handler, one of a few forms; IM 2 reaches it through a table all of whose words are 0x3838.
    Code irq(m, 0, 0x0038);
    // The first two forms clear the line by a port write or a handler read. The third leaves it,
    // so a line still raised is taken again after RETI. The last has no EI: RETN copies IFF2,
    // cleared on acceptance, and interrupts stay off.
    switch (below(4)) {
    case 0: irq.bytes({0xF5, 0xD3, 0x10 + CLEAR_IRQ, 0xDB, 0x05, 0xF1, 0xFB, 0xED, 0x4D}); break;
    case 1: irq.bytes({0xF5, 0x3A, 0x10 + CLEAR_IRQ, HANDLER_PAGE >> 8, 0xF1, 0xFB, 0xC9}); break;
    case 2: irq.bytes({0xFB, 0xED, 0x4D}); break;
    default: irq.bytes({0xE5, 0x21, 0x11, 0xF0, 0x34, 0xE1, 0xED, 0x45}); break;
    }
    std::fill(m + IM2_TABLE, m + IM2_TABLE + 0x100, IM2_TARGET & 0xFF);
    Code im2(m, 0, IM2_TARGET);
    im2.jump(0x0038);

    // NMI: every fourth goes back to the dispatcher, the others return.
    Code nmi(m, 0, 0x0066);
    // JR NZ skips 7 bytes: POP AF, LD SP,nn and the JP. A count going from 3 to 4 gives 4 AND 3 =
    // 0 and falls through to the dispatcher, without RETN, so interrupts stay off until a block
    // enables them.
    nmi.bytes({0xF5, 0x3A, NMI_COUNT & 0xFF, NMI_COUNT >> 8, 0x3C, 0x32, NMI_COUNT & 0xFF, NMI_COUNT >> 8, 0xE6, 0x03,
               0x20, 0x07, 0xF1, 0x31, STACK_TOP & 0xFF, STACK_TOP >> 8});
    nmi.jump(DISPATCH);
    nmi.bytes({0xF1, 0xED, 0x45});

    // The next block: LD SP; LD A,(index); INC A; LD (index),A; AND 31; ADD A,A; LD L,A; LD H,table page;
    // LD E,(HL); INC HL; LD D,(HL); EX DE,HL; JP (HL).
    Code dispatch(m, 0, DISPATCH);
    // The index is raised before use, so the first block run is entry 1. The full byte is stored
    // and just the copy in A is masked; 256 is a multiple of 32, so its wrap keeps the order. A
    // stored 5 becomes 6, L becomes 0x0C, and the address comes from 0x020C and 0x020D.
    dispatch.bytes({0x31, STACK_TOP & 0xFF, STACK_TOP >> 8, 0x3A, BLOCK_INDEX & 0xFF, BLOCK_INDEX >> 8, 0x3C, 0x32,
                    BLOCK_INDEX & 0xFF, BLOCK_INDEX >> 8, 0xE6, DISPATCH_ENTRIES - 1, 0x87, 0x6F, 0x26,
                    DISPATCH_TABLE >> 8, 0x5E, 0x23, 0x56, 0xEB, 0xE9});
}

Z80SlicedProgram Generator::make()
{
    Z80SlicedProgram p;
    p.memory.resize(0x10000);
    p.pages.resize(BANK_PAGES * BANK_SIZE);
    for (uint8_t& b : p.memory)
        b = any_byte();
    for (uint8_t& b : p.pages)
        b = any_byte();
    // Block index, NMI count and stack must start from zero, not from the random fill.
    std::fill(p.memory.begin() + 0xF000, p.memory.end(), 0);
    p.acknowledge_vector = chance(50) ? 0xFF : any_byte();
    fixed_code(p);

    // Code where the edge blocks land: random code running on over the edge, then back to the dispatcher.
    auto edge_code = [&](uint8_t* base, uint16_t origin, uint16_t at, unsigned instructions) {
        Code c(base, origin, at);
        for (unsigned n = 0; n < instructions; ++n)
            random_instruction(c);
        c.jump(DISPATCH);
    };
    for (int page = 0; page < BANK_PAGES; ++page) {
        Code tail(p.pages.data() + page * BANK_SIZE, BANK_START, static_cast<uint16_t>(BANK_START + BANK_SIZE - 8));
        for (int n = 0; n < 8; ++n)
            tail.byte(pick<uint8_t>({0x00, 0x3C, 0x04, 0x47, 0xAF, 0x0C, 0x14}));
    }
    {
        Code tail(p.memory.data(), 0, static_cast<uint16_t>(ROM_SIZE - 8));
        for (int n = 0; n < 8; ++n)
            tail.byte(pick<uint8_t>({0x00, 0x3C, 0x04, 0x47}));
        Code wrap(p.memory.data(), 0, 0xFFF8);
        for (int n = 0; n < 8; ++n)
            wrap.byte(pick<uint8_t>({0x00, 0x3C, 0x04, 0x47}));
    }
    // At most nine random instructions and a jump, which fit in the 0x100 bytes that the first
    // bank and RAM blocks leave free.
    for (int page = 0; page < BANK_PAGES; ++page)
        edge_code(p.pages.data() + page * BANK_SIZE, BANK_START, BANK_START, 2 + below(8));
    edge_code(p.memory.data(), 0, RAM_START, 2 + below(8));
    for (uint16_t at : {UNMAPPED_START, static_cast<uint16_t>(HANDLER_PAGE + 0x20), NOP_PAGE})
        for (int n = 0; n < 16; ++n)
            p.memory[static_cast<uint16_t>(at + n)] = 0x00;

    // The 32 blocks: in ROM mostly, some in the bank (another block in each page at the same address) or in RAM.
    uint16_t rom_at = ROM_BLOCKS, bank_at = BANK_START + 0x100, ram_at = RAM_BLOCKS + 0x100;
    for (int entry = 0; entry < DISPATCH_ENTRIES; ++entry) {
        uint16_t start;
        // Two in ten go to the bank and one in ten to RAM. When the bank's slots run out its share
        // falls to RAM, then to ROM. The value 10 fails both tests and means ROM.
        const unsigned where = mix_ & OUTSIDE_ROM ? below(10) : 10;
        if (where < 2 && bank_at + 0x200 < BANK_BLOCKS_END) {
            start = bank_at;
            // One table entry serves both pages, so the page in force at the jump decides which
            // block runs.
            for (int page = 0; page < BANK_PAGES; ++page) {
                Code c(p.pages.data() + page * BANK_SIZE, BANK_START, start);
                block(c, any_kind(), false);
            }
            // A fixed step, as the blocks in the two pages differ in length and the next must
            // start clear of both.
            bank_at = static_cast<uint16_t>(bank_at + 0x200);
        } else if (where < 3 && ram_at + 0x200 < RAM_BLOCKS_END) {
            start = ram_at;
            Code c(p.memory.data(), 0, start);
            block(c, any_kind(), true);
            ram_at = static_cast<uint16_t>(ram_at + 0x200);
        } else {
            start = rom_at;
            Code c(p.memory.data(), 0, start);
            block(c, any_kind(), false);
            // ROM blocks are packed end to end. Once less than 0x200 bytes remain, laying starts
            // again at ROM_BLOCKS, over the first blocks, whose entries then point into newer
            // code.
            rom_at = c.here() < ROM_BLOCKS_END - 0x200 ? c.here() : ROM_BLOCKS;
        }
        p.memory[DISPATCH_TABLE + 2 * entry] = static_cast<uint8_t>(start);
        p.memory[DISPATCH_TABLE + 2 * entry + 1] = static_cast<uint8_t>(start >> 8);
    }
    return p;
}

} // namespace

Z80SlicedProgram make_program(uint64_t seed, uint32_t mix) { return Generator(seed, mix).make(); }

void make_cycle_tables(std::mt19937_64& random, uint8_t (&tables)[6][256])
{
    for (int table = 0; table < 6; ++table)
        for (int op = 0; op < 256; ++op) {
            // Moves an entry by -3 to +3: a default of 4 becomes 1 to 7. Results below 1 are
            // raised to 1, so a 0 comes from the one-in-sixteen draw alone. Both draws are made
            // for each entry, whatever the outcome.
            const int moved = z80_default_cycles[table][op] + static_cast<int>(random() % 7) - 3;
            const bool zero = random() % 16 == 0;
            tables[table][op] = static_cast<uint8_t>(zero ? 0 : std::max(moved, 1));
        }
}

} // namespace z80_sliced
