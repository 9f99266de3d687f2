/*
 * Walks the flat entry lists that describe a game's ROMs and prints them as a table. A list is one
 * array with no stored count: a region header owns the entries up to the next header or the end
 * entry, and a file entry owns the continuations and reloads behind it. The functions that find a
 * next entry step forward before they look, so they must not be started from the end entry.
 */
#include "romdefs.h"

#include "machine.h"

#include <cstdio>

namespace {

bool is_chunk_or_fill(const RomModule* r)
{
    return rom_is_reload(r) || rom_is_continue(r) || rom_is_fill(r) || rom_is_copy(r);
}

} // namespace

const RomModule* rom_first_region(const GameDefinition* game) { return game->rom; }

const RomModule* rom_next_region(const RomModule* entry)
{
    entry++;
    while (!rom_is_region(entry) && !rom_is_end(entry))
        entry++;
    return rom_is_end(entry) ? nullptr : entry;
}

const RomModule* rom_first_file(const RomModule* region_header) { return rom_next_file(region_header); }

const RomModule* rom_next_file(const RomModule* entry)
{
    entry++;
    while (is_chunk_or_fill(entry))
        entry++;
    return rom_is_file(entry) ? entry : nullptr;
}

const RomModule* rom_first_chunk(const RomModule* entry) { return rom_is_file(entry) ? entry : nullptr; }

const RomModule* rom_next_chunk(const RomModule* entry)
{
    entry++;
    return rom_is_continue(entry) ? entry : nullptr;
}

// Adds the file's own length and the ROM_CONTINUE chunks directly after it: 0x10000 followed by a
// continuation of 0x8000 gives 0x18000. A reload ends the sum, since it reads the same file again.
uint32_t rom_file_size(const RomModule* file_entry)
{
    uint32_t size = 0;
    for (const RomModule* chunk = rom_first_chunk(file_entry); chunk; chunk = rom_next_chunk(chunk))
        size += rom_length(chunk);
    return size;
}

void print_rom_list(const RomModule* rom, const char* game_name)
{
    if (!rom)
        return;
    printf("This is the list of the ROMs required for driver \"%s\".\nName              Size       Checksum\n",
           game_name);
    for (const RomModule* region = rom_is_region(rom) ? rom : nullptr; region; region = rom_next_region(region)) {
        for (const RomModule* file = rom_first_file(region); file; file = rom_next_file(file)) {
            int size = static_cast<int>(rom_file_size(file));
            if (file->crc)
                printf("%-12s  %7d bytes  %08x\n", file->file_name, size, file->crc);
            else
                printf("%-12s  %7d bytes  NO GOOD DUMP KNOWN\n", file->file_name, size);
        }
    }
}
