// Fields taken from a fuzz input in order.
#pragma once

#include <cstddef>
#include <cstdint>

// Little-endian fields from the input; past its end every field reads 0.
struct FuzzReader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    uint32_t take(int bytes)
    {
        uint32_t v = 0;
        for (int i = 0; i < bytes; i++)
            v |= uint32_t(at < size ? data[at++] : 0) << (8 * i);
        return v;
    }
    // A value from low to high, both included (a span of at most 65,536).
    int between(int low, int high) { return low + int(take(2) % uint32_t(high - low + 1)); }
};
