/*
 * Defines the one options object with its starting values: sound at 44100 Hz, samples loaded,
 * cheats off.
 */
#include "game_options.h"

GameOptions options = {
    .record = nullptr,
    .playback = nullptr,
    .debug = 0,
    .bpp = 0,
    .norotate = 0, .ror = 0, .rol = 0, .flipx = 0, .flipy = 0,
    .samplerate = 44100,
    .samples = 1,
    .cheat = 0,
    .vector_width = 0, .vector_height = 0,
    .debug_width = 640, .debug_height = 480,
    .language_file = nullptr,
};
