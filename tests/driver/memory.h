// What the game holds, for runs that look for what piles up.
#pragma once

#include <cstddef>
#include <string>

namespace driver {

// Bytes handed out by the allocator and not yet given back.
std::size_t HeapInUse();
// The heap, the process's resident memory now and at its highest, the nodes and the glyph atlas, as one line.
std::string MemoryReport();

} // namespace driver
