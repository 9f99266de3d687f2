// ROM definitions: the static entry lists that name a game's regions and the ROM image files loaded into them.
#pragma once

#include "memory_region.h"

#include <cstdint>

struct GameDefinition;

// Kind of an entry; ROM_ENTRY_FILE stands for every entry whose name is a file name.
enum RomEntryType : uint32_t {
    ROM_ENTRY_REGION = 1,
    ROM_ENTRY_END = 2,
    ROM_ENTRY_RELOAD = 3,
    ROM_ENTRY_CONTINUE = 4,
    ROM_ENTRY_FILL = 5,
    ROM_ENTRY_COPY = 6,
    ROM_ENTRY_FILE = 7,
};

// One entry: the name word is either an entry kind or a file name, so both are kept, typed.
struct RomModule {
    RomEntryType type;
    const char* file_name;   // ROM_ENTRY_FILE only
    uint32_t offset;         // RegionFlags for a region header, else the destination offset
    uint32_t length;         // region size in bytes for a header, else a RomLengthWord
    uint32_t crc;            // region id, expected CRC-32, fill byte or copy source offset
};

// RomLengthWord fields.
constexpr uint32_t ROM_LENGTH_MASK = 0x7ff;   // all set: no length
constexpr uint32_t ROMFLAG_OPTIONAL = 0x800;
constexpr uint32_t ROMFLAG_GROUP_SHIFT = 12;      // group size - 1, 4 bits
constexpr uint32_t ROMFLAG_SKIP_SHIFT = 16;       // 4 bits
constexpr uint32_t ROMFLAG_REVERSE = 0x100000;
constexpr uint32_t ROMFLAG_MASK_WIDTH_SHIFT = 21;   // 3 bits, 0 = 8
constexpr uint32_t ROMFLAG_SHIFT_SHIFT = 24;        // 3 bits
constexpr uint32_t ROMFLAG_INHERIT = 0x8000000;
constexpr uint32_t ROMFLAG_INHERITED_BITS = 0x7fff000;   // bits 12-26
constexpr uint32_t ROM_COPY_REGION_SHIFT = 24;

constexpr uint32_t rom_group_flags(uint32_t group_size) { return ((group_size - 1) & 0xf) << ROMFLAG_GROUP_SHIFT; }
constexpr uint32_t rom_skip_flags(uint32_t skip) { return (skip & 0xf) << ROMFLAG_SKIP_SHIFT; }

// Encodes a byte count as mantissa << (4 * exponent); a count the word cannot hold stops the compile.
consteval uint32_t rom_length_word(uint32_t bytes)
{
    if (bytes == 0)
        return ROM_LENGTH_MASK;
    for (uint32_t exponent = 0; exponent < 8; exponent++) {
        uint32_t unit_shift = 4 * exponent;
        if ((bytes & ((1u << unit_shift) - 1)) == 0 && (bytes >> unit_shift) < 0x100)
            return (exponent << 8) | (bytes >> unit_shift);
    }
    throw "ROM length not representable as mantissa << (4 * exponent)";
}

constexpr uint32_t rom_decode_length(uint32_t length_word)
{
    if ((length_word & ROM_LENGTH_MASK) == ROM_LENGTH_MASK)
        return 0;
    return (length_word & 0xff) << (4 * ((length_word >> 8) & 7));
}

