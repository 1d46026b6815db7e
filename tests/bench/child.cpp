/*
 * Runs a command as a child process and talks to it over two pipes: Say writes lines to its input
 * and AwaitLine reads its merged output and errors. The memory and processor figures come from the
 * child's files under /proc. The destructor asks it to end and waits for it, so no zombie remains.
 */
#include "bench/child.h"

#include <csignal>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

Child::Child(const std::string& command) : _command(command) {
    int input[2], output[2];
    // Close-on-exec keeps the spare pipe ends out of the program; the copies dup2 makes below lose
    // the flag and stay open.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot run " + command);
    // exec puts the program in the shell's place, so _pid is its own, for signals and /proc alike.
    const std::string line = fmt::format("exec {} 2>&1", command);
    _pid = fork();
    if (_pid == 0) {
        dup2(input[0], STDIN_FILENO);
        dup2(output[1], STDOUT_FILENO);
        execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
        _exit(127);
    }
    close(input[0]);
    close(output[1]);
    _input = input[1];
    _output = output[0];
    if (_pid < 0) throw std::runtime_error("cannot run " + command);
}

Child::~Child() {
    kill(_pid, SIGTERM);
    close(_input);
    close(_output);
    waitpid(_pid, nullptr, 0);
}

std::string Child::AwaitLine(std::string_view start, double patience) {
    std::string line, previous;
    pollfd output{_output, POLLIN};
    // Reads a byte at a time so that nothing after the line is consumed. The patience counts anew
    // for each byte, not for the whole wait.
    for (char c; poll(&output, 1, int(patience * 1000)) > 0 && read(_output, &c, 1) == 1;) {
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

void Child::Say(const std::string& line) const {
    const std::string text = line + '\n';
    if (write(_input, text.data(), text.size()) != ssize_t(text.size())) {
        throw std::runtime_error(_command + " does not listen");
    }
}

double Child::Megabytes(const std::string& field) const {
    std::ifstream status(fmt::format("/proc/{}/status", _pid));
    for (std::string line; std::getline(status, line);) {
        // The file gives kilobytes: 204800 becomes 200.
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error(_command + " is not running");
}

void Child::ForgetPeak() const {
    // Writing 5 resets the peak resident size to the present one.
    std::ofstream(fmt::format("/proc/{}/clear_refs", _pid)) << "5";
}

double Child::CpuSeconds() const {
    std::ifstream stat(fmt::format("/proc/{}/stat", _pid));
    std::string line;
    if (!std::getline(stat, line)) throw std::runtime_error(_command + " is not running");
    // The fields after the program's name, which is in parentheses, start with the third; user and system time are
    // the 14th and 15th.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    // Skips fields 3 to 13, so the next read is the 14th.
    for (int i = 3; i < 14; ++i) fields >> field;
    double user = 0, system = 0;
    fields >> user >> system;
    return (user + system) / double(sysconf(_SC_CLK_TCK));
}

} // namespace bench
