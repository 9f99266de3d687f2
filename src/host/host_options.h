// The host's option table: the core's option values plus the host's own (paths, log, display, frame limit).
#pragma once

#include <string>
#include <vector>

struct HostOptions {
    std::string rompath = "roms";        // ';'-separated list of directories
    std::string samplepath = "samples";  // likewise
    std::string nvram_directory = "nvram";
    std::string state_directory = "sta";
    std::string snapshot_directory = "snap";
    bool log = false;                    // diagnostics to "error.log"
    bool headless = false;
    int frames = 0;                      // quit after this many frames; 0 = run until asked to quit
    bool final_snapshot = false;         // a snapshot of the last frame when the frame limit ends the run
    bool throttle = true;
};

extern HostOptions host_options;

struct CommandLine {
    std::string game_name;   // empty when none was given
};

// Parses argv into host_options and the core's options; on a user error prints one line and returns false.
bool parse_command_line(int argc, char** argv, CommandLine& out);
// Splits a ';'-separated path list; empty entries are dropped.
std::vector<std::string> split_path_list(const std::string& list);

// True once the snapshot that -final_snapshot asks for could not be written: the run then ends in failure.
bool host_final_snapshot_failed();
