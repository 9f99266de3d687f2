/*
 * Checks the save state registry: what its signature and data size are made of, what it does with
 * duplicates and bad instance numbers, in which pass a registered function runs, and how items are
 * byte-swapped. The signature tests spell out the expected bytes with append_module and compare
 * their CRC-32 with the registry's answer. Registry and current tag are global to the process, so
 * the fixtures reset them on both sides of a test. StateRegistryFile adds a machine and a file in
 * memory, so that whole save and load passes can run.
 */
#include "state.h"

#include "machine.h"
#include "state_registry.h"
#include "support/log_capture.h"
#include "support/memory_state_file.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <utility>
#include <vector>

namespace {

class StateRegistry : public ::testing::Test {
protected:
    void SetUp() override { state_save_reset(); }
    void TearDown() override { state_save_reset(); }
};

uint32_t crc_of(const std::vector<uint8_t>& bytes)
{
    return static_cast<uint32_t>(crc32(0L, bytes.data(), static_cast<uInt>(bytes.size())));
}

void append_text(std::vector<uint8_t>& out, const char* text)
{
    for (const char* c = text; *c; c++)
        out.push_back(static_cast<uint8_t>(*c));
    // The terminating zero is part of the signature text; it keeps names apart, so that "ab" then
    // "c" differs from "a" then "bc".
    out.push_back(0);
}

// The signature text of one module whose entries all sit in one instance.
void append_module(std::vector<uint8_t>& out, const char* module, int instance,
    const std::vector<std::pair<const char*, std::pair<uint8_t, uint32_t>>>& entries)
{
    append_text(out, module);
    // Each instance number adds its byte even when nothing is registered there, so moving an entry
    // to another instance changes the text although its own bytes stay the same.
    for (int i = 0; i < STATE_INSTANCE_COUNT; i++) {
        out.push_back(static_cast<uint8_t>(i));
        if (i != instance)
            continue;
        for (const auto& [name, type_count] : entries) {
            append_text(out, name);
            out.push_back(type_count.first);
            // The count goes in as four bytes, lowest first: 3 becomes 3, 0, 0, 0. With "regs",
            // its zero and the type byte, that entry takes 5 + 1 + 4 = 10 bytes.
            for (int b = 0; b < 4; b++)
                out.push_back(static_cast<uint8_t>(type_count.second >> (8 * b)));
        }
    }
}

} // namespace

TEST_F(StateRegistry, OneEntrySignatureAndSize)
{
    uint32_t values[3] = {};
    state_save_register_uint32("cpu", 0, "regs", values, 3);
    std::vector<uint8_t> expected;
    append_module(expected, "cpu", 0, {{"regs", {5, 3}}});
    EXPECT_EQ(state_save_signature(), crc_of(expected));
    EXPECT_EQ(state_save_data_size(), 12u);
}

TEST_F(StateRegistry, ModulesAndEntriesAreSortedByName)
{
    uint8_t a[2] = {};
    int16_t b = 0;
    double c = 0;
    int d = 0;
    // Registered with z80 first and irq before enable, so the expected text below only matches if
    // the registry sorts both modules and entries itself.
    state_save_register_uint8("z80", 1, "r", a, 2);
    state_save_register_int16("cpu", 0, "irq", &b, 1);
    state_save_register_double("memory", 0, "bank", &c, 1);
    state_save_register_int("cpu", 0, "enable", &d);

    std::vector<uint8_t> expected;
    append_module(expected, "cpu", 0, {{"enable", {6, 1}}, {"irq", {2, 1}}});
    append_module(expected, "memory", 0, {{"bank", {7, 1}}});
    append_module(expected, "z80", 1, {{"r", {1, 2}}});
    EXPECT_EQ(state_save_signature(), crc_of(expected));
    EXPECT_EQ(state_save_data_size(), 4u + 2u + 8u + 2u);
}

