// Names for the cases of parameterised tests, so that the test list says which case ran.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

// The letters and digits of text, every other run of characters made one '_' (none at either end).
inline std::string test_name_piece(std::string_view text)
{
    std::string name;
    bool gap = false;
    for (unsigned char ch : text) {
        if (!std::isalnum(ch)) {
            gap = true;
            continue;
        }
        if (gap && !name.empty()) name += '_';
        gap = false;
        name += char(ch);
    }
    return name;
}

// A name generator for INSTANTIATE_TEST_SUITE_P: each case is named for the text in its member Field.
template <auto Field> struct NamedBy {
    template <class Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const
    {
        return test_name_piece(info.param.*Field);
    }
};
