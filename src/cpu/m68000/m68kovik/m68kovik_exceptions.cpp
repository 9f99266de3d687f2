// General 68000-family core: interrupts, exception entries, reset, host callbacks and the saved-state images.
#include "cpu/m68000/m68kovik/m68kovik_dispatch.h"
#include "cpu/m68000/m68kovik/m68kovik_state.h"
#include "osdepend.h"

using namespace m68kovik;

// While this is set, m68k_set_irq_level only records a change, so no exception entry rewrites the
// PC and stack in the middle of an instruction.
bool m68k_in_instruction = false;
bool m68k_irq_change_pending = false;

namespace {

RecordState record;   // exception entry and reset work on the record, as they run outside the handlers
// Remembers a rise to level 7 seen during an instruction. The level comparison alone would miss it
// when the mask is already 7.
bool level7_edge_pending = false;
int default_ack_level = 0;
uint32_t spare_hook_values[3] = {};

// Drops the request as it is acknowledged and returns -1, which take_interrupt turns into the
// autovector of the level.
int default_int_ack(int level)
{
    default_ack_level = level;
    m68k_cpu.int_level = 0;
    return -1;
}
void default_spare_1(uint32_t v) { spare_hook_values[0] = v; }
void default_reset() {}
void default_spare_2(uint32_t v) { spare_hook_values[1] = v; }
void default_spare_3(uint32_t v) { spare_hook_values[2] = v; }
void default_spare_4() {}

// Enters supervisor state (keeping M) and clears the trace bits; returns the SR as it was.
uint32_t enter_supervisor()
{
    M68kCpuState& c = m68k_cpu;
    uint32_t sr = m68k_get_sr();
    c.flag_t1 = c.flag_t0 = 0;
    // A7 must go to its slot while flag_s and flag_m still describe the old mode. The new pointer
    // then comes from slot 4, or slot 6 when M is set.
    c.sp_slots[m68k_sp_slot(c.flag_s, c.flag_m)] = c.dar[15];
    c.flag_s = 4;
    c.dar[15] = c.sp_slots[4 | c.flag_m];
    return sr;
}

void push_frame(uint32_t vector, uint32_t pc, uint32_t sr, bool format2)
{
    // The plain 68000 frame is only SR and PC; the other models get a format and vector word above
    // them. Vector 5 stacks 0x0014 there, or 0x2014 with format2, which also puts the previous PC
    // above that word.
    if (m68k_cpu.cpu_model == M68K_MODEL_68000) {
        m68k_push_32(record, pc);
        m68k_push_16(record, sr);
        return;
    }
    if (format2) {
        m68k_push_32(record, m68k_cpu.ppc);
        m68k_push_16(record, 0x2000 | vector * 4);
    } else {
        m68k_push_16(record, vector * 4);
    }
    m68k_push_32(record, pc);
    m68k_push_16(record, sr);
}

void exception_entry(uint32_t vector, uint32_t frame_pc, bool format2)
{
    uint32_t sr = enter_supervisor();
    push_frame(vector, frame_pc, sr, format2);
    M68kCpuState& c = m68k_cpu;
    c.pc = c.vbr + vector * 4;   // what a memory handler sees as the PC while the vector is read
    c.pc = m68k_read_32(record, c.pc);
    change_pc(record, c.pc & c.address_mask);
}

// Refusing exceptions cost their own cycles in place of the opcode's.
void refuse(uint32_t vector, uint32_t frame_pc)
{
    exception_entry(vector, frame_pc, false);
    // The entry comes first, and the charge is only the difference: with 34 cycles for the vector
    // and 4 for the opcode, 30 are taken here.
    m68k_icount -= int(m68k_cpu.exception_cycle_table[vector]) - int(m68k_cpu.cycle_table[m68k_cpu.ir]);
}

void take_interrupt(uint32_t level)
{
    M68kCpuState& c = m68k_cpu;
    // An interrupt ends the stop held in bit 0. If another bit is still set, the processor stays
    // stopped and the interrupt is not acknowledged.
    c.stopped &= ~1u;
    if (c.stopped)
        return;
    int ack = c.int_ack_hook(int(level));
    after_call_out();
    uint32_t vector;
    // -1 selects the autovector, so level 4 gives vector 28, and -2 selects vector 24. Any other
    // value outside 0 to 255 abandons the interrupt with no frame stacked.
    if (ack == -1)
        vector = 24 + level;
    else if (ack == -2)
        vector = 24;
    else if (uint32_t(ack) > 255)
        return;
    else
        vector = uint32_t(ack);
    // The old SR is captured before the mask is raised, so the frame restores the previous mask on
    // return.
    uint32_t sr = enter_supervisor();
    c.int_mask = level << 8;
    uint32_t new_pc = m68k_read_32(record, c.vbr + vector * 4);
    // An empty vector entry falls back to the one at offset 0x3c, which is vector 15.
    if (new_pc == 0)
        new_pc = m68k_read_32(record, c.vbr + 0x3c);
    push_frame(vector, c.pc, sr, false);
    // With M set on a 68020, the first frame went to the stack of slot 6. That pointer is put
    // away, M is cleared, and a second frame of format 1 goes to the slot 4 stack, its SR image
    // showing S set.
    if ((c.cpu_model & M68K_MODEL_68020) && c.flag_m) {
        c.sp_slots[6] = c.dar[15];
        c.flag_m = 0;
        c.dar[15] = c.sp_slots[4];
        m68k_push_16(record, 0x1000 | vector * 4);
        m68k_push_32(record, c.pc);
        m68k_push_16(record, sr | 0x2000);
    }
    c.pc = new_pc;
    change_pc(record, new_pc & c.address_mask);
    // Interrupt cycles are gathered in int_cycles and not taken from m68k_icount here.
    c.int_cycles += c.exception_cycle_table[vector];
}

} // namespace

