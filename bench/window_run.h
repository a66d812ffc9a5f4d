#pragma once
// A whole GO run through the real Form1, one fresh process per run: the window is started
// and shown, left idle, then GO converts a source to an absent page, so no question is asked.
#include <cstdint>
#include <string>
#include <vector>

namespace quire::bench {

/// The first argument that makes the benchmark program a window run's child.
inline constexpr const char* WindowRunFlag = "--window-run";

struct WindowRunFigures {
    double shownSeconds = 0;        ///< from the process's start to the window's first paint
    double runSeconds = 0;          ///< from the click on GO to the end of the run
    double peakAboveIdleBytes = 0;  ///< the run's peak resident memory less the idle window's
};

/// The child's side: shows Form1 with the real services (message boxes scripted, so a failure
/// cannot hang), runs GO on source into page and prints its figures; startedNs is when the
/// parent started this process, on the monotonic clock.
int windowRunMain(int argc, char** argv, const std::string& source, const std::string& page, std::int64_t startedNs);

/// The parent's side: runs windowRunMain in a fresh process of program with the extra
/// environment entries (the platform to run on) and reads its figures.
WindowRunFigures measureWindowRun(const std::string& program, const std::string& source, const std::string& page,
                                  const std::vector<std::string>& environment);

}  // namespace quire::bench
