/*
 * Gathers the benchmarks' figures and prints them as one table with a verdict. A registered
 * measurement runs once and adds its rows to `figures` through Report, while an exception from it
 * ends up in `failures`. PrintReport reads both lists, so it belongs after the run. Neither list
 * has a lock, so they rely on being filled by one thread at a time.
 */
#include "bench/figures.h"

#include <algorithm>
#include <ctime>
#include <numeric>

#include <fmt/format.h>

namespace bench {
namespace {

struct Figure {
    std::string what;
    double value;
    std::string unit;
    Target target;

    // Target::None would fall into the upper-bound branch here, so PrintReport leaves such rows
    // out before asking.
    bool IsMet() const { return target.kind == Target::AtLeast ? value >= target.value : value <= target.value; }
};

std::vector<Figure> figures;
std::vector<std::string> failures;

} // namespace

void Report(std::string what, double value, std::string unit, Target target) {
    figures.push_back({std::move(what), value, std::move(unit), target});
}

bool PrintReport() {
    // One failed measurement makes the answer false, even if every printed row met its target.
    bool allMet = failures.empty();
    fmt::print("\n");
    for (const Figure& figure : figures) {
        const int decimals = figure.value >= 100 || figure.unit.empty() ? 0 : 2;
        const auto value = fmt::format("{:8.{}f} {:<5}", figure.value, decimals, figure.unit);
        if (figure.target.kind == Target::None) {
            fmt::print("    {:<66}{}\n", figure.what, value);
            continue;
        }
        const auto target =
            fmt::format("at {} {}", figure.target.kind == Target::AtMost ? "most" : "least", figure.target.value);
        fmt::print("{:<70}{} {:<13} {}\n", figure.what, value, target, figure.IsMet() ? "ok" : "MISSED");
        allMet &= figure.IsMet();
    }
    for (const std::string& failure : failures) fmt::print("NOT MEASURED {}\n", failure);
    return allMet;
}

Measurement::Measurement(const char* name, void (*run)()) {
    const auto once = [name, run](benchmark::State& state) {
        for ([[maybe_unused]] auto iteration : state) {
            try {
                run();
            } catch (const std::exception& error) {
                failures.push_back(fmt::format("{}: {}", name, error.what()));
                return state.SkipWithError(error.what());
            }
        }
    };
    // `name` is captured as a bare pointer and read again on failure, so it has to outlive the
    // run, as a literal does.
    benchmark::RegisterBenchmark(name, once)->Iterations(1)->Unit(benchmark::kSecond);
}

double ProcessorMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

double Samples::Percentile(double percent) const {
    if (_values.empty()) throw std::runtime_error("nothing was sampled");
    auto values = _values;
    // Nearest rank: for 1800 samples the 99th percentile is index lround(0.99 * 1799) = 1781.
    // `percent` must lie within 0 to 100.
    const auto nth = values.begin() + std::lround(percent / 100 * double(values.size() - 1));
    std::ranges::nth_element(values, nth);
    return *nth;
}

double Samples::Mean() const {
    return std::reduce(_values.begin(), _values.end()) / double(_values.size());
}

} // namespace bench
