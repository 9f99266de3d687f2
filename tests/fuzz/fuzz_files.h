// Files the fuzz targets hand to the code under test: a private directory per process, and the input
// written as a file in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

// The process's own scratch directory (made on first use).
const std::filesystem::path& fuzz_scratch_directory();
// Writes the bytes as the named file of the scratch directory and returns its path.
std::filesystem::path fuzz_write_file(const std::filesystem::path& name, const uint8_t* data, size_t size);
// Sends what the code under test prints for the user to /dev/null (libFuzzer reports on stderr).
void fuzz_quiet_stdout();
