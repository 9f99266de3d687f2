/*
 * Writes messages to a single log file; while none is open, printing does nothing. Opening a log
 * closes the previous one and empties the named file.
 */
#include "osdepend.h"

#include <cstdio>

namespace {
std::FILE* log_file = nullptr;
}

void error_log_vprintf(const char* format, va_list args)
{
    if (!log_file)
        return;
    std::vfprintf(log_file, format, args);
    // Flushed per message, so a crash loses none already written.
    std::fflush(log_file);
}

void error_log_printf(const char* format, ...)
{
    if (!log_file)
        return;
    va_list args;
    va_start(args, format);
    error_log_vprintf(format, args);
    va_end(args);
}

bool error_log_open(const char* path)
{
    error_log_close();
    log_file = std::fopen(path, "w");
    return log_file != nullptr;
}

void error_log_close()
{
    if (log_file)
        std::fclose(log_file);
    log_file = nullptr;
}

bool error_log_is_open()
{
    return log_file != nullptr;
}
