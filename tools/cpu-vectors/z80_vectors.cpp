// The Z80 adapter of the vector runner: loads a test's state into the core, runs one instruction through the
// real memory system, compares registers, flags, memory and port writes with the recorded final state.
#include "vector_cpu.h"

#include "cpu/z80/z80.h"
#include "flat_machine.h"

#include <cstdio>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

FlatMachine machine;

struct PortAccess {
    uint32_t port;
    uint8_t value;
    bool operator==(const PortAccess&) const = default;
};
std::vector<PortAccess> port_reads;    // values the test's port reads return, in order
std::vector<PortAccess> port_writes;   // what the instruction wrote
size_t next_port_read;

uint8_t vector_port_read(uint16_t port)
{
    for (size_t i = next_port_read; i < port_reads.size(); ++i)
        if (port_reads[i].port == port) {
            next_port_read = i + 1;
            return port_reads[i].value;
        }
    return 0xFF;
}

void vector_port_write(uint16_t port, uint8_t value) { port_writes.push_back({port, value}); }

// A 16-bit register of the test state and the core register that holds it.
struct PairField {
    const char* name;
    int reg;
};
const PairField pair_fields[] = {{"pc", Z80_IFREG_PC},   {"sp", Z80_IFREG_SP},   {"ix", Z80_IFREG_IX},
                                 {"iy", Z80_IFREG_IY},   {"af_", Z80_IFREG_AF2}, {"bc_", Z80_IFREG_BC2},
                                 {"de_", Z80_IFREG_DE2}, {"hl_", Z80_IFREG_HL2}};

struct ByteField {
    const char* name;
    int reg;
    int shift;   // the byte's position in the register
};
const ByteField byte_fields[] = {{"a", Z80_IFREG_AF, 8}, {"f", Z80_IFREG_AF, 0}, {"b", Z80_IFREG_BC, 8},
                                 {"c", Z80_IFREG_BC, 0}, {"d", Z80_IFREG_DE, 8}, {"e", Z80_IFREG_DE, 0},
                                 {"h", Z80_IFREG_HL, 8}, {"l", Z80_IFREG_HL, 0}, {"i", Z80_IFREG_I, 0},
                                 {"r", Z80_IFREG_R, 0},  {"im", Z80_IFREG_IM, 0}, {"iff1", Z80_IFREG_IFF1, 0},
                                 {"iff2", Z80_IFREG_IFF2, 0}};

// The vectors' wz (MEMPTR), q, p and ei are internal latches of the chip that this core does not keep: they
// are not compared. Everything else is, flag bits 5 and 3 and the cycle count included.

// The index forms of DD and FD (the byte after the prefix); every other byte is passed on to the unprefixed
// instruction.
#define Z80_INDEX_FORMS "09|19|21|22|23|24|25|26|29|2A|2B|2C|2D|2E|34|35|36|39|4[456CDE]|5[456CDE]|6.|" \
                        "7[0-57CDE]|[89AB][456CDE]|E[1359]|F9"

