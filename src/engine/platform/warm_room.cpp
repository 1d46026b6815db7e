#include "engine/platform/warm_room.h"

#include <cstdlib>

#include <malloc.h>
#include <unistd.h>

namespace engine {
namespace {

// Freed room kept at the heap's top before the allocator gives it back by itself. At its own default of 128 kB a
// graphics driver's room for each frame's drawing went back at every frame's end and faulted in again at the next, a
// third of the game thread's time in a drag; the room that scenes and pictures leave goes back when they change.
constexpr int kTrimThreshold = 8 << 20;
// The largest block that the heap may serve: while a room is made and used, it must not get pages of its own.
constexpr int kHeapServesAll = 32 << 20;

// For the time of one call, blocks of any size come from the heap, and freeing keeps the room they leave.
struct HeapServesAll {
    HeapServesAll() {
        mallopt(M_TRIM_THRESHOLD, kHeapServesAll);
        mallopt(M_MMAP_THRESHOLD, kHeapServesAll);
    }
    ~HeapServesAll() {
        mallopt(M_MMAP_THRESHOLD, WarmRoom::kLargeBlock);
        mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
    }
};

} // namespace

bool WarmRoom::Works() {
#if __has_feature(address_sanitizer)
    return false;
#else
    return true;
#endif
}

void WarmRoom::GiveLargeBlocksPagesOfTheirOwn() {
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
}

WarmRoom::WarmRoom(std::size_t bytes) : _bytes(bytes) {
    if (!Works() || bytes > std::size_t(kHeapServesAll)) return;
    {
        const HeapServesAll heap;
        _room = std::malloc(bytes);
    }
    if (!_room) return;
    _written = std::async(std::launch::async, [room = static_cast<volatile char*>(_room), bytes] {
        const auto page = std::size_t(sysconf(_SC_PAGESIZE));
        for (std::size_t at = 0; at < bytes; at += page) room[at] = 0;
    });
}

WarmRoom::~WarmRoom() {
    if (_written.valid()) _written.wait();
    std::free(_room);
}

bool WarmRoom::IsWarm() const {
    return !_written.valid() || _written.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void WarmRoom::Use(const std::function<void()>& allocate) {
    if (_written.valid()) _written.wait();
    if (!_room) return allocate();
    const HeapServesAll heap;
    std::free(std::exchange(_room, nullptr));
    allocate();
}

} // namespace engine
