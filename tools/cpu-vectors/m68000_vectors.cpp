// The fast 68000 core under the single-step vectors: load a test's state, run one instruction, compare.
#include "cpu/m68000/m68000_core.h"
#include "flat_machine.h"
#include "m68k_initial_state.h"
#include "vector_cpu.h"

#include <cstdio>
#include <algorithm>
#include <bit>
#include <iterator>
#include <cstring>
#include <string>

namespace {

// Where this core's rules differ from the chip the vectors were recorded on, one row each with its reason.
// A row applies to the tests of its instruction (the name's second word; "*" for all) whose opcode matches
// and, when it has one, whose condition holds. It skips the test, leaves SR bits or the long pushed below
// the initial A7 out of the comparison, or lets the core go on from STOP or RESET as its rules say.
enum class Rule { Skip, IgnoreSrBits, PcAfterStop, IgnorePushedLong, NextOpcodeRuns, IgnoreDecimalResult, IgnoreStackPointer };

struct KnownDifference {
    const char* instruction;
    uint16_t opcode_mask, opcode_match;
    bool (*applies)(const JsonValue& test);   // null: always
    Rule rule;
    uint32_t sr_ignored;
    const char* reason;
};

// Trace set before and clear after: on the chip an exception entry (or an SR load) cleared it.
bool trace_cleared(const JsonValue& test)
{
    return (test["initial"]["sr"].as_u32() & 0x8000) && !(test["final"]["sr"].as_u32() & 0x8000);
}
bool marked_address_error(const JsonValue& test) { return test["address_error"].as_bool(); }
bool divide_overflow(const JsonValue& test) { return test["final"]["sr"].as_u32() & 0x2; }
bool supervisor_mode(const JsonValue& test) { return test["initial"]["sr"].as_u32() & 0x2000; }
bool user_mode(const JsonValue& test) { return !supervisor_mode(test); }

constexpr uint32_t SR_UNUSED_BITS = 0x5800;   // SR bits 14, 12, 11
constexpr uint32_t SR_T = 0x8000, SR_X = 0x10, SR_N = 0x8, SR_Z = 0x4, SR_V = 0x2, SR_C = 0x1;

const KnownDifference known_differences[] = {
    {"*", 0, 0, trace_cleared, Rule::IgnoreSrBits, SR_T,
     "trace bit set: T has no effect in this core, and an exception entry leaves it as it was"},
    {"*", 0, 0, marked_address_error, Rule::Skip, 0,
     "address error: this core raises it only for odd jump targets, with a short frame, and not for data"},
    {"ANDItoSR", 0, 0, nullptr, Rule::IgnoreSrBits, SR_UNUSED_BITS, "SR bits 14, 12 and 11 are kept as written"},
    {"EORItoSR", 0, 0, nullptr, Rule::IgnoreSrBits, SR_UNUSED_BITS, "SR bits 14, 12 and 11 are kept as written"},
    {"ORItoSR", 0, 0, nullptr, Rule::IgnoreSrBits, SR_UNUSED_BITS, "SR bits 14, 12 and 11 are kept as written"},
    {"MOVEtoSR", 0, 0, nullptr, Rule::IgnoreSrBits, SR_UNUSED_BITS, "SR bits 14, 12 and 11 are kept as written"},
    {"RTE", 0, 0, nullptr, Rule::IgnoreSrBits, SR_UNUSED_BITS, "SR bits 14, 12 and 11 are kept as written"},
    {"STOP", 0, 0, nullptr, Rule::IgnoreSrBits, SR_UNUSED_BITS, "SR bits 14, 12 and 11 are kept as written"},
    {"ABCD", 0, 0, nullptr, Rule::IgnoreSrBits, SR_N | SR_V, "N is set to the decimal carry and V is kept"},
    {"SBCD", 0, 0, nullptr, Rule::IgnoreSrBits, SR_N | SR_V, "N is set to the decimal borrow and V is kept"},
    {"NBCD", 0, 0, nullptr, Rule::IgnoreSrBits, SR_V, "V (undefined in the manual) is kept"},
    {"SBCD", 0, 0, decimal_operand_invalid, Rule::IgnoreDecimalResult, SR_X | SR_N | SR_Z | SR_C,
     "a non-decimal digit: the destination byte and X, N, Z, C follow the core's decimal adjustment"},
    {"DIVU", 0, 0, divide_overflow, Rule::IgnoreSrBits, SR_N | SR_Z, "on overflow N and Z are kept"},
    {"DIVS", 0, 0, divide_overflow, Rule::IgnoreSrBits, SR_N | SR_Z, "on overflow N and Z are kept"},
    {"STOP", 0, 0, supervisor_mode, Rule::PcAfterStop, 0,
     "a stopped CPU's PC is past the immediate, where it resumes (the vectors record the STOP's address)"},
    {"RESET", 0, 0, supervisor_mode, Rule::NextOpcodeRuns, 0,
     "RESET goes on with the next opcode before the counter is tested: the runner puts a NOP there and takes "
     "the NOP's 2 bytes and 4 cycles off"},
    {"LINK", 0xFFFF, 0x4E57, nullptr, Rule::IgnorePushedLong, 0,
     "LINK A7 pushes the already decremented A7 (the chip pushes A7 as it was)"},
    {"UNLINK", 0xFFFF, 0x4E5F, nullptr, Rule::IgnoreStackPointer, 0, "UNLK A7 drops the long it reads and leaves A7 + 4"},
};

// Where this core's charge differs from the chip's count, one row per rule. A row applies to the tests of
// the instructions it names whose opcode matches and, when it has one, whose condition holds. A row with a
// charge function gives the core's charge outright (data-dependent rules); the other rows each add their
// difference to the chip's count. A test whose cycles differ from what its rows give fails, whether or not
// they differ from the chip.
struct ChargeClass {
    const char* instructions;   // space-separated instruction names of the vector files
    uint16_t opcode_mask, opcode_match;
    bool (*applies)(const JsonValue& test);            // null: always
    int difference;                                     // core minus chip, for rows without a charge function
    int (*charge)(const JsonValue& test, uint32_t opcode);
    const char* rule;
};

uint32_t mode_field(uint32_t opcode) { return (opcode >> 3) & 7; }
// 0-6 for the modes with a register, 7-11 for abs.W, abs.L, d16(PC), d8(PC,Xn), #imm.
uint32_t ea_mode(uint32_t opcode) { return mode_field(opcode) < 7 ? mode_field(opcode) : 7 + (opcode & 7); }
constexpr uint32_t MODE_DN = 0, MODE_AN = 1, MODE_PREDEC = 4, MODE_D8X = 6, MODE_IMM = 11;

// The published effective-address times, by ea_mode.
int ea_time(uint32_t mode, bool long_operand)
{
    static const int word[] = {0, 0, 4, 4, 6, 8, 10, 8, 12, 8, 10, 4};
    static const int longs[] = {0, 0, 8, 8, 10, 12, 14, 12, 16, 12, 14, 8};
    return mode < 12 ? (long_operand ? longs : word)[mode] : 0;
}

bool memory_operand(const JsonValue& test) { return mode_field(test["initial"]["prefetch"][0].as_u32()) >= 2; }
bool overflow_set(const JsonValue& test) { return test["initial"]["sr"].as_u32() & SR_V; }
// The instruction took an exception: a short frame lies below the initial supervisor stack pointer (which an
// (A7)+ or -(A7) operand may have moved by 2).
bool exception_taken(const JsonValue& test)
{
    const auto moved = static_cast<int32_t>(test["final"]["ssp"].as_u32() - test["initial"]["ssp"].as_u32());
    return (test["final"]["sr"].as_u32() & 0x2000) && moved <= -4;
}
// BCHG, BCLR, BSET on a data register with a bit number below 16 (the chip is 2 cycles faster there).
bool low_register_bit(const JsonValue& test)
{
    const uint32_t opcode = test["initial"]["prefetch"][0].as_u32();
    if (mode_field(opcode) != 0)
        return false;
    const uint32_t number = (opcode & 0x100) ? initial_register(test, false, (opcode >> 9) & 7)
                                             : test["initial"]["prefetch"][1].as_u32();
    return (number & 31) < 16;
}

// Multiply: a fixed 70 + ea (the immediate adds nothing).
int multiply_charge(const JsonValue&, uint32_t opcode)
{
    return 70 + (ea_mode(opcode) == MODE_IMM ? 0 : ea_time(ea_mode(opcode), false));
}
// Divide: a fixed 133 (DIVU) or 150 (DIVS) + ea, d8(An,Xn) counting 12; a zero divisor gives 95 or 112
// back and adds the exception entry's 42.
int divide_charge(const JsonValue& test, uint32_t opcode)
{
    const bool is_signed = opcode & 0x100;
    const int ea = ea_mode(opcode) == MODE_D8X ? 12 : ea_time(ea_mode(opcode), false);
    const int charge = (is_signed ? 150 : 133) + ea;
    return exception_taken(test) ? charge - (is_signed ? 112 : 95) + 42 : charge;
}
// CHK: 10 + ea (the immediate adds nothing), plus the exception entry's 44 when it traps.
int check_charge(const JsonValue& test, uint32_t opcode)
{
    return 10 + (ea_mode(opcode) == MODE_IMM ? 0 : ea_time(ea_mode(opcode), false)) + (exception_taken(test) ? 44 : 0);
}
// MOVEM: the form's base plus 4 per word or 8 per long register moved.
int movem_charge(const JsonValue& test, uint32_t opcode)
{
    static const int to_memory[] = {0, 0, 16, 0, 8, 24, 28, 24, 28};
    static const int to_registers[] = {0, 0, 16, 0, 0, 24, 28, 24, 28, 24, 26};
    const uint32_t mode = ea_mode(opcode);
    const int base = (opcode & 0x400) ? (mode < 11 ? to_registers[mode] : 0) : (mode < 9 ? to_memory[mode] : 0);
    const int registers = std::popcount(test["initial"]["prefetch"][1].as_u32() & 0xFFFF);
    return base + registers * ((opcode & 0x40) ? 8 : 4);
}
// JMP and LEA by mode ((An), d16(An), d8(An,Xn), abs.W, abs.L, d16(PC), d8(PC,Xn)); JSR and PEA cost 8 more.
int control_charge(uint32_t opcode, const int (&by_mode)[12])
{
    return by_mode[ea_mode(opcode) < 12 ? ea_mode(opcode) : 0];
}
constexpr int JUMP_CHARGES[12] = {0, 0, 16, 0, 0, 22, 28, 22, 26, 22, 24, 0};
constexpr int ADDRESS_CHARGES[12] = {0, 0, 12, 0, 0, 20, 26, 20, 24, 20, 22, 0};
int jump_charge(const JsonValue&, uint32_t opcode) { return control_charge(opcode, JUMP_CHARGES); }
int subroutine_charge(const JsonValue&, uint32_t opcode) { return control_charge(opcode, JUMP_CHARGES) + 8; }
int lea_charge(const JsonValue&, uint32_t opcode) { return control_charge(opcode, ADDRESS_CHARGES); }
int pea_charge(const JsonValue&, uint32_t opcode) { return control_charge(opcode, ADDRESS_CHARGES) + 8; }
// Exceptions at the core's count: the exception entry's 38 (published 34 for the whole exception), on top of
// what the raising instruction charges.
constexpr int ENTRY = 38;
int entry_only_charge(const JsonValue&, uint32_t) { return ENTRY; }
int trapv_charge(const JsonValue& test, uint32_t) { return 4 + (overflow_set(test) ? ENTRY : 0); }
// A privileged instruction in user mode: its own normal charge, then the privilege violation's entry.
int privileged_charge(const JsonValue&, uint32_t opcode)
{
    int own = 4;   // MOVE USP, STOP
    if ((opcode & 0xFFC0) == 0x46C0)   // MOVE to SR
        own = 12 + (ea_mode(opcode) == MODE_IMM ? 0 : ea_time(ea_mode(opcode), false));
    else if (opcode == 0x4E70)   // RESET
        own = 132;
    else if (opcode == 0x4E73 || (opcode & 0xF5FF) == 0x007C)   // RTE; ORI, ANDI, EORI to SR
        own = 20;
    return own + ENTRY;
}

const ChargeClass charge_classes[] = {
    {"MULU MULS", 0, 0, nullptr, 0, multiply_charge, "multiply at a fixed 70 + ea, not the chip's data-dependent time"},
    {"DIVU DIVS", 0, 0, nullptr, 0, divide_charge,
     "divide at a fixed 133 (DIVS 150) + ea with d8(An,Xn) at 12; by zero 38 + ea plus the entry's 42"},
    {"CHK", 0, 0, nullptr, 0, check_charge, "CHK costs 10 + ea, the immediate at no cost; a trap adds the entry's 44"},
    {"MOVEM.w MOVEM.l", 0, 0, nullptr, 0, movem_charge,
     "MOVEM costs its form's base (to memory (An) 16, -(An) 8, d16 and abs.W 24, d8 and abs.L 28; to registers "
     "(An) 16, (An)+ 0, d16, abs.W and d16(PC) 24, d8(PC) 26, d8 and abs.L 28) plus 4 (long 8) per register"},
    {"JMP", 0, 0, nullptr, 0, jump_charge, "JMP costs 16, 22, 28, 22, 26, 22, 24 by mode"},
    {"JSR", 0, 0, nullptr, 0, subroutine_charge, "JSR costs 8 more than JMP"},
    {"LEA", 0, 0, nullptr, 0, lea_charge, "LEA costs 12, 20, 26, 20, 24, 20, 22 by mode"},
    {"PEA", 0, 0, nullptr, 0, pea_charge, "PEA costs 8 more than LEA"},
    {"ILLEGAL_LINEA ILLEGAL_LINEF TRAP", 0, 0, nullptr, 0, entry_only_charge,
     "illegal, line A, line F and TRAP cost the exception entry's 38 only"},
    {"TRAPV", 0, 0, nullptr, 0, trapv_charge, "TRAPV costs 4, plus the entry's 38 when V is set"},
    {"ANDItoSR EORItoSR ORItoSR MOVEtoSR MOVEtoUSP MOVEfromUSP RESET STOP RTE", 0, 0, user_mode, 0, privileged_charge,
     "a privileged instruction in user mode costs its own charge plus the privilege violation's entry of 38"},
    {"OR.b OR.w AND.b AND.w SUB.b SUB.w ADD.b ADD.w CMP.b CMP.w ADDA.w SUBA.w CMPA.w MOVE.b MOVE.w MOVEA.w "
     "MOVEtoCCR MOVEtoSR",
     0x003F, 0x003C, nullptr, -4, nullptr, "an immediate source costs nothing beyond the base (published 4)"},
    {"OR.l AND.l SUB.l ADD.l ADDA.l SUBA.l", 0x003F, 0x003C, nullptr, -10, nullptr,
     "a long immediate source costs 6 in all (published 16)"},
    {"CMP.l CMPA.l MOVE.l MOVEA.l", 0x003F, 0x003C, nullptr, -8, nullptr,
     "a long immediate source costs nothing beyond the base (published 8)"},
    {"BTST", 0xF1FF, 0x013C, nullptr, -6, nullptr, "BTST Dn,#imm costs 4 (the chip takes 10)"},
    {"CMP.l", 0xF1F0, 0xB080, nullptr, 2, nullptr, "CMP.L from a register costs 8 (published 6)"},
    {"CMPA.l", 0xF1F0, 0xB1C0, nullptr, 2, nullptr, "CMPA.L from a register costs 8 (published 6)"},
    {"EOR.b EOR.w EOR.l", 0xF038, 0xB000, nullptr, 4, nullptr, "EOR to a data register costs 8, long 12 (published 4, 8)"},
    {"AND.l", 0xFFF8, 0x0280, nullptr, -2, nullptr, "ANDI.L #imm,Dn costs the published 14 (the chip takes 16)"},
    {"ADDA.w SUBA.w", 0, 0, nullptr, -4, nullptr, "ADDA.W and SUBA.W cost 4 + ea (published 8 + ea)"},
    {"CMPA.w", 0, 0, nullptr, -2, nullptr, "CMPA.W costs 4 + ea (published 6 + ea)"},
    {"NEGX.b NEGX.w NEG.b NEG.w NOT.b NOT.w CLR.b CLR.w", 0, 0, memory_operand, -4, nullptr,
     "NEGX, NEG, NOT and CLR on memory cost 4 + ea (published 8 + ea)"},
    {"NEGX.l NEG.l NOT.l CLR.l", 0, 0, memory_operand, -6, nullptr,
     "NEGX, NEG, NOT and CLR on memory cost 6 + ea for a long (published 12 + ea)"},
    {"TAS", 0, 0, memory_operand, 4, nullptr, "TAS on memory costs 14 + ea (published 10 + ea)"},
    {"MOVEP.w MOVEP.l", 0, 0, nullptr, 12, nullptr, "MOVEP costs 28, long 36 (published 16, 24)"},
    {"MOVE.b MOVE.w MOVE.l", 0x01C0, 0x0100, nullptr, 2, nullptr,
     "a -(An) destination of MOVE costs its full effective-address time (6, long 10)"},
    {"ASL.l", 0xFFF8, 0xE380, nullptr, -2, nullptr, "ASL.L #1 costs 8 (published 10)"},
    {"BCHG BCLR BSET", 0, 0, low_register_bit, 2, nullptr,
     "a bit operation on a data register costs the same whatever the bit number (the chip saves 2 below 16)"},
};

bool names_one_of(const char* list, const std::string& instruction)
{
    for (const char* p = list; *p;) {
        const char* end = std::strchr(p, ' ');
        const size_t length = end ? static_cast<size_t>(end - p) : std::strlen(p);
        if (instruction.size() == length && instruction.compare(0, length, p, length) == 0)
            return true;
        p += length + (end ? 1 : 0);
    }
    return false;
}

constexpr size_t CHARGE_CLASS_COUNT = sizeof charge_classes / sizeof charge_classes[0];
long explained_by_class[CHARGE_CLASS_COUNT] = {};
long explained_tests = 0;

// The core's charge for a test as the charge classes give it (the chip's count unless rows apply), and
// which rows gave it.
int expected_charge(const JsonValue& test, const std::string& instruction, uint32_t opcode, bool (&applied)[CHARGE_CLASS_COUNT])
{
    const int chip = static_cast<int>(test["cycles"].as_u32());
    int difference = 0;
    std::fill(std::begin(applied), std::end(applied), false);
    for (size_t i = 0; i < CHARGE_CLASS_COUNT; ++i) {
        const ChargeClass& row = charge_classes[i];
        if (!names_one_of(row.instructions, instruction) || (opcode & row.opcode_mask) != row.opcode_match)
            continue;
        if (row.applies && !row.applies(test))
            continue;
        applied[i] = true;
        if (row.charge)
            return row.charge(test, opcode);
        difference += row.difference;
    }
    return chip + difference;
}

FlatMachine machine;

bool start(std::string& error)
{
    if (!machine.start(CPU_68000, error))
        return false;
    machine.reset();
    machine.activate();   // the context stays live in the core for the whole run
    return true;
}

void stop()
{
    machine.deactivate();
    machine.stop();
    std::printf("cycle mismatches explained by the charge classes: %ld (by row; a test counts under each row it takes)\n",
                explained_tests);
    for (size_t i = 0; i < CHARGE_CLASS_COUNT; ++i)
        if (explained_by_class[i])
            std::printf("  %ld: %s\n", explained_by_class[i], charge_classes[i].rule);
}

void load_state(const JsonValue& state)
{
    using m68000::ctx;
    for (int i = 0; i < 8; ++i)
        ctx.d[i] = state[std::string("d") + char('0' + i)].as_u32();
    for (int i = 0; i < 7; ++i)
        ctx.a[i] = state[std::string("a") + char('0' + i)].as_u32();
    const uint32_t sr = state["sr"].as_u32();
    ctx.sr_high = (sr >> 8) & 0xFF;
    m68000::set_ccr(sr);
    if (sr & 0x2000) {
        ctx.a[7] = state["ssp"].as_u32();
        ctx.usp = state["usp"].as_u32();
    } else {
        ctx.a[7] = state["usp"].as_u32();
        ctx.isp = state["ssp"].as_u32();
    }
    ctx.pc = state["pc"].as_u32();
    ctx.irq_state = 0;
    ctx.halted = 0;
    ctx.vbr = 0;
    ctx.last_jump_target = 0;
    // The two prefetched words are the instruction's first words; the listed bytes then override them.
    const JsonValue& prefetch = state["prefetch"];
    for (size_t i = 0; i < prefetch.size(); ++i) {
        const uint32_t address = ctx.pc + 2 * static_cast<uint32_t>(i);
        machine.poke(address, static_cast<uint8_t>(prefetch[i].as_u32() >> 8));
        machine.poke(address + 1, static_cast<uint8_t>(prefetch[i].as_u32()));
    }
    for (const JsonValue& pair : state["ram"].items()) {
        const uint32_t address = pair[0].as_u32();
        machine.poke(address, static_cast<uint8_t>(pair[1].as_u32()));
    }
}

std::string hex(uint32_t v)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", v);
    return text;
}

