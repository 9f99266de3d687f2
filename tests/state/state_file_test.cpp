/*
 * Checks the save file as a whole: header layout, order of the data, refusals, warnings, byte
 * swapping and the functions run around a save or load. The fixture registers the members of
 * items_ by address, so saving reads them and loading writes into them. A typical test saves into
 * memory, refills items_ with another seed or alters the file's bytes, loads, and looks at items_
 * and the popup text. Both directions go through passes, which runs tags 0 to 2, because an entry
 * is only handled in the pass of its own tag.
 */
#include "machine.h"
#include "state.h"
#include "support/case_name.h"
#include "support/memory_state_file.h"
#include "support/state_items.h"
#include "ui_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

class StateFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state_save_reset();
        game_.name = "sfiii3nr1x"; // 10 characters: the name field holds it without a terminator
        machine_.game_definition = &game_;
        // A rate other than 0 means sound is on, which leaves the flags byte of the header at 0.
        machine_.sound_sample_rate = 44100;
        previous_ = Machine;
        Machine = &machine_;
        items_.fill(1);
        // The registry now refers to items_ itself, so a test changes the saved state simply by
        // refilling items_.
        register_state_items(items_);
    }
    void TearDown() override
    {
        // Drops the registrations before the fixture and the items_ they refer to are destroyed.
        state_save_reset();
        Machine = previous_;
    }

    template <typename Pass>
    static void passes(Pass pass)
    {
        for (int tag = 0; tag <= 2; tag++) {
            state_save_set_current_tag(tag);
            pass();
        }
        // Back to tag 0, so that whatever a test registers afterwards does not land under tag 2.
        state_save_set_current_tag(0);
    }

    MemoryStateFile save()
    {
        MemoryStateFile file;
        state_save_save_begin(file.handle());
        passes(state_save_save_continue);
        state_save_save_finish();
        return file;
    }

    int load(MemoryStateFile& file)
    {
        file.position = 0;
        // A refused file ends here: no pass runs and load_finish is not called, so 1 means that
        // only load_begin has seen the file.
        if (state_save_load_begin(file.handle()) != 0)
            return 1;
        passes(state_save_load_continue);
        state_save_load_finish();
        return 0;
    }

    GameDefinition game_{};
    RunningMachine machine_{};
    RunningMachine* previous_ = nullptr;
    Items items_{};
};

TEST_F(StateFileTest, SaveAndLoadGiveEqualState)
{
    Items saved = items_;
    MemoryStateFile file = save();
    EXPECT_EQ(file.bytes.size(), STATE_HEADER_SIZE + state_save_data_size());
    // One term per registered item; they add up to 49 bytes, which with the 24-byte header gives
    // the 73 bytes the refusal messages expect.
    EXPECT_EQ(state_save_data_size(), 2u + 3 + 4 + 2 + 4 + 8 + 4 + 16 + 2 + 4);
    // Another seed than the saved one, so that equality below can only come from the file.
    items_.fill(7);
    ASSERT_EQ(load(file), 0);
    EXPECT_TRUE(items_ == saved);
}

TEST_F(StateFileTest, HeaderLayout)
{
    MemoryStateFile file = save();
    ASSERT_GE(file.bytes.size(), STATE_HEADER_SIZE);
    // The header is 8 bytes of magic, the version at 8, the flags at 9, the game name at 10 to 19
    // and the signature, lowest byte first, at 20 to 23.
    EXPECT_EQ(std::string(file.bytes.begin(), file.bytes.begin() + 8), "OVIKSAVE");
    EXPECT_EQ(file.bytes[8], 1);
    EXPECT_EQ(file.bytes[9], 0);
    EXPECT_EQ(std::string(file.bytes.begin() + 10, file.bytes.begin() + 20), "sfiii3nr1x");
    uint32_t signature = state_save_signature();
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(file.bytes[20 + i], static_cast<uint8_t>(signature >> (8 * i)));
}

TEST_F(StateFileTest, EntriesLieInRegistryOrderAndHostIntsLittleEndian)
{
    MemoryStateFile file = save();
    // "extra" sorts before "m68000", "main" and "z80"; its instance 0 holds "int" before "u32".
    const uint8_t* data = file.bytes.data() + STATE_HEADER_SIZE;
    uint32_t host_int = static_cast<uint32_t>(items_.host_int);
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(data[i], static_cast<uint8_t>(host_int >> (8 * i)));
    // Unlike the host int, these items are compared with their bytes as they lie in memory: the
    // file keeps the order of the saving machine.
    EXPECT_EQ(std::memcmp(data + 4, items_.u32, 8), 0);
    // The CPU-tagged z80 entry comes last.
    EXPECT_EQ(std::memcmp(file.bytes.data() + file.bytes.size() - 2, &items_.cpu_reg, 2), 0);
}

