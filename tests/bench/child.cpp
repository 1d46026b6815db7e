#include "bench/child.h"

#include <csignal>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <poll.h>
#include <unistd.h>

namespace bench {

Child::Child(const std::string& command)
    : _command(command), _output(popen(fmt::format("echo $$; exec {} 2>&1", command).c_str(), "re")) {
    if (!_output) throw std::runtime_error("cannot run " + command);
    _pid = std::stoi(AwaitLine(""));
}

Child::~Child() {
    kill(_pid, SIGTERM);
    pclose(_output);
}

std::string Child::AwaitLine(std::string_view start) {
    constexpr int kPatienceMilliseconds = 30'000;
    std::string line, previous;
    pollfd output{fileno(_output), POLLIN};
    for (char c; poll(&output, 1, kPatienceMilliseconds) > 0 && read(output.fd, &c, 1) == 1;) {
        if (c != '\n') {
            line += c;
        } else if (line.starts_with(start)) {
            return line.substr(start.size());
        } else {
            previous = std::exchange(line, {});
        }
    }
    throw std::runtime_error(fmt::format("no \"{}\" from {}; its last words: {}", start, _command, previous));
}

double Child::Megabytes(const std::string& field) const {
    std::ifstream status(fmt::format("/proc/{}/status", _pid));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error(_command + " is not running");
}

double Child::CpuSeconds() const {
    std::ifstream stat(fmt::format("/proc/{}/stat", _pid));
    std::string line;
    if (!std::getline(stat, line)) throw std::runtime_error(_command + " is not running");
    // The fields after the program's name, which is in parentheses, start with the third; user and system time are
    // the 14th and 15th.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i < 14; ++i) fields >> field;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / double(sysconf(_SC_CLK_TCK));
}

} // namespace bench
