/*
 * Steps both cores through a generated instruction stream and stops at the first disagreement the
 * table cannot account for. Each pass loads one register state into both cores, runs them,
 * snapshots the results, compares them and picks the state the next pass starts from. Registers
 * are reloaded on every pass but RAM carries over, so a tolerated memory difference has to be
 * levelled by copying. Less frequent sweeps of the whole RAM catch writes that fall outside the
 * compared windows.
 */
#include "m68k_differential/differential_run.h"

#include <cstdio>
#include <deque>

using namespace m68k_stream_map;

namespace {

constexpr uint64_t SWEEP_INTERVAL = 4096;   // instructions between comparisons of the whole RAM

// The values go through C varargs, so strings must be passed as c_str(). Output is cut at 255
// characters, which is why longer texts are joined from several calls.
std::string format(const char* pattern, auto... values)
{
    char text[256];
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}

std::string describe(const M68kRegisters& r)
{
    std::string s;
    for (int n = 0; n < 8; n++)
        s += format("D%d=%08X ", n, unsigned(r.d[n]));
    s += "\n         ";
    for (int n = 0; n < 8; n++)
        s += format("A%d=%08X ", n, unsigned(r.a[n]));
    s += format("\n         USP=%08X SSP=%08X SR=%04X PC=%08X%s", unsigned(r.usp), unsigned(r.ssp), unsigned(r.sr),
                unsigned(r.pc), r.stopped ? " stopped" : "");
    return s;
}

std::string describe(const M68kInstruction& in)
{
    std::string s = format("%s at %06X, words", in.text.c_str(), unsigned(in.address));
    for (int i = 0; i < in.length; i++)
        s += format(" %04X", unsigned(in.words[i]));
    return s;
}

// memory_at has a meaning only when differs.memory is set; it is then the first differing byte
// that is not part of a stacked SR.
struct Comparison {
    M68kFields differs;
    uint32_t memory_at = 0;
};

// Fills in what differs without judging it; the caller matches the result against the table.
Comparison compare(const M68kCorePair& pair, const M68kStep& step)
{
    Comparison c;
    const M68kRegisters& f = step.fast();
    const M68kRegisters& g = step.general();
    for (int n = 0; n < 8; n++)
        if (f.d[n] != g.d[n])
            c.differs.registers |= m68k_data_register(n);
    // A7 is left out because it is the active one of USP and SSP, which are both compared below.
    for (int n = 0; n < 7; n++)
        if (f.a[n] != g.a[n])
            c.differs.registers |= 1u << (8 + n);
    if (f.usp != g.usp)
        c.differs.registers |= M68K_USP;
    if (f.ssp != g.ssp)
        c.differs.registers |= M68K_SSP;
    // The XOR leaves just the disagreeing bits: 0x2704 against 0x2700 gives 0x0004.
    c.differs.sr = f.sr ^ g.sr;
    c.differs.pc = f.pc != g.pc;
    c.differs.stopped = f.stopped != g.stopped;
    c.differs.cycles = step.cycles[0] != step.cycles[1];

    // The SR word an exception entry stacked is compared bit by bit, so a row may leave flags out of it.
    const bool stacked = f.ssp == g.ssp && step.fast_took_exception();
    // In the ordinary six-byte exception frame SR lies on top, at SSP, with PC after it. The
    // address is cut to the 24 bits of the bus, and one address serves both cores only because
    // their SSPs are equal.
    const uint32_t sr_at = f.ssp & 0xFFFFFF;
    for (const auto& window : COMPARED) {
        for (uint32_t at = pair.first_difference(window[0], window[1]); at < window[1];
             at = pair.first_difference((at + 4) & ~3u, window[1])) {
            // The bytes of this long before at are equal, so the scan starts there, and the outer
            // loop resumes at the next long: after 0x4567 it goes on from 0x4568.
            for (uint32_t byte = at; byte < ((at + 4) & ~3u); byte++) {
                const uint32_t bits = pair.peek(M68kCore::Fast, byte) ^ pair.peek(M68kCore::General, byte);
                if (!bits)
                    continue;
                if (stacked && (byte == sr_at || byte == sr_at + 1)) {
                    // The byte at sr_at is the high half of the big-endian word, so a difference
                    // of 0x80 there becomes SR bit 0x8000. The scan goes on after the first plain
                    // memory difference, as stacked SR bytes may still follow.
                    c.differs.stacked_sr |= byte == sr_at ? bits << 8 : bits;
                } else if (!c.differs.memory) {
                    c.differs.memory = true;
                    c.memory_at = byte;
                }
            }
        }
    }
    return c;
}

// Reads the differing bytes from the live RAMs, so it must run before copy_memory() makes them
// equal.
std::string describe(const M68kCorePair& pair, const M68kStep& step, const Comparison& c)
{
    const M68kRegisters& f = step.fast();
    const M68kRegisters& g = step.general();
    std::string s;
    for (int n = 0; n < 8; n++)
        if (c.differs.registers & m68k_data_register(n))
            s += format("D%d (fast %08X, general %08X) ", n, unsigned(f.d[n]), unsigned(g.d[n]));
    for (int n = 0; n < 7; n++)
        if (c.differs.registers & (1u << (8 + n)))
            s += format("A%d (fast %08X, general %08X) ", n, unsigned(f.a[n]), unsigned(g.a[n]));
    if (c.differs.registers & M68K_USP)
        s += format("USP (fast %08X, general %08X) ", unsigned(f.usp), unsigned(g.usp));
    if (c.differs.registers & M68K_SSP)
        s += format("SSP (fast %08X, general %08X) ", unsigned(f.ssp), unsigned(g.ssp));
    if (c.differs.sr)
        s += format("SR bits %04X (fast %04X, general %04X) ", unsigned(c.differs.sr), unsigned(f.sr), unsigned(g.sr));
    if (c.differs.stacked_sr)
        s += format("stacked SR bits %04X ", unsigned(c.differs.stacked_sr));
    if (c.differs.pc)
        s += format("PC (fast %08X, general %08X) ", unsigned(f.pc), unsigned(g.pc));
    if (c.differs.stopped)
        s += format("stopped (fast %d, general %d) ", int(f.stopped), int(g.stopped));
    if (c.differs.memory)
        s += format("memory from %06X (fast %02X, general %02X) ", unsigned(c.memory_at),
                    unsigned(pair.peek(M68kCore::Fast, c.memory_at)), unsigned(pair.peek(M68kCore::General, c.memory_at)));
    if (c.differs.cycles)
        s += format("cycles (fast %d, general %d)", step.cycles[0], step.cycles[1]);
    return s;
}

} // namespace

