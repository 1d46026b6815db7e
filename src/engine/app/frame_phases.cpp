/*
 * Splits a frame's time into phases by reading a steady clock at each mark, and keeps the slow
 * frames until they are reported. Call `Begin`, then `Mark` as each phase ends, then `End`, all on
 * one thread: processor time and switches are differences between two readings of the calling
 * thread. The state is global and has no lock, so `Report` must not run beside them.
 */
#include "engine/app/frame_phases.h"

#include <array>
#include <chrono>
#include <ctime>
#include <functional>
#include <vector>

#include <fmt/format.h>
#include <sys/resource.h>

namespace engine::FramePhases {
namespace {

using SteadyClock = std::chrono::steady_clock;
// `Count` stands last in the enum, so it equals the number of phases, 8.
constexpr int kPhases = int(Phase::Count);
// Kept frames at most: a machine that makes every frame slow would else fill the memory.
constexpr std::size_t kMostKept = 4096;

struct Frame {
    double at = 0, late = 0; // the wake on the monotonic clock, in seconds
    std::array<float, kPhases> phases{};
    double total = 0, processor = 0;
    long waits = 0, preempted = 0;
    double screens = 0; // painted, every layer of every pixel
};

bool timing = false;
double threshold = 0.012;
SteadyClock::time_point began, marked;
Frame frame;
double processorAtBegin = 0;
long waitsAtBegin = 0, preemptedAtBegin = 0;
std::vector<Frame> kept;

double ThreadProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Voluntary and involuntary switches of this thread: a wait for the rasteriser or the display, and a core taken.
std::pair<long, long> Switches() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return {usage.ru_nvcsw, usage.ru_nivcsw};
}

double Seconds(SteadyClock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

} // namespace

bool IsTiming() {
    return timing;
}

void SetTiming(bool on) {
    timing = on;
}

void Begin(double lateSeconds) {
    if (!timing) return;
    began = marked = SteadyClock::now();
    // Starts from a fresh record, so the members not named here, the phases among them, go back to
    // zero.
    frame = {.at = Seconds(began.time_since_epoch()), .late = lateSeconds};
    processorAtBegin = ThreadProcessorSeconds();
    std::tie(waitsAtBegin, preemptedAtBegin) = Switches();
}

void Mark(Phase phase) {
    if (!timing) return;
    const auto now = SteadyClock::now();
    // Added rather than set, as a phase can be marked twice in a frame: 2 ms and then 3 ms of
    // `List` make 5.
    frame.phases[std::size_t(phase)] += float(Seconds(now - marked));
    marked = now;
}

void End(const std::function<double()>& screens) {
    if (!timing) return;
    frame.total = Seconds(SteadyClock::now() - began);
    // Tested before the costlier readings below, so a quick frame pays for little more than the
    // clock. Once 4096 are kept, later ones are dropped until a report empties the list.
    if (frame.total <= threshold || kept.size() >= kMostKept) return;
    frame.processor = ThreadProcessorSeconds() - processorAtBegin;
    const auto [waits, preempted] = Switches();
    frame.waits = waits - waitsAtBegin;
    frame.preempted = preempted - preemptedAtBegin;
    frame.screens = screens();
    kept.push_back(frame);
}

std::string Report(int microseconds) {
    std::string out;
    for (const Frame& each : kept) {
        out += fmt::format("slow {:.2f} {:.2f}", each.total * 1000, each.late * 1000);
        for (const float phase : each.phases) out += fmt::format(" {:.2f}", phase * 1000);
        // The order of the fields is the line format given in the header, so whatever reads the
        // lines depends on it.
        out += fmt::format(" {:.2f} {} {} {:.6f} {:.2f}\n", each.processor * 1000, each.waits, each.preempted, each.at,
                           each.screens);
    }
    out += fmt::format("slowest {}\n", kept.size());
    kept.clear();
    // Applies to frames that end from now on: 12000 gives 0.012 seconds. The divisor is a double,
    // which keeps the fraction.
    threshold = microseconds / 1e6;
    return out;
}

} // namespace engine::FramePhases
