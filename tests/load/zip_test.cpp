/*
 * Exercises the ZIP reader at three levels: walking a directory with zip_open and
 * zip_read_next_entry, loading a member by name with load_zipped_file, and the cache of open
 * archives behind zip_cache_open. Archives are built in memory by zip_build, whose layout gives
 * the offsets of the headers, so a test can patch one field and write the result to a temporary
 * directory. Errors are checked in two places: the user's message on captured stdout and the
 * failing step in the log. Cache and remembered failures are global state, so the fixture empties
 * the cache after a test, and tests that reuse a path must clear or forget first.
 */
#include "zip.h"

#include "osdepend.h"
#include "support/log_capture.h"
#include "support/unprivileged.h"
#include "support/zip_writer.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <sys/stat.h>


namespace fs = std::filesystem;

namespace {

// Reproducible bytes in which a misplaced read shows up. The i >> 5 term keeps the sequence from
// repeating every 256 bytes; it repeats only after 8192. pattern(4, 0) is 0, 7, 14, 21.
std::vector<uint8_t> pattern(size_t n, uint8_t seed)
{
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = uint8_t(seed + i * 7 + (i >> 5));
    return v;
}

uint32_t crc_of(const std::vector<uint8_t>& v)
{
    return uint32_t(crc32(0, v.data(), uInt(v.size())));
}

// Log text gathers over a whole test, including the rounds of a loop.
struct ZipTest : testing::Test {
    fs::path dir = make_temp_dir("zip");
    LogCapture log;
    void TearDown() override
    {
        // Done before the directory goes, so that no archive stays cached for files about to be
        // deleted.
        zip_cache_clear();
        fs::remove_all(dir);
    }
    // Writing to a name again replaces the archive on disk but doesn't touch the cache.
    std::string write_zip(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        fs::path p = dir / name;
        write_file(p, bytes);
        return p.string();
    }
};

} // namespace

TEST_F(ZipTest, FindsMembersByNameIgnoringCaseAndByCrcText)
{
    // The lengths differ widely, 300 and 70000 bytes, and the methods too, so both ways of reading
    // are covered and the members can't be mistaken for one another.
    std::vector<uint8_t> stored = pattern(300, 1), deflated = pattern(70000, 3);
    std::string path = write_zip("set.zip", zip_build({{"roms/abc.bin", stored, ZipMethod::stored},
                                                        {"big.rom", deflated, ZipMethod::deflated}}).bytes);
    char crc_text[16], crc_upper[16];
    std::snprintf(crc_text, sizeof crc_text, "%08x", crc_of(deflated));
    std::snprintf(crc_upper, sizeof crc_upper, "%08X", crc_of(deflated));

    // A member is known by the part after its last slash, which is why "abc.bin" is found while
    // the full "roms/abc.bin" is not. Eight lower-case hex digits are tried as a checksum.
    struct Case {
        const char* ask;
        const std::vector<uint8_t>* expect;  // null: not found
    } cases[] = {{"ABC.BIN", &stored}, {"abc.bin", &stored}, {"roms/abc.bin", nullptr},
                 {"Big.Rom", &deflated}, {crc_text, &deflated}, {"other.bin", nullptr}};
    // A checksum without any of the digits a to f reads the same in both cases, and the upper-case
    // lookup would then rightly succeed, so the check is skipped.
    bool upper_differs = std::string(crc_text) != crc_upper;
    for (const Case& c : cases) {
        ZipMemberData member;
        int result = load_zipped_file(path.c_str(), c.ask, member);
        if (!c.expect) {
            EXPECT_EQ(result, -1) << c.ask;
            continue;
        }
        ASSERT_EQ(result, 0) << c.ask;
        EXPECT_EQ(member.bytes, *c.expect) << c.ask;
        EXPECT_EQ(member.length, c.expect->size()) << c.ask;
        EXPECT_EQ(member.crc, crc_of(*c.expect)) << c.ask;
    }
    if (upper_differs) {
        ZipMemberData member;
        EXPECT_EQ(load_zipped_file(path.c_str(), crc_upper, member), -1);
    }

    uint32_t length = 0, crc = 0;
    ASSERT_EQ(checksum_zipped_file(path.c_str(), "ABC.bin", &length, &crc), 0);
    EXPECT_EQ(length, 300u);
    EXPECT_EQ(crc, crc_of(stored));
    // crc is input as well as output: no member has this name, but the checksum passed in
    // identifies the 70000-byte one.
    crc = crc_of(deflated);
    ASSERT_EQ(checksum_zipped_file(path.c_str(), "renamed.rom", &length, &crc), 0);
    EXPECT_EQ(length, 70000u);
    // With neither name nor checksum matching, the lookup fails.
    crc = 0;
    EXPECT_EQ(checksum_zipped_file(path.c_str(), "renamed.rom", &length, &crc), -1);
}

