#pragma once
// Whole GO runs through the real Form1, one fresh process per call: the window is started
// and shown, left idle, then GO converts each source in turn to an absent page, so no
// question is asked. The first run is the window's first; the later ones find it warm.
#include <cstdint>
#include <string>
#include <vector>

namespace quire::bench {

/// The first argument that makes the benchmark program a window run's child; the second
/// kind also times the window's event pump after its runs.
inline constexpr const char* WindowRunFlag = "--window-run";
inline constexpr const char* PumpingWindowRunFlag = "--window-run-and-pump";

struct GoFigures {
    double seconds = 0;             ///< from the click on GO to the end of the run
    double peakAboveIdleBytes = 0;  ///< the run's peak resident memory less the window's just before it
    double pageBytes = 0;           ///< the size of the page the run wrote
};

struct WindowRunFigures {
    double shownSeconds = 0;    ///< from the process's start to the window's first paint
    std::vector<GoFigures> go;  ///< one for each source, in the order given
    double millionPumpsSeconds = 0;  ///< a million pumps with nothing waiting, after the runs, when asked
};

/// The child's side: shows Form1 with the real services (message boxes scripted, so a failure
/// cannot hang), runs GO on each source into page, prints its figures; startedNs is when the
/// parent started this process, on the monotonic clock; with timePump, then a million turns
/// of the run's event pump with nothing waiting.
int windowRunMain(int argc, char** argv, const std::string& page, std::int64_t startedNs,
                  const std::vector<std::string>& sources, bool timePump);

/// The parent's side: runs windowRunMain in a fresh process of program with the extra
/// environment entries (the platform to run on) and reads its figures.
WindowRunFigures measureWindowRun(const std::string& program, const std::vector<std::string>& sources,
                                  const std::string& page, const std::vector<std::string>& environment,
                                  bool timePump = false);

}  // namespace quire::bench
