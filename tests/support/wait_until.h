#pragma once
// Waiting for something a test cannot be told of, only look at (a process asleep in a read, a
// lock's waiter in /proc/locks): it is looked at again every millisecond until it holds, or a
// bound that no machine's slowness reaches has passed.
#include <chrono>
#include <thread>

namespace quire::test_support {

/// Looks at the condition until it holds, a minute at most unless told; true once it held.
template <typename Condition>
bool waitUntil(Condition condition, std::chrono::steady_clock::duration bound = std::chrono::minutes(1))
{
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace quire::test_support
