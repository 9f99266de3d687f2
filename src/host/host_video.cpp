// The host's per-frame work over the display layer: throttling to the frame rate, the frame limit,
// the user's requests and the frame-rate figure printed at close.
#include "osdepend.h"

#include "host/display.h"
#include "host/host_options.h"
#include "inptport.h"
#include "machine.h"
#include "screen.h"

#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

std::unique_ptr<Display> display;
double frames_per_second = 60.0;
int frames_shown = 0;
Clock::time_point first_frame_time;
OsdUiRequests pending{};
bool run_finished = false;
bool display_open = false;
bool final_snapshot_failed = false;

} // namespace

bool host_final_snapshot_failed()
{
    return final_snapshot_failed;
}

int osd_init()
{
    display = make_display();
    pending = {};
    run_finished = false;
    return 0;
}

// The next game in this process starts from a clean host: no finished run, no requests left over.
void osd_exit()
{
    display.reset();
    display_open = false;
    frames_shown = 0;
    pending = {};
    run_finished = false;
}

int osd_create_display(int width, int height, int depth, int fps, uint32_t attributes, int orientation)
{
    if (!display)
        return 1;
    // The display is told a whole number of frames per second; throttle to the game's exact rate.
    const MachineDefinition* board = Machine ? Machine->machine_definition : nullptr;
    frames_per_second = board && board->frames_per_second > 0 ? board->frames_per_second : fps > 0 ? fps : 60.0;
    frames_shown = 0;
    run_finished = false;
    display_open = display->open({width, height, depth, frames_per_second, attributes, orientation});
    return display_open ? 0 : 1;
}

void osd_close_display()
{
    if (!display)
        return;
    if (frames_shown > 0) {
        double seconds = std::chrono::duration<double>(Clock::now() - first_frame_time).count();
        double fps = seconds > 0 ? (frames_shown - 1) / seconds : 0.0;
        std::printf("Average FPS: %f (%d frames)\n", fps, frames_shown);
        std::printf("Speed: %.2f x real time\n", fps / frames_per_second);
    }
    frames_shown = 0;
    display->close();
    display_open = false;
}

void osd_set_visible_area(int min_x, int max_x, int min_y, int max_y)
{
    error_log_printf("set visible area %d-%d %d-%d\n", min_x, max_x, min_y, max_y);
    // The user interface draws inside the shown area.
    if (Machine) {
        Machine->ui_left = min_x;
        Machine->ui_top = min_y;
        Machine->ui_width = max_x - min_x + 1;
        Machine->ui_height = max_y - min_y + 1;
    }
    if (display)
        display->set_visible_area(min_x, max_x, min_y, max_y);
}

int osd_skip_this_frame()
{
    return 0;
}

void osd_update_video_and_audio(Bitmap* bitmap, Bitmap*, uint32_t leds)
{
    if (!display)
        return;
    Clock::time_point now = Clock::now();
    if (frames_shown == 0)
        first_frame_time = now;
    else if (host_options.throttle)
        std::this_thread::sleep_until(first_frame_time
                                      + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double>(frames_shown / frames_per_second)));
    ++frames_shown;
    if (bitmap)
        display->show(*bitmap, leds);
    display->poll(pending);
    if (host_options.frames > 0 && frames_shown >= host_options.frames) {
        run_finished = true;
        if (host_options.final_snapshot && bitmap && save_screen_snapshot(bitmap) != 0) {
            std::printf("error: cannot write the final snapshot into %s\n", host_options.snapshot_directory.c_str());
            final_snapshot_failed = true;
        }
    }
}

void osd_take_ui_requests(OsdUiRequests* requests)
{
    *requests = pending;
    pending = {};
}

int osd_run_finished()
{
    return run_finished ? 1 : 0;
}

int osd_is_code_down(int code)
{
    return display && display->is_code_down(code) ? 1 : 0;
}

int osd_poll_new_code()
{
    if (display && display_open && display->interactive()) {
        display->poll(pending);
        return display->poll_new_code();
    }
    // Before the window opens (the ROM loader's prompt) the terminal answers: a typed line is a key press.
    if (isatty(STDIN_FILENO)) {
        int c = std::getchar();
        while (c != '\n' && c != EOF)
            c = std::getchar();
        return KEY_SPACE;
    }
    return -1;
}

int osd_is_interactive()
{
    return !host_options.headless && isatty(STDIN_FILENO) ? 1 : 0;
}
