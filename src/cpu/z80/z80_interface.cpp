// Placeholder row until the Z80 core is built: its parameters are real, its operations fail cleanly
// (init logs that the core is missing; get_context answers 0, so cpunum_init_core refuses the CPU).
#include "cpuintrf.h"
#include "memory.h"
#include "osdepend.h"

#include <cstring>

namespace {

int z80_placeholder_icount;
void placeholder_skip_cycles(int) {}
void placeholder_init() { error_log_printf("the Z80 core is not built\n"); }
void placeholder_reset(void*) {}
int placeholder_execute(int cycles) { return cycles; }
unsigned placeholder_get_context(void*) { return 0; }
void placeholder_set_context(void*) {}
unsigned placeholder_get_reg(int) { return 0; }
void placeholder_set_reg(int, unsigned) {}
void placeholder_set_irq_line(int, int) {}
void placeholder_set_irq_callback(IrqAckCallback) {}

const char* placeholder_info(void*, int code)
{
    switch (code) {
    case CORE_INFO_NAME: return "Z80";
    case CORE_INFO_FILE: return __FILE__;
    default: return "";
    }
}

unsigned placeholder_dasm(char* buffer, unsigned)
{
    strcpy(buffer, "???");
    return 1;
}

} // namespace

const CpuInterface z80_cpu_interface = {
    .type_id = CPU_Z80,
    .init = placeholder_init,
    .reset = placeholder_reset,
    .exit = nullptr,
    .execute = placeholder_execute,
    .skip_cycles = placeholder_skip_cycles,
    .get_context = placeholder_get_context,
    .set_context = placeholder_set_context,
    .get_cycle_table = nullptr,
    .set_cycle_table = nullptr,
    .get_reg = placeholder_get_reg,
    .set_reg = placeholder_set_reg,
    .set_irq_line = placeholder_set_irq_line,
    .set_irq_callback = placeholder_set_irq_callback,
    .info = placeholder_info,
    .dasm = placeholder_dasm,
    .irq_line_count = 1,
    .default_irq_vector = 0xff,
    .icount = &z80_placeholder_icount,
    .overclock = 1.0,
    .default_irq_line = -1000,
    .databus_width = 8,
    .read_byte = mem_read_byte_a16_d8,
    .write_byte = mem_write_byte_a16_d8,
    .internal_read = nullptr,
    .internal_write = nullptr,
    .pc_byte_offset = 0,
    .set_op_base = mem_set_op_base_a16_d8,
    .address_shift = 0,
    .address_bits = 16,
    .endianess = 0,
    .align_unit = 1,
    .max_inst_len = 4,
};
