/*
 * Builds small WAV files in memory and checks what read_sample_set makes of them. fmt_body and
 * riff turn numbers and chunks into file bytes, put writes them into a set's folder, and the tests
 * read that set through a null-terminated list of names. The fixture points the global
 * host_options.samplepath at a temporary directory before a test and puts the old path back
 * afterwards. A refused file leaves a null pointer at its place in the set, so the other indexes
 * stay aligned with the names.
 */
#include "samples.h"

#include "game_options.h"
#include "host/host_options.h"
#include "support/zip_writer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace fs = std::filesystem;

namespace {

// A chunk without its length field, which riff derives from the size of body.
struct Chunk {
    std::string tag;
    std::vector<uint8_t> body;
};

// The byte rate and block size are worked out from the other arguments: 22050 Hz, mono, 16 bits
// gives 44100 bytes a second and blocks of 2. extra appends zero bytes, making a format chunk
// longer than the basic 16.
std::vector<uint8_t> fmt_body(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, size_t extra = 0)
{
    std::vector<uint8_t> b(16 + extra, 0);
    put_u16(b, 0, format);
    put_u16(b, 2, channels);
    put_u32(b, 4, rate);
    put_u32(b, 8, rate * channels * bits / 8);
    put_u16(b, 12, uint16_t(channels * bits / 8));
    put_u16(b, 14, bits);
    return b;
}

// No padding byte follows a body of odd length, so callers pass bodies of even size. The length at
// offset 4 is filled in last, once the total is known; it leaves out the 8 bytes of "RIFF" and the
// field itself.
std::vector<uint8_t> riff(const std::vector<Chunk>& chunks, int64_t riff_length_adjust = 0)
{
    std::vector<uint8_t> b = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    for (const Chunk& c : chunks) {
        b.insert(b.end(), c.tag.begin(), c.tag.end());
        size_t at = b.size();
        b.resize(at + 4);
        put_u32(b, at, uint32_t(c.body.size()));
        b.insert(b.end(), c.body.begin(), c.body.end());
    }
    put_u32(b, 4, uint32_t(int64_t(b.size()) - 8 + riff_length_adjust));
    return b;
}

// As 8-bit data these are unsigned around 0x80 and come back signed: 0xff becomes 127, 0x10
// becomes 16 - 128 = -112. 16-bit data keeps its bytes, so 0xcd is simply read as -51.
const std::vector<uint8_t> bytes8 = {0x80, 0xff, 0x00, 0x10};
const std::vector<uint8_t> bytes16 = {0x34, 0x12, 0xcd, 0xab};
const Chunk list_chunk = {"LIST", {'I', 'N', 'F', 'O', 1, 2}};

struct SamplesTest : testing::Test {
    fs::path dir = make_temp_dir("samples");
    std::string saved_path = host_options.samplepath;
    void SetUp() override { host_options.samplepath = dir.string(); }
    void TearDown() override
    {
        // options.samples goes back to 1 because one test switches it to 0, which would make later
        // reads return null.
        host_options.samplepath = saved_path;
        options.samples = 1;
        fs::remove_all(dir);
    }
    void put(const std::string& set, const std::string& name, const std::vector<uint8_t>& bytes)
    {
        write_file(dir / set / name, bytes);
    }
};

} // namespace

