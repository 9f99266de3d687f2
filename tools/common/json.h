// A small JSON reader for test data (vector files): parses a whole document into a tree.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Kind kind() const { return kind_; }
    bool is_null() const { return kind_ == Kind::Null; }

    bool as_bool() const { return boolean_; }
    double as_number() const { return number_; }
    int64_t as_int() const { return static_cast<int64_t>(number_); }
    uint32_t as_u32() const { return static_cast<uint32_t>(static_cast<int64_t>(number_)); }
    const std::string& as_string() const { return string_; }
    const std::vector<JsonValue>& items() const { return items_; }
    const std::vector<std::pair<std::string, JsonValue>>& members() const { return members_; }

    // Member lookup; returns nullptr when absent or when this is not an object.
    const JsonValue* find(std::string_view key) const;
    // Member lookup that yields a shared null value when absent.
    const JsonValue& operator[](std::string_view key) const;
    const JsonValue& operator[](size_t index) const { return items_[index]; }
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
