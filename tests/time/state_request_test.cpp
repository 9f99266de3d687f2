/*
 * Runs save and load requests on a fake one-CPU machine and checks what they leave in the state
 * directory, in the registered variables and in the popup message. Each test registers locals as
 * machine state, queues a request with cpu_request_state (1 saves, 2 loads, then the slot
 * character) and lets cpu_process_state_request carry it out. A save to slot 3 ends up in
 * timetest-3.sta inside the fixture's scratch directory.
 */
#include "cpuexec.h"
#include "host/host_options.h"
#include "state.h"
#include "ui_popup.h"

#include "support/file_size_limit.h"
#include "support/unprivileged.h"
#include "time/fake_machine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

class StateRequest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side apart. Tests within one process
        // share the path, so TearDown has to clear it: two tests count the directory's entries and
        // expect exactly one.
        directory_ = fs::temp_directory_path() / ("ovik_state_" + std::to_string(getpid()));
        fs::create_directories(directory_);
        previous_directory_ = host_options.state_directory;
        host_options.state_directory = directory_.string();
    }
    void TearDown() override
    {
        // The option is global and would otherwise point later tests at a removed directory.
        host_options.state_directory = previous_directory_;
        fs::remove_all(directory_);
    }
    fs::path directory_;
    std::string previous_directory_;
};

FakeMachine::BoardLayout one_cpu()
{
    FakeMachine::BoardLayout board;
    board.cpus.push_back(FakeMachine::CpuLayout{});
    return board;
}

TEST_F(StateRequest, SaveThenLoadRestoresEveryTag)
{
    FakeMachine machine(one_cpu());
    ASSERT_TRUE(machine.init());
    uint32_t board_value = 0x12345678;
    uint16_t cpu_value = 0xabcd;
    state_save_register_uint32("board", 0, "latch", &board_value, 1);
    state_save_set_current_tag(1);
    state_save_register_uint16("fake", 0, "reg", &cpu_value, 1);
    state_save_set_current_tag(0);

    cpu_request_state(1, '3');
    cpu_process_state_request();
    fs::path file = directory_ / "timetest-3.sta";
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::file_size(file), STATE_HEADER_SIZE + state_save_data_size());

    // Wiped so that the checks below pass only if the load wrote both variables, one registered
    // under tag 0 and one under tag 1.
    board_value = 0;
    cpu_value = 0;
    cpu_request_state(2, '3');
    cpu_process_state_request();
    EXPECT_EQ(board_value, 0x12345678u);
    EXPECT_EQ(cpu_value, 0xabcd);
}

TEST_F(StateRequest, UnwritableDirectoryChangesNothing)
{
    FakeMachine machine(one_cpu());
    ASSERT_TRUE(machine.init());
    uint32_t value = 7;
    state_save_register_uint32("board", 0, "latch", &value, 1);
    // A plain file where the directory should be: nothing can be created below it.
    fs::path blocker = directory_ / "blocker";
    { std::ofstream(blocker) << "x"; }
    host_options.state_directory = (blocker / "sta").string();
    cpu_request_state(1, '1');
    cpu_process_state_request();
    cpu_request_state(2, '1');
    cpu_process_state_request();
    EXPECT_EQ(value, 7u);
    // The one entry is the blocker itself, so neither request created anything beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()), 1);
}

// A file that cannot be opened yields an empty vector, which the size check in the next test turns
// into a failure.
std::vector<uint8_t> read_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(StateRequest, FailedSaveKeepsThePreviousFileAndSaysSo)
{
    FakeMachine machine(one_cpu());
    ASSERT_TRUE(machine.init());
    // 64 KiB, sixteen times the limit set below, so the second save cannot fit.
    std::vector<uint8_t> ram(0x10000, 0x11);
    state_save_register_uint8("board", 0, "ram", ram.data(), static_cast<unsigned>(ram.size()));
    cpu_request_state(1, '2');
    cpu_process_state_request();
    fs::path file = directory_ / "timetest-2.sta";
    const std::vector<uint8_t> first = read_bytes(file);
    ASSERT_EQ(first.size(), STATE_HEADER_SIZE + state_save_data_size());

    // Differs from the saved bytes, so that even a partly overwritten file would no longer equal
    // first.
    std::fill(ram.begin(), ram.end(), 0x22);
    ui_show_popup_message("%s", "");
    {
        FileSizeLimit limit(4096);
        cpu_request_state(1, '2');
        cpu_process_state_request();
    }
    EXPECT_EQ(read_bytes(file), first);
    EXPECT_STREQ(ui_popup_message_text(), "Error: State could not be saved");
    EXPECT_EQ(std::distance(fs::directory_iterator(directory_), fs::directory_iterator()), 1) << "nothing left beside it";
}

TEST_F(StateRequest, AReadOnlySlotIsKeptAndTheUserIsTold)
{
    FakeMachine machine(one_cpu());
    ASSERT_TRUE(machine.init());
    uint32_t value = 0x55aa55aa;
    state_save_register_uint32("board", 0, "latch", &value, 1);
    fs::path file = directory_ / "timetest-4.sta";
    { std::ofstream(file) << "old"; }
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    // The folder is the user's to write in; only the old file is read-only.
    ASSERT_EQ(chmod(directory_.c_str(), 0777), 0);
    ui_show_popup_message("%s", "");
    // Root ignores permission bits, so the request is made through run_unprivileged. As the
    // directory is writable, replacing the file by a rename would succeed; the save has to respect
    // the mode of the old file itself.
    const std::string popup = run_unprivileged([] {
        cpu_request_state(1, '4');
        cpu_process_state_request();
        return std::string(ui_popup_message_text());
    });
    EXPECT_EQ(popup, "Error: State could not be saved (Permission denied)");
    EXPECT_EQ(read_bytes(file), (std::vector<uint8_t>{'o', 'l', 'd'}));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0444));
}

} // namespace
