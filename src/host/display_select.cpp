/*
 * Chooses the window unless headless is asked for, falling back to the headless display without
 * one.
 */
#include "host/display.h"
#include "host/display_headless.h"
#include "host/display_sdl.h"
#include "host/host_options.h"

std::unique_ptr<Display> make_display()
{
    if (!host_options.headless)
        if (std::unique_ptr<Display> window = make_sdl_display())
            return window;
    return std::make_unique<HeadlessDisplay>();
}
