// The condition codes of ADD, SUB, CMP and the N/Z of moves come from the host's own arithmetic on x86-64 and
// from the written-out rules elsewhere: both must give the same flags, which this host can check for the rules.
#include "cpu/m68000/m68000_core.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using namespace m68000;

template <class S> std::vector<uint32_t> edge_operands()
{
    std::vector<uint32_t> values = {0, 1, 2, 0x55555555 & S::mask, 0xAAAAAAAA & S::mask, 0x12345678 & S::mask};
    for (uint32_t v : {S::msb - 2, S::msb - 1, S::msb, S::msb + 1, S::mask - 1, S::mask})
        values.push_back(v & S::mask);
    return values;
}

template <class S> void expect_rules_match_the_host(const char* size)
{
    for (uint32_t dst : edge_operands<S>())
        for (uint32_t src : edge_operands<S>()) {
            SCOPED_TRACE(testing::Message() << size << " dst " << std::hex << dst << " src " << src);
            uint32_t host = 0, rules = 0;
            EXPECT_EQ((arithmetic_no_carry_in<S, false, true>(dst, src, host)),
                      (arithmetic_no_carry_in<S, false, false>(dst, src, rules)));
            EXPECT_EQ(host, rules) << "add";
            EXPECT_EQ((arithmetic_no_carry_in<S, true, true>(dst, src, host)),
                      (arithmetic_no_carry_in<S, true, false>(dst, src, rules)));
            EXPECT_EQ(host, rules) << "sub";
        }
    for (uint32_t value : edge_operands<S>())
        EXPECT_EQ((flags_nz<S, true>(value)), (flags_nz<S, false>(value))) << size << " " << std::hex << value;
}

TEST(M68000Flags, TheWrittenRulesGiveTheHostsFlags)
{
    expect_rules_match_the_host<Byte>("byte");
    expect_rules_match_the_host<Word>("word");
    expect_rules_match_the_host<Long>("long");
}

// The rules against the 68000's definitions of a few sums, so that a host without its own flags is held too.
TEST(M68000Flags, RulesGiveTheProcessorsCarryOverflowZeroAndNegative)
{
    struct Case {
        uint32_t dst, src;
        bool subtract;
        uint32_t result, flags;
    } cases[] = {
        {0x7F, 0x01, false, 0x80, FLAG_N | FLAG_V},
        {0xFF, 0x01, false, 0x00, FLAG_Z | FLAG_C},
        {0x80, 0x80, false, 0x00, FLAG_Z | FLAG_C | FLAG_V},
        {0x00, 0x01, true, 0xFF, FLAG_N | FLAG_C},
        {0x80, 0x01, true, 0x7F, FLAG_V},
        {0x42, 0x42, true, 0x00, FLAG_Z},
    };
    for (const Case& c : cases) {
        uint32_t flags = 0;
        EXPECT_EQ((c.subtract ? arithmetic_no_carry_in<Byte, true, false>(c.dst, c.src, flags)
                              : arithmetic_no_carry_in<Byte, false, false>(c.dst, c.src, flags)),
                  c.result);
        EXPECT_EQ(flags, c.flags) << std::hex << c.dst << (c.subtract ? " - " : " + ") << c.src;
    }
}

} // namespace
