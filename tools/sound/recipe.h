#pragma once

#include <istream>
#include <map>
#include <string>
#include <vector>

namespace sound {

// One line of a recipe file: a verb, plain words and name=number options.
struct RecipeLine {
    int number = 0;
    std::string verb;
    std::vector<std::string> words;
    std::map<std::string, double> options;

    double Option(const std::string& name, double fallback) const;
    double Required(const std::string& name) const;
    [[noreturn]] void Fail(const std::string& reason) const;
};

// A "sound" or "loop" line with the layers below it.
struct Recipe {
    RecipeLine head;
    std::vector<RecipeLine> layers;
};

// Throws with the line number and the reason.
std::vector<Recipe> ReadRecipes(std::istream& text);

} // namespace sound
