// Pop-up messages shown for a short time over the emulated screen.
#pragma once

#include <cstdarg>

void ui_show_popup_message(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ui_show_popup_message_v(const char* format, va_list args);
// The message being shown, "" when none.
const char* ui_popup_message_text();
// Counts one displayed frame; the message goes away when its time is up.
void ui_popup_message_frame();
