/*
 * Maps SDL scancodes to the core's input codes: letters and digits by offset, a few other keys
 * through a table, and -1 for the rest.
 */
#include "host/sdl_keys.h"

#include "inptport.h"

namespace {

struct KeyRow {
    SDL_Scancode scancode;
    InputCode code;
};

constexpr KeyRow named_keys[] = {
    {SDL_SCANCODE_UP, KEY_UP},
    {SDL_SCANCODE_DOWN, KEY_DOWN},
    {SDL_SCANCODE_LEFT, KEY_LEFT},
    {SDL_SCANCODE_RIGHT, KEY_RIGHT},
    {SDL_SCANCODE_LCTRL, CODE_KEY_LEFT_CONTROL},
    {SDL_SCANCODE_LALT, KEY_LEFT_ALT},
    {SDL_SCANCODE_SPACE, KEY_SPACE},
    {SDL_SCANCODE_LSHIFT, KEY_LEFT_SHIFT},
    {SDL_SCANCODE_F1, KEY_F1},
    {SDL_SCANCODE_F2, KEY_F2},
};

} // namespace

int sdl_scancode_to_code(SDL_Scancode scancode)
{
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return KEY_A + (scancode - SDL_SCANCODE_A);
    // SDL orders the digits 1 to 9 and then 0, so 0 needs its own test below. SDL_SCANCODE_3 gives
    // KEY_0 + 1 + 2.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return KEY_0 + 1 + (scancode - SDL_SCANCODE_1);
    if (scancode == SDL_SCANCODE_0)
        return KEY_0;
    for (const KeyRow& row : named_keys)
        if (row.scancode == scancode)
            return row.code;
    return -1;
}
