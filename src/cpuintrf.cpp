/*
 * Drives several CPUs through cores that hold one live register set per family. A slot keeps a
 * copy of its core's function row and a context buffer; activecpu_push brings a CPU's registers
 * and memory map into place, swapping out another CPU of the family if needed, and activecpu_pop
 * returns to the former one. Operations by CPU number wrap themselves in that pair, those on the
 * active CPU use its row directly, and those by type read the row table. cpuintrf_setup comes
 * first, then cpunum_init_core for CPU 0, 1 and so on.
 */
#include "cpuintrf.h"

#include "cpu/m68000/m68k_memory_interface.h"
#include "machine.h"
#include "memory.h"
#include "osdepend.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

// -1 while no CPU is active. Otherwise an index below cpu_count, except inside cpunum_init_core,
// which sets it before the CPU is counted.
int activecpu = -1;
int cpu_count = 0;

namespace {

// The built-in rows, left untouched so that cpuintrf_replace_row can go back to them.
const CpuInterface* const core_rows[CPU_COUNT] = {
    &nocpu_cpu_interface, &z80_cpu_interface, &m68000_cpu_interface, &m68020_cpu_interface};
// The rows in use, indexed by CPU type; cpuintrf_setup checks that each type_id equals its
// position.
const CpuInterface* interface_rows[CPU_COUNT] = {
    &nocpu_cpu_interface, &z80_cpu_interface, &m68000_cpu_interface, &m68020_cpu_interface};

// One emulated CPU: its functions, its type and the place where its registers rest while another
// CPU uses the core.
struct CpuSlot {
    // A copy taken at init, so replacing a row later does not affect a CPU that is already set up.
    CpuInterface intf;
    int cputype;
    // Lowest row index whose core file text equals this CPU's. CPUs with equal family share one
    // live register set and take turns in it.
    int family;
    // Owned by the slot: allocated in cpunum_init_core, freed in cpunum_exit_core. Its content may
    // be out of date while the CPU is loaded in the core.
    void* context;
};

// Four pushes may be open at once; a fifth ends the program.
constexpr int ACTIVE_STACK_DEPTH = 4;

CpuSlot cpu_slots[MAX_CPU];
// The CPU whose registers are in the family's core, or -1. This is not the same as being active:
// after a pop a CPU stays loaded until another of its family needs the core.
int family_loaded_cpu[CPU_COUNT];
int active_stack[ACTIVE_STACK_DEPTH];
int active_stack_depth;
// The 68000 core is given the address of a cell rather than the callback, so the cells must live
// as long as the program.
void (*m68k_reset_hook_cells[MAX_CPU])();

const char* safe_text(const char* text) { return text ? text : ""; }

bool cpunum_valid_or_log(int cpunum, const char* function)
{
    if (cpunum >= 0 && cpunum < cpu_count)
        return true;
    error_log_printf("%s() called for invalid cpu num!\n", function);
    return false;
}

// The type proper of a type word, or -1 (logged) when it names no row.
int cputype_or_log(int cputype, const char* function)
{
    // Bits outside CPU_TYPE_MASK are dropped before the range check, so a type word carrying
    // further bits is accepted.
    int type = cputype & CPU_TYPE_MASK;
    if (type >= 0 && type < CPU_COUNT)
        return type;
    error_log_printf("%s() called with invalid cpu type!\n", function);
    return -1;
}

// Needs activecpu at 0 or above; callers either test that or push a CPU first.
const CpuInterface& active_intf() { return cpu_slots[activecpu].intf; }

const char* row_info(const CpuInterface& intf, int code) { return safe_text(intf.info(nullptr, code)); }

// Loads CPU n's context into its family's core, saving the context that was live there.
void make_live(int cpunum)
{
    CpuSlot& slot = cpu_slots[cpunum];
    // Only a CPU of the same family has to make room. If CPUs 0 and 1 share a family and CPU 2 has
    // its own, coming back from 2 to 0 copies nothing, while going from 0 to 1 and back copies
    // both times.
    int loaded = family_loaded_cpu[slot.family];
    if (loaded != cpunum && loaded != -1)
        cpu_slots[loaded].intf.get_context(cpu_slots[loaded].context);
    // Set first, so that the memory switch and the core's set_context run with the new CPU as the
    // active one.
    activecpu = cpunum;
    memory_set_context(cpunum);
    if (loaded != cpunum) {
        slot.intf.set_context(slot.context);
        family_loaded_cpu[slot.family] = cpunum;
    }
}

// Runs fn with CPU n active; answers fallback (logged) for an invalid n.
template <typename Result, typename Fn>
Result with_cpu(int cpunum, const char* function, Result fallback, Fn fn)
{
    if (!cpunum_valid_or_log(cpunum, function))
        return fallback;
    activecpu_push(cpunum);
    // Taken before the pop, which may load another CPU's registers into the core.
    Result result = fn();
    activecpu_pop();
    return result;
}

template <typename Fn>
void with_cpu_void(int cpunum, const char* function, Fn fn)
{
    if (!cpunum_valid_or_log(cpunum, function))
        return;
    activecpu_push(cpunum);
    fn();
    activecpu_pop();
}

// 24 bits give 0xffffffff >> 8 = 0xffffff. Zero and 32 bits are answered apart, since shifting a
// 32-bit value by 32 is undefined and 32 bits need no shift.
uint32_t address_mask_of(int address_bits)
{
    if (address_bits <= 0)
        return 0;
    if (address_bits >= 32)
        return 0xffffffff;
    return 0xffffffffu >> (32 - address_bits);
}

// Converts the PC from the core's units to a byte address. A shift of 3 takes 0x80 to 0x10, a
// shift of -1 takes 0x100 to 0x200. Distances of 32 or more would be undefined as shifts and give
// 0; the row's byte offset is added last.
uint32_t pc_byte_of(const CpuInterface& intf)
{
    uint32_t pc = intf.get_reg(CPUREG_PC);
    int shift = intf.address_shift;
    if (shift > 0)
        pc = shift >= 32 ? 0 : pc >> shift;
    else if (shift < 0)
        pc = -shift >= 32 ? 0 : pc << -shift;
    return pc + static_cast<uint32_t>(intf.pc_byte_offset);
}

} // namespace

