// SDL keyboard scancodes as the input codes of the game's ports.
#pragma once

#include <SDL2/SDL_scancode.h>

#include <cstddef>

// Input codes run below this bound.
constexpr size_t SDL_KEY_CODE_COUNT = 128;

// The input code of a key, or -1 for a key no input uses.
int sdl_scancode_to_code(SDL_Scancode scancode);
