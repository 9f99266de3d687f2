/*
 * Fills host_options and the core's options from the command line. option_rows ties an option name
 * to the address of the variable it sets and to the kind that decides how the argument is read, so
 * parse_command_line has no code for single options. It walks argv once and stores values as it
 * goes: a repeated option keeps its last value, and values stored before an error remain set.
 */
#include "host/host_options.h"

#include "game_options.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

HostOptions host_options;

namespace {

enum class OptionKind { boolean, flag, integer, text };  // flag: an int switch of the core's options

struct OptionRow {
    const char* name;
    OptionKind kind;
    // The pointer has lost its type, so kind must match the variable it points to:
    // parse_command_line casts by kind alone.
    void* value;   // bool*, int* or std::string*
    int min, max;  // for integers
};

const OptionRow option_rows[] = {
    {"rompath", OptionKind::text, &host_options.rompath, 0, 0},
    {"samplepath", OptionKind::text, &host_options.samplepath, 0, 0},
    {"nvram_directory", OptionKind::text, &host_options.nvram_directory, 0, 0},
    {"state_directory", OptionKind::text, &host_options.state_directory, 0, 0},
    {"snapshot_directory", OptionKind::text, &host_options.snapshot_directory, 0, 0},
    {"log", OptionKind::boolean, &host_options.log, 0, 0},
    {"headless", OptionKind::boolean, &host_options.headless, 0, 0},
    {"throttle", OptionKind::boolean, &host_options.throttle, 0, 0},
    {"frames", OptionKind::integer, &host_options.frames, 0, INT_MAX},
    {"final_snapshot", OptionKind::boolean, &host_options.final_snapshot, 0, 0},
    {"bpp", OptionKind::integer, &options.bpp, 0, 32},
    {"samplerate", OptionKind::integer, &options.samplerate, 0, 192000},
    {"vectorwidth", OptionKind::integer, &options.vector_width, 0, 8192},
    {"vectorheight", OptionKind::integer, &options.vector_height, 0, 8192},
    {"debug", OptionKind::flag, &options.debug, 0, 0},
    {"norotate", OptionKind::flag, &options.norotate, 0, 0},
    {"ror", OptionKind::flag, &options.ror, 0, 0},
    {"rol", OptionKind::flag, &options.rol, 0, 0},
    {"flipx", OptionKind::flag, &options.flipx, 0, 0},
    {"flipy", OptionKind::flag, &options.flipy, 0, 0},
    {"samples", OptionKind::flag, &options.samples, 0, 0},
    {"cheat", OptionKind::flag, &options.cheat, 0, 0},
};

bool parse_int(const char* text, int min, int max, int& out)
{
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    // Refuses text without digits (end == text), trailing characters as in "60x", and values
    // outside min to max. The range is checked while v is still a long, so the cast to int loses
    // nothing; out is untouched on failure.
    if (errno != 0 || end == text || *end != '\0' || v < min || v > max)
        return false;
    out = int(v);
    return true;
}

} // namespace

bool parse_command_line(int argc, char** argv, CommandLine& out)
{
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (arg[0] != '-') {
            if (!out.game_name.empty()) {
                std::printf("error: duplicate gamename: %s\n", arg);
                return false;
            }
            out.game_name = arg;
            continue;
        }
        const char* name = arg + 1;
        // Switches can be negated with a "no" prefix: "-nothrottle" leaves "throttle" here and
        // stores false. The full name is compared too, because "norotate" is itself a row:
        // "-norotate" matches it whole and stores 1.
        const char* positive = std::strncmp(name, "no", 2) == 0 ? name + 2 : nullptr;
        const OptionRow* row = nullptr;
        bool on = true;
        for (const OptionRow& r : option_rows) {
            bool is_switch = r.kind == OptionKind::boolean || r.kind == OptionKind::flag;
            if (std::strcmp(name, r.name) == 0 || (is_switch && positive && std::strcmp(positive, r.name) == 0)) {
                row = &r;
                on = std::strcmp(name, r.name) == 0;
                break;
            }
        }
        if (!row) {
            std::printf("error: unknown option: %s\n", arg);
            return false;
        }
        switch (row->kind) {
        case OptionKind::boolean:
            *static_cast<bool*>(row->value) = on;
            // Goes on to the next argument of the outer loop; only kinds that take a value get
            // past the switch.
            continue;
        case OptionKind::flag:
            *static_cast<int*>(row->value) = on ? 1 : 0;
            continue;
        case OptionKind::integer:
        case OptionKind::text:
            break;
        }
        if (i + 1 >= argc) {
            std::printf("error: option -%s needs a value\n", row->name);
            return false;
        }
        // Advancing i consumes the value, so it is not read again as a game name or option.
        const char* value = argv[++i];
        if (row->kind == OptionKind::text)
            *static_cast<std::string*>(row->value) = value;
        else if (!parse_int(value, row->min, row->max, *static_cast<int*>(row->value))) {
            std::printf("error: option -%s needs a number from %d to %d, not \"%s\"\n", row->name, row->min,
                        row->max, value);
            return false;
        }
    }
    return true;
}

std::vector<std::string> split_path_list(const std::string& list)
{
    std::vector<std::string> parts;
    size_t start = 0;
    // The last entry has no ';' after it, so the end of the list closes it. "a;;b;" yields "a" and
    // "b": the empty stretches have end == start and are skipped.
    while (start <= list.size()) {
        size_t end = list.find(';', start);
        if (end == std::string::npos)
            end = list.size();
        if (end > start)
            parts.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}
