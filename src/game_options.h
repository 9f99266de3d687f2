// The option values the core reads, set by the host's option table before a game starts.
#pragma once

struct FakeFileHandle;

struct GameOptions {
    FakeFileHandle* record;     // open input recording, or null
    FakeFileHandle* playback;   // open input playback, or null
    int debug;
    int bpp;                    // 0 = automatic
    int norotate, ror, rol, flipx, flipy;
    int samplerate;             // 0 = sound off
    int samples;                // load sample sets
    int cheat;
    int vector_width, vector_height;   // 0 = not set
    int debug_width, debug_height;
    const char* language_file;  // UI translation file, or null
};

extern GameOptions options;
