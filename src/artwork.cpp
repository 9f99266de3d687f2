/*
 * Gives callers artwork functions that do nothing and state that starts empty.
 */
#include "artwork.h"

Bitmap* artwork_bitmap = nullptr;
bool artwork_backdrop_loaded = false;
bool artwork_overlay_loaded = false;

void artwork_free()
{
}

void artwork_draw(Bitmap*, Bitmap*, int)
{
}
