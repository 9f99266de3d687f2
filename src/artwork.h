// Artwork overlays and backdrops: none are loaded in this system, so the game picture is shown as drawn.
#pragma once

struct Bitmap;

extern Bitmap* artwork_bitmap;
extern bool artwork_backdrop_loaded;
extern bool artwork_overlay_loaded;

void artwork_free();
void artwork_draw(Bitmap* dest, Bitmap* screen, int full_refresh);
