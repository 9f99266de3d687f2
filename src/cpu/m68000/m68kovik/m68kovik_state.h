// General 68000-family core: the register record, the four models and the services every handler uses.
#pragma once

#include "cpu/m68000/m68k_memory_interface.h"

#include <cstddef>
#include <cstdint>

enum M68kCpuModel : uint32_t {
    M68K_MODEL_68000 = 1,
    M68K_MODEL_68010 = 2,
    M68K_MODEL_68EC020 = 4,
    M68K_MODEL_68020 = 8,
};

// The groups of models whose instructions and frames the handlers tell apart.
constexpr uint32_t M68K_MODELS_BEFORE_020 = M68K_MODEL_68000 | M68K_MODEL_68010;
constexpr uint32_t M68K_MODELS_020 = M68K_MODEL_68EC020 | M68K_MODEL_68020;
constexpr uint32_t M68K_MODELS_FROM_68010 = M68K_MODEL_68010 | M68K_MODELS_020;

enum M68kCpuTypeNumber : uint32_t {
    M68K_TYPE_68000 = 1,
    M68K_TYPE_68010 = 2,
    M68K_TYPE_68EC020 = 3,
    M68K_TYPE_68020 = 4,
};

enum M68kCoreRegister : int {
    M68K_COREREG_D0 = 0,
    M68K_COREREG_D1,
    M68K_COREREG_D2,
    M68K_COREREG_D3,
    M68K_COREREG_D4,
    M68K_COREREG_D5,
    M68K_COREREG_D6,
    M68K_COREREG_D7,
    M68K_COREREG_A0,
    M68K_COREREG_A1,
    M68K_COREREG_A2,
    M68K_COREREG_A3,
    M68K_COREREG_A4,
    M68K_COREREG_A5,
    M68K_COREREG_A6,
    M68K_COREREG_A7,
    M68K_COREREG_PC,
    M68K_COREREG_SR,
    M68K_COREREG_SP,
    M68K_COREREG_USP,
    M68K_COREREG_ISP,
    M68K_COREREG_MSP,
    M68K_COREREG_SFC,
    M68K_COREREG_DFC,
    M68K_COREREG_VBR,
    M68K_COREREG_CACR,
    M68K_COREREG_CAAR,
    M68K_COREREG_PREF_ADDR,
    M68K_COREREG_PREF_DATA,
    M68K_COREREG_PPC,
    M68K_COREREG_IR,
    M68K_COREREG_CPU_TYPE,
};
static_assert(M68K_COREREG_PC == 16 && M68K_COREREG_CPU_TYPE == 31, "register ids are part of the interface");

struct M68kCpuState {
    uint32_t cpu_model;
    uint32_t dar[16];        // D0-D7, A0-A7; A7 is the stack pointer of the current mode
    uint32_t ppc;
    uint32_t pc;
    uint32_t sp_slots[7];    // 0 USP, 4 ISP, 6 MSP
    uint32_t vbr;
    uint32_t sfc;
    uint32_t dfc;
    uint32_t cacr;
    uint32_t caar;
    uint32_t ir;
    uint32_t flag_t1;
    uint32_t flag_t0;
    uint32_t flag_s;         // 4 or 0
    uint32_t flag_m;         // 2 or 0
    uint32_t flag_x;         // bit 8
    uint32_t flag_n;         // bit 7
    uint32_t flag_not_z;     // zero exactly when Z is set
    uint32_t flag_v;         // bit 7
    uint32_t flag_c;         // bit 8
    uint32_t int_mask;       // SR & 0x700
    uint32_t int_level;      // pending level << 8
    uint32_t int_cycles;
    uint32_t stopped;        // bit 0 STOP, bit 1 HALT
    uint32_t pref_addr;
    uint32_t pref_data;
    uint32_t address_mask;
    uint32_t sr_mask;
    int32_t bcc8_not_taken_cycles;
    int32_t bcc16_not_taken_cycles;
    int32_t dbcc_branch_cycles;
    int32_t dbcc_expired_cycles;
    int32_t movem_w_cycle_log2;
    int32_t movem_l_cycle_log2;
    int32_t shift_cycle_log2;
    int32_t reset_cycles;
    const uint8_t* cycle_table;
    const uint8_t* exception_cycle_table;
    int (*int_ack_hook)(int level);
    void (*spare_hook_1)(uint32_t);
    void (*reset_hook)();
    void (*spare_hook_2)(uint32_t);
    void (*spare_hook_3)(uint32_t);
    void (*spare_hook_4)();
};

