/*
 * Checks that parse_command_line either refuses its words with one exact error line on stdout, or
 * fills the game name and two sets of global options. Each case goes through parse, which builds
 * an argv and captures what is printed. The globals are shared with other tests, so they are saved
 * first and put back last.
 */
#include "host/host_options.h"

#include "game_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Parsed {
    bool ok;
    std::string game;
    std::string output;
};

Parsed parse(std::vector<std::string> words)
{
    // The pointers lead into the strings of words, which is this function's own copy and outlives
    // the call.
    std::vector<char*> argv;
    static char program[] = "ovik";
    argv.push_back(program);
    for (std::string& w : words)
        argv.push_back(w.data());
    CommandLine cl;
    testing::internal::CaptureStdout();
    bool ok = parse_command_line(int(argv.size()), argv.data(), cl);
    return {ok, cl.game_name, testing::internal::GetCapturedStdout()};
}

} // namespace

TEST(HostOptions, CommandLineSetsOptionsOrSaysWhatIsWrong)
{
    const HostOptions saved_host = host_options;
    const GameOptions saved_core = options;
    // The word after -frames is taken as its value even when it starts with a dash, so "-3" is a
    // bad number and not an unknown option.
    struct Case {
        std::vector<std::string> words;
        bool ok;
        const char* output;
    } cases[] = {
        {{"selftest", "-frames", "-3"}, false, "error: option -frames needs a number from 0 to 2147483647, not \"-3\"\n"},
        {{"selftest", "-frames"}, false, "error: option -frames needs a value\n"},
        {{"one", "two"}, false, "error: duplicate gamename: two\n"},
        {{"-bogus"}, false, "error: unknown option: -bogus\n"},
        {{"selftest", "-frames", "12x"}, false, "error: option -frames needs a number from 0 to 2147483647, not \"12x\"\n"},
    };
    for (const Case& c : cases) {
        Parsed p = parse(c.words);
        EXPECT_EQ(p.ok, c.ok) << c.words[0];
        EXPECT_EQ(p.output, c.output) << c.words[0];
    }

    Parsed p = parse({"selftest", "-headless", "-frames", "600", "-rompath", "a;b", "-nothrottle", "-nosamples", "-flipx",
                      "-samplerate", "0", "-log"});
    EXPECT_TRUE(p.ok) << p.output;
    EXPECT_EQ(p.game, "selftest");
    EXPECT_TRUE(host_options.headless);
    EXPECT_EQ(host_options.frames, 600);
    EXPECT_EQ(host_options.rompath, "a;b");
    EXPECT_FALSE(host_options.throttle);
    EXPECT_TRUE(host_options.log);
    EXPECT_EQ(options.samples, 0);
    EXPECT_EQ(options.flipx, 1);
    EXPECT_EQ(options.samplerate, 0);
    // Empty entries are dropped: "a;;b;" gives two folders, not four.
    EXPECT_EQ(split_path_list("a;;b;"), (std::vector<std::string>{"a", "b"}));
    host_options = saved_host;
    options = saved_core;
}
