// The execution loop's run of passes under the default cycle tables: the unprefixed instructions inlined, with
// the PC, counter, R and run floor in locals.
#include "cpu/z80/z80_ops.h"

#include <type_traits>

namespace z80 {

namespace {

// The run's hot state. Nothing but code the core calls out to reads or writes the globals it mirrors during a
// run, so they are stored before each call out and read again after it: what the code sees and changes (the
// counter, the PC, R, the run's end) is what it would with the globals. prev_pc is only written by the passes,
// one store each; the served range, the bases, the data page tables and the address mask are read where used, as
// the compiler would keep them on the stack anyway: one load either way, and nothing to reload after a call out.
struct RunState : MemoryTablesInForce {
    uint32_t pc_;   // may stand one past 0xFFFF, outside the served range, until the next fetch or store wraps it
    int icount_;
    int floor;
    uint8_t r;

    uint32_t& pc() { return pc_; }
    int& icount() { return icount_; }

    [[gnu::always_inline]] void load()
    {
        pc_ = Z.pc.w.l;
        icount_ = z80_icount;
        floor = run_floor;
        r = Z.r;
    }
    [[gnu::always_inline]] void store() const
    {
        Z.pc.w.l = static_cast<uint16_t>(pc_);
        z80_icount = icount_;
        Z.r = r;
    }
    template <class F> [[gnu::always_inline]] auto call_out(F f)
    {
        store();
        if constexpr (std::is_void_v<decltype(f())>) {
            f();
            load();
        } else {
            const auto value = f();
            load();
            return value;
        }
    }
};

} // namespace

// Each instruction charges its default cycles as a constant and goes on to the next pass itself (a jump through
// the table per instruction, which the host predicts far better than one shared jump).
void run_passes()
{
#define Z80_RUN_LABEL_ADDRESS(h, l) &&instruction_##h##l,
    static const void* const instructions[256] = {Z80_HEX_ALL(Z80_RUN_LABEL_ADDRESS)};
#undef Z80_RUN_LABEL_ADDRESS
    RunState s;
    s.load();
    constexpr const uint8_t* main_cycles = z80_default_cycles[Z80_CYCLES_MAIN];
    Z.prev_pc = pc_high | s.pc_;
    uint32_t pc;
#define Z80_BEGIN_PASS() \
    do { \
        pc = s.pc_; \
        record_prev_pc_low(static_cast<uint16_t>(pc)); \
        s.r++; \
        if (!in_opcode_range(s, pc)) [[unlikely]] \
            goto outside_range; \
        s.pc_ = pc + 1; \
        goto* instructions[s.ops()[pc]]; \
    } while (0)
#define Z80_END_PASS() \
    do { \
        if (s.icount_ <= s.floor) \
            goto run_end; \
        Z80_BEGIN_PASS(); \
    } while (0)

    Z80_BEGIN_PASS();
outside_range:
    s.call_out([] { run_step_outside_page(main_cycles); });
    Z80_END_PASS();
#define Z80_RUN_INSTRUCTION(h, l) \
instruction_##h##l: \
    s.icount_ -= main_cycles[0x##h##l]; \
    main_instruction<USE_HL, 0x##h##l>(s); \
    Z80_END_PASS();
    Z80_HEX_ALL(Z80_RUN_INSTRUCTION)
#undef Z80_RUN_INSTRUCTION
#undef Z80_END_PASS
#undef Z80_BEGIN_PASS
run_end:
    s.store();
}

} // namespace z80
