// The services the core takes from the host layer: everything here is defined in src/host/.
#pragma once

#include <cstdarg>
#include <cstdint>

struct FakeFileHandle;
struct Bitmap;

// Diagnostic log: printf-like; writes to "error.log" once the log is opened, else drops the text.
void error_log_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void error_log_vprintf(const char* format, va_list args);

// Opens (true) or closes (false) the diagnostic log file; returns false when the file cannot be opened.
bool error_log_open(const char* path);
void error_log_close();
bool error_log_is_open();

// Files by kind. ROM and sample files are read whole into memory (from a set's directory or zip archive);
// the other kinds are stdio files in their option's directory.
enum FileKind : int {
    FILEKIND_ROM = 1,
    FILEKIND_SAMPLE = 2,
    FILEKIND_NVRAM = 3,
    FILEKIND_STATE = 8,
    FILEKIND_SCREENSHOT = 11,
};

// ROM and sample files hold only their first max_read bytes in memory (their size and CRC are the whole
// file's): a reader that uses no more than that costs no more memory whatever the file declares.
FakeFileHandle* osd_fopen(const char* game, const char* filename, int kind, int write,
                          uint64_t max_read = UINT64_MAX);
// Why the last osd_fopen that returned null could not use the file it found ("Permission denied", "not a
// regular file"); empty when it found none. The reason is in the log as well.
const char* osd_fopen_failure();
uint32_t osd_fread(FakeFileHandle* file, void* buffer, uint32_t length);
uint32_t osd_fwrite(FakeFileHandle* file, const void* buffer, uint32_t length);
int osd_fseek(FakeFileHandle* file, int64_t offset, int whence);
// Closes the file. A write is discarded by it: every written file (nvram, state, snapshot) is written beside
// its place and replaces the old one only through osd_fcommit.
void osd_fclose(FakeFileHandle* file);
// Closes the file and, for a write, puts it in place of the old one once every byte reached the disk; 0 when
// it did, else non-zero (the old file is then left as it was).
int osd_fcommit(FakeFileHandle* file);
uint64_t osd_fsize(FakeFileHandle* file);
uint32_t osd_fcrc(FakeFileHandle* file);
int osd_file_exists(const char* name, int kind);

// Progress line of the ROM loader; always 0.
int osd_show_loading(const char* name, int loaded, int total);

// Host start and stop, the display and the per-frame host work.
int osd_init();
void osd_exit();
int osd_create_display(int width, int height, int depth, int fps, uint32_t attributes, int orientation);
void osd_close_display();
void osd_set_visible_area(int min_x, int max_x, int min_y, int max_y);
void osd_mark_dirty(int x1, int y1, int x2, int y2);
int osd_skip_this_frame();
void osd_update_video_and_audio(Bitmap* display, Bitmap* debugger, uint32_t leds);

// Host colours of the palette's pens; the snapshot writer reads them to store real colours.
void osd_modify_pen(int pen, unsigned char red, unsigned char green, unsigned char blue);
void osd_get_pen(int pen, unsigned char* red, unsigned char* green, unsigned char* blue);

// Requests the user made through the host since the last call (keys of a window); cleared by the call.
struct OsdUiRequests {
    int quit;
    int reset;
    int snapshot;
    char save_slot;   // 0 = none
    char load_slot;   // 0 = none
};
void osd_take_ui_requests(OsdUiRequests* requests);
// Non-zero once the host's frame limit has been shown: the run ends after the current frame.
int osd_run_finished();
// Input codes held on the host's keyboard, and the next new press (-1 when none).
int osd_is_code_down(int code);
int osd_poll_new_code();
// Non-zero when a person can answer a prompt: not headless and standard input is a terminal.
int osd_is_interactive();
