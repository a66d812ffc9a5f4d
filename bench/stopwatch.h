#pragma once
// Wall-clock time on the monotonic clock, the one a parent and its child processes share.
#include <chrono>
#include <cstdint>

namespace quire::bench {

/// Nanoseconds on the monotonic clock; comparable between processes of one machine.
inline std::int64_t monotonicNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

class Stopwatch {
public:
    /// Seconds since construction.
    double seconds() const { return static_cast<double>(monotonicNanoseconds() - start_) * 1e-9; }

private:
    std::int64_t start_ = monotonicNanoseconds();
};

}  // namespace quire::bench
