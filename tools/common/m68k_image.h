// Raw program images for the flat machine: reading one whole (any CPU's), loading a 68000 image at address 0,
// and the mix68k benchmark program with its frame count patched.
#pragma once

#include "flat_machine.h"

#include <cstdint>
#include <string>
#include <vector>

// Reads a whole file; false with a one-line reason when it cannot.
bool read_image_file(const std::string& path, std::vector<uint8_t>& image, std::string& error);
// Copies the image to address 0 of the machine's RAM (big-endian bytes); false when it does not fit.
bool load_image(FlatMachine& machine, const std::vector<uint8_t>& image, std::string& error);
uint32_t read_long(const FlatMachine& machine, uint32_t address);

// mix68k: the frame count is the long at 0x00046C, the checksum lands at 0x10F000, frames done at 0x10F004.
constexpr uint32_t MIX68K_FRAME_COUNT = 0x00046C;
constexpr uint32_t MIX68K_CHECKSUM = 0x10F000;
constexpr uint32_t MIX68K_FRAMES_DONE = 0x10F004;
bool read_mix68k_image(const std::string& path, uint32_t frames, std::vector<uint8_t>& image, std::string& error);