// What the known differences of a test leave out of the comparison.
struct Leniency {
    uint32_t sr_ignored = 0;
    uint32_t pc_offset = 0;              // the core's PC is this far past the chip's
    uint32_t ignored_ram = 0;            // with ignored_bytes: RAM bytes left out
    uint32_t ignored_bytes = 0;
    int low_byte_ignored = -1;           // a data register whose low byte is left out
    bool stack_pointer_ignored = false;  // the active stack pointer
};

// The first differing field, or empty when all match.
std::string compare_state(const JsonValue& state, const Leniency& leniency)
{
    using m68000::ctx;
    auto differ = [](const std::string& name, uint32_t want, uint32_t got) {
        return name + ": expected " + hex(want) + ", got " + hex(got);
    };
    for (int i = 0; i < 8; ++i) {
        const std::string name = std::string("d") + char('0' + i);
        const uint32_t compared = i == leniency.low_byte_ignored ? 0xFFFFFF00 : 0xFFFFFFFF;
        if ((state[name].as_u32() & compared) != (ctx.d[i] & compared))
            return differ(name, state[name].as_u32(), ctx.d[i]);
    }
    for (int i = 0; i < 7; ++i) {
        const std::string name = std::string("a") + char('0' + i);
        if (state[name].as_u32() != ctx.a[i])
            return differ(name, state[name].as_u32(), ctx.a[i]);
    }
    const uint32_t sr = m68000_get_sr();
    const uint32_t want_sr = state["sr"].as_u32();
    if ((sr & ~leniency.sr_ignored) != (want_sr & ~leniency.sr_ignored))
        return differ("sr", want_sr, sr);
    const bool s = sr & 0x2000;
    const uint32_t ssp = s ? ctx.a[7] : ctx.isp;
    const uint32_t usp = s ? ctx.usp : ctx.a[7];
    if (state["ssp"].as_u32() != ssp && !(leniency.stack_pointer_ignored && s))
        return differ("ssp", state["ssp"].as_u32(), ssp);
    if (state["usp"].as_u32() != usp && !(leniency.stack_pointer_ignored && !s))
        return differ("usp", state["usp"].as_u32(), usp);
    // The core keeps the PC on the 24-bit address bus; the chip's register has all 32 bits.
    const uint32_t want_pc = state["pc"].as_u32() + leniency.pc_offset;
    if ((want_pc & 0xFFFFFF) != (ctx.pc & 0xFFFFFF))
        return differ("pc", want_pc, ctx.pc);
    for (const JsonValue& pair : state["ram"].items()) {
        const uint32_t address = pair[0].as_u32();
        if (((address - leniency.ignored_ram) & 0xFFFFFF) < leniency.ignored_bytes)
            continue;
        if (machine.peek(address) != pair[1].as_u32())
            return differ("ram[" + hex(address) + "]", pair[1].as_u32(), machine.peek(address));
    }
    return {};
}

