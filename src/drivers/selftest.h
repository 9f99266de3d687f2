// The self-test game: a program for the CPS2 board's two CPUs, built from the sources in data/selftest,
// that checks the board and writes its results as a text screen into work RAM.
#pragma once

#include <cstdint>

struct GameDefinition;

extern const GameDefinition driver_selftest;

// Layout of the program's results block at the start of work RAM.
constexpr uint16_t SELFTEST_MAGIC = 0x5354;   // "ST": the program has started
constexpr uint16_t SELFTEST_ROM_GOOD = 0x0001;
constexpr uint16_t SELFTEST_RAM_GOOD = 0x0002;
constexpr uint16_t SELFTEST_SOUND_CPU_GOOD = 0x0004;
constexpr uint16_t SELFTEST_SOUND_LATCH_GOOD = 0x0008;
constexpr uint16_t SELFTEST_ALL_CHECKS = 0x000f;
constexpr uint16_t SELFTEST_EXCEPTION = 0x4000;
constexpr uint16_t SELFTEST_CHECKS_DONE = 0x8000;
constexpr uint16_t SELFTEST_SOUND_STATUS_ALL = 0x47;   // status reply: RAM, banks and interrupts good

struct SelftestResults {
    uint16_t magic;
    uint16_t status;
    uint32_t frames;    // frame interrupts the main CPU took
    uint32_t replies;   // pings the sound CPU answered
    uint32_t missed;    // pings it did not answer or answered wrongly
    uint16_t sound_status;
    uint16_t rom_sum;   // 0 when the ROM is intact
    uint32_t first_ping_frame;   // frame count when the main CPU sent its first ping
};

// The results block as it stood at the end of the last frame drawn (all zero before the first).
const SelftestResults& selftest_results();
// True when every check passed and nothing went wrong since.
bool selftest_passed(const SelftestResults& results);

// Text screen: 48 x 28 cells over the visible area, each a word of character | colour << 8.
constexpr uint32_t SELFTEST_TEXT_OFFSET = 0x1000;   // in work RAM
constexpr int SELFTEST_TEXT_COLUMNS = 48;
constexpr int SELFTEST_TEXT_ROWS = 28;