// Guard for operations on the active CPU. A false answer has been logged already, so callers just
// return their default.
bool activecpu_or_log(const char* function)
{
    if (activecpu >= 0)
        return true;
    error_log_printf("%s() called with no active cpu!\n", function);
    return false;
}

// Answers the former row, so the caller can put it back later; a null row restores the built-in
// one. CPUs already initialised keep their copy, while the cputype_ functions see the new row at
// once.
const CpuInterface* cpuintrf_replace_row(int type, const CpuInterface* row)
{
    if (type < 0 || type >= CPU_COUNT)
        return nullptr;
    const CpuInterface* previous = interface_rows[type];
    interface_rows[type] = row ? row : core_rows[type];
    return previous;
}

// Unlike the other lookups by type, answers null for an unknown type without logging it.
const CpuInterface* cputype_interface(int cputype)
{
    int type = cputype & CPU_TYPE_MASK;
    return type >= 0 && type < CPU_COUNT ? interface_rows[type] : nullptr;
}

// Ends the program if a row sits at the wrong index, because lookups by type rely on the position.
// Slots are zeroed without freeing their contexts, so CPUs of an earlier run must have gone
// through cpunum_exit_core.
int cpuintrf_setup()
{
    for (int i = 0; i < CPU_COUNT; i++) {
        if (interface_rows[i]->type_id != i) {
            printf("CPU #%d [%s] wrong ID %d: check enum CPU_... in src/cpuintrf!\n", i, cputype_name(i),
                   interface_rows[i]->type_id);
            fflush(stdout);
            exit(1);
        }
    }
    for (int& loaded : family_loaded_cpu)
        loaded = -1;
    for (CpuSlot& slot : cpu_slots)
        slot = CpuSlot{};
    cpu_count = 0;
    activecpu = -1;
    for (int& entry : active_stack)
        entry = -1;
    active_stack_depth = 0;
    return 0;
}

