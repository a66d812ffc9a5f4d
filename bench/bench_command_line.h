#pragma once
// What both benchmarks read from their command lines, and the machine's load they print
// beside their figures.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quire::bench {

/// One flag of a benchmark's command line.
struct BenchFlag {
    std::string_view name;
    bool takesValue;
    std::function<void(const std::string& value)> take;  ///< a switch's value is empty
};

/// Reads the flags (the program's name left out); throws std::invalid_argument with the usage
/// for any other argument and for a flag whose value is missing.
void readBenchFlags(int argc, char** argv, const std::vector<BenchFlag>& flags, const char* usage);

/// The load average over 1, 5 and 15 minutes, and the processors it is shared by.
std::string loadAverage();

}  // namespace quire::bench
