// A small JSON reader for test data (vector files): parses a whole document into a tree.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A value read as something it is not (a missing member, a number out of the type's range, an index past an
// array's end): the document does not have the shape its reader expects.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Kind kind() const { return kind_; }
    bool is_null() const { return kind_ == Kind::Null; }

    // The checked readers throw JsonError when the value is not of their kind; a null (missing) value reads
    // as false for as_bool and as "" for as_string.
    bool as_bool() const;
    double as_number() const;
    // Integral numbers within the type's range only.
    int64_t as_int() const;
    uint32_t as_u32() const;
    const std::string& as_string() const;
    const std::vector<JsonValue>& items() const { return items_; }
    const std::vector<std::pair<std::string, JsonValue>>& members() const { return members_; }

    // Member lookup; returns nullptr when absent or when this is not an object.
    const JsonValue* find(std::string_view key) const;
    // Member lookup that yields a shared null value when absent.
    const JsonValue& operator[](std::string_view key) const;
    // Array item; JsonError when this is no array or the index lies past its end.
    const JsonValue& operator[](size_t index) const;
    size_t size() const { return kind_ == Kind::Array ? items_.size() : members_.size(); }

private:
    friend class JsonParser;
    Kind kind_ = Kind::Null;
    bool boolean_ = false;
    double number_ = 0;
    std::string string_;
    std::vector<JsonValue> items_;
    std::vector<std::pair<std::string, JsonValue>> members_;
};

// Parses text; on a syntax error returns false and sets error to one line naming the offset.
bool json_parse(std::string_view text, JsonValue& out, std::string& error);
// Reads and parses a file; the error names the file.
bool json_parse_file(const std::string& path, JsonValue& out, std::string& error);
