#include "osdepend.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

TEST(ErrorLog, WritesOnlyWhileOpen)
{
    const char* path = "error_log_test.log";
    error_log_printf("dropped %d\n", 1);
    ASSERT_TRUE(error_log_open(path));
    error_log_printf("cpu #%d (PC=%08X): unmapped\n", 0, 0x1234u);
    error_log_close();
    error_log_printf("dropped %d\n", 2);

    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "cpu #0 (PC=00001234): unmapped\n");
    std::remove(path);
}
