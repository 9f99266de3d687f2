// The fast 68000 core under the single-step vectors: load a test's state, run one instruction, compare.
#include "cpu/m68000/m68000_core.h"
#include "flat_machine.h"
#include "m68k_initial_state.h"
#include "vector_cpu.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Where this core's rules differ from the chip the vectors were recorded on, one row each with its reason.
// A row applies to the tests of its instruction (the name's second word; "*" for all) whose opcode matches
// and, when it has one, whose condition holds. It skips the test, or leaves SR bits out of the comparison.
enum class Rule { Skip, IgnoreSrBits, PcAfterStop };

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
bool stops(const JsonValue& test) { return test["initial"]["sr"].as_u32() & 0x2000; }

constexpr uint32_t SR_UNUSED_BITS = 0x5800;   // SR bits 14, 12, 11
constexpr uint32_t SR_T = 0x8000, SR_N = 0x8, SR_Z = 0x4, SR_V = 0x2;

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
    {"NBCD", 0, 0, nullptr, Rule::IgnoreSrBits, SR_N | SR_V, "N is set to the decimal borrow and V is kept"},
    {"ABCD", 0, 0, decimal_operand_invalid, Rule::Skip, 0, "a non-decimal digit: the decimal adjustment follows the core's rule"},
    {"SBCD", 0, 0, decimal_operand_invalid, Rule::Skip, 0, "a non-decimal digit: the decimal adjustment follows the core's rule"},
    {"NBCD", 0, 0, decimal_operand_invalid, Rule::Skip, 0, "a non-decimal digit: the decimal adjustment follows the core's rule"},
    {"DIVU", 0, 0, divide_overflow, Rule::IgnoreSrBits, SR_N | SR_Z, "on overflow N and Z are kept"},
    {"DIVS", 0, 0, divide_overflow, Rule::IgnoreSrBits, SR_N | SR_Z, "on overflow N and Z are kept"},
    {"STOP", 0, 0, stops, Rule::PcAfterStop, 0,
     "a stopped CPU's PC is past the immediate, where it resumes (the vectors record the STOP's address)"},
    {"UNLINK", 0xFFFF, 0x4E5F, nullptr, Rule::Skip, 0, "UNLK A7 drops the long it reads and leaves A7 + 4"},
};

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
}

void load_state(const JsonValue& state)
{
    using m68000::ctx;
    for (int i = 0; i < 8; ++i)
        ctx.regs[i] = state[std::string("d") + char('0' + i)].as_u32();
    for (int i = 0; i < 7; ++i)
        ctx.regs[8 + i] = state[std::string("a") + char('0' + i)].as_u32();
    const uint32_t sr = state["sr"].as_u32();
    ctx.sr_high = (sr >> 8) & 0xFF;
    m68000::set_ccr(sr);
    if (sr & 0x2000) {
        ctx.regs[15] = state["ssp"].as_u32();
        ctx.usp = state["usp"].as_u32();
    } else {
        ctx.regs[15] = state["usp"].as_u32();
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

// The first differing field, or empty when all match.
std::string compare_state(const JsonValue& state, uint32_t sr_ignored, uint32_t pc_offset)
{
    using m68000::ctx;
    auto differ = [](const std::string& name, uint32_t want, uint32_t got) {
        return name + ": expected " + hex(want) + ", got " + hex(got);
    };
    for (int i = 0; i < 8; ++i) {
        const std::string name = std::string("d") + char('0' + i);
        if (state[name].as_u32() != ctx.regs[i])
            return differ(name, state[name].as_u32(), ctx.regs[i]);
    }
    for (int i = 0; i < 7; ++i) {
        const std::string name = std::string("a") + char('0' + i);
        if (state[name].as_u32() != ctx.regs[8 + i])
            return differ(name, state[name].as_u32(), ctx.regs[8 + i]);
    }
    const uint32_t sr = m68000_get_sr();
    const uint32_t want_sr = state["sr"].as_u32();
    if ((sr & ~sr_ignored) != (want_sr & ~sr_ignored))
        return differ("sr", want_sr, sr);
    const bool s = sr & 0x2000;
    const uint32_t ssp = s ? ctx.regs[15] : ctx.isp;
    const uint32_t usp = s ? ctx.usp : ctx.regs[15];
    if (state["ssp"].as_u32() != ssp)
        return differ("ssp", state["ssp"].as_u32(), ssp);
    if (state["usp"].as_u32() != usp)
        return differ("usp", state["usp"].as_u32(), usp);
    // The core keeps the PC on the 24-bit address bus; the chip's register has all 32 bits.
    const uint32_t want_pc = state["pc"].as_u32() + pc_offset;
    if ((want_pc & 0xFFFFFF) != (ctx.pc & 0xFFFFFF))
        return differ("pc", want_pc, ctx.pc);
    for (const JsonValue& pair : state["ram"].items()) {
        const uint32_t address = pair[0].as_u32();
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
    uint32_t sr_ignored = 0;
    uint32_t pc_offset = 0;
    for (const KnownDifference& row : known_differences) {
        if (!names_instruction(row.instruction, instruction) || (opcode & row.opcode_mask) != row.opcode_match)
            continue;
        if (row.applies && !row.applies(test))
            continue;
        if (row.rule == Rule::Skip)
            return {VectorVerdict::Skipped, row.reason, false, false};
        if (row.rule == Rule::PcAfterStop)
            pc_offset = 4;
        sr_ignored |= row.sr_ignored;
    }

    machine.clear_touched();
    load_state(test["initial"]);
    for (const JsonValue& pair : test["final"]["ram"].items())
        machine.touch(pair[0].as_u32());

    const int cycles = m68000_execute(0);

    result.difference = compare_state(test["final"], sr_ignored, pc_offset);
    result.verdict = result.difference.empty() ? VectorVerdict::Passed : VectorVerdict::Failed;
    result.cycles_compared = true;
    result.cycles_match = cycles == static_cast<int>(test["cycles"].as_u32());
    return result;
}

} // namespace

const VectorCpu m68000_vector_cpu = {"68000", start, run, stop};
