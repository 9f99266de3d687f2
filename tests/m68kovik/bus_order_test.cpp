// What the memory interface sees of an instruction: the order of reads, writes and fetches, the state a handler
// finds while its access runs, and what the core keeps of a read.
#include "m68kovik_fixture.h"

#include <vector>

namespace {

// The live interface of the flat machine, with every access recorded on its way through.
M68kMemoryInterface machine_bus;
struct Access {
    char kind;   // 'r' read, 'w' write
    uint32_t address;
    uint32_t sr;   // the SR the core shows while the access runs
    uint32_t pc;
};
std::vector<Access> accesses;
uint32_t read_high_bits = 0;             // ORed into every byte and word read
void (*on_read)(uint32_t address) = nullptr;

void record(char kind, uint32_t a) { accesses.push_back({kind, a, m68k_get_sr(), m68k_cpu.pc}); }
uint32_t read8(uint32_t a)
{
    record('r', a);
    if (on_read) on_read(a);
    return machine_bus.read8(a) | read_high_bits;
}
uint32_t read16(uint32_t a)
{
    record('r', a);
    if (on_read) on_read(a);
    return machine_bus.read16(a) | read_high_bits;
}
uint32_t read32(uint32_t a)
{
    record('r', a);
    if (on_read) on_read(a);
    return machine_bus.read32(a);
}
void write8(uint32_t a, uint32_t v) { record('w', a); machine_bus.write8(a, v); }
void write16(uint32_t a, uint32_t v) { record('w', a); machine_bus.write16(a, v); }
void write32(uint32_t a, uint32_t v) { record('w', a); machine_bus.write32(a, v); }

class M68kovikBusOrder : public M68kovikTest {
protected:
    void SetUp() override
    {
        M68kovikTest::SetUp();
        if (m68k_memory.read8 != read8) machine_bus = m68k_memory;   // cases run SetUp again over a wrapped bus
        m68k_memory.read8 = read8;
        m68k_memory.read16 = read16;
        m68k_memory.read32 = read32;
        m68k_memory.write8 = write8;
        m68k_memory.write16 = write16;
        m68k_memory.write32 = write32;
        accesses.clear();
        read_high_bits = 0;
        on_read = nullptr;
    }
    void TearDown() override { m68k_memory = machine_bus; }

    const Access* first(char kind)
    {
        for (const Access& a : accesses)
            if (a.kind == kind) return &a;
        return nullptr;
    }
};

struct FlagOrderCase {
    const char* name;
    std::vector<uint16_t> words;
    uint32_t sr_at_write;   // the flags of before the instruction, with Z set
    uint32_t sr_after;
};

TEST_F(M68kovikBusOrder, LogicalResultsSetTheFlagsAfterTheWrite)
{
    const FlagOrderCase cases[] = {
        {"OR.B D0,(A0)", {0x8110}, 0x2704, 0x2708},
        {"OR.L D0,(A0)", {0x8190}, 0x2704, 0x2708},
        {"ORI.W #$8000,(A0)", {0x0050, 0x8000}, 0x2704, 0x2708},
        {"NOT.B (A0)", {0x4610}, 0x2704, 0x2708},
        {"NOT.W (A0)", {0x4650}, 0x2704, 0x2708},
    };
    for (const FlagOrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        reset();
        program(c.words);
        m68k_set_ccr(0x04);
        d(0) = 0x80808080;
        a(0) = 0x3000;
        accesses.clear();
        step();
        const Access* w = first('w');
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->sr, c.sr_at_write);
        EXPECT_EQ(sr(), c.sr_after);
    }
}

TEST_F(M68kovikBusOrder, NarrowReadsKeepOnlyTheirBits)
{
    // The interface answers with stray high bits; ADD sees only the byte or word it asked for.
    struct NarrowCase {
        const char* name;
        std::vector<uint16_t> words;
        uint32_t high_bits;
        uint32_t d0_before;
        uint32_t d0_after;
        uint32_t ccr_after;
    };
    // The program-relative forms address the same word: the displacement word stands at code + 2.
    constexpr uint16_t to_operand = 0x3000 - (code + 2);
    const NarrowCase cases[] = {
        {"ADD.B (A0),D0", {0xd010}, 0xffffff00, 0, 0x00000001, 0x00},
        {"ADD.W (A0),D0", {0xd050}, 0xffff0000, 0, 0x00000101, 0x00},
        {"CMP.B (A0),D0", {0xb010}, 0xffffff00, 0, 0x00000000, 0x09},   // 0 - 1 borrows
        {"ADD.B (d16,PC),D0", {0xd03a, to_operand}, 0xffffff00, 0, 0x00000001, 0x00},
        {"ADD.W (d16,PC),D0", {0xd07a, to_operand}, 0xffff0000, 0, 0x00000101, 0x00},
        {"MULU.W (d16,PC),D0", {0xc0fa, to_operand}, 0xffff0000, 2, 0x00000202, 0x00},
    };
    for (const NarrowCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        reset();
        program(c.words);
        poke16(0x3000, 0x0101);
        a(0) = 0x3000;
        d(0) = c.d0_before;
        read_high_bits = c.high_bits;
        step();
        EXPECT_EQ(d(0), c.d0_after);
        EXPECT_EQ(sr() & 0x1f, c.ccr_after);
    }
}

