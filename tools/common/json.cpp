/*
 * Parses JSON text into a tree of JsonValue nodes by recursive descent and reads the tree back
 * through checked accessors. The parser moves one position through the text: each parse function
 * takes its value from there, leaves the position just past it, and passes false up the chain at
 * the first failure. Bad text is reported by a false result and a message, while asking a value
 * for the wrong type or range throws JsonError. Looking up a missing key is no error and gives a
 * null value.
 */
#include "json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

// Searches in document order, so of two members with the same name the first is found. On anything
// but an object, null included, it returns nullptr instead of throwing.
const JsonValue* JsonValue::find(std::string_view key) const
{
    if (kind_ != Kind::Object)
        return nullptr;
    for (const auto& [name, value] : members_)
        if (name == key)
            return &value;
    return nullptr;
}

namespace {

const char* kind_name(JsonValue::Kind kind)
{
    // Indexed by the enum's value, so the order must follow JsonValue::Kind.
    static const char* const names[] = {"null", "boolean", "number", "string", "array", "object"};
    return names[static_cast<int>(kind)];
}

// The number as an integer of [low, high], if it is one.
int64_t integral_in(double number, double low, double high, const char* type)
{
    // high + 1 is a power of two, exact in a double: the comparison is exact where a cast would not be.
    if (!(number >= low && number < high + 1.0) || std::trunc(number) != number)
        throw JsonError("number " + std::to_string(number) + " is no " + type);
    // NaN makes both range comparisons false and is refused by the negation above; infinities fail
    // the range and 1.5 fails the truncation test. What is left converts exactly.
    return static_cast<int64_t>(number);
}

} // namespace

bool JsonValue::as_bool() const
{
    // Null is let through so that an absent member can be read as a boolean without a check first.
    // as_number has no such allowance and throws for it.
    if (kind_ != Kind::Bool && kind_ != Kind::Null)
        throw JsonError(std::string("expected a boolean, found a ") + kind_name(kind_));
    return boolean_;
}

double JsonValue::as_number() const
{
    if (kind_ != Kind::Number)
        throw JsonError(std::string("expected a number, found a ") + kind_name(kind_));
    return number_;
}

int64_t JsonValue::as_int() const
{
    // The upper literal rounds to 2^63 as a double and stays there when 1 is added, so the test is
    // number < 2^63. Values come from a double, so integers beyond 2^53 may already be rounded:
    // 9007199254740993 reads as 9007199254740992.
    return integral_in(as_number(), -9223372036854775808.0, 9223372036854775807.0, "64-bit integer");
}

uint32_t JsonValue::as_u32() const
{
    // 4294967295 passes because it is below 2^32; 4294967296 and -1 throw.
    return static_cast<uint32_t>(integral_in(as_number(), 0, 4294967295.0, "unsigned 32-bit integer"));
}

const std::string& JsonValue::as_string() const
{
    if (kind_ != Kind::String && kind_ != Kind::Null)
        throw JsonError(std::string("expected a string, found a ") + kind_name(kind_));
    return string_;
}

const JsonValue& JsonValue::operator[](size_t index) const
{
    if (kind_ != Kind::Array)
        throw JsonError(std::string("expected an array, found a ") + kind_name(kind_));
    // Unlike a missing key, an index past the end throws.
    if (index >= items_.size())
        throw JsonError("item " + std::to_string(index) + " of an array of " + std::to_string(items_.size()));
    return items_[index];
}

const JsonValue& JsonValue::operator[](std::string_view key) const
{
    // Static, so the returned reference stays valid. It lets lookups be chained: in v["a"]["b"]
    // with no "a", the second lookup runs on this null and gives null again.
    static const JsonValue null_value;
    const JsonValue* found = find(key);
    return found ? *found : null_value;
}

// Serves a single document, since the position and the error are never reset. It holds only a
// view, so the text must outlive it.
class JsonParser {
public:
    explicit JsonParser(std::string_view text) : text_(text) {}

    bool parse_document(JsonValue& out, std::string& error)
    {
        bool ok = parse_value(out, 0);
        skip_space();
        // Whitespace may follow the value but nothing else: "1 2" fails at offset 2.
        if (ok && pos_ != text_.size())
            ok = fail("trailing characters");
        // The caller's error string is written only on failure; the output then still holds
        // whatever was parsed up to that point.
        if (!ok)
            error = error_;
        return ok;
    }

private:
    // Bounds the recursion, and with it the stack used. The outermost value has depth 0, so depth
    // 256 is still accepted and 257 is not.
    static constexpr int max_depth = 256;

    bool fail(const char* what)
    {
        // The first message is kept. The offset is where the parser stands, which may be past the
        // offending token, as with a bad number.
        if (error_.empty())
            error_ = std::string(what) + " at offset " + std::to_string(pos_);
        return false;
    }

    void skip_space()
    {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n' || text_[pos_] == '\r' || text_[pos_] == '\t'))
            ++pos_;
    }

    bool literal(std::string_view word)
    {
        // Near the end of the text substr gives a shorter piece, which compares unequal. Only the
        // prefix is matched: in "truex" the x is left for the caller, which rejects it.
        if (text_.substr(pos_, word.size()) != word)
            return fail("bad literal");
        pos_ += word.size();
        return true;
    }

    bool parse_value(JsonValue& out, int depth)
    {
        if (depth > max_depth)
            return fail("nesting too deep");
        skip_space();
        if (pos_ >= text_.size())
            return fail("unexpected end");
        char c = text_[pos_];
        switch (c) {
        case '{': return parse_object(out, depth);
        case '[': return parse_array(out, depth);
        case '"': out.kind_ = JsonValue::Kind::String; return parse_string(out.string_);
        case 't': out.kind_ = JsonValue::Kind::Bool; out.boolean_ = true; return literal("true");
        case 'f': out.kind_ = JsonValue::Kind::Bool; out.boolean_ = false; return literal("false");
        case 'n': out.kind_ = JsonValue::Kind::Null; return literal("null");
        default: return parse_number(out);
        }
    }

