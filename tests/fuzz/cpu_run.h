// The CPU targets: a core on a mapped machine started from memory the input fills and run in slices. Each CPU
// type's map has ROM (from the input), a bank of two pages (from the input), RAM, a page of handlers, a no-op
// range and unmapped space; writes to the handler page switch the bank and raise and clear interrupt lines (so
// the running program does both), and the input's last bytes raise and clear lines between slices and size the
// slices. Any opcode stream, vector table, stack and bank must run without leaving the machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Starts the machine for the CPU type once; then per input: lays the input into ROM (repeated over its first
// 64 KB, so vectors and code both come from it) and into the bank's pages, clears RAM, resets the core and runs it.
void fuzz_run_cpu(int cpu_type, const uint8_t* data, size_t size, void (*after_reset)(uint8_t) = nullptr,
                  uint8_t selector = 0);

// Seeds for a CPU: code of its own from a small program, and slices of the self-test's ROMs.
std::vector<std::vector<uint8_t>> fuzz_cpu_seeds(const std::vector<std::vector<uint8_t>>& programs,
                                                 const char* rom_file, size_t slice_bytes);
