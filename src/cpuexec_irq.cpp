// Interrupt lines of every CPU, the standard interrupt functions and the waits on triggers.
#include "cpuexec.h"

#include "machine.h"
#include "osdepend.h"
#include "timer.h"

// Nonzero while the CPU's interrupts are enabled. interrupt(), nmi_interrupt() and the m68 level
// functions test it; direct line changes do not.
uint8_t cpu_interrupt_enable[MAX_CPU];
// What interrupt() answers when the core's default line is -1000. Changing it through
// interrupt_vector_w also clears the CPU's lines.
int32_t cpu_interrupt_vector[MAX_CPU];
uint8_t cpu_irq_line_state[MAX_CPU][IRQ_LINES_STORED];
int32_t cpu_irq_line_vector[MAX_CPU][IRQ_LINES_STORED];
// When set, the hook's answer replaces the stored vector on acknowledge.
int (*cpu_irq_ack_hook[MAX_CPU])(int line);

namespace {

// A deferred line change packed into a timer parameter: cpu in bits 0-3, state 4-7, line 8-14,
// bit 15 when a vector follows in bits 16-31 (signed 16-bit).
constexpr uint32_t PACK_HAS_VECTOR = 0x8000;
// Comes to 0x7f30. Bit 15 is clear, so no vector is touched, and OR-ing in CPU 2 gives 0x7f32.
constexpr int NMI_PULSE_PACKED = (NMI_LINE << 8) | (IRQSTATE_PULSE << 4);

int pack_line_change(int cpu, int line, int state, bool has_vector, int vector)
{
    uint32_t packed = (static_cast<uint32_t>(cpu) & 0xf) | ((static_cast<uint32_t>(state) & 0xf) << 4)
        | ((static_cast<uint32_t>(line) & 0x7f) << 8);
    // The flag tells a vector of 0 from no vector; without it a plain line change would overwrite
    // the vector stored earlier.
    if (has_vector)
        packed |= PACK_HAS_VECTOR | ((static_cast<uint32_t>(vector) & 0xffff) << 16);
    return static_cast<int>(packed);
}

// Positions in the two trigger id ranges, kept apart so that spins and yields rotate
// independently.
int spin_time_counter = 0;
int yield_time_counter = 0;

// The core passes just the line, so the CPU number has to be built into the function. CPU number
// Cpu must be active here, because the line is cleared through activecpu_set_irq_line.
template <int Cpu>
int irq_ack_callback(int line)
{
    // Lines such as NMI (127) would index past the arrays, so the hook alone answers for them, or
    // 0 without one.
    if (line < 0 || line >= IRQ_LINES_STORED)
        return cpu_irq_ack_hook[Cpu] ? cpu_irq_ack_hook[Cpu](line) : 0;
    int vector = cpu_irq_line_vector[Cpu][line];
    // A HOLD request ends with its acknowledge, so it is taken once; an ASSERT line stays up until
    // it is cleared by request.
    if (cpu_irq_line_state[Cpu][line] == IRQSTATE_HOLD) {
        activecpu_set_irq_line(line, IRQSTATE_CORE_CLEAR);
        cpu_irq_line_state[Cpu][line] = IRQSTATE_CLEAR;
    }
    // Runs after the HOLD line is dropped, so a hook that raises the line again is not undone
    // here.
    if (cpu_irq_ack_hook[Cpu])
        vector = cpu_irq_ack_hook[Cpu](line);
    return vector;
}

bool valid_cpu(int cpu)
{
    return cpu >= 0 && cpu < cpu_count;
}

void defer_line_change(int packed)
{
    timer_create_oneshot(0, packed, cpu_manualirqcallback);
}

void clear_all_lines_later(int cpu)
{
    timer_create_oneshot(0, cpu, cpu_clear_all_irq_lines_callback);
}

bool is_m68k_family(int cpu)
{
    int type = cpunum_get_type(cpu);
    return type == CPU_68000 || type == CPU_68020;
}

// Raises the line itself and answers INTRESULT_NONE, which leaves cpu_deliver_interrupt_result
// nothing to raise a second time.
template <int Level>
int m68_irq_level()
{
    if (!activecpu_or_log("m68_irq"))
        return INTRESULT_NONE;
    int cpu = activecpu;
    if (is_m68k_family(cpu) && cpu_interrupt_enable[cpu]) {
        // Stored at once because the packed request carries no vector; cpu_manualirqcallback then
        // leaves this -1 in place for the acknowledge.
        cpu_store_irq_vector(cpu, Level, -1);
        if (cpu_is_running(cpu))
            defer_line_change(pack_line_change(cpu, Level, IRQSTATE_HOLD, false, 0));
    }
    return INTRESULT_NONE;
}

// Waits on the next id of a rotating range, fired by a one-shot timer after the delay.
void wait_for_duration(double delay, int base, int& counter, void (*wait)(int trigger))
{
    // Spins use -4000, -3999 and so on up to -3745, then -4000 again. Up to 256 overlapping waits
    // thus have ids of their own and do not wake on each other's timer.
    int trigger = base + counter;
    wait(trigger);
    cpu_schedule_trigger(delay, trigger);
    counter = (counter + 1) % 256;
}

} // namespace

