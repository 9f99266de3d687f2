/*
 * Checks the JSON reader in two steps: json_parse accepts or rejects a text, and the typed readers
 * of JsonValue convert what it built or throw JsonError. Lookups are lenient about absent members,
 * which come back as null, but not about indexes past the end of an array.
 */
#include "json.h"

#include <gtest/gtest.h>

TEST(Json, ParsesVectorShapedDocument)
{
    // The raw string hands its backslashes to the parser as written. In "text" the double
    // backslash stands for one backslash, so the u0041 after it stays plain characters; in
    // "escaped" the same digits are decoded to A.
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
    // Both numbers exceed the largest signed 32-bit value, 2147483647, so they must not pass
    // through a 32-bit int.
    ASSERT_TRUE(json_parse("[4294967295, 2147483648]", doc, error));
    EXPECT_EQ(doc[0].as_u32(), 0xffffffffu);
    EXPECT_EQ(doc[1].as_u32(), 0x80000000u);
}

TEST(Json, RejectsBrokenInput)
{
    // The last two have four characters after the u, and a strtoul-style conversion would accept
    // their space or sign; each character must be a hex digit.
    const char* broken[] = {"", "[1,", "{\"a\" 1}", "[1] x", "\"open", "[tru]", "[1e]", "[\"\\u12\"]", "[\"\\u12zz\"]", "[\"\\u +1a\"]", "[\"\\u-001\"]"};
    for (const char* text : broken) {
        JsonValue doc;
        std::string error;
        EXPECT_FALSE(json_parse(text, doc, error)) << text;
        EXPECT_NE(error.find("offset"), std::string::npos) << text;
    }
}

TEST(Json, ReadersRefuseValuesOutsideTheirTypeAndIndexesPastTheEnd)
{
    JsonValue doc;
    std::string error;
    ASSERT_TRUE(json_parse(R"([4294967296, -1, 1.5, 1e300, -1e300, 9.3e18, -9.3e18, "7", null, [], {}, true])", doc,
                           error))
        << error;
    // as_u32 takes whole numbers from 0 to 2^32 - 1, as_int those that fit a signed 64-bit
    // integer: 9.3e18 just misses, since 2^63 is about 9.22e18.
    struct Case {
        size_t index;
        bool u32_ok;
        bool int_ok;
    } cases[] = {
        {0, false, true},    // 2^32
        {1, false, true},    // -1
        {2, false, false},   // not integral
        {3, false, false},   {4, false, false},   // far outside every integer type
        {5, false, false},   {6, false, false},   // just outside 64 bits
        {7, false, false},   // a string
        {8, false, false},   // null: a missing member
        {9, false, false},   {10, false, false},  {11, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const JsonValue& v = doc[c.index];
        if (c.u32_ok)
            EXPECT_NO_THROW(v.as_u32());
        else
            EXPECT_THROW(v.as_u32(), JsonError);
        if (c.int_ok)
            EXPECT_NO_THROW(v.as_int());
        else
            EXPECT_THROW(v.as_int(), JsonError);
    }
    EXPECT_EQ(doc[0].as_int(), 4294967296);
    EXPECT_EQ(doc[1].as_int(), -1);
    // The array has twelve elements, so 12 is the first index past the end.
    EXPECT_THROW(doc[12], JsonError);
    EXPECT_THROW(doc[9][0], JsonError);              // an empty array
    EXPECT_THROW(doc[0][0], JsonError);              // a number is no array
    EXPECT_THROW(doc[10]["x"][0], JsonError);        // a missing member is no array
    EXPECT_THROW(doc[0].as_string(), JsonError);
    EXPECT_THROW(doc[0].as_bool(), JsonError);
    // A missing member reads as false or as an empty string, whereas the number readers refuse
    // null, as index 8 shows.
    EXPECT_FALSE(doc[10]["x"].as_bool());
    EXPECT_EQ(doc[10]["x"].as_string(), "");
}