bool names_instruction(const char* pattern, const std::string& instruction)
{
    return std::strcmp(pattern, "*") == 0 || instruction == pattern;
}

VectorResult run(const JsonValue& test)
{
    VectorResult result;
    const std::string name = test["name"].as_string();
    const size_t first_space = name.find(' ');
    const std::string instruction = name.substr(first_space + 1, name.find(' ', first_space + 1) - first_space - 1);
    const uint32_t opcode = test["initial"]["prefetch"][0].as_u32();
    Leniency leniency;
    int cycle_offset = 0;
    bool next_opcode_nop = false;
    for (const KnownDifference& row : known_differences) {
        if (!names_instruction(row.instruction, instruction) || (opcode & row.opcode_mask) != row.opcode_match)
            continue;
        if (row.applies && !row.applies(test))
            continue;
        if (row.rule == Rule::Skip)
            return {VectorVerdict::Skipped, row.reason, false, false};
        if (row.rule == Rule::PcAfterStop)
            leniency.pc_offset = 4;
        if (row.rule == Rule::IgnorePushedLong) {
            leniency.ignored_ram = initial_register(test, true, 7) - 4;
            leniency.ignored_bytes = 4;
        }
        if (row.rule == Rule::IgnoreDecimalResult) {
            const DecimalDestination destination = decimal_destination(test);
            if (destination.in_register) {
                leniency.low_byte_ignored = static_cast<int>(destination.where);
            } else {
                leniency.ignored_ram = destination.where;
                leniency.ignored_bytes = 1;
            }
        }
        leniency.stack_pointer_ignored |= row.rule == Rule::IgnoreStackPointer;
        next_opcode_nop |= row.rule == Rule::NextOpcodeRuns;
        leniency.sr_ignored |= row.sr_ignored;
    }

    machine.clear_touched();
    load_state(test["initial"]);
    for (const JsonValue& pair : test["final"]["ram"].items())
        machine.touch(pair[0].as_u32());
    const uint32_t next = m68000::ctx.pc + 2;
    const uint8_t next_bytes[2] = {machine.peek(next), machine.peek(next + 1)};
    if (next_opcode_nop) {
        machine.poke(next, 0x4E);
        machine.poke(next + 1, 0x71);
        leniency.pc_offset = 2;
        cycle_offset = 4;
    }

    const int cycles = m68000_execute(0) - cycle_offset;

    if (next_opcode_nop) {
        machine.poke(next, next_bytes[0]);
        machine.poke(next + 1, next_bytes[1]);
    }
    result.difference = compare_state(test["final"], leniency);
    const int chip_cycles = static_cast<int>(test["cycles"].as_u32());
    bool applied[CHARGE_CLASS_COUNT];
    const int expected_cycles = expected_charge(test, instruction, opcode, applied);
    if (result.difference.empty() && cycles != expected_cycles)
        result.difference = "cycles: expected " + std::to_string(expected_cycles) + " (the chip's " +
                            std::to_string(chip_cycles) + "), got " + std::to_string(cycles);
    result.verdict = result.difference.empty() ? VectorVerdict::Passed : VectorVerdict::Failed;
    result.cycles_compared = true;
    result.cycles_match = cycles == chip_cycles;
    if (cycles != chip_cycles && cycles == expected_cycles) {
        ++explained_tests;
        for (size_t i = 0; i < CHARGE_CLASS_COUNT; ++i)
            explained_by_class[i] += applied[i];
    }
    return result;
}

} // namespace

const VectorCpu m68000_vector_cpu = {"68000", start, run, stop};