void m68k_service_interrupt()
{
    // Level and mask both sit in bits 8 to 10 and compare directly. Level 7 against mask 7 is not
    // greater, so a rise to 7 calls take_interrupt itself.
    if (m68k_cpu.int_level > m68k_cpu.int_mask)
        take_interrupt(m68k_cpu.int_level >> 8);
}

void m68k_set_irq_level(uint32_t level)
{
    if (level > 7) {
        error_log_printf("m68020: interrupt level %u ignored\n", unsigned(level));
        return;
    }
    uint32_t old = m68k_cpu.int_level;
    m68k_cpu.int_level = level << 8;
    // Only a change to 7 from another level counts as an edge; setting 7 again while it is held
    // does not.
    bool edge7 = old != 0x700 && m68k_cpu.int_level == 0x700;
    if (m68k_in_instruction) {
        // An earlier edge is kept when several changes arrive within one instruction.
        level7_edge_pending |= edge7;
        m68k_irq_change_pending = true;
        chain_floor = chain_floor_ended;
        return;
    }
    if (edge7)
        take_interrupt(7);
    else
        m68k_service_interrupt();
}

void m68k_take_deferred_interrupt()
{
    // Both flags are cleared before anything is taken, so a change recorded by the acknowledge
    // hook is not wiped out. The edge counts only if the level is still 7.
    m68k_irq_change_pending = false;
    bool edge7 = level7_edge_pending && m68k_cpu.int_level == 0x700;
    level7_edge_pending = false;
    if (edge7)
        take_interrupt(7);
    else
        m68k_service_interrupt();
}

void m68k_exception_trap(uint32_t vector)
{
    // The stacked PC is the current one, so the handler returns past the trapping instruction.
    // Models from the 68020 on also get the previous PC in the frame.
    exception_entry(vector, m68k_cpu.pc, !(m68k_cpu.cpu_model & M68K_MODELS_BEFORE_020));
    m68k_icount -= m68k_cpu.exception_cycle_table[vector];
}

void m68k_exception_trapn(uint32_t n)
{
    exception_entry(32 + n, m68k_cpu.pc, false);
    m68k_icount -= m68k_cpu.exception_cycle_table[32 + n];
}

// Refused instructions stack their own address, where the processor would resume after the handler has dealt
// with them, rather than the address after the opcode word.
void m68k_exception_privilege_violation() { refuse(8, m68k_cpu.ppc); }
void m68k_exception_illegal() { refuse(4, m68k_cpu.ppc); }
void m68k_exception_line_a() { refuse(10, m68k_cpu.ppc); }
void m68k_exception_line_f() { refuse(11, m68k_cpu.ppc); }
void m68k_exception_format_error() { refuse(14, m68k_cpu.pc); }

