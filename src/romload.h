// The ROM loader: a game's ROM definition loaded from its set's files into memory regions, with a report.
#pragma once

struct RomModule;

// Loads the running game's ROM definition; 0 = success.
int readroms();
// Number of ROM_LOAD entries of a definition; 0 for a null definition.
int rom_count_files(const RomModule* rom);
