/*
 * Hands each command-line argument to the callback of the flag it names, and builds the load line
 * from /proc/loadavg.
 */
#include "bench/bench_command_line.h"

#include <fstream>
#include <stdexcept>
#include <thread>

namespace quire::bench {

void readBenchFlags(int argc, char** argv, const std::vector<BenchFlag>& flags, const char* usage)
{
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const BenchFlag* flag = nullptr;
        for (const BenchFlag& candidate : flags)
            if (argument == candidate.name) flag = &candidate;
        if (!flag || (flag->takesValue && i + 1 >= argc)) throw std::invalid_argument(usage);
        // The increment steps over the value, so a value that looks like a flag is not matched as
        // one.
        flag->take(flag->takesValue ? std::string(argv[++i]) : std::string());
    }
}

std::string loadAverage()
{
    std::ifstream file("/proc/loadavg");
    // If the file cannot be opened, this "?" stands.
    std::string one = "?", five, fifteen;
    file >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen + " on " + std::to_string(std::thread::hardware_concurrency()) + " cores";
}

}  // namespace quire::bench