    // Gathers the longest run of number characters, then requires strtod to use all of it: "1.5e3"
    // gives 1500, while "1-2" stops after the 1 and fails. The character set keeps out the words
    // and hex forms strtod would take.
    bool parse_number(JsonValue& out)
    {
        size_t start = pos_;
        while (pos_ < text_.size() && std::string_view("+-0123456789.eE").find(text_[pos_]) != std::string_view::npos)
            ++pos_;
        if (start == pos_)
            return fail("unexpected character");
        // Copied because strtod needs a terminated string, which a view does not provide.
        std::string digits(text_.substr(start, pos_ - start));
        char* end = nullptr;
        out.number_ = std::strtod(digits.c_str(), &end);
        if (end != digits.c_str() + digits.size())
            return fail("bad number");
        out.kind_ = JsonValue::Kind::Number;
        return true;
    }

    // Four hex digits reach at most 0xFFFF, so three bytes are the longest form. 0xE9 becomes C3
    // A9 and 0x20AC becomes E2 82 AC.
    static void append_utf8(std::string& s, unsigned code)
    {
        if (code < 0x80) {
            s += static_cast<char>(code);
        } else if (code < 0x800) {
            s += static_cast<char>(0xc0 | (code >> 6));
            s += static_cast<char>(0x80 | (code & 0x3f));
        } else {
            s += static_cast<char>(0xe0 | (code >> 12));
            s += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
            s += static_cast<char>(0x80 | (code & 0x3f));
        }
    }

    // Must be called with the position on the opening quote, which both callers check. It appends
    // to the output, so that has to start empty; bytes other than escapes are copied unchanged.
    bool parse_string(std::string& out)
    {
        ++pos_; // opening quote
        while (pos_ < text_.size()) {
            char c = text_[pos_++];
            if (c == '"')
                return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the last character leaves the loop and is reported as an unterminated
            // string.
            if (pos_ >= text_.size())
                break;
            char e = text_[pos_++];
            switch (e) {
            case '"': case '\\': case '/': out += e; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                // Checked first because the loop below indexes four characters ahead without
                // testing the end.
                if (pos_ + 4 > text_.size())
                    return fail("short \\u escape");
                unsigned code = 0;
                for (int i = 0; i < 4; ++i) {
                    const char h = text_[pos_ + i];
                    const int digit = h >= '0' && h <= '9' ? h - '0'
                                      : h >= 'a' && h <= 'f' ? h - 'a' + 10
                                      : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                                             : -1;
                    if (digit < 0)
                        return fail("bad \\u escape");
                    code = code << 4 | static_cast<unsigned>(digit);
                }
                pos_ += 4;
                append_utf8(out, code);
                break;
            }
            default: return fail("bad escape");
            }
        }
        return fail("unterminated string");
    }

    bool parse_array(JsonValue& out, int depth)
    {
        out.kind_ = JsonValue::Kind::Array;
        ++pos_;
        skip_space();
        // The empty array is handled apart, so the loop can demand a value each time round: in
        // "[1,]" the bracket after the comma is refused as an unexpected character.
        if (pos_ < text_.size() && text_[pos_] == ']') {
            ++pos_;
            return true;
        }
        for (;;) {
            // The item is added first and filled in place. Nested calls append to the child's own
            // lists, so the reference from back() stays valid.
            out.items_.emplace_back();
            if (!parse_value(out.items_.back(), depth + 1))
                return false;
            skip_space();
            if (pos_ < text_.size() && text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < text_.size() && text_[pos_] == ']') {
                ++pos_;
                return true;
            }
            return fail("expected , or ]");
        }
    }

    bool parse_object(JsonValue& out, int depth)
    {
        out.kind_ = JsonValue::Kind::Object;
        ++pos_;
        skip_space();
        if (pos_ < text_.size() && text_[pos_] == '}') {
            ++pos_;
            return true;
        }
        for (;;) {
            // Needed for the space after a comma. A trailing comma, as in {"a":1,}, then fails
            // here for want of a member name.
            skip_space();
            if (pos_ >= text_.size() || text_[pos_] != '"')
                return fail("expected member name");
            std::string name;
            if (!parse_string(name))
                return false;
            skip_space();
            if (pos_ >= text_.size() || text_[pos_] != ':')
                return fail("expected :");
            ++pos_;
            // Members are appended without looking for an equal name, so repeated names are all
            // kept in order.
            out.members_.emplace_back(std::move(name), JsonValue());
            if (!parse_value(out.members_.back().second, depth + 1))
                return false;
            skip_space();
            if (pos_ < text_.size() && text_[pos_] == ',') {
                ++pos_;
                continue;
            }
            if (pos_ < text_.size() && text_[pos_] == '}') {
                ++pos_;
                return true;
            }
            return fail("expected , or }");
        }
    }

    std::string_view text_;
    size_t pos_ = 0;
    std::string error_;
};

// The output is emptied first because the parse functions append to its strings, items and
// members; its old content is lost even if parsing fails.
bool json_parse(std::string_view text, JsonValue& out, std::string& error)
{
    out = JsonValue();
    return JsonParser(text).parse_document(out, error);
}

bool json_parse_file(const std::string& path, JsonValue& out, std::string& error)
{
    // Binary mode avoids newline translation, so offsets in messages match the bytes of the file.
    // An empty file opens but fails with "unexpected end at offset 0".
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open";
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string text = buffer.str();
    if (!json_parse(text, out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}
