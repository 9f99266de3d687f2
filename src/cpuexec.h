// Running the machine: CPU set-up, machine reset, the main loop, frame timing in slices, state requests,
// RESET and HALT lines, interrupt lines of every CPU and the ways a CPU waits for a trigger.
#pragma once

#include "state.h"
#include "cpuintrf.h"
#include "machine.h"
#include "timer.h"

#include <cstdint>

// IrqLineState: what a caller asks of a line.
constexpr int IRQSTATE_CLEAR = 0;
constexpr int IRQSTATE_ASSERT = 1;
constexpr int IRQSTATE_HOLD = 2; // asserted until the CPU acknowledges the interrupt
constexpr int IRQSTATE_PULSE = 3;

constexpr int NMI_LINE = 127;
constexpr int IRQ_LINES_STORED = 8;

// InterruptResult of an interrupt function; other values are requests mapped by CPU type.
constexpr int INTRESULT_NONE = 126;
constexpr int INTRESULT_NMI = 127;

// TriggerId values the system itself uses; any other value is a game's own.
constexpr int TRIG_SLICE_END = -1000;
constexpr int TRIG_CPU_INT_BASE = -2000;
constexpr int TRIG_YIELD_TIME_BASE = -3000;
constexpr int TRIG_SPIN_TIME_BASE = -4000;

// Machine life.
int cpu_init_all();
void cpu_exit_all();
void cpu_run_loop();
void cpu_reset_machine();
void machine_request_reset();
void machine_request_quit();

// State requests: mode 1 save, 2 load, carried out between slices.
void cpu_request_state(int mode, char slot);
void cpu_cancel_state_request();
void cpu_process_state_request();
// One state pass per tag: tag 0, then tag n + 1 with CPU n active so that its core's registers are in place.
void cpu_state_passes(void (*pass)());

// RESET and HALT lines, applied through a zero-delay timer.
void cpu_drive_reset_line(int cpu, int state);
void cpu_drive_halt_line(int cpu, int state);
int cpu_is_running(int cpu);

// Timing questions of games and chips.
int cycles_currently_ran();
int cycles_left_to_run();
int cpu_gettotalcycles();
int cpu_geticount();
int cpu_getiloops();
int cpu_scale_by_frame_elapsed(int value);
int cpu_current_scanline();
double cpu_scanline_period();
int cpu_current_hpos();
int cpu_current_frame();

// Watchdog re-arm memory handlers.
void watchdog_reset_w(uint32_t offset, uint8_t data);
uint8_t watchdog_reset_r(uint32_t offset);
void watchdog_reset16_w(uint32_t offset, uint16_t data, uint16_t mem_mask);
uint16_t watchdog_reset16_r(uint32_t offset, uint16_t mem_mask);
void watchdog_reset32_w(uint32_t offset, uint32_t data, uint32_t mem_mask);
uint32_t watchdog_reset32_r(uint32_t offset, uint32_t mem_mask);

// Interrupt lines.
void cpu_set_irq_line(int cpu, int line, int state);
void cpu_set_irq_line_with_vector(int cpu, int line, int state, int vector);
inline void cpu_set_irq_line_and_vector(int cpu, int line, int state, int vector)
{
    cpu_set_irq_line_with_vector(cpu, line, state, vector);
}
void cpu_manualirqcallback(int packed);
int cpu_irq_ack_callback_0(int line);
int cpu_irq_ack_callback_1(int line);
int cpu_irq_ack_callback_2(int line);
int cpu_irq_ack_callback_3(int line);
int cpu_irq_ack_callback_4(int line);
int cpu_irq_ack_callback_5(int line);
int cpu_irq_ack_callback_6(int line);
int cpu_irq_ack_callback_7(int line);
void cpu_hook_irq_acknowledge(int cpu, int (*hook)(int line));
void cpu_store_irq_vector(int cpu, int line, int vector);
void cpu_deliver_interrupt_result(int cpu, int result);
void cpu_periodic_interrupt_callback(int cpu);
void cpu_set_interrupt_enable(int cpu, int enable);
void interrupt_enable_w(uint32_t offset, uint8_t data);
void interrupt_vector_w(uint32_t offset, uint8_t data);
void cpu_clear_all_irq_lines_callback(int cpu);

// Standard interrupt functions that board definitions name.
int interrupt();
int nmi_interrupt();
int ignore_interrupt();
int m68_irq_level1();
int m68_irq_level2();
int m68_irq_level3();
int m68_irq_level4();
int m68_irq_level5();
int m68_irq_level6();
int m68_irq_level7();

// Waits and triggers.
void cpu_trigger_timer_callback(int trigger);
void cpu_schedule_trigger(double delay, int trigger);
void cpu_trigger_interrupt_wait(int cpu);
void cpu_spinuntil_trigger(int trigger);
void cpu_yielduntil_trigger(int trigger);
void cpu_spinuntil_int();
void cpu_yielduntil_int();
void cpu_spinuntil_timeslice();
void cpu_yielduntil_timeslice();
void cpu_spinuntil_duration(double delay);
void cpu_yielduntil_duration(double delay);
// Short names: fire a trigger now; spin or yield until the end of the timeslice.
inline void cpu_trigger(int trigger)
{
    timer_fire_trigger(trigger);
}
inline void cpu_spin()
{
    cpu_spinuntil_timeslice();
}
inline void cpu_yield()
{
    cpu_yielduntil_timeslice();
}

// Interrupt bookkeeping per CPU (all but the hooks are state-saved).
extern uint8_t cpu_interrupt_enable[MAX_CPU];
extern int32_t cpu_interrupt_vector[MAX_CPU];
extern uint8_t cpu_irq_line_state[MAX_CPU][IRQ_LINES_STORED];
extern int32_t cpu_irq_line_vector[MAX_CPU][IRQ_LINES_STORED];
extern int (*cpu_irq_ack_hook[MAX_CPU])(int line);
extern const IrqAckCallback cpu_irq_ack_callbacks[MAX_CPU];

// CPU set-up: every line clear with the row's default vector.
void cpu_interrupts_init(int cpu, int default_irq_vector);
// Machine reset: interrupts enabled, vector 0xff, no acknowledge hook.
void cpu_interrupts_reset(int cpu);
void cpu_interrupts_register_state();
