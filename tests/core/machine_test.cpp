// The two rules that derive the screen depth and the orientation from a game and the options.
#include "machine.h"

#include <gtest/gtest.h>

namespace {

TEST(MachineRules, ScreenDepthHonoursBppOnlyWithinWhatTheGameAllows)
{
    struct Case {
        uint32_t attributes;
        int bpp;
        int depth;
    };
    const uint32_t direct32 = VIDEO_RGB_DIRECT | VIDEO_NEEDS_6BITS_PER_GUN;
    // A bpp of 0 leaves the game's own depth. Without VIDEO_RGB_DIRECT the depth stays 16 even for
    // 15 or 32; with it those two are honoured, while 16 and 24 fall back on the game's own 32.
    const Case cases[] = {
        {0, 0, 16},         {VIDEO_RGB_DIRECT, 0, 15}, {direct32, 0, 32}, {direct32, 15, 15},
        {direct32, 16, 32}, {0, 32, 16},               {0, 15, 16},       {VIDEO_RGB_DIRECT, 32, 32},
        {direct32, 24, 32},
    };
    for (const Case& c : cases)
        EXPECT_EQ(machine_screen_depth(c.attributes, c.bpp), c.depth) << std::hex << c.attributes << " bpp " << c.bpp;
}

TEST(MachineRules, OrientationOptionsCombineInOrder)
{
    struct Case {
        uint32_t flags;
        OrientationOptions options;
        int orientation;
        int ui_orient;
    };
    // Options are not simply XORed in: ror alone gives 5, yet on a game flipped in x it gives 7,
    // not 1 ^ 5 = 4. The second result holds the options alone, so ROT180 with flipy gives 1 and
    // 2.
    const Case cases[] = {
        {ROT0, {}, 0, 0},
        {ROT0, {.ror = true}, 5, 5},
        {ORIENT_FLIP_X, {.ror = true}, 7, 5},
        {ROT0, {.rol = true}, 6, 6},
        {ROT90, {.norotate = true}, 0, 0},
        {ROT90, {.norotate = true, .ror = true}, 5, 5},
        {ROT0, {.flipx = true, .flipy = true}, 3, 3},
        {ROT180 | GAMEFLAG_NOT_WORKING, {.flipy = true}, 1, 2},
    };
    for (const Case& c : cases) {
        MachineOrientation result = machine_orientation(c.flags, c.options);
        EXPECT_EQ(result.orientation, c.orientation) << "flags " << c.flags;
        EXPECT_EQ(result.ui_orient, c.ui_orient) << "flags " << c.flags;
    }
}

} // namespace
