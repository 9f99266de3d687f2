// Opening files that the user names (ROMs, archives, state slots): only regular files, so a FIFO or a device
// never blocks the program; every failure comes with its reason.
#pragma once

#include <cstdio>
#include <string>

// The reason given for a path that names something other than a regular file.
inline constexpr const char* NOT_A_REGULAR_FILE = "not a regular file";

// fopen for a regular file only ("rb", "wb", ...). Null on failure with reason set to one short line
// ("not a regular file", or the system's text such as "Permission denied"); reason is empty when the file
// does not exist.
std::FILE* open_regular_file(const char* path, const char* mode, std::string& reason);
