// Execution loop, interrupt entries, NMI, HALT, EI and the daisy chain: what single-step vectors cannot show.
#include "z80/z80_test_machine.h"
#include "support/case_name.h"

#include "cpuexec.h"

#include <cstring>
#include <initializer_list>

namespace {

// The value acknowledge() puts on the bus. With interrupts on, the entry runs inside
// z80_set_irq_line(), so a test sets this before it asserts the line.
int bus_vector;
int acknowledge_count;
int acknowledge(int)
{
    ++acknowledge_count;
    return bus_vector;
}

class Z80Interrupts : public Z80Machine {
protected:
    void SetUp() override
    {
        Z80Machine::SetUp();
        bus_vector = 0xFF;
        acknowledge_count = 0;
        z80_set_irq_callback(acknowledge);
    }
    // Writes the flip-flops directly instead of running EI, so there is no one-instruction delay
    // and the next asserted line is accepted at once.
    static void enable(int mode)
    {
        z80_set_reg(Z80_IFREG_IM, mode);
        z80_set_reg(Z80_IFREG_IFF1, 1);
        z80_set_reg(Z80_IFREG_IFF2, 1);
    }
    static unsigned pc() { return z80_get_reg(Z80_IFREG_PC); }
    static unsigned sp() { return z80_get_reg(Z80_IFREG_SP); }
};

} // namespace

TEST_F(Z80Interrupts, ExecuteRunsAtLeastOneInstruction)
{
    poke(0, {0x01, 0x34, 0x12});   // LD BC,0x1234
    // A budget of 0 still runs one whole instruction and returns its real cost. Later tests use
    // this to collect an entry's cost together with the first instruction at its target.
    EXPECT_EQ(z80_execute(0), 10);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_BC), 0x1234u);
}

TEST_F(Z80Interrupts, EntryCostIsChargedToTheNextSlice)
{
    enable(1);
    z80_set_reg(Z80_IFREG_SP, 0x8000);
    z80_set_reg(Z80_IFREG_PC, 0x1234);
    // With IFF1 set the entry happens inside this call: PC and the stack have moved before
    // z80_execute() runs, and the 13 cycles wait for the next slice.
    z80_set_irq_line(0, 1);
    EXPECT_EQ(pc(), 0x38u);
    EXPECT_EQ(peek16(0x7FFE), 0x1234);
    EXPECT_EQ(z80_get_reg(CPUREG_PREV_PC), 0xFFFFu);
    // NOPs at 0x38: the slice starts at 100 - 13 = 87, so 22 NOPs run and the slice overruns to -1.
    EXPECT_EQ(z80_execute(100), 13 + 22 * 4);
    EXPECT_EQ(pc(), 0x38u + 22);
}

struct ModeCase {
    const char* name;
    int mode;
    // In IM 2 the low byte of the table address; in IM 0 the instruction on the bus, with a JP or
    // CALL packed as opcode, then address: 0xC32000 is JP 0x2000.
    int vector;
    uint8_t i;
    unsigned expected_pc;
    bool pushes;
    // Cycles of the entry alone. In IM 0 that is the instruction's own time plus 2: RST 11 + 2 =
    // 13, JP 10 + 2 = 12, CALL 17 + 2 = 19.
    int cost;
};

class Z80InterruptModes : public Z80Interrupts, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(Z80InterruptModes, EntryTargetPushAndCost)
{
    const ModeCase& c = GetParam();
    // I = 0x12 and vector 0x34 form the address 0x1234; the low byte is stored first, so the entry
    // reads as 0xABCD.
    poke(0x1234, {0xCD, 0xAB});   // the IM 2 table entry
    enable(c.mode);
    z80_set_reg(Z80_IFREG_I, c.i);
    z80_set_reg(Z80_IFREG_SP, 0x8000);
    z80_set_reg(Z80_IFREG_PC, 0x4000);
    bus_vector = c.vector;
    z80_set_irq_line(0, 1);
    EXPECT_EQ(pc(), c.expected_pc);
    EXPECT_EQ(sp(), c.pushes ? 0x7FFEu : 0x8000u);
    if (c.pushes) {
        EXPECT_EQ(peek16(0x7FFE), 0x4000);
    }
    EXPECT_EQ(z80_get_reg(Z80_IFREG_IFF1), 0u);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_IFF2), 0u);
    EXPECT_EQ(z80_execute(0), c.cost + 4) << "the entry cost plus the NOP at the target";
}

