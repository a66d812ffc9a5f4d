#include "bench/report.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace quire::bench {
namespace {

constexpr double Megabyte = 1e6;
// What a run may hold above the idle window besides its source: the page's buffer, the
// window's own work, the allocator's slack.
constexpr double RunAllowance = 32 * Megabyte;

struct TodaysFigure {
    const char* source;
    double screenSeconds;  ///< GO to done in X, the median of five runs
};

// The rows' figures before the page streamed into its file, as scripts/bench measured them
// on the development machine: the middle of three benchmarks' medians of five runs, taken
// at load averages of 11 to 40 on 15 cores, since the machine was shared.
constexpr TodaysFigure TodaysFigures[] = {
    {"novel", 0.033}, {"novel UTF-8", 0.121}, {"paragraphs/10", 0.041},
    {"paragraphs", 0.270}, {"single line", 0.110}, {"empty lines", 0.085},
};

const SourceFigures& figuresOf(const BenchSource& source, const std::vector<SourceFigures>& figures)
{
    for (const SourceFigures& f : figures)
        if (f.source == &source) return f;
    throw std::logic_error("no figures for " + source.name);
}

std::string cell(const Samples& samples, const char* format, double scale = 1)
{
    if (samples.empty()) return "-";
    char text[32];
    std::snprintf(text, sizeof text, format, samples.median() * scale);
    return text;
}

std::string megabytesPerSecond(double bytes, const Samples& seconds)
{
    if (seconds.empty()) return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", bytes / Megabyte / seconds.median());
    return text;
}

}  // namespace

std::vector<Budget> budgetsFor(const BenchSources& sources, const std::vector<SourceFigures>& figures,
                               const WarmWindowFigures& warm)
{
    std::vector<Budget> budgets;
    for (const BenchSource* source : sources.all()) {
        // Decoding UTF-8 is work a copy does not do; those sources are here for their memory
        // and the window's run (the command line's benchmark holds reading against cp).
        if (source == &sources.novelUtf8 || source == &sources.paragraphsUtf8) continue;
        const SourceFigures& f = figuresOf(*source, figures);
        budgets.push_back({"core build vs plain copy, " + source->name,
                           f.coreSeconds.median() / f.copySeconds.median(), 2.0, "x"});
    }
    const SourceFigures& million = figuresOf(sources.paragraphs, figures);
    budgets.push_back({"1M paragraphs in X vs core build + write",
                       million.screenSeconds.median() / million.coreWriteSeconds.median(), 2.0, "x"});
    budgets.push_back({"1M paragraphs in X vs quire-press --convert",
                       million.screenSeconds.median() / million.commandLineSeconds.median(), 1.3, "x"});
    budgets.push_back({"1M paragraphs, GO to done in X", million.screenSeconds.median(), 0.6, "s"});
    const SourceFigures& millionUtf8 = figuresOf(sources.paragraphsUtf8, figures);
    budgets.push_back({"1M UTF-8 paragraphs in X vs core build + write",
                       millionUtf8.screenSeconds.median() / millionUtf8.coreWriteSeconds.median(), 2.0, "x"});
    budgets.push_back({"1M vs 10 x 100k, warm window, worst run", warm.ratios.highest(), 1.2, "x"});
    // The run holds its source whole and the page only a buffer at a time, whatever the book.
    for (const SourceFigures& f : figures) {
        budgets.push_back({"peak above idle vs source + 32 MB, " + f.source->name, f.peakAboveIdle.median() / Megabyte,
                           (static_cast<double>(f.source->bytes) + RunAllowance) / Megabyte, "MB"});
    }
    for (const TodaysFigure& today : TodaysFigures) {
        for (const SourceFigures& f : figures) {
            if (f.source->name != today.source) continue;
            budgets.push_back({"no slower than before, in X, " + f.source->name, f.screenSeconds.median(),
                               today.screenSeconds, "s"});
        }
    }
    double slowestShown = 0;
    for (const SourceFigures& f : figures) slowestShown = std::max(slowestShown, f.shownSeconds.median());
    budgets.push_back({"window shown after start, in X", slowestShown, 0.3, "s"});
    return budgets;
}

void printTable(std::ostream& out, const std::vector<SourceFigures>& figures, const WarmWindowFigures& warm)
{
    char line[256];
    std::snprintf(line, sizeof line, "%-14s %7s %7s %8s %9s %9s %9s %9s %8s %8s %8s %9s\n", "source", "MB", "page MB",
                  "passes", "core MB/s", "copy MB/s", "core+wr s", "offscr s", "X s", "shown s", "peak MB", "peak/all");
    out << line;
    for (const SourceFigures& f : figures) {
        const double bytes = static_cast<double>(f.source->bytes);
        std::snprintf(line, sizeof line, "%-14s %7.2f %7.2f %8lld %9s %9s %9s %9s %8s %8s %8s %9s\n",
                      f.source->name.c_str(), bytes / Megabyte, f.pageBytes / Megabyte,
                      static_cast<long long>(f.source->passes), megabytesPerSecond(bytes, f.coreSeconds).c_str(),
                      megabytesPerSecond(bytes, f.copySeconds).c_str(), cell(f.coreWriteSeconds, "%.3f").c_str(),
                      cell(f.offscreenSeconds, "%.3f").c_str(), cell(f.screenSeconds, "%.3f").c_str(),
                      cell(f.shownSeconds, "%.3f").c_str(), cell(f.peakAboveIdle, "%.1f", 1 / Megabyte).c_str(),
                      cell(f.peakAboveIdle, "%.3f", 1 / (bytes + f.pageBytes)).c_str());
        out << line;
    }
    char worst[32] = "-";
    if (!warm.ratios.empty()) std::snprintf(worst, sizeof worst, "%.2f", warm.ratios.highest());
    out << "one warm window in X: paragraphs/10 " << cell(warm.tenthSeconds, "%.3f") << " s, paragraphs "
        << cell(warm.millionSeconds, "%.3f") << " s; the million over ten tenths, worst run " << worst << "x\n"
        << "  its pump alone, a million times with nothing waiting: " << cell(warm.millionPumps, "%.3f") << " s\n";
    for (const SourceFigures& f : figures)
        if (!f.commandLineSeconds.empty())
            out << "quire-press --convert, " << f.source->name << ": " << cell(f.commandLineSeconds, "%.3f") << " s\n";
}

bool printBudgets(std::ostream& out, const std::vector<Budget>& budgets)
{
    char line[256];
    std::snprintf(line, sizeof line, "%-50s %10s %8s %7s %s\n", "budget", "measured", "limit", "ratio", "result");
    out << line;
    bool all = true;
    for (const Budget& b : budgets) {
        std::snprintf(line, sizeof line, "%-50s %9.3f%s %7.2f%s %7.2f %s\n", b.name.c_str(), b.measured, b.unit.c_str(),
                      b.limit, b.unit.c_str(), b.measured / b.limit, b.passes() ? "PASS" : "FAIL");
        out << line;
        all = all && b.passes();
    }
    return all;
}

}  // namespace quire::bench
