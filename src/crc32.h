// CRC-32 (the zip and PNG checksum) of a buffer of any length.
#pragma once

#include <cstddef>
#include <cstdint>

uint32_t crc32_of(const uint8_t* data, size_t length);
