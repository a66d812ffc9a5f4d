#include "platform/large_buffer.h"

#include <sys/mman.h>

#include <cstdint>
#include <fstream>

namespace quire {
namespace {

/// The size of a transparent huge page, as the kernel says; 2 MiB where it does not.
std::uintptr_t hugePageSize()
{
    static const std::uintptr_t size = [] {
        std::uintptr_t said = 0;
        std::ifstream("/sys/kernel/mm/transparent_hugepage/hpage_pmd_size") >> said;
        return said > 0 ? said : std::uintptr_t{2} << 20;
    }();
    return size;
}

}  // namespace

void reserveLargeBuffer(std::string& text, std::size_t bytes)
{
    text.reserve(bytes);
    const std::uintptr_t size = hugePageSize();
    const auto start = reinterpret_cast<std::uintptr_t>(text.data());
    const std::uintptr_t first = (start + size - 1) / size * size;
    const std::uintptr_t end = (start + text.capacity()) / size * size;
    // Only advice: where the kernel has no huge pages to give, the memory stays as it was.
    if (first < end) ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

}  // namespace quire