// Answers 0 on success and 1 on failure. CPUs must be set up in rising order from 0, because
// cpu_count simply becomes cpunum + 1.
int cpunum_init_core(int cpunum, int cputype)
{
    if (cpunum < 0 || cpunum >= MAX_CPU) {
        error_log_printf("cpunum_init_core() called for invalid cpu num!\n");
        return 1;
    }
    int type = cputype_or_log(cputype, "cpunum_init_core");
    if (type < 0)
        return 1;
    CpuSlot& slot = cpu_slots[cpunum];
    slot.intf = *interface_rows[type];
    slot.cputype = type;
    const char* file = row_info(slot.intf, CORE_INFO_FILE);
    slot.family = type;
    // The first match wins: if rows 2 and 3 named the same file, CPUs of both types would get
    // family 2 and swap contexts in one core.
    for (int j = 0; j < CPU_COUNT; j++) {
        if (strcmp(row_info(*interface_rows[j], CORE_INFO_FILE), file) == 0) {
            slot.family = j;
            break;
        }
    }
    // With a null buffer, get_context is asked just for the size.
    unsigned size = slot.intf.get_context(nullptr);
    if (size == 0) {
        error_log_printf("CPU #%d claims to need no context buffer!\n", cpunum);
        return 1;
    }
    slot.context = calloc(1, size);
    if (!slot.context) {
        error_log_printf("CPU #%d failed to allocate context buffer (%d bytes)!\n", cpunum, static_cast<int>(size));
        return 1;
    }
    // init runs with this CPU as the active one; the registers it leaves behind become the CPU's
    // first saved context.
    activecpu = cpunum;
    slot.intf.init();
    slot.intf.get_context(slot.context);
    // The buffer now holds the registers and the next CPU's init may overwrite the core, so no CPU
    // counts as loaded. The first push then loads from the buffer.
    family_loaded_cpu[slot.family] = -1;
    activecpu = -1;
    cpu_count = cpunum + 1;
    return 0;
}

// Does not lower cpu_count. The null context left behind makes activecpu_push refuse the CPU from
// now on.
void cpunum_exit_core(int cpunum)
{
    if (cpunum < 0 || cpunum >= MAX_CPU) {
        error_log_printf("cpunum_exit_core() called for invalid cpu num!\n");
        return;
    }
    CpuSlot& slot = cpu_slots[cpunum];
    if (slot.intf.exit)
        slot.intf.exit();
    free(slot.context);
    slot.context = nullptr;
    // Otherwise the next switch within this family would try to save registers into the context
    // just freed.
    if (family_loaded_cpu[slot.family] == cpunum)
        family_loaded_cpu[slot.family] = -1;
}

// Makes a CPU active until the matching activecpu_pop; -1 means no CPU. A refused number leaves no
// CPU active but still takes a stack entry, so callers pop in that case too.
void activecpu_push(int cpunum)
{
    if (active_stack_depth >= ACTIVE_STACK_DEPTH) {
        printf("activecpu_push() nested deeper than %d\n", ACTIVE_STACK_DEPTH);
        fflush(stdout);
        exit(1);
    }
    active_stack[active_stack_depth++] = activecpu;
    if (cpunum != -1 && (cpunum < 0 || cpunum >= cpu_count || !cpu_slots[cpunum].context)) {
        error_log_printf("activecpu_push() called for invalid cpu num!\n");
        activecpu = -1;
        return;
    }
    // The CPU is active already, or none is wanted: registers and memory map can stay as they are.
    if (cpunum == -1 || cpunum == activecpu) {
        activecpu = cpunum;
        return;
    }
    make_live(cpunum);
}

// Going back to -1 unloads nothing: the last CPU's registers stay in its core until make_live has
// to replace them.
void activecpu_pop()
{
    if (active_stack_depth == 0) {
        error_log_printf("activecpu_pop() called with an empty stack!\n");
        return;
    }
    int previous = active_stack[--active_stack_depth];
    // Freed entries return to -1, the value cpuintrf_setup gives them.
    active_stack[active_stack_depth] = -1;
    if (previous != -1 && previous != activecpu)
        make_live(previous);
    activecpu = previous;
}

int cpunum_execute(int cpunum, int cycles)
{
    return with_cpu(cpunum, "cpunum_execute", 0, [&] {
        // Other CPUs may have run since this one's last slice, so the opcode base is set again
        // from its own PC before executing.
        active_intf().set_op_base(pc_byte_of(active_intf()));
        return active_intf().execute(cycles);
    });
}

void cpunum_reset(int cpunum, void* param, IrqAckCallback callback)
{
    with_cpu_void(cpunum, "cpunum_reset", [&] {
        // Reset comes first, so it cannot overwrite the acknowledge callback installed after it. A
        // null callback skips the installation.
        active_intf().reset(param);
        if (callback)
            active_intf().set_irq_callback(callback);
    });
}