TEST_F(StateFileTest, ShortGameNameIsZeroFilled)
{
    // The name is read when saving begins, so a change after SetUp still reaches the header.
    game_.name = "ssf2";
    MemoryStateFile file = save();
    EXPECT_EQ(std::vector<uint8_t>(file.bytes.begin() + 10, file.bytes.begin() + 20),
        (std::vector<uint8_t>{'s', 's', 'f', '2', 0, 0, 0, 0, 0, 0}));
}

struct RefusalCase {
    const char* name;
    // Edits the bytes of a good save in place, before it is loaded.
    std::function<void(std::vector<uint8_t>&)> damage;
    const char* message;
};

void PrintTo(const RefusalCase& refusal, std::ostream* out)
{
    *out << refusal.name;
}

class StateFileRefusal : public StateFileTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(StateFileRefusal, IsRefusedWithAMessageAndChangesNothing)
{
    MemoryStateFile file = save();
    GetParam().damage(file.bytes);
    // Refilled after the save, so that even a partly loaded file would show as a difference from
    // before.
    items_.fill(9);
    Items before = items_;
    EXPECT_EQ(load(file), 1);
    EXPECT_TRUE(items_ == before);
    EXPECT_STREQ(ui_popup_message_text(), GetParam().message);
}

// The cases also fix the order of the checks: an empty file is reported for its magic, not its
// size, while 16 bytes with good magic and version are reported for their size.
const RefusalCase refusal_cases[] = {
    {"Empty", [](std::vector<uint8_t>& b) { b.clear(); }, "Error: This is not a ovik save file"},
    {"ForeignMagic", [](std::vector<uint8_t>& b) { b[4] = 'X'; }, "Error: This is not a ovik save file"},
    {"TruncatedHeader", [](std::vector<uint8_t>& b) { b.resize(16); },
        "Error: Wrong size of save file (16 bytes, 73 expected)"},
    {"TruncatedData", [](std::vector<uint8_t>& b) { b.pop_back(); },
        "Error: Wrong size of save file (72 bytes, 73 expected)"},
    {"Version2", [](std::vector<uint8_t>& b) { b[8] = 2; }, "Error: Wrong version in save file (2, 1 expected)"},
};

INSTANTIATE_TEST_SUITE_P(State, StateFileRefusal, ::testing::ValuesIn(refusal_cases), NamedBy<&RefusalCase::name>());

TEST_F(StateFileTest, SignatureMismatchNamesBothSignatures)
{
    MemoryStateFile file = save();
    // Byte 20 is the lowest byte of the stored signature, so flipping its bits makes the file's
    // value expected ^ 0xff.
    file.bytes[20] ^= 0xff;
    uint32_t expected = state_save_signature();
    char message[128];
    std::snprintf(message, sizeof(message), "Error: Incompatible save file (signature %08x, expected %08x)",
        expected ^ 0xffu, expected);
    EXPECT_EQ(load(file), 1);
    EXPECT_STREQ(ui_popup_message_text(), message);
}

TEST_F(StateFileTest, EntryOfAnotherSizeIsRefused)
{
    MemoryStateFile file = save();
    state_save_reset();
    uint16_t wider[3] = {};
    // The registry now needs only 24 + 6 = 30 bytes and the file has 73, so its length cannot be
    // the reason for the refusal; the entry's count differs.
    state_save_register_uint16("main", 1, "u16", wider, 3);
    items_.fill(9);
    EXPECT_EQ(load(file), 1);
    EXPECT_EQ(wider[1], 0) << "never read past the file";
}

TEST_F(StateFileTest, BytesPastTheItemsAreIgnored)
{
    MemoryStateFile file = save();
    Items saved = items_;
    file.bytes.push_back(0x5a);
    items_.fill(9);
    EXPECT_EQ(load(file), 0);
    EXPECT_TRUE(items_ == saved);
}

struct ShortWriteCase {
    const char* name;
    size_t kept_of_each_write; // bytes the file takes of every write
};

class StateFileShortWrite : public StateFileTest, public ::testing::WithParamInterface<ShortWriteCase> {};

