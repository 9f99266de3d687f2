// The display layer: one interface, implemented headless here and by a window elsewhere.
#pragma once

#include "osdepend.h"

#include <cstdint>
#include <memory>

struct DisplayMode {
    int width, height;          // displayed size
    int depth;                  // 8, 15, 16 or 32
    double frames_per_second;
    uint32_t video_attributes;
    int orientation;
};

class Display {
public:
    virtual ~Display() = default;
    // False when the display cannot be created.
    virtual bool open(const DisplayMode& mode) = 0;
    virtual void close() = 0;
    virtual void set_visible_area(int min_x, int max_x, int min_y, int max_y) = 0;
    // Shows one finished frame; palettized pixels take their colours from osd_get_pen.
    virtual void show(const Bitmap& bitmap, uint32_t leds) = 0;
    // Polls the host's events; adds the user's requests.
    virtual void poll(OsdUiRequests& requests) = 0;
    virtual bool is_code_down(int code) const = 0;
    // A code that went down since the last call, or -1.
    virtual int poll_new_code() = 0;
    // True when a person can answer a prompt through this display.
    virtual bool interactive() const = 0;
};

// The display the options ask for (headless when -headless is given or no window can be made).
std::unique_ptr<Display> make_display();
