// The sound system as the machine sees it: start, stop, a per-frame update and a reset over a table of
// chip rows indexed by SoundChipType.
#pragma once

enum SoundChipType : int {
    SOUND_NONE = 0, // ends a board's list of sound slots
    SOUND_YM2151 = 1,
    SOUND_YM2610 = 2,
    SOUND_YM2610B = 3,
    SOUND_YM2612 = 4,
    SOUND_OKIM6295 = 5,
    SOUND_QSOUND = 6,
    SOUND_COUNT = 7,
};

// One chip type's operations; each receives the slot's interface record. Null operations do nothing.
struct SoundInterface {
    int sound_num; // must equal the row number
    const char* name;
    int (*start)(const void* sound_interface); // 0 = success
    void (*stop)();
    void (*update)();
    void (*reset)();
};

int sound_start();
void sound_stop();
void sound_update();
void sound_reset();
