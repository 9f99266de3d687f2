// Pop-up messages shown for a short time over the emulated screen.
#pragma once

#include <cstdarg>
#include <string>
#include <vector>

void ui_show_popup_message(const char* format, ...) __attribute__((format(printf, 1, 2)));
void ui_show_popup_message_v(const char* format, va_list args);
// The message being shown, "" when none.
const char* ui_popup_message_text();
// Counts one displayed frame; the message goes away when its time is up.
void ui_popup_message_frame();
// The message cut into lines of at most `columns` characters: at a line break, else at the last space that
// fits (which is dropped), else within a word too long for a line.
std::vector<std::string> ui_popup_wrap(const char* text, int columns);
