// The WAV loader of sample sets over any file: it loads a sample whose data lies in the file or refuses it.
#include "fuzz_files.h"
#include "fuzz_target.h"
#include "host/host_options.h"
#include "osdepend.h"
#include "samples.h"

#include <cstring>
#include <string>

namespace {

// Builds a mono PCM file in memory. Without fmt_extra the data chunk starts at byte 36; each extra
// byte in the fmt chunk pushes it further, so a loader that assumes a fixed offset misses it.
std::vector<uint8_t> wav(uint16_t bits, uint32_t rate, std::vector<uint8_t> data, uint32_t fmt_extra = 0)
{
    std::vector<uint8_t> v;
    // Lowest byte first whatever the host's byte order: put(0x1234, 2) appends 0x34, then 0x12.
    auto put = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; i++)
            v.push_back(uint8_t(value >> (8 * i)));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; i++)
            v.push_back(uint8_t(t[i]));
    };
    // The RIFF size leaves out its own tag and size field: 4 bytes for WAVE, 24 for the fmt chunk
    // and 8 for the data header make 36.
    tag("RIFF"), put(uint32_t(36 + fmt_extra + data.size()), 4), tag("WAVE");
    tag("fmt "), put(16 + fmt_extra, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * bits / 8, 4), put(bits / 8, 2),
        put(bits, 2);
    for (uint32_t i = 0; i < fmt_extra; i++)
        v.push_back(0);
    tag("data"), put(uint32_t(data.size()), 4);
    v.insert(v.end(), data.begin(), data.end());
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_write_file("samples/set/s.wav", data, size);
    host_options.samplepath = (fuzz_scratch_directory() / "samples").string();
    FakeFileHandle* f = osd_fopen("set", "s.wav", FILEKIND_SAMPLE, 0);
    if (!f)
        return 0;
    Sample* sample = read_wav_sample(f);
    if (sample) {
        if (sample->length < 0 || size_t(sample->length) > size || sample->data.size() != size_t(sample->length))
            fuzz_fail("a sample longer than its file");
        if (sample->resolution != 8 && sample->resolution != 16)
            fuzz_fail("a sample of neither 8 nor 16 bits");
    }
    // A refused file gives null here, which delete accepts.
    delete sample;
    osd_fclose(f);
    return 0;
}

std::vector<std::vector<uint8_t>> fuzz_seeds()
{
    std::vector<uint8_t> tone(400);
    // A square wave around the 8-bit midpoint: ten bytes of 68, then ten of 188.
    for (size_t i = 0; i < tone.size(); i++)
        tone[i] = uint8_t(128 + ((i / 10) % 2 ? 60 : -60));
    return {wav(8, 8000, tone), wav(16, 22050, tone), wav(8, 11025, tone, 2), wav(16, 44100, {})};
}
