/*
 * Turns a typed game name into positions in the null-terminated list: one exact match ignoring
 * case, or the nearest names by edit distance. Both searches skip entries that is_game rejects,
 * yet return indexes into the full list, so a caller can use them on it directly.
 */
#include "host/game_lookup.h"

#include "machine.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

bool is_game(const GameDefinition* g)
{
    return !(g->flags & GAMEFLAG_NOT_A_DRIVER) && g->name;
}

std::string lower(const char* s)
{
    std::string out(s);
    for (char& c : out)
        c = char(std::tolower((unsigned char)c));
    return out;
}

// Edits (insert, delete, replace) from one word to the other.
int edit_distance(const std::string& a, const std::string& b)
{
    // One row is enough for the whole table: until it is overwritten, row[j] holds the cost for
    // one letter less of a, and diagonal saves the old row[j - 1]. "pac" to "pang" gives 2: one
    // replacement, one insertion.
    std::vector<int> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = int(j);
    for (size_t i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (size_t j = 1; j <= b.size(); ++j) {
            int above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

int game_find(const GameDefinition* const* list, const char* name)
{
    const std::string wanted = lower(name);
    for (int i = 0; list[i]; ++i)
        if (is_game(list[i]) && lower(list[i]->name) == wanted)
            return i;
    return -1;
}

std::vector<int> game_closest(const GameDefinition* const* list, const char* name, int count)
{
    const std::string wanted = lower(name);
    std::vector<std::pair<int, int>> scored;   // distance, index
    for (int i = 0; list[i]; ++i)
        if (is_game(list[i]))
            scored.push_back({edit_distance(wanted, lower(list[i]->name)), i});
    // Stable, so names at equal distance stay in list order.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> out;
    for (size_t i = 0; i < scored.size() && int(i) < count; ++i)
        out.push_back(scored[i].second);
    return out;
}
