// The state file: a 24-byte header, then the bytes of every registered entry in registry order.
#include "state.h"

#include "machine.h"
#include "osdepend.h"
#include "state_registry.h"
#include "ui_popup.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Image of the whole file, header included. A save fills it pass by pass and writes it at the end;
// a load reads it whole before any variable changes.
std::vector<uint8_t> state_buffer;
StateFile state_file{};
// True only between a successful begin and its release; the continue passes do nothing while it is
// false.
bool state_file_open = false;

bool sound_is_off()
{
    return Machine->sound_sample_rate == 0;
}

// Lays the entries out behind the header; returns the file size.
size_t assign_offsets()
{
    // Entries are packed without alignment: three UINT8 items at 24 put the next entry at 27, and
    // two UINT16 items there end the file at 31. Hence the passes copy bytes and never point typed
    // data into the buffer.
    size_t position = STATE_HEADER_SIZE;
    state_for_each_entry([&](SaveStateModule&, int, SaveStateEntry& entry) {
        entry.offset = position;
        position += state_entry_bytes(entry);
    });
    return position;
}

// Shows the reason, drops the buffer and returns 1, so that the load can refuse in a single
// statement. The file handle stays the caller's to close.
int refuse_load(const char* format, ...) __attribute__((format(printf, 1, 2)));
int refuse_load(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    ui_show_popup_message_v(format, args);
    va_end(args);
    state_file_release();
    return 1;
}

// Reads exactly `length` bytes; a file layer may hand them over in parts.
bool read_fully(const StateFile& file, uint8_t* buffer, size_t length)
{
    while (length > 0) {
        size_t got = file.read(file.handle, buffer, length);
        // Zero means the data ended early or the read failed; a count above the request would wrap
        // the unsigned length.
        if (got == 0 || got > length)
            return false;
        buffer += got;
        length -= got;
    }
    return true;
}

} // namespace

void state_file_release()
{
    state_buffer.clear();
    state_buffer.shrink_to_fit();
    state_file = StateFile{};
    state_file_open = false;
}

void state_save_save_begin(const StateFile& file)
{
    // Drops whatever an unfinished save or load left behind before the entries get new offsets.
    state_file_release();
    size_t size = assign_offsets();
    try {
        state_buffer.assign(size, 0);
    } catch (const std::bad_alloc&) {
        // The open flag stays false, so the passes that follow do nothing and save_finish reports
        // the failure.
        error_log_printf("malloc failed in state_save_save_begin\n");
        return;
    }
    state_file = file;
    state_file_open = true;
}

void state_save_save_continue()
{
    if (!state_file_open)
        return;
    // Runs before the copy, so that what these functions store in registered variables reaches the
    // file.
    state_run_funcs(state_presave_funcs);
    state_for_each_entry([&](SaveStateModule&, int, SaveStateEntry& entry) {
        // Entries of other tags wait for their own pass; their place in the buffer is already
        // reserved.
        if (entry.tag != state_current_tag)
            return;
        uint8_t* out = state_buffer.data() + entry.offset;
        if (entry.type == SAVESTATE_INT) {
            const int* values = static_cast<const int*>(entry.data);
            for (unsigned i = 0; i < entry.count; i++)
                state_put_le32(out + 4 * i, static_cast<uint32_t>(values[i]));
        } else {
            std::memcpy(out, entry.data, state_entry_bytes(entry));
        }
    });
}

int state_save_save_finish()
{
    // No buffer to write (save_begin failed): nothing was saved.
    if (!state_file_open)
        return 1;
    // Header layout: magic in bytes 0-7, version in 8, flags in 9, game name in 10-19, signature
    // in 20-23.
    uint8_t* header = state_buffer.data();
    std::memcpy(header, STATE_MAGIC, sizeof(STATE_MAGIC));
    header[8] = STATE_VERSION;
    header[9] = sound_is_off() ? STATE_FLAG_SOUND_OFF : 0;
    std::memset(header + 10, 0, 10);
    const char* game = Machine->game_definition->name;
    // A four-letter name is followed by six zero bytes; one of ten or more fills the field with no
    // terminator.
    std::memcpy(header + 10, game, std::min<size_t>(std::strlen(game), 10));
    state_put_le32(header + 20, state_save_signature());
    size_t written = state_file.write(state_file.handle, state_buffer.data(), state_buffer.size());
    bool complete = written == state_buffer.size();
    if (!complete)
        error_log_printf("State file written short (%zu of %zu bytes)\n", written, state_buffer.size());
    state_file_release();
    return complete ? 0 : 1;
}

