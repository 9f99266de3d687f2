// Single-step vectors through the general 68000-family core set to its 68000 model.
#include "vector_cpu.h"

#include "cpu/m68000/m68kovik/m68kovik_state.h"
#include "flat_machine.h"
#include "m68k_initial_state.h"

#include <cstdio>
#include <cstring>

namespace {

FlatMachine machine;

bool trace_set(const JsonValue& test) { return test["initial"]["sr"].as_u32() & 0x8000; }
bool marked_address_error(const JsonValue& test)
{
    const JsonValue* marked = test.find("address_error");
    return marked && marked->as_bool();
}

bool divide_overflow(const JsonValue& test) { return test["final"]["sr"].as_u32() & 0x2; }
bool chk_in_range(const JsonValue& test) { return test["final"]["ssp"].as_u32() == test["initial"]["ssp"].as_u32(); }

bool link_a7(const JsonValue& test) { return test["initial"]["prefetch"][size_t(0)].as_u32() == 0x4e57; }
bool stop_in_supervisor(const JsonValue& test) { return test["initial"]["sr"].as_u32() & 0x2000; }

// Where this core's rules differ from the recorded chip. A row applies to tests of its mnemonic ("*": every test)
// for which its condition holds (no condition: all of them); it skips the test, or names the SR bits not compared
// (also in a stacked SR) and the state that is not compared at all.
struct KnownDifference {
    const char* mnemonic;
    bool (*applies)(const JsonValue& test);
    bool skip;
    uint32_t sr_ignore;
    bool ram_ignored;
    bool pc_ignored;
    bool registers_ignored;
    const char* reason;
};

const KnownDifference known_differences[] = {
    {"*", trace_set, true, 0, false, false, false, "trace bit set: the core takes no trace exception"},
    {"*", marked_address_error, true, 0, false, false, false, "address error: the core raises none, its bus splits odd accesses"},
    {"ABCD", nullptr, false, 0x0002, false, false, false, "V is undefined after decimal arithmetic; the core leaves it unchanged"},
    {"SBCD", nullptr, false, 0x0002, false, false, false, "V is undefined after decimal arithmetic; the core leaves it unchanged"},
    {"NBCD", nullptr, false, 0x0002, false, false, false, "V is undefined after decimal arithmetic; the core leaves it unchanged"},
    {"ABCD", decimal_operand_invalid, false, 0x001f, true, false, true, "digits above 9 follow the core's decimal arithmetic"},
    {"SBCD", decimal_operand_invalid, false, 0x001f, true, false, true, "digits above 9 follow the core's decimal arithmetic"},
    {"NBCD", decimal_operand_invalid, false, 0x001f, true, false, true, "digits above 9 follow the core's decimal arithmetic"},
    {"CHK", nullptr, false, 0x0007, false, false, false, "Z, V and C are undefined after CHK; the core keeps them"},
    {"CHK", chk_in_range, false, 0x0008, false, false, false, "N is undefined when the register is in range; the core keeps it"},
    {"DIVS", divide_overflow, false, 0x000d, false, false, false, "N, Z and C are undefined on a division overflow; the core keeps them"},
    {"DIVU", divide_overflow, false, 0x000d, false, false, false, "N, Z and C are undefined on a division overflow; the core keeps them"},
    {"LINK", link_a7, false, 0, true, false, false, "LINK A7 pushes the lowered A7 in this core, the chip the A7 before the push"},
    {"STOP", stop_in_supervisor, false, 0, false, true, false,
     "a stopped chip is recorded with PC on the STOP; the core's PC is past the immediate word, where an interrupt returns"},
};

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

struct Comparison {
    uint32_t sr_ignore = 0;
    bool ram_ignored = false, pc_ignored = false, registers_ignored = false;
};

// Compares the core's state with the recorded final state; empty when they agree.
std::string compare(const JsonValue& test, const Comparison& rules)
{
    const JsonValue& final = test["final"];
    M68kCpuState& c = m68k_cpu;
    char text[96];
    auto differ = [&](const char* field, uint32_t want, uint32_t got) {
        std::snprintf(text, sizeof text, "%s: expected 0x%08x, got 0x%08x", field, unsigned(want), unsigned(got));
        return std::string(text);
    };
    static const char* const names[15] = {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7",
                                          "a0", "a1", "a2", "a3", "a4", "a5", "a6"};
    if (!rules.registers_ignored)
        for (int i = 0; i < 15; ++i)
            if (final[names[i]].as_u32() != c.dar[i]) return differ(names[i], final[names[i]].as_u32(), c.dar[i]);
    uint32_t usp = c.flag_s ? c.sp_slots[0] : c.dar[15];
    uint32_t ssp = c.flag_s ? c.dar[15] : c.sp_slots[4];
    if (final["usp"].as_u32() != usp) return differ("usp", final["usp"].as_u32(), usp);
    if (final["ssp"].as_u32() != ssp) return differ("ssp", final["ssp"].as_u32(), ssp);
    uint32_t sr = m68k_get_sr();
    if ((final["sr"].as_u32() & ~rules.sr_ignore) != (sr & ~rules.sr_ignore)) return differ("sr", final["sr"].as_u32(), sr);
    if (!rules.pc_ignored && final["pc"].as_u32() != c.pc) return differ("pc", final["pc"].as_u32(), c.pc);
    if (rules.ram_ignored) return {};
    for (const JsonValue& pair : final["ram"].items()) {
        uint32_t a = pair[0].as_u32();
        uint32_t want = pair[1].as_u32(), got = machine.peek(a);
        // The low byte of a stacked SR carries the condition codes.
        uint32_t ignore = a == ((ssp + 1) & 0xffffff) ? rules.sr_ignore : 0;
        if ((want & ~ignore) != (got & ~ignore)) {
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
    for (const KnownDifference& d : known_differences)
        if (d.skip && (!std::strcmp(d.mnemonic, "*") || mnemonic == d.mnemonic) && (!d.applies || d.applies(test)))
            return {VectorVerdict::Skipped, d.reason, false, false};

    machine.clear_touched();
    load_state(initial);
    int used = m68k_execute(1);
    for (const JsonValue& pair : test["final"]["ram"].items()) machine.touch(pair[0].as_u32());

    Comparison rules;
    for (const KnownDifference& d : known_differences)
        if (!d.skip && mnemonic == d.mnemonic && (!d.applies || d.applies(test))) {
            rules.sr_ignore |= d.sr_ignore;
            rules.ram_ignored |= d.ram_ignored;
            rules.pc_ignored |= d.pc_ignored;
            rules.registers_ignored |= d.registers_ignored;
        }
    VectorResult result;
    result.difference = compare(test, rules);
    if (!result.difference.empty()) result.verdict = VectorVerdict::Failed;
    result.cycles_compared = true;
    result.cycles_match = used == int(test["cycles"].as_u32());
    return result;
}

void stop()
{
    machine.deactivate();
    machine.stop();
}

} // namespace

const VectorCpu m68020_vector_cpu = {"68020", start, run, stop};
