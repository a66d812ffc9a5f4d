#pragma once
// The benchmark's table of figures and its budgets, each printed as a ratio to its limit.
#include "bench/bench_sources.h"
#include "bench/samples.h"

#include <ostream>
#include <string>
#include <vector>

namespace quire::bench {

/// Everything measured on one source, one sample per run.
struct SourceFigures {
    const BenchSource* source = nullptr;
    Samples coreSeconds;       ///< the core build alone, in memory
    Samples coreWriteSeconds;  ///< the core build with the page written through the file services
    Samples copySeconds;       ///< a plain copy of the same bytes
    Samples offscreenSeconds;  ///< GO to done through Form1 on the offscreen platform
    Samples screenSeconds;     ///< GO to done through Form1 in a real X server
    Samples shownSeconds;      ///< process start to the window's first paint, real X server
    Samples peakAboveIdle;     ///< bytes of peak memory above the idle window, real X server
    Samples commandLineSeconds;  ///< quire-press --convert of the source, start to exit (the million only)
    double pageBytes = 0;      ///< the page's size, CR LF included
};

/// Both sizes of paragraphs converted one after the other in one window that has already run.
struct WarmWindowFigures {
    Samples tenthSeconds;    ///< GO to done on the tenth, real X server
    Samples millionSeconds;  ///< GO to done on the million, in the same window
    Samples ratios;          ///< each run's million over ten times its tenth
    Samples millionPumps;    ///< a million pumps with nothing waiting, in the same window after its runs
};

/// A limit a figure must keep: measured / limit is the ratio printed, 1 or less passes.
struct Budget {
    std::string name;
    double measured;
    double limit;
    std::string unit;
    /// True when the figure keeps its limit.
    bool passes() const { return measured <= limit; }
};

/// The budgets of a full run, from the medians of the figures (the warm window's in each run).
std::vector<Budget> budgetsFor(const BenchSources& sources, const std::vector<SourceFigures>& figures,
                               const WarmWindowFigures& warm);
/// Prints the medians, one row per source, then the warm window's.
void printTable(std::ostream& out, const std::vector<SourceFigures>& figures, const WarmWindowFigures& warm);
/// Prints each budget with its ratio and PASS or FAIL; true when all pass.
bool printBudgets(std::ostream& out, const std::vector<Budget>& budgets);

}  // namespace quire::bench
