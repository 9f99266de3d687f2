// Reversing the byte order of every unit of a run of 16-, 32- or 64-bit units: a word at a time, which the
// compiler turns into vector shuffles (a ROM region of megabytes is swapped at every start-up).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

template <typename Word>
Word byte_reversed(Word word)
{
    if constexpr (sizeof(Word) == 2)
        return __builtin_bswap16(word);
    else if constexpr (sizeof(Word) == 4)
        return __builtin_bswap32(word);
    else
        return __builtin_bswap64(word);
}

template <typename Word>
void reverse_unit_bytes(uint8_t* bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        Word word;
        std::memcpy(&word, bytes + i * sizeof(Word), sizeof(Word));
        word = byte_reversed(word);
        std::memcpy(bytes + i * sizeof(Word), &word, sizeof(Word));
    }
}

// count units of width bytes each, from data on; any width, the usual ones fast.
inline void reverse_unit_bytes(void* data, size_t count, size_t width)
{
    uint8_t* bytes = static_cast<uint8_t*>(data);
    switch (width) {
    case 2: reverse_unit_bytes<uint16_t>(bytes, count); break;
    case 4: reverse_unit_bytes<uint32_t>(bytes, count); break;
    case 8: reverse_unit_bytes<uint64_t>(bytes, count); break;
    default:
        for (size_t i = 0; i < count; ++i)
            std::reverse(bytes + i * width, bytes + (i + 1) * width);
        break;
    }
}
