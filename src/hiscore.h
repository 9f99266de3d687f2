// High-score saving: the scheduler arms it at each reset and calls it once per frame.
#pragma once

void hiscore_init(const char* game_name);
void hiscore_reset();
void hiscore_update();
void hiscore_close();
