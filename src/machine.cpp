#include "machine.h"

namespace {
RunningMachine the_machine;
}

RunningMachine* Machine = &the_machine;

int machine_screen_depth(uint32_t video_attributes, int bpp_option)
{
    bool direct = (video_attributes & VIDEO_RGB_DIRECT) != 0;
    int depth = 16;
    if (direct)
        depth = (video_attributes & VIDEO_NEEDS_6BITS_PER_GUN) ? 32 : 15;
    if (bpp_option == 16 && !direct)
        depth = 16;
    else if ((bpp_option == 15 || bpp_option == 32) && direct)
        depth = bpp_option;
    return depth;
}

namespace {

// Turning by a quarter exchanges the two flip bits when exactly one is set, then applies the turn.
int rotate(int orientation, int turn)
{
    if ((orientation & 3) == 1 || (orientation & 3) == 2)
        orientation ^= 3;
    return orientation ^ turn;
}

} // namespace

MachineOrientation machine_orientation(uint32_t game_flags, const OrientationOptions& options)
{
    MachineOrientation result{static_cast<int>(game_flags & GAMEFLAG_ORIENTATION_MASK), 0};
    if (options.norotate)
        result.orientation = 0;
    // The user's turns and flips apply to the picture and to the user interface drawn over it alike.
    auto turn = [&](int quarter) {
        result.orientation = rotate(result.orientation, quarter);
        result.ui_orient = rotate(result.ui_orient, quarter);
    };
    auto flip = [&](int axis) {
        result.orientation ^= axis;
        result.ui_orient ^= axis;
    };
    if (options.ror)
        turn(ROT90);
    if (options.rol)
        turn(ROT270);
    if (options.flipx)
        flip(ORIENT_FLIP_X);
    if (options.flipy)
        flip(ORIENT_FLIP_Y);
    return result;
}