uint8_t cpunum_read_byte(int cpunum, uint32_t address)
{
    return with_cpu(cpunum, "cpunum_read_byte", uint8_t{0},
                    [&] { return static_cast<uint8_t>(active_intf().read_byte(address)); });
}

void cpunum_write_byte(int cpunum, uint32_t address, uint32_t value)
{
    with_cpu_void(cpunum, "cpunum_write_byte", [&] { active_intf().write_byte(address, value & 0xff); });
}

// Null has two meanings: an invalid CPU, which is logged, or a CPU whose registers are in the core
// at the moment, where the buffer would be out of date.
void* cpunum_get_context_ptr(int cpunum)
{
    if (!cpunum_valid_or_log(cpunum, "cpunum_get_context_ptr"))
        return nullptr;
    const CpuSlot& slot = cpu_slots[cpunum];
    return family_loaded_cpu[slot.family] == cpunum ? nullptr : slot.context;
}

// An unknown CPU counts as CPU_NONE, with no log entry.
int cpunum_get_type(int cpunum)
{
    if (cpunum < 0 || cpunum >= cpu_count)
        return CPU_NONE;
    return cpu_slots[cpunum].cputype;
}

// ---- active CPU ----

void activecpu_adjust_icount(int delta)
{
    // The row holds a pointer to the cycle counter, so the change is made in place and not on a
    // copy.
    if (activecpu_or_log("activecpu_adjust_icount"))
        *active_intf().icount += delta;
}

int activecpu_get_icount()
{
    return activecpu_or_log("activecpu_get_icount") ? *active_intf().icount : 0;
}

// For use after a change of memory banks: derives the opcode base anew from the current PC.
void activecpu_reset_banking()
{
    if (activecpu_or_log("activecpu_reset_banking"))
        active_intf().set_op_base(pc_byte_of(active_intf()));
}

void activecpu_set_irq_line(int line, int state)
{
    if (!activecpu_or_log("activecpu_set_irq_line"))
        return;
    // HOLD and PULSE are requests that cpu_manualirqcallback resolves into core levels; here a
    // line is either clear or asserted.
    if (state != IRQSTATE_CORE_CLEAR && state != IRQSTATE_CORE_ASSERT) {
        error_log_printf("activecpu_set_irq_line called when cpu_set_irq_line should have been used!\n");
        return;
    }
    active_intf().set_irq_line(line, state == IRQSTATE_CORE_ASSERT ? 1 : 0);
}

const void* activecpu_get_cycle_table(int which)
{
    // get_cycle_table may be null in a row, which gives the same answer as having no active CPU.
    if (!activecpu_or_log("activecpu_get_cycle_table") || !active_intf().get_cycle_table)
        return nullptr;
    return active_intf().get_cycle_table(which);
}

void activecpu_set_cycle_tbl(int which, void* table)
{
    if (activecpu_or_log("activecpu_set_cycle_tbl") && active_intf().set_cycle_table)
        active_intf().set_cycle_table(which, table);
}

unsigned activecpu_get_reg(int regnum)
{
    return activecpu_or_log("activecpu_get_reg") ? active_intf().get_reg(regnum) : 0;
}

void activecpu_set_reg(int regnum, unsigned value)
{
    if (activecpu_or_log("activecpu_set_reg"))
        active_intf().set_reg(regnum, value);
}

uint32_t activecpu_get_pc_byte()
{
    return activecpu_or_log("activecpu_get_pc_byte") ? pc_byte_of(active_intf()) : 0;
}

void activecpu_set_op_base(uint32_t address)
{
    if (activecpu_or_log("activecpu_set_op_base"))
        active_intf().set_op_base(address);
}

unsigned activecpu_dasm(char* buffer, unsigned pc)
{
    if (!activecpu_or_log("activecpu_dasm")) {
        strcpy(buffer, "???");
        return 1;
    }
    return active_intf().dasm(buffer, pc);
}

const char* activecpu_flags()
{
    return activecpu_or_log("activecpu_flags") ? safe_text(active_intf().info(nullptr, CORE_INFO_FLAGS)) : "";
}

const char* activecpu_dump_reg(int regnum)
{
    return activecpu_or_log("activecpu_dump_reg") ? safe_text(active_intf().info(nullptr, regnum)) : "";
}