// The stored name counts as one piece, so only the complete name finds it, still ignoring case.
TEST_F(ZipTest, BackslashIsNoSeparator)
{
    std::string path = write_zip("bs.zip", zip_build({{"dir\\x.bin", pattern(4, 0)}}).bytes);
    ZipMemberData member;
    EXPECT_EQ(load_zipped_file(path.c_str(), "x.bin", member), -1);
    EXPECT_EQ(load_zipped_file(path.c_str(), "DIR\\X.BIN", member), 0);
}

// The end record is searched for in a window at the end of the file that starts at 1024 bytes and
// doubles. With a 1300-byte comment the record begins 1322 bytes from the end, so one retry is
// needed; with 5000 it begins at 5022, beyond even the 4096 window.
TEST_F(ZipTest, EndRecordBehindLongCommentIsFound)
{
    // 1300 bytes: the doubled window passes the file's size and must be clamped to it; 5000: two retries.
    for (size_t comment_length : {1300u, 5000u}) {
        std::vector<uint8_t> data = pattern(10, 9);
        std::string path = write_zip(std::to_string(comment_length) + ".zip",
                                     zip_build({{"a.bin", data}}, std::string(comment_length, 'c')).bytes);
        ZipFile* zip = zip_open(path.c_str());
        ASSERT_NE(zip, nullptr) << comment_length;
        EXPECT_EQ(zip->zipfile_comment_length, comment_length);
        const ZipEntry* entry = zip_read_next_entry(zip);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->name, "a.bin");
        EXPECT_EQ(zip_read_next_entry(zip), nullptr);
        zip_close(zip);
    }
    std::string text = log.text();
    size_t retries = 0;
    // Stepping one past a match lets the next search find the following one. The log covers both
    // archives, hence the sum below.
    for (size_t at = 0; (at = text.find("Retry reading of zip ecd", at)) != std::string::npos; ++at)
        ++retries;
    EXPECT_EQ(retries, 1u + 3u);  // 1024 -> file; 1024 -> 2048 -> 4096 -> file
}

