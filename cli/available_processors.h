#pragma once
// How many processors this process may run on: a container, `taskset` or a service's
// CPUAffinity and CPUQuota give it fewer than the machine has, and a batch that starts a
// book per processor of the machine there holds that many books in memory for nothing.
#include <filesystem>
#include <optional>
#include <string_view>

namespace quire::cli {

/// The processors the CPU limit of cgroup v2 allows the process whose /proc/self/cgroup reads
/// as given, the unified hierarchy being mounted at mount: quota over period rounded up, at
/// least one, the lowest of its cgroup's and its ancestors' (the kernel holds it to each).
/// Nothing where no limit is set or none can be read.
std::optional<int> cgroupProcessorLimit(std::string_view procSelfCgroup, const std::filesystem::path& mount);

/// The processors in this process's affinity, no more than its cgroup allows; at least one.
int availableProcessors();

}  // namespace quire::cli
