// The game list: GameDefinition pointers ending in a null pointer; a game index is a position in it.
#pragma once

struct GameDefinition;

extern const GameDefinition* const drivers[];

// The record that groups the parent sets: every parent's clone_of; never run.
extern const GameDefinition driver_root;
