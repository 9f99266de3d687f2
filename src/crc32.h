// CRC-32 (the zip and PNG checksum) of a buffer of any length.
#pragma once

#include <cstddef>
#include <cstdint>

uint32_t crc32_of(const uint8_t* data, size_t length);
// The CRC-32 of earlier bytes (crc) extended by more; crc32_update(0, ...) starts one.
uint32_t crc32_update(uint32_t crc, const uint8_t* data, size_t length);
