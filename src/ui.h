// The user interface as the machine lifecycle sees it: start-up screens, the per-frame hook and its
// requests (quit, reset, snapshot, save or load a state slot), settings and cheats.
#pragma once

#include "osdepend.h"
#include <cstdint>

struct Bitmap;
struct GfxElement;

// UI strings and the translation file (none are translated: the built-in texts are used).
int uisting_init(const char* language_file);
void ui_strings_free();

// 1 when the game's settings file was found and read.
int game_config_load();
void game_config_save();

// Non-zero when the user cancelled. This user interface draws no text screens: both pass at once.
int ui_show_legal_notice(Bitmap* bitmap);
int ui_show_game_warnings(Bitmap* bitmap);

void ui_init();
// Non-zero when the user asked to quit.
int ui_frame_update(Bitmap* bitmap);
// The user's requests of one frame: quit (the answer is non-zero), reset, a snapshot of the bitmap, a save
// or load of a state slot.
int ui_carry_out_requests(const OsdUiRequests& requests, Bitmap* bitmap);

void cheat_init();
void cheat_exit();

// The UI font and orientation switch (video core).
GfxElement* ui_build_font();
void ui_orientation_enter();
void ui_orientation_leave();
// The font's 4-entry colour table (2 colours of 2 pens: background, text).
uint32_t* ui_font_colortable();
// Draws the pop-up message being shown, if any, over the bottom of the visible area.
void ui_draw_popup_message(Bitmap* bitmap);
