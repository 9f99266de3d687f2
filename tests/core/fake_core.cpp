/*
 * Keeps one scripted core per CPU type and puts table rows that lead to it in place of the real
 * ones. The CPU interface calls through a row's function pointers into FakeFunctions, which works
 * on the entry of fake_cores for its type, so CPUs of one type share a live context that
 * get_context and set_context swap. TestMachine builds regions, cores and memory from the rows in
 * the table at that moment, so a FakeRows meant to serve it must be constructed first and
 * destroyed last.
 */
#include "core/fake_core.h"

#include "state.h"

#include <cstring>

namespace core_test {

namespace {

struct FakeCore {
    FakeContext live;
    int (*script)(int cycles);
    int icount;
};

FakeCore fake_cores[CPU_COUNT];

// The row's callbacks are plain function pointers without an instance argument, so the template
// parameter is what tells each one its core.
template <int Type>
struct FakeFunctions {
    static FakeCore& core() { return fake_cores[Type]; }
    static void init() {}
    static void reset(void*) { core().live.pc = 0; }
    static void exit() {}
    static int execute(int cycles) { return core().script ? core().script(cycles) : cycles; }
    // A null destination only asks for the size; the size is returned either way.
    static unsigned get_context(void* dst)
    {
        if (dst)
            memcpy(dst, &core().live, sizeof(FakeContext));
        return sizeof(FakeContext);
    }
    static void set_context(void* src)
    {
        if (src)
            memcpy(&core().live, src, sizeof(FakeContext));
    }
    // Only the PC and register 1, the marker, exist; any other number reads as 0 and is ignored by
    // set_reg.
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
    static void set_irq_line(int, int) {}
    static void set_irq_callback(IrqAckCallback) {}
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
    // Starts from a full copy, so whatever is not overridden below, such as bus widths and memory
    // functions, stays that of the base.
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
    row.icount = &fake_cores[Type].icount;
    return row;
}

} // namespace

CpuInterface fake_row(int type, const CpuInterface& base)
{
    switch (type) {
    case CPU_Z80: return make_row<CPU_Z80>(base);
    case CPU_68000: return make_row<CPU_68000>(base);
    default: return make_row<CPU_68020>(base);
    }
}

FakeContext& fake_live_context(int type) { return fake_cores[type].live; }

void set_fake_execute(int type, int (*script)(int cycles)) { fake_cores[type].script = script; }

FakeRows::FakeRows()
{
    for (int type : {CPU_Z80, CPU_68000, CPU_68020}) {
        // Null puts the table's own row back first, so the fake is derived from that and not from
        // a replacement left in the slot.
        cpuintrf_replace_row(type, nullptr);
        install(type, fake_row(type, *cputype_interface(type)));
    }
}

FakeRows::~FakeRows()
{
    for (int type : {CPU_Z80, CPU_68000, CPU_68020}) {
        cpuintrf_replace_row(type, nullptr);
        // Clears script and context too, so that nothing carries over to the next test.
        fake_cores[type] = FakeCore{};
    }
}

void FakeRows::install(int type, const CpuInterface& row)
{
    // Copied before its address is handed over: the argument may be a temporary, as it is in the
    // constructor.
    rows_[type] = row;
    cpuintrf_replace_row(type, &rows_[type]);
}

TestMachine::TestMachine(const MachineDefinition& definition, std::vector<uint32_t> region_lengths,
                         const GameDefinition* game)
{
    *Machine = RunningMachine{};
    // Only the address is kept, so the definition must outlive the machine.
    Machine->machine_definition = &definition;
    Machine->game_definition = game;
    state_save_reset();
    cpuintrf_setup();
    for (int n = 0; n < MAX_CPU && definition.cpu[n].cpu_type != 0; n++) {
        // CPUs beyond the end of the list count as length 0 and get no region.
        uint32_t length = n < static_cast<int>(region_lengths.size()) ? region_lengths[n] : 0;
        if (length) {
            new_memory_region(REGION_CPU1 + n, length, 0);
            memset(memory_region(REGION_CPU1 + n), 0, length);
        }
        cpunum_init_core(n, definition.cpu[n].cpu_type);
        cpu_total_ = n + 1;
    }
    // Comes last because the maps refer to the regions and CPUs set up above.
    memory_init_result_ = memory_init();
}

TestMachine::~TestMachine()
{
    // Memory is shut down before the cores and regions it was built on.
    memory_shutdown();
    for (int n = 0; n < cpu_total_; n++) {
        cpunum_exit_core(n);
        free_memory_region(REGION_CPU1 + n);
    }
    cpuintrf_setup();
    state_save_reset();
    *Machine = RunningMachine{};
}

} // namespace core_test
