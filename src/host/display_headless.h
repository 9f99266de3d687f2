// A display without a window: frames are counted and dropped, no keys are ever pressed.
#pragma once

#include "host/display.h"

class HeadlessDisplay final : public Display {
public:
    bool open(const DisplayMode&) override { return true; }
    void close() override {}
    void set_visible_area(int, int, int, int) override {}
    void show(const Bitmap&, uint32_t) override {}
    void poll(OsdUiRequests&) override {}
    bool is_code_down(int) const override { return false; }
    int poll_new_code() override { return -1; }
    bool interactive() const override { return false; }
};
