// The CPU interface: one table row of operations and parameters per CPU type, a slot per CPU of the
// running machine, and the active CPU whose context is live in its core and whose memory tables are current.
#pragma once

#include <cstdint>

enum CpuType : int {
    CPU_NONE = 0,
    CPU_Z80 = 1,
    CPU_68000 = 2,
    CPU_68020 = 3,
    CPU_COUNT = 4,
};

constexpr int CPU_FLAG_PORTS16 = 0x4000;   // 16-bit port addresses
constexpr int CPU_FLAG_AUDIO = 0x8000;     // the CPU only serves sound
constexpr int CPU_TYPE_MASK = ~0xff00;     // the type proper: the type word without bits 8-15

// States a core's set_irq_line is reached with through activecpu_set_irq_line.
constexpr int IRQSTATE_CORE_CLEAR = 100;
constexpr int IRQSTATE_CORE_ASSERT = 101;

using IrqAckCallback = int (*)(int line);

// Register indices for get_reg/set_reg: 1 and up are core registers.
enum CpuRegIndex : int {
    CPUREG_PREV_PC = -1,
    CPUREG_PC = -2,
    CPUREG_SP = -3,
    CPUREG_STACK_BASE = -4,   // -4 - k: stack entry k from the top
};

// Info codes; 1-127 are the formatted text of register n.
enum CpuInfoCode : int {
    CORE_INFO_FLAGS = 128,
    CORE_INFO_NAME = 129,
    CORE_INFO_FAMILY = 130,
    CORE_INFO_VERSION = 131,
    CORE_INFO_FILE = 132,
    CORE_INFO_CREDITS = 133,
    CORE_INFO_REG_LAYOUT = 134,
    CORE_INFO_WIN_LAYOUT = 135,
};

struct CpuInterface {
    int type_id;   // must equal the row number
    void (*init)();
    void (*reset)(void* param);
    void (*exit)();   // may be null
    int (*execute)(int cycles);
    void (*skip_cycles)(int cycles);   // may be null
    unsigned (*get_context)(void* dst);
    void (*set_context)(void* src);
    const void* (*get_cycle_table)(int which);   // may be null
    void (*set_cycle_table)(int which, void* table);   // may be null
    unsigned (*get_reg)(int regnum);
    void (*set_reg)(int regnum, unsigned value);
    void (*set_irq_line)(int line, int state);
    void (*set_irq_callback)(IrqAckCallback callback);
    const char* (*info)(void* context, int code);
    unsigned (*dasm)(char* buffer, unsigned pc);
    int irq_line_count;
    int default_irq_vector;
    int* icount;
    double overclock;
    int default_irq_line;   // -1000: the standard interrupt function returns the stored vector
    int databus_width;
    uint32_t (*read_byte)(uint32_t address);
    void (*write_byte)(uint32_t address, uint32_t data);
    uint32_t (*internal_read)(uint32_t address);
    void (*internal_write)(uint32_t address, uint32_t data);
    int pc_byte_offset;
    void (*set_op_base)(uint32_t pc);
    int address_shift;
    int address_bits;
    int endianess;   // 0 little, 1 big
    int align_unit;
    int max_inst_len;
};

// The rows, each defined by its core in a file of its own.
extern const CpuInterface nocpu_cpu_interface;
extern const CpuInterface z80_cpu_interface;
extern const CpuInterface m68000_cpu_interface;
extern const CpuInterface m68020_cpu_interface;

// Replaces row `type` of the table (tests run scripted fake cores this way); returns the previous row.
// Null restores the core's own row.
const CpuInterface* cpuintrf_replace_row(int type, const CpuInterface* row);

// The row of a CPU type (bits 8-15 dropped), or null for a type outside the table.
const CpuInterface* cputype_interface(int cputype);

extern int activecpu;   // -1: none
extern int cpu_count;   // CPUs initialised

// True when a CPU is active; otherwise logs that `function` was called without one.
bool activecpu_or_log(const char* function);

