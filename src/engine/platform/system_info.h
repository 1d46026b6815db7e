#pragma once

#include <cstddef>
#include <string>

namespace engine {

// What the game runs on, in words for a support request.
class SystemInfo {
public:
    static std::string OperatingSystem(); // "Linux 6.1.0"
    static std::string DeviceModel();     // on a desktop, its architecture
    // Bytes that the allocator has handed out and not had back, the graphics driver's included.
    static std::size_t HeapInUse();
    // Returns to the system the free pages that the allocator keeps for later allocations.
    static void GiveBackFreeMemory();
    // Has every thread started from now on allocate from the heap that `GiveBackFreeMemory` empties whole. A thread
    // of its own heap keeps the room freed at that heap's top until it reaches the trim threshold, and keeps it when
    // the thread ends: the helpers that prepare a song's sounds left about 6 MB so in the lobby after each song.
    static void ShareOneHeap();
};

} // namespace engine
