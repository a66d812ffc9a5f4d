/*
 * Replaces the global operator new with one over malloc that obeys process-wide atomics, which a
 * MemoryRunningOut arms and its destructor disarms for all threads.
 */
#include "tests/support/memory_running_out.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> spendingSize{SIZE_MAX};
std::atomic<bool> spent{false};
// Not reset by the destructor, so counts add up across objects.
std::atomic<long> refused{0};

}  // namespace

void* operator new(std::size_t size)
{
    // Latches: with a size of 1000, a request for 1000 bytes sets it, and one for 8 then fails
    // too.
    if (size >= spendingSize) spent = true;
    if (!spent)
        if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    ++refused;
    throw std::bad_alloc();
}
// Never inlined where the compiler would see free() meet a new expression's memory.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace quire::test_support {

MemoryRunningOut::MemoryRunningOut(std::size_t size)
{
    spendingSize = size;
}

MemoryRunningOut::~MemoryRunningOut()
{
    // Raised before the flag is cleared, or another thread's large request in between could set
    // the flag again for good.
    spendingSize = SIZE_MAX;
    spent = false;
}

long MemoryRunningOut::refusals()
{
    return refused;
}

}  // namespace quire::test_support