INSTANTIATE_TEST_SUITE_P(Modes, Z80InterruptModes,
                         ::testing::Values(ModeCase{"Im1", 1, 0x00, 0, 0x38, true, 13},
                                           ModeCase{"Im2", 2, 0x34, 0x12, 0xABCD, true, 17},
                                           ModeCase{"Im0Rst00", 0, 0xC7, 0, 0x00, true, 13},
                                           ModeCase{"Im0Rst08", 0, 0xCF, 0, 0x08, true, 13},
                                           ModeCase{"Im0Rst10", 0, 0xD7, 0, 0x10, true, 13},
                                           ModeCase{"Im0Rst18", 0, 0xDF, 0, 0x18, true, 13},
                                           ModeCase{"Im0Rst20", 0, 0xE7, 0, 0x20, true, 13},
                                           ModeCase{"Im0Rst28", 0, 0xEF, 0, 0x28, true, 13},
                                           ModeCase{"Im0Rst30", 0, 0xF7, 0, 0x30, true, 13},
                                           ModeCase{"Im0Rst38", 0, 0xFF, 0, 0x38, true, 13},
                                           ModeCase{"Im0Jp", 0, 0xC32000, 0, 0x2000, false, 12},
                                           ModeCase{"Im0Call", 0, 0xCD2000, 0, 0x2000, true, 19}),
                         NamedBy<&ModeCase::name>());

// An NMI clears IFF1 but leaves IFF2 as the record of the earlier state, which RETN later copies
// back. The core remembers the line's level, so an entry needs a change from clear to asserted.
TEST_F(Z80Interrupts, NmiTakesTheRisingEdgeOnlyAndKeepsIff2)
{
    z80_set_reg(Z80_IFREG_SP, 0x8000);
    z80_set_reg(Z80_IFREG_PC, 0x0100);
    z80_set_reg(Z80_IFREG_IFF1, 1);
    z80_set_reg(Z80_IFREG_IFF2, 1);
    z80_set_irq_line(NMI_LINE, 1);
    EXPECT_EQ(pc(), 0x66u);
    EXPECT_EQ(peek16(0x7FFE), 0x0100);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_IFF1), 0u);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_IFF2), 1u);

    z80_set_irq_line(NMI_LINE, 1);
    EXPECT_EQ(sp(), 0x7FFEu) << "asserting again without a clear is no new edge";
    EXPECT_EQ(z80_execute(0), 11 + 4);

    z80_set_irq_line(NMI_LINE, 0);
    z80_set_irq_line(NMI_LINE, 1);
    EXPECT_EQ(sp(), 0x7FFCu);
}

// The register and the line call share one rule: nonzero counts as 1. The low byte of 0x100 is 0,
// so a state cut to 8 bits would look clear and the next write would count as a new edge.
TEST_F(Z80Interrupts, AnyNonZeroNmiStateIsOneAssertedLine)
{
    struct Case {
        const char* name;
        bool through_set_reg;
        unsigned first, second;
    };
    const Case cases[] = {
        {"set_reg 0x100 twice", true, 0x100, 0x100},
        {"set_reg 1 then 2", true, 1, 2},
        {"line 0x100 then 1", false, 0x100, 1},
        {"line 2 then 0x200", false, 2, 0x200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_at(0x0100);
        z80_set_reg(Z80_IFREG_SP, 0x8000);
        for (unsigned state : {c.first, c.second}) {
            if (c.through_set_reg)
                z80_set_reg(Z80_IFREG_NMI_STATE, state);
            else
                z80_set_irq_line(NMI_LINE, static_cast<int>(state));
        }
        EXPECT_EQ(sp(), 0x7FFEu) << "one entry";
        EXPECT_EQ(z80_get_reg(Z80_IFREG_NMI_STATE), 1u);
    }
}

TEST_F(Z80Interrupts, NmiLeavesHaltAndReturnsPastIt)
{
    poke(0x0100, {0x76});
    z80_set_reg(Z80_IFREG_PC, 0x0100);
    z80_set_reg(Z80_IFREG_SP, 0x8000);
    z80_execute(100);
    ASSERT_EQ(z80_get_reg(Z80_IFREG_HALT), 1u);
    z80_set_irq_line(NMI_LINE, 1);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_HALT), 0u);
    // While halted, PC stays on the HALT opcode at 0x0100, so the entry has to step over it before
    // pushing; otherwise the handler would return into the HALT.
    EXPECT_EQ(peek16(0x7FFE), 0x0101) << "the return address is the byte after HALT";
    EXPECT_EQ(pc(), 0x66u);
}

