/*
 * Puts one scripted core behind each CPU type and builds the interface rows that lead to it. Rows
 * hold plain function pointers without an object, so FakeFunctions is a template over the type and
 * each instance finds its core in fake_cores. A test sets up a core through fake_cpu_core, and
 * calls made through the row then change that core and append to its event list, if it has one.
 */
#include "support/fake_cpu.h"

#include "timer.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

FakeCpuCore fake_cores[CPU_COUNT];

void record(FakeCpuCore& core, FakeCpuEvent::Kind kind, int a, int b)
{
    if (core.events)
        core.events->push_back(FakeCpuEvent{kind, core.cpu, a, b, timer_current_time()});
}

template <int Type>
struct FakeFunctions {
    static FakeCpuCore& core() { return fake_cores[Type]; }
    static void init() {}
    // Clears the PC and the interrupt lines only; marker, callback, hooks and cycle total survive
    // a reset.
    static void reset(void*)
    {
        FakeCpuCore& c = core();
        c.live.pc = 0;
        std::fill(std::begin(c.irq_line), std::end(c.irq_line), 0);
        std::fill(std::begin(c.irq_pending), std::end(c.irq_pending), false);
        record(c, FakeCpuEvent::Reset, 0, 0);
    }
    static void exit() {}
    // Takes at most one interrupt per call, the lowest pending line first; the others wait for the
    // next instruction.
    static void take_pending_interrupt()
    {
        FakeCpuCore& c = core();
        for (int line = 0; line < FAKE_IRQ_LINES; line++) {
            if (!c.irq_pending[line])
                continue;
            c.irq_pending[line] = false;
            int vector = c.ack && line < 8 ? c.ack(line) : 0;
            record(c, FakeCpuEvent::Acknowledge, line, vector);
            return;
        }
    }
    static int execute(int cycles)
    {
        FakeCpuCore& c = core();
        // A script replaces the whole slice: icount, cycle total and the Execute event are left
        // untouched.
        if (c.script)
            return c.script(cycles);
        c.icount = cycles;
        // Runs at least one instruction and finishes the last one: a budget of 10 at 4 cycles each
        // takes icount through 6 and 2 to -2 and returns 12.
        do {
            take_pending_interrupt();
            if (c.before_instruction)
                c.before_instruction(cycles - c.icount);
            c.icount -= c.instruction_cycles;
            c.cycles_executed += c.instruction_cycles;
        } while (c.icount > 0);
        record(c, FakeCpuEvent::Execute, cycles, cycles - c.icount);
        return cycles - c.icount;
    }
    static unsigned get_context(void* dst)
    {
        // With a null dst the call only reports the size a context needs.
        if (dst)
            memcpy(dst, &core().live, sizeof(FakeContext));
        return sizeof(FakeContext);
    }
    static void set_context(void* src)
    {
        if (src)
            memcpy(&core().live, src, sizeof(FakeContext));
    }
    static unsigned get_reg(int regnum)
    {
        if (regnum == CPUREG_PC)
            return core().live.pc;
        return regnum == 1 ? core().live.marker : 0;
    }
    static void set_reg(int regnum, unsigned value)
    {
        if (regnum == CPUREG_PC)
            core().live.pc = value;
        else if (regnum == 1)
            core().live.marker = value;
    }
    static void set_irq_line(int line, int state)
    {
        FakeCpuCore& c = core();
        if (line < 0 || line >= FAKE_IRQ_LINES)
            return;
        // Only a change from clear to asserted makes a line pending, so holding it is acknowledged
        // once. Clearing it early withdraws the request.
        if (state && !c.irq_line[line])
            c.irq_pending[line] = true;
        if (!state)
            c.irq_pending[line] = false;
        c.irq_line[line] = state;
        record(c, FakeCpuEvent::IrqLine, line, state);
    }
    static void set_irq_callback(IrqAckCallback callback) { core().ack = callback; }
    static const char* info(void*, int code)
    {
        static const char* const files[CPU_COUNT] = {"fake-none", "fake-z80", "fake-68000", "fake-68020"};
        static const char* const names[CPU_COUNT] = {"none", "FakeZ80", "Fake68000", "Fake68020"};
        switch (code) {
        case CORE_INFO_NAME: return names[Type];
        case CORE_INFO_FILE: return files[Type];
        default: return "";
        }
    }
    static unsigned dasm(char* buffer, unsigned)
    {
        strcpy(buffer, "fake");
        return 1;
    }
};

template <int Type>
CpuInterface make_row(const CpuInterface& base)
{
    using F = FakeFunctions<Type>;
    CpuInterface row = base;
    row.type_id = Type;
    row.init = F::init;
    row.reset = F::reset;
    row.exit = F::exit;
    row.execute = F::execute;
    row.get_context = F::get_context;
    row.set_context = F::set_context;
    row.get_reg = F::get_reg;
    row.set_reg = F::set_reg;
    row.set_irq_line = F::set_irq_line;
    row.set_irq_callback = F::set_irq_callback;
    row.info = F::info;
    row.dasm = F::dasm;
    // Points at the core's own counter, so outside code sees the cycles left during a slice.
    row.icount = &fake_cores[Type].icount;
    return row;
}

} // namespace

FakeCpuCore& fake_cpu_core(int type) { return fake_cores[type]; }

CpuInterface fake_row(int type, const CpuInterface& base)
{
    switch (type) {
    case CPU_Z80: return make_row<CPU_Z80>(base);
    case CPU_68000: return make_row<CPU_68000>(base);
    default: return make_row<CPU_68020>(base);
    }
}
