// The CPU targets: a core on the flat test machine (all RAM) started from memory the input fills, run for a
// few thousand cycles. Any opcode stream, vector table and stack must run without leaving the machine.
#pragma once

#include "flat_machine.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Starts the machine for the CPU type once; then per input: clears the RAM, lays the input from address 0
// (repeated over the first 64 KB, so vectors and code both come from it), resets the core and runs it.
void fuzz_run_cpu(int cpu_type, const uint8_t* data, size_t size, void (*after_reset)(uint8_t) = nullptr,
                  uint8_t selector = 0);

// Seeds for a CPU: code of its own from a small program, and slices of the self-test's ROMs.
std::vector<std::vector<uint8_t>> fuzz_cpu_seeds(const std::vector<std::vector<uint8_t>>& programs,
                                                 const char* rom_file, size_t slice_bytes);