TEST_F(Z80Interrupts, EiWithInterruptsOnSetsIff2AndNothingElse)
{
    poke(0, {0xFB, 0x3E, 0x55});   // EI; LD A,0x55
    z80_set_reg(Z80_IFREG_IM, 1);
    z80_set_reg(Z80_IFREG_IFF1, 1);
    z80_set_reg(Z80_IFREG_SP, 0x8000);
    const Z80Context before = z80_context;
    // With IFF1 already 1 there is no acceptance to delay, so a slice of 1 cycle ends after EI's
    // own 4 instead of drawing in the LD.
    EXPECT_EQ(z80_execute(1), 4) << "the next instruction is not run with it";
    EXPECT_EQ(pc(), 1u);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_IFF1), 1u);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_IFF2), 1u);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_R), 1u);
    EXPECT_EQ(z80_context.af.d, before.af.d);
    EXPECT_EQ(acknowledge_count, 0);
}

TEST_F(Z80Interrupts, HaltBurnsTheSliceAndAnInterruptResumesPastIt)
{
    poke(0x0100, {0x76});
    enable(1);
    z80_set_reg(Z80_IFREG_PC, 0x0100);
    z80_set_reg(Z80_IFREG_SP, 0x8000);
    // HALT costs 4 and the other 96 cycles are burned in steps of 4, which gives the 24 extra
    // refresh counts. The same steps make the later slice of 5 overrun to 8.
    EXPECT_EQ(z80_execute(100), 100);
    EXPECT_EQ(pc(), 0x0100u);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_HALT), 1u);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_R), 1u + 24u) << "the burn counts one refresh per 4 cycles";
    EXPECT_EQ(z80_execute(5), 8) << "a halted CPU keeps executing HALT";

    z80_set_irq_line(0, 1);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_HALT), 0u);
    EXPECT_EQ(peek16(0x7FFE), 0x0101) << "the return address is the byte after HALT";
}

TEST_F(Z80Interrupts, LineAssertedWithInterruptsOffIsTakenOneInstructionAfterEi)
{
    poke(0, {0xFB, 0x00, 0x00});   // EI; NOP; NOP
    z80_set_reg(Z80_IFREG_IM, 1);
    z80_set_reg(Z80_IFREG_SP, 0x8000);
    z80_set_irq_line(0, 1);
    EXPECT_EQ(pc(), 0u) << "IFF1 is 0: the line is only recorded";
    // EI holds off acceptance for one instruction, and the core runs that instruction in the same
    // pass although the budget of 1 is spent. The entry follows inside the slice, so its 13 cycles
    // are in this result.
    EXPECT_EQ(z80_execute(1), 4 + 4 + 13);
    EXPECT_EQ(pc(), 0x38u);
    EXPECT_EQ(peek16(0x7FFE), 0x0002) << "the NOP after EI ran before the entry";
}

TEST_F(Z80Interrupts, EiThenHaltWithALinePendingDoesNotBurn)
{
    poke(0, {0xFB, 0x76});
    z80_set_reg(Z80_IFREG_IM, 1);
    z80_set_reg(Z80_IFREG_SP, 0x8000);
    z80_set_irq_line(0, 1);
    // The cost of an entry taken inside a slice is added at the end, not taken from the budget:
    // EI, HALT and 23 NOPs make 25 * 4 = 100, then 13 for the entry.
    EXPECT_EQ(z80_execute(100), 100 + 13);   // no burn: the slice goes on at 0x38
    EXPECT_EQ(peek16(0x7FFE), 0x0002);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_HALT), 0u);
}

