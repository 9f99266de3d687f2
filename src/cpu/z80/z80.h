// Zilog Z80 interpreter: context, core-wide state and the operations of its CPU-interface row.
#pragma once

#include "cpu/z80/z80_default_cycles.h"
#include "cpuintrf.h"

#include <cstdint>

// One register pair in a 32-bit word: low byte first, upper 16 bits 0 in normal use.
union Z80Pair {
    uint32_t d;
    struct {
        uint16_t l, unused;
    } w;
    struct {
        uint8_t l, h, unused[2];
    } b;
};
static_assert(sizeof(Z80Pair) == 4);

// One device of an interrupt daisy chain; a list of them ends with a record whose param is -1.
struct Z80DaisyChainDevice {
    void (*reset)(int param);
    int (*interrupt_entry)(int param);   // the byte the device puts on the bus when acknowledged
    void (*interrupt_reti)(int param);
    int param;
};

enum Z80DaisyState : uint8_t { Z80_DAISY_REQUEST = 1, Z80_DAISY_IN_SERVICE = 2 };

constexpr int Z80_MAX_DAISY_DEVICES = 4;

struct Z80Context {
    uint32_t prev_pc;
    Z80Pair pc, sp, af, bc, de, hl, ix, iy;
    Z80Pair af2, bc2, de2, hl2;
    uint8_t r;    // counts every opcode fetch, all 8 bits
    uint8_t r2;   // bit 7 as last stored by LD R,A or set_reg
    uint8_t iff1, iff2, halt, im, i;
    uint8_t irq_max;
    int8_t request_irq, service_irq;
    uint8_t nmi_state, irq_state;
    uint8_t int_state[Z80_MAX_DAISY_DEVICES];
    Z80DaisyChainDevice daisy[Z80_MAX_DAISY_DEVICES];
    IrqAckCallback irq_callback;
    int extra_cycles;   // interrupt entries waiting to be charged by the execution loop
    uint8_t daisy_devices;   // devices stored by reset (not saved): what a loaded irq_max is checked against
};

enum Z80Register {
    Z80_IFREG_PC = 1, Z80_IFREG_SP, Z80_IFREG_AF, Z80_IFREG_BC, Z80_IFREG_DE, Z80_IFREG_HL,
    Z80_IFREG_IX, Z80_IFREG_IY, Z80_IFREG_AF2, Z80_IFREG_BC2, Z80_IFREG_DE2, Z80_IFREG_HL2,
    Z80_IFREG_R, Z80_IFREG_I, Z80_IFREG_IM, Z80_IFREG_IFF1, Z80_IFREG_IFF2, Z80_IFREG_HALT,
    Z80_IFREG_NMI_STATE, Z80_IFREG_IRQ_STATE, Z80_IFREG_DC0, Z80_IFREG_DC1, Z80_IFREG_DC2, Z80_IFREG_DC3
};

enum Z80OpcodeTableIndex {
    Z80_TABLE_MAIN, Z80_TABLE_CB, Z80_TABLE_DD, Z80_TABLE_ED, Z80_TABLE_FD, Z80_TABLE_XYCB, Z80_OPCODE_TABLE_COUNT
};

using Z80OpHandler = void (*)();

extern Z80Context z80_context;
extern int z80_icount;
extern uint32_t z80_ea;
extern int z80_after_ei;
extern const uint8_t* z80_cycle_tables[Z80_CYCLE_TABLE_COUNT];
extern const Z80OpHandler* const z80_opcode_tables[Z80_OPCODE_TABLE_COUNT];

// Flag tables, built by z80_init.
extern uint8_t z80_sign_zero_flags[256];
extern uint8_t z80_bit_test_flags[256];
extern uint8_t z80_sign_zero_parity_flags[256];
extern uint8_t z80_inc_flags[256];
extern uint8_t z80_dec_flags[256];
extern uint16_t z80_daa_table[2048];
// F after 8-bit arithmetic, indexed by carry in << 16 | A << 8 | operand: ADD and ADC, SUB and SBC, and CP
// (which takes 5 and 3 from the operand).
extern uint8_t z80_add_flags[2 << 16];
extern uint8_t z80_sub_flags[2 << 16];
extern uint8_t z80_compare_flags[1 << 16];
void z80_build_flag_tables();

void z80_init();
void z80_reset(void* daisy_list);
void z80_exit();
int z80_execute(int cycles);
void z80_burn(int cycles);
unsigned z80_get_context(void* dst);
void z80_set_context(void* src);
const void* z80_get_cycle_table(int which);
void z80_set_cycle_tbl(int which, void* table);
unsigned z80_get_reg(int regnum);
void z80_set_reg(int regnum, unsigned value);
void z80_set_irq_line(int line, int state);
void z80_set_irq_callback(IrqAckCallback callback);
void z80_accept_interrupt();
const char* z80_info(void* context, int code);
unsigned z80_dasm(char* buffer, unsigned pc);

extern const CpuInterface z80_cpu_interface;
