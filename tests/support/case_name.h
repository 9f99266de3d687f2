// Names for the cases of parameterised tests, so that the test list says which case ran.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

// The letters and digits of text, every other run of characters made one '_' (none at either end); the
// postincrement "+" and the predecrement "-(" of an operand become the words "postinc" and "predec".
inline std::string test_name_piece(std::string_view text)
{
    std::string name;
    bool gap = false;
    auto word = [&](std::string_view w) {
        if (gap && !name.empty()) name += '_';
        gap = true;
        name += w;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char ch = text[i];
        if (ch == '+') {
            gap = true;
            word("postinc");
        } else if (ch == '-' && i + 1 < text.size() && text[i + 1] == '(') {
            gap = true;
            word("predec");
        } else if (std::isalnum(ch)) {
            if (gap && !name.empty()) name += '_';
            gap = false;
            name += char(ch);
        } else {
            gap = true;
        }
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