TEST_F(Z80Interrupts, RunOfEiCostsFourEachAndAcceptsAfterTheNextInstruction)
{
    poke(0, {0xFB, 0xFB, 0xFB, 0x00});
    z80_set_reg(Z80_IFREG_IM, 1);
    z80_set_reg(Z80_IFREG_SP, 0x8000);
    z80_set_irq_line(0, 1);
    // Three EIs and the NOP use the whole budget, 4 * 4 = 16. Another EI puts acceptance off
    // again, so the pushed address is the one after the NOP, not the one after the second EI.
    EXPECT_EQ(z80_execute(16), 16 + 13);
    EXPECT_EQ(peek16(0x7FFE), 0x0004);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_R), 4u);
}

TEST_F(Z80Interrupts, MemoryFullOfEiEndsTheSlice)
{
    // The counter is wider than an address: a uint16_t would wrap to 0 and the loop would not end.
    for (uint32_t address = 0; address < 0x10000; ++address)
        poke(static_cast<uint16_t>(address), {0xFB});
    z80_set_reg(Z80_IFREG_IM, 1);
    z80_set_irq_line(0, 1);
    // The budget has to stop a run that offers no point for the interrupt: 1000 / 4 = 250 EIs.
    EXPECT_EQ(z80_execute(1000), 1000);
    EXPECT_EQ(pc(), 250u);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_IFF1), 0u) << "no interrupt inside a run of EI";
}

TEST_F(Z80Interrupts, MemoryFullOfIndexPrefixesEndsTheSlice)
{
    for (uint32_t address = 0; address < 0x10000; ++address)
        poke(static_cast<uint16_t>(address), {static_cast<uint8_t>(address & 1 ? 0xFD : 0xDD)});
    // A run of prefixes is one instruction until it has gone round the whole address space: then it can never
    // end, and the execution loop gets its turn back with PC on the first prefix again.
    EXPECT_EQ(z80_execute(1000), 4 * 0x10000) << "every prefix after the first costs 4";
    EXPECT_EQ(pc(), 0u);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_R), 0u) << "one count per prefix: 0x10000 of them; bit 7 reads from R2";
    EXPECT_EQ(z80_execute(1000), 4 * 0x10000) << "the next slice goes on with the run";
}

TEST_F(Z80Interrupts, PrefixRunEndsWithTheLastPrefixDeciding)
{
    struct Case {
        uint8_t first, second;
        int reg;
    };
    for (const Case& c : {Case{0xDD, 0xDD, Z80_IFREG_IX}, Case{0xFD, 0xDD, Z80_IFREG_IX},
                          Case{0xDD, 0xFD, Z80_IFREG_IY}}) {
        reset_at(0);
        poke(0, {c.first, c.second, 0x21, 0x34, 0x12});
        // The first prefix costs 4, and the second forms the 14-cycle LD with the opcode, so a
        // budget of 18 fits the instruction exactly.
        EXPECT_EQ(z80_execute(18), 18);
        EXPECT_EQ(z80_get_reg(c.reg), 0x1234u);
        EXPECT_EQ(pc(), 5u);
        EXPECT_EQ(z80_get_reg(Z80_IFREG_R), 4u) << "one count per prefix and opcode fetch, one of the index form";
        EXPECT_EQ(z80_get_reg(CPUREG_PREV_PC), 0u) << "the instruction starts at the first prefix";
    }
}