void m68k_reset_cpu()
{
    M68kCpuState& c = m68k_cpu;
    c.stopped = 0;
    c.flag_t1 = c.flag_t0 = 0;
    c.int_mask = 0x700;
    c.vbr = 0;
    // The old A7 is stored under the old mode before S and M are changed.
    c.sp_slots[m68k_sp_slot(c.flag_s, c.flag_m)] = c.dar[15];
    c.flag_s = 4;
    c.flag_m = 0;
    c.dar[15] = c.sp_slots[4];
    m68k_icount = 0;
    opcode_page_forget();
    // Any block address other than 0 makes the first fetch at PC 0 miss the prefetch and load
    // fresh words.
    c.pref_addr = 0x1000;
    c.pc = 0;
    change_pc(record, 0);
    // The stack pointer and then the PC are read as instruction words from addresses 0 and 4, the
    // first fetch having moved the PC on by 4.
    c.dar[15] = m68k_fetch_imm_32(record);
    c.pc = m68k_fetch_imm_32(record);
    change_pc(record, c.pc & c.address_mask);
    level7_edge_pending = false;
    m68k_irq_change_pending = false;
}

// A null hook puts the default back in each of these setters, so callers can use the pointer
// without a test.
void m68k_set_int_ack_hook(int (*hook)(int)) { m68k_cpu.int_ack_hook = hook ? hook : default_int_ack; }
void m68k_set_spare_hook_1(void (*hook)(uint32_t)) { m68k_cpu.spare_hook_1 = hook ? hook : default_spare_1; }
void m68k_set_reset_hook(void (*hook)()) { m68k_cpu.reset_hook = hook ? hook : default_reset; }
void m68k_set_spare_hook_2(void (*hook)(uint32_t)) { m68k_cpu.spare_hook_2 = hook ? hook : default_spare_2; }
void m68k_set_spare_hook_3(void (*hook)(uint32_t)) { m68k_cpu.spare_hook_3 = hook ? hook : default_spare_3; }
void m68k_set_spare_hook_4(void (*hook)()) { m68k_cpu.spare_hook_4 = hook ? hook : default_spare_4; }

void m68k_install_default_hooks()
{
    m68k_set_int_ack_hook(nullptr);
    m68k_set_spare_hook_1(nullptr);
    m68k_set_reset_hook(nullptr);
    m68k_set_spare_hook_2(nullptr);
    m68k_set_spare_hook_3(nullptr);
    m68k_set_spare_hook_4(nullptr);
}

// Global, so prefixed; also known as saved_sr_image, saved_stopped and saved_halted.
uint16_t m68k_saved_sr_image = 0;
int m68k_saved_stopped = 0;
int m68k_saved_halted = 0;

void m68k_presave()
{
    // The SR is packed from the separate flag words, and the stopped word is split into its bits 0
    // and 1. m68k_postload reverses both.
    m68k_saved_sr_image = uint16_t(m68k_get_sr());
    m68k_saved_stopped = int(m68k_cpu.stopped & 1);
    m68k_saved_halted = int((m68k_cpu.stopped >> 1) & 1);
}

void m68k_postload()
{
    M68kCpuState& c = m68k_cpu;
    uint32_t value = m68k_saved_sr_image & c.sr_mask;
    c.flag_t1 = value & 0x8000;
    c.flag_t0 = value & 0x4000;
    c.int_mask = value & 0x700;
    m68k_set_ccr(value);
    // Bit 13 becomes 4 and bit 12 becomes 2, the values that index sp_slots: 0x2700 gives flag_s
    // 4, flag_m 0 and mask 0x700. No stack pointers are exchanged, so dar[15] must already belong
    // to the restored mode.
    c.flag_s = (value >> 11) & 4;
    c.flag_m = (value >> 11) & 2;
    c.stopped = m68k_saved_stopped ? 1 : m68k_saved_halted ? 2 : 0;
    change_pc(record, c.pc & c.address_mask);
}
