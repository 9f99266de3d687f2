// cpu-vectors: runs single-step vector files through a CPU core and the real memory system.
#include "vector_cpu.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The --cpu value is matched against the name in each row. A core added here also needs its name
// in the usage text.
const VectorCpu* const vector_cpus[] = {&m68000_vector_cpu, &m68020_vector_cpu, &z80_vector_cpu};

struct Tally {
    long passed = 0, failed = 0, skipped = 0;
    long cycles_compared = 0, cycles_matched = 0;

    // Folds one file's counts into the run's total; the cycle counts are printed only from that
    // total.
    void add(const Tally& other)
    {
        passed += other.passed;
        failed += other.failed;
        skipped += other.skipped;
        cycles_compared += other.cycles_compared;
        cycles_matched += other.cycles_matched;
    }
};

std::string file_label(const std::string& path)
{
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is kept.
    // "v1/00.json" becomes "00".
    std::string name = path.substr(path.find_last_of('/') + 1);
    if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0)
        name.resize(name.size() - 5);
    return name;
}

// Returns the exit status for a run that could not begin, distinct from the 1 that main gives for
// failed tests or unreadable files.
int usage()
{
    std::fprintf(stderr, "Usage: cpu-vectors --cpu 68000|68020|z80 [--verbose] FILE...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const char* cpu_name = nullptr;
    bool verbose = false;
    std::vector<std::string> files;
    for (int i = 1; i < argc; ++i) {
        // A trailing --cpu without a value fails this test and ends up reported as an unknown
        // option.
        if (std::strcmp(argv[i], "--cpu") == 0 && i + 1 < argc)
            cpu_name = argv[++i];
        else if (std::strcmp(argv[i], "--verbose") == 0)
            verbose = true;
        else if (argv[i][0] == '-') {
            std::fprintf(stderr, "cpu-vectors: unknown option %s\n", argv[i]);
            return usage();
        } else
            files.emplace_back(argv[i]);
    }
    if (!cpu_name || files.empty())
        return usage();

    const VectorCpu* cpu = nullptr;
    for (const VectorCpu* candidate : vector_cpus)
        if (std::strcmp(candidate->name, cpu_name) == 0)
            cpu = candidate;
    if (!cpu) {
        std::fprintf(stderr, "cpu-vectors: unknown cpu %s\n", cpu_name);
        return usage();
    }

    std::string error;
    // Must succeed before any run call. On failure the program leaves without calling stop.
    if (!cpu->start(error)) {
        std::fprintf(stderr, "cpu-vectors: %s\n", error.c_str());
        return 2;
    }

    Tally total;
    bool unreadable = false;
    for (const std::string& path : files) {
        JsonValue tests;
        std::string parse_error;   // per file: an earlier file's reason must not stand for this one
        // The kind is looked at only once parsing has succeeded; a file that parses but is no
        // array normally leaves parse_error empty, which selects the other message.
        if (!json_parse_file(path, tests, parse_error) || tests.kind() != JsonValue::Kind::Array) {
            std::fprintf(stderr, "cpu-vectors: %s\n",
                         parse_error.empty() ? (path + ": not an array of tests").c_str() : parse_error.c_str());
            // The remaining files still run, but the exit status becomes 1.
            unreadable = true;
            continue;
        }
        Tally tally;
        for (const JsonValue& test : tests.items()) {
            const JsonValue* name = test.find("name");
            const std::string label = name && name->kind() == JsonValue::Kind::String ? name->as_string() : "(unnamed)";
            VectorResult result;
            // The catch keeps one malformed test from ending the run. Its continue skips the
            // verdict and cycle counts, and its message appears even without --verbose.
            try {
                result = cpu->run(test);
            } catch (const JsonError& error) {
                // A test without the shape the runner reads is reported as malformed and counts as failed.
                std::printf("  %s: malformed test: %s\n", label.c_str(), error.what());
                ++tally.failed;
                continue;
            }
            switch (result.verdict) {
            case VectorVerdict::Passed: ++tally.passed; break;
            case VectorVerdict::Skipped: ++tally.skipped; break;
            case VectorVerdict::Failed:
                ++tally.failed;
                if (verbose)
                    std::printf("  %s: %s\n", label.c_str(), result.difference.c_str());
                break;
            }
            // Counted apart from the verdict, so a passed test can still add a cycle mismatch. The
            // bool adds 0 or 1.
            if (result.cycles_compared) {
                ++tally.cycles_compared;
                tally.cycles_matched += result.cycles_match;
            }
        }
        std::printf("%s: %ld passed, %ld failed, %ld skipped\n", file_label(path).c_str(), tally.passed, tally.failed, tally.skipped);
        total.add(tally);
    }
    // Comes before the totals because an adapter may print its own summary here, as the Z80 one
    // does with its known differences.
    cpu->stop();

    std::printf("cycles: %ld of %ld match\n", total.cycles_matched, total.cycles_compared);
    std::printf("%ld passed, %ld failed, %ld skipped\n", total.passed, total.failed, total.skipped);
    // Skipped tests and cycle mismatches alone leave the status at 0.
    return (total.failed || unreadable) ? 1 : 0;
}
