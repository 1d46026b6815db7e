#pragma once

#include <cstddef>
#include <functional>
#include <future>

namespace engine {

// Room on the heap for a large block that this thread will soon ask for, its pages written beforehand on another
// thread. Memory never written costs a fault for each of its pages on the thread that first writes it: about 5 ms for
// the 7 MB of a picture that a graphics driver makes room for. The room is given up just before the call that
// allocates, which then finds it warm.
class WarmRoom {
public:
    // Blocks from this size up get pages of their own, which go back to the system as soon as they are freed.
    static constexpr int kLargeBlock = 256 * 1024;
    // Whether the allocator lets a room be handed on at all; the sanitizers' does not.
    static bool Works();
    // Has blocks from `kLargeBlock` up get pages of their own from now on, as the game's do: left to itself the
    // allocator raises that limit, and then never gives back the room a picture was decoded in. Room freed at the
    // heap's top stays for the next frame up to a few megabytes.
    static void GiveLargeBlocksPagesOfTheirOwn();

    explicit WarmRoom(std::size_t bytes);
    ~WarmRoom();
    WarmRoom(const WarmRoom&) = delete;
    WarmRoom& operator=(const WarmRoom&) = delete;

    std::size_t Bytes() const { return _bytes; }
    bool IsWarm() const;
    // Gives up the room and runs `allocate`, whose blocks up to its size are made from it.
    void Use(const std::function<void()>& allocate);

private:
    void* _room = nullptr;
    std::size_t _bytes;
    std::future<void> _written;
};

} // namespace engine