TEST_F(Z80Interrupts, IndexPrefixBeforeEdPassesOnToTheEdInstruction)
{
    for (uint8_t prefix : {0xDD, 0xFD}) {
        reset_at(0);
        poke(0, {prefix, 0xED, 0x44});   // NEG
        z80_set_reg(Z80_IFREG_AF, 0x0100);
        // The prefix has no effect on NEG beyond its own 4 cycles and one refresh count: A = 1
        // still becomes 0xFF.
        EXPECT_EQ(z80_execute(1), 4 + 8);
        EXPECT_EQ(z80_get_reg(Z80_IFREG_AF) >> 8, 0xFFu);
        EXPECT_EQ(pc(), 3u);
        EXPECT_EQ(z80_get_reg(Z80_IFREG_R), 3u);
    }
}

TEST_F(Z80Interrupts, PrefixRunAfterEiEndsBeforeTheInterruptIsTaken)
{
    poke(0, {0xFB, 0xDD, 0xDD, 0x21, 0x34, 0x12});   // EI; DD DD LD IX,0x1234
    z80_set_reg(Z80_IFREG_IM, 1);
    z80_set_reg(Z80_IFREG_SP, 0x8000);
    z80_set_irq_line(0, 1);
    // EI 4, the first DD 4, the second DD with its LD 14, the entry 13. An entry between the
    // prefixes would push 2 instead of 6 and split the instruction.
    EXPECT_EQ(z80_execute(1), 4 + 4 + 14 + 13);
    EXPECT_EQ(z80_get_reg(Z80_IFREG_IX), 0x1234u) << "the whole run and LD IX,nn ran before the entry";
    EXPECT_EQ(peek16(0x7FFE), 0x0006);
    EXPECT_EQ(pc(), 0x38u);
}

namespace {

// Larger than the four devices the core keeps, so a reset that ran on to the fifth entry would
// show in the count without writing past the array.
uint8_t daisy_reset_params[8];
int daisy_reset_count;
int daisy_reti_param;
// The vector an accepted device supplies. With a chain the vector comes from here, while the
// callback's answer reports a device's state.
int daisy_entry_value;
void daisy_reset(int param) { daisy_reset_params[daisy_reset_count++] = static_cast<uint8_t>(param); }
int daisy_entry(int) { return daisy_entry_value; }
void daisy_reti(int param) { daisy_reti_param = param; }

int daisy_answer;
int daisy_acknowledge(int) { return daisy_answer; }

class Z80DaisyChain : public Z80Interrupts {
protected:
    void SetUp() override
    {
        Z80Interrupts::SetUp();
        reset_chain();
    }
    // The count is zeroed before z80_reset(), which calls the reset handlers, and the callback is
    // installed after it, because the reset clears it. Params start at 10 so that they cannot be
    // mistaken for device indices.
    static void reset_chain()
    {
        daisy_reset_count = 0;
        daisy_reti_param = -1;
        daisy_entry_value = 0x40;
        static const Z80DaisyChainDevice chain[] = {
            {daisy_reset, daisy_entry, daisy_reti, 10}, {daisy_reset, daisy_entry, daisy_reti, 11},
            {daisy_reset, daisy_entry, daisy_reti, 12}, {daisy_reset, daisy_entry, daisy_reti, 13},
            {daisy_reset, daisy_entry, daisy_reti, 14}, {nullptr, nullptr, nullptr, -1}};
        z80_reset(const_cast<Z80DaisyChainDevice*>(chain));
        z80_set_irq_callback(daisy_acknowledge);
        z80_set_reg(Z80_IFREG_SP, 0x8000);
    }
    // The core learns a device's state by calling back when the line is asserted, so the answer
    // has to be in place first: device 2 packs as 0x200 | state. The line need not be cleared
    // between two reports.
    static void device_state(int device, int state)
    {
        daisy_answer = device << 8 | state;
        z80_set_irq_line(0, 1);
    }
};

} // namespace

TEST_F(Z80DaisyChain, ResetKeepsFourDevices)
{
    EXPECT_EQ(daisy_reset_count, 4);
    EXPECT_EQ(z80_context.irq_max, 4);
    EXPECT_EQ(daisy_reset_params[3], 13);

    static const Z80DaisyChainDevice empty[] = {{daisy_reset, daisy_entry, daisy_reti, -1}};
    daisy_reset_count = 0;
    z80_reset(const_cast<Z80DaisyChainDevice*>(empty));
    EXPECT_EQ(daisy_reset_count, 0);
    EXPECT_EQ(z80_context.irq_max, 0);
}

