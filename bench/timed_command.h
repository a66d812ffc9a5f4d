#pragma once
// A whole command timed from its start to its exit, with its peak memory as the kernel
// counted it: how a user meets the terminal's conversion.
#include <cstdint>
#include <string>
#include <vector>

namespace quire::bench {

struct CommandFigures {
    double seconds = 0;            ///< from just before the start to the exit
    std::uint64_t peakBytes = 0;   ///< the most resident memory the process had
};

/// Runs the command (its output to /dev/null) and times it; throws unless it exits with 0.
CommandFigures runTimed(const std::vector<std::string>& arguments);

}  // namespace quire::bench
