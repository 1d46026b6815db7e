#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace driver {

// Ends the run; the driver reports the reason with the script's line.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// What is left of a line. Reading something that is not there fails the step.
class Arguments {
public:
    explicit Arguments(std::string text);

    bool IsEmpty() const { return _rest.empty(); }
    // Moves past `words` if they come next.
    bool Take(std::string_view words);
    // Up to the next blank, or what stands in double quotes.
    std::string Word();
    double Number();
    // All the rest as it stands.
    std::string Rest();
    // All the rest, without any quotes around it and with "\n" as a line break.
    std::string Text();

private:
    void Drop(size_t count);

    std::string _rest;
};

struct Line {
    int number;
    std::string text;
};

struct Script {
    // A '#' at the start of a line, or between blanks, begins a comment. A first line "# drive: ..." holds options.
    static Script Parse(const std::string& text);

    std::string options;
    std::vector<Line> lines;
};

} // namespace driver
