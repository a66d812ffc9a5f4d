/*
 * Takes the smaller of two limits on the process: the processors in its affinity mask and the CPU
 * quota of its cgroup v2 path. For the quota, the process's path is found in the text of
 * /proc/self/cgroup, then cpu.max is read in each folder from the mount down to that path and the
 * lowest limit kept. A file that cannot be read or parsed sets no limit and raises no error. The
 * results are not cached, so a later call sees changed limits.
 */
#include "cli/available_processors.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <thread>

namespace quire::cli {
namespace {

// A file that cannot be opened gives an empty string, which unifiedPath and limitOf both turn into
// nothing.
std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// The unified hierarchy's line of /proc/self/cgroup is "0::PATH"; the numbered others are v1's.
std::optional<std::string_view> unifiedPath(std::string_view procSelfCgroup)
{
    while (!procSelfCgroup.empty()) {
        const std::size_t end = std::min(procSelfCgroup.find('\n'), procSelfCgroup.size());
        const std::string_view line = procSelfCgroup.substr(0, end);
        if (line.starts_with("0::")) return line.substr(3);
        // On a last line without a newline end is already the size, so end + 1 would step past the
        // text.
        procSelfCgroup.remove_prefix(std::min(end + 1, procSelfCgroup.size()));
    }
    return std::nullopt;
}

// The whole text must be a number above zero: "max", an empty text and a value too large for 64
// bits give nothing.
std::optional<std::int64_t> positiveNumber(std::string_view text)
{
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || number <= 0) return std::nullopt;
    return number;
}

/// cpu.max reads "QUOTA PERIOD" in microseconds, or "max PERIOD" where no quota is set.
std::optional<int> limitOf(std::string cpuMax)
{
    while (!cpuMax.empty() && (cpuMax.back() == '\n' || cpuMax.back() == ' ')) cpuMax.pop_back();
    const std::size_t space = cpuMax.find(' ');
    if (space == std::string::npos) return std::nullopt;
    const auto quota = positiveNumber(std::string_view(cpuMax).substr(0, space));
    const auto period = positiveNumber(std::string_view(cpuMax).substr(space + 1));
    if (!quota || !period) return std::nullopt;
    // Rounds up without adding to the quota first, which could overflow: 150000 over 100000 is 1
    // and a remainder, so 2.
    const std::int64_t processors = *quota / *period + (*quota % *period != 0 ? 1 : 0);
    return static_cast<int>(std::clamp<std::int64_t>(processors, 1, std::numeric_limits<int>::max()));
}

/// The processors in the affinity mask, however many the machine has: the mask grows until
/// the kernel's fits it.
std::optional<int> affinityProcessors()
{
    // EINVAL means the mask is smaller than the kernel's, so that error alone doubles the size and
    // tries again.
    for (int size = CPU_SETSIZE; size <= (1 << 20); size *= 2) {
        cpu_set_t* set = CPU_ALLOC(size);
        if (set == nullptr) return std::nullopt;
        const std::size_t bytes = CPU_ALLOC_SIZE(size);
        const int error = ::sched_getaffinity(0, bytes, set) == 0 ? 0 : errno;
        const int count = error == 0 ? CPU_COUNT_S(bytes, set) : 0;
        CPU_FREE(set);
        if (error == 0) return count;
        if (error != EINVAL) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> cgroupProcessorLimit(std::string_view procSelfCgroup, const std::filesystem::path& mount)
{
    const auto path = unifiedPath(procSelfCgroup);
    if (!path || !path->starts_with('/')) return std::nullopt;
    // Without its leading slash the path can be appended folder by folder; an absolute one would
    // replace the mount.
    const std::filesystem::path relative = std::filesystem::path(*path).relative_path();
    // A cgroup outside the process's cgroup namespace shows as "/.." and above: not under mount.
    if (std::any_of(relative.begin(), relative.end(), [](const auto& name) { return name == ".."; }))
        return std::nullopt;

    std::optional<int> lowest;
    std::filesystem::path folder = mount;
    const auto consider = [&] {
        if (const auto limit = limitOf(fileText(folder / "cpu.max"))) lowest = std::min(lowest.value_or(*limit), *limit);
    };
    consider();
    for (const auto& name : relative) {
        folder /= name;
        consider();
    }
    return lowest;
}

int availableProcessors()
{
    // hardware_concurrency may return 0 when the count is unknown.
    const int machine = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    int processors = affinityProcessors().value_or(machine);
    if (const auto limit = cgroupProcessorLimit(fileText("/proc/self/cgroup"), "/sys/fs/cgroup"))
        processors = std::min(processors, *limit);
    return std::max(1, processors);
}

}  // namespace quire::cli