// Entry n must be the instantiation for CPU n, or an acknowledge would change another CPU's line.
const IrqAckCallback cpu_irq_ack_callbacks[MAX_CPU] = {
    irq_ack_callback<0>, irq_ack_callback<1>, irq_ack_callback<2>, irq_ack_callback<3>,
    irq_ack_callback<4>, irq_ack_callback<5>, irq_ack_callback<6>, irq_ack_callback<7>,
};

int cpu_irq_ack_callback_0(int line) { return irq_ack_callback<0>(line); }
int cpu_irq_ack_callback_1(int line) { return irq_ack_callback<1>(line); }
int cpu_irq_ack_callback_2(int line) { return irq_ack_callback<2>(line); }
int cpu_irq_ack_callback_3(int line) { return irq_ack_callback<3>(line); }
int cpu_irq_ack_callback_4(int line) { return irq_ack_callback<4>(line); }
int cpu_irq_ack_callback_5(int line) { return irq_ack_callback<5>(line); }
int cpu_irq_ack_callback_6(int line) { return irq_ack_callback<6>(line); }
int cpu_irq_ack_callback_7(int line) { return irq_ack_callback<7>(line); }

// Indexes the arrays unchecked, so cpu must lie in 0 to MAX_CPU - 1; it does not depend on
// cpu_count.
void cpu_interrupts_init(int cpu, int default_irq_vector)
{
    for (int line = 0; line < IRQ_LINES_STORED; line++) {
        cpu_irq_line_state[cpu][line] = IRQSTATE_CLEAR;
        cpu_irq_line_vector[cpu][line] = default_irq_vector;
    }
}

// Line states and line vectors stay as they are. A hook has to be installed again after each
// machine reset.
void cpu_interrupts_reset(int cpu)
{
    cpu_interrupt_enable[cpu] = 1;
    cpu_interrupt_vector[cpu] = 0xff;
    cpu_irq_ack_hook[cpu] = nullptr;
}

// Registers the first cpu_count rows, so the CPUs must have been initialised before this is
// called.
void cpu_interrupts_register_state()
{
    unsigned cpus = static_cast<unsigned>(cpu_count);
    state_save_register_uint8("cpu", 0, "irq enable", cpu_interrupt_enable, cpus);
    state_save_register_int32("cpu", 0, "irq vector", cpu_interrupt_vector, cpus);
    state_save_register_uint8("cpu", 0, "irqline state", &cpu_irq_line_state[0][0], cpus * IRQ_LINES_STORED);
    state_save_register_int32("cpu", 0, "irqline vector", &cpu_irq_line_vector[0][0], cpus * IRQ_LINES_STORED);
}

// A request for a CPU that is not running is dropped, not queued. The vector already stored for
// the line is kept.
void cpu_set_irq_line(int cpu, int line, int state)
{
    if (!valid_cpu(cpu) || !cpu_is_running(cpu))
        return;
    defer_line_change(pack_line_change(cpu, line, state, false, 0));
}

