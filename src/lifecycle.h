// The life of one game: start-up in order, the main loop, shutdown in reverse; the per-frame work.
#pragma once

#include "machine_frame.h"

#include <cstdint>

struct Bitmap;
struct GameDefinition;

// The game list the lifecycle indexes (the program's list; a test may point it at its own).
extern const GameDefinition* const* game_list;

// 0 success, 1 failure.
int game_run_by_index(int game_index);
int machine_emulation_init();
int machine_emulation_start();
void machine_emulation_shutdown();
int vh_open();
void vh_shutdown();

void machine_draw_screen();
void machine_update_display();
void request_full_refresh();
void machine_set_led(int led, int on);
int hiscore_allowed();

void* tracked_malloc(uint32_t size);

// Set once a start-up failure has printed its one message.
extern int startup_error_reported;
extern int settings_loaded;
extern int full_refresh_pending;
extern uint32_t led_status;
// The bitmap the UI and the host get each frame.
extern Bitmap* display_bitmap;

// The core's copies of the options' recording and playback files and debug flag.
struct FakeFileHandle;
extern FakeFileHandle* record_file;
extern FakeFileHandle* playback_file;
extern int debug_active;
extern int cheat_used;

// Game-generic sprite-RAM buffers of VIDEO_BUFFERED_SPRITERAM games.
extern int spriteram_size, spriteram_2_size;
extern uint8_t* buffered_spriteram;
extern uint8_t* buffered_spriteram_2;
extern uint16_t* buffered_spriteram16;
extern uint16_t* buffered_spriteram16_2;
extern uint32_t* buffered_spriteram32;
extern uint32_t* buffered_spriteram32_2;
