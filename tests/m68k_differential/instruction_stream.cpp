/*
 * Produces random 68000 instructions, one per call, for a pair of emulator cores to run on equal
 * memory and registers. start() fills the vector table and sets the first registers; next() then
 * repairs stacks and PC, draws a weighted entry from forms and lets its emitter fill an
 * M68kInstruction through a Builder. The Builder works on a trial copy of the registers and picks
 * register values so that operand addresses land where they should. An emitter that can't reach a
 * good address returns false, and next() drops the trial and draws again. On success the trial
 * registers become the caller's and the instruction words are written at the PC.
 */
#include "m68k_differential/instruction_stream.h"

#include "cpu/m68000/m68000_core.h"

#include <cstdio>
#include <optional>

using namespace m68k_stream_map;

namespace {

// The values serve as bit numbers for the sets below and are not the hardware's mode field; ea()
// does that translation. MODE_COUNT must stay last, since pick_mode() draws below it.
enum Mode { DREG, AREG, IND, POSTINC, PREDEC, DISP, INDEX, ABSW, ABSL, PCDISP, PCINDEX, IMM, MODE_COUNT };
constexpr uint32_t bit(Mode m) { return 1u << m; }
constexpr uint32_t ALTERABLE_MEMORY =
    bit(IND) | bit(POSTINC) | bit(PREDEC) | bit(DISP) | bit(INDEX) | bit(ABSW) | bit(ABSL);
constexpr uint32_t DATA_ALTERABLE = ALTERABLE_MEMORY | bit(DREG);
constexpr uint32_t DATA = DATA_ALTERABLE | bit(PCDISP) | bit(PCINDEX) | bit(IMM);
constexpr uint32_t ALL = DATA | bit(AREG);
// Modes that name an address without stepping a register, as jumps, LEA and PEA need.
constexpr uint32_t CONTROL = bit(IND) | bit(DISP) | bit(INDEX) | bit(ABSW) | bit(ABSL) | bit(PCDISP) | bit(PCINDEX);
constexpr uint32_t CONTROL_ALTERABLE = CONTROL & ~(bit(PCDISP) | bit(PCINDEX));

// What an operand's address is for: memory read or written, a jump target, or only computed (LEA, PEA).
enum class Use { Data, Jump, Address };

// Registers are numbered 0 to 15 here, D0 to D7 and then A0 to A7, so an address register An is 8
// + n.
constexpr int A7 = 15;

int32_t sext8(uint32_t v) { return int8_t(v); }
int32_t sext16(uint32_t v) { return int16_t(v); }
bool fits8(int64_t v) { return v >= -128 && v <= 127; }
bool fits16(int64_t v) { return v >= -32768 && v <= 32767; }

// Tells whether an access of this size lies in a compared window, judged on the low 24 bits. Words
// and longs must be even. The 0x40 bytes kept free at both ends leave room for accesses that go
// past the first element: a MOVEM.L of 16 registers covers 16 * 4 = 0x40 bytes, upwards or, with
// predecrement, downwards.
bool in_data(uint32_t address, int size)
{
    const uint32_t a = address & 0xFFFFFF;
    if (size > 1 && (a & 1))
        return false;
    for (const auto& window : COMPARED)
        if (a >= window[0] + 0x40 && a + size + 0x40 <= window[1])
            return true;
    return false;
}

// Where jumps land and instructions run, the handlers' area apart.
bool in_code(uint32_t address)
{
    // The last 0x20 bytes of each area are refused, so an instruction that starts at an accepted
    // address doesn't run past the end when next() writes its words. The same gap before
    // HANDLERS_BEGIN keeps an instruction from spilling into the handlers.
    return (address >= LOW_CODE_BEGIN && address < LOW_CODE_END - 0x20) ||
           (address >= CODE_BEGIN && address < CODE_END - 0x20 &&
            !(address >= HANDLERS_BEGIN - 0x20 && address < HANDLERS_END));
}

const char* size_suffix(int size) { return size == 1 ? ".B" : size == 2 ? ".W" : ".L"; }
// Turns the usual two-bit size field (0, 1, 2) into bytes (1, 2, 4). MOVE numbers its sizes
// differently and has its own table in move().
int size_of_code(uint32_t code) { return code == 0 ? 1 : code == 1 ? 2 : 4; }

std::string hex(uint32_t v)
{
    char text[16];
    std::snprintf(text, sizeof text, "$%X", unsigned(v));
    return text;
}
std::string reg_name(int n) { return std::string(1, n < 8 ? 'D' : 'A') + char('0' + (n & 7)); }

// One instruction under construction: its words, its text, and the registers its operands rely on.
class Builder {
public:
    // Starts with a length of one word: words[0] is kept for the opcode, which emitters mostly
    // store last because the operand field is known only after ea() has run. Extension words then
    // gather from words[1] on.
    Builder(M68kStreamGenerator& g, M68kCorePair& pair, M68kRegisters& r, M68kInstruction& out)
        : g_(g), pair_(pair), r_(r), out_(out)
    {
        for (int n = 0; n < 16; n++)
            cur_[n] = reg(n);
        out_.length = 1;
    }

    M68kStreamGenerator& g() { return g_; }
    M68kRegisters& r() { return r_; }
    M68kInstruction& out() { return out_; }

    // The register as the instruction will find it when it starts. Writing here changes the
    // starting state, so cur_ must be updated along with it, as set() and set_value() do.
    uint32_t& reg(int n) { return n < 8 ? r_.d[n] : r_.a[n - 8]; }
    // A fixed register may still be used by a later operand, but at the value it has; it may no
    // longer be given another one.
    bool fixed(int n) const { return fixed_ & (1u << n); }
    // Gives register n the value for this instruction; false when an earlier operand already relies on it.
    bool set(int n, uint32_t value)
    {
        if (fixed(n))
            return cur_[n] == value;
        reg(n) = value;
        cur_[n] = value;
        fixed_ |= 1u << n;
        addressing_ |= 1u << n;
        return true;
    }
    // Uses the register as an address part at its present value and locks it. The value comes from
    // cur_, so it includes the steps of earlier (An)+ and -(An) operands of the same instruction.
    uint32_t rely_on(int n)
    {
        fixed_ |= 1u << n;
        addressing_ |= 1u << n;
        return cur_[n];
    }
    // Gives an operand register a wanted value, unless an address of this instruction is built on it.
    void set_value(int n, uint32_t value)
    {
        // Changing a register that an address was computed from would move that address off its
        // checked target, so the request is dropped without notice. Callers must accept that the
        // wanted value may not arrive. A7 is not held back here, as its bit is set in fixed_ and
        // not in addressing_; callers leave it out themselves.
        if (addressing_ & (1u << n))
            return;
        reg(n) = value;
        cur_[n] = value;
    }
    // A data register operand: its value stays random, but no later address may be built on it.
    void keep(int n) { fixed_ |= 1u << n; }

    void word(uint32_t w)
    {
        // Words beyond the array are dropped silently.
        if (out_.length < int(std::size(out_.words)))
            out_.words[out_.length++] = uint16_t(w);
    }
    // Address of the extension word that would be added next. The 68000 counts PC-relative
    // displacements from there, so this has to be read before word() is called. With the
    // instruction at 0x1000 and only the opcode so far, it gives 0x1000 + 2 * 1 = 0x1002.
    uint32_t next_word_address() const { return out_.address + 2 * uint32_t(out_.length); }
    void text(const std::string& t) { out_.text += t; }