TEST_F(M68kovikBusOrder, ExceptionVectorIsReadWithPcAtTheVector)
{
    struct VectorCase {
        const char* name;
        uint32_t type;
        uint16_t opcode;
        uint32_t vector;
    };
    const VectorCase cases[] = {
        {"TRAP #1", M68K_TYPE_68000, 0x4e41, 33},
        {"ILLEGAL", M68K_TYPE_68010, 0x4afc, 4},
        {"TRAPV", M68K_TYPE_68020, 0x4e76, 7},
        {"line A", M68K_TYPE_68020, 0xa123, 10},
    };
    for (const VectorCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        reset(c.type);
        m68k_cpu.vbr = c.type == M68K_TYPE_68000 ? 0 : 0x400;
        if (m68k_cpu.vbr) poke32(m68k_cpu.vbr + 4 * c.vector, 0x4000 + 4 * c.vector);
        m68k_set_ccr(0x02);
        program({c.opcode});
        accesses.clear();
        step();
        const uint32_t at = m68k_cpu.vbr + 4 * c.vector;
        const Access* vector_read = nullptr;
        for (const Access& a : accesses)
            if (a.kind == 'r' && a.address == at) vector_read = &a;
        ASSERT_NE(vector_read, nullptr);
        EXPECT_EQ(vector_read->pc, at);
        EXPECT_EQ(m68k_cpu.pc, 0x4000 + 4 * c.vector);
    }
}

TEST_F(M68kovikBusOrder, DecimalNegateOfZeroWritesNothing)
{
    struct NbcdCase {
        const char* name;
        uint16_t opcode;
        uint8_t operand;
        uint32_t x;
        uint32_t sr_after;   // from V and Z set
        bool writes;
        uint8_t result;
    };
    const NbcdCase cases[] = {
        {"NBCD (A0) of 0", 0x4810, 0x00, 0, 0x270e, false, 0x00},
        {"NBCD (A0)+ of 0xff with X", 0x4818, 0xff, 1, 0x270e, false, 0xff},
        {"NBCD D1 of 0", 0x4801, 0x00, 0, 0x270e, false, 0x00},
        {"NBCD (A0) of 0 with X", 0x4810, 0x00, 1, 0x271b, true, 0x99},
        {"NBCD (A0) of 0x25", 0x4810, 0x25, 0, 0x2713, true, 0x75},
    };
    for (const NbcdCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        reset();
        program({c.opcode});
        a(0) = 0x3000;
        poke8(0x3000, c.operand);
        d(1) = 0x12345600 | c.operand;
        m68k_set_ccr(0x06 | (c.x ? 0x10 : 0));
        accesses.clear();
        step();
        EXPECT_EQ(sr(), c.sr_after);
        EXPECT_EQ(first('w') != nullptr, c.writes);
        if (c.opcode == 0x4801) EXPECT_EQ(d(1), 0x12345600u | c.result);
        else EXPECT_EQ(peek8(0x3000), c.result);
        EXPECT_EQ(a(0), c.opcode == 0x4818 ? 0x3001u : 0x3000u);
    }
}

TEST_F(M68kovikBusOrder, PackAndUnpackFetchTheAdjustmentAfterTheOperand)
{
    // The opcode stands at 2 mod 4, so the adjustment word is fetched from a block of its own; the first operand
    // read replaces that word, and only a fetch made after the reads sees the new value.
    struct PackCase {
        const char* name;
        uint16_t opcode;
        uint16_t operand;   // the word below A0
        uint16_t result;    // at A1 - 1 (PACK, a byte) or A1 - 2 (UNPK, a word)
    };
    const PackCase cases[] = {
        {"PACK -(A0),-(A1),#adj", 0x8348, 0x0304, 0x0037},
        {"UNPK -(A0),-(A1),#adj", 0x8388, 0x0034, 0x0307},
    };
    for (const PackCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        reset(M68K_TYPE_68020);
        program({c.opcode, 0x0000}, code + 2);
        m68k_cpu.pc = code + 2;
        a(0) = 0x3002;
        a(1) = 0x3102;
        poke16(0x3000, c.operand);
        on_read = [](uint32_t) { poke16(code + 4, 0x0003); };
        step();
        if (c.opcode == 0x8348) EXPECT_EQ(peek8(0x3101), c.result);
        else EXPECT_EQ(peek16(0x3100), c.result);
    }
}

} // namespace
