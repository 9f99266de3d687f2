/*
 * Accepts tilemap flip requests and ignores them, changing no state.
 */
#include "tilemap_flip.h"

void tilemap_flip_set(Tilemap*, int)
{
}