// Where this core's rules differ from the chip the vectors were recorded on: one row per difference. A row
// names the instructions (their vector names), the field, and the value its rule fixes instead of the chip's:
// the chip's with some bits not compared (flag bits the core computes by another rule), one refresh more, PC one
// less, or PC and R past the one-byte instruction EI runs in its step. A row holds only for the tests its
// condition picks.
enum class Adjust {
    IgnoreBits,        // the row's bits are not compared
    PlusOneRefresh,    // R: the chip's + 1 in its low 7 bits
    PcMinusOne,        // PC: the chip's - 1
    PastFollowingNop,  // PC and R: the chip's + 1, where the byte at the chip's final PC is a NOP
};
enum class Condition {
    Always,
    Iff1Clear,   // the test starts with IFF1 clear
    Repeating,   // the chip's final PC is its initial PC: the instruction repeats
};
struct KnownDifference {
    const char* instructions;   // regular expression over the vector name without its serial number
    const char* field;
    Adjust adjust;
    unsigned ignored_bits;      // IgnoreBits only
    Condition condition;
    const char* reason;
};
const KnownDifference known_differences[] = {
    {"(DD |FD )?(37|3F)", "f", Adjust::IgnoreBits, 0x28, Condition::Always,
     "SCF and CCF take flag bits 5 and 3 from A alone; the chip also mixes in the flags of the instruction before"},
    {"CB [4-7].", "f", Adjust::IgnoreBits, 0x28, Condition::Always,
     "BIT n takes flag bits 5 and 3 from the tested bit; the chip takes them from the operand, or for (HL) from "
     "its internal address latch"},
    {"ED (A2|A3|AA|AB|B2|B3|BA|BB)", "f", Adjust::IgnoreBits, 0x04, Condition::Always,
     "INI, IND, OUTI, OUTD and their repeats compute P/V from the core's three parity tables"},
    {"ED (A3|AB|B3|BB)", "f", Adjust::IgnoreBits, 0x11, Condition::Always,
     "OUTI, OUTD, OTIR and OTDR set H and C from C + 1 or C - 1 plus the byte; the chip uses L after the step"},
    {"ED (B0|B1|B8|B9)", "f", Adjust::IgnoreBits, 0x28, Condition::Repeating,
     "a repeating LDIR/LDDR/CPIR/CPDR pass keeps the flags of its single form; the chip takes bits 5 and 3 "
     "from the PC when it repeats"},
    {"ED (B2|B3|BA|BB)", "f", Adjust::IgnoreBits, 0x14 | 0x28, Condition::Repeating,
     "a repeating INIR/INDR/OTIR/OTDR pass keeps the flags of its single form; the chip recomputes H, P/V and "
     "bits 5 and 3 when it repeats"},
    {"(DD |FD )?76", "pc", Adjust::PcMinusOne, 0, Condition::Always,
     "HALT keeps PC on the HALT byte and executes it again; the chip steps past it"},
    {"(DD |FD )?FB", "pc", Adjust::PastFollowingNop, 0, Condition::Iff1Clear,
     "EI with IFF1 clear runs the following instruction in the same step"},
    {"(DD |FD )?FB", "r", Adjust::PastFollowingNop, 0, Condition::Iff1Clear,
     "EI with IFF1 clear runs the following instruction in the same step, its fetch counted"},
    {"ED (4D|5D|6D|7D)", "iff1", Adjust::IgnoreBits, 0xFF, Condition::Always,
     "RETI leaves IFF1 alone; the chip copies IFF2 into it as RETN does"},
    {"DD (09|19|21|22|23|24|25|26|29|2A|2B|2C|2D|2E|34|35|36|39|4[456CDE]|5[456CDE]|6[0-35-9A-CEF]|7[0-57CDE]|"
     "[89AB][456CDE]|CB .*|E[1359]|F9)",
     "r", Adjust::PlusOneRefresh, 0, Condition::Always,
     "every index form counts one refresh more than the chip (DD 64 and DD 6D excepted)"},
    {"FD (" Z80_INDEX_FORMS "|CB .*)", "r", Adjust::PlusOneRefresh, 0, Condition::Always,
     "every index form counts one refresh more than the chip, FD 64 and FD 6D included"},
};
std::vector<long> known_difference_uses;   // per row: tests whose compared field it turned

// Where this core's cycle counts differ from the chip's: one row per cost rule of the core.
enum class CostRule {
    PassOnWithoutBaseCost,     // the chip's count less the unprefixed cost of the byte after the prefix
    FixedCost,                 // the row's cycles
    WithFollowingInstruction,  // the chip's count plus the unprefixed cost of the byte at the chip's final PC
};
struct CostDifference {
    const char* instructions;   // as in KnownDifference
    CostRule rule;
    int cycles;                 // FixedCost only
    Condition condition;
    const char* reason;
};
const CostDifference cost_differences[] = {
    {"(DD|FD) (?!(" Z80_INDEX_FORMS ")$)..", CostRule::PassOnWithoutBaseCost, 0, Condition::Always,
     "a prefix before an opcode without an index form costs 4 in all: the unprefixed instruction runs without "
     "its own unprefixed cost, only what it adds itself (a taken branch)"},
    {"(DD|FD) (24|25|26|2C|2D|2E|4[45CD]|5[45CD]|6[0-57-9A-DF]|7[CD]|[89AB][45CD])", CostRule::FixedCost, 9, Condition::Always,
     "every form on IXh or IXl (IYh, IYl) costs 9, LD IXh,n and LD IXl,n included"},
    {"ED (45|4D|55|5D|65|6D|75|7D)", CostRule::FixedCost, 8, Condition::Always, "RETN and RETI and their mirrors cost 8"},
    {"(DD |FD )?FB", CostRule::WithFollowingInstruction, 0, Condition::Iff1Clear,
     "EI with IFF1 clear runs the following instruction in the same step and charges it"},
};
#undef Z80_INDEX_FORMS