TEST_F(Z80DaisyChain, ScanPicksServiceAndRequest)
{
    struct Case {
        std::vector<int> states;
        int service, request;
    };
    const int R = Z80_DAISY_REQUEST, S = Z80_DAISY_IN_SERVICE;
    // A device in service cancels a request found before it in the chain. In {R, S, 0, R} device
    // 0's request is dropped and device 3's stands; in {R, S} none is left, hence -1.
    for (const Case& c : {Case{{R, S, 0, R}, 1, 3}, Case{{S, R}, 0, 1}, Case{{R, S}, 1, -1}}) {
        reset_chain();   // IFF1 is 0: states are stored and scanned, nothing is accepted
        for (size_t device = 0; device < c.states.size(); ++device)
            if (c.states[device])
                device_state(static_cast<int>(device), c.states[device]);
        EXPECT_EQ(z80_context.service_irq, c.service);
        EXPECT_EQ(z80_context.request_irq, c.request);
    }
}

TEST_F(Z80DaisyChain, AcceptanceTakesTheDeviceVectorAndRetiNotifiesTheDeviceInService)
{
    enable(2);
    z80_set_reg(Z80_IFREG_I, 0x30);
    poke(0x3040, {0x00, 0x50});
    device_state(2, Z80_DAISY_REQUEST);
    EXPECT_EQ(pc(), 0x5000u);
    EXPECT_EQ(z80_context.request_irq, -1);

    // The test plays the device's part and reports it in service. The entry cleared IFF1, so this
    // is stored without another acceptance, and RETI then finds device 2, whose param is 12.
    device_state(2, Z80_DAISY_IN_SERVICE);
    poke(0x5000, {0xED, 0x4D});   // RETI
    z80_execute(1);
    EXPECT_EQ(daisy_reti_param, 12);
    EXPECT_EQ(pc(), 0u);
}

TEST_F(Z80DaisyChain, DeviceNumberOutsideTheChainIsIgnored)
{
    daisy_answer = 0x0100 | Z80_DAISY_REQUEST;
    z80_set_irq_line(0, 1);
    // Taken after a valid report for device 1, so the asserted line is already in the snapshot and
    // a change can come from the bad device number alone.
    const Z80Context before = z80_context;
    for (int device : {4, 7, 255, -1}) {
        device_state(device, Z80_DAISY_REQUEST);
        EXPECT_EQ(std::memcmp(&before, &z80_context, sizeof(before)), 0) << "device " << device;
    }
}

TEST_F(Z80DaisyChain, AcceptanceWithoutARequestChangesNothing)
{
    poke(0x0100, {0x76});
    z80_set_reg(Z80_IFREG_PC, 0x0100);
    z80_execute(8);
    enable(1);
    // Called directly with interrupts on but no request recorded. Leaving HALT before looking for
    // a request would move PC to 0x0101.
    z80_accept_interrupt();
    EXPECT_EQ(z80_get_reg(Z80_IFREG_HALT), 1u);
    EXPECT_EQ(pc(), 0x0100u);
}

TEST_F(Z80Interrupts, AcknowledgeWithoutACallbackReadsTheDefaultVector)
{
    z80_reset(nullptr);   // clears the callback
    enable(2);
    z80_set_reg(Z80_IFREG_I, 0x80);
    z80_set_reg(Z80_IFREG_SP, 0x8000);
    // The default vector 0xFF selects the entry at 0x80FF. Its high byte lies at 0x8100, so the
    // second read must carry into the upper address byte.
    poke(0x80FF, {0x21, 0x43});
    z80_set_irq_line(0, 1);
    EXPECT_EQ(pc(), 0x4321u);
}

