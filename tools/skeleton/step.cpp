/*
 * Reads the small language of a skeleton's strings. Step::Parse cuts a text into steps but leaves
 * their words as text, while Copy turns a text into the value for one copy, by its index or by a
 * repeatable chance. Split does the cutting for both, and malformed numbers or colours throw
 * through Fail.
 */
#include "skeleton/step.h"

#include <charconv>
#include <cmath>
#include <random>

namespace skeleton {
namespace {

float ParseNumber(std::string_view text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // from_chars stops at the first character it cannot use, so the end check refuses "12px". It
    // also accepts "inf" and "nan", hence the finite check.
    if (error != std::errc() || end != text.end() || !std::isfinite(value)) Fail("\"{}\" is not a number", text);
    return value;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
        const std::size_t first = piece.find_first_not_of(' ');
        if (first != piece.npos) pieces.emplace_back(piece.substr(first, piece.find_last_not_of(' ') + 1 - first));
    }
    return pieces;
}

std::array<float, 4> ParseColor(std::string_view text) {
    std::uint32_t rgba = 0;
    const bool fits = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    if (!fits || std::from_chars(text.begin() + 1, text.end(), rgba, 16).ptr != text.end()) {
        Fail("\"{}\" is not a colour such as #FFC845", text);
    }
    // Makes room for an opaque alpha: FFC845 becomes FFC845FF.
    if (text.size() == 7) rgba = rgba << 8 | 255;
    const auto channel = [&](int shift) { return float(rgba >> shift & 255) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

std::string Copy::Choose(std::string_view text) const {
    const auto choices = Split(text, '|');
    return choices.empty() ? "" : choices[index % choices.size()];
}

float Copy::Number(std::string_view choices, std::string_view purpose) const {
    const std::string text = Choose(choices);
    if (const std::size_t dots = text.find(".."); dots != text.npos) {
        return std::lerp(ParseNumber(text.substr(0, dots)), ParseNumber(text.substr(dots + 2)), Chance(purpose));
    }
    if (const std::size_t plus = text.find('+'); plus != text.npos && plus > 0) {
        // "10+5" gives 10, 15 and 20 for copies 0, 1 and 2; a falling series is written "10+-5".
        return ParseNumber(text.substr(0, plus)) + index * ParseNumber(text.substr(plus + 1));
    }
    return ParseNumber(text);
}

float Copy::Chance(std::string_view purpose) const {
    const std::string identity = fmt::format("{} {} {}", part, index, purpose);
    // The standard fixes the arithmetic of seed_seq, so the same part, index and purpose give the
    // same number everywhere.
    std::seed_seq seed(identity.begin(), identity.end());
    std::array<std::uint32_t, 1> word;
    seed.generate(word.begin(), word.end());
    // A float holds 24 bits exactly, so the result stays below 1; rounding all 32 could reach it.
    return float(word[0] >> 8) / (1 << 24);
}

std::vector<Step> Step::Parse(std::string_view text) {
    std::vector<Step> steps;
    for (const std::string& phrase : Split(text, ';')) {
        Step& step = steps.emplace_back();
        for (const std::string& word : Split(phrase, ' ')) {
            const std::size_t equals = word.find('=');
            // Split drops blank phrases and words, so every step gets a name.
            if (step.name.empty()) {
                step.name = word;
            } else if (equals == word.npos) {
                step.values.push_back(word);
            } else {
                // Cuts at the first equals sign; a repeated key keeps its last value.
                step.options[word.substr(0, equals)] = word.substr(equals + 1);
            }
        }
    }
    return steps;
}

} // namespace skeleton
