/*
 * Gives each process a scratch directory named after its process id, so that targets running at
 * the same time keep their input files apart, and silences stdout for them.
 */
#include "fuzz_files.h"

#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

const fs::path& fuzz_scratch_directory()
{
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("ovik_fuzz_" + std::to_string(getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

fs::path fuzz_write_file(const fs::path& name, const uint8_t* data, size_t size)
{
    const fs::path path = fuzz_scratch_directory() / name;
    // The name may carry subdirectories, so the file's own parent is created before it is opened.
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    return path;
}

void fuzz_quiet_stdout()
{
    static bool done = false;
    if (!done && !std::freopen("/dev/null", "w", stdout))
        std::perror("freopen");
    done = true;
}
