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
// the initial A7 out of the comparison, lets the core go on from STOP or RESET as its rules say, or
// compares what its rule gives in place of the chip's value: the decimal flags and result, UNLK A7's stack
// pointer, the stack pointers after an address error's short frame.
enum class Rule {
    Skip, IgnoreSrBits, PcAfterStop, IgnorePushedLong, NextOpcodeRuns, DecimalFlags, DecimalAdjustment, UnlinkA7,
    ShortAddressErrorFrame,
};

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

// The jumps, branches and returns whose only possible address error is an odd target (which this core takes
// too, with its short frame): those without a stack access, and the others while A7 is even.
constexpr const char* TARGET_CHECKED_INSTRUCTIONS[] = {"JMP", "Bcc", "DBcc", "JSR", "BSR", "RTS", "RTR", "RTE"};
bool reaches_the_stack(const std::string& instruction)
{
    return instruction != "JMP" && instruction != "Bcc" && instruction != "DBcc";
}
// How far the core's jump moves the stack in use before it takes the address error at the target: the push
// of JSR and BSR, the pops of the returns.
int32_t stack_step_before_target(const std::string& instruction)
{
    if (instruction == "JSR" || instruction == "BSR") return -4;
    if (instruction == "RTS") return 4;
    if (instruction == "RTR" || instruction == "RTE") return 6;
    return 0;
}
std::string instruction_of(const JsonValue& test)
{
    const std::string name = test["name"].as_string();
    const size_t first_space = name.find(' ');
    return name.substr(first_space + 1, name.find(' ', first_space + 1) - first_space - 1);
}
bool odd_target_error(const JsonValue& test)
{
    if (!marked_address_error(test))
        return false;
    const std::string instruction = instruction_of(test);
    if (std::find(std::begin(TARGET_CHECKED_INSTRUCTIONS), std::end(TARGET_CHECKED_INSTRUCTIONS), instruction) ==
        std::end(TARGET_CHECKED_INSTRUCTIONS))
        return false;
    return !reaches_the_stack(instruction) || (initial_register(test, true, 7) & 1) == 0;
}
bool other_address_error(const JsonValue& test) { return marked_address_error(test) && !odd_target_error(test); }
bool divide_overflow(const JsonValue& test) { return test["final"]["sr"].as_u32() & 0x2; }
bool supervisor_mode(const JsonValue& test) { return test["initial"]["sr"].as_u32() & 0x2000; }
bool user_mode(const JsonValue& test) { return !supervisor_mode(test); }

constexpr uint32_t SR_UNUSED_BITS = 0x5800;   // SR bits 14, 12, 11
constexpr uint32_t SR_T = 0x8000, SR_X = 0x10, SR_N = 0x8, SR_Z = 0x4, SR_V = 0x2, SR_C = 0x1;