int state_save_load_begin(const StateFile& file)
{
    state_file_release();
    uint32_t signature = state_save_signature();
    size_t expected_size = assign_offsets();
    uint64_t file_size = file.size(file.handle);

    // The header is judged from its own bytes, so that a foreign or outsized file costs no buffer.
    uint8_t header[STATE_HEADER_SIZE] = {};
    // A file shorter than the header is read only as far as it goes. With 5 bytes it fails the
    // magic test; with 10 bytes and the right magic it is refused for its size.
    size_t header_bytes = static_cast<size_t>(std::min<uint64_t>(file_size, STATE_HEADER_SIZE));
    if (!read_fully(file, header, header_bytes))
        return refuse_load("Error: Save file could not be read");
    if (header_bytes < sizeof(STATE_MAGIC) || std::memcmp(header, STATE_MAGIC, sizeof(STATE_MAGIC)) != 0)
        return refuse_load("Error: This is not a ovik save file");
    if (header_bytes < STATE_HEADER_SIZE)
        return refuse_load("Error: Wrong size of save file (%llu bytes, %zu expected)",
            static_cast<unsigned long long>(file_size), expected_size);
    if (header[8] != STATE_VERSION)
        return refuse_load("Error: Wrong version in save file (%d, 1 expected)", header[8]);
    uint32_t file_signature = state_get_le32(header + 20);
    // Checked before the size, because the expected size means something only when both registries
    // have the same shape.
    if (file_signature != signature)
        return refuse_load("Error: Incompatible save file (signature %08x, expected %08x)", file_signature, signature);
    // Every entry is read at its registered size: a shorter file does not hold them; bytes past them are
    // left unread.
    if (file_size < expected_size)
        return refuse_load("Error: Wrong size of save file (%llu bytes, %zu expected)",
            static_cast<unsigned long long>(file_size), expected_size);

    try {
        state_buffer.assign(expected_size, 0);
    } catch (const std::bad_alloc&) {
        error_log_printf("malloc failed in state_save_load_begin\n");
        return refuse_load("Error: Not enough memory to load save file");
    }
    std::memcpy(state_buffer.data(), header, STATE_HEADER_SIZE);
    // Reading goes on where the header ended. With an empty registry the length is 0 and this
    // succeeds without a read.
    if (!read_fully(file, state_buffer.data() + STATE_HEADER_SIZE, expected_size - STATE_HEADER_SIZE))
        return refuse_load("Error: Save file could not be read");
    state_file = file;
    state_file_open = true;

    // A differing sound setting only warns; the load is still accepted.
    bool saved_sound_off = (header[9] & STATE_FLAG_SOUND_OFF) != 0;
    if (saved_sound_off && !sound_is_off())
        ui_show_popup_message("Warning: Game was saved with sound off, but sound is on.  Result may be interesting.");
    else if (!saved_sound_off && sound_is_off())
        ui_show_popup_message("Warning: Game was saved with sound on, but sound is off.  Result may be interesting.");
    return 0;
}

void state_save_load_continue()
{
    if (!state_file_open)
        return;
    bool swapped = (state_buffer[9] & STATE_FLAG_SWAPPED) != 0;
    state_for_each_entry([&](SaveStateModule& module, int instance, SaveStateEntry& entry) {
        if (entry.tag != state_current_tag)
            return;
        size_t bytes = state_entry_bytes(entry);
        // An entry registered after the file was laid out has no place in it.
        if (entry.offset < STATE_HEADER_SIZE || entry.offset + bytes > state_buffer.size()) {
            error_log_printf("State entry not in the file (%s, %d, %s)\n", module.name.c_str(), instance,
                entry.name.c_str());
            return;
        }
        const uint8_t* in = state_buffer.data() + entry.offset;
        // An int is stored little-endian whatever the host, so it is decoded here and the swapped
        // flag does not apply to it.
        if (entry.type == SAVESTATE_INT) {
            int* values = static_cast<int*>(entry.data);
            for (unsigned i = 0; i < entry.count; i++)
                values[i] = static_cast<int>(state_get_le32(in + 4 * i));
            return;
        }
        std::memcpy(entry.data, in, bytes);
        if (!swapped)
            return;
        // The swap works on the variable after the copy, item by item; single bytes need none.
        switch (state_item_size(entry.type)) {
        case 2: state_save_swap16(entry.data, entry.count); break;
        case 4: state_save_swap32(entry.data, entry.count); break;
        case 8: state_save_swap64(entry.data, entry.count); break;
        default: break;
        }
    });
    // Runs once this tag's variables hold their loaded values, so these functions can rebuild what
    // depends on them.
    state_run_funcs(state_postload_funcs);
}

void state_save_load_finish()
{
    // The values already sit in the registered variables, so the buffer is no longer needed.
    state_file_release();
}
