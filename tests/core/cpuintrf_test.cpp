// The CPU interface: context swapping within a family, the active-CPU stack, accessors and their misuse,
// the register dump, the table check and the interrupt-result mapping.
#include "core/test_machine.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>

namespace core_test {
namespace {

// Two Z80s that have to share one core's live context, beside a 68000 whose core has a context of
// its own. That is the smallest machine that shows both a swap and the absence of one.
class ThreeCpus : public testing::Test {
protected:
    ThreeCpus()
    {
        definition_.cpu[0] = {.cpu_type = CPU_Z80};
        definition_.cpu[1] = {.cpu_type = CPU_Z80};
        definition_.cpu[2] = {.cpu_type = CPU_68000};
        machine_ = std::make_unique<TestMachine>(definition_, std::vector<uint32_t>{0x10000, 0x10000, 0x1000});
    }
    // Declaration order matters here. The rows are in the table before the constructor body builds
    // the machine, and destruction runs backwards, so machine_ goes first, while the rows and the
    // definition it points to still exist.
    FakeRows rows_;
    MachineDefinition definition_;
    std::unique_ptr<TestMachine> machine_;
};

TEST_F(ThreeCpus, CpusOfOneFamilySwapContextsAndOtherFamiliesNever)
{
    ASSERT_EQ(cpu_count, 3);
    // Both CPUs write the same register of the same core, so CPU 0's value survives only if it is
    // saved before CPU 1's context is loaded. The read of CPU 1 below comes last on purpose: it
    // decides which of the two is live when the context pointers are checked.
    cpunum_set_reg(0, 1, 0xa0);
    cpunum_set_reg(1, 1, 0xb1);
    EXPECT_EQ(cpunum_get_reg(0, 1), 0xa0u);
    EXPECT_EQ(cpunum_get_reg(1, 1), 0xb1u);
    EXPECT_EQ(cpunum_get_context_ptr(1), nullptr);   // CPU 1 is live in the Z80 core
    ASSERT_NE(cpunum_get_context_ptr(0), nullptr);
    EXPECT_EQ(static_cast<FakeContext*>(cpunum_get_context_ptr(0))->marker, 0xa0u);
    // Writing to the 68000 must leave CPU 1 in the Z80 core, so the Z80's live marker is still
    // 0xb1 afterwards. The accessors also have to restore the active CPU, which was none.
    cpunum_set_reg(2, 1, 0xc2);
    EXPECT_EQ(fake_cpu_core(CPU_Z80).live.marker, 0xb1u);
    EXPECT_EQ(fake_cpu_core(CPU_68000).live.marker, 0xc2u);
    EXPECT_EQ(activecpu, -1);
}

TEST_F(ThreeCpus, PushingTheActiveCpuOrNoneOnlyStacks)
{
    // Three pushes need three pops, even though the second names the CPU already active and the
    // third names none. The active CPU goes 0, 0, -1 on the way up and 0, 0, -1 on the way down.
    activecpu_push(0);
    activecpu_push(0);
    EXPECT_EQ(activecpu, 0);
    activecpu_push(-1);
    EXPECT_EQ(activecpu, -1);
    activecpu_pop();
    EXPECT_EQ(activecpu, 0);
    activecpu_pop();
    activecpu_pop();
    EXPECT_EQ(activecpu, -1);
}

TEST_F(ThreeCpus, ExecuteRunsTheCpuActiveAndGivesBackItsCycles)
{
    // Static because the script is a plain function pointer: a lambda converts to one only without
    // captures, and it can still reach a static local.
    static int active_during_run;
    fake_cpu_core(CPU_68000).script = [](int cycles) {
        active_during_run = activecpu;
        return cycles - 3;
    };
    // The script returns 100 - 3 = 97, and that count has to come back unchanged.
    EXPECT_EQ(cpunum_execute(2, 100), 97);
    EXPECT_EQ(active_during_run, 2);
    EXPECT_EQ(activecpu, -1);
}

TEST_F(ThreeCpus, MisuseIsLoggedAndAnsweredNeutrally)
{
    // Constructed before the first wrong call so that every message below lands in it.
    LogCapture log;
    char buffer[16];
    EXPECT_EQ(cpunum_dasm(3, buffer, 0), 1u);
    EXPECT_EQ(cpunum_get_reg(-1, CPUREG_PC), 0u);
    EXPECT_EQ(activecpu_get_reg(CPUREG_PC), 0u);
    EXPECT_STREQ(cputype_name(5), "");
    EXPECT_STREQ(cputype_name(-1), "");
    EXPECT_EQ(cpunum_execute(8, 10), 0);
    // A push of an invalid number still takes a stack entry, so it needs its own pop before CPU 0
    // is active again.
    activecpu_push(0);
    activecpu_push(3);   // no such CPU: none is active until the matching pop
    EXPECT_EQ(activecpu, -1);
    activecpu_pop();
    EXPECT_EQ(activecpu, 0);
    activecpu_pop();
    std::string text = log.text();
    for (const char* message :
         {"cpunum_dasm() called for invalid cpu num!\n", "cpunum_get_reg() called for invalid cpu num!\n",
          "activecpu_get_reg() called with no active cpu!\n", "cputype_name() called with invalid cpu type!\n",
          "cpunum_execute() called for invalid cpu num!\n", "activecpu_push() called for invalid cpu num!\n"})
        EXPECT_NE(text.find(message), std::string::npos) << message;
}

TEST(CpuInterface, TypeParametersDropTheFlagByte)
{
    struct Case {
        const char* what;
        uint32_t value;
        uint32_t expected;
    };
    // Signed results are cast so that one unsigned column holds them all; -1000 and -1 are cast
    // the same way on the expected side. 0x8002 is type 2, the 68000, with a flag bit above the
    // type byte.
    const Case cases[] = {
        {"68000 address bits through flags", static_cast<uint32_t>(cputype_address_bits(0x8002)), 24},
        {"68000 address mask", cputype_address_mask(CPU_68000), 0xffffff},
        {"68020 address mask", cputype_address_mask(CPU_68020), 0xffffffff},
        {"68020 bus", static_cast<uint32_t>(cputype_databus_width(CPU_68020)), 32},
        {"Z80 default line", static_cast<uint32_t>(cputype_default_irq_line(CPU_Z80 | CPU_FLAG_PORTS16)),
         static_cast<uint32_t>(-1000)},
        {"Z80 longest instruction", static_cast<uint32_t>(cputype_max_inst_len(CPU_Z80)), 4},
        {"68000 vector", static_cast<uint32_t>(cputype_default_irq_vector(CPU_68000)), static_cast<uint32_t>(-1)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.what;
}

TEST(CpuInterface, DummyCoreRefusesToStartAndDisassemblesAsUnknown)
{
    char buffer[8];
    EXPECT_EQ(nocpu_cpu_interface.dasm(buffer, 0), 1u);
    EXPECT_STREQ(buffer, "???");
    cpuintrf_setup();
    LogCapture log;
    // Three separate refusals, each answered with 1: a type whose core needs no context, a type
    // number past the 68020's, and a CPU number past the eight slots.
    EXPECT_EQ(cpunum_init_core(0, CPU_NONE), 1);
    EXPECT_EQ(cpunum_init_core(0, 4), 1);
    EXPECT_EQ(cpunum_init_core(8, CPU_Z80), 1);
    EXPECT_NE(log.text().find("CPU #0 claims to need no context buffer!\n"), std::string::npos);
}

const char* wide_register_info(void*, int code)
{
    // Register codes in print order. The 0xff forces a new line, which is why R5 stands alone in
    // the expected dump, and the 0 ends the list.
    static const unsigned char layout[] = {1, 2, 3, 4, 6, 0xff, 5, 0};
    // Every call overwrites this one buffer, so a caller has to use or copy the text before it
    // asks for the next register.
    static char text[32];
    switch (code) {
    case CORE_INFO_NAME: return "Wide";
    case CORE_INFO_FILE: return "wide";
    case CORE_INFO_REG_LAYOUT: return reinterpret_cast<const char*>(layout);
    case 3: return "";
    default:
        if (code < 1 || code > 6)
            return "";
        snprintf(text, sizeof(text), "R%d:%017d", code, code);   // 20 characters
        return text;
    }
}

TEST(CpuInterface, RegisterDumpWrapsBeforeColumnEighty)
{
    FakeRows rows;
    // The base is the row FakeRows has just installed, so only info differs from the ordinary
    // fake. It has to be in the table before the machine is built from it.
    CpuInterface row = fake_row(CPU_Z80, *cputype_interface(CPU_Z80));
    row.info = wide_register_info;
    rows.install(CPU_Z80, row);
    MachineDefinition definition;
    definition.cpu[0] = {.cpu_type = CPU_Z80};
    TestMachine machine(definition, {0x10000});
    cpunum_set_reg(0, CPUREG_PC, 0x123);
    std::string dump = cpunum_dump_state(0);
    std::string r1 = "R1:00000000000000001 ", r2 = "R2:00000000000000002 ", r4 = "R4:00000000000000004 ";
    std::string r5 = "R5:00000000000000005 ", r6 = "R6:00000000000000006 ";
    // R3 is empty and skipped; R6 would end in column 84, so it starts a new line.
    EXPECT_EQ(dump, "CPU #0 [Wide]\n" + r1 + r2 + r4 + "\n" + r6 + "\n" + r5 + "\n0123: fake\n\n");
}

TEST(CpuInterface, RowsOutOfOrderEndTheProgram)
{
    CpuInterface misplaced = *cputype_interface(CPU_Z80);
    misplaced.type_id = CPU_68000;
    // The statement runs in a child process, so the misplaced row never reaches this process's
    // table. The matcher sees only the child's stderr, hence the dup2 that sends stdout there.
    EXPECT_EXIT(
        {
            dup2(2, 1);
            cpuintrf_replace_row(CPU_Z80, &misplaced);
            cpuintrf_setup();
        },
        testing::ExitedWithCode(1), "CPU #1 \\[.*\\] wrong ID 2: check enum CPU_... in src/cpuintrf!");
}

TEST_F(ThreeCpus, ResetHookOnANon68kCpuEndsTheProgram)
{
    // CPU 0 is a Z80. The message goes to the error log, so the child opens that log on stderr,
    // where the matcher looks.
    EXPECT_EXIT(
        {
            error_log_open("/dev/stderr");
            cpunum_set_m68k_reset_hook(0, nullptr);
        },
        testing::ExitedWithCode(1), "^Trying to set m68k reset vector on non-68k cpu\n$");
}

TEST_F(ThreeCpus, InterruptResultsBecomeLinesAndVectorsByType)
{
    // For the Z80 the result 0x38 is the vector and the line is 0; for the 68000 the result 4 is
    // the line and the vector is -1.
    int vector = 0;
    EXPECT_EQ(cpunum_map_interrupt_result(0, 0x38, &vector), 0);
    EXPECT_EQ(vector, 0x38);
    EXPECT_EQ(cpunum_map_interrupt_result(2, 4, &vector), 4);
    EXPECT_EQ(vector, -1);
}

} // namespace
} // namespace core_test