    uint32_t data_target(int size)
    {
        // The second window is taken about one time in three. Targets stay 0x80 from either end,
        // twice the margin in_data() asks for, so that a later operand built on the same register
        // has some room to move.
        const auto& window = COMPARED[g_.one_in(3) ? 1 : 0];
        uint32_t t = window[0] + 0x80 + g_.below(window[1] - window[0] - 0x100);
        return size > 1 ? t & ~1u : t;
    }
    uint32_t code_target()
    {
        // Draws again while the target falls near or inside the handlers. About one result in 48
        // is made odd after that check, which makes the jump raise an address error; callers that
        // test it must mask bit 0 first, as target_fits() does.
        uint32_t t;
        do {
            t = g_.one_in(8) ? LOW_CODE_BEGIN + g_.below(LOW_CODE_END - LOW_CODE_BEGIN - 0x20)
                             : CODE_BEGIN + g_.below(CODE_END - CODE_BEGIN - 0x20);
            t &= ~1u;
        } while (!in_code(t));
        return g_.one_in(48) ? t | 1 : t;
    }
    bool target_fits(uint32_t address, int size, Use use) const
    {
        // Data addresses may carry anything in their top byte, since in_data() masks it off, while
        // a jump target must have it clear. An address that is merely computed is never refused.
        switch (use) {
        case Use::Data: return in_data(address, size);
        case Use::Jump: return in_code(address & ~1u) && (address >> 24) == 0;
        default: return true;
        }
    }
    uint32_t pick_target(int size, Use use) { return use == Use::Jump ? code_target() : data_target(size); }
    // The 68000 has 24 address lines, so a data address with a non-zero top byte reaches the same
    // place. One time in four such a byte is added to show whether a core ignores it.
    uint32_t top_byte() { return g_.one_in(4) ? g_.bits32() & 0xFF000000 : 0; }

    // Encodes an operand of the mode and register, adding its extension words and text and setting the
    // registers it needs; the address it reaches (Data and Jump uses) in *address. False when the registers
    // already fixed by earlier operands leave no way to reach a good address.
    std::optional<uint32_t> ea(Mode mode, int n, int size, Use use, uint32_t* address = nullptr);

