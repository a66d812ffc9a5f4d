#pragma once
// A process whose memory runs out, for the tests of what the command line does then. A test
// binary that links this has its own operator new: once a MemoryRunningOut is made, the first
// allocation of at least its size fails, and so does every one after it until it is gone, as
// in a process whose address space is spent.
#include <cstddef>

namespace quire::test_support {

class MemoryRunningOut {
public:
    explicit MemoryRunningOut(std::size_t size);
    ~MemoryRunningOut();
    MemoryRunningOut(const MemoryRunningOut&) = delete;
    MemoryRunningOut& operator=(const MemoryRunningOut&) = delete;

    /// The allocations refused so far, on any thread.
    static long refusals();
};

}  // namespace quire::test_support