TEST_F(StateRegistry, SignatureFollowsNameTypeAndCount)
{
    int8_t data[4] = {};
    state_save_register_int8("m", 0, "x", data, 2);
    uint32_t base = state_save_signature();

    auto signature_of = [&](auto register_one) {
        // Without this reset the base entry would still be there, and the new one would be refused
        // as its duplicate or be added beside it.
        state_save_reset();
        register_one();
        return state_save_signature();
    };
    // Same name, type and count at another address: a signature that took in pointers would differ
    // from run to run and make saved files useless.
    EXPECT_EQ(signature_of([&] { state_save_register_int8("m", 0, "x", data + 1, 2); }), base)
        << "data pointers take no part";
    EXPECT_NE(signature_of([&] { state_save_register_int8("m", 0, "y", data, 2); }), base);
    EXPECT_NE(signature_of([&] { state_save_register_uint8("m", 0, "x", reinterpret_cast<uint8_t*>(data), 2); }), base);
    EXPECT_NE(signature_of([&] { state_save_register_int8("m", 0, "x", data, 3); }), base);
    EXPECT_NE(signature_of([&] { state_save_register_int8("m", 1, "x", data, 2); }), base);
}

TEST_F(StateRegistry, DuplicateEntryKeepsTheFirstAndLogsOnce)
{
    LogCapture log;
    uint16_t first = 0, second = 0;
    state_save_register_uint16("video", 2, "scroll", &first, 1);
    // Same module, instance and name, so this one is dropped although its count differs; counted,
    // it would add 8 bytes. The next call uses instance 3 and is a separate entry, which gives 2 +
    // 2 = 4 bytes.
    state_save_register_uint16("video", 2, "scroll", &second, 4);
    state_save_register_uint16("video", 3, "scroll", &second, 1);
    EXPECT_EQ(state_save_data_size(), 4u) << "the duplicate's count must not count";
    EXPECT_EQ(log.text(), "Duplicate save state registration entry (video, 2, scroll)\n");
}

TEST_F(StateRegistry, InstanceOutsideTheTableIsDropped)
{
    LogCapture log;
    uint8_t value = 0;
    // The two calls try one number above the table and one below it; neither may add to the data
    // size.
    state_save_register_uint8("m", 25, "x", &value, 1);
    state_save_register_uint8("m", -1, "x", &value, 1);
    EXPECT_EQ(state_save_data_size(), 0u);
    EXPECT_NE(log.text().find("(m, 25, x)"), std::string::npos);
}

namespace {

void noop_function() {}

// Which pass ran which function: 's' for a pre-save run, 'l' for a post-load run, with the pass's tag.
using FunctionRun = std::pair<char, int>;
// Global because the registry takes plain function pointers, which can carry no test object; the
// fixture's SetUp clears it for each test.
std::vector<FunctionRun> function_runs;
void presave_function() { function_runs.emplace_back('s', state_current_tag); }
void postload_function() { function_runs.emplace_back('l', state_current_tag); }

// The registry's saving and loading over a file in memory, with a game to name in the header.
class StateRegistryFile : public StateRegistry {
protected:
    void SetUp() override
    {
        StateRegistry::SetUp();
        function_runs.clear();
        game_.name = "registry";
        machine_.game_definition = &game_;
        // Machine is a global pointer and machine_ dies with the fixture, so the old value is kept
        // here and put back in TearDown.
        previous_ = Machine;
        Machine = &machine_;
    }
    void TearDown() override
    {
        Machine = previous_;
        StateRegistry::TearDown();
    }
    // Saves, then loads back, running the passes of tags 0 to last_tag.
    void save_and_load(int last_tag)
    {
        state_save_save_begin(file.handle());
        for (int tag = 0; tag <= last_tag; tag++) {
            state_save_set_current_tag(tag);
            state_save_save_continue();
        }
        // A failed ASSERT leaves only this helper, not the calling test, which goes on to its own
        // checks.
        ASSERT_EQ(state_save_save_finish(), 0);
        // Loading reads from position, so it has to go back to the start before the header can be
        // found.
        file.position = 0;
        ASSERT_EQ(state_save_load_begin(file.handle()), 0);
        for (int tag = 0; tag <= last_tag; tag++) {
            state_save_set_current_tag(tag);
            state_save_load_continue();
        }
        state_save_load_finish();
        state_save_set_current_tag(0);
    }
    MemoryStateFile file;
    GameDefinition game_{};
    RunningMachine machine_{};
    RunningMachine* previous_ = nullptr;
};

} // namespace

