/*
 * Fills memory regions from a game's ROM entry list and decides whether the game may start. For
 * each region it allocates and erases memory, then runs the entries in order; a file is opened,
 * read with its continuations, checked for length and CRC, and read again for reloads. Regions are
 * inverted and byte-swapped after the whole list is loaded. RomLoadState carries the open file,
 * the current region and the collected messages between the steps. A definition error ends the
 * load at once, while file problems are counted and reported together at the end.
 */
#include "romload.h"

#include "byte_order.h"
#include "cpuintrf.h"
#include "inptport.h"
#include "lifecycle.h"
#include "machine.h"
#include "osdepend.h"
#include "romdefs.h"
#include "zip.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int MAX_REGION_NUMBER = REGION_MAX;   // 161
constexpr uint32_t CHUNK_BUFFER_SIZE = 65536;

// State of one load. region_base and region_length describe the region being filled and are set
// before its entries run. A null file while chunks are read means the file is missing, and random
// bytes stand in for it. Errors stop the game; warnings alone let it go on unless the user
// cancels.
struct RomLoadState {
    int warnings = 0;
    int errors = 0;
    int roms_loaded = 0;
    int roms_total = 0;
    FakeFileHandle* file = nullptr;
    uint8_t* region_base = nullptr;
    uint32_t region_length = 0;
    std::string messages;
    std::vector<uint8_t> chunk = std::vector<uint8_t>(CHUNK_BUFFER_SIZE);
};