// With no CPU active, or when the active CPU clears its own line, the change is complete on
// return. The vector travels as 16 bits, so 0xffff arrives as -1.
void cpu_set_irq_line_with_vector(int cpu, int line, int state, int vector)
{
    if (!valid_cpu(cpu) || !cpu_is_running(cpu))
        return;
    int packed = pack_line_change(cpu, line, state, true, vector);
    // Another CPU's line, or a raise, waits for the end of the active CPU's current instruction.
    if (activecpu >= 0 && (cpu != activecpu || state != IRQSTATE_CLEAR))
        defer_line_change(packed);
    else
        cpu_manualirqcallback(packed);
}

void cpu_manualirqcallback(int packed)
{
    uint32_t bits = static_cast<uint32_t>(packed);
    int cpu = static_cast<int>(bits & 0xf);
    int state = static_cast<int>((bits >> 4) & 0xf);
    int line = static_cast<int>((bits >> 8) & 0x7f);
    if (!valid_cpu(cpu))
        return;

    // Line changes act on the active CPU, so the target is made active for them and the former CPU
    // comes back afterwards.
    activecpu_push(cpu);
    // Written before the core hears of the line, so an acknowledge made during the core call would
    // already find the new state and vector.
    if (line < IRQ_LINES_STORED) {
        cpu_irq_line_state[cpu][line] = static_cast<uint8_t>(state);
        if (bits & PACK_HAS_VECTOR)
            cpu_irq_line_vector[cpu][line] = static_cast<int16_t>(bits >> 16);
    }
    switch (state) {
    case IRQSTATE_CLEAR:
        activecpu_set_irq_line(line, IRQSTATE_CORE_CLEAR);
        break;
    case IRQSTATE_ASSERT:
    case IRQSTATE_HOLD:
        activecpu_set_irq_line(line, IRQSTATE_CORE_ASSERT);
        break;
    case IRQSTATE_PULSE:
        activecpu_set_irq_line(line, IRQSTATE_CORE_ASSERT);
        activecpu_set_irq_line(line, IRQSTATE_CORE_CLEAR);
        break;
    default:
        // Stored and still a wake-up for the CPU, but the core's line is left as it was.
        error_log_printf("cpu_manualirqcallback cpu #%d, line %d, unknown state %d\n", cpu, line, state);
        break;
    }
    activecpu_pop();

    // Wakes a CPU waiting in cpu_spinuntil_int or cpu_yielduntil_int; CPU 1 waits on -1999.
    // Clearing a line wakes nobody.
    if (state != IRQSTATE_CLEAR)
        timer_fire_trigger(TRIG_CPU_INT_BASE + cpu);
}

void cpu_hook_irq_acknowledge(int cpu, int (*hook)(int line))
{
    if (valid_cpu(cpu))
        cpu_irq_ack_hook[cpu] = hook;
}

void cpu_store_irq_vector(int cpu, int line, int vector)
{
    if (valid_cpu(cpu) && line >= 0 && line < IRQ_LINES_STORED)
        cpu_irq_line_vector[cpu][line] = vector;
}

void cpu_deliver_interrupt_result(int cpu, int result)
{
    if (result == INTRESULT_NONE)
        return;
    if (result == INTRESULT_NMI) {
        if (cpu_is_running(cpu))
            defer_line_change(cpu | NMI_PULSE_PACKED);
        return;
    }
    int vector = 0;
    int line = cpunum_map_interrupt_result(cpu, result, &vector);
    cpu_set_irq_line_with_vector(cpu, line, IRQSTATE_HOLD, vector);
}

// The interrupt function takes no argument and finds its CPU through activecpu, hence the push
// around the call.
void cpu_periodic_interrupt_callback(int cpu)
{
    if (!valid_cpu(cpu))
        return;
    int (*timed_interrupt)() = Machine->machine_definition->cpu[cpu].timed_interrupt;
    if (!timed_interrupt || !cpu_is_running(cpu))
        return;
    activecpu_push(cpu);
    cpu_deliver_interrupt_result(cpu, timed_interrupt());
    activecpu_pop();
}

// Enabling just sets the flag: lines cleared by an earlier disable are not raised again.
void cpu_set_interrupt_enable(int cpu, int enable)
{
    if (!valid_cpu(cpu))
        return;
    cpu_interrupt_enable[cpu] = static_cast<uint8_t>(enable);
    if (enable == 0)
        clear_all_lines_later(cpu);
}

void interrupt_enable_w(uint32_t, uint8_t data)
{
    if (!activecpu_or_log("interrupt_enable_w"))
        return;
    cpu_set_interrupt_enable(activecpu, data);
}

