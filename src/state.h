// Save-state registry: every stateful module registers its variables at start-up; a state file holds
// their bytes in the registry's sorted order behind a 24-byte header.
#pragma once

#include <cstddef>
#include <cstdint>

enum SaveStateType : int {
    SAVESTATE_INT8 = 0,
    SAVESTATE_UINT8 = 1,
    SAVESTATE_INT16 = 2,
    SAVESTATE_UINT16 = 3,
    SAVESTATE_INT32 = 4,
    SAVESTATE_UINT32 = 5,
    SAVESTATE_INT = 6, // host int, always stored as 4 bytes little-endian
    SAVESTATE_DOUBLE = 7,
};

constexpr int STATE_INSTANCE_COUNT = 25;
constexpr size_t STATE_HEADER_SIZE = 24;
constexpr uint8_t STATE_VERSION = 1;
constexpr uint8_t STATE_FLAG_SOUND_OFF = 0x01;
constexpr uint8_t STATE_FLAG_SWAPPED = 0x02;
inline constexpr char STATE_MAGIC[8] = {'O', 'V', 'I', 'K', 'S', 'A', 'V', 'E'};

// Registration: module name, instance 0-24, item name, data (not owned), item count.
void state_save_register_int8(const char* module, int instance, const char* name, int8_t* data, unsigned count);
void state_save_register_uint8(const char* module, int instance, const char* name, uint8_t* data, unsigned count);
void state_save_register_int16(const char* module, int instance, const char* name, int16_t* data, unsigned count);
void state_save_register_uint16(const char* module, int instance, const char* name, uint16_t* data, unsigned count);
void state_save_register_int32(const char* module, int instance, const char* name, int32_t* data, unsigned count);
void state_save_register_uint32(const char* module, int instance, const char* name, uint32_t* data, unsigned count);
void state_save_register_int(const char* module, int instance, const char* name, int* data);
void state_save_register_double(const char* module, int instance, const char* name, double* data, unsigned count);

// Functions run before a save / after a load, in the pass of the tag current at registration.
// Registering the same function twice under one tag ends the program.
void state_save_register_func_presave(void (*function)());
void state_save_register_func_postload(void (*function)());

// Tag 0: not tied to a CPU; tag n + 1: CPU n.
void state_save_set_current_tag(int tag);

// The open state file as the registry sees it. The caller wraps the host's file handle in it, owns the
// handle and closes it after the finish step (or after a refused load).
struct StateFile {
    void* handle;
    uint64_t (*size)(void* handle);
    size_t (*read)(void* handle, void* buffer, size_t length);
    size_t (*write)(void* handle, const void* buffer, size_t length);
};

// Saving: save_begin, then one save_continue per tag (tag 0, then tag n + 1 with CPU n active), save_finish.
void state_save_save_begin(const StateFile& file);
void state_save_save_continue();
// 0 when the whole file was written; otherwise the log says how much was.
int state_save_save_finish();

// Loading: load_begin returns 0 when the file is accepted (then the same passes and load_finish follow),
// 1 when it is refused (a pop-up message says why; nothing has been changed).
int state_save_load_begin(const StateFile& file);
void state_save_load_continue();
void state_save_load_finish();

// Empties the registry (machine shutdown).
void state_save_reset();
// Called at the end of every machine reset.
void state_save_after_reset();

uint32_t state_save_signature();
// Bytes of the data part of a state file for the current registry.
size_t state_save_data_size();

void state_save_swap16(void* data, size_t count);
void state_save_swap32(void* data, size_t count);
void state_save_swap64(void* data, size_t count);
