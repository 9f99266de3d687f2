// Replays a fuzz target's inputs without libFuzzer: its seed corpus, then every file of the directories or
// files named (the minimised inputs that once made it fail). With --write-seeds DIR it writes the seeds there.
#include "fuzz_target.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

void fuzz_fail(const char* what)
{
    std::fprintf(stderr, "fuzz property failed: %s\n", what);
    std::abort();
}

namespace {

std::vector<uint8_t> read_whole(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int write_seeds(const fs::path& dir)
{
    std::error_code ec;
    // The error code keeps a failure from throwing here; a directory that could not be made shows
    // up below as a seed file that does not open.
    fs::create_directories(dir, ec);
    int n = 0;
    for (const std::vector<uint8_t>& seed : fuzz_seeds()) {
        char name[32];
        // Numbered from seed-000 in the order of fuzz_seeds(), so n ends as the number of seeds
        // written.
        std::snprintf(name, sizeof name, "seed-%03d", n++);
        std::ofstream out(dir / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(seed.data()), std::streamsize(seed.size()));
        if (!out) {
            std::fprintf(stderr, "cannot write %s\n", (dir / name).c_str());
            return 1;
        }
    }
    std::printf("%d seeds written to %s\n", n, dir.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--write-seeds") == 0)
        return write_seeds(argv[2]);
    int replayed = 0;
    // The target's return value is not looked at: a broken property aborts inside the call, so
    // coming back at all means the input passed.
    for (const std::vector<uint8_t>& seed : fuzz_seeds()) {
        LLVMFuzzerTestOneInput(seed.data(), seed.size());
        ++replayed;
    }
    for (int i = 1; i < argc; ++i) {
        std::error_code ec;
        if (fs::is_directory(argv[i], ec)) {
            for (const fs::directory_entry& e : fs::directory_iterator(argv[i], ec)) {
                // Subdirectories are not entered, and dotfiles, such as a .gitkeep, are not taken
                // for inputs.
                if (!e.is_regular_file() || e.path().filename().string()[0] == '.')
                    continue;
                std::vector<uint8_t> input = read_whole(e.path());
                // Printed before the run because a failing input aborts the process: the last such
                // line then names the file to look at.
                std::fprintf(stderr, "replaying %s\n", e.path().c_str());
                LLVMFuzzerTestOneInput(input.data(), input.size());
                ++replayed;
            }
        } else if (fs::is_regular_file(argv[i], ec)) {
            // A file named directly is replayed even if its name starts with a dot.
            std::vector<uint8_t> input = read_whole(argv[i]);
            LLVMFuzzerTestOneInput(input.data(), input.size());
            ++replayed;
        }
    }
    std::fprintf(stderr, "replayed %d inputs\n", replayed);
    return 0;
}
