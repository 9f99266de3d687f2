// The effective-address global: the (nn) loads and stores and the calls leave their address in it.
#include "z80/z80_test_machine.h"

#include <initializer_list>

namespace {

class Z80EffectiveAddress : public Z80Machine {};

// No case uses 0xA5A5 as its operand, so finding it afterwards means the instruction left the
// global alone.
constexpr uint32_t untouched = 0xA5A5;

} // namespace

TEST_F(Z80EffectiveAddress, AbsoluteFormsAndCallsLeaveTheirAddress)
{
    const struct {
        const char* name;
        // Operands stand low byte first: 0x34, 0x12 gives 0x1234.
        std::initializer_list<uint8_t> program;   // at 0x0100, with Z set
        uint32_t expected;
    } cases[] = {
        {"LD (nn),HL", {0x22, 0xFF, 0xFF}, 0xFFFF},
        {"LD HL,(nn)", {0x2A, 0x34, 0x12}, 0x1234},
        {"LD (nn),A", {0x32, 0x78, 0x56}, 0x5678},
        {"LD A,(nn)", {0x3A, 0x00, 0x90}, 0x9000},
        {"CALL nn", {0xCD, 0x00, 0x20}, 0x2000},
        {"CALL Z,nn taken", {0xCC, 0x00, 0x30}, 0x3000},
        {"CALL NZ,nn not taken", {0xC4, 0x00, 0x30}, untouched},
        {"LD (nn),BC", {0xED, 0x43, 0x22, 0x11}, 0x1122},
        {"LD DE,(nn)", {0xED, 0x5B, 0x44, 0x33}, 0x3344},
        {"LD (nn),IX", {0xDD, 0x22, 0x66, 0x55}, 0x5566},
        {"LD IY,(nn)", {0xFD, 0x2A, 0x88, 0x77}, 0x7788},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset_at(0x0100);
        poke(0x0100, c.program);
        // F = 0x40 sets only Z, so CALL Z is taken and CALL NZ falls through.
        z80_set_reg(Z80_IFREG_AF, 0x0040);
        z80_set_reg(CPUREG_SP, 0x8000);
        // Set again for each case, or the untaken CALL NZ would show the 0x3000 of the case before
        // it.
        z80_ea = untouched;
        // A budget of one cycle still runs one whole instruction, prefix and operands included.
        z80_execute(1);
        EXPECT_EQ(z80_ea, c.expected);
    }
}
