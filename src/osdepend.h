// The services the core takes from the host layer: everything here is defined in src/host/.
#pragma once

#include <cstdarg>

// Diagnostic log: printf-like; writes to "error.log" once the log is opened, else drops the text.
void error_log_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void error_log_vprintf(const char* format, va_list args);

// Opens (true) or closes (false) the diagnostic log file; returns false when the file cannot be opened.
bool error_log_open(const char* path);
void error_log_close();
bool error_log_is_open();