// Entry builders, used as data in the game tables.
consteval RomModule ROM_REGION(uint32_t length, int region, uint32_t flags)
{
    return {ROM_ENTRY_REGION, nullptr, flags, length, static_cast<uint32_t>(region)};
}
consteval RomModule ROM_END() { return {ROM_ENTRY_END, nullptr, 0, 0, 0}; }
consteval RomModule ROMX_LOAD(const char* name, uint32_t offset, uint32_t length, uint32_t crc, uint32_t flags)
{
    return {ROM_ENTRY_FILE, name, offset, rom_length_word(length) | flags, crc};
}
consteval RomModule ROM_LOAD(const char* name, uint32_t offset, uint32_t length, uint32_t crc)
{
    return ROMX_LOAD(name, offset, length, crc, 0);
}
consteval RomModule ROM_LOAD_OPTIONAL(const char* name, uint32_t offset, uint32_t length, uint32_t crc)
{
    return ROMX_LOAD(name, offset, length, crc, ROMFLAG_OPTIONAL);
}
// 16-bit words with their two bytes exchanged.
consteval RomModule ROM_LOAD16_WORD_SWAP(const char* name, uint32_t offset, uint32_t length, uint32_t crc)
{
    return ROMX_LOAD(name, offset, length, crc, rom_group_flags(2) | ROMFLAG_REVERSE);
}
// 16-bit words spread over a 64-bit interleave.
consteval RomModule ROM_LOAD64_WORD(const char* name, uint32_t offset, uint32_t length, uint32_t crc)
{
    return ROMX_LOAD(name, offset, length, crc, rom_group_flags(2) | rom_skip_flags(6));
}
consteval RomModule ROM_CONTINUE(uint32_t offset, uint32_t length)
{
    return {ROM_ENTRY_CONTINUE, nullptr, offset, rom_length_word(length) | ROMFLAG_INHERIT, 0};
}
consteval RomModule ROM_RELOAD(uint32_t offset, uint32_t length)
{
    return {ROM_ENTRY_RELOAD, nullptr, offset, rom_length_word(length) | ROMFLAG_INHERIT, 0};
}
consteval RomModule ROM_FILL(uint32_t offset, uint32_t length, uint8_t value)
{
    return {ROM_ENTRY_FILL, nullptr, offset, rom_length_word(length), value};
}
consteval RomModule ROM_COPY(int source_region, uint32_t source_offset, uint32_t offset, uint32_t length)
{
    return {ROM_ENTRY_COPY, nullptr, offset,
            rom_length_word(length) | (static_cast<uint32_t>(source_region) << ROM_COPY_REGION_SHIFT), source_offset};
}

// Reading entries.
inline bool rom_is_region(const RomModule* r) { return r->type == ROM_ENTRY_REGION; }
inline bool rom_is_end(const RomModule* r) { return r->type == ROM_ENTRY_END; }
inline bool rom_is_file(const RomModule* r) { return r->type == ROM_ENTRY_FILE; }
inline bool rom_is_continue(const RomModule* r) { return r->type == ROM_ENTRY_CONTINUE; }
inline bool rom_is_reload(const RomModule* r) { return r->type == ROM_ENTRY_RELOAD; }
inline bool rom_is_fill(const RomModule* r) { return r->type == ROM_ENTRY_FILL; }
inline bool rom_is_copy(const RomModule* r) { return r->type == ROM_ENTRY_COPY; }

inline int rom_region_id(const RomModule* header) { return static_cast<int>(header->crc); }
inline uint32_t rom_region_flags(const RomModule* header) { return header->offset; }
inline uint32_t rom_region_length(const RomModule* header) { return header->length; }

inline uint32_t rom_length(const RomModule* r) { return rom_decode_length(r->length); }
inline bool rom_is_optional(const RomModule* r) { return (r->length & ROMFLAG_OPTIONAL) != 0; }
inline bool rom_inherits(const RomModule* r) { return (r->length & ROMFLAG_INHERIT) != 0; }
inline uint32_t rom_group_size(uint32_t length_word) { return ((length_word >> ROMFLAG_GROUP_SHIFT) & 0xf) + 1; }
inline uint32_t rom_skip(uint32_t length_word) { return (length_word >> ROMFLAG_SKIP_SHIFT) & 0xf; }
inline bool rom_reverse(uint32_t length_word) { return (length_word & ROMFLAG_REVERSE) != 0; }
inline uint32_t rom_mask_width(uint32_t length_word)
{
    uint32_t width = (length_word >> ROMFLAG_MASK_WIDTH_SHIFT) & 7;
    return width == 0 ? 8 : width;
}
inline uint32_t rom_shift(uint32_t length_word) { return (length_word >> ROMFLAG_SHIFT_SHIFT) & 7; }
inline uint32_t rom_byte_mask(uint32_t length_word)
{
    return ((1u << rom_mask_width(length_word)) - 1) << rom_shift(length_word);
}
inline uint8_t rom_fill_value(const RomModule* fill) { return static_cast<uint8_t>(fill->crc & 0xff); }
inline int rom_copy_source_region(const RomModule* copy) { return static_cast<int>(copy->length >> ROM_COPY_REGION_SHIFT); }
inline uint32_t rom_copy_source_offset(const RomModule* copy) { return copy->crc; }

// Walking a definition.
const RomModule* rom_first_region(const GameDefinition* game);
const RomModule* rom_next_region(const RomModule* entry);
const RomModule* rom_first_file(const RomModule* region_header);
const RomModule* rom_next_file(const RomModule* entry);
const RomModule* rom_first_chunk(const RomModule* entry);
const RomModule* rom_next_chunk(const RomModule* entry);
// Sum of the lengths of a file entry and the continuation chunks after it.
uint32_t rom_file_size(const RomModule* file_entry);

// Front-end listing of a game's ROM files on standard output.
void print_rom_list(const RomModule* rom, const char* game_name);