void append_message(RomLoadState& st, const char* format, ...) __attribute__((format(printf, 2, 3)));
void append_message(RomLoadState& st, const char* format, ...)
{
    char line[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    st.messages += line;
}

// The most bytes the loader reads from a file: its own chunks, or a ROM_RELOAD's, whichever reach further
// (each reload starts again at the file's start).
uint64_t bytes_read_from_file(const RomModule* file_entry)
{
    // run adds up the current pass over the file and most keeps the longest pass so far. A load of
    // 0x10000 with a continuation of 0x10000 and then a reload of 0x8000 gives 0x20000, not
    // 0x28000.
    uint64_t most = 0, run = 0;
    for (const RomModule* entry = file_entry;; ++entry) {
        if (entry != file_entry && !rom_is_continue(entry) && !rom_is_reload(entry))
            return std::max(most, run);
        if (rom_is_reload(entry)) {
            most = std::max(most, run);
            run = 0;
        }
        run += rom_length(entry);
    }
}

// Tries the name along the clone chain: the game's own set, then its parent's, and so on. The first reason
// a file that was there could not be read is kept for the report.
FakeFileHandle* open_along_clone_chain(const char* name, uint64_t max_read, std::string& failure)
{
    for (const GameDefinition* g = Machine->game_definition; g; g = g->clone_of) {
        if (!g->name || !g->name[0])
            continue;
        if (FakeFileHandle* f = osd_fopen(g->name, name, FILEKIND_ROM, 0, max_read))
            return f;
        if (failure.empty())
            failure = osd_fopen_failure();
    }
    return nullptr;
}

// Looks for the file by name through the whole clone chain, then by its CRC written as eight hex
// digits, so a renamed file can still be found. A nonzero answer from osd_show_loading skips the
// search, and load_file then handles the file as not found.
void rom_open_file(RomLoadState& st, const RomModule* entry, std::string& failure)
{
    ++st.roms_loaded;
    st.file = nullptr;
    if (osd_show_loading(entry->file_name, st.roms_loaded, st.roms_total) != 0)
        return;
    const uint64_t max_read = bytes_read_from_file(entry);
    st.file = open_along_clone_chain(entry->file_name, max_read, failure);
    if (!st.file) {
        char crc_text[9];
        std::snprintf(crc_text, sizeof crc_text, "%08x", entry->crc);
        st.file = open_along_clone_chain(crc_text, max_read, failure);
    }
}

void fill_random(uint8_t* dest, uint32_t length)
{
    for (uint32_t i = 0; i < length; ++i)
        dest[i] = uint8_t(std::rand());
}

// With no open file it reports a full read of random bytes, so a missing file still has its
// entries walked and their definition checked.
uint32_t read_or_random(RomLoadState& st, uint8_t* dest, uint32_t length)
{
    if (!st.file) {
        fill_random(dest, length);
        return length;
    }
    return osd_fread(st.file, dest, length);
}

// Returns false on a definition error (already printed).
bool rom_read_data(RomLoadState& st, const RomModule* entry, uint32_t length_word)
{
    const char* name = entry->file_name;
    const uint32_t length = rom_decode_length(length_word);
    const uint32_t group = rom_group_size(length_word);
    const uint32_t skip = rom_skip(length_word);
    const bool reverse = rom_reverse(length_word);
    const uint32_t mask = rom_byte_mask(length_word);
    const uint32_t shift = rom_shift(length_word);
    const uint64_t groups = (uint64_t(length) + group - 1) / group;
    // The distance in the region from the first byte written to the end of the last group; no gap
    // is counted after that group. ROM_LOAD64_WORD with length 0x80000 has group 2 and skip 6:
    // 0x40000 groups and a span of 0x80000 + 0x3ffff * 6 = 0x1ffffa, which at offset 6 ends
    // exactly at 0x200000. The 64-bit sums keep a large offset from wrapping round and passing the
    // check.
    const uint64_t span = groups * group + (groups > 0 ? (groups - 1) * skip : 0);

    if (length % group != 0) {
        std::printf("Error in RomModule definition: %s length not an even multiple of group size\n", name);
        return false;
    }
    if (uint64_t(entry->offset) + span > st.region_length) {
        std::printf("Error in RomModule definition: %s out of memory region space\n", name);
        return false;
    }
    if (length == 0) {
        std::printf("Error in RomModule definition: %s has an invalid length\n", name);
        return false;
    }
    uint8_t* dest = st.region_base + entry->offset;
    // Whole bytes in file order without gaps need no rearranging and go straight into the region,
    // past the chunk buffer.
    if (mask == 0xff && skip == 0 && (group == 1 || !reverse)) {
        read_or_random(st, dest, length);
        return true;
    }
    const uint32_t stride = group + skip;
    // Rounded down to whole groups, for instance 65535 for a group of 3. The copy loop subtracts
    // group from an unsigned count, which must reach exactly zero to end.
    const uint32_t most = group * (CHUNK_BUFFER_SIZE / group);
    uint32_t remaining = length;
    while (remaining > 0) {
        uint32_t chunk = remaining < most ? remaining : most;
        if (read_or_random(st, st.chunk.data(), chunk) != chunk)
            return true;  // a short file: the length check reports it
        remaining -= chunk;
        const uint8_t* src = st.chunk.data();
        for (uint32_t left = chunk; left > 0; left -= group, dest += stride) {
            for (uint32_t i = 0; i < group; ++i) {
                // Reversal mirrors each group: with a group of 2, the first file byte goes to dest
                // + 1 and the second to dest. A mask narrower than 8 bits keeps the target's other
                // bits: byte 0x0a with shift 4 and mask 0xf0 turns 0x35 into 0xa5.
                uint8_t* d = reverse ? dest + group - 1 - i : dest + i;
                uint8_t byte = *src++;
                *d = mask == 0xff ? byte : uint8_t((*d & ~mask) | ((uint32_t(byte) << shift) & mask));
            }
        }
    }
    return true;
}

// Loads a file entry (or a ROM_RELOAD) and the ROM_CONTINUE chunks after it; returns the entry after them,
// or null after a definition error.
const RomModule* load_chunks(RomLoadState& st, const RomModule* entry, const RomModule* file_entry,
                             uint32_t& last_flags, uint32_t& expected_length)
{
    do {
        uint32_t length_word = entry->length;
        // Bits 12 to 26, the group, skip, reverse, width and shift fields, come from the last
        // entry that did not inherit. A ROM_CONTINUE after ROM_LOAD16_WORD_SWAP thus gets
        // 0x101000, group 2 and reversed, while its length stays its own.
        if (length_word & ROMFLAG_INHERIT)
            length_word = (length_word & ~ROMFLAG_INHERITED_BITS) | last_flags;
        else
            last_flags = length_word & ROMFLAG_INHERITED_BITS;
        expected_length += rom_decode_length(length_word);
        RomModule chunk = *entry;
        chunk.file_name = file_entry->file_name;
        if (!rom_read_data(st, &chunk, length_word))
            return nullptr;
        ++entry;
    } while (rom_is_continue(entry));
    return entry;
}

// Runs after the file's load and continuations but before its reloads, so expected_length covers a
// single pass over the file. A file wrong in both length and CRC can count as two warnings;
// neither stops the load.
void verify_file(RomLoadState& st, const RomModule* file_entry, uint32_t expected_length)
{
    const char* name = file_entry->file_name;
    uint64_t actual_length = osd_fsize(st.file);
    if (actual_length != expected_length) {
        append_message(st, "%-12s WRONG LENGTH (expected: %08x found: %08llx)\n", name, expected_length,
                       static_cast<unsigned long long>(actual_length));
        ++st.warnings;
    }
    // A file longer than all its entries read cannot be the dump; its CRC would cost reading all of it.
    if (actual_length > bytes_read_from_file(file_entry))
        return;
    uint32_t expected = file_entry->crc, actual = osd_fcrc(st.file);
    // An expected CRC of zero is tested first, because 0 is also the complement of ffffffff and
    // would otherwise ask for a redump. A CRC that is the exact complement of the expected one,
    // such as 0000ffff for ffff0000, gets the redump message.
    if (expected != actual) {
        if (expected == 0)
            append_message(st, "%-12s NO GOOD DUMP KNOWN\n", name);
        else if (expected == ~actual)
            append_message(st, "%-12s ROM NEEDS REDUMP\n", name);
        else
            append_message(st, "%-12s WRONG CRC (expected: %08x found: %08x)\n", name, expected, actual);
        ++st.warnings;
    }
}

// Returns the entry after the file's chunks and reloads, or null after a definition error.
const RomModule* load_file(RomLoadState& st, const RomModule* entry, uint32_t& last_flags)
{
    const RomModule* file_entry = entry;
    std::string failure;
    rom_open_file(st, file_entry, failure);
    if (!st.file) {
        const char* name = file_entry->file_name;
        // A file that is there but cannot be read says why instead of NOT FOUND; it counts the same.
        const std::string unreadable = "CANNOT BE READ (" + failure + ")";
        const char* what = failure.empty() ? "NOT FOUND" : unreadable.c_str();
        // A missing file that is optional or has no known dump is a warning; any other missing
        // file is an error, which stops the game at the report.
        if (rom_is_optional(file_entry)) {
            append_message(st, "OPTIONAL %-12s %s\n", name, what);
            ++st.warnings;
        } else if (file_entry->crc == 0) {
            append_message(st, "%-12s %s (NO GOOD DUMP KNOWN)\n", name, what);
            ++st.warnings;
        } else {
            append_message(st, "%-12s %s\n", name, what);
            ++st.errors;
        }
    }
    uint32_t expected_length = 0;
    // Runs for a missing file too: it steps over the chunks and fills their space with random
    // bytes.
    entry = load_chunks(st, entry, file_entry, last_flags, expected_length);
    if (entry && st.file) {
        verify_file(st, file_entry, expected_length);
        // Back to the start, because a reload reads the file from its first byte.
        osd_fseek(st.file, 0, 0);
    }
    while (entry && rom_is_reload(entry)) {
        uint32_t reload_length = 0;
        entry = load_chunks(st, entry, file_entry, last_flags, reload_length);
        if (entry && st.file)
            osd_fseek(st.file, 0, 0);
    }
    osd_fclose(st.file);
    st.file = nullptr;
    return entry;
}

bool rom_copy_data(RomLoadState& st, const RomModule* entry)
{
    const uint32_t length = rom_length(entry);
    const int source_region = rom_copy_source_region(entry);
    const uint32_t source_offset = rom_copy_source_offset(entry);
    if (uint64_t(entry->offset) + length > st.region_length) {
        std::printf("Error in RomModule definition: COPY out of target memory region space\n");
        return false;
    }
    if (length == 0) {
        std::printf("Error in RomModule definition: COPY has an invalid length\n");
        return false;
    }
    // The source must already be in memory: a region listed earlier, or the one being filled now.
    // Its bytes are still as loaded, since inversion and byte swapping come after the last region.
    const uint8_t* source = memory_region(source_region);
    if (!source) {
        std::printf("Error in RomModule definition: COPY from an invalid region\n");
        return false;
    }
    if (uint64_t(source_offset) + length > memory_region_length(source_region)) {
        std::printf("Error in RomModule definition: COPY out of source memory region space\n");
        return false;
    }
    // Source and target may overlap when a region copies from itself, which memcpy does not allow.
    std::memmove(st.region_base + entry->offset, source + source_offset, length);
    return true;
}

// Processes one region's entries; false on a definition error.
bool rom_process_entries(RomLoadState& st, const RomModule* entry)
{
    uint32_t last_flags = 0;
    while (!rom_is_region(entry) && !rom_is_end(entry)) {
        // load_file consumes the continuations and reloads behind a file, so one met here has no
        // file directly before it: it opens the region or follows a fill or copy.
        if (rom_is_continue(entry) || rom_is_reload(entry)) {
            std::printf("Error in RomModule definition: %s not preceded by ROM_LOAD\n",
                        rom_is_continue(entry) ? "ROM_CONTINUE" : "ROM_RELOAD");
            return false;
        }
        if (rom_is_fill(entry)) {
            const uint32_t length = rom_length(entry);
            if (uint64_t(entry->offset) + length > st.region_length) {
                std::printf("Error in RomModule definition: FILL out of memory region space\n");
                return false;
            }
            if (length == 0) {
                std::printf("Error in RomModule definition: FILL has an invalid length\n");
                return false;
            }
            std::memset(st.region_base + entry->offset, rom_fill_value(entry), length);
            ++entry;
        } else if (rom_is_copy(entry)) {
            if (!rom_copy_data(st, entry))
                return false;
            ++entry;
        } else if (rom_is_file(entry)) {
            entry = load_file(st, entry, last_flags);
            if (!entry)
                return false;
        } else {
            ++entry;
        }
    }
    return true;
}

void rom_region_post_process(const RomModule* header)
{
    const int number = rom_region_id(header);
    uint8_t* base = memory_region(number);
    const uint32_t length = memory_region_length(number);
    if (!base)
        return;
    const uint32_t flags = rom_region_flags(header);
    // The width field is a power of two in bytes: 0 gives 1, 1 gives 2, 2 gives 4. For a CPU
    // region whose CPU type is not 0, that CPU's bus width and byte order replace the header's.
    uint32_t width = (8u << (flags & REGIONFLAG_WIDTH_MASK)) / 8;
    bool big_endian = (flags & REGIONFLAG_BIGENDIAN) != 0;
    if (number >= REGION_CPU1 && number <= REGION_CPU8) {
        const int type = Machine->machine_definition->cpu[number - REGION_CPU1].cpu_type & CPU_TYPE_MASK;
        if (type != 0) {
            width = uint32_t(cputype_databus_width(type)) / 8;
            big_endian = cputype_endianess(type) != 0;
        }
    }
    if (flags & REGIONFLAG_INVERT)
        for (uint32_t i = 0; i < length; ++i)
            base[i] ^= 0xff;
    if (width > 1 && big_endian)
        reverse_unit_bytes(base, length / width, width);
}

int rom_report_results(RomLoadState& st)
{
    osd_show_loading(nullptr, st.roms_loaded, st.roms_total);
    if (st.warnings == 0 && st.errors == 0)
        return 0;
    if (st.errors) {
        st.messages += "ERROR: required files are missing, the game cannot be run.\n";
        startup_error_reported = 1;
    } else {
        st.messages += "WARNING: the game might not run correctly.\n";
    }
    std::fputs(st.messages.c_str(), stdout);
    if (st.errors) {
        for (int slot = 0; slot < MAX_MEMORY_REGIONS; ++slot)
            free_memory_region(slot);
        return 1;
    }
    std::printf("Press any key to continue\n");
    std::fflush(stdout);
    // Nobody can answer the prompt without a terminal or a window: go on as if a key had been pressed.
    if (!osd_is_interactive())
        return 0;
    for (;;) {
        // Left control alone does not end the wait. Holding it and then pressing C does, and with
        // both still down the result is 1, which cancels the start.
        InputCode code = code_poll_new_press();
        if (code != CODE_NONE && code != CODE_KEY_LEFT_CONTROL)
            break;
    }
    return code_is_down(CODE_KEY_LEFT_CONTROL) && code_is_down(CODE_KEY_C) ? 1 : 0;
}

int rom_load_all_regions(const RomModule* rom)
{
    RomLoadState st;
    const RomModule* region_list[MAX_REGION_NUMBER + 1] = {};
    zip_cache_forget_failures();   // an archive that failed to open is tried once per load
    st.roms_total = rom_count_files(rom);
    if (rom) {
        for (const RomModule* header = rom; !rom_is_end(header);) {
            if (!rom_is_region(header)) {
                std::printf("Error: missing ROM_REGION header\n");
                return 1;
            }
            const int number = rom_region_id(header);
            const uint32_t flags = rom_region_flags(header);
            // A sound-only region is neither allocated nor loaded when the sample rate is 0, so
            // its missing files raise no error.
            if (!(Machine->sound_sample_rate == 0 && (flags & REGIONFLAG_SOUNDONLY))) {
                if (new_memory_region(number, rom_region_length(header), flags) != 0) {
                    std::printf("Error: unable to allocate memory for region %d\n", number);
                    return 1;
                }
                st.region_base = memory_region(number);
                st.region_length = memory_region_length(number);
                // Every region is erased, large ones too: what no file fills must not be left heap bytes,
                // so that two runs of one set start alike.
                const int erase_value =
                    flags & REGIONFLAG_ERASE ? (flags & REGIONFLAG_ERASE_VALUE_MASK) >> REGIONFLAG_ERASE_VALUE_SHIFT : 0;
                std::memset(st.region_base, erase_value, st.region_length);
                if (!rom_process_entries(st, header + 1))
                    return 1;
                if (number >= 0 && number <= MAX_REGION_NUMBER)
                    region_list[number] = header;
            }
            do
                ++header;
            while (!rom_is_region(header) && !rom_is_end(header));
        }
        // Held back until the whole list is loaded, so ROM_COPY takes bytes in file order
        // whichever region it reads. region_list is indexed by region number, so a number is
        // processed at most once.
        for (const RomModule* header : region_list)
            if (header)
                rom_region_post_process(header);
    }
    return rom_report_results(st);
}

} // namespace

int rom_count_files(const RomModule* rom)
{
    if (!rom)
        return 0;
    int count = 0;
    for (const RomModule* entry = rom; !rom_is_end(entry); ++entry)
        if (rom_is_file(entry))
            ++count;
    return count;
}

int readroms()
{
    return rom_load_all_regions(Machine->game_definition->rom);
}
