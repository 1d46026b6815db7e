#pragma once

#include <string>

namespace bench {

// Another program, started by a shell command. It is ended with this object.
class Child {
public:
    explicit Child(const std::string& command);
    Child(const Child&) = delete;
    ~Child();

    // The rest of the next line of its output or errors that starts so. Throws when it ends first, or is silent for
    // `patience` seconds.
    std::string AwaitLine(std::string_view start, double patience = 30);
    // Writes a line to its input.
    void Say(const std::string& line) const;
    // A figure of its /proc status, such as "VmHWM".
    double Megabytes(const std::string& field) const;
    // Has its "VmHWM" start again from what it holds now.
    void ForgetPeak() const;
    // The processor time it has taken so far, its own and the system's on its behalf.
    double CpuSeconds() const;

private:
    std::string _command;
    int _input = -1, _output = -1;
    int _pid = 0;
};

} // namespace bench
