// A whole ROM set read from a zip through the loader: every kind of entry (word-swapped and interleaved loads,
// continues, reloads, fills, copies, an optional ROM, a ROM found by its CRC) over regions of several widths.
// Whatever the archive holds, the loader reports or loads it and keeps inside the regions; every region it
// leaves is freed again.
#include "crc32.h"
#include "fuzz_files.h"
#include "fuzz_target.h"
#include "host/host_options.h"
#include "lifecycle.h"
#include "machine.h"
#include "memory_region.h"
#include "romdefs.h"
#include "romload.h"
#include "support/zip_writer.h"
#include "zip.h"

#include <cstdio>
#include <string>

namespace {

struct RomFile {
    const char* name;
    uint32_t length;
};
// The set's files; the seeds hold them with these lengths.
const RomFile files[] = {{"prog.bin", 0x200}, {"even.bin", 0x80}, {"odd.bin", 0x80}, {"gfx0.bin", 0x40},
                         {"gfx1.bin", 0x40}, {"snd.bin", 0x100}, {"opt.bin", 0x20}};

std::vector<uint8_t> file_bytes(int n)
{
    std::vector<uint8_t> v(files[n].length);
    for (size_t i = 0; i < v.size(); i++)
        v[i] = uint8_t(n * 31 + i * 7 + (i >> 5));
    return v;
}

uint32_t file_crc(int n)
{
    const std::vector<uint8_t> v = file_bytes(n);
    return crc32_of(v.data(), v.size());
}

// The length word of a length known only at run time (the table builders take constants); the set's lengths
// all have a form it can hold.
uint32_t length_word(uint32_t bytes)
{
    uint32_t exponent = 0;
    while (bytes >> (4 * exponent) >= 0x100)
        exponent++;
    return exponent << 8 | bytes >> (4 * exponent);
}

RomModule region(uint32_t length, int id, uint32_t flags = 0) { return {ROM_ENTRY_REGION, nullptr, flags, length, uint32_t(id)}; }
RomModule load(int n, uint32_t offset, uint32_t length, uint32_t flags = 0)
{
    return {ROM_ENTRY_FILE, files[n].name, offset, length_word(length) | flags, file_crc(n)};
}

// The sound ROM is named by its CRC, as a set may hold it under any name.
std::string crc_name(uint32_t crc)
{
    char text[9];
    std::snprintf(text, sizeof text, "%08x", crc);
    return text;
}

const std::vector<RomModule>& rom_definition()
{
    static const std::string sound_name = crc_name(file_crc(5));
    static const std::vector<RomModule> rom = {
        region(0x400, REGION_CPU1),
        load(0, 0x000, 0x100, rom_group_flags(2) | ROMFLAG_REVERSE),
        {ROM_ENTRY_CONTINUE, nullptr, 0x200, length_word(0x100) | ROMFLAG_INHERIT, 0},
        load(1, 0x100, 0x80, rom_group_flags(1) | rom_skip_flags(1)),
        load(2, 0x101, 0x80, rom_group_flags(1) | rom_skip_flags(1)),
        region(0x200, REGION_GFX1),
        load(3, 0x000, 0x40, rom_group_flags(2) | rom_skip_flags(6)),
        load(4, 0x002, 0x40, rom_group_flags(2) | rom_skip_flags(6)),
        {ROM_ENTRY_RELOAD, nullptr, 0x100, length_word(0x40) | ROMFLAG_INHERIT, 0},
        {ROM_ENTRY_FILL, nullptr, 0x180, length_word(0x40), 0x5a},
        region(0x300, REGION_SOUND1),
        {ROM_ENTRY_FILE, sound_name.c_str(), 0x000, length_word(0x100), file_crc(5)},
        {ROM_ENTRY_COPY, nullptr, 0x100, length_word(0x100) | (uint32_t(REGION_CPU1) << ROM_COPY_REGION_SHIFT), 0x100},
        load(6, 0x200, 0x20, ROMFLAG_OPTIONAL),
        {ROM_ENTRY_END, nullptr, 0, 0, 0},
    };
    return rom;
}

MachineDefinition board{};
GameDefinition game{};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_quiet_stdout();
    static const std::string rompath = fuzz_scratch_directory().string();
    host_options.rompath = rompath;
    game.name = "fuzzset";
    game.machine = &board;
    game.rom = rom_definition().data();
    Machine->game_definition = &game;
    Machine->machine_definition = &board;
    fuzz_write_file("fuzzset.zip", data, size);
    zip_cache_clear();
    startup_error_reported = 0;
    readroms();
    for (int slot = 0; slot < MAX_MEMORY_REGIONS; ++slot)
        free_memory_region(slot);
    zip_cache_clear();
    return 0;
}

std::vector<std::vector<uint8_t>> fuzz_seeds()
{
    std::vector<ZipMember> stored, deflated;
    for (int n = 0; n < int(std::size(files)); n++) {
        // The sound ROM lies under another name.
        const std::string name = n == 5 ? "sound/renamed.bin" : files[n].name;
        stored.push_back({name, file_bytes(n), ZipMethod::stored});
        deflated.push_back({name, file_bytes(n), ZipMethod::deflated});
    }
    std::vector<ZipMember> missing(stored.begin(), stored.end() - 1);   // no optional ROM
    std::vector<ZipMember> wrong = stored;
    wrong[1].data.resize(0x40);   // a wrong length
    wrong[2].data[3] ^= 1;        // a wrong CRC
    return {zip_build(stored).bytes, zip_build(deflated).bytes, zip_build(missing).bytes, zip_build(wrong).bytes};
}
