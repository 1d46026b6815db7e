/*
 * Cuts a script's text into numbered steps and reads a step's arguments from the front.
 * Script::Parse trims each line and strips its comment. An Arguments then holds what is left of
 * one step, and Drop trims again after each word, so a reader finds no leading blanks.
 */
#include "driver/script.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <utility>

namespace driver {
namespace {

constexpr const char* kBlanks = " \t\r";
constexpr std::string_view kOptionsMark = "# drive:";

std::string Trimmed(std::string text) {
    // For a text of blanks alone, npos + 1 wraps to 0 and everything is erased.
    text.erase(text.find_last_not_of(kBlanks) + 1);
    return text.erase(0, text.find_first_not_of(kBlanks));
}

std::string WithoutComment(const std::string& line) {
    if (line.starts_with('#')) return {};
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        // Quotes toggle, so a " # " inside a quoted argument stays part of it.
        quoted ^= line[i] == '"';
        if (!quoted && line.compare(i, 3, " # ") == 0) return Trimmed(line.substr(0, i));
    }
    return line;
}

} // namespace

Arguments::Arguments(std::string text) : _rest(Trimmed(std::move(text))) {}

void Arguments::Drop(size_t count) {
    _rest = Trimmed(_rest.erase(0, count));
}

bool Arguments::Take(std::string_view words) {
    // Matching runs on a copy, so a partial match consumes nothing: "until shown" against "until
    // scene" leaves both words in place.
    Arguments wanted{std::string(words)}, ahead = *this;
    while (!wanted.IsEmpty()) {
        if (ahead.IsEmpty() || ahead._rest.starts_with('"') || ahead.Word() != wanted.Word()) return false;
    }
    *this = ahead;
    return true;
}

std::string Arguments::Word() {
    if (IsEmpty()) Fail("an argument is missing");
    const bool quoted = _rest.starts_with('"');
    const size_t end = quoted ? _rest.find('"', 1) : _rest.find_first_of(kBlanks);
    if (quoted && end == _rest.npos) Fail("a closing quote is missing");
    // `quoted` counts as 0 or 1 to step over the quotes: for "a b" with its quotes, end is 4,
    // three characters are taken from index 1, and five are dropped. An unquoted last word has end
    // at npos, which takes all.
    auto word = _rest.substr(quoted, end - quoted);
    Drop(end + quoted);
    return word;
}

double Arguments::Number() {
    const auto word = Word();
    double number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // Characters left after the number, as in 2s, fail too; from_chars also accepts inf and nan,
    // hence the finite check.
    if (error != std::errc() || *end || !std::isfinite(number)) Fail("\"{}\" is not a number", word);
    return number;
}

std::string Arguments::Rest() {
    if (IsEmpty()) Fail("an argument is missing");
    return std::exchange(_rest, {});
}

std::string Arguments::Text() {
    auto text = Rest();
    if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"')) text = text.substr(1, text.size() - 2);
    for (size_t at; (at = text.find("\\n")) != text.npos;) text.replace(at, 2, "\n");
    return text;
}

Script Script::Parse(const std::string& text) {
    Script script;
    std::istringstream stream(text);
    int number = 1;
    for (std::string line; std::getline(stream, line); ++number) {
        if (number == 1 && line.starts_with(kOptionsMark)) script.options = line.substr(kOptionsMark.size());
        // Blank and comment lines yield no step but still count, so a step keeps its line number
        // in the file.
        if (auto step = WithoutComment(Trimmed(line)); !step.empty()) script.lines.push_back({number, std::move(step)});
    }
    return script;
}

} // namespace driver