// The text sits in a static buffer, so the next dump, of whichever CPU, overwrites it.
const char* activecpu_dump_state()
{
    static char buffer[4096];
    buffer[0] = 0;
    if (!activecpu_or_log("activecpu_dump_state"))
        return buffer;
    const CpuInterface& intf = active_intf();
    size_t used = 0;
    auto append = [&](const char* format, auto... args) {
        if (used < sizeof(buffer)) {
            // snprintf answers the length it would have liked, which can exceed the room left.
            // Capping used at 4095 keeps the next write inside the buffer; later appends then add
            // nothing but the terminator.
            int n = snprintf(buffer + used, sizeof(buffer) - used, format, args...);
            if (n > 0)
                used += static_cast<size_t>(n);
            if (used >= sizeof(buffer))
                used = sizeof(buffer) - 1;
        }
    };
    append("CPU #%d [%s]\n", activecpu, row_info(intf, CORE_INFO_NAME));
    // The layout is a zero-ended list of register codes in which 0xff breaks the line. Read as
    // signed char, 0xff would be negative and miss that comparison.
    const unsigned char* layout = reinterpret_cast<const unsigned char*>(row_info(intf, CORE_INFO_REG_LAYOUT));
    int column = 0;
    for (; *layout; layout++) {
        if (*layout == 0xff) {
            append("\n");
            column = 0;
            continue;
        }
        const char* text = safe_text(intf.info(nullptr, *layout));
        int length = static_cast<int>(strlen(text));
        // Registers without text take up no column.
        if (length == 0)
            continue;
        // Keeps lines within 79 columns, counting the trailing space: at column 72, a text of 7
        // letters would reach 72 + 7 + 1 = 80 and moves to a new line.
        if (column + length + 1 > 79) {
            append("\n");
            column = 0;
        }
        append("%s ", text);
        column += length + 1;
    }
    char disassembly[256];
    unsigned pc = intf.get_reg(CPUREG_PC);
    intf.dasm(disassembly, pc);
    // One hex digit per four address bits, rounded up: 16 bits print 4 digits, 20 bits 5 and 24
    // bits 6.
    append("\n%0*X: %s\n\n", (intf.address_bits + 3) / 4, pc, disassembly);
    return buffer;
}

// Generates one getter per row field. The 0 given without an active CPU looks the same as a field
// that is 0; the log tells them apart.
#define OVIK_ACTIVECPU_PARAMETER(type, field)                                                     \
    type activecpu_##field() { return activecpu_or_log("activecpu_" #field) ? active_intf().field : 0; }
OVIK_ACTIVECPU_PARAMETER(int, default_irq_line)
OVIK_ACTIVECPU_PARAMETER(int, default_irq_vector)
OVIK_ACTIVECPU_PARAMETER(int, address_bits)
OVIK_ACTIVECPU_PARAMETER(int, address_shift)
OVIK_ACTIVECPU_PARAMETER(int, endianess)
OVIK_ACTIVECPU_PARAMETER(int, databus_width)
OVIK_ACTIVECPU_PARAMETER(int, align_unit)
OVIK_ACTIVECPU_PARAMETER(int, max_inst_len)
#undef OVIK_ACTIVECPU_PARAMETER

uint32_t activecpu_address_mask()
{
    return activecpu_or_log("activecpu_address_mask") ? address_mask_of(active_intf().address_bits) : 0;
}

// Text getters of the active CPU; a missing text and a missing CPU both give an empty string.
#define OVIK_ACTIVECPU_TEXT(name, code)                                                           \
    const char* activecpu_##name() { return activecpu_or_log("activecpu_" #name) ? row_info(active_intf(), code) : ""; }
OVIK_ACTIVECPU_TEXT(name, CORE_INFO_NAME)
OVIK_ACTIVECPU_TEXT(core_family, CORE_INFO_FAMILY)
OVIK_ACTIVECPU_TEXT(core_version, CORE_INFO_VERSION)
OVIK_ACTIVECPU_TEXT(core_file, CORE_INFO_FILE)
OVIK_ACTIVECPU_TEXT(core_credits, CORE_INFO_CREDITS)
OVIK_ACTIVECPU_TEXT(reg_layout, CORE_INFO_REG_LAYOUT)
OVIK_ACTIVECPU_TEXT(win_layout, CORE_INFO_WIN_LAYOUT)
#undef OVIK_ACTIVECPU_TEXT

// ---- CPU n ----