// Each case damages the end record or leaves it out. user_text is looked for on stdout, step in
// the log.
TEST_F(ZipTest, DamagedArchivesAreClearErrors)
{
    std::vector<uint8_t> data = pattern(200, 5);
    const ZipLayout good = zip_build({{"a.bin", data, ZipMethod::stored}});
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* user_text;
        const char* step;
    };
    std::vector<Case> cases;
    // Without a comment the end record is the last 22 bytes; 21 bytes are too few and lack the
    // first byte of its signature.
    cases.push_back({"21 bytes", std::vector<uint8_t>(good.bytes.end() - 21, good.bytes.end()),
                     "seems to be corrupt", "Reading ECD"});
    {
        // Local data and central directory remain complete; just the end record is cut off.
        std::vector<uint8_t> b(good.bytes.begin(), good.bytes.begin() + good.end_record_offset);
        cases.push_back({"no end record", b, "seems to be corrupt", "Reading ECD"});
    }
    {
        std::vector<uint8_t> b = good.bytes;
        // Offset 16 of the end record holds where the central directory starts.
        put_u32(b, good.end_record_offset + 16, uint32_t(b.size()) + 100);
        cases.push_back({"directory past the end", b, "seems to be corrupt", "central directory"});
    }
    {
        std::vector<uint8_t> b = good.bytes;
        // Offset 12 holds the directory's size. Its start stays valid, so the failure comes at
        // reading and not at locating it.
        put_u32(b, good.end_record_offset + 12, 0xfffffff0u);
        cases.push_back({"directory size past the end", b, "seems to be corrupt", "Reading central directory"});
    }
    {
        std::vector<uint8_t> b = good.bytes;
        // Offset 8 counts the entries on this disk. Saying 2 while the total at offset 10 remains
        // 1 makes the archive look like one part of several.
        put_u16(b, good.end_record_offset + 8, 2);
        cases.push_back({"spans disks", b, "not supported", "Cannot span disks"});
    }
    cases.push_back({"empty", {}, "seems to be corrupt", "Empty file"});
    for (const Case& c : cases) {
        std::string path = write_zip("bad.zip", c.bytes);
        zip_cache_forget_failures();   // each case as a load of its own: a fault is reported once per load
        testing::internal::CaptureStdout();
        EXPECT_EQ(zip_open(path.c_str()), nullptr) << c.what;
        std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("Error in zipfile " + path), std::string::npos) << c.what;
        EXPECT_NE(out.find(c.user_text), std::string::npos) << c.what << ": " << out;
        EXPECT_NE(log.text().find(c.step), std::string::npos) << c.what;
    }
}