TEST_P(StateFileShortWrite, IsReportedToTheCaller)
{
    // Static, because the write function below must be a lambda without captures to become a plain
    // function pointer, and such a lambda can still use a static local.
    static size_t kept;
    kept = GetParam().kept_of_each_write;
    // The members are context, size, read and write. Only write matters here: it claims at most
    // kept bytes, so a write of 73 bytes with kept 36 returns 36.
    StateFile file{nullptr, [](void*) { return uint64_t{0}; }, [](void*, void*, size_t) { return size_t{0}; },
        [](void*, const void*, size_t length) { return std::min(length, kept); }};
    state_save_save_begin(file);
    passes(state_save_save_continue);
    EXPECT_NE(state_save_save_finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(State, StateFileShortWrite,
    ::testing::Values(ShortWriteCase{"Nothing", 0}, ShortWriteCase{"Half", 36}),
    NamedBy<&ShortWriteCase::name>());

TEST_F(StateFileTest, CompleteWriteIsReportedAsDone)
{
    MemoryStateFile file;
    state_save_save_begin(file.handle());
    passes(state_save_save_continue);
    EXPECT_EQ(state_save_save_finish(), 0);
}

TEST_F(StateFileTest, FileOfAnotherGameWithTheSameItemsLoads)
{
    MemoryStateFile file = save();
    // Changed after the save, so the file bears another name than the running game; the name takes
    // no part in the signature and does not block loading.
    game_.name = "other";
    items_.fill(3);
    EXPECT_EQ(load(file), 0);
}

TEST_F(StateFileTest, SoundFlagMismatchWarnsAndLoads)
{
    machine_.sound_sample_rate = 0;
    MemoryStateFile file = save();
    // Compared whole, not masked: no other flag may be set in a file saved on this machine.
    EXPECT_EQ(file.bytes[9], STATE_FLAG_SOUND_OFF);
    machine_.sound_sample_rate = 22050;
    EXPECT_EQ(load(file), 0);
    EXPECT_STREQ(ui_popup_message_text(),
        "Warning: Game was saved with sound off, but sound is on.  Result may be interesting.");

    machine_.sound_sample_rate = 22050;
    MemoryStateFile with_sound = save();
    machine_.sound_sample_rate = 0;
    EXPECT_EQ(load(with_sound), 0);
    EXPECT_STREQ(ui_popup_message_text(),
        "Warning: Game was saved with sound on, but sound is off.  Result may be interesting.");
}

TEST_F(StateFileTest, SwappedFileIsByteReversedOnLoadExceptHostInts)
{
    Items saved = items_;
    MemoryStateFile file = save();
    // Only the flag changes, not the data. The loader therefore reverses items that were in the
    // right order, and the test can predict the result.
    file.bytes[9] |= STATE_FLAG_SWAPPED;
    items_.fill(5);
    ASSERT_EQ(load(file), 0);
    EXPECT_EQ(std::memcmp(items_.i8, saved.i8, 2), 0);
    EXPECT_EQ(std::memcmp(items_.u8, saved.u8, 3), 0);
    EXPECT_EQ(items_.u16, static_cast<uint16_t>((saved.u16 >> 8) | (saved.u16 << 8)));
    // The sum is 0x05030201, the byte reverse of the saved 0x01020305.
    EXPECT_EQ(items_.u32[0], 0x04030201u + 0x01000000u);
    // Host ints are stored lowest byte first whatever the machine, so the flag must leave them
    // alone.
    EXPECT_EQ(items_.host_int, saved.host_int);
    double reversed = saved.real[0];
    state_save_swap64(&reversed, 1);
    // Compared as bytes, since a reversed double may be a NaN, which is unequal even to itself.
    EXPECT_EQ(std::memcmp(&items_.real[0], &reversed, 8), 0);
}

// The registered functions are plain pointers without context, so they note their runs in this
// global list.
std::vector<std::string> calls;

void presave_a() { calls.push_back("presave a"); }
void presave_b() { calls.push_back("presave b"); }
void postload_cpu() { calls.push_back("postload cpu"); }

TEST_F(StateFileTest, FunctionsRunInTheirTagsPassNewestFirst)
{
    calls.clear();
    state_save_register_func_presave(presave_a);
    state_save_register_func_presave(presave_b);
    state_save_set_current_tag(2);
    state_save_register_func_postload(postload_cpu);
    state_save_set_current_tag(0);
    MemoryStateFile file = save();
    // b was registered after a and runs first. The post-load function is missing, as saving runs
    // only the pre-save ones.
    EXPECT_EQ(calls, (std::vector<std::string>{"presave b", "presave a"}));
    calls.clear();
    ASSERT_EQ(load(file), 0);
    EXPECT_EQ(calls, std::vector<std::string>{"postload cpu"});
}

} // namespace