const KnownDifference known_differences[] = {
    {"*", 0, 0, trace_cleared, Rule::IgnoreSrBits, SR_T,
     "trace bit set: T has no effect in this core, and an exception entry leaves it as it was"},
    {"*", 0, 0, other_address_error, Rule::Skip, 0,
     "address error on a data access or an instruction fetch: this core raises it only for odd jump targets"},
    {"*", 0, 0, odd_target_error, Rule::ShortAddressErrorFrame, 0,
     "address error at an odd jump target: the short 6-byte frame (JSR and BSR push their return address first) "
     "in place of the chip's 14 bytes, the frame's bytes left out"},
    {"ANDItoSR", 0, 0, nullptr, Rule::IgnoreSrBits, SR_UNUSED_BITS, "SR bits 14, 12 and 11 are kept as written"},
    {"EORItoSR", 0, 0, nullptr, Rule::IgnoreSrBits, SR_UNUSED_BITS, "SR bits 14, 12 and 11 are kept as written"},
    {"ORItoSR", 0, 0, nullptr, Rule::IgnoreSrBits, SR_UNUSED_BITS, "SR bits 14, 12 and 11 are kept as written"},
    {"MOVEtoSR", 0, 0, nullptr, Rule::IgnoreSrBits, SR_UNUSED_BITS, "SR bits 14, 12 and 11 are kept as written"},
    {"RTE", 0, 0, nullptr, Rule::IgnoreSrBits, SR_UNUSED_BITS, "SR bits 14, 12 and 11 are kept as written"},
    {"STOP", 0, 0, nullptr, Rule::IgnoreSrBits, SR_UNUSED_BITS, "SR bits 14, 12 and 11 are kept as written"},
    {"ABCD", 0, 0, nullptr, Rule::DecimalFlags, SR_N | SR_V, "N is set to the decimal carry and V is kept"},
    {"SBCD", 0, 0, nullptr, Rule::DecimalFlags, SR_N | SR_V, "N is set to the decimal borrow and V is kept"},
    {"NBCD", 0, 0, nullptr, Rule::DecimalFlags, SR_V, "V (undefined in the manual) is kept"},
    {"SBCD", 0, 0, decimal_operand_invalid, Rule::DecimalAdjustment, 0,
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
    {"UNLINK", 0xFFFF, 0x4E5F, nullptr, Rule::UnlinkA7, 0, "UNLK A7 drops the long it reads and leaves A7 + 4"},
};
constexpr size_t KNOWN_DIFFERENCE_COUNT = sizeof known_differences / sizeof known_differences[0];
long tests_by_difference[KNOWN_DIFFERENCE_COUNT] = {};

// SBCD as this core computes it, for any digits: the result byte and its C.
struct DecimalResult {
    uint32_t byte;
    bool carry;
};
DecimalResult subtract_decimal(uint32_t destination, uint32_t source, uint32_t x)
{
    const uint32_t plain = destination - source - x;
    const bool borrow = plain & 0x100;
    const bool half_borrow = ((destination & 0xF) - (source & 0xF) - x) & 0x10;
    uint32_t r = plain & 0xFF;
    bool carry = false;
    if ((r & 0xF) > 9 || half_borrow) {
        const uint32_t adjusted = r - 6;
        carry = borrow || (adjusted & 0x100);
        r = adjusted & 0xFF;
    }
    if ((plain & 0xFF) > 0x99 || borrow) {
        r = (r - 0x60) & 0xFF;
        carry = true;
    }
    return {r, carry};
}
// SBCD's source byte (the destination is where decimal_destination says).
uint32_t sbcd_source(const JsonValue& test, uint32_t opcode)
{
    const uint32_t y = opcode & 7;
    if (!(opcode & 8))
        return initial_register(test, false, y) & 0xFF;
    return initial_byte(test, initial_register(test, true, y) - (y == 7 ? 2 : 1));
}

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

// An odd jump target: the instruction's normal charge and no entry time (the chip takes some 50 cycles).
int address_error_charge(const JsonValue& test, uint32_t opcode)
{
    const std::string instruction = instruction_of(test);
    if (instruction == "JMP") return jump_charge(test, opcode);
    if (instruction == "JSR") return subroutine_charge(test, opcode);
    if (instruction == "BSR") return 18;
    if (instruction == "RTS") return 16;
    if (instruction == "RTR" || instruction == "RTE") return 20;
    return 10;   // Bcc and DBcc taken
}
// A word Bcc whose condition is false: the PC passes the displacement word.
bool branch_not_taken(const JsonValue& test)
{
    return test["final"]["pc"].as_u32() == test["initial"]["pc"].as_u32() + 4;
}

const ChargeClass charge_classes[] = {
    {"JMP JSR BSR RTS RTR RTE Bcc DBcc", 0, 0, odd_target_error, 0, address_error_charge,
     "an odd jump target costs the instruction's normal charge, with no entry time"},
    {"Bcc", 0x00FF, 0x0000, branch_not_taken, -4, nullptr, "Bcc.W not taken costs 8 (published 12)"},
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
    std::printf("tests by known difference (a test counts under each row it takes):\n");
    for (size_t i = 0; i < KNOWN_DIFFERENCE_COUNT; ++i)
        if (tests_by_difference[i])
            std::printf("  %ld: %s\n", tests_by_difference[i], known_differences[i].reason);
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
    struct RamSpan {
        uint32_t first = 0, bytes = 0;
    };
    RamSpan ignored_ram[2];              // RAM bytes left out
    uint32_t sr_forced = 0;              // SR bits compared against sr_forced_value instead
    uint32_t sr_forced_value = 0;
    bool result_forced = false;          // the RAM byte at result_address compared against result_byte instead
    uint32_t result_address = 0, result_byte = 0;
    int d_forced = -1;                   // a data register compared against d_forced_value instead
    uint32_t d_forced_value = 0;
    bool ssp_forced = false, usp_forced = false;   // stack pointers compared against these instead
    uint32_t ssp = 0, usp = 0;

    void force_sr(uint32_t mask, uint32_t value)
    {
        sr_forced |= mask;
        sr_forced_value = (sr_forced_value & ~mask) | (value & mask);
    }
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
        const uint32_t want = i == leniency.d_forced ? leniency.d_forced_value : state[name].as_u32();
        if (want != ctx.d[i])
            return differ(name, want, ctx.d[i]);
    }
    for (int i = 0; i < 7; ++i) {
        const std::string name = std::string("a") + char('0' + i);
        if (state[name].as_u32() != ctx.a[i])
            return differ(name, state[name].as_u32(), ctx.a[i]);
    }
    const uint32_t sr = m68000_get_sr();
    const uint32_t want_sr = (state["sr"].as_u32() & ~leniency.sr_forced) | leniency.sr_forced_value;
    if ((sr & ~leniency.sr_ignored) != (want_sr & ~leniency.sr_ignored))
        return differ("sr", want_sr, sr);
    const bool s = sr & 0x2000;
    const uint32_t ssp = s ? ctx.a[7] : ctx.isp;
    const uint32_t usp = s ? ctx.usp : ctx.a[7];
    const uint32_t want_ssp = leniency.ssp_forced ? leniency.ssp : state["ssp"].as_u32();
    const uint32_t want_usp = leniency.usp_forced ? leniency.usp : state["usp"].as_u32();
    if (want_ssp != ssp)
        return differ("ssp", want_ssp, ssp);
    if (want_usp != usp)
        return differ("usp", want_usp, usp);
    // The core keeps the PC on the 24-bit address bus; the chip's register has all 32 bits.
    const uint32_t want_pc = state["pc"].as_u32() + leniency.pc_offset;
    if ((want_pc & 0xFFFFFF) != (ctx.pc & 0xFFFFFF))
        return differ("pc", want_pc, ctx.pc);
    for (const JsonValue& pair : state["ram"].items()) {
        const uint32_t address = pair[0].as_u32();
        if (std::any_of(std::begin(leniency.ignored_ram), std::end(leniency.ignored_ram),
                        [address](const Leniency::RamSpan& span) { return ((address - span.first) & 0xFFFFFF) < span.bytes; }))
            continue;
        uint32_t want = pair[1].as_u32();
        if (leniency.result_forced && (address & 0xFFFFFF) == leniency.result_address)
            want = leniency.result_byte;
        if (machine.peek(address) != want)
            return differ("ram[" + hex(address) + "]", want, machine.peek(address));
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
    const std::string instruction = instruction_of(test);
    const uint32_t opcode = test["initial"]["prefetch"][0].as_u32();
    const uint32_t initial_sr = test["initial"]["sr"].as_u32();
    const uint32_t final_sr = test["final"]["sr"].as_u32();
    Leniency leniency;
    int cycle_offset = 0;
    bool next_opcode_nop = false;
    for (size_t i = 0; i < KNOWN_DIFFERENCE_COUNT; ++i) {
        const KnownDifference& row = known_differences[i];
        if (!names_instruction(row.instruction, instruction) || (opcode & row.opcode_mask) != row.opcode_match)
            continue;
        if (row.applies && !row.applies(test))
            continue;
        ++tests_by_difference[i];
        if (row.rule == Rule::Skip)
            return {VectorVerdict::Skipped, row.reason, false, false};
        if (row.rule == Rule::PcAfterStop)
            leniency.pc_offset = 4;
        if (row.rule == Rule::IgnorePushedLong) {
            leniency.ignored_ram[0] = {initial_register(test, true, 7) - 4, 4};
        }
        if (row.rule == Rule::DecimalFlags)   // N = the decimal carry (C), V as it was
            leniency.force_sr(row.sr_ignored, ((final_sr & SR_C) ? SR_N : 0) | (initial_sr & SR_V));
        if (row.rule == Rule::DecimalAdjustment) {
            const DecimalDestination destination = decimal_destination(test);
            const uint32_t before = destination.in_register ? initial_register(test, false, destination.where) & 0xFF
                                                            : initial_byte(test, destination.where);
            const DecimalResult r = subtract_decimal(before, sbcd_source(test, opcode), (initial_sr & SR_X) ? 1 : 0);
            if (destination.in_register) {
                leniency.d_forced = static_cast<int>(destination.where);
                leniency.d_forced_value = (initial_register(test, false, destination.where) & 0xFFFFFF00) | r.byte;
            } else {
                leniency.result_forced = true;
                leniency.result_address = destination.where;
                leniency.result_byte = r.byte;
            }
            const uint32_t c = r.carry ? SR_X | SR_N | SR_C : 0;
            leniency.force_sr(SR_X | SR_N | SR_Z | SR_V | SR_C, c | (r.byte ? 0 : initial_sr & SR_Z) | (initial_sr & SR_V));
        }
        if (row.rule == Rule::UnlinkA7) {
            const uint32_t a7 = initial_register(test, true, 7) + 4;
            ((initial_sr & 0x2000) ? leniency.ssp_forced : leniency.usp_forced) = true;
            ((initial_sr & 0x2000) ? leniency.ssp : leniency.usp) = a7;
        }
        if (row.rule == Rule::ShortAddressErrorFrame) {
            // The core pushes or pops on the stack in use as it would without the error, then stacks its frame
            // on the supervisor stack, within the bytes of the chip's longer frame (which the chip puts below
            // BSR's return address, and below the untouched stack for the others).
            const uint32_t step = static_cast<uint32_t>(stack_step_before_target(instruction));
            const bool supervisor = initial_sr & 0x2000;
            const uint32_t ssp = test["initial"]["ssp"].as_u32();
            leniency.ssp_forced = true;
            leniency.ssp = ssp + (supervisor ? step : 0) - 6;
            if (!supervisor) {
                leniency.usp_forced = true;
                leniency.usp = test["initial"]["usp"].as_u32() + step;
            }
            leniency.ignored_ram[0] = {ssp - 14 - (supervisor && instruction == "BSR" ? 4 : 0), 14};
            leniency.ignored_ram[1] = {leniency.ssp, 6};
            // The entry leaves T as the instruction left it: RTE's loaded SR, else the initial one.
            const uint32_t sr_before = instruction == "RTE" ? (initial_byte(test, ssp) << 8) | initial_byte(test, ssp + 1)
                                                            : initial_sr;
            leniency.force_sr(SR_T, sr_before);
            // DBcc counts down before it branches.
            if (instruction == "DBcc") {
                const uint32_t n = opcode & 7;
                const uint32_t before = initial_register(test, false, n);
                leniency.d_forced = static_cast<int>(n);
                leniency.d_forced_value = (before & 0xFFFF0000) | ((before - 1) & 0xFFFF);
            }
        }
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
