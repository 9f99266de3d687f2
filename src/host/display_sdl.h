// The game window: an SDL2 window showing the visible area of each frame, scaled to fit, with the
// keyboard read for the user's requests and the game's input codes.
#pragma once

#include "host/display.h"

#include <memory>

// A window display, or null when no window system is reachable (no $DISPLAY, or SDL cannot start video).
std::unique_ptr<Display> make_sdl_display();