// Patches one field of a central directory entry at a time and expects the matching result from
// zip_read_member: -1 when a position can't be reached, -2 for an unsupported feature, -3 when
// sizes and data disagree. The local headers and the data stay intact.
TEST_F(ZipTest, DamagedMembersGiveTheirResult)
{
    std::vector<uint8_t> data = pattern(5000, 2);
    const ZipLayout good = zip_build({{"s.bin", data, ZipMethod::stored}, {"d.bin", data, ZipMethod::deflated}});
    const uint32_t stored_cd = good.central_entry_offsets[0], deflated_cd = good.central_entry_offsets[1];
    struct Case {
        const char* what;
        uint32_t patch_at;
        uint32_t value;
        // Sizes and offsets are 32-bit fields, version and method 16-bit ones. A 32-bit write to
        // the latter would spill into the next field and spoil more than the case is about.
        bool wide;
        const char* member;
        int result;
        const char* step;
    } cases[] = {
        {"stored sizes differ", stored_cd + 24, 4999, true, "s.bin", -3, "Wrong uncompressed size"},
        {"local header past the end", stored_cd + 42, uint32_t(good.bytes.size()), true, "s.bin", -1, "Seeking to header"},
        {"unknown method", stored_cd + 10, 12, false, "s.bin", -2, "Compression method unsupported"},
        {"version too new", deflated_cd + 6, 0x2d, false, "d.bin", -2, "Version too new"},
        {"deflated output short", deflated_cd + 24, 6000, true, "d.bin", -3, "zip size mismatch"},
        {"deflated input short", deflated_cd + 20, 10, true, "d.bin", -3, "compressed size too small"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> b = good.bytes;
        if (c.wide)
            put_u32(b, c.patch_at, c.value);
        else
            put_u16(b, c.patch_at, c.value);
        std::string path = write_zip("m.zip", b);
        ZipFile* zip = zip_open(path.c_str());
        ASSERT_NE(zip, nullptr) << c.what;
        const ZipEntry* entry = nullptr;
        // Walks on to the wanted member; the walk ends with null if it isn't there.
        while ((entry = zip_read_next_entry(zip)) && entry->name != c.member) {
        }
        ASSERT_NE(entry, nullptr) << c.what;
        // Sized by what the patched entry claims, so 6001 bytes in the 6000 case, though the
        // member holds 5000.
        std::vector<uint8_t> out(entry->uncompressed_size + 1);
        testing::internal::CaptureStdout();
        EXPECT_EQ(zip_read_member(zip, entry, out.data()), c.result) << c.what;
        testing::internal::GetCapturedStdout();
        EXPECT_NE(log.text().find(c.step), std::string::npos) << c.what;
        zip_close(zip);
    }
}

// The central directory is untouched, so the archive opens and the member is found; the failure
// comes when its data is located. That position is the local header plus 30 bytes plus the name
// length at offset 26, here 65535, far behind the end of this small file.
TEST_F(ZipTest, LocalDataPastTheEndIsRefused)
{
    std::vector<uint8_t> data = pattern(64, 2);
    ZipLayout z = zip_build({{"s.bin", data}});
    // The local header's name length pushes the data beyond the file.
    put_u16(z.bytes, z.local_header_offsets[0] + 26, 0xffff);
    std::string path = write_zip("l.zip", z.bytes);
    ZipMemberData member;
    testing::internal::CaptureStdout();
    EXPECT_EQ(load_zipped_file(path.c_str(), "s.bin", member), -1);
    testing::internal::GetCapturedStdout();
    EXPECT_NE(log.text().find("Seeking to compressed data"), std::string::npos);
}

TEST_F(ZipTest, DirectoryEntryNameBeyondTheDirectoryStopsTheWalk)
{
    ZipLayout z = zip_build({{"a.bin", pattern(8, 1)}, {"b.bin", pattern(8, 2)}});
    // Offset 28 of a central entry is the length of its name. Patching the second entry shows that
    // the first is still delivered.
    put_u16(z.bytes, z.central_entry_offsets[1] + 28, 500);
    std::string path = write_zip("n.zip", z.bytes);
    ZipFile* zip = zip_open(path.c_str());
    ASSERT_NE(zip, nullptr);
    EXPECT_NE(zip_read_next_entry(zip), nullptr);
    testing::internal::CaptureStdout();
    // A damaged entry ends the walk with null, just like the regular end, so the message is what
    // tells the two apart.
    EXPECT_EQ(zip_read_next_entry(zip), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("seems to be corrupt"), std::string::npos);
    EXPECT_NE(log.text().find("Invalid filename length in directory"), std::string::npos);
    zip_close(zip);
}

TEST_F(ZipTest, FailedExtractionDropsTheArchiveFromTheCache)
{
    std::vector<uint8_t> data = pattern(3000, 4);
    ZipLayout z = zip_build({{"d.bin", data, ZipMethod::deflated}});
    std::vector<uint8_t> bad = z.bytes;
    // Claims one byte more than the 3000 the data inflates to, so opening succeeds and extraction
    // fails.
    put_u32(bad, z.central_entry_offsets[0] + 24, 3001);
    std::string path = write_zip("d.zip", bad);
    ZipMemberData member;
    testing::internal::CaptureStdout();
    EXPECT_EQ(load_zipped_file(path.c_str(), "d.bin", member), -1);
    testing::internal::GetCapturedStdout();
    write_file(path, z.bytes);  // a cached directory would still claim 3001 bytes
    // No zip_cache_forget_failures is needed in between: a failed member drops the archive from
    // the cache but doesn't mark it as one that can't be opened.
    ASSERT_EQ(load_zipped_file(path.c_str(), "d.bin", member), 0);
    EXPECT_EQ(member.bytes, data);
}

// Opening six archives in a cache of five closes the first. Deleting files 0 and 1 then separates
// the cases: archive 0 would have to be read from disk and fails, while archive 1 can only come
// from the cache.
TEST_F(ZipTest, CacheKeepsFiveMostRecentArchives)
{
    std::vector<std::string> paths;
    for (int i = 0; i < 6; ++i)
        paths.push_back(write_zip(std::to_string(i) + ".zip", zip_build({{"a.bin", pattern(4, uint8_t(i))}}).bytes));
    std::vector<ZipFile*> opened;
    for (const std::string& p : paths)
        opened.push_back(zip_cache_open(p.c_str()));
    fs::remove(paths[0]);
    fs::remove(paths[1]);
    testing::internal::CaptureStdout();
    EXPECT_EQ(zip_cache_open(paths[0].c_str()), nullptr);  // closed by the sixth, gone from disk
    testing::internal::GetCapturedStdout();
    // This lookup moves archive 1 to the front. From the oldest, the order was 1, 2, 3, 4, 5 and
    // is now 2, 3, 4, 5, 1.
    ZipFile* second = zip_cache_open(paths[1].c_str());
    EXPECT_EQ(second, opened[1]);  // still cached although the file is gone
    // The second is now the most recent: five more opens are needed to push it out.
    for (int i = 2; i < 6; ++i)
        EXPECT_EQ(zip_cache_open(paths[i].c_str()), opened[i]);
    EXPECT_EQ(zip_cache_open(paths[1].c_str()), second);
}

TEST_F(ZipTest, EndRecordIsSoughtOnlyWhereItCanLie)
{
    // A megabyte without a record: the window stops at the record's size plus the longest comment.
    std::string path = write_zip("zeros.zip", std::vector<uint8_t>(1 << 20, 0));
    testing::internal::CaptureStdout();
    EXPECT_EQ(zip_open(path.c_str()), nullptr);
    testing::internal::GetCapturedStdout();
    const std::string text = log.text();
    // 65557 is the 22-byte record plus the longest comment of 65535. Doubling reaches 65536, and
    // the next step is cut to 65557 instead of going on to 131072. The newline in the searched
    // text makes sure that the whole number matched.
    EXPECT_NE(text.find("Retry reading of zip ecd for 65557 bytes\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Retry reading of zip ecd for 131072 bytes\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Reading ECD (end of central directory)"), std::string::npos) << text;
}

TEST_F(ZipTest, AnArchiveWithoutEntriesOpensAndHoldsNothing)
{
    // The smallest valid archive is an end record alone: after the signature, zeros stand for no
    // entries, an empty directory and no comment. A file of no bytes at all, by contrast, is an
    // error.
    std::vector<uint8_t> record(22, 0);
    put_u32(record, 0, 0x06054b50);
    std::string path = write_zip("empty.zip", record);
    testing::internal::CaptureStdout();
    ZipFile* zip = zip_open(path.c_str());
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_NE(zip, nullptr) << out;
    EXPECT_EQ(zip_read_next_entry(zip), nullptr);
    zip_close(zip);
    ZipMemberData member;
    EXPECT_EQ(load_zipped_file(path.c_str(), "a.bin", member), -1);
}

TEST_F(ZipTest, AnArchiveThatCannotBeOpenedSaysWhy)
{
    // A directory with an archive's name exists but is not a regular file, which needs a message
    // of its own.
    fs::create_directories(dir / "folder.zip");
    struct Case {
        std::string path;
        const char* says;
    } cases[] = {
        {(dir / "absent.zip").string(), "The zipfile cannot be opened: not found\n"},
        {(dir / "folder.zip").string(), "The zipfile cannot be opened: not a regular file\n"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(zip_open(c.path.c_str()), nullptr);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(c.says), std::string::npos) << out;
        EXPECT_EQ(out.find("filesystem seems to be corrupt"), std::string::npos) << out;
    }
    // Root may read a file whatever its permission bits say, so the locked archive is opened
    // through run_unprivileged. The directory itself has to be opened up to other users, or the
    // refusal could come from there and not from the file.
    const std::string locked = write_zip("locked.zip", zip_build({{"a.bin", pattern(4, 0)}}).bytes);
    chmod(locked.c_str(), 0);
    chmod(dir.c_str(), 0755);
    const std::string out = run_unprivileged([&] {
        testing::internal::CaptureStdout();
        ZipFile* zip = zip_open(locked.c_str());
        // In the expected outcome zip is null here.
        zip_close(zip);
        return testing::internal::GetCapturedStdout();
    });
    EXPECT_NE(out.find("The zipfile cannot be opened: Permission denied\n"), std::string::npos) << out;
}

TEST_F(ZipTest, AFailedArchiveIsNotOpenedAgainUntilTheFailuresAreForgotten)
{
    std::string path = write_zip("bad.zip", std::vector<uint8_t>(100, 0));
    testing::internal::CaptureStdout();
    EXPECT_EQ(zip_cache_open(path.c_str()), nullptr);
    EXPECT_EQ(zip_cache_open(path.c_str()), nullptr);
    EXPECT_EQ(zip_cache_open(path.c_str()), nullptr);
    const std::string out = testing::internal::GetCapturedStdout();
    // First and last occurrence coincide, so three attempts don't print the message a second time.
    EXPECT_EQ(out.find("Error in zipfile"), out.rfind("Error in zipfile")) << out;
    // A valid archive now lies at the same path, which shows that the remembered failure goes by
    // the path and the file isn't looked at again.
    write_file(path, zip_build({{"a.bin", pattern(4, 0)}}).bytes);
    EXPECT_EQ(zip_cache_open(path.c_str()), nullptr);   // still remembered as failed
    zip_cache_forget_failures();
    EXPECT_NE(zip_cache_open(path.c_str()), nullptr);
}

// max_length limits the bytes delivered but not what is reported: length and crc still describe
// the whole member. A limit of 0 succeeds with no bytes, 69999 stops one short of the end, and
// 80000 gives the full 70000.
TEST_F(ZipTest, MembersAreExtractedOnlyAsFarAsAskedAndImpossibleSizesAllocateNothing)
{
    const std::vector<uint8_t> data = pattern(70000, 9);
    for (ZipMethod method : {ZipMethod::stored, ZipMethod::deflated}) {
        std::string path = write_zip("p.zip", zip_build({{"p.bin", data, method}}).bytes);
        // Both methods use the same path; without this the deflated round would work with the
        // cached directory of the stored archive.
        zip_cache_clear();
        for (uint32_t max_length : {0u, 1u, 4096u, 69999u, 70000u, 80000u}) {
            SCOPED_TRACE(max_length);
            ZipMemberData member;
            ASSERT_EQ(load_zipped_file(path.c_str(), "p.bin", member, max_length), 0);
            EXPECT_EQ(member.length, data.size());
            EXPECT_EQ(member.crc, crc_of(data));
            ASSERT_EQ(member.bytes.size(), std::min<size_t>(max_length, data.size()));
            EXPECT_TRUE(std::equal(member.bytes.begin(), member.bytes.end(), data.begin()));
        }
    }
    // A deflated member cannot grow more than 1032 times: 4 GiB from a few bytes is a damaged entry.
    ZipLayout z = zip_build({{"big.bin", pattern(100, 1), ZipMethod::deflated}});
    // The member really has 100 bytes. The claimed 4294967295 is far above 1032 times its
    // compressed size, so the load can be refused from the directory's figures alone, before any
    // memory is set aside for the output.
    put_u32(z.bytes, z.central_entry_offsets[0] + 24, 0xffffffff);
    std::string path = write_zip("bomb.zip", z.bytes);
    ZipMemberData member;
    testing::internal::CaptureStdout();
    EXPECT_EQ(load_zipped_file(path.c_str(), "big.bin", member), -1);
    testing::internal::GetCapturedStdout();
    EXPECT_NE(log.text().find("Uncompressed size impossible for the compressed size"), std::string::npos) << log.text();
}