const void* cpunum_get_cycle_table(int cpunum, int which)
{
    // The cast fixes the result type of with_cpu. The inner call also covers rows that have no
    // cycle table function.
    return with_cpu(cpunum, "cpunum_get_cycle_table", static_cast<const void*>(nullptr),
                    [&] { return activecpu_get_cycle_table(which); });
}

void cpunum_set_cycle_tbl(int cpunum, int which, void* table)
{
    with_cpu_void(cpunum, "cpunum_set_cycle_tbl", [&] { activecpu_set_cycle_tbl(which, table); });
}

unsigned cpunum_get_reg(int cpunum, int regnum)
{
    return with_cpu(cpunum, "cpunum_get_reg", 0u, [&] { return active_intf().get_reg(regnum); });
}

void cpunum_set_reg(int cpunum, int regnum, unsigned value)
{
    with_cpu_void(cpunum, "cpunum_set_reg", [&] { active_intf().set_reg(regnum, value); });
}

uint32_t cpunum_get_pc_byte(int cpunum)
{
    return with_cpu(cpunum, "cpunum_get_pc_byte", 0u, [&] { return pc_byte_of(active_intf()); });
}

void cpunum_set_op_base(int cpunum, uint32_t address)
{
    with_cpu_void(cpunum, "cpunum_set_op_base", [&] { active_intf().set_op_base(address); });
}

unsigned cpunum_dasm(int cpunum, char* buffer, unsigned pc)
{
    // Written out instead of using with_cpu, because an invalid CPU also has to leave a text in
    // the caller's buffer.
    if (!cpunum_valid_or_log(cpunum, "cpunum_dasm")) {
        strcpy(buffer, "???");
        return 1;
    }
    activecpu_push(cpunum);
    unsigned length = active_intf().dasm(buffer, pc);
    activecpu_pop();
    return length;
}

const char* cpunum_flags(int cpunum)
{
    return with_cpu(cpunum, "cpunum_flags", "", [&] { return safe_text(active_intf().info(nullptr, CORE_INFO_FLAGS)); });
}

const char* cpunum_dump_reg(int cpunum, int regnum)
{
    return with_cpu(cpunum, "cpunum_dump_reg", "", [&] { return safe_text(active_intf().info(nullptr, regnum)); });
}

const char* cpunum_dump_state(int cpunum)
{
    // The returned pointer outlives the pop, since it leads to the static dump buffer, but holds
    // just until the next dump.
    return with_cpu(cpunum, "cpunum_dump_state", "", [] { return activecpu_dump_state(); });
}

