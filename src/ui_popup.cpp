/*
 * Keeps one pop-up message and its remaining frames; a new message replaces the old one and
 * restarts the count. Wrapping uses only the text it is given.
 */
#include "ui_popup.h"

#include "osdepend.h"

#include <cstdio>
#include <cstring>

namespace {
// About two seconds at the usual frame rates.
constexpr int POPUP_FRAMES = 120;

char popup_text[256] = "";
int popup_frames_left = 0;
} // namespace

void ui_show_popup_message_v(const char* format, va_list args)
{
    // Text beyond 255 characters is cut off.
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

std::vector<std::string> ui_popup_wrap(const char* text, int columns)
{
    std::vector<std::string> lines;
    const size_t width = size_t(columns > 0 ? columns : 1);
    const std::string all(text);
    size_t line_start = 0;
    // With <=, an empty text or a trailing line break still gives an empty last line.
    while (line_start <= all.size()) {
        size_t line_end = all.find('\n', line_start);
        if (line_end == std::string::npos)
            line_end = all.size();
        size_t at = line_start;
        while (line_end - at > width) {
            // The search includes the character just past the width, so "hello world" at 5 columns
            // gives "hello" and "world". A space at or before the start would make no progress, so
            // the word is cut instead.
            const size_t space = all.rfind(' ', at + width);
            const bool breaks = space != std::string::npos && space > at;
            lines.push_back(all.substr(at, (breaks ? space : at + width) - at));
            at = breaks ? space + 1 : at + width;
        }
        lines.push_back(all.substr(at, line_end - at));
        line_start = line_end + 1;
    }
    return lines;
}