M68kDifferentialReport run_differential(uint64_t seed, uint64_t instructions,
                                        std::span<const M68kKnownDifference> table, M68kPlant plant)
{
    M68kDifferentialReport report;
    report.counts.assign(table.size(), 0);
    M68kCorePair pair;
    std::string error;
    if (!pair.start(error)) {
        // A failed start is reported as unexplained too, with compared left at 0.
        report.unexplained = error;
        return report;
    }
    M68kStreamGenerator generator(seed);
    M68kRegisters r;
    generator.start(pair, r);
    std::deque<std::string> recent;   // the last instructions, for a difference found by a whole-RAM sweep

    for (uint64_t n = 0; n < instructions && report.unexplained.empty(); n++) {
        const M68kInstruction instruction = generator.next(pair, r);
        // A copy is needed: step.before is a reference, and r is overwritten below before the
        // table's conditions read the old state.
        const M68kRegisters before = r;
        pair.load(before);
        M68kStep step{instruction, before, {}, {}};
        step.cycles[0] = pair.step(M68kCore::Fast);
        step.cycles[1] = pair.step(M68kCore::General, instruction.runs_on ? 2 : 1);
        step.after[0] = pair.registers(M68kCore::Fast);
        step.after[1] = pair.registers(M68kCore::General);
        // The snapshots are already taken, so a register fault must be planted in step.after; a
        // memory fault goes into the pair's RAM.
        if (plant)
            plant(n, step, pair);
        // Counted before the comparison, so the failing instruction is included: a fault at n =
        // 500 gives 501.
        report.compared++;
        recent.push_back(describe(instruction));
        if (recent.size() > 8)
            recent.pop_front();

        // The fast core's outcome is the default, kept when the states agree or only the cycles
        // differ.
        r = step.fast();
        const Comparison c = compare(pair, step);
        if (c.differs.any()) {
            // Gathers the fields of every row that applies, since one instruction may need
            // several. A zero divide with trace set can differ in SR by 0x8001, where one row
            // covers 0x8000 and another 0x0001.
            M68kFields covered;
            const M68kKnownDifference* adopt = nullptr;
            for (size_t i = 0; i < table.size(); i++) {
                if (!table[i].applies(step))
                    continue;
                M68kFields covers = table[i].covers;
                // The register depends on the opcode, so it is added to the local copy of the row.
                // With field 9, opcode 0xC702 gives (0xC702 >> 9) & 7 = 3, which is D3.
                if (covers.register_field >= 0)
                    covers.registers |= m68k_data_register((instruction.opcode() >> covers.register_field) & 7);
                covered.registers |= covers.registers;
                covered.sr |= covers.sr;
                covered.stacked_sr |= covers.stacked_sr;
                covered.pc |= covers.pc;
                covered.stopped |= covers.stopped;
                covered.memory |= covers.memory;
                covered.cycles |= covers.cycles;
                // A row counts only if it covers something that really differs, and one divergence
                // may count for several rows.
                if (c.differs.meets(covers)) {
                    report.counts[i]++;
                    M68kFields state = covers;
                    state.cycles = false;
                    // The first such row in table order decides which core to follow. Rows
                    // covering only cycles are passed over, because cycles do not carry into the
                    // next instruction.
                    if (!adopt && state.any())
                        adopt = &table[i];
                }
            }
            // The rows must cover the whole difference together; a single bit left over ends the
            // run.
            if (!c.differs.within(covered)) {
                report.unexplained = format("instruction %llu: ", (unsigned long long)n) + describe(instruction) +
                                     "\nbefore:  " + describe(before) + "\nfast:    " + describe(step.fast()) +
                                     "\ngeneral: " + describe(step.general()) + "\ndiffers: " + describe(pair, step, c);
                break;
            }
            // Go on from one core's outcome, so one known difference does not spread into the next steps.
            if (adopt) {
                r = step.after[adopt->adopt == M68kCore::Fast ? 0 : 1];
                // The next load() levels the registers but not the RAM, so the chosen core's
                // windows are copied over the other's. Otherwise the same bytes would be reported
                // again on later instructions.
                if (c.differs.memory || c.differs.stacked_sr)
                    for (const auto& window : COMPARED)
                        pair.copy_memory(adopt->adopt, window[0], window[1]);
            }
        }
        // Runs after any copying, so explained differences in the windows are already gone. The
        // second condition gives the last, partial interval its sweep. A stray write at n = 500 is
        // found when n + 1 reaches 4096.
        if ((n + 1) % SWEEP_INTERVAL == 0 || n + 1 == instructions) {
            const uint32_t at = pair.first_difference(0, 0x1000000);
            if (at < 0x1000000) {
                report.unexplained = format("memory at %06X differs (fast %02X, general %02X), found after instruction "
                                            "%llu; the last instructions:",
                                            unsigned(at), unsigned(pair.peek(M68kCore::Fast, at)),
                                            unsigned(pair.peek(M68kCore::General, at)), (unsigned long long)n);
                // The sweep cannot tell which instruction made the write, and it may be older than
                // the eight kept here.
                for (const std::string& line : recent)
                    report.unexplained += "\n  " + line;
            }
        }
    }
    pair.stop();
    return report;
}
