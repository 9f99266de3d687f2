// Placeholder row until the general 68000-family core is built: its parameters are real, its operations fail cleanly
// (init logs that the core is missing; get_context answers 0, so cpunum_init_core refuses the CPU).
#include "cpuintrf.h"
#include "cpu/m68000/m68k_memory_interface.h"
#include "memory.h"
#include "osdepend.h"

#include <cstring>

namespace {

void placeholder_init() { error_log_printf("the general 68000-family core is not built\n"); }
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
    case CORE_INFO_NAME: return "68020";
    case CORE_INFO_FILE: return __FILE__;
    default: return "";
    }
}

unsigned placeholder_dasm(char* buffer, unsigned)
{
    strcpy(buffer, "???");
    return 4;
}

} // namespace

void m68k_set_reset_hook(void (*)()) {}

const CpuInterface m68020_cpu_interface = {
    .type_id = CPU_68020,
    .init = placeholder_init,
    .reset = placeholder_reset,
    .exit = nullptr,
    .execute = placeholder_execute,
    .skip_cycles = nullptr,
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
    .irq_line_count = 8,
    .default_irq_vector = -1,
    .icount = &m68k_icount,
    .overclock = 1.0,
    .default_irq_line = -1,
    .databus_width = 32,
    .read_byte = mem_read_byte_a32_d32be,
    .write_byte = mem_write_byte_a32_d32be,
    .internal_read = nullptr,
    .internal_write = nullptr,
    .pc_byte_offset = 0,
    .set_op_base = mem_set_op_base_a32_d32be,
    .address_shift = 0,
    .address_bits = 32,
    .endianess = 1,
    .align_unit = 4,
    .max_inst_len = 10,
};