void interrupt_vector_w(uint32_t, uint8_t data)
{
    if (!activecpu_or_log("interrupt_vector_w"))
        return;
    int cpu = activecpu;
    // Writing the value already held leaves pending lines alone.
    if (cpu_interrupt_vector[cpu] != data) {
        cpu_interrupt_vector[cpu] = data;
        clear_all_lines_later(cpu);
    }
}

void cpu_clear_all_irq_lines_callback(int cpu)
{
    if (!valid_cpu(cpu))
        return;
    activecpu_push(cpu);
    activecpu_set_irq_line(NMI_LINE, IRQSTATE_CORE_CLEAR);
    int lines = cputype_interface(cpunum_get_type(cpu))->irq_line_count;
    for (int line = 0; line < lines; line++)
        activecpu_set_irq_line(line, IRQSTATE_CORE_CLEAR);
    activecpu_pop();
}

int interrupt()
{
    if (!activecpu_or_log("interrupt"))
        return INTRESULT_NONE;
    int cpu = activecpu;
    if (!cpu_interrupt_enable[cpu])
        return INTRESULT_NONE;
    int line = activecpu_default_irq_line();
    return line == -1000 ? cpu_interrupt_vector[cpu] : line;
}

// Pulses NMI itself and answers INTRESULT_NONE, so the pulse is not delivered twice. Unlike an
// INTRESULT_NMI answer, it respects the enable flag.
int nmi_interrupt()
{
    if (!activecpu_or_log("nmi_interrupt"))
        return INTRESULT_NONE;
    int cpu = activecpu;
    if (cpu_interrupt_enable[cpu] && cpu_is_running(cpu))
        defer_line_change(cpu | NMI_PULSE_PACKED);
    return INTRESULT_NONE;
}

int ignore_interrupt()
{
    activecpu_or_log("ignore_interrupt");
    return INTRESULT_NONE;
}

int m68_irq_level1() { return m68_irq_level<1>(); }
int m68_irq_level2() { return m68_irq_level<2>(); }
int m68_irq_level3() { return m68_irq_level<3>(); }
int m68_irq_level4() { return m68_irq_level<4>(); }
int m68_irq_level5() { return m68_irq_level<5>(); }
int m68_irq_level6() { return m68_irq_level<6>(); }
int m68_irq_level7() { return m68_irq_level<7>(); }

void cpu_trigger_timer_callback(int trigger)
{
    timer_fire_trigger(trigger);
}

void cpu_schedule_trigger(double delay, int trigger)
{
    timer_create_oneshot(delay, trigger, cpu_trigger_timer_callback);
}

void cpu_trigger_interrupt_wait(int cpu)
{
    timer_fire_trigger(TRIG_CPU_INT_BASE + cpu);
}

void cpu_spinuntil_trigger(int trigger)
{
    if (activecpu_or_log("cpu_spinuntil_trigger"))
        timer_cpu_wait_trigger(activecpu, trigger);
}

void cpu_yielduntil_trigger(int trigger)
{
    if (activecpu_or_log("cpu_yielduntil_trigger"))
        timer_cpu_hold_trigger(activecpu, trigger);
}

void cpu_spinuntil_int()
{
    if (activecpu_or_log("cpu_spinuntil_int"))
        cpu_spinuntil_trigger(TRIG_CPU_INT_BASE + activecpu);
}

void cpu_yielduntil_int()
{
    if (activecpu_or_log("cpu_yielduntil_int"))
        cpu_yielduntil_trigger(TRIG_CPU_INT_BASE + activecpu);
}

void cpu_spinuntil_timeslice()
{
    cpu_spinuntil_trigger(TRIG_SLICE_END);
}

void cpu_yielduntil_timeslice()
{
    cpu_yielduntil_trigger(TRIG_SLICE_END);
}

void cpu_spinuntil_duration(double delay)
{
    wait_for_duration(delay, TRIG_SPIN_TIME_BASE, spin_time_counter, cpu_spinuntil_trigger);
}

void cpu_yielduntil_duration(double delay)
{
    wait_for_duration(delay, TRIG_YIELD_TIME_BASE, yield_time_counter, cpu_yielduntil_trigger);
}
