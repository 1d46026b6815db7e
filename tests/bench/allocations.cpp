// Stands in front of the C library's allocator, which `new` and the libraries all end in.

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <link.h>
#include <malloc.h>

#include "bench/figures.h"

namespace {

thread_local long allocations = 0;

// The code of the graphics driver and of SDL, whose blocks follow what the renderer last drew and caches, not what
// the game holds. Each of them frees what it allocated itself, so a block is told by the code that calls.
struct Code {
    std::uintptr_t from, to;
};
constexpr int kMostCode = 16;
Code code[kMostCode];
std::atomic<int> codeCount = 0;
std::atomic<long long> renderersBytes = 0;

bool IsRenderers(const void* caller) {
    const auto at = reinterpret_cast<std::uintptr_t>(caller);
    const int count = codeCount.load(std::memory_order_acquire);
    for (int i = 0; i < count; ++i) {
        if (at >= code[i].from && at < code[i].to) return true;
    }
    return false;
}

void Note(const void* caller, void* block, int sign) {
    if (block && IsRenderers(caller)) renderersBytes += sign * (long long)malloc_usable_size(block);
}

int AddCode(dl_phdr_info* info, std::size_t, void*) {
    const char* name = info->dlpi_name;
    if (!name || (!std::strstr(name, "_dri.so") && !std::strstr(name, "libSDL2-2.0.so") &&
                  !std::strstr(name, "libLLVM") && !std::strstr(name, "libgallium"))) {
        return 0;
    }
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X)) continue;
        const int at = codeCount.load();
        if (at == kMostCode) return 1;
        code[at] = {info->dlpi_addr + segment.p_vaddr, info->dlpi_addr + segment.p_vaddr + segment.p_memsz};
        codeCount.store(at + 1, std::memory_order_release);
    }
    return 0;
}

void* Counted(void* block, const void* caller) {
    ++allocations;
    Note(caller, block, 1);
    return block;
}

} // namespace

extern "C" {

void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* memory);

void* malloc(std::size_t size) noexcept {
    return Counted(__libc_malloc(size), __builtin_return_address(0));
}

void* calloc(std::size_t count, std::size_t size) noexcept {
    return Counted(__libc_calloc(count, size), __builtin_return_address(0));
}

void* realloc(void* memory, std::size_t size) noexcept {
    ++allocations;
    const void* caller = __builtin_return_address(0);
    Note(caller, memory, -1);
    void* block = __libc_realloc(memory, size);
    if (block) {
        Note(caller, block, 1);
    } else if (size != 0) {
        Note(caller, memory, 1); // a failed call leaves the old block as it was
    }
    return block;
}

void free(void* memory) noexcept {
    Note(__builtin_return_address(0), memory, -1);
    __libc_free(memory);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
    return Counted(__libc_memalign(alignment, size), __builtin_return_address(0));
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    return Counted(__libc_memalign(alignment, size), __builtin_return_address(0));
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0) return EINVAL;
    void* block = Counted(__libc_memalign(alignment, size), __builtin_return_address(0));
    if (!block) return ENOMEM;
    *out = block;
    return 0;
}
}

long bench::Allocations() {
    return allocations;
}

void bench::FindTheRenderersCode() {
    if (codeCount.load() == 0) dl_iterate_phdr(AddCode, nullptr);
}

long long bench::RenderersHeapBytes() {
    return renderersBytes.load();
}