    // Writes an operand's value into memory (both RAMs), where the instruction wants a particular one.
    void poke_operand(uint32_t address, int size, uint32_t value)
    {
        // Memory is poked by words, so a byte is merged into the word around it: the even address
        // is the high byte, the odd one the low byte. The value must fit in 8 bits, or it would
        // spill into the neighbouring byte.
        if (size == 1) {
            const uint32_t word = pair_.peek16(M68kCore::Fast, address & ~1u);
            pair_.poke16(address & ~1u, uint16_t((address & 1) ? (word & 0xFF00) | value : (word & 0xFF) | value << 8));
        } else if (size == 2) {
            pair_.poke16(address, uint16_t(value));
        } else {
            pair_.poke32(address, value);
        }
    }
    void poke32(uint32_t address, uint32_t value) { pair_.poke32(address, value); }
    uint8_t peek8(uint32_t address) const { return pair_.peek(M68kCore::Fast, address); }
    // Notes the byte a decimal instruction will work on; larger values are cut to the low byte.
    // The emitters record one operand for NBCD and two for ABCD and SBCD, after any changes to
    // them.
    void decimal_operand(uint32_t byte) { out_.decimal_operands[out_.decimal_operand_count++] = uint8_t(byte); }
    void poke16(uint32_t address, uint16_t value) { pair_.poke16(address, value); }

private:
    M68kStreamGenerator& g_;
    M68kCorePair& pair_;
    M68kRegisters& r_;
    M68kInstruction& out_;
    // Register values as seen by the operand now being encoded. They part from r_ once an (An)+ or
    // -(An) operand has stepped its register.
    uint32_t cur_[16];
    uint32_t fixed_ = 1u << A7;   // the stack pointer is never moved to reach an operand
    uint32_t addressing_ = 0;     // registers an address of this instruction is built on
};

// The result is the six-bit operand field, mode in bits 5 to 3 and register in bits 2 to 0. Words
// and text are appended as the call runs, so operands must be encoded in the order the processor
// reads them, source before destination. On failure the Builder may already hold partial text and
// words; the emitter must give up the whole instruction.
std::optional<uint32_t> Builder::ea(Mode mode, int n, int size, Use use, uint32_t* address)
{
    const int an = 8 + n;
    const std::string a = reg_name(an);
    switch (mode) {
    case DREG:
        keep(n);
        text(reg_name(n));
        return uint32_t(n);
    case AREG:
        keep(an);
        text(a);
        return uint32_t(8 | n);
    case IND:
    case POSTINC:
    case PREDEC: {
        // A byte access through A7 steps by 2, because the 68000 keeps its stack pointer even.
        const uint32_t step = (size == 1 && n == 7) ? 2 : uint32_t(size);
        // Predecrement steps before the access, so the register must start one step above the
        // target. To reach 0x2000 with a long -(A0), A0 gets 0x2004.
        const uint32_t before = mode == PREDEC ? step : 0;
        if (!fixed(an)) {
            const uint32_t t = pick_target(size, use);
            set(an, t + before + (use == Use::Jump ? 0 : top_byte()));
        }
        // When an earlier operand fixed the register, this address is whatever that operand left,
        // and it has to pass the range check as it stands.
        const uint32_t at = rely_on(an) - before;
        if (!target_fits(at, size, use))
            return std::nullopt;
        // Only cur_ is stepped. The register itself keeps its starting value, because the cores
        // will do the stepping when they run the instruction. For ADDX.L -(A1),-(A1) with A1 at
        // 0x2004 the first operand is at 0x2000 and the second at 0x1FFC.
        if (mode == POSTINC)
            cur_[an] += step;
        if (mode == PREDEC)
            cur_[an] -= step;
        if (address)
            *address = at;
        text(mode == IND ? "(" + a + ")" : mode == POSTINC ? "(" + a + ")+" : "-(" + a + ")");
        return uint32_t((mode == IND ? 2 : mode == POSTINC ? 3 : 4) << 3 | n);
    }
    case DISP: {
        int32_t d = 0;
        uint32_t at = 0;
        // With a free base the displacement is drawn first, from the full 16-bit range or from
        // -128 to 127, and the base is solved from target minus displacement.
        if (!fixed(an)) {
            d = g_.one_in(2) ? sext16(g_.bits32()) : int32_t(g_.below(256)) - 128;
            at = pick_target(size, use);
            set(an, at - uint32_t(d) + (use == Use::Jump ? 0 : top_byte()));
        } else {
            const uint32_t base = rely_on(an);
            bool found = false;
            // A fixed base leaves only the displacement to choose. The first four tries stay
            // within 64 bytes of the base; the others take any target and succeed only if it is
            // within 16-bit reach of the full 32-bit base, which a base with a non-zero top byte
            // rarely allows.
            for (int attempt = 0; attempt < 8 && !found; attempt++) {
                const uint32_t t = attempt < 4 ? base + uint32_t(int32_t(g_.below(129)) - 64) : pick_target(size, use);
                const int64_t need = int64_t(int32_t(t - base));
                if (fits16(need) && target_fits(t, size, use)) {
                    d = int32_t(need);
                    at = t;
                    found = true;
                }
            }
            if (!found)
                return std::nullopt;
        }
        word(uint32_t(d));
        if (address)
            *address = at;
        text("(" + hex(uint16_t(d)) + "," + a + ")");
        return uint32_t(5 << 3 | n);
    }
    case INDEX:
    case PCINDEX: {
        const bool pc = mode == PCINDEX;
        const uint32_t ext_address = next_word_address();
        // Any of the 16 registers can be the index. It counts as a full long or as a sign-extended
        // low word, and index_value must be applied wherever the index enters a sum.
        const int x = int(g_.below(16));
        const bool whole = g_.one_in(2);
        if (!pc && x == an && !fixed(an))
            return std::nullopt;   // base and index one register: pick another form
        auto index_value = [&](uint32_t v) { return whole ? v : uint32_t(sext16(v)); };
        int32_t d8 = sext8(g_.bits32());
        uint32_t at = 0;
        // Data read relative to the PC is not aimed at a compared window. The index is set to a
        // moderate even offset, -0x2000 to 0x1FFE, or to any even long.
        if (pc && use == Use::Data) {
            if (!fixed(x))
                set(x, g_.one_in(2) ? (g_.bits32() & 0x3FFE) - 0x2000 : g_.bits32() & ~1u);
            at = ext_address + index_value(rely_on(x)) + uint32_t(d8);
            if (size > 1 && (at & 1)) {
                d8 ^= 1;
                at ^= 1;
            }
        } else {
            const uint32_t t = pick_target(size, use);
            // Here the base is given, so the index register or, if that is fixed too, the
            // displacement has to make up the distance to the target.
            if (pc || fixed(an)) {
                const uint32_t base = pc ? ext_address : rely_on(an);
                if (!fixed(x)) {
                    // Solves for the index. In the word form the distance must fit 16 signed bits,
                    // and the upper half of the register keeps its old contents, which a core must
                    // ignore.
                    const uint32_t need = t - base - uint32_t(d8);
                    if (!whole && !fits16(int32_t(need)))
                        return std::nullopt;
                    set(x, whole ? need : (reg(x) & 0xFFFF0000) | (need & 0xFFFF));
                    at = t;
                } else {
                    // Base and index are both fixed, leaving 8 bits of displacement. This fails
                    // for most targets, and next() then draws another instruction.
                    const int64_t need = int64_t(int32_t(t - base - index_value(rely_on(x))));
                    if (!fits8(need))
                        return std::nullopt;
                    d8 = int32_t(need);
                    at = t;
                }
            } else {
                // The index keeps whatever value it has and the base makes up for it. For target
                // 0x4000, a word index of 0xFFF0 (-16) and a displacement of 8, the base becomes
                // 0x4000 + 16 - 8 = 0x4008.
                const uint32_t xv = index_value(rely_on(x));
                set(an, t - xv - uint32_t(d8) + (use == Use::Jump ? 0 : top_byte()));
                at = t;
            }
            if (!target_fits(at, size, use))
                return std::nullopt;
        }
        // The extension word holds the index register in its top four bits, where numbers 8 to 15
        // set bit 15 and so mean an address register. Bit 11 selects the long index and the low
        // byte is the displacement.
        word(uint32_t(x) << 12 | (whole ? 0x800 : 0) | (uint32_t(d8) & 0xFF));
        if (address)
            *address = at;
        text("(" + hex(uint8_t(d8)) + "," + (pc ? std::string("PC") : a) + "," + reg_name(x) + (whole ? ".L)" : ".W)"));
        return pc ? uint32_t(7 << 3 | 3) : uint32_t(6 << 3 | n);
    }
    case ABSW: {
        uint32_t t;
        // A jump takes its target from the low code area, since a sign-extended 16-bit address
        // can't name most of memory.
        if (use == Use::Jump) {
            t = LOW_CODE_BEGIN + (g_.below(LOW_CODE_END - LOW_CODE_BEGIN - 0x20) & ~1u);
            if (g_.one_in(48))
                t |= 1;
        } else if (use == Use::Data) {
            t = data_target(size);
        } else {
            t = g_.bits32() & 0xFFFF;
        }
        word(t);
        // The processor sign-extends the word: 0x9000 reaches 0xFFFF9000, not 0x9000.
        if (address)
            *address = uint32_t(sext16(t));
        text("(" + hex(t & 0xFFFF) + ").W");
        return uint32_t(7 << 3 | 0);
    }
    case ABSL: {
        const uint32_t t = use == Use::Address ? g_.bits32() : pick_target(size, use) + (use == Use::Jump ? 0 : top_byte());
        word(t >> 16);
        word(t);
        if (address)
            *address = t;
        text("(" + hex(t) + ").L");
        return uint32_t(7 << 3 | 1);
    }
    case PCDISP: {
        const uint32_t ext_address = next_word_address();
        int32_t d = sext16(g_.bits32());
        // Each of up to eight rounds tries a code target within 16-bit reach and then a random
        // even displacement that happens to land in code. The second way helps when the PC is far
        // from most targets.
        if (use == Use::Jump) {
            bool found = false;
            for (int attempt = 0; attempt < 8 && !found; attempt++) {
                const uint32_t t = code_target();
                const int64_t need = int64_t(int32_t(t - ext_address));
                if (fits16(need)) {
                    d = int32_t(need);
                    found = true;
                }
                if (!found) {
                    d = sext16(g_.bits32()) & ~1;
                    found = in_code(ext_address + uint32_t(d));
                }
            }
            if (!found)
                return std::nullopt;
        } else if (size > 1) {
            // The extension word's address is even, so an even displacement is enough to align a
            // word or long.
            d &= ~1;
        }
        word(uint32_t(d));
        if (address)
            *address = ext_address + uint32_t(d);
        text("(" + hex(uint16_t(d)) + ",PC)");
        return uint32_t(7 << 3 | 2);
    }
    case IMM: {
        const uint32_t v = g_.bits32();
        // A long immediate takes two words, high half first. A byte still takes a whole word, with
        // the value in its low half.
        if (size == 4) {
            word(v >> 16);
            word(v);
        } else {
            word(size == 1 ? v & 0xFF : v & 0xFFFF);
        }
        text("#" + hex(size == 1 ? v & 0xFF : size == 2 ? v & 0xFFFF : v));
        return uint32_t(7 << 3 | 4);
    }
    default:
        return std::nullopt;
    }
}

// The set must not be empty, or the loop never ends. The loop can also yield DREG, so its share is
// above a third: with the eight modes of DATA_ALTERABLE it is 1/3 + 2/3 * 1/8 = 5/12.
Mode pick_mode(M68kStreamGenerator& g, uint32_t allowed)
{
    // Registers a third of the time where allowed, the memory modes evenly otherwise.
    if ((allowed & bit(DREG)) && g.one_in(3))
        return DREG;
    for (;;) {
        const Mode m = Mode(g.below(MODE_COUNT));
        if (allowed & bit(m))
            return m;
    }
}

// An SR value a program might load: T clear (neither core traces), S mostly set, any mask and flags; bits
// 14, 12 and 11 now and then.
uint32_t random_sr(M68kStreamGenerator& g)
{
    uint32_t sr = g.bits32() & 0x07FF;
    if (!g.one_in(4))
        sr |= 0x2000;
    if (g.one_in(8))
        sr |= g.bits32() & 0x5800;
    return sr;
}

uint32_t bcd_byte(M68kStreamGenerator& g)
{
    // Two decimal digits as a rule; about one time in eight any byte, whose digits may be above 9.
    return g.one_in(8) ? g.bits32() & 0xFF : g.below(10) << 4 | g.below(10);
}

using Emit = bool (*)(Builder& b);

// An emitter returns false when the operands it drew can't be made to work. The weight is the
// entry's share of total_weight().
struct Form {
    const char* name;
    int weight;
    Emit emit;
};

// Operand helper: a mode from the allowed set with a random register, as the instruction's source or
// destination field.
std::optional<uint32_t> operand(Builder& b, uint32_t allowed, int size, Use use = Use::Data, uint32_t* address = nullptr)
{
    const Mode m = pick_mode(b.g(), allowed);
    return b.ea(m, int(b.g().below(8)), size, use, address);
}

// The opcode is the line, Dn in bits 11 to 9, the size in bits 7 and 6, and the source field.
// ADD.W D1,D2 gives 0xD000 | 2 << 9 | 1 << 6 | 1 = 0xD441. An address register is allowed as
// source for SUB, CMP and ADD, and not at byte size, which address registers don't have.
bool arith_to_register(Builder& b)
{
    static const struct { const char* name; uint16_t line; bool address_source; } ops[] = {
        {"OR", 0x8000, false}, {"SUB", 0x9000, true}, {"CMP", 0xB000, true}, {"AND", 0xC000, false}, {"ADD", 0xD000, true}};
    const auto& op = ops[b.g().below(5)];
    const uint32_t s = b.g().below(3);
    const int dn = int(b.g().below(8));
    b.text(std::string(op.name) + size_suffix(size_of_code(s)) + " ");
    const uint32_t allowed = DATA | (op.address_source && s > 0 ? bit(AREG) : 0);
    const auto src = operand(b, allowed, size_of_code(s));
    if (!src)
        return false;
    b.keep(dn);
    b.text("," + reg_name(dn));
    b.out().words[0] = uint16_t(op.line | dn << 9 | s << 6 | *src);
    return true;
}

bool arith_to_memory(Builder& b)
{
    // Only EOR may take a data register as destination. For the others that encoding belongs to
    // other instructions, such as ADDX at 0xD100 and ABCD at 0xC100.
    static const struct { const char* name; uint16_t line; uint32_t modes; } ops[] = {
        {"OR", 0x8000, ALTERABLE_MEMORY}, {"SUB", 0x9000, ALTERABLE_MEMORY}, {"EOR", 0xB000, DATA_ALTERABLE},
        {"AND", 0xC000, ALTERABLE_MEMORY}, {"ADD", 0xD000, ALTERABLE_MEMORY}};
    const auto& op = ops[b.g().below(5)];
    const uint32_t s = b.g().below(3);
    const int dn = int(b.g().below(8));
    // Dn is locked before the destination is built, so that it can't be given a new value as an
    // index. It can still serve as one at its present value.
    b.keep(dn);
    b.text(std::string(op.name) + size_suffix(size_of_code(s)) + " " + reg_name(dn) + ",");
    const auto dst = operand(b, op.modes, size_of_code(s));
    if (!dst)
        return false;
    b.out().words[0] = uint16_t(op.line | dn << 9 | (4 + s) << 6 | *dst);
    return true;
}

bool address_arith(Builder& b)
{
    static const struct { const char* name; uint16_t line; } ops[] = {{"SUBA", 0x9000}, {"CMPA", 0xB000}, {"ADDA", 0xD000}};
    const auto& op = ops[b.g().below(3)];
    const bool whole = b.g().one_in(2);
    const int an = int(b.g().below(8));
    b.text(std::string(op.name) + (whole ? ".L " : ".W "));
    const auto src = operand(b, ALL, whole ? 4 : 2);
    if (!src)
        return false;
    b.text("," + reg_name(8 + an));
    b.keep(8 + an);
    // Operation mode 7 is the long form and 3 the word form, whose source is sign-extended to the
    // whole address register.
    b.out().words[0] = uint16_t(op.line | an << 9 | (whole ? 7 : 3) << 6 | *src);
    return true;
}

bool immediate(Builder& b)
{
    static const struct { const char* name; uint16_t opcode; } ops[] = {
        {"ORI", 0x0000}, {"ANDI", 0x0200}, {"SUBI", 0x0400}, {"ADDI", 0x0600}, {"EORI", 0x0A00}, {"CMPI", 0x0C00}};
    const auto& op = ops[b.g().below(6)];
    const uint32_t s = b.g().below(3);
    const int size = size_of_code(s);
    b.text(std::string(op.name) + size_suffix(size) + " ");
    // The immediate's words come straight after the opcode, ahead of the destination's extension
    // words, so it must be encoded first.
    b.ea(IMM, 0, size, Use::Data);
    b.text(",");
    const auto dst = operand(b, DATA_ALTERABLE, size);
    if (!dst)
        return false;
    b.out().words[0] = uint16_t(op.opcode | s << 6 | *dst);
    return true;
}

bool quick(Builder& b)
{
    const bool sub = b.g().one_in(2);
    const uint32_t s = b.g().below(3);
    // The three-bit count has no 0: a field of 0 stands for 8, in the text as well.
    const uint32_t q = b.g().below(8);
    b.text(std::string(sub ? "SUBQ" : "ADDQ") + size_suffix(size_of_code(s)) + " #" + std::to_string(q ? q : 8) + ",");
    const auto dst = operand(b, DATA_ALTERABLE | (s > 0 ? bit(AREG) : 0), size_of_code(s));
    if (!dst)
        return false;
    b.out().words[0] = uint16_t(0x5000 | q << 9 | (sub ? 0x100 : 0) | s << 6 | *dst);
    return true;
}

bool single_operand(Builder& b)
{
    static const struct { const char* name; uint16_t opcode; bool sized; } ops[] = {
        {"NEGX", 0x4000, true}, {"CLR", 0x4200, true}, {"NEG", 0x4400, true}, {"NOT", 0x4600, true},
        {"TST", 0x4A00, true}, {"NBCD", 0x4800, false}, {"TAS", 0x4AC0, false}};
    const auto& op = ops[b.g().below(7)];
    // NBCD and TAS are byte instructions with the size bits already in their opcodes, so s must
    // stay 0 for them.
    const uint32_t s = op.sized ? b.g().below(3) : 0;
    const int size = size_of_code(s);
    b.text(std::string(op.name) + (op.sized ? size_suffix(size) : "") + " ");
    uint32_t at = 0;
    // Mode and register are drawn here and not through operand(), because NBCD needs to know
    // afterwards where its operand lives.
    const Mode m = pick_mode(b.g(), DATA_ALTERABLE);
    const int n = int(b.g().below(8));
    const auto dst = b.ea(m, n, size, Use::Data, &at);
    if (!dst)
        return false;
    if (op.opcode == 0x4800 && !b.g().one_in(4)) {   // NBCD: a decimal operand, zero now and then
        const uint32_t v = b.g().one_in(6) ? 0 : bcd_byte(b.g());
        if (m == DREG)
            b.set_value(n, (b.reg(n) & ~0xFFu) | v);
        else
            b.poke_operand(at, 1, v);
    }
    // Recorded after any change above, so the note matches what the instruction will find.
    if (op.opcode == 0x4800)
        b.decimal_operand(m == DREG ? b.reg(n) : b.peek8(at));
    b.out().words[0] = uint16_t(op.opcode | s << 6 | *dst);
    return true;
}

bool set_on_condition(Builder& b)
{
    static const char* const names[16] = {"ST", "SF", "SHI", "SLS", "SCC", "SCS", "SNE", "SEQ",
                                          "SVC", "SVS", "SPL", "SMI", "SGE", "SLT", "SGT", "SLE"};
    const uint32_t cc = b.g().below(16);
    b.text(std::string(names[cc]) + " ");
    const auto dst = operand(b, DATA_ALTERABLE, 1);
    if (!dst)
        return false;
    b.out().words[0] = uint16_t(0x50C0 | cc << 8 | *dst);
    return true;
}

// The field c holds a count register or a literal count, where 0 stands for 8. LSL.W #8,D0 has c =
// 0, left = 1, s = 1, k = 1 and encodes as 0xE000 | 0x100 | 0x40 | 0x08 = 0xE148.
bool shift_register(Builder& b)
{
    static const char* const kinds[4] = {"AS", "LS", "ROX", "RO"};
    const uint32_t k = b.g().below(4), left = b.g().below(2), s = b.g().below(3), by_register = b.g().below(2);
    const uint32_t c = b.g().below(8), dn = b.g().below(8);
    b.text(std::string(kinds[k]) + (left ? "L" : "R") + size_suffix(size_of_code(s)) + " ");
    if (by_register) {
        b.keep(int(c));
        // The 68000 takes the count modulo 64, so only the low six bits are replaced. Half of
        // these counts are below 12, since purely random ones would mostly shift everything out of
        // a byte or word.
        if (b.g().one_in(2))
            b.set_value(int(c), (b.reg(int(c)) & ~0x3Fu) | b.g().below(b.g().one_in(2) ? 64 : 12));
        b.text(reg_name(int(c)));
    } else {
        b.text("#" + std::to_string(c ? c : 8));
    }
    b.keep(int(dn));
    b.text("," + reg_name(int(dn)));
    b.out().words[0] = uint16_t(0xE000 | c << 9 | left << 8 | s << 6 | by_register << 5 | k << 3 | dn);
    return true;
}

bool shift_memory(Builder& b)
{
    static const char* const kinds[4] = {"AS", "LS", "ROX", "RO"};
    const uint32_t k = b.g().below(4), left = b.g().below(2);
    b.text(std::string(kinds[k]) + (left ? "L" : "R") + ".W ");
    // In memory the 68000 shifts words only, by one bit, so there is neither a size nor a count to
    // encode.
    const auto dst = operand(b, ALTERABLE_MEMORY, 2);
    if (!dst)
        return false;
    b.out().words[0] = uint16_t(0xE0C0 | k << 9 | left << 8 | *dst);
    return true;
}

bool bit_operation(Builder& b)
{
    static const char* const names[4] = {"BTST", "BCHG", "BCLR", "BSET"};
    const uint32_t op = b.g().below(4);
    const bool dynamic = b.g().one_in(2);
    b.text(std::string(names[op]) + " ");
    const int dn = int(b.g().below(8));
    if (dynamic) {
        b.keep(dn);
        b.text(reg_name(dn) + ",");
    } else {
        // Numbers above 31 are included now and then; the processor takes them modulo 32 for a
        // data register and modulo 8 for a memory byte. The number's word must go in before the
        // operand's own extension words.
        const uint32_t number = b.g().below(b.g().one_in(4) ? 256 : 32);
        b.word(number);
        b.text("#" + std::to_string(number) + ",");
    }
    // BTST only reads, so it may also look at PC-relative operands and, with the bit number in a
    // register, at an immediate.
    uint32_t allowed = op == 0 ? DATA : DATA_ALTERABLE;
    if (!dynamic)
        allowed &= ~bit(IMM);
    const auto dst = operand(b, allowed, 1);
    if (!dst)
        return false;
    b.out().words[0] = uint16_t((dynamic ? 0x0100 | dn << 9 : 0x0800) | op << 6 | *dst);
    return true;
}

bool move_peripheral(Builder& b)
{
    const uint32_t opmode = 4 + b.g().below(4);   // word to Dn, long to Dn, word from Dn, long from Dn
    const int dn = int(b.g().below(8)), an = int(b.g().below(8));
    b.keep(dn);
    const bool to_memory = opmode >= 6;
    const char* size = (opmode & 1) ? ".L " : ".W ";
    b.text(std::string("MOVEP") + size + (to_memory ? reg_name(dn) + "," : ""));
    // Size 1 permits odd addresses, as MOVEP moves single bytes. It touches every second byte, up
    // to 6 past the address for a long, which the margin in in_data() covers. The returned field
    // is not used, since the opcode carries just the register number.
    if (!b.ea(DISP, an, 1, Use::Data))
        return false;
    if (!to_memory)
        b.text("," + reg_name(dn));
    b.out().words[0] = uint16_t(0x0108 | dn << 9 | opmode << 6 | an);
    return true;
}

bool load_address(Builder& b)
{
    const bool push = b.g().one_in(2);
    const int an = int(b.g().below(8));
    b.text(push ? "PEA " : "LEA ");
    // Nothing is accessed at the computed address, so Use::Address sets no range limits. The data
    // register mode has to stay out: with it, 0x4840 is SWAP.
    const auto src = operand(b, CONTROL, 4, Use::Address);
    if (!src)
        return false;
    if (!push)
        b.text("," + reg_name(8 + an));
    b.out().words[0] = uint16_t(push ? 0x4840 | *src : 0x41C0 | an << 9 | *src);
    return true;
}

bool move(Builder& b)
{
    static const uint32_t size_codes[3] = {1, 3, 2};   // byte, word, long
    const uint32_t s = b.g().below(3);
    const int size = size_of_code(s);
    const bool to_address = s > 0 && b.g().one_in(5);
    b.text(std::string(to_address ? "MOVEA" : "MOVE") + size_suffix(size) + " ");
    // The source goes first because its extension words come first and its register step is
    // visible to the destination, as in MOVE.L (A0)+,(A0)+.
    const auto src = operand(b, size == 1 ? DATA : ALL, size);
    if (!src)
        return false;
    b.text(",");
    uint32_t dst_field;
    if (to_address) {
        const int an = int(b.g().below(8));
        b.ea(AREG, an, size, Use::Data);
        dst_field = 1 << 3 | an;
    } else {
        const auto dst = operand(b, DATA_ALTERABLE, size);
        if (!dst)
            return false;
        dst_field = *dst;
    }
    // MOVE stores its destination with register and mode swapped: register in bits 11 to 9, mode
    // in bits 8 to 6. For (A2) the field 0x12 becomes 2 << 9 | 2 << 6 = 0x480, so MOVE.W D1,(A2)
    // is 0x3000 | 0x480 | 1 = 0x3481.
    const uint32_t dst = (dst_field & 7) << 9 | (dst_field >> 3) << 6;
    b.out().words[0] = uint16_t(size_codes[s] << 12 | dst | *src);
    return true;
}

bool move_quick(Builder& b)
{
    const uint32_t dn = b.g().below(8), v = b.g().bits32() & 0xFF;
    b.text("MOVEQ #" + hex(v) + "," + reg_name(int(dn)));
    b.out().words[0] = uint16_t(0x7000 | dn << 9 | v);
    return true;
}

// A word source operand, which give() sets to the value the instruction should find: a register's low word, the
// immediate, or the word in memory (a PC-relative word is code and stays as it is).
struct WordSource {
    Mode mode;
    int n;
    uint32_t address = 0;
    uint32_t field = 0;
};

// Keeps the mode, register and address of the operand along with its field, so that give() can
// find it again.
std::optional<WordSource> word_source(Builder& b, uint32_t allowed)
{
    WordSource source{pick_mode(b.g(), allowed), int(b.g().below(8))};
    const auto field = b.ea(source.mode, source.n, 2, Use::Data, &source.address);
    if (!field)
        return std::nullopt;
    source.field = *field;
    return source;
}

void give(Builder& b, const WordSource& source, uint32_t value)
{
    // The value must fit in 16 bits. An immediate is patched as the last word added so far, so
    // give() has to be called before the emitter adds any other word.
    if (source.mode == DREG)
        b.set_value(source.n, (b.reg(source.n) & 0xFFFF0000) | value);
    else if (source.mode == IMM)
        b.out().words[b.out().length - 1] = uint16_t(value);
    else if (source.mode != PCDISP && source.mode != PCINDEX)
        b.poke_operand(source.address, 2, value);
}

bool multiply_divide(Builder& b)
{
    static const struct { const char* name; uint16_t opcode; bool divide; } ops[] = {
        {"MULU", 0xC0C0, false}, {"MULS", 0xC1C0, false}, {"DIVU", 0x80C0, true}, {"DIVS", 0x81C0, true}};
    const auto& op = ops[b.g().below(4)];
    const int dn = int(b.g().below(8));
    b.text(std::string(op.name) + ".W ");
    const auto src = word_source(b, DATA);
    if (!src)
        return false;
    b.keep(dn);
    b.text("," + reg_name(dn));
    if (op.divide && b.g().one_in(4)) {
        // Divisors of 0 and -1, and the dividend that overflows with -1, now and then.
        give(b, *src, b.g().one_in(2) ? 0 : 0xFFFF);
        // This request is dropped when the source address is built on Dn, so the overflowing pair
        // is not certain to appear.
        if (b.g().one_in(2))
            b.set_value(dn, 0x80000000);
    }
    b.out().words[0] = uint16_t(op.opcode | dn << 9 | src->field);
    return true;
}

bool extended_arith(Builder& b)
{
    static const struct { const char* name; uint16_t opcode; bool sized, decimal; } ops[] = {
        {"ADDX", 0xD100, true, false}, {"SUBX", 0x9100, true, false}, {"ABCD", 0xC100, false, true}, {"SBCD", 0x8100, false, true}};
    const auto& op = ops[b.g().below(4)];
    const uint32_t s = op.sized ? b.g().below(3) : 0;
    const int size = size_of_code(s);
    const int rx = int(b.g().below(8)), ry = int(b.g().below(8));
    const bool memory = b.g().one_in(2);
    b.text(std::string(op.name) + (op.sized ? size_suffix(size) : "") + " ");
    if (memory) {
        uint32_t src = 0, dst = 0;
        // The source is decremented first. If both operands name the same register, cur_ makes the
        // second address one step lower than the first.
        if (!b.ea(PREDEC, ry, size, Use::Data, &src))
            return false;
        b.text(",");
        if (!b.ea(PREDEC, rx, size, Use::Data, &dst))
            return false;
        if (op.decimal && !b.g().one_in(4)) {
            b.poke_operand(src, 1, bcd_byte(b.g()));
            b.poke_operand(dst, 1, bcd_byte(b.g()));
        }
        // Both bytes are read back after both writes, because two different registers may point at
        // the same byte and the second write then decides.
        if (op.decimal) {
            b.decimal_operand(b.peek8(src));
            b.decimal_operand(b.peek8(dst));
        }
    } else {
        b.keep(ry);
        b.keep(rx);
        if (op.decimal && !b.g().one_in(4)) {
            b.set_value(ry, (b.reg(ry) & ~0xFFu) | bcd_byte(b.g()));
            b.set_value(rx, (b.reg(rx) & ~0xFFu) | bcd_byte(b.g()));
        }
        // Read after both assignments, since rx and ry may be the same register.
        if (op.decimal) {
            b.decimal_operand(b.reg(ry));
            b.decimal_operand(b.reg(rx));
        }
        b.text(reg_name(ry) + "," + reg_name(rx));
    }
    // Bit 3 selects the memory form; the first register named in the text, ry, goes in the low
    // bits.
    b.out().words[0] = uint16_t(op.opcode | rx << 9 | s << 6 | (memory ? 8 : 0) | ry);
    return true;
}

bool compare_memory(Builder& b)
{
    const uint32_t s = b.g().below(3);
    const int size = size_of_code(s);
    const int ax = int(b.g().below(8)), ay = int(b.g().below(8));
    b.text(std::string("CMPM") + size_suffix(size) + " ");
    // The field returned is not needed, as CMPM has (An)+ fixed in its opcode. With one register
    // for both operands, the second is read one step after the first.
    if (!b.ea(POSTINC, ay, size, Use::Data))
        return false;
    b.text(",");
    if (!b.ea(POSTINC, ax, size, Use::Data))
        return false;
    b.out().words[0] = uint16_t(0xB108 | ax << 9 | s << 6 | ay);
    return true;
}

// The table gives each kind's opcode and the offsets that turn the three-bit numbers into data or
// address registers. A7 can take part and end up holding anything; keep_in() brings the stacks
// back into range before the next instruction.
bool exchange(Builder& b)
{
    static const struct { uint16_t opcode; int x, y; } kinds[] = {{0xC140, 0, 0}, {0xC148, 8, 8}, {0xC188, 0, 8}};
    const auto& k = kinds[b.g().below(3)];
    const int x = int(b.g().below(8)), y = int(b.g().below(8));
    b.text("EXG " + reg_name(k.x + x) + "," + reg_name(k.y + y));
    b.out().words[0] = uint16_t(k.opcode | x << 9 | y);
    return true;
}

bool register_only(Builder& b)
{
    static const struct { const char* name; uint16_t opcode; } ops[] = {{"SWAP", 0x4840}, {"EXT.W", 0x4880}, {"EXT.L", 0x48C0}};
    const auto& op = ops[b.g().below(3)];
    const uint32_t dn = b.g().below(8);
    b.text(std::string(op.name) + " " + reg_name(int(dn)));
    b.out().words[0] = uint16_t(op.opcode | dn);
    return true;
}

bool control(Builder& b)
{
    switch (b.g().below(7)) {
    case 0: b.text("NOP"); b.out().words[0] = 0x4E71; return true;
    case 1: b.text("TRAPV"); b.out().words[0] = 0x4E76; return true;
    case 2: b.text("ILLEGAL"); b.out().words[0] = 0x4AFC; return true;
    case 3: {
        const uint32_t n = b.g().below(16);
        b.text("TRAP #" + std::to_string(n));
        b.out().words[0] = uint16_t(0x4E40 | n);
        return true;
    }
    case 4: {
        // Any word on line A or line F raises that line's own exception, so the low 12 bits are
        // free.
        const uint32_t w = 0xA000 | (b.g().bits32() & 0xFFF);
        b.text("line A " + hex(w));
        b.out().words[0] = uint16_t(w);
        return true;
    }
    case 5: {
        const uint32_t w = 0xF000 | (b.g().bits32() & 0xFFF);
        b.text("line F " + hex(w));
        b.out().words[0] = uint16_t(w);
        return true;
    }
    default: {
        // RESET goes on with the opcode after it in the fast core; a NOP follows it.
        b.text("RESET; NOP");
        b.out().words[0] = 0x4E70;
        b.word(0x4E71);
        // RESET is privileged: in user mode it traps and the NOP behind it isn't reached, so the
        // instruction is marked as running on only in supervisor mode.
        b.out().runs_on = b.r().supervisor();
        return true;
    }
    }
}

bool user_stack_move(Builder& b)
{
    const bool to_usp = b.g().one_in(2);
    const int an = int(b.g().below(8));
    // Mostly loads an even address well inside the user stack. A7 is left out because set_value()
    // would not refuse to change it.
    if (to_usp && an != 7 && !b.g().one_in(8))
        b.set_value(8 + an, USER_STACK_BEGIN + 0x200 + (b.g().below(USER_STACK_END - USER_STACK_BEGIN - 0x400) & ~1u));
    b.text(to_usp ? "MOVE " + reg_name(8 + an) + ",USP" : "MOVE USP," + reg_name(8 + an));
    b.out().words[0] = uint16_t((to_usp ? 0x4E60 : 0x4E68) | an);
    return true;
}

bool link_unlink(Builder& b)
{
    const int an = int(b.g().below(8));
    const uint32_t sp = b.r().a[7];
    if (b.g().one_in(2)) {
        // An even frame size from 0 to 126, negated and cut to a word: a draw of 5 gives -10,
        // stored as 0xFFF6.
        const uint32_t d = -(b.g().below(0x40) * 2) & 0xFFFF;
        b.text("LINK " + reg_name(8 + an) + ",#" + hex(d));
        b.out().words[0] = uint16_t(0x4E50 | an);
        b.word(d);
        return true;
    }
    // The frame pointer points at a saved long in the stack; for A7 that long is a stack address.
    const uint32_t stack_begin = b.r().supervisor() ? SUPERVISOR_STACK_BEGIN : USER_STACK_BEGIN;
    const uint32_t frame = stack_begin + 0x200 + (b.g().below(0xC00) & ~1u);
    // UNLK copies An to the stack pointer and then pops An. With A7 the popped long itself becomes
    // the stack pointer, so the long at the present stack top is set to an even address in the
    // same stack.
    if (an == 7) {
        b.poke32(sp, stack_begin + 0x200 + (b.g().below(0xC00) & ~1u));
    } else {
        b.set_value(8 + an, frame);
        // Half the time the saved frame pointer points 0x10 bytes further up the stack, as in a
        // chain of frames; otherwise it is any long.
        b.poke32(frame, b.g().one_in(2) ? frame + 0x10 : b.g().bits32());
    }
    b.text("UNLK " + reg_name(8 + an));
    b.out().words[0] = uint16_t(0x4E58 | an);
    return true;
}

bool status_move(Builder& b)
{
    switch (b.g().below(5)) {
    case 0:
    case 1: {
        // MOVE from CCR is a 68010 instruction: an illegal one on the 68000.
        const bool from_ccr = b.g().one_in(4);
        b.text(from_ccr ? "MOVE CCR," : "MOVE SR,");
        const auto dst = operand(b, DATA_ALTERABLE, 2);
        if (!dst)
            return false;
        b.out().words[0] = uint16_t((from_ccr ? 0x42C0 : 0x40C0) | *dst);
        return true;
    }
    default: {
        const bool to_sr = b.g().one_in(2);
        b.text("MOVE ");
        const auto src = word_source(b, DATA);
        if (!src)
            return false;
        // Left to chance, the loaded word would clear S half the time and could set T. A
        // PC-relative source stays as it is, since give() doesn't touch code.
        give(b, *src, random_sr(b.g()));
        b.text(to_sr ? ",SR" : ",CCR");
        b.out().words[0] = uint16_t((to_sr ? 0x46C0 : 0x44C0) | src->field);
        return true;
    }
    }
}

bool status_immediate(Builder& b)
{
    static const struct { const char* name; uint16_t opcode; } ops[] = {
        {"ORI", 0x003C}, {"ANDI", 0x023C}, {"EORI", 0x0A3C}, {"ORI", 0x007C}, {"ANDI", 0x027C}, {"EORI", 0x0A7C}, {"STOP", 0x4E72}};
    const uint32_t which = b.g().below(7);
    const auto& op = ops[which];
    // The first three entries change CCR and take a byte. The rest, STOP among them, take a word
    // that acts on or becomes the whole status register.
    uint32_t value = which < 3 ? b.g().bits32() & 0xFF : random_sr(b.g());
    if (which == 4)
        value |= b.g().bits32() & 0xFFFF & ~0x8000u;   // ANDI keeps a bit only where both have it
    b.text(std::string(op.name) + " #" + hex(value) + (which < 3 ? ",CCR" : which < 6 ? ",SR" : ""));
    b.out().words[0] = op.opcode;
    b.word(value);
    return true;
}

bool check_bound(Builder& b)
{
    const int dn = int(b.g().below(8));
    b.text("CHK.W ");
    const auto src = operand(b, DATA, 2);
    if (!src)
        return false;
    b.keep(dn);
    // Half the time the low word of Dn is set, to a value below 0x100 in two cases of three, so
    // that CHK also finds values within bounds. The other case is any word, negative ones
    // included.
    if (b.g().one_in(2))
        b.set_value(dn, (b.reg(dn) & 0xFFFF0000) | (b.g().below(3) == 0 ? 0xFFFF & b.g().bits32() : b.g().below(0x100)));
    b.text("," + reg_name(dn));
    b.out().words[0] = uint16_t(0x4180 | dn << 9 | *src);
    return true;
}

bool branch(Builder& b)
{
    static const char* const names[16] = {"BRA", "BSR", "BHI", "BLS", "BCC", "BCS", "BNE", "BEQ",
                                          "BVC", "BVS", "BPL", "BMI", "BGE", "BLT", "BGT", "BLE"};
    const uint32_t cc = b.g().below(16);
    // Both forms count their displacement from the address after the opcode word. A BRA.S at
    // 0x1000 with displacement 0x10 goes to 0x1012 and encodes as 0x6010.
    const uint32_t from = b.out().address + 2;
    b.text(names[cc]);
    if (b.g().one_in(64)) {
        // Displacement byte 0xFF, a branch by -1 on the 68000; not counted as a jump to an odd target, since the
        // general core reads the byte as the 32-bit form.
        b.text(".S -1");
        b.out().words[0] = uint16_t(0x60FF | cc << 8);
        return true;
    }
    const bool shortform = b.g().one_in(2);
    const int32_t reach = shortform ? 128 : 32768;
    int32_t d = 0;
    for (int attempt = 0; attempt < 16; attempt++) {
        d = int32_t(b.g().below(uint32_t(2 * reach))) - reach;
        // About one displacement in 32 is made odd, for a branch to an odd address.
        d = b.g().one_in(32) ? d | 1 : d & ~1;
        // In the short form a displacement byte of 0 announces a word displacement, and 0xFF is
        // the special case handled above, so neither may come from this loop.
        if ((shortform && (d == 0 || d == -1)) || !in_code((from + uint32_t(d)) & ~1u))
            continue;
        b.out().jumps = true;
        b.out().target = from + uint32_t(d);
        b.text((shortform ? ".S " : ".W ") + hex(b.out().target));
        if (shortform) {
            b.out().words[0] = uint16_t(0x6000 | cc << 8 | (uint32_t(d) & 0xFF));
        } else {
            b.out().words[0] = uint16_t(0x6000 | cc << 8);
            b.word(uint32_t(d));
        }
        return true;
    }
    return false;
}

bool decrement_branch(Builder& b)
{
    static const char* const names[16] = {"DBT", "DBF", "DBHI", "DBLS", "DBCC", "DBCS", "DBNE", "DBEQ",
                                          "DBVC", "DBVS", "DBPL", "DBMI", "DBGE", "DBLT", "DBGT", "DBLE"};
    const uint32_t cc = b.g().below(16), dn = b.g().below(8);
    const uint32_t from = b.out().address + 2;
    // Clears the low word of the counter, or all of it but bit 0. DBcc counts in the low word and
    // falls through when it passes from 0 to -1, which a random count would hardly ever show.
    if (b.g().one_in(3))
        b.set_value(int(dn), b.reg(int(dn)) & (b.g().one_in(2) ? 0xFFFF0000 : 0xFFFF0001));
    b.keep(int(dn));
    for (int attempt = 0; attempt < 16; attempt++) {
        // These displacements are even without exception, and the target must lie in code even
        // though the branch may not be taken.
        const int32_t d = (int32_t(b.g().below(65536)) - 32768) & ~1;
        if (!in_code(from + uint32_t(d)))
            continue;
        b.text(std::string(names[cc]) + " " + reg_name(int(dn)) + "," + hex(from + uint32_t(d)));
        b.out().words[0] = uint16_t(0x50C8 | cc << 8 | dn);
        b.word(uint32_t(d));
        return true;
    }
    return false;
}

bool jump(Builder& b)
{
    const bool subroutine = b.g().one_in(2);
    b.text(subroutine ? "JSR " : "JMP ");
    uint32_t target = 0;
    // Use::Jump makes ea() aim at code and keep the top byte clear. The address it reports may be
    // odd, and is passed on as the target unchanged.
    const auto dst = operand(b, CONTROL, 4, Use::Jump, &target);
    if (!dst)
        return false;
    b.out().jumps = true;
    b.out().target = target;
    b.out().words[0] = uint16_t((subroutine ? 0x4E80 : 0x4EC0) | *dst);
    return true;
}

bool return_from(Builder& b)
{
    // The return address is planted on the active stack before the instruction runs. RTS pops a
    // long; RTR and RTE pop a word for the flags or status register first, so their return address
    // lies at sp + 2.
    const uint32_t sp = b.r().a[7];
    const uint32_t target = b.code_target();
    b.out().jumps = true;
    b.out().target = target;
    switch (b.g().below(3)) {
    case 0:
        b.poke32(sp, target);
        b.text("RTS");
        b.out().words[0] = 0x4E75;
        return true;
    case 1:
        b.poke16(sp, uint16_t(b.g().bits32()));
        b.poke32(sp + 2, target);
        b.text("RTR");
        b.out().words[0] = 0x4E77;
        return true;
    default:
        b.poke16(sp, uint16_t(random_sr(b.g())));
        b.poke32(sp + 2, target);
        b.text("RTE");
        b.out().words[0] = 0x4E73;
        return true;
    }
}

bool move_multiple(Builder& b)
{
    const bool to_memory = b.g().one_in(2);
    const bool whole = b.g().one_in(2);
    // One time in four a single register is moved; otherwise any set, possibly an empty one.
    const uint32_t mask = b.g().one_in(4) ? 1u << b.g().below(16) : b.g().bits32() & 0xFFFF;
    b.text(std::string("MOVEM") + (whole ? ".L " : ".W ") + (to_memory ? hex(mask) + "," : ""));
    // The register mask directly follows the opcode, so it must be added before the operand's
    // extension words, and PC-relative operands count from the word after it.
    b.word(mask);
    const uint32_t modes = to_memory ? CONTROL_ALTERABLE | bit(PREDEC) : CONTROL | bit(POSTINC);
    // Only the first element is checked against the window; the rest of the transfer relies on the
    // 0x40 margin in in_data().
    const auto ea = operand(b, modes, whole ? 4 : 2);
    if (!ea)
        return false;
    if (!to_memory)
        b.text("," + hex(mask));
    b.out().words[0] = uint16_t((to_memory ? 0x4880 : 0x4C80) | (whole ? 0x40 : 0) | *ea);
    return true;
}

// Encodings the 68000 leaves undefined that the fast core serves as instructions.
bool served_by_fast_core(Builder& b)
{
    // n and m fill the register and count fields of the cases below, several of which name an
    // address register at a size or in a place the 68000 doesn't allow.
    const uint32_t n = b.g().below(8), m = b.g().below(8);
    switch (b.g().below(6)) {
    case 0: {
        b.text("MOVE.B " + reg_name(8 + int(n)) + ",");
        const auto dst = operand(b, DATA_ALTERABLE, 1);
        if (!dst)
            return false;
        // Byte MOVE with an address register as source, a pairing move() leaves out. The
        // destination field is swapped in the same way as there.
        b.out().words[0] = uint16_t(0x1000 | (*dst & 7) << 9 | (*dst >> 3) << 6 | 8 | n);
        return true;
    }
    case 1: {
        const bool sub = b.g().one_in(2);
        b.text(std::string(sub ? "SUBQ.B #" : "ADDQ.B #") + std::to_string(m ? m : 8) + "," + reg_name(8 + int(n)));
        b.out().words[0] = uint16_t(0x5008 | m << 9 | (sub ? 0x100 : 0) | n);
        return true;
    }
    case 2:
        b.text("CMP.B " + reg_name(8 + int(n)) + "," + reg_name(int(m)));
        b.out().words[0] = uint16_t(0xB008 | m << 9 | n);
        return true;
    case 3:
        b.text("EXT.L " + reg_name(int(n)) + " (0x49C0)");
        b.out().words[0] = uint16_t(0x49C0 | n);
        return true;
    case 4: {
        const bool whole = b.g().one_in(2);
        b.text(std::string(whole ? "TST.L " : "TST.W ") + reg_name(8 + int(n)));
        b.out().words[0] = uint16_t((whole ? 0x4A88 : 0x4A48) | n);
        return true;
    }
    default: {
        const uint32_t v = b.g().bits32() & 0xFF;
        b.text("MOVEQ #" + hex(v) + "," + reg_name(int(n)) + " (bit 8 set)");
        b.out().words[0] = uint16_t(0x7100 | n << 9 | v);
        return true;
    }
    }
}

// An opcode word the fast core gives its illegal-instruction handler (the 68010 and 68020 additions, the undefined
// sizes and modes), with random words behind it: the general core's 68000 model must refuse it too.
bool undefined_encoding(Builder& b)
{
    // The fast core's jump table decides: a word counts as undefined when its entry is the same as
    // that of ILLEGAL, 0x4AFC. Lines A and F are passed over because they have exceptions of their
    // own. The table must be filled before this runs.
    uint32_t w;
    do {
        w = b.g().bits32() & 0xFFFF;
    } while ((w >> 12) == 0xA || (w >> 12) == 0xF || m68000_jump_table[w] != m68000_jump_table[0x4AFC]);
    b.text("undefined " + hex(w));
    b.out().words[0] = uint16_t(w);
    for (int i = 0; i < 4; i++)
        b.word(b.g().bits32());
    return true;
}

// Weights roughly follow how often programs use each group.
const Form forms[] = {
    {"arithmetic to a register", 12, arith_to_register},
    {"arithmetic to memory", 6, arith_to_memory},
    {"address arithmetic", 4, address_arith},
    {"immediate arithmetic", 6, immediate},
    {"quick arithmetic", 5, quick},
    {"single operand", 7, single_operand},
    {"set on condition", 2, set_on_condition},
    {"shift a register", 6, shift_register},
    {"shift memory", 2, shift_memory},
    {"bit operation", 4, bit_operation},
    {"MOVEP", 1, move_peripheral},
    {"LEA, PEA", 2, load_address},
    {"MOVE", 16, move},
    {"MOVEQ", 2, move_quick},
    {"multiply, divide", 4, multiply_divide},
    {"extended arithmetic", 4, extended_arith},
    {"CMPM", 1, compare_memory},
    {"EXG", 1, exchange},
    {"register only", 2, register_only},
    {"control and traps", 2, control},
    {"MOVE USP", 1, user_stack_move},
    {"LINK, UNLK", 2, link_unlink},
    {"status register moves", 2, status_move},
    {"status register immediates", 2, status_immediate},
    {"CHK", 2, check_bound},
    {"branches", 5, branch},
    {"DBcc", 2, decrement_branch},
    {"JMP, JSR", 2, jump},
    {"returns", 2, return_from},
    {"MOVEM", 3, move_multiple},
    {"undefined encodings the fast core serves", 1, served_by_fast_core},
    {"undefined encodings", 1, undefined_encoding},
};

int total_weight()
{
    int total = 0;
    for (const Form& f : forms)
        total += f.weight;
    return total;
}

uint32_t interesting_value(M68kStreamGenerator& g)
{
    static const uint32_t values[] = {0, 1, 0xFFFFFFFF, 0x80000000, 0x7FFFFFFF, 0x8000, 0xFFFF, 0x80, 0x7F, 0x10000};
    // Half the values sit at the edges of byte, word and long arithmetic. The others are shifted
    // right by 0 to 31 bits, so small magnitudes turn up as well: a shift of 24 leaves at most
    // 0xFF.
    return g.one_in(2) ? values[g.below(std::size(values))] : g.bits32() >> g.below(32);
}

void keep_in(uint32_t& sp, uint32_t begin, uint32_t end, M68kStreamGenerator& g)
{
    // A pointer that is even and at least 0x200 from both ends is left alone, so pushes and pops
    // carry over between instructions. Anything else is replaced by an even address inside those
    // limits.
    if (sp < begin + 0x200 || sp > end - 0x200 || (sp & 1))
        sp = begin + 0x200 + (g.below(end - begin - 0x400) & ~1u);
}

} // namespace

