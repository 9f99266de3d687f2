// Byte order reversal of runs of units: every unit reversed in place, nothing past the last whole unit.
#include "byte_order.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

TEST(ByteOrder, EveryWholeUnitIsReversedAndTheBytesAfterThemAreLeftAlone)
{
    struct Case {
        size_t width;
        size_t count;
        std::vector<uint8_t> expected;   // of the bytes 0, 1, 2, ... (two more than the units hold)
    } cases[] = {
        {2, 3, {1, 0, 3, 2, 5, 4, 6, 7}},
        {4, 2, {3, 2, 1, 0, 7, 6, 5, 4, 8, 9}},
        {8, 1, {7, 6, 5, 4, 3, 2, 1, 0, 8, 9}},
        {3, 2, {2, 1, 0, 5, 4, 3, 6, 7}},
        {2, 0, {0, 1}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes(c.width * c.count + 2);
        std::iota(bytes.begin(), bytes.end(), uint8_t(0));
        reverse_unit_bytes(bytes.data(), c.count, c.width);
        EXPECT_EQ(bytes, c.expected) << "width " << c.width;
    }
}

TEST(ByteOrder, UnitsNeedNoAlignment)
{
    std::vector<uint8_t> bytes = {9, 1, 2, 3, 4, 5, 6, 7, 8};
    reverse_unit_bytes(bytes.data() + 1, 1, 8);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

} // namespace
