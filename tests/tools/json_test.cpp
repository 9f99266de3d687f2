#include "json.h"

#include <gtest/gtest.h>

TEST(Json, ParsesVectorShapedDocument)
{
    JsonValue doc;
    std::string error;
    ASSERT_TRUE(json_parse(R"([{"name": "4e71 [NOP] 1", "initial": {"pc": 3072, "ram": [[3072, 78], [3073, 113]],
        "prefetch": [20081, 0]}, "address_error": true, "cycles": 4, "text": "a\"b\\u0041",
        "escaped": "\u0041\u00e9\u20ac"}])", doc, error)) << error;
    ASSERT_EQ(doc.kind(), JsonValue::Kind::Array);
    const JsonValue& test = doc[0];
    EXPECT_EQ(test["name"].as_string(), "4e71 [NOP] 1");
    EXPECT_EQ(test["initial"]["pc"].as_u32(), 3072u);
    EXPECT_EQ(test["initial"]["ram"][1][1].as_int(), 113);
    EXPECT_TRUE(test["address_error"].as_bool());
    EXPECT_EQ(test["text"].as_string(), "a\"b\\u0041");
    EXPECT_EQ(test["escaped"].as_string(), "A\xc3\xa9\xe2\x82\xac");   // one, two and three UTF-8 bytes
    EXPECT_TRUE(test["missing"].is_null());
    EXPECT_EQ(test.find("missing"), nullptr);
}

TEST(Json, LargeUnsignedValuesSurvive)
{
    JsonValue doc;
    std::string error;
    ASSERT_TRUE(json_parse("[4294967295, 2147483648]", doc, error));
    EXPECT_EQ(doc[0].as_u32(), 0xffffffffu);
    EXPECT_EQ(doc[1].as_u32(), 0x80000000u);
}

TEST(Json, RejectsBrokenInput)
{
    const char* broken[] = {"", "[1,", "{\"a\" 1}", "[1] x", "\"open", "[tru]", "[1e]", "[\"\\u12\"]", "[\"\\u12zz\"]", "[\"\\u +1a\"]", "[\"\\u-001\"]"};
    for (const char* text : broken) {
        JsonValue doc;
        std::string error;
        EXPECT_FALSE(json_parse(text, doc, error)) << text;
        EXPECT_NE(error.find("offset"), std::string::npos) << text;
    }
}
