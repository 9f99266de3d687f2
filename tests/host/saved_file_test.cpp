// Saved files (nvram, state slots, snapshots) are written under a name of their own beside their place and
// take it only when whole: no planted link, other writer or read-only old file can spoil them.
#include "host/host_options.h"
#include "osdepend.h"
#include "support/file_size_limit.h"
#include "support/log_capture.h"
#include "support/unprivileged.h"
#include "support/zip_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// What to pass to osd_fopen for one kind of saved file, and where the committed file must then
// appear.
struct SavedKind {
    const char* what;
    int kind;
    const char* game;
    const char* file;
    const char* path;   // below the test's folder
};

// Nvram has no file name of its own, so its path comes from the game alone; a state slot joins
// both, as in game-1.sta.
const SavedKind saved_kinds[] = {
    {"nvram", FILEKIND_NVRAM, "game", nullptr, "nv/game.nv"},
    {"state slot", FILEKIND_STATE, "game", "1", "sta/game-1.sta"},
    {"snapshot", FILEKIND_SCREENSHOT, "game", "shot", "snap/shot.png"},
};

// The member saved copies the global options at construction, before SetUp points them into the
// test's folder, so TearDown can put them back.
struct SavedFileTest : testing::Test {
    fs::path dir = make_temp_dir("saved");
    HostOptions saved = host_options;
    LogCapture log;
    void SetUp() override
    {
        host_options.nvram_directory = (dir / "nv").string();
        host_options.state_directory = (dir / "sta").string();
        host_options.snapshot_directory = (dir / "snap").string();
        for (const char* sub : {"nv", "sta", "snap"})
            fs::create_directories(dir / sub);
    }
    void TearDown() override
    {
        host_options = saved;
        fs::remove_all(dir);
    }
    // Opens, writes and commits; the result of the commit, or -1 when the file would not open.
    static int save(const SavedKind& k, const std::string& text)
    {
        FakeFileHandle* f = osd_fopen(k.game, k.file, k.kind, 1);
        if (!f)
            return -1;
        // The result of the write is not looked at here: a write that fails has to show in the
        // result of the commit.
        osd_fwrite(f, text.data(), uint32_t(text.size()));
        return osd_fcommit(f);
    }
    static std::string text_of(const fs::path& path)
    {
        const std::vector<uint8_t> bytes = read_file(path);
        return std::string(bytes.begin(), bytes.end());
    }
    // Sorted because a directory iterator gives no fixed order. Comparing the whole folder also
    // reveals a temporary file left behind.
    std::vector<std::string> names_in(const fs::path& folder) const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(folder))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

std::vector<uint8_t> bytes_of(const std::string& text)
{
    return std::vector<uint8_t>(text.begin(), text.end());
}

TEST_F(SavedFileTest, LinksBesideOrAtTheTargetAreNeverFollowed)
{
    for (const SavedKind& k : saved_kinds) {
        SCOPED_TRACE(k.what);
        const fs::path target = dir / k.path;
        const fs::path victim = dir / (std::string(k.what) + " victim");
        write_file(victim, bytes_of("victim"));
        // Links where a writer might put its temporary file, and a dangling one at the target itself.
        fs::path beside = target;
        // Appends to the whole name, giving shot.png.tmp; the extension is not replaced.
        beside += ".tmp";
        fs::create_symlink(victim, beside);
        const fs::path outside = dir / (std::string(k.what) + " outside");
        // The link's target does not exist. An ordinary open for writing with O_CREAT would follow
        // the link and create it there.
        fs::create_symlink(outside, target);

        FakeFileHandle* dropped = osd_fopen(k.game, k.file, k.kind, 1);
        ASSERT_NE(dropped, nullptr);
        osd_fwrite(dropped, "lost", 4);
        // Closing without osd_fcommit gives the save up.
        osd_fclose(dropped);
        EXPECT_EQ(text_of(victim), "victim") << "a save given up touches nothing";

        EXPECT_EQ(save(k, "saved"), 0);
        EXPECT_EQ(text_of(victim), "victim");
        // symlink_status looks at the name itself. With a status that follows links, the next
        // check could not tell a link to a regular file from the file that must have replaced it.
        EXPECT_FALSE(fs::exists(fs::symlink_status(outside)));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
        EXPECT_EQ(text_of(target), "saved");
    }
}

TEST_F(SavedFileTest, TwoWritersOfOnePlaceEachCommitTheirOwnBytes)
{
    for (const SavedKind& k : saved_kinds) {
        SCOPED_TRACE(k.what);
        // Both handles are open before either commits. With a shared temporary file the 3000 bytes
        // and the 10 bytes would mix; here the last commit wins with its own bytes whole.
        FakeFileHandle* first = osd_fopen(k.game, k.file, k.kind, 1);
        FakeFileHandle* second = osd_fopen(k.game, k.file, k.kind, 1);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        const std::string a(3000, 'a'), b(10, 'b');
        osd_fwrite(first, a.data(), uint32_t(a.size()));
        osd_fwrite(second, b.data(), uint32_t(b.size()));
        // The second writer commits first, so the order of the commits and not of the opens
        // decides what stays.
        EXPECT_EQ(osd_fcommit(second), 0);
        EXPECT_EQ(text_of(dir / k.path), b);
        EXPECT_EQ(osd_fcommit(first), 0);
        EXPECT_EQ(text_of(dir / k.path), a);
        EXPECT_EQ(names_in((dir / k.path).parent_path()), std::vector<std::string>{fs::path(k.path).filename()});
    }
}

