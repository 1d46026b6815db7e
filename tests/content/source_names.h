// Finds the names of content in the game's C++ sources, also those on paths that no test runs.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace test {

struct SourceName {
    enum class Kind {
        TextKey,   // looks like BUTTON_OK
        Path,      // looks like Kit/panel
        Animation, // is handed to a call that plays one
        Skin,
        Other,
    };

    Kind kind;
    std::string text;
    int line;
};

// Every string literal; one that a constant holds comes again wherever that constant names an animation or a skin.
std::vector<SourceName> NamesIn(std::string_view source);

bool LooksLikeTextKey(std::string_view text);

// Whether `name` is among `known`. It may be a format ("Star_{0}") or a stem that a number completes ("TIP_").
bool Resolves(std::string_view name, const std::set<std::string>& known);

} // namespace test
