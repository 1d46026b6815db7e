// What the benchmarks measure with, and the table that they fill.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace bench {

struct Target {
    enum { None, AtMost, AtLeast } kind = None;
    double value = 0;
};

inline Target AtMost(double value) {
    return {Target::AtMost, value};
}

inline Target AtLeast(double value) {
    return {Target::AtLeast, value};
}

// Adds a row to the table. One without a target explains the row above it.
void Report(std::string what, double value, std::string unit, Target target = {});
// Answers whether every target was met.
bool PrintReport();

// Declares a benchmark that runs once, and reports its own figures. It fails by throwing.
struct Measurement {
    Measurement(const char* name, void (*run)());
};

class Samples {
public:
    void Add(double value) { _values.push_back(value); }
    std::size_t Count() const { return _values.size(); }
    double Percentile(double percent) const;
    double Median() const { return Percentile(50); }
    double Max() const { return Percentile(100); }
    double Mean() const;

private:
    std::vector<double> _values;
};

// On the wall clock.
template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// This thread's time on a processor so far, which other programs on the machine do not add to.
double ProcessorMilliseconds();
// By this thread so far, the libraries' included.
long Allocations();
// Notes where the graphics driver's and SDL's code lie, once the renderer is made.
void FindTheRenderersCode();
// What the graphics driver and SDL hold on the heap of the blocks that they allocated and freed since: textures, the
// bins of the frames last drawn, the renderer's queue of calls. Only its changes mean anything.
long long RenderersHeapBytes();

} // namespace bench
