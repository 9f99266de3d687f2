// A tiny game for lifecycle tests: a Z80 that counts its frame interrupts in RAM, a screen drawn from that
// RAM, a palette, and an nvram handler. Its ROM set is one program file the test writes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

struct GameDefinition;
struct MachineDefinition;

namespace test_game {

// The program ROM (the set's only file, "prog.bin"); a disposable region REGION_USER1 of 16 bytes is filled.
const std::vector<uint8_t>& program();
const GameDefinition* game();
// {game(), a variant whose CPU region is too small for its RAM (its memory maps fail to build), a variant
// decoding graphics from a region the set lacks, one whose graphics layout reaches past its region, null}
const GameDefinition* const* game_list();

constexpr int SCREEN_WIDTH = 64, SCREEN_HEIGHT = 32;
constexpr int VISIBLE_MIN_X = 8, VISIBLE_MAX_X = 55, VISIBLE_MIN_Y = 4, VISIBLE_MAX_Y = 27;

// The pen the screen shows at (x, y) for the RAM bytes of a frame.
uint16_t pen_at(int x, int y, uint8_t frames, uint8_t accumulator);
// The colour of a pen as the palette sets it (0xRRGGBB).
uint32_t colour_of(uint16_t pen);

// What the game observed, reset by reset_observations().
struct Observations {
    std::vector<std::vector<uint8_t>> frames;   // RAM 0x8000-0x8003 at each screen draw
    int nvram_loads_without_file = 0;
    std::vector<uint8_t> nvram_loaded;          // bytes read from the nvram file, if any
    std::vector<uint8_t> nvram_saved;
};
Observations& observed();
void reset_observations();

// Bytes the nvram handler writes after its own four when saving (0 by default), to make a write that a
// file size limit cuts short.
extern size_t nvram_padding;

// Called at the end of each frame with its number (1 = first); tests use it to ask for states or snapshots.
extern std::function<void(int frame)> on_frame_end;

} // namespace test_game
