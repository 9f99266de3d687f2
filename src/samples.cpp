/*
 * Loads mono PCM WAV files of 8 or 16 bits into memory. read_sample_set opens the names of a list
 * and hands each file to read_wav_sample, which finds the format chunk and then the data chunk by
 * reading forward, so the format must come first. A file that is missing or refused leaves a null
 * entry and does not stop the others. The set owns its samples until free_samples deletes both.
 */
#include "samples.h"

#include "game_options.h"
#include "osdepend.h"

#include <cstring>
#include <new>

namespace {

bool read_u32(FakeFileHandle* f, uint32_t& v)
{
    uint8_t b[4];
    if (osd_fread(f, b, 4) != 4)
        return false;
    v = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    return true;
}

bool read_u16(FakeFileHandle* f, uint16_t& v)
{
    uint8_t b[2];
    if (osd_fread(f, b, 2) != 2)
        return false;
    v = uint16_t(b[0] | b[1] << 8);
    return true;
}

// Skips chunks up to the one tagged `tag`; its length in `length`. The count is of bytes since the file start.
bool find_chunk(FakeFileHandle* f, const char* tag, uint32_t riff_length, uint64_t& count, uint32_t& length)
{
    for (;;) {
        char name[4];
        if (osd_fread(f, name, 4) != 4 || !read_u32(f, length))
            return false;
        count += 8;
        // On a match the file stands at the chunk's first data byte, and count includes the 8-byte
        // chunk header but not the data.
        if (std::memcmp(name, tag, 4) == 0)
            return true;
        if (osd_fseek(f, length, 1) != 0)
            return false;
        count += length;
        if (count >= riff_length)
            return false;
    }
}

} // namespace

Sample* read_wav_sample(FakeFileHandle* f)
{
    char tag[4];
    uint32_t riff_length = 0;
    if (osd_fread(f, tag, 4) != 4 || std::memcmp(tag, "RIFF", 4) != 0)
        return nullptr;
    if (!read_u32(f, riff_length))
        return nullptr;
    if (osd_fread(f, tag, 4) != 4 || std::memcmp(tag, "WAVE", 4) != 0)
        return nullptr;
    uint64_t count = 12;

    uint32_t length = 0;
    if (!find_chunk(f, "fmt ", riff_length, count, length) || length < 16)
        return nullptr;
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    uint8_t ignored[6];
    if (!read_u16(f, format) || format != 1 || !read_u16(f, channels) || channels != 1 || !read_u32(f, rate)
        || osd_fread(f, ignored, 6) != 6 || !read_u16(f, bits) || (bits != 8 && bits != 16))
        return nullptr;
    // The fields read above take 16 bytes (2 + 2 + 4 + 6 + 2); the rest of a longer format chunk
    // is skipped.
    if (osd_fseek(f, int64_t(length) - 16, 1) != 0)
        return nullptr;
    count += length;

    if (!find_chunk(f, "data", riff_length, count, length))
        return nullptr;
    // The data must be in the file: a claimed length past its end is a damaged file, not a size to allocate.
    if (count + length > osd_fsize(f)) {
        error_log_printf("WAV data chunk of %u bytes runs past the end of the file\n", length);
        return nullptr;
    }
    Sample* s = new (std::nothrow) Sample;
    if (!s)
        return nullptr;
    try {
        s->data.resize(length);
    } catch (const std::bad_alloc&) {
        delete s;
        return nullptr;
    }
    s->length = int(length);
    s->smpfreq = int(rate);
    s->resolution = bits;
    osd_fread(f, s->data.data(), length);
    // Flipping the top bit turns unsigned 8-bit data into signed: 0x80, the middle level, becomes
    // 0 and 0x00 becomes -128.
    if (bits == 8)
        for (int8_t& b : s->data)
            b = int8_t(uint8_t(b) ^ 0x80);
    return s;
}

SampleSet* read_sample_set(const char* const* names, const char* set_name)
{
    if (!options.samples || !names || !names[0])
        return nullptr;
    // A first name such as "*other" is the set to try second, not a sample. For the
    // null-terminated list "*other", "a", "b", skip is 1 and count is 2, and sample[0] belongs to
    // "a".
    const char* alternative = names[0][0] == '*' ? names[0] + 1 : nullptr;
    const int skip = alternative ? 1 : 0;
    int count = 0;
    while (names[skip + count])
        ++count;
    if (count == 0)
        return nullptr;
    SampleSet* set = new (std::nothrow) SampleSet;
    if (!set)
        return nullptr;
    set->total = count;
    set->sample.assign(size_t(count), nullptr);
    for (int i = 0; i < count; ++i) {
        const char* name = names[skip + i];
        // An empty name keeps its place as a null entry, so the indexes of later samples do not
        // shift.
        if (!name[0])
            continue;
        FakeFileHandle* f = osd_fopen(set_name, name, FILEKIND_SAMPLE, 0);
        if (!f && alternative)
            f = osd_fopen(alternative, name, FILEKIND_SAMPLE, 0);
        if (f) {
            set->sample[size_t(i)] = read_wav_sample(f);
            osd_fclose(f);
        }
    }
    return set;
}

void free_samples(SampleSet* set)
{
    if (!set)
        return;
    for (Sample* s : set->sample)
        delete s;
    delete set;
}
