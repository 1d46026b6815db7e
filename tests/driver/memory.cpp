#include "driver/memory.h"

#include <fstream>

#include <malloc.h>

#include "driver/words.h"
#include "engine/scene/node.h"
#include "engine/text/glyph_atlas.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace driver {
namespace {

// A figure in kB of this process's status, such as "VmHWM"; 0 where there is none.
std::size_t StatusKilobytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field) && line.size() > field.size() && line[field.size()] == ':') {
            return std::stoul(line.substr(field.size() + 1));
        }
    }
    return 0;
}

const Word kMemory{"memory", "(prints the heap in use and the resident memory, now and at its peak)",
                   [](Arguments&) { fmt::print("memory: {}\n", MemoryReport()); }};

} // namespace

std::size_t HeapInUse() {
#if __has_feature(address_sanitizer)
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

std::string MemoryReport() {
    const int atlas = engine::GlyphAtlas::Instance().GetTexture().Width();
    return fmt::format("heap {:.1f} MB, resident {:.1f} MB, peak {:.1f} MB; {} nodes, glyph atlas {}²",
                       double(HeapInUse()) / (1 << 20), double(StatusKilobytes("VmRSS")) / 1024,
                       double(StatusKilobytes("VmHWM")) / 1024, engine::Node::LiveCount(), atlas);
}

} // namespace driver
