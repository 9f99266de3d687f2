// One fuzz target: libFuzzer's entry point and the small seed corpus it starts from. Each target file is built
// twice: with libFuzzer (clang, -DOVIK_FUZZ=ON) to search, and with the replay program to rerun what was found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// Inputs that reach the target's main paths; written as the starting corpus and replayed by every test run.
std::vector<std::vector<uint8_t>> fuzz_seeds();

// A property of the code under test that does not hold: reported and the process aborted, as a crash is.
[[noreturn]] void fuzz_fail(const char* what);
