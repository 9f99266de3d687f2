// Files by kind: only regular files are opened (a FIFO would block for ever), a file that is there but
// cannot be read says why, and a ROM or sample file holds in memory only what its reader uses.
#include "host/host_options.h"
#include "osdepend.h"
#include "support/log_capture.h"
#include "support/unprivileged.h"
#include "support/zip_writer.h"
#include "zip.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct FileioTest : testing::Test {
    fs::path dir = make_temp_dir("fileio");
    HostOptions saved = host_options;
    LogCapture log;
    void SetUp() override
    {
        host_options.rompath = dir.string();
        host_options.state_directory = (dir / "sta").string();
        host_options.snapshot_directory = (dir / "snap").string();
        fs::create_directories(dir / "sta");
        fs::create_directories(dir / "snap");
        // A FIFO that is opened would block the test: give up after a while instead of hanging.
        alarm(20);
    }
    void TearDown() override
    {
        alarm(0);
        host_options = saved;
        zip_cache_clear();
        fs::remove_all(dir);
    }
};

std::vector<uint8_t> pattern(size_t n)
{
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = uint8_t(i * 7 + (i >> 9));
    return v;
}

TEST_F(FileioTest, FifosAreNotOpenedAndTheLogSaysWhy)
{
    fs::create_directories(dir / "game");
    ASSERT_EQ(mkfifo((dir / "game" / "a.bin").c_str(), 0644), 0);
    ASSERT_EQ(mkfifo((dir / "other.zip").c_str(), 0644), 0);
    ASSERT_EQ(mkfifo((dir / "sta" / "game-1.sta").c_str(), 0644), 0);
    ASSERT_EQ(mkfifo((dir / "snap" / "shot.png").c_str(), 0644), 0);
    const std::string archive_reason = (dir / "other.zip").string() + ": not a regular file";
    struct Case {
        const char* what;
        const char* set;
        const char* file;
        int kind;
        int write;
        const char* reason;   // for the user: the file's own, or naming the archive that is not one
    } cases[] = {
        {"ROM in a set directory", "game", "a.bin", FILEKIND_ROM, 0, "not a regular file"},
        {"ROM set archive", "other", "a.bin", FILEKIND_ROM, 0, archive_reason.c_str()},
        {"state slot read", "game", "1", FILEKIND_STATE, 0, "not a regular file"},
        {"snapshot write", "game", "shot", FILEKIND_SCREENSHOT, 1, "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(osd_fopen(c.set, c.file, c.kind, c.write), nullptr);
        EXPECT_EQ(osd_fopen_failure(), std::string(c.reason));
    }
    EXPECT_NE(log.text().find("a.bin: not a regular file"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("other.zip: not a regular file"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("game-1.sta: not a regular file"), std::string::npos) << log.text();
    EXPECT_NE(log.text().find("shot.png: not a regular file"), std::string::npos) << log.text();
}

TEST_F(FileioTest, AFileThatCannotBeReadSaysWhy)
{
    fs::create_directories(dir / "game");
    write_file(dir / "game" / "a.bin", pattern(16));
    chmod((dir / "game" / "a.bin").c_str(), 0);
    chmod(dir.c_str(), 0755);
    const std::string reason = run_unprivileged([] {
        FakeFileHandle* f = osd_fopen("game", "a.bin", FILEKIND_ROM, 0);
        osd_fclose(f);
        return std::string(f ? "opened" : osd_fopen_failure());
    });
    EXPECT_EQ(reason, "Permission denied");
}

TEST_F(FileioTest, RomFilesHoldOnlyWhatTheReaderUsesButKnowTheirWholeSizeAndCrc)
{
    const std::vector<uint8_t> data = pattern(200000);
    const uint32_t crc = uint32_t(crc32(0, data.data(), uInt(data.size())));
    fs::create_directories(dir / "loose");
    write_file(dir / "loose" / "a.bin", data);
    write_file(dir / "stored.zip", zip_build({{"a.bin", data, ZipMethod::stored}}).bytes);
    write_file(dir / "deflated.zip", zip_build({{"a.bin", data, ZipMethod::deflated}}).bytes);
    for (const char* set : {"loose", "stored", "deflated"}) {
        for (uint64_t max_read : {uint64_t(16), uint64_t(100000), uint64_t(UINT64_MAX)}) {
            SCOPED_TRACE(std::string(set) + " " + std::to_string(max_read));
            FakeFileHandle* f = osd_fopen(set, "a.bin", FILEKIND_ROM, 0, max_read);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(osd_fsize(f), data.size());
            EXPECT_EQ(osd_fcrc(f), crc);
            std::vector<uint8_t> got(data.size());
            const uint32_t n = osd_fread(f, got.data(), uint32_t(got.size()));
            EXPECT_EQ(n, std::min<uint64_t>(max_read, data.size()));
            EXPECT_TRUE(std::equal(got.begin(), got.begin() + n, data.begin()));
            // From the end is from the whole file's end, past what is held when the file is held in part.
            ASSERT_EQ(osd_fseek(f, -4, 2), 0);
            const uint32_t tail = osd_fread(f, got.data(), 4);
            EXPECT_EQ(tail, max_read >= data.size() ? 4u : 0u);
            EXPECT_TRUE(std::equal(got.begin(), got.begin() + tail, data.end() - 4));
            osd_fclose(f);
        }
    }
}

} // namespace
