#include "crc32.h"

#include <zlib.h>

#include <algorithm>

uint32_t crc32_update(uint32_t crc, const uint8_t* data, size_t length)
{
    uLong value = crc;
    // zlib takes a 32-bit length per call; a longer buffer is fed in chunks that fit.
    while (length > 0) {
        uInt chunk = static_cast<uInt>(std::min<size_t>(length, size_t{1} << 30));
        value = crc32(value, data, chunk);
        data += chunk;
        length -= chunk;
    }
    return static_cast<uint32_t>(value);
}

uint32_t crc32_of(const uint8_t* data, size_t length)
{
    return crc32_update(0, data, length);
}