TEST_F(SamplesTest, ReadsAcceptedFilesAndRefusesTheOthers)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        int resolution;  // 0: refused
        std::vector<int8_t> data;
    } cases[] = {
        {"u8.wav", riff({{"fmt ", fmt_body(1, 1, 11025, 8)}, {"data", bytes8}}), 8, {0, 0x7f, -128, -112}},
        {"s16.wav", riff({{"fmt ", fmt_body(1, 1, 22050, 16)}, {"data", bytes16}}), 16, {0x34, 0x12, -51, -85}},
        {"lists.wav", riff({list_chunk, {"fmt ", fmt_body(1, 1, 8000, 8, 2)}, list_chunk, {"data", bytes8}}), 8,
         {0, 0x7f, -128, -112}},
        {"stereo.wav", riff({{"fmt ", fmt_body(1, 2, 8000, 16)}, {"data", bytes16}}), 0, {}},
        {"24bit.wav", riff({{"fmt ", fmt_body(1, 1, 8000, 24)}, {"data", bytes16}}), 0, {}},
        {"adpcm.wav", riff({{"fmt ", fmt_body(2, 1, 8000, 8)}, {"data", bytes8}}), 0, {}},
        {"nodata.wav", riff({{"fmt ", fmt_body(1, 1, 8000, 8)}, list_chunk, list_chunk}), 0, {}},
        {"shortfmt.wav", riff({{"fmt ", {1, 0, 1, 0}}, {"data", bytes8}}), 0, {}},
        {"notriff.wav", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, 0, {}},
    };
    std::vector<const char*> names;
    for (const Case& c : cases) {
        put("set", c.name, c.file);
        names.push_back(c.name);
    }
    names.push_back(nullptr);
    SampleSet* set = read_sample_set(names.data(), "set");
    ASSERT_NE(set, nullptr);
    // Refused files count towards the total as well.
    ASSERT_EQ(set->total, int(std::size(cases)));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Sample* s = set->sample[i];
        if (cases[i].resolution == 0) {
            EXPECT_EQ(s, nullptr) << cases[i].name;
            continue;
        }
        ASSERT_NE(s, nullptr) << cases[i].name;
        EXPECT_EQ(s->resolution, cases[i].resolution) << cases[i].name;
        // The length is in bytes: the 16-bit case holds two samples and still reports 4.
        EXPECT_EQ(s->length, 4) << cases[i].name;
        EXPECT_EQ(s->data, cases[i].data) << cases[i].name;
    }
    EXPECT_EQ(set->sample[0]->smpfreq, 11025);
    free_samples(set);
}

TEST_F(SamplesTest, DataChunkLongerThanTheFileIsRefused)
{
    std::vector<uint8_t> file = riff({{"fmt ", fmt_body(1, 1, 8000, 8)}, {"data", bytes8}});
    // The data chunk comes last, so its length field sits just before the 4 data bytes: 48 - 4 - 4
    // = offset 40.
    put_u32(file, file.size() - bytes8.size() - 4, 0xfffffff0u);
    put("set", "big.wav", file);
    const char* names[] = {"big.wav", nullptr};
    SampleSet* set = read_sample_set(names, "set");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->sample[0], nullptr);
    free_samples(set);
}

TEST_F(SamplesTest, AlternativeSetEmptyNamesAndTheSamplesOption)
{
    std::vector<uint8_t> wav = riff({{"fmt ", fmt_body(1, 1, 8000, 8)}, {"data", bytes8}});
    put("shared", "a.wav", wav);
    put("own", "b.wav", wav);
    // The starred entry names a second folder to search and takes no place in the set, so five
    // strings give a total of 4 and "a.wav" is sample 0.
    const char* names[] = {"*shared", "a.wav", "", "b.wav", "missing.wav", nullptr};
    SampleSet* set = read_sample_set(names, "own");
    ASSERT_NE(set, nullptr);
    ASSERT_EQ(set->total, 4);
    EXPECT_NE(set->sample[0], nullptr);  // from the alternative set
    EXPECT_EQ(set->sample[1], nullptr);  // empty name keeps its place
    EXPECT_NE(set->sample[2], nullptr);
    EXPECT_EQ(set->sample[3], nullptr);
    free_samples(set);

    const char* only_alternative[] = {"*shared", nullptr};
    EXPECT_EQ(read_sample_set(only_alternative, "own"), nullptr);
    options.samples = 0;
    EXPECT_EQ(read_sample_set(names, "own"), nullptr);
    free_samples(nullptr);
}
