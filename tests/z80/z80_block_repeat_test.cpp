// Block repeats taken inside their handler while the run lasts: one slice must show what stepping shows, also
// where the instruction rewrites its own bytes or goes through the ports.
#include "z80/z80_test_machine.h"

#include <cstring>
#include <initializer_list>
#include <vector>

namespace {

struct BlockCase {
    const char* name;
    std::initializer_list<uint8_t> program;   // at 0x1000, HALT after it
    unsigned bc, de, hl, af;
    int run;                                  // cycles: one slice, or steps until as many are used
};

struct BlockObservation {
    int used;
    Z80Registers registers;
    std::vector<uint8_t> memory;
    std::vector<Z80PortWrite> writes;
};

class Z80BlockRepeats : public Z80Machine {
protected:
    BlockObservation run(const BlockCase& c, bool stepped)
    {
        machine.clear_all();
        for (unsigned i = 0; i < 0x100; ++i)   // the source: bytes that are no opcode of the block forms
            poke(static_cast<uint16_t>(0x2000 + i), {static_cast<uint8_t>(i * 7 + 1)});
        poke(0x1FFF, {0x00});
        poke(0x2000, {0xB0});
        poke(0x2080, {0x55});
        reset_at(0x1000);
        poke(0x1000, c.program);
        poke(static_cast<uint16_t>(0x1000 + c.program.size()), {0x76});
        z80_set_reg(Z80_IFREG_BC, c.bc);
        z80_set_reg(Z80_IFREG_DE, c.de);
        z80_set_reg(Z80_IFREG_HL, c.hl);
        z80_set_reg(Z80_IFREG_AF, c.af);
        Z80TestPorts::value = 0x3C;
        Z80TestPorts::writes.clear();
        BlockObservation seen{};
        while (seen.used < c.run)
            seen.used += z80_execute(stepped ? 1 : c.run);
        seen.registers = Z80Registers::read();
        for (uint32_t a = 0x0F00; a < 0x3200; ++a)
            seen.memory.push_back(peek(static_cast<uint16_t>(a)));
        seen.writes = Z80TestPorts::writes;
        return seen;
    }
};

} // namespace

TEST_F(Z80BlockRepeats, OneSliceShowsWhatSteppingShows)
{
    const BlockCase cases[] = {
        // The slice ends inside the copy, on a repeat's charge.
        {"LDIR cut by the slice", {0xED, 0xB0}, 0x0100, 0x3000, 0x2000, 0, 1000},
        {"LDDR to its end", {0xED, 0xB8}, 0x0040, 0x30FF, 0x20FF, 0, 5000},
        // The first pass writes NOP over the ED byte: the next passes run NOP, then B0 as OR B.
        {"LDIR writing over its own prefix", {0xED, 0xB0}, 4, 0x1000, 0x1FFF, 0, 200},
        // The first pass turns LDDR into LDIR, which then copies the byte below the source over its ED.
        {"LDDR turned into LDIR", {0xED, 0xB8}, 3, 0x1001, 0x2000, 0, 200},
        {"CPIR finding its byte", {0xED, 0xB1}, 0x0100, 0, 0x2000, 0x5500, 3000},
        {"CPIR cut by the slice", {0xED, 0xB1}, 0x0100, 0, 0x2000, 0x5500, 1000},
        {"CPDR running out", {0xED, 0xB9}, 0x0030, 0, 0x20FF, 0x0100, 3000},
        // Each repeat's port access in order; B counts the repeats.
        {"OTIR", {0xED, 0xB3}, 0x2010, 0, 0x2000, 0, 1000},
        {"OTDR", {0xED, 0xBB}, 0x1011, 0, 0x20FF, 0, 1000},
        {"INIR", {0xED, 0xB2}, 0x3012, 0, 0x3000, 0, 1000},
        {"INDR", {0xED, 0xBA}, 0x0813, 0, 0x30FF, 0, 1000},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.name);
        const BlockObservation stepped = run(c, true), sliced = run(c, false);
        EXPECT_EQ(sliced.used, stepped.used);
        expect_same_registers(sliced.registers, stepped.registers);
        EXPECT_TRUE(sliced.memory == stepped.memory);
        EXPECT_TRUE(sliced.writes == stepped.writes);
    }
}