// Set-up and life.
int cpuintrf_setup();
int cpunum_init_core(int cpunum, int cputype);
void cpunum_exit_core(int cpunum);
void activecpu_push(int cpunum);
void activecpu_pop();
int cpunum_execute(int cpunum, int cycles);
void cpunum_reset(int cpunum, void* param, IrqAckCallback callback);
uint8_t cpunum_read_byte(int cpunum, uint32_t address);
void cpunum_write_byte(int cpunum, uint32_t address, uint32_t value);
void* cpunum_get_context_ptr(int cpunum);

// Active CPU.
void activecpu_adjust_icount(int delta);
int activecpu_get_icount();
void activecpu_reset_banking();
void activecpu_set_irq_line(int line, int state);
const void* activecpu_get_cycle_table(int which);
void activecpu_set_cycle_tbl(int which, void* table);
unsigned activecpu_get_reg(int regnum);
void activecpu_set_reg(int regnum, unsigned value);
uint32_t activecpu_get_pc_byte();
void activecpu_set_op_base(uint32_t address);
unsigned activecpu_dasm(char* buffer, unsigned pc);
const char* activecpu_flags();
const char* activecpu_dump_reg(int regnum);
const char* activecpu_dump_state();
int activecpu_default_irq_line();
int activecpu_default_irq_vector();
int activecpu_address_bits();
uint32_t activecpu_address_mask();
int activecpu_address_shift();
int activecpu_endianess();
int activecpu_databus_width();
int activecpu_align_unit();
int activecpu_max_inst_len();
const char* activecpu_name();
const char* activecpu_core_family();
const char* activecpu_core_version();
const char* activecpu_core_file();
const char* activecpu_core_credits();
const char* activecpu_reg_layout();
const char* activecpu_win_layout();

// CPU n.
const void* cpunum_get_cycle_table(int cpunum, int which);
void cpunum_set_cycle_tbl(int cpunum, int which, void* table);
unsigned cpunum_get_reg(int cpunum, int regnum);
void cpunum_set_reg(int cpunum, int regnum, unsigned value);
uint32_t cpunum_get_pc_byte(int cpunum);
void cpunum_set_op_base(int cpunum, uint32_t address);
unsigned cpunum_dasm(int cpunum, char* buffer, unsigned pc);
const char* cpunum_flags(int cpunum);
const char* cpunum_dump_reg(int cpunum, int regnum);
const char* cpunum_dump_state(int cpunum);
int cpunum_default_irq_line(int cpunum);
int cpunum_default_irq_vector(int cpunum);
int cpunum_address_bits(int cpunum);
uint32_t cpunum_address_mask(int cpunum);
int cpunum_address_shift(int cpunum);
int cpunum_endianess(int cpunum);
int cpunum_databus_width(int cpunum);
int cpunum_align_unit(int cpunum);
int cpunum_max_inst_len(int cpunum);
const char* cpunum_name(int cpunum);
const char* cpunum_core_family(int cpunum);
const char* cpunum_core_version(int cpunum);
const char* cpunum_core_file(int cpunum);
const char* cpunum_core_credits(int cpunum);
const char* cpunum_reg_layout(int cpunum);
const char* cpunum_win_layout(int cpunum);

// A CPU type (bits 8-15 of the argument are flags and are dropped).
int cputype_default_irq_line(int cputype);
int cputype_default_irq_vector(int cputype);
int cputype_address_bits(int cputype);
uint32_t cputype_address_mask(int cputype);
int cputype_address_shift(int cputype);
int cputype_endianess(int cputype);
int cputype_databus_width(int cputype);
int cputype_align_unit(int cputype);
int cputype_max_inst_len(int cputype);
const char* cputype_name(int cputype);
const char* cputype_core_family(int cputype);
const char* cputype_core_version(int cputype);
const char* cputype_core_file(int cputype);
const char* cputype_core_credits(int cputype);
const char* cputype_reg_layout(int cputype);
const char* cputype_win_layout(int cputype);

// The CPU type of slot n (CPU_NONE when n is not initialised).
int cpunum_get_type(int cpunum);

void cpu_print_all_states();
// Installs the callback a 68000-family CPU calls when it executes RESET; other types end the program.
void cpunum_set_m68k_reset_hook(int cpunum, void (*callback)());
// Turns an interrupt function's result into a line and a vector by CPU type.
int cpunum_map_interrupt_result(int cpunum, int result, int* vector);
