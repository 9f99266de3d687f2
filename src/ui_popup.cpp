#include "ui_popup.h"

#include "osdepend.h"

#include <cstdio>

namespace {
// About two seconds at the usual frame rates.
constexpr int POPUP_FRAMES = 120;

char popup_text[256] = "";
int popup_frames_left = 0;
} // namespace

void ui_show_popup_message_v(const char* format, va_list args)
{
    std::vsnprintf(popup_text, sizeof(popup_text), format, args);
    popup_frames_left = POPUP_FRAMES;
    error_log_printf("%s\n", popup_text);
}

void ui_show_popup_message(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    ui_show_popup_message_v(format, args);
    va_end(args);
}

const char* ui_popup_message_text()
{
    return popup_frames_left > 0 ? popup_text : "";
}

void ui_popup_message_frame()
{
    if (popup_frames_left > 0 && --popup_frames_left == 0)
        popup_text[0] = 0;
}
