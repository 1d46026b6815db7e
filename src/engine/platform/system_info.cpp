/*
 * Describes the system through uname, and reads and tunes the heap through glibc's malloc calls,
 * or through the sanitizer's own where it replaces the allocator.
 */
#include "engine/platform/system_info.h"

#include <malloc.h>
#include <sys/utsname.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace engine {
namespace {

utsname Identify() {
    utsname system{};
    uname(&system);
    return system;
}

} // namespace

std::string SystemInfo::OperatingSystem() {
    const utsname system = Identify();
    return std::string(system.sysname) + " " + system.release;
}

std::string SystemInfo::DeviceModel() {
    return Identify().machine;
}

std::size_t SystemInfo::HeapInUse() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    // Blocks with pages of their own are missing from the first count and make up the second.
    return heap.uordblks + heap.hblkhd;
#endif
}

void SystemInfo::GiveBackFreeMemory() {
#if __has_feature(address_sanitizer)
    __sanitizer_purge_allocator();
#else
    // Zero asks for no spare room to be left at the heap's top.
    malloc_trim(0);
#endif
}

void SystemInfo::ShareOneHeap() {
#if !__has_feature(address_sanitizer)
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace engine
