#pragma once
// This process's resident memory as the kernel counts it (/proc/self/status).
#include <cstdint>

namespace quire::bench {

/// Resident bytes now (VmRSS).
std::uint64_t residentBytes();
/// The most resident bytes since the start or since the last resetPeakResident (VmHWM).
std::uint64_t peakResidentBytes();
/// Starts the peak over from the resident bytes now; false where the kernel cannot.
bool resetPeakResident();

}  // namespace quire::bench