TEST_F(Z80Interrupts, RetnReenablesAndAcceptsAPendingLine)
{
    poke(0x0200, {0xED, 0x45});   // RETN
    poke(0x7FFE, {0x00, 0x30});
    z80_set_reg(Z80_IFREG_IM, 1);
    z80_set_reg(Z80_IFREG_IFF2, 1);
    z80_set_reg(Z80_IFREG_SP, 0x7FFE);
    z80_set_reg(Z80_IFREG_PC, 0x0200);
    z80_set_irq_line(0, 1);
    EXPECT_EQ(acknowledge_count, 0);
    // RETN copies IFF2 to IFF1 and the waiting line is accepted at once, without EI's delay. It
    // pops 0x3000 from 0x7FFE, and the entry pushes the same value back there.
    EXPECT_EQ(z80_execute(1), 8 + 13);
    EXPECT_EQ(pc(), 0x38u);
    EXPECT_EQ(peek16(0x7FFE), 0x3000);
    EXPECT_EQ(acknowledge_count, 1);
}

TEST_F(Z80Interrupts, InstructionAfterAnEntryInsideTheSliceRecordsItsWholeAddress)
{
    const struct {
        const char* name;
        uint16_t start;
        std::initializer_list<uint8_t> program;
        int cost_to_the_entry;
    } cases[] = {
        {"EI; NOP", 0x0000, {0xFB, 0x00}, 4 + 4},
        {"RETN", 0x0200, {0xED, 0x45}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset_at(c.start);
        poke(c.start, c.program);
        poke(0x38, {0x00});
        poke(0x7FFE, {0x00, 0x30});
        z80_set_irq_callback(acknowledge);
        z80_set_reg(Z80_IFREG_IM, 1);
        z80_set_reg(Z80_IFREG_IFF2, 1);
        z80_set_reg(Z80_IFREG_SP, 0x7FFE);
        z80_set_irq_line(0, 1);
        // The entry's 13 cycles are added at the end of the slice, so the budget leaves room for
        // exactly one NOP. For RETN that is 8 + 4, with 25 returned.
        EXPECT_EQ(z80_execute(c.cost_to_the_entry + 4), c.cost_to_the_entry + 4 + 13) << "one NOP at 0x38";
        EXPECT_EQ(z80_context.prev_pc, 0x38u) << "not the entry's 0xFFFFFFFF in the upper half";
        z80_set_irq_line(0, 0);
    }
}

TEST_F(Z80Interrupts, InstructionAfterEiRecordsItsWholeAddress)
{
    const struct {
        const char* name;
        bool entry_before;   // an interrupt entry between slices leaves 0xFFFFFFFF behind
        uint16_t start;
        std::initializer_list<uint8_t> program;
        int cycles;
        uint32_t expected;
    } cases[] = {
        {"EI first in the slice", true, 0x0038, {0xFB, 0x00}, 8, 0x39},
        {"EI inside a run", false, 0x0100, {0x00, 0xFB, 0x00}, 12, 0x102},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset_at(c.entry_before ? 0x0200 : c.start);
        poke(c.start, c.program);
        z80_set_irq_callback(acknowledge);
        z80_set_reg(Z80_IFREG_SP, 0x8000);
        if (c.entry_before) {
            enable(1);
            z80_set_irq_line(0, 1);
            // Released once the entry is taken, so the EI at 0x38 finds no line pending and no
            // second entry follows the NOP.
            z80_set_irq_line(0, 0);
            ASSERT_EQ(z80_context.prev_pc, 0xFFFFFFFFu);
        }
        // The 13 cycles carried over put the slice at 8 - 13 = -5 before EI, so the NOP runs
        // because it belongs to EI's pass, not because budget is left.
        EXPECT_EQ(z80_execute(c.cycles), c.cycles + (c.entry_before ? 13 : 0)) << "EI and the NOP, one pass";
        EXPECT_EQ(z80_context.prev_pc, c.expected);
    }
}

TEST_F(Z80Interrupts, RetnWithIff2ClearDisables)
{
    poke(0x0200, {0xED, 0x45});
    z80_set_reg(Z80_IFREG_IFF1, 1);
    z80_set_reg(Z80_IFREG_PC, 0x0200);
    z80_execute(1);
    // RETN copies IFF2 even when it is 0, so an IFF1 that was on is turned off.
    EXPECT_EQ(z80_get_reg(Z80_IFREG_IFF1), 0u);
}