// Reads the slot's copied row directly: these fields do not depend on live registers, so no
// context is switched.
#define OVIK_CPUNUM_PARAMETER(type, field)                                                        \
    type cpunum_##field(int cpunum)                                                               \
    {                                                                                             \
        return cpunum_valid_or_log(cpunum, "cpunum_" #field) ? cpu_slots[cpunum].intf.field : 0;  \
    }
OVIK_CPUNUM_PARAMETER(int, default_irq_line)
OVIK_CPUNUM_PARAMETER(int, default_irq_vector)
OVIK_CPUNUM_PARAMETER(int, address_bits)
OVIK_CPUNUM_PARAMETER(int, address_shift)
OVIK_CPUNUM_PARAMETER(int, endianess)
OVIK_CPUNUM_PARAMETER(int, databus_width)
OVIK_CPUNUM_PARAMETER(int, align_unit)
OVIK_CPUNUM_PARAMETER(int, max_inst_len)
#undef OVIK_CPUNUM_PARAMETER

uint32_t cpunum_address_mask(int cpunum)
{
    return cpunum_valid_or_log(cpunum, "cpunum_address_mask") ? address_mask_of(cpu_slots[cpunum].intf.address_bits)
                                                              : 0;
}

// Asks the core for text without making the CPU active, which suits fixed descriptions but not
// register values.
#define OVIK_CPUNUM_TEXT(name, code)                                                              \
    const char* cpunum_##name(int cpunum)                                                         \
    {                                                                                             \
        return cpunum_valid_or_log(cpunum, "cpunum_" #name) ? row_info(cpu_slots[cpunum].intf, code) : ""; \
    }
OVIK_CPUNUM_TEXT(name, CORE_INFO_NAME)
OVIK_CPUNUM_TEXT(core_family, CORE_INFO_FAMILY)
OVIK_CPUNUM_TEXT(core_version, CORE_INFO_VERSION)
OVIK_CPUNUM_TEXT(core_file, CORE_INFO_FILE)
OVIK_CPUNUM_TEXT(core_credits, CORE_INFO_CREDITS)
OVIK_CPUNUM_TEXT(reg_layout, CORE_INFO_REG_LAYOUT)
OVIK_CPUNUM_TEXT(win_layout, CORE_INFO_WIN_LAYOUT)
#undef OVIK_CPUNUM_TEXT

// ---- CPU type ----

#define OVIK_CPUTYPE_PARAMETER(type, field)                                                       \
    type cputype_##field(int cputype)                                                             \
    {                                                                                             \
        int row = cputype_or_log(cputype, "cputype_" #field);                                     \
        return row >= 0 ? interface_rows[row]->field : 0;                                         \
    }
OVIK_CPUTYPE_PARAMETER(int, default_irq_line)
OVIK_CPUTYPE_PARAMETER(int, default_irq_vector)
OVIK_CPUTYPE_PARAMETER(int, address_bits)
OVIK_CPUTYPE_PARAMETER(int, address_shift)
OVIK_CPUTYPE_PARAMETER(int, endianess)
OVIK_CPUTYPE_PARAMETER(int, databus_width)
OVIK_CPUTYPE_PARAMETER(int, align_unit)
OVIK_CPUTYPE_PARAMETER(int, max_inst_len)
#undef OVIK_CPUTYPE_PARAMETER

uint32_t cputype_address_mask(int cputype)
{
    int row = cputype_or_log(cputype, "cputype_address_mask");
    return row >= 0 ? address_mask_of(interface_rows[row]->address_bits) : 0;
}

// Reads the row table and not a slot, so it works for types no CPU uses and reflects a replaced
// row at once.
#define OVIK_CPUTYPE_TEXT(name, code)                                                             \
    const char* cputype_##name(int cputype)                                                       \
    {                                                                                             \
        int row = cputype_or_log(cputype, "cputype_" #name);                                      \
        return row >= 0 ? row_info(*interface_rows[row], code) : "";                              \
    }
OVIK_CPUTYPE_TEXT(name, CORE_INFO_NAME)
OVIK_CPUTYPE_TEXT(core_family, CORE_INFO_FAMILY)
OVIK_CPUTYPE_TEXT(core_version, CORE_INFO_VERSION)
OVIK_CPUTYPE_TEXT(core_file, CORE_INFO_FILE)
OVIK_CPUTYPE_TEXT(core_credits, CORE_INFO_CREDITS)
OVIK_CPUTYPE_TEXT(reg_layout, CORE_INFO_REG_LAYOUT)
OVIK_CPUTYPE_TEXT(win_layout, CORE_INFO_WIN_LAYOUT)
#undef OVIK_CPUTYPE_TEXT

// ---- further operations ----

void cpu_print_all_states()
{
    // Printed one by one, as the dumps share one buffer.
    for (int n = 0; n < cpu_count; n++)
        fputs(cpunum_dump_state(n), stdout);
    fflush(stdout);
}

// Both cores set the hook for the active CPU, hence the push. The 68000 receives the address of
// its cell, the 68020 the callback itself. Any other CPU type ends the program.
void cpunum_set_m68k_reset_hook(int cpunum, void (*callback)())
{
    if (!cpunum_valid_or_log(cpunum, "cpunum_set_m68k_reset_hook"))
        return;
    int type = cpu_slots[cpunum].cputype;
    if (type == CPU_68000) {
        // Filled before its address is handed over, so the core finds the new callback from the
        // start.
        m68k_reset_hook_cells[cpunum] = callback;
        activecpu_push(cpunum);
        m68000_set_reset_hook(&m68k_reset_hook_cells[cpunum]);
        activecpu_pop();
    } else if (type == CPU_68020) {
        activecpu_push(cpunum);
        m68k_set_reset_hook(callback);
        activecpu_pop();
    } else {
        error_log_printf("Trying to set m68k reset vector on non-68k cpu\n");
        exit(1);
    }
}

int cpunum_map_interrupt_result(int cpunum, int result, int* vector)
{
    switch (cpunum_get_type(cpunum)) {
    case CPU_Z80:
        *vector = result;
        return 0;
    case CPU_68000:
    case CPU_68020:
        *vector = -1;
        return result;
    // Other types, and an invalid CPU as CPU_NONE, use the answer both as line and as vector.
    default:
        *vector = result;
        return result;
    }
}
