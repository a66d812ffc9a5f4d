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
    Samples copySeconds;       ///< a plain copy of the same bytes
    Samples offscreenSeconds;  ///< GO to done through Form1 on the offscreen platform
    Samples screenSeconds;     ///< GO to done through Form1 in a real X server
    Samples shownSeconds;      ///< process start to the window's first paint, real X server
    Samples peakAboveIdle;     ///< bytes of peak memory above the idle window, real X server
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

/// The budgets of a full run, from the medians of the figures.
std::vector<Budget> budgetsFor(const BenchSources& sources, const std::vector<SourceFigures>& figures);
/// Prints the medians, one row per source.
void printTable(std::ostream& out, const std::vector<SourceFigures>& figures);
/// Prints each budget with its ratio and PASS or FAIL; true when all pass.
bool printBudgets(std::ostream& out, const std::vector<Budget>& budgets);

}  // namespace quire::bench