template <class Row> struct Compiled {
    std::regex instructions;
    const Row* row;
};
std::vector<Compiled<KnownDifference>> compiled_differences;
std::vector<Compiled<CostDifference>> compiled_costs;
std::vector<long> cost_rule_uses;   // per cost row: mismatches it explained

template <class Row> void compile(const Row* rows, size_t count, std::vector<Compiled<Row>>& out)
{
    for (size_t i = 0; i < count; ++i)
        out.push_back({std::regex(rows[i].instructions), &rows[i]});
}

bool condition_holds(Condition condition, const JsonValue& test)
{
    switch (condition) {
    case Condition::Always: return true;
    case Condition::Iff1Clear: return test["initial"]["iff1"].as_u32() == 0;
    case Condition::Repeating: return test["final"]["pc"].as_u32() == test["initial"]["pc"].as_u32();
    }
    return false;
}

// The rows that apply to one vector: its instruction matches and the row's condition holds.
template <class Row> std::vector<const Row*> rows_for(const std::vector<Compiled<Row>>& table, const JsonValue& test)
{
    const std::string& vector_name = test["name"].as_string();
    const std::string instruction = vector_name.substr(0, vector_name.find_last_of(' '));
    std::vector<const Row*> rows;
    for (const Compiled<Row>& entry : table)
        if (condition_holds(entry.row->condition, test) && std::regex_match(instruction, entry.instructions))
            rows.push_back(entry.row);
    return rows;
}

// The count the core must give for a test: the chip's, turned by the cost rules that apply.
int expected_cycles(const JsonValue& test, const std::vector<const CostDifference*>& rows)
{
    const uint8_t* unprefixed = z80_default_cycles[Z80_CYCLES_MAIN];
    int cycles = test["cycles"].as_int();
    for (const CostDifference* row : rows) {
        switch (row->rule) {
        case CostRule::PassOnWithoutBaseCost:
            cycles -= unprefixed[std::stoul(test["name"].as_string().substr(3, 2), nullptr, 16)];
            break;
        case CostRule::FixedCost: cycles = row->cycles; break;
        case CostRule::WithFollowingInstruction:
            cycles += unprefixed[machine.peek(test["final"]["pc"].as_u32())];
            break;
        }
    }
    return cycles;
}

std::string hex(unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof(text), "0x%X", value);
    return text;
}

void load_state(const JsonValue& state)
{
    z80_reset(nullptr);
    for (const JsonValue& cell : state["ram"].items())
        machine.poke(cell[0].as_u32(), static_cast<uint8_t>(cell[1].as_u32()));
    unsigned pairs[Z80_IFREG_HL2 + 1] = {};
    for (const ByteField& field : byte_fields)
        if (field.reg <= Z80_IFREG_HL2)
            pairs[field.reg] |= state[field.name].as_u32() << field.shift;
        else
            z80_set_reg(field.reg, state[field.name].as_u32());
    for (int reg : {Z80_IFREG_AF, Z80_IFREG_BC, Z80_IFREG_DE, Z80_IFREG_HL})
        z80_set_reg(reg, pairs[reg]);
    for (const PairField& field : pair_fields)
        z80_set_reg(field.reg, state[field.name].as_u32());
    z80_set_reg(CPUREG_PC, state["pc"].as_u32());
}

// Compares one field against the value the known differences fix (the chip's where none applies).
bool field_matches(const char* name, unsigned actual, unsigned expected, const JsonValue& state,
                   const std::vector<const KnownDifference*>& rows)
{
    unsigned ignored = 0;
    for (const KnownDifference* row : rows) {
        if (std::string(row->field) != name)
            continue;
        ++known_difference_uses[static_cast<size_t>(row - known_differences)];
        switch (row->adjust) {
        case Adjust::IgnoreBits: ignored |= row->ignored_bits; break;
        case Adjust::PlusOneRefresh: expected = (expected & 0x80) | ((expected + 1) & 0x7F); break;
        case Adjust::PcMinusOne: expected = (expected - 1) & 0xFFFF; break;
        case Adjust::PastFollowingNop:
            if (machine.peek(state["pc"].as_u32()) != 0x00)
                return false;   // the rule covers a NOP after EI alone
            expected = std::string(name) == "r" ? (expected & 0x80) | ((expected + 1) & 0x7F) : (expected + 1) & 0xFFFF;
            break;
        }
    }
    return (actual & ~ignored) == (expected & ~ignored);
}