// Must run once before the first next(). It points the 256 vectors, four bytes each from address
// 0, at their handlers, so that any exception goes to a known place.
void M68kStreamGenerator::start(M68kCorePair& pair, M68kRegisters& r)
{
    for (uint32_t v = 0; v < 256; v++)
        pair.poke32(4 * v, handler_address(v));
    r = M68kRegisters{};
    for (uint32_t& d : r.d)
        d = interesting_value(*this);
    for (int n = 0; n < 7; n++)
        r.a[n] = bits32();
    // Supervisor mode with interrupt mask 7, trace off and flags clear.
    r.sr = 0x2700;
    r.usp = USER_STACK_BEGIN + 0x800;
    r.ssp = SUPERVISOR_STACK_BEGIN + 0x800;
    r.select_stack();
    r.pc = CODE_BEGIN;
}

// Expects in r the state the last instruction left and turns it into the state for the next one.
// The returned instruction is already in memory at r.pc.
M68kInstruction M68kStreamGenerator::next(M68kCorePair& pair, M68kRegisters& r)
{
    // Both stacks inside their windows, the PC in code, and now and then a fresh register value.
    keep_in(r.usp, USER_STACK_BEGIN, USER_STACK_END, *this);
    keep_in(r.ssp, SUPERVISOR_STACK_BEGIN, SUPERVISOR_STACK_END, *this);
    r.select_stack();
    // A PC at a handler's address is kept, so the stream goes on there after an exception. An odd
    // PC or one outside the code is moved to a random even address, drawn again until it also
    // misses the handlers.
    while ((!in_code(r.pc) && !is_handler_address(r.pc)) || (r.pc & 1))
        r.pc = CODE_BEGIN + (below(CODE_END - CODE_BEGIN - 0x20) & ~1u);
    // Without this a STOP would end the stream.
    r.stopped = false;
    r.sr &= 0xA71F;   // bits 14, 12 and 11, which only the fast core keeps, do not carry over from an SR load
    if (one_in(8))
        r.d[below(8)] = interesting_value(*this);
    // A7 is not drawn here, as the stack pointer is governed by the ranges above.
    if (one_in(16))
        r.a[below(7)] = bits32();

    static const int weights = total_weight();
    for (;;) {
        // Each attempt starts from a fresh copy, so a failed one leaves r untouched. Writes to
        // memory are not undone, so an emitter should poke only once nothing in it can fail any
        // more, as those above do.
        M68kRegisters trial = r;
        M68kInstruction out;
        out.address = trial.pc;
        int pick = int(below(uint32_t(weights)));
        const Form* form = forms;
        // Walks the table, subtracting weights until the draw falls inside an entry. With weights
        // 12, 6, 4 a draw of 15 passes the first entry, leaves 3 and selects the second.
        while (pick >= form->weight)
            pick -= (form++)->weight;
        Builder b(*this, pair, trial, out);
        if (!form->emit(b))
            continue;
        trial.select_stack();
        r = trial;
        // The words go in after the emitter's pokes, so an operand or stack write that hit the
        // same addresses can't damage the instruction.
        for (int i = 0; i < out.length; i++)
            pair.poke16(out.address + 2 * uint32_t(i), out.words[i]);
        return out;
    }
}
