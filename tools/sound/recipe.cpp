/*
 * Turns the text of a recipe into a list of sounds, each with the layers written below it. Each
 * line is split into a verb, plain words and options, and the verb decides which option names are
 * allowed. A sound or loop line starts a new recipe, and other verbs attach to the latest one, so
 * the order of the lines matters. The first fault throws, and no partial list is returned.
 */
#include "sound/recipe.h"

#include <charconv>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

namespace sound {
namespace {

const std::map<std::string, std::set<std::string>> kOptionsOfVerb = {
    {"sound", {"length", "peak"}},
    {"loop", {"length", "peak"}},
    {"play", {"at", "gain", "step", "hold", "force"}},
    {"tone", {"at", "gain", "length", "rise", "from", "to", "wobble"}},
    {"noise", {"at", "gain", "length", "rise", "from", "to"}},
    {"tune", {}},
};

// The verb must already be known, since at() throws an error without a line number otherwise. A
// repeated option keeps its last value.
void ReadOption(const std::string& word, std::size_t equals, RecipeLine& line) {
    const auto name = word.substr(0, equals);
    if (!kOptionsOfVerb.at(line.verb).contains(name)) line.Fail("unknown option " + name);
    const char* end = word.data() + word.size();
    double& value = line.options[name];
    const auto parsed = std::from_chars(word.data() + equals + 1, end, value);
    // The number must fill the rest of the word, so "length=1.5s" fails at the "s". Writing the
    // test as !(value >= 0) also refuses NaN, which a plain value < 0 would let through.
    if (parsed.ec != std::errc() || parsed.ptr != end || !(value >= 0)) line.Fail("bad number in " + word);
}

} // namespace

double RecipeLine::Option(const std::string& name, double fallback) const {
    const auto found = options.find(name);
    return found == options.end() ? fallback : found->second;
}

double RecipeLine::Required(const std::string& name) const {
    // A missing option becomes 0 here, so leaving it out and writing 0 give the same error.
    const double value = Option(name, 0);
    if (value <= 0) Fail(verb + " needs a " + name + " above 0");
    return value;
}

void RecipeLine::Fail(const std::string& reason) const {
    throw std::runtime_error(fmt::format("line {}: {}", number, reason));
}

std::vector<Recipe> ReadRecipes(std::istream& text) {
    std::vector<Recipe> recipes;
    int number = 0;
    for (std::string source; std::getline(text, source);) {
        // Blank lines and comments are counted too, so that the number matches the one in an
        // editor.
        RecipeLine line{++number};
        std::istringstream words(source);
        if (!(words >> line.verb) || line.verb.starts_with('#')) continue;
        if (!kOptionsOfVerb.contains(line.verb)) line.Fail("unknown word " + line.verb);

        for (std::string word; words >> word;) {
            if (const auto equals = word.find('='); equals != std::string::npos)
                ReadOption(word, equals, line);
            else
                line.words.push_back(word);
        }
        if (line.verb == "sound" || line.verb == "loop")
            recipes.push_back({line});
        else if (recipes.empty())
            line.Fail("a layer needs a sound above it");
        else
            recipes.back().layers.push_back(line);
    }
    return recipes;
}

} // namespace sound
