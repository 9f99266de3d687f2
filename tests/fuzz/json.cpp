// The tools' JSON reader: any text parses or is refused with an error, and every reader of every value
// either answers or throws JsonError.
#include "fuzz_target.h"
#include "json.h"

#include <string>

namespace {

void read_everything(const JsonValue& v, int depth)
{
    try { v.as_u32(); } catch (const JsonError&) {}
    try { v.as_int(); } catch (const JsonError&) {}
    try { v.as_bool(); } catch (const JsonError&) {}
    try { v.as_string(); } catch (const JsonError&) {}
    try { v[size_t(0)]; } catch (const JsonError&) {}
    try { v[v.size()]; } catch (const JsonError&) {}
    // No try here: looking up a name has to answer for every kind of value, as a JsonError would
    // escape the target and end the run.
    v["name"].is_null();
    // Bounds the recursion: a value at depth 64 still has its children visited, while those at 65
    // are probed and go no deeper.
    if (depth > 64)
        return;
    for (const JsonValue& item : v.items())
        read_everything(item, depth + 1);
    for (const auto& member : v.members())
        read_everything(member.second, depth + 1);
}

std::vector<uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    JsonValue doc;
    std::string error;
    if (!json_parse(std::string_view(reinterpret_cast<const char*>(data), size), doc, error)) {
        if (error.find("offset") == std::string::npos)
            fuzz_fail("a refused document names no offset");
        return 0;
    }
    read_everything(doc, 0);
    return 0;
}

std::vector<std::vector<uint8_t>> fuzz_seeds()
{
    // In the last seed 4294967296 is one more than a uint32_t can hold, -1 is below its range,
    // 1e400 overflows a double and 9.3e18 lies just past the int64_t maximum of about 9.22e18.
    return {
        bytes(R"([{"name": "4e71 [NOP] 1", "initial": {"pc": 3072, "ram": [[3072, 78], [3073, 113]], "prefetch": [20081, 0]},
                   "final": {"pc": 3074}, "cycles": 4, "ports": [[16, 1, "r"]]}])"),
        bytes(R"({"a": [1.5e3, -0, true, false, null, "\u00e9\n"], "b": {}})"),
        bytes("[4294967296, -1, 1e400, 9.3e18]"),
    };
}
