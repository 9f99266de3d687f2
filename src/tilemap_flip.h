// Flip attributes of the tilemaps (bit 0 flip x, bit 1 flip y).
#pragma once

struct Tilemap;

// Null applies the attributes to every tilemap. The boards of this system draw no tilemaps, so there is
// none to change.
void tilemap_flip_set(Tilemap* tilemap, int attributes);
