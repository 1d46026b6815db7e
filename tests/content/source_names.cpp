/*
 * Scans C++ text for string literals that may name content, and matches such names against a known
 * set. NamesIn draws tokens one by one and keeps a stack with one entry per open parenthesis, so
 * that a literal is judged by the call it stands in, or by its looks where that call says nothing.
 * Constants are noted as they go by, so a definition has to precede its use in the same text.
 * Tokens are views into the source, while the returned names are copies.
 */
#include "content/source_names.h"

#include <map>

#include <fnmatch.h>

namespace test {
namespace {

using Kind = SourceName::Kind;

const std::map<std::string_view, Kind> kCalls = {
    {"SetAnimation", Kind::Animation},     {"AddAnimation", Kind::Animation}, {"RandomAnimation", Kind::Animation},
    {"GetAnimationTime", Kind::Animation}, {"SetAnimationSkin", Kind::Skin},  {"SetSkin", Kind::Skin},
};

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// "Kit/panel" is a path; a space, dot or colon, as in "Kit/panel.png", makes it Other.
Kind KindByLooks(std::string_view text) {
    if (LooksLikeTextKey(text)) return Kind::TextKey;
    const bool isPath = text.find('/') != text.npos && text.find_first_of(" .:") == text.npos;
    return isPath ? Kind::Path : Kind::Other;
}

// Splits C++ into words, literals with their quotes, and single signs. Comments and directives are left out.
class Tokens {
public:
    explicit Tokens(std::string_view source) : _rest(source) {}

    // Empty at the end.
    std::string_view Next() {
        while (!_rest.empty()) {
            // Decided before the token is cut off, while `_rest` still begins with it.
            const bool skipped = std::isspace(static_cast<unsigned char>(_rest[0])) || _rest.starts_with("//") ||
                                 _rest.starts_with("/*") || _rest.starts_with('#') || _rest.starts_with("R\"(");
            const std::string_view token = _rest.substr(0, Length());
            _rest.remove_prefix(token.size());
            // Counted after the cut, so that skipped comments and directives still move the line
            // on.
            line += int(std::count(token.begin(), token.end(), '\n'));
            if (!skipped) return token;
        }
        return {};
    }

    int line = 1;

private:
    // Without an end mark the result exceeds the text, and `substr` cuts it back to what is left.
    std::size_t Through(std::string_view end) const { return std::min(_rest.find(end), _rest.size()) + end.size(); }

    std::size_t Length() const {
        if (_rest.starts_with("//") || _rest.starts_with('#')) return Through("\n");
        if (_rest.starts_with("/*")) return Through("*/");
        if (_rest.starts_with("R\"(")) return Through(")\"");
        std::size_t length = 1;
        if (_rest[0] == '"' || _rest[0] == '\'') {
            while (length < _rest.size() && _rest[length] != _rest[0]) length += _rest[length] == '\\' ? 2 : 1;
            return length + 1;
        }
        const bool isNumber = std::isdigit(static_cast<unsigned char>(_rest[0]));
        // The quote in 1'000 belongs to the number; it must not open a character literal.
        const auto continues = [&](char c) { return IsWordCharacter(c) || (isNumber && c == '\''); };
        while (IsWordCharacter(_rest[0]) && length < _rest.size() && continues(_rest[length])) ++length;
        return length;
    }

    std::string_view _rest;
};

} // namespace

bool LooksLikeTextKey(std::string_view text) {
    // The first test also guards `text[0]` against an empty text. Two characters must precede the
    // underscore: "OK_B" passes, "A_B" does not.
    return text.find('_') != text.npos && text[0] >= 'A' && text[0] <= 'Z' && text.find('_') > 1 &&
           text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_{}") == text.npos;
}

std::vector<SourceName> NamesIn(std::string_view source) {
    std::vector<SourceName> names;
    std::map<std::string_view, std::string> constants;
    std::vector<Kind> calls{Kind::Other}; // what the literals are for, in each open parenthesis
    std::string_view previous, beforePrevious;

    Tokens tokens(source);
    for (std::string_view token; !(token = tokens.Next()).empty(); beforePrevious = std::exchange(previous, token)) {
        if (token == "(") {
            const auto call = kCalls.find(previous);
            // A `format` call inherits its surroundings, so in SetSkin(format("Star_{}", n)) the
            // literal is still a skin.
            calls.push_back(call != kCalls.end() ? call->second : previous == "format" ? calls.back() : Kind::Other);
        } else if (token == ")" && calls.size() > 1) {
            calls.pop_back();
        } else if (token[0] == '"') {
            const std::string text(token.substr(1, token.size() - 2));
            const bool isArgument = calls.back() != Kind::Other && previous != "=" && !text.empty();
            names.push_back({isArgument ? calls.back() : KindByLooks(text), text, tokens.line});
            // A comparison is not taken for a definition: == arrives as two signs, so the token
            // before the last is "=" and not the name.
            if (previous == "=" && beforePrevious.starts_with('k')) constants[beforePrevious] = text;
        } else if (calls.back() != Kind::Other && previous != "=" && constants.contains(token)) {
            names.push_back({calls.back(), constants[token], tokens.line});
        }
    }
    return names;
}

bool Resolves(std::string_view name, const std::set<std::string>& known) {
    std::string pattern(name);
    if (known.contains(pattern)) return true;
    for (std::size_t open; (open = pattern.find('{')) != pattern.npos;) {
        // "Star_{0}" becomes "Star_*"; an unclosed brace swallows the rest.
        pattern.replace(open, std::min(pattern.find('}', open), pattern.size()) - open + 1, "*");
    }
    if (pattern.ends_with('_') || pattern.ends_with('/')) pattern += '*';
    // A plain name that was not found leaves the pattern unchanged and fails here. `fnmatch`
    // returns 0 for a match.
    return pattern != name && std::ranges::any_of(known, [&](const std::string& entry) {
               return !fnmatch(pattern.c_str(), entry.c_str(), 0);
           });
}

} // namespace test
