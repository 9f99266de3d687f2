// fuzz_fail for the libFuzzer builds: abort, which libFuzzer reports as a crash and saves the input of.
#include "fuzz_target.h"

#include <cstdio>
#include <cstdlib>

void fuzz_fail(const char* what)
{
    std::fprintf(stderr, "fuzz property failed: %s\n", what);
    std::abort();
}
