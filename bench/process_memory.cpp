/*
 * Reads single fields of /proc/self/status as bytes, and restarts the kernel's peak by writing to
 * /proc/self/clear_refs.
 */
#include "bench/process_memory.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace quire::bench {
namespace {

std::uint64_t statusField(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The colon keeps a name from matching a longer one; "VmRSS: 2048 kB" gives 2048 * 1024 =
        // 2097152.
        if (line.compare(0, field.size(), field) == 0 && line.size() > field.size() && line[field.size()] == ':')
            return std::stoull(line.substr(field.size() + 1)) * 1024;  // the kernel writes kB
    }
    throw std::runtime_error("/proc/self/status has no " + field);
}

}  // namespace

std::uint64_t residentBytes()
{
    return statusField("VmRSS");
}

std::uint64_t peakResidentBytes()
{
    return statusField("VmHWM");
}

bool resetPeakResident()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    // The write is buffered, so a refusal shows only after the flush.
    clear.flush();
    return static_cast<bool>(clear);
}

}  // namespace quire::bench
