// Captures what the code under test writes to the diagnostic log.
#pragma once

#include "osdepend.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

class LogCapture {
public:
    // The process id in the name keeps test programs running side by side out of each other's
    // logs.
    LogCapture()
        : path_(std::filesystem::temp_directory_path() / ("ovik_log_" + std::to_string(getpid()) + ".log"))
    {
        error_log_open(path_.c_str());
    }
    ~LogCapture()
    {
        // Closed first, so the log no longer has the file open when it is removed.
        error_log_close();
        std::filesystem::remove(path_);
    }
    std::string text() const
    {
        // Reads from the start each time, so earlier lines come back too.
        std::ifstream in(path_);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }

private:
    std::filesystem::path path_;
};
