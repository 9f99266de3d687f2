/*
 * Checks exact and closest name lookups over a null-terminated list; answers are indexes into it,
 * and -1 means no match.
 */
#include "host/game_lookup.h"

#include "machine.h"

#include <gtest/gtest.h>

namespace {
GameDefinition root_record{.name = "cps2", .flags = GAMEFLAG_NOT_A_DRIVER};
GameDefinition ssf2{.name = "ssf2"};
GameDefinition ssf2t{.name = "ssf2t"};
GameDefinition sfa{.name = "sfa"};
GameDefinition ddtod{.name = "ddtod"};
// Index 0 is the grouping record, so only 1 to 4 are valid answers.
const GameDefinition* const list[] = {&root_record, &ssf2, &ssf2t, &sfa, &ddtod, nullptr};
}

TEST(GameLookup, ExactNameIgnoringCaseNeverAGroupingRecord)
{
    EXPECT_EQ(game_find(list, "SSF2T"), 2);
    EXPECT_EQ(game_find(list, "ssf2"), 1);
    EXPECT_EQ(game_find(list, "cps2"), -1);
    EXPECT_EQ(game_find(list, "ssf"), -1);
}

TEST(GameLookup, ClosestNamesComeFirst)
{
    EXPECT_EQ(game_closest(list, "ssf3", 2), (std::vector<int>{1, 2}));
    EXPECT_EQ(game_closest(list, "DDTOD1", 1), (std::vector<int>{4}));
    // Ten are asked for, but four games exist.
    EXPECT_EQ(game_closest(list, "x", 10).size(), 4u);
}
