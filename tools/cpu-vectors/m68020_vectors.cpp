// Single-step vectors through the general 68000-family core set to its 68000 model.
#include "vector_cpu.h"

#include "cpu/m68000/m68kovik/m68kovik_state.h"
#include "flat_machine.h"
#include "m68k_initial_state.h"

#include <cstdio>
#include <cstring>

namespace {

FlatMachine machine;

uint32_t opcode_of(const JsonValue& test) { return test["initial"]["prefetch"][size_t(0)].as_u32(); }
// Whether the instruction ended in the handler of an exception vector: the final PC is the vector's content.
bool took_vector(const JsonValue& test, uint32_t vector)
{
    uint32_t handler = 0;
    for (uint32_t i = 0; i < 4; ++i) handler = handler << 8 | initial_byte(test, 4 * vector + i);
    return test["final"]["pc"].as_u32() == handler;
}
bool chk_trapped(const JsonValue& test) { return took_vector(test, 6); }
bool chk_in_range(const JsonValue& test) { return !chk_trapped(test); }

bool marked_address_error(const JsonValue& test)
{
    const JsonValue* marked = test.find("address_error");
    return marked && marked->as_bool();
}

bool divide_overflow(const JsonValue& test) { return test["final"]["sr"].as_u32() & 0x2; }

bool link_a7(const JsonValue& test) { return test["initial"]["prefetch"][size_t(0)].as_u32() == 0x4e57; }
bool stop_in_supervisor(const JsonValue& test) { return test["initial"]["sr"].as_u32() & 0x2000; }

uint32_t initial_sr(const JsonValue& test) { return test["initial"]["sr"].as_u32(); }

// ABCD, SBCD and NBCD by the core's decimal arithmetic on the recorded operands: the result byte and the SR
// with the X, N, Z and C it leaves.
struct DecimalOutcome {
    uint32_t result;
    uint32_t sr;
};
DecimalOutcome core_decimal(const JsonValue& test)
{
    const uint32_t op = opcode_of(test);
    const DecimalOperation o = decimal_operation(test);
    const uint32_t sr = initial_sr(test);
    const uint32_t x = (sr >> 4) & 1, s = o.source, d = o.destination;
    uint32_t r = d;
    bool carry = false, written = true, negative = false;
    if ((op & 0xffc0) == 0x4800) {   // NBCD
        const uint32_t t = 0x9a - x - d;
        if ((t & 0xff) == 0x9a) {
            written = false;   // nothing written, N set, C and X clear
            negative = true;
        } else {
            r = (t & 0x0f) == 0x0a ? ((t & 0xf0) + 0x10) & 0xff : t & 0xff;
            carry = true;
        }
    } else if ((op & 0xf000) == 0xc000) {   // ABCD
        uint32_t lo = (s & 0x0f) + (d & 0x0f) + x;
        if (lo > 9) lo += 6;
        r = lo + (s & 0xf0) + (d & 0xf0);
        carry = r > 0x99;
        if (carry) r -= 0xa0;
    } else {   // SBCD
        uint32_t lo = (d & 0x0f) - (s & 0x0f) - x;
        if (lo > 9) lo -= 6;
        r = lo + (d & 0xf0) - (s & 0xf0);
        carry = r > 0x99;
        if (carry) r += 0xa0;
    }
    r &= 0xff;
    if (written) negative = r & 0x80;
    const uint32_t z = written && r ? 0 : sr & 0x04;   // a non-zero result clears Z, nothing sets it
    return {r, (sr & ~0x1du) | (carry ? 0x11 : 0) | (negative ? 0x08 : 0) | z};
}
uint32_t core_decimal_sr(const JsonValue& test) { return core_decimal(test).sr; }
// NBCD of zero: the operand and X together are 0 modulo 256, the case in which the core writes nothing.
bool nbcd_of_zero(const JsonValue& test)
{
    const DecimalOperation o = decimal_operation(test);
    return ((o.destination + ((initial_sr(test) >> 4) & 1)) & 0xff) == 0;
}
// A stopped chip is recorded with the PC on the STOP; the core's is past the immediate word.
uint32_t pc_past_stop(const JsonValue& test) { return test["final"]["pc"].as_u32() + 4; }

// What a known difference's rule fixes in place of the recorded chip: SR bits (also in a stacked SR) and their
// value, the PC, the result byte of the decimal instructions, the long LINK A7 pushes.
struct Comparison {
    uint32_t sr_bits = 0;
    uint32_t (*sr_value)(const JsonValue& test) = nullptr;
    uint32_t (*pc_value)(const JsonValue& test) = nullptr;
    bool decimal_result = false;
    bool link_pushes_lowered_a7 = false;
};

// Where this core's rules differ from the recorded chip. A row applies to tests of its mnemonic ("*": every test)
// for which its condition holds (no condition: all of them); it skips the test, or compares what its rule gives.
struct KnownDifference {
    const char* mnemonic;
    bool (*applies)(const JsonValue& test);
    bool skip;
    Comparison rule;
    const char* reason;
};

constexpr Comparison kept(uint32_t bits) { return {.sr_bits = bits, .sr_value = initial_sr}; }
constexpr Comparison decimal_digits_above_9 = {.sr_bits = 0x001d, .sr_value = core_decimal_sr, .decimal_result = true};

const KnownDifference known_differences[] = {
    {"*", marked_address_error, true, {}, "address error: the core raises none, its bus splits odd accesses"},
    {"ABCD", nullptr, false, kept(0x0002), "V is undefined after decimal arithmetic; the core leaves it unchanged"},
    {"SBCD", nullptr, false, kept(0x0002), "V is undefined after decimal arithmetic; the core leaves it unchanged"},
    {"NBCD", nullptr, false, kept(0x0002), "V is undefined after decimal arithmetic; the core leaves it unchanged"},
    {"ABCD", decimal_operand_invalid, false, decimal_digits_above_9,
     "digits above 9: the result byte and X, N, Z, C follow the core's decimal arithmetic"},
    {"SBCD", decimal_operand_invalid, false, decimal_digits_above_9,
     "digits above 9: the result byte and X, N, Z, C follow the core's decimal arithmetic"},
    {"NBCD", decimal_operand_invalid, false, decimal_digits_above_9,
     "digits above 9: the result byte and X, N, Z, C follow the core's decimal arithmetic"},
    {"NBCD", nbcd_of_zero, false, {.sr_bits = 0x0008, .sr_value = core_decimal_sr},
     "NBCD of zero writes nothing and sets N by the core's rule; the chip's N follows the zero result"},
    {"CHK", nullptr, false, kept(0x0007), "Z, V and C are undefined after CHK; the core keeps them"},
    {"CHK", chk_in_range, false, kept(0x0008), "N is undefined when the register is in range; the core keeps it"},
    {"DIVS", divide_overflow, false, kept(0x000d), "N, Z and C are undefined on a division overflow; the core keeps them"},
    {"DIVU", divide_overflow, false, kept(0x000d), "N, Z and C are undefined on a division overflow; the core keeps them"},
    {"LINK", link_a7, false, {.link_pushes_lowered_a7 = true},
     "LINK A7 pushes the lowered A7 in this core, the chip the A7 before the push"},
    {"STOP", stop_in_supervisor, false, {.pc_value = pc_past_stop},
     "a stopped chip is recorded with PC on the STOP; the core's PC is past the immediate word, where an interrupt returns"},
};

long applied_by_row[sizeof known_differences / sizeof known_differences[0]] = {};

bool long_into_register(const JsonValue& test)
{
    const uint32_t op = opcode_of(test);
    const uint32_t group = op & 0xf1f0;   // register sources, modes 0 and 1
    return group == 0xd080 || group == 0x9080 || (op & 0xf1f8) == 0xc080 || (op & 0xf1f8) == 0x8080 ||
           group == 0xd1c0 || group == 0x91c0 || (op & 0xfff8) == 0x0280;
}
bool short_immediate_into_register(const JsonValue& test)
{
    const uint32_t op = opcode_of(test) & 0xf1ff;
    return op == 0xd03c || op == 0xd07c || op == 0x903c || op == 0x907c || op == 0xc03c || op == 0xc07c ||
           op == 0x803c || op == 0x807c || op == 0xd0fc || op == 0x90fc;
}
bool addq_word_to_address_register(const JsonValue& test) { return (opcode_of(test) & 0xf1f8) == 0x5048; }
bool bit_below_16_of_a_register(const JsonValue& test)
{
    const uint32_t op = opcode_of(test);
    if ((op & 0x38) != 0) return false;
    const uint32_t bit = (op & 0x100) ? initial_register(test, false, (op >> 9) & 7)
                                      : test["initial"]["prefetch"][size_t(1)].as_u32();
    return (bit & 31) < 16;
}
bool btst_register_on_immediate(const JsonValue& test) { return (opcode_of(test) & 0xf1ff) == 0x013c; }
bool byte_branch(const JsonValue& test) { return (opcode_of(test) & 0xff) != 0 && (opcode_of(test) & 0x0f00) >= 0x0200; }
bool dbf_branches(const JsonValue& test)
{
    return (opcode_of(test) & 0xfff8) == 0x51c8 && test["final"]["pc"].as_u32() != test["initial"]["pc"].as_u32() + 4;
}
bool jmp_indexed(const JsonValue& test) { return (opcode_of(test) & 0xfff8) == 0x4ef0; }
bool pea_indirect(const JsonValue& test) { return (opcode_of(test) & 0xfff8) == 0x4850; }
bool scc_register_set(const JsonValue& test)
{
    const JsonValue& final = test["final"];
    const uint32_t n = opcode_of(test) & 7;
    static const char* const names[8] = {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7"};
    return (opcode_of(test) & 0x38) == 0 && (final[names[n]].as_u32() & 0xff) == 0xff;
}
bool tas_memory(const JsonValue& test) { return (opcode_of(test) & 0x38) != 0; }

// The counts below are the core's rules for the 68000 model, written out here rather than read from the core's
// tables, so that a changed charge in a table shows as a failure.
int word_operand_time(uint32_t op)
{
    static const int by_mode[7] = {0, 0, 4, 4, 6, 8, 10};
    static const int by_mode_7_register[5] = {8, 12, 8, 10, 4};   // (xxx).W, (xxx).L, (d16,PC), (d8,PC,Xn), #imm
    const uint32_t mode = (op >> 3) & 7;
    return mode == 7 ? by_mode_7_register[op & 7] : by_mode[mode];
}
int trap_count(const JsonValue& test)
{
    const uint32_t op = opcode_of(test);
    if ((op & 0xfff0) == 0x4e40) return 4 + 34;
    if (op == 0x4e76) return took_vector(test, 7) ? 4 + 34 : 4;
    return 10 + word_operand_time(op) + (took_vector(test, 6) ? 40 : 0);   // CHK
}
int line_count(const JsonValue&) { return 4; }
int divide_count(const JsonValue& test)
{
    const uint32_t op = opcode_of(test);
    return ((op & 0x100) ? 158 : 140) + word_operand_time(op) + (took_vector(test, 5) ? 38 : 0);
}
int multiply_count(const JsonValue& test) { return 54 + word_operand_time(opcode_of(test)); }
// MOVEM's bases on the 68000 model, by direction, size and mode: (An), (An)+, -(An), (d16,An), (d8,An,Xn),
// (xxx).W, (xxx).L, (d16,PC), (d8,PC,Xn); 0 where the mode has no row.
int movem_base(uint32_t op)
{
    static const int bases[2][2][9] = {
        {{12, 0, 8, 16, 18, 16, 20, 0, 0}, {16, 0, 8, 20, 22, 20, 24, 0, 0}},       // registers to memory
        {{16, 12, 0, 20, 22, 20, 24, 16, 18}, {20, 12, 0, 24, 26, 24, 28, 20, 22}},  // memory to registers
    };
    const uint32_t mode = (op >> 3) & 7;
    const uint32_t index = mode < 7 ? mode - 2 : 5 + (op & 7);
    return index < 9 ? bases[(op >> 10) & 1][(op >> 6) & 1][index] : 0;
}
int movem_count(const JsonValue& test)
{
    const uint32_t op = opcode_of(test);
    const int count = __builtin_popcount(test["initial"]["prefetch"][size_t(1)].as_u32() & 0xffff);
    return movem_base(op) + count * ((op & 0x40) ? 8 : 4);
}
// STOP gives up the rest of the slice: the runner's slice of one cycle counts as used on top of the row's 4.
int stop_count(const JsonValue&) { return 4 + 1; }

// The classes of charge where this core's count differs from the recorded chip, each by the rule that gives the
// core's count: a fixed difference from the chip's count (delta, core minus chip), or a count computed by the rule.
// A cycle mismatch that no row explains fails the test.
struct ChargeClass {
    const char* mnemonic;
    bool (*applies)(const JsonValue& test);
    int delta;
    int (*core_count)(const JsonValue& test);
    const char* rule;
};

constexpr const char* long_register_rule = "long ADD, SUB, AND, OR, ANDI, ADDA, SUBA into a register from a register cost 6 (ANDI 14), the chip 8 (16)";
constexpr const char* immediate_rule = "byte and word ADD, SUB, AND, OR #imm,Dn and ADDA, SUBA.W #imm,An cost the row's 10 (12), 2 above the chip";
constexpr const char* bit_rule = "BCHG, BCLR, BSET on a data register cost the row's count whatever the bit; the chip takes 2 less below bit 16";
constexpr const char* exception_rule = "a trap costs the row plus the exception's count: TRAP and TRAPV 4 + 34, CHK 10 + operand + 40";
constexpr const char* divide_rule = "DIVU and DIVS cost a fixed 140 and 158 plus the operand (and 38 for a zero divide), not the chip's data-dependent time";
constexpr const char* multiply_rule = "MULU and MULS cost a fixed 54 plus the operand, not the chip's data-dependent time";

const ChargeClass charge_classes[] = {
    {"ADD", long_into_register, -2, nullptr, long_register_rule},
    {"SUB", long_into_register, -2, nullptr, long_register_rule},
    {"AND", long_into_register, -2, nullptr, long_register_rule},
    {"OR", long_into_register, -2, nullptr, long_register_rule},
    {"ADDA", long_into_register, -2, nullptr, long_register_rule},
    {"SUBA", long_into_register, -2, nullptr, long_register_rule},
    {"ADD", short_immediate_into_register, 2, nullptr, immediate_rule},
    {"SUB", short_immediate_into_register, 2, nullptr, immediate_rule},
    {"AND", short_immediate_into_register, 2, nullptr, immediate_rule},
    {"OR", short_immediate_into_register, 2, nullptr, immediate_rule},
    {"ADDA", short_immediate_into_register, 2, nullptr, immediate_rule},
    {"SUBA", short_immediate_into_register, 2, nullptr, immediate_rule},
    {"ADD", addq_word_to_address_register, -4, nullptr, "ADDQ.W #q,An costs the row's 4, the chip 8"},
    {"BCHG", bit_below_16_of_a_register, 2, nullptr, bit_rule},
    {"BCLR", bit_below_16_of_a_register, 2, nullptr, bit_rule},
    {"BSET", bit_below_16_of_a_register, 2, nullptr, bit_rule},
    {"BTST", btst_register_on_immediate, -2, nullptr, "BTST Dn,#imm costs the row's 8, the chip 10"},
    {"Bcc", byte_branch, -2, nullptr, "Bcc with a byte displacement costs 8 taken and 6 not taken, 2 below the chip"},
    {"DBcc", dbf_branches, 4, nullptr, "DBF costs its row's 14 when it branches as when it runs out; the chip 10"},
    {"JMP", jmp_indexed, -2, nullptr, "JMP (d8,An,Xn) costs the row's 12, the chip 14"},
    {"PEA", pea_indirect, -2, nullptr, "PEA (An) costs the row's 10, the chip 12"},
    {"Scc", scc_register_set, -2, nullptr, "Scc Dn costs the row's 4 whatever the condition; the chip 6 when it sets"},
    {"TAS", tas_memory, 4, nullptr, "TAS on memory costs the row's count, 4 above the chip's read-modify-write"},
    {"STOP", nullptr, 0, stop_count, "STOP gives up the rest of the slice: the one-cycle slice counts on top of the row's 4"},
    {"TRAP", nullptr, 0, trap_count, exception_rule},
    {"TRAPV", nullptr, 0, trap_count, exception_rule},
    {"CHK", chk_trapped, 0, trap_count, exception_rule},
    {"ILLEGAL_LINEA", nullptr, 0, line_count, "line A and line F cost the exception's count alone, 4 on the 68000"},
    {"ILLEGAL_LINEF", nullptr, 0, line_count, "line A and line F cost the exception's count alone, 4 on the 68000"},
    {"DIVU", nullptr, 0, divide_count, divide_rule},
    {"DIVS", nullptr, 0, divide_count, divide_rule},
    {"MULU", nullptr, 0, multiply_count, multiply_rule},
    {"MULS", nullptr, 0, multiply_count, multiply_rule},
    {"MOVEM", nullptr, 0, movem_count, "MOVEM costs its row plus 4 per word register and 8 per long register"},
};

long explained_by_class[sizeof charge_classes / sizeof charge_classes[0]] = {};

// The row of the charge table that explains a cycle count the chip did not give; null when none does.
const ChargeClass* explaining_class(const std::string& mnemonic, const JsonValue& test, int used)
{
    const int chip = int(test["cycles"].as_u32());
    for (const ChargeClass& k : charge_classes) {
        if (mnemonic != k.mnemonic || (k.applies && !k.applies(test))) continue;
        if (k.core_count ? used == k.core_count(test) : used - chip == k.delta) return &k;
    }
    return nullptr;
}

std::string mnemonic_of(const std::string& name)
{
    // Test names read "NNN MNEMONIC.size operands ..."
    size_t start = name.find(' ');
    if (start == std::string::npos) return {};
    ++start;
    size_t end = name.find_first_of(" .", start);
    return name.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool start(std::string& error)
{
    if (!machine.start(CPU_68020, error)) return false;
    machine.reset();
    machine.activate();   // the context stays live in the core for the whole run
    m68k_select_model(M68K_TYPE_68000);
    return true;
}

void load_state(const JsonValue& s)
{
    M68kCpuState& c = m68k_cpu;
    static const char* const dnames[8] = {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7"};
    static const char* const anames[7] = {"a0", "a1", "a2", "a3", "a4", "a5", "a6"};
    for (int i = 0; i < 8; ++i) c.dar[i] = s[dnames[i]].as_u32();
    for (int i = 0; i < 7; ++i) c.dar[8 + i] = s[anames[i]].as_u32();
    uint32_t sr = s["sr"].as_u32();
    c.sp_slots[0] = s["usp"].as_u32();
    c.sp_slots[4] = s["ssp"].as_u32();
    c.flag_s = (sr & 0x2000) ? 4 : 0;
    c.flag_m = 0;
    c.dar[15] = c.flag_s ? c.sp_slots[4] : c.sp_slots[0];
    m68k_set_sr_no_interrupt(sr);
    c.pc = s["pc"].as_u32();
    c.pref_addr = 1;   // never a block address, so the first fetch refills
    c.int_level = 0;
    c.int_cycles = 0;
    c.stopped = 0;
    c.vbr = 0;
    for (const JsonValue& pair : s["ram"].items())
        machine.poke(pair[0].as_u32(), uint8_t(pair[1].as_u32()));
}

// What the rules of the known differences that apply to a test give in place of the record.
struct Expected {
    uint32_t sr_bits = 0;
    uint32_t sr_value = 0;
    uint32_t (*pc_value)(const JsonValue& test) = nullptr;
    bool decimal_result = false;
    bool link_pushes_lowered_a7 = false;
};

// Compares the core's state with the recorded final state, as the rules amend it; empty when they agree.
std::string compare(const JsonValue& test, const Expected& rules)
{
    const JsonValue& final = test["final"];
    M68kCpuState& c = m68k_cpu;
    char text[96];
    auto differ = [&](const char* field, uint32_t want, uint32_t got) {
        std::snprintf(text, sizeof text, "%s: expected 0x%08x, got 0x%08x", field, unsigned(want), unsigned(got));
        return std::string(text);
    };
    DecimalDestination where{};
    uint32_t decimal_result = 0;
    if (rules.decimal_result) {
        where = decimal_operation(test).where;
        decimal_result = core_decimal(test).result;
    }
    static const char* const names[15] = {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7",
                                          "a0", "a1", "a2", "a3", "a4", "a5", "a6"};
    for (uint32_t i = 0; i < 15; ++i) {
        uint32_t want = final[names[i]].as_u32();
        if (rules.decimal_result && where.in_register && where.where == i) want = (want & ~0xffu) | decimal_result;
        if (want != c.dar[i]) return differ(names[i], want, c.dar[i]);
    }
    uint32_t usp = c.flag_s ? c.sp_slots[0] : c.dar[15];
    uint32_t ssp = c.flag_s ? c.dar[15] : c.sp_slots[4];
    if (final["usp"].as_u32() != usp) return differ("usp", final["usp"].as_u32(), usp);
    if (final["ssp"].as_u32() != ssp) return differ("ssp", final["ssp"].as_u32(), ssp);
    const uint32_t sr = m68k_get_sr();
    const uint32_t want_sr = (final["sr"].as_u32() & ~rules.sr_bits) | (rules.sr_value & rules.sr_bits);
    if (want_sr != sr) return differ("sr", want_sr, sr);
    const uint32_t want_pc = rules.pc_value ? rules.pc_value(test) : final["pc"].as_u32();
    if (want_pc != c.pc) return differ("pc", want_pc, c.pc);
    const uint32_t lowered_a7 = initial_register(test, true, 7) - 4;
    const uint32_t pushed = lowered_a7 & 0xffffff;
    // The low byte of the SR a trap stacks carries the condition codes.
    const bool stacked_sr = took_vector(test, 5) || took_vector(test, 6);
    for (const JsonValue& pair : final["ram"].items()) {
        const uint32_t a = pair[0].as_u32();
        uint32_t want = pair[1].as_u32(), got = machine.peek(a);
        const uint32_t in_push = (a - pushed) & 0xffffff;
        if (rules.link_pushes_lowered_a7 && in_push < 4) want = (lowered_a7 >> (24 - 8 * in_push)) & 0xff;
        if (rules.decimal_result && !where.in_register && a == where.where) want = decimal_result;
        if (stacked_sr && a == ((ssp + 1) & 0xffffff)) want = (want & ~rules.sr_bits) | (rules.sr_value & rules.sr_bits & 0xff);
        if (want != got) {
            char field[24];
            std::snprintf(field, sizeof field, "ram[0x%06x]", unsigned(a));
            return differ(field, want, got);
        }
    }
    return {};
}

VectorResult run(const JsonValue& test)
{
    const JsonValue& initial = test["initial"];
    std::string mnemonic = mnemonic_of(test["name"].as_string());
    for (size_t i = 0; i < sizeof known_differences / sizeof known_differences[0]; ++i) {
        const KnownDifference& d = known_differences[i];
        if (d.skip && (!std::strcmp(d.mnemonic, "*") || mnemonic == d.mnemonic) && (!d.applies || d.applies(test))) {
            ++applied_by_row[i];
            return {VectorVerdict::Skipped, d.reason, false, false};
        }
    }

    machine.clear_touched();
    load_state(initial);
    int used = m68k_execute(1);
    for (const JsonValue& pair : test["final"]["ram"].items()) machine.touch(pair[0].as_u32());

    Expected rules;
    for (size_t i = 0; i < sizeof known_differences / sizeof known_differences[0]; ++i) {
        const KnownDifference& d = known_differences[i];
        if (d.skip || mnemonic != d.mnemonic || (d.applies && !d.applies(test))) continue;
        ++applied_by_row[i];
        const Comparison& r = d.rule;
        if (r.sr_bits) {
            rules.sr_value = (rules.sr_value & ~r.sr_bits) | (r.sr_value(test) & r.sr_bits);
            rules.sr_bits |= r.sr_bits;
        }
        if (r.pc_value) rules.pc_value = r.pc_value;
        rules.decimal_result |= r.decimal_result;
        rules.link_pushes_lowered_a7 |= r.link_pushes_lowered_a7;
    }
    VectorResult result;
    result.difference = compare(test, rules);
    result.cycles_compared = true;
    const int chip_cycles = int(test["cycles"].as_u32());
    result.cycles_match = used == chip_cycles;
    if (result.difference.empty() && !result.cycles_match) {
        if (const ChargeClass* k = explaining_class(mnemonic, test, used)) {
            ++explained_by_class[k - charge_classes];
        } else {
            char text[64];
            std::snprintf(text, sizeof text, "cycles: expected %d, got %d", chip_cycles, used);
            result.difference = text;
        }
    }
    if (!result.difference.empty()) result.verdict = VectorVerdict::Failed;
    return result;
}

void stop()
{
    std::printf("tests under the known differences:\n");
    for (size_t i = 0; i < sizeof known_differences / sizeof known_differences[0]; ++i)
        if (applied_by_row[i])
            std::printf("  %s: %ld (%s)\n", known_differences[i].mnemonic, applied_by_row[i], known_differences[i].reason);
    long explained = 0;
    for (long n : explained_by_class) explained += n;
    std::printf("cycle mismatches explained by the charge classes: %ld\n", explained);
    for (size_t i = 0; i < sizeof charge_classes / sizeof charge_classes[0]; ++i)
        if (explained_by_class[i])
            std::printf("  %s: %ld (%s)\n", charge_classes[i].mnemonic, explained_by_class[i], charge_classes[i].rule);
    machine.deactivate();
    machine.stop();
}

} // namespace

const VectorCpu m68020_vector_cpu = {"68020", start, run, stop};