TEST_F(SavedFileTest, AReplacedFileKeepsItsMode)
{
    for (const SavedKind& k : saved_kinds) {
        SCOPED_TRACE(k.what);
        const fs::path target = dir / k.path;
        write_file(target, bytes_of("old"));
        // 0640 is neither the 0600 that mkstemp gives nor the 0644 usual under a umask of 022, so
        // it must have been taken over from the old file.
        ASSERT_EQ(chmod(target.c_str(), 0640), 0);
        EXPECT_EQ(save(k, "new"), 0);
        EXPECT_EQ(text_of(target), "new");
        EXPECT_EQ(fs::status(target).permissions(), fs::perms(0640));
    }
}

TEST_F(SavedFileTest, AFileTheUserMayNotWriteIsKeptAndSaysWhy)
{
    // An unprivileged user must be able to pass through the test's folder, or the refusal could
    // come from the path instead of the file.
    ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
    for (const SavedKind& k : saved_kinds) {
        SCOPED_TRACE(k.what);
        const fs::path target = dir / k.path;
        // The folder is the user's to write in; only the old file is read-only.
        ASSERT_EQ(chmod(target.parent_path().c_str(), 0777), 0);
        write_file(target, bytes_of("old"));
        // The mode is set after the write, since a read-only file could refuse the write.
        ASSERT_EQ(chmod(target.c_str(), 0444), 0);
        // Replacing a file by rename needs write permission on the folder only, so the read-only
        // mode alone would not stop it. The refusal has to come from a check of the old file, made
        // at the open.
        const std::string result = run_unprivileged([&] {
            FakeFileHandle* f = osd_fopen(k.game, k.file, k.kind, 1);
            if (!f)
                return std::string("refused: ") + osd_fopen_failure();
            osd_fwrite(f, "new", 3);
            return std::string(osd_fcommit(f) == 0 ? "replaced" : "commit failed");
        });
        EXPECT_EQ(result, "refused: Permission denied");
        EXPECT_EQ(text_of(target), "old");
        EXPECT_EQ(fs::status(target).permissions(), fs::perms(0444));
        EXPECT_EQ(names_in(target.parent_path()), std::vector<std::string>{target.filename()});
    }
}

TEST_F(SavedFileTest, AMissingFolderIsCreatedAndADirectoryAtTheTargetIsRefused)
{
    // Neither "new" nor the folder below it exists yet, so the first save has to create two
    // levels.
    host_options.nvram_directory = (dir / "new" / "nv").string();
    host_options.state_directory = (dir / "new" / "sta").string();
    host_options.snapshot_directory = (dir / "new" / "snap").string();
    for (const SavedKind& k : saved_kinds) {
        SCOPED_TRACE(k.what);
        const fs::path target = dir / "new" / k.path;
        EXPECT_EQ(save(k, "made"), 0);
        EXPECT_EQ(text_of(target), "made");

        // An empty directory now takes the place of the file just saved. The save must fail at the
        // open, hence -1, and not only at the commit.
        fs::remove(target);
        fs::create_directory(target);
        EXPECT_EQ(save(k, "refused"), -1);
        EXPECT_STREQ(osd_fopen_failure(), "Is a directory");
        EXPECT_TRUE(fs::is_directory(target));
        EXPECT_EQ(names_in(target.parent_path()), std::vector<std::string>{target.filename()});
    }
}

TEST_F(SavedFileTest, AWriteBeyondTheFileSizeLimitFailsAndLeavesTheOldFile)
{
    for (const SavedKind& k : saved_kinds) {
        SCOPED_TRACE(k.what);
        const fs::path target = dir / k.path;
        write_file(target, bytes_of("old"));
        {
            // The limit of 4096 bytes is below the 10000 written, and it lasts for this block
            // only, so the old file is written before it applies.
            FileSizeLimit limit(4096);
            EXPECT_NE(save(k, std::string(10000, 'x')), 0);
        }
        // EXPECT_TRUE keeps a failure from printing thousands of characters.
        EXPECT_TRUE(text_of(target) == "old") << "the old file was replaced";
        EXPECT_EQ(names_in(target.parent_path()), std::vector<std::string>{target.filename()});
    }
}

TEST_F(SavedFileTest, ALinkAtASnapshotNameTakesThatName)
{
    // The link dangles, so a check that follows links would find nothing and call the name free.
    // It must count as taken.
    fs::create_symlink(dir / "nowhere.png", dir / "snap" / "shot.png");
    EXPECT_EQ(osd_file_exists("shot", FILEKIND_SCREENSHOT), 1);
    EXPECT_EQ(osd_file_exists("other", FILEKIND_SCREENSHOT), 0);
}

} // namespace
