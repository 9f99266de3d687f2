// The dummy core of CPU type 0: every operation succeeds and does nothing.
#include "cpuintrf.h"
#include "memory.h"

#include <cstring>

namespace {

// Nothing in this core changes it; it only gives the row's icount pointer a valid target.
int nocpu_icount;

void nocpu_init() {}
void nocpu_reset(void*) {}
void nocpu_exit() {}
// Reports the whole request as used: a request for 100 cycles returns 100.
int nocpu_execute(int cycles) { return cycles; }
unsigned nocpu_get_context(void*) { return 0; }
void nocpu_set_context(void*) {}
unsigned nocpu_get_reg(int) { return 0; }
void nocpu_set_reg(int, unsigned) {}
void nocpu_set_irq_line(int, int) {}
void nocpu_set_irq_callback(IrqAckCallback) {}

// Codes without a case, such as the name and the register texts, still yield a string rather than
// null.
const char* nocpu_info(void*, int code)
{
    switch (code) {
    case CORE_INFO_FAMILY: return "no CPU";
    case CORE_INFO_VERSION: return "0.0";
    case CORE_INFO_FILE: return __FILE__;
    case CORE_INFO_CREDITS: return "The ovik developers";
    default: return "";
    }
}

// The buffer needs room for four bytes, counting the terminator. The returned length of 1 agrees
// with align_unit and max_inst_len in the row below.
unsigned nocpu_dasm(char* buffer, unsigned)
{
    strcpy(buffer, "???");
    return 1;
}

} // namespace

// Designated initialisers must keep the member order of CpuInterface. The interface allows null
// for skip_cycles and the two cycle table entries.
const CpuInterface nocpu_cpu_interface = {
    .type_id = CPU_NONE,
    .init = nocpu_init,
    .reset = nocpu_reset,
    .exit = nocpu_exit,
    .execute = nocpu_execute,
    .skip_cycles = nullptr,
    .get_context = nocpu_get_context,
    .set_context = nocpu_set_context,
    .get_cycle_table = nullptr,
    .set_cycle_table = nullptr,
    .get_reg = nocpu_get_reg,
    .set_reg = nocpu_set_reg,
    .set_irq_line = nocpu_set_irq_line,
    .set_irq_callback = nocpu_set_irq_callback,
    .info = nocpu_info,
    .dasm = nocpu_dasm,
    .irq_line_count = 1,
    .default_irq_vector = 0,
    .icount = &nocpu_icount,
    .overclock = 1.0,
    .default_irq_line = -1,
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
    .max_inst_len = 1,
};
