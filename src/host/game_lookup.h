// Finding a game of the list by the name the user typed.
#pragma once

#include <vector>

struct GameDefinition;

// Index of the game whose short name equals `name` ignoring case (grouping records are never matched),
// or -1.
int game_find(const GameDefinition* const* list, const char* name);
// Up to `count` indexes of the games whose short names lie closest to `name`, closest first.
std::vector<int> game_closest(const GameDefinition* const* list, const char* name, int count);