// First difference between the core and the recorded final state, or an empty string.
std::string compare_state(const JsonValue& state, const std::vector<const KnownDifference*>& rows)
{
    for (const PairField& field : pair_fields) {
        const unsigned expected = state[field.name].as_u32(), actual = z80_get_reg(field.reg);
        if (!field_matches(field.name, actual, expected, state, rows))
            return std::string(field.name) + " " + hex(actual) + " expected " + hex(expected);
    }
    for (const ByteField& field : byte_fields) {
        const unsigned expected = state[field.name].as_u32();
        const unsigned actual = (z80_get_reg(field.reg) >> field.shift) & 0xFF;
        if (!field_matches(field.name, actual, expected, state, rows))
            return std::string(field.name) + " " + hex(actual) + " expected " + hex(expected);
    }
    for (const JsonValue& cell : state["ram"].items()) {
        const unsigned expected = cell[1].as_u32(), actual = machine.peek(cell[0].as_u32());
        if (expected != actual)
            return "ram[" + hex(cell[0].as_u32()) + "] " + hex(actual) + " expected " + hex(expected);
    }
    return {};
}

bool start(std::string& error)
{
    if (!machine.start(CPU_Z80, error))
        return false;
    machine.activate();   // kept active: the adapter calls straight into the core
    compile(known_differences, std::size(known_differences), compiled_differences);
    compile(cost_differences, std::size(cost_differences), compiled_costs);
    cost_rule_uses.assign(std::size(cost_differences), 0);
    known_difference_uses.assign(std::size(known_differences), 0);
    machine.port_read = vector_port_read;
    machine.port_write = vector_port_write;
    return true;
}

VectorResult run(const JsonValue& test)
{
    port_reads.clear();
    port_writes.clear();
    next_port_read = 0;
    std::vector<PortAccess> expected_writes;
    for (const JsonValue& access : test["ports"].items()) {
        PortAccess entry{access[0].as_u32(), static_cast<uint8_t>(access[1].as_u32())};
        (access[2].as_string() == "r" ? port_reads : expected_writes).push_back(entry);
    }
    load_state(test["initial"]);
    const int used = z80_execute(1);

    VectorResult result;
    result.cycles_compared = true;
    result.cycles_match = used == test["cycles"].as_int();
    result.difference = compare_state(test["final"], rows_for(compiled_differences, test));
    if (result.difference.empty() && port_writes != expected_writes)
        result.difference = "port writes differ";
    // The cost rules that apply give the count; a rule that changes nothing for a test explains no mismatch.
    const std::vector<const CostDifference*> rules = rows_for(compiled_costs, test);
    const int expected = expected_cycles(test, rules);
    if (result.difference.empty() && used != expected)
        result.difference = "cycles " + std::to_string(used) + " expected " + std::to_string(expected);
    if (!result.cycles_match)
        for (const CostDifference* rule : rules)
            ++cost_rule_uses[static_cast<size_t>(rule - cost_differences)];
    result.verdict = result.difference.empty() ? VectorVerdict::Passed : VectorVerdict::Failed;
    // Clear what the test touched, so the next test starts from zeroed memory.
    for (const JsonValue& cell : test["final"]["ram"].items())
        machine.touch(cell[0].as_u32());
    machine.clear_touched();
    return result;
}

void stop()
{
    for (size_t i = 0; i < std::size(known_differences); ++i)
        if (known_difference_uses[i])
            std::printf("known difference (%ld tests, %s %s): %s\n", known_difference_uses[i],
                        known_differences[i].instructions, known_differences[i].field, known_differences[i].reason);
    for (size_t i = 0; i < std::size(cost_differences); ++i)
        if (cost_rule_uses[i])
            std::printf("cost rule (%ld cycle differences): %s\n", cost_rule_uses[i], cost_differences[i].reason);
    machine.deactivate();
    machine.stop();
}

} // namespace

const VectorCpu z80_vector_cpu = {"z80", start, run, stop};
