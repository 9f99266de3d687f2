/*
 * Checks that error_log_printf reaches the file only between error_log_open and error_log_close,
 * and that calls outside that span are dropped quietly.
 */
#include "osdepend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

TEST(ErrorLog, WritesOnlyWhileOpen)
{
    // The process id keeps test runs at the same time apart.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("ovik_error_log_" + std::to_string(getpid()) + ".log");
    error_log_printf("dropped %d\n", 1);
    ASSERT_TRUE(error_log_open(path.c_str()));
    error_log_printf("cpu #%d (PC=%08X): unmapped\n", 0, 0x1234u);
    error_log_close();
    error_log_printf("dropped %d\n", 2);

    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "cpu #0 (PC=00001234): unmapped\n");
    std::filesystem::remove(path);
}