// The sp_slots index of the stack pointer a state uses (flag_s 4 or 0, flag_m 2 or 0): 0 user, 4 interrupt, 6 master.
inline unsigned m68k_sp_slot(uint32_t flag_s, uint32_t flag_m) { return flag_s | ((flag_s >> 1) & flag_m); }

extern M68kCpuState m68k_cpu;
extern M68kMemoryInterface m68k_memory;   // the live memory interface
// The direct-page shift of the bus whose own functions fill an interface's data slots (a 32-bit bus with 32 or 24
// address bits), 0 for any other interface; the execute loop reads direct pages inline while it is non-zero.
int m68k_direct_page_shift(const M68kMemoryInterface& memory);
void m68020_change_pc_bus32(uint32_t address);   // the 32-bit bus's change_pc
extern int m68k_initial_cycles;

// SR and CCR
uint32_t m68k_get_sr();
uint32_t m68k_get_ccr();
void m68k_set_ccr(uint32_t value);
void m68k_set_sr(uint32_t value);          // masks, switches stacks, then takes a pending interrupt
void m68k_set_sr_no_interrupt(uint32_t value);

// Models, registers, contexts, cycles
void m68k_select_model(uint32_t type_number);
uint32_t m68k_get_reg(const void* context, int id);
void m68k_set_reg(int id, uint32_t value);
uint32_t m68k_get_context_size();
uint32_t m68k_get_context(void* destination);
void m68k_set_context(const void* source);
int m68k_get_cycles_used();
int m68k_get_cycles_left();
void m68k_adjust_cycles(int cycles);
void m68k_stop_timeslice();
void m68k_request_halt();

// Execution, interrupts, exceptions
int m68k_execute(int cycles);
void m68k_set_irq_level(uint32_t level);
// A level change that arrives while a handler runs is acted on once that instruction has ended.
extern bool m68k_in_instruction;
extern bool m68k_irq_change_pending;
void m68k_take_deferred_interrupt();
void m68k_service_interrupt();
void m68k_reset_cpu();
void m68k_exception_trap(uint32_t vector);
void m68k_exception_trapn(uint32_t n);
void m68k_exception_privilege_violation();
void m68k_exception_illegal();
void m68k_exception_line_a();
void m68k_exception_line_f();
void m68k_exception_format_error();

void m68k_set_int_ack_hook(int (*hook)(int level));
void m68k_set_spare_hook_1(void (*hook)(uint32_t));
void m68k_set_spare_hook_2(void (*hook)(uint32_t));
void m68k_set_spare_hook_3(void (*hook)(uint32_t));
void m68k_set_spare_hook_4(void (*hook)());
void m68k_install_default_hooks();

extern uint16_t m68k_saved_sr_image;
extern int m68k_saved_stopped;
extern int m68k_saved_halted;
void m68k_presave();
void m68k_postload();
void m68k_state_register(const char* module);

// The CPU_68020 row's disassembler: writes the opcode word at pc as "$XXXX" and returns 2.
unsigned m68020_dasm(char* buffer, unsigned pc);

// Handler table (built from the row table)
// Runs the instruction of opcode ir whose opcode word ends at pc with the cycle counter at icount and the prefetch
// (its block's address and long) as it stands, charges it and goes on to the next while cycles are left and the
// chain of instructions lasts.
using M68kOpcodeHandler = void (*)(uint32_t pc, uintptr_t ir, int icount, uint32_t pref_addr, uint32_t pref_data);
struct M68kOpcodeHandlerEntry {
    M68kOpcodeHandler handler;
    uint32_t mask;
    uint32_t match;
    uint8_t cycles[3];   // 68000, 68010, 68020 columns
};
extern const M68kOpcodeHandlerEntry m68k_opcode_rows[];
extern const size_t m68k_opcode_row_count;      // rows before the terminating row
extern M68kOpcodeHandler m68k_opcode_handlers[0x10000];
extern uint8_t m68k_cycles_68000[0x10000];
extern uint8_t m68k_cycles_68010[0x10000];
extern uint8_t m68k_cycles_68020[0x10000];

// Checks the row table and fills the handler and cycle tables; false with a message when the rows are malformed.
bool m68k_build_opcode_table(const M68kOpcodeHandlerEntry* rows, const char** error);
void m68k_core_init();
extern const M68kOpcodeHandler m68k_op_illegal;   // the handler of every opcode no row serves