TEST_F(StateRegistryFile, SameFunctionUnderAnotherTagRunsInEachPass)
{
    state_save_register_func_presave(presave_function);
    state_save_register_func_postload(postload_function);
    state_save_set_current_tag(1);
    state_save_register_func_presave(presave_function);
    state_save_register_func_postload(postload_function);
    state_save_set_current_tag(0);
    // Three passes run but only tags 0 and 1 have functions, so the pass of tag 2 adds no run to
    // the list.
    save_and_load(2);
    EXPECT_EQ(function_runs, (std::vector<FunctionRun>{{'s', 0}, {'s', 1}, {'l', 0}, {'l', 1}}));
}

TEST_F(StateRegistry, DuplicateFunctionUnderOneTagEndsTheProgram)
{
    // In this style the child process starts the test program afresh and runs just this test,
    // instead of going on from a fork of the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            state_save_register_func_postload(noop_function);
            state_save_register_func_postload(noop_function);
        },
        // On the terminal, not only in the log.
        ::testing::ExitedWithCode(1), "^Duplicate save state function \\(0, 0x[0-9a-f]+\\)\n$");
}

TEST_F(StateRegistryFile, ResetEmptiesTheRegistryAndTag)
{
    uint8_t before = 0x5a;
    // Tag 3 is left set on purpose. If the reset kept it, the entry registered later would belong
    // to tag 3, and the single pass of tag 0 would neither save nor load it.
    state_save_set_current_tag(3);
    state_save_register_uint8("m", 0, "before", &before, 1);
    state_save_register_func_presave(presave_function);
    state_save_reset();
    EXPECT_EQ(state_save_data_size(), 0u);

    // Registered after the reset: tag 0, so that the first pass alone saves and loads it.
    uint8_t after = 0xa5;
    state_save_register_uint8("m", 0, "after", &after, 1);
    state_save_register_func_postload(postload_function);
    EXPECT_EQ(state_save_data_size(), 1u);
    save_and_load(0);
    // An ASSERT, since the next line indexes the first data byte and needs it to exist.
    ASSERT_EQ(file.bytes.size(), STATE_HEADER_SIZE + 1);
    EXPECT_EQ(file.bytes[STATE_HEADER_SIZE], 0xa5);
    EXPECT_EQ(function_runs, (std::vector<FunctionRun>{{'l', 0}})) << "the pre-save function went with the reset";
}

TEST(StateSwap, ReversesEachItem)
{
    uint8_t words[4] = {1, 2, 3, 4};
    // The second argument counts items, not bytes: 2 items of 16 bits cover the 4 bytes.
    state_save_swap16(words, 2);
    EXPECT_EQ(std::vector<uint8_t>(words, words + 4), (std::vector<uint8_t>{2, 1, 4, 3}));
    uint8_t longs[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    state_save_swap32(longs, 2);
    EXPECT_EQ(std::vector<uint8_t>(longs, longs + 8), (std::vector<uint8_t>{4, 3, 2, 1, 8, 7, 6, 5}));
    // Works on the result of the 32-bit swap, not on 1 to 8: reversing 4, 3, 2, 1, 8, 7, 6, 5 as
    // one item gives 5, 6, 7, 8, 1, 2, 3, 4.
    state_save_swap64(longs, 1);
    EXPECT_EQ(std::vector<uint8_t>(longs, longs + 8), (std::vector<uint8_t>{5, 6, 7, 8, 1, 2, 3, 4}));
}
