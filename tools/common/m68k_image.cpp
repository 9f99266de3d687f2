/*
 * Fills byte vectors from program files and moves them into a machine's RAM from address 0,
 * reporting failure as false plus a message in error.
 */
#include "m68k_image.h"

#include <fstream>
#include <iterator>

bool read_image_file(const std::string& path, std::vector<uint8_t>& image, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    image.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read " + path;
        return false;
    }
    return true;
}

bool load_image(FlatMachine& machine, const std::vector<uint8_t>& image, std::string& error)
{
    if (image.size() > machine.ram_size()) {
        error = "the image (" + std::to_string(image.size()) + " bytes) is larger than the RAM";
        return false;
    }
    for (uint32_t i = 0; i < image.size(); ++i)
        machine.ram()[machine.host_offset(i)] = image[i];
    return true;
}

uint32_t read_long(const FlatMachine& machine, uint32_t address)
{
    uint32_t value = 0;
    // The first byte read ends up in bits 31-24, whatever the host's byte order.
    for (uint32_t i = 0; i < 4; ++i)
        value = (value << 8) | machine.peek(address + i);
    return value;
}

bool read_mix68k_image(const std::string& path, uint32_t frames, std::vector<uint8_t>& image, std::string& error)
{
    if (!read_image_file(path, image, error))
        return false;
    // The count's last byte is at 0x46F, so the image needs at least 0x470 bytes.
    if (image.size() < MIX68K_FRAME_COUNT + 4) {
        error = "mix68k.bin is too short to hold its frame count";
        return false;
    }
    // Most significant byte first, as the 68000 reads a long: 300 frames (0x12C) become 00 00 01
    // 2C.
    for (int i = 0; i < 4; ++i)
        image[MIX68K_FRAME_COUNT + i] = static_cast<uint8_t>(frames >> (24 - 8 * i));
    return true;
}
