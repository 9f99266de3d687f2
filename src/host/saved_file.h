// Saved files (nvram, state slots, snapshots) are written under a new name of their own beside their place
// and renamed over it once every byte is on disk: a failed or given-up write leaves the old file as it was,
// a link planted beside the place or at it is never followed, and two writers of one place never share a file.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

// Opens the file that is to take target's place, creating target's folder when it is missing. Null, with
// reason set to one short line, when target is a directory, something other than a regular file or a link,
// or a file the user may not write, or when no file can be created beside it.
std::FILE* saved_file_open(const std::filesystem::path& target, std::filesystem::path& temporary,
                           std::string& reason);

// Flushes, syncs and closes the file, then renames it over target; false when any step fails, the
// temporary file then removed and target left as it was.
bool saved_file_commit(std::FILE* file, const std::filesystem::path& temporary,
                       const std::filesystem::path& target);
