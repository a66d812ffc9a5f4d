// The benchmark of a conversion run: the core alone against a plain copy, then whole GO runs
// through the real window offscreen and in a real X server, each figure the median of
// several runs, and the budgets the figures must keep.
#include "bench/bench_command_line.h"
#include "bench/bench_sources.h"
#include "bench/core_measure.h"
#include "bench/report.h"
#include "bench/timed_command.h"
#include "bench/window_run.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace quire::bench;

// The settings parse fills from the command line. Every field but folder has a usable default.
struct Options {
    std::string folder;
    int runs = 5;
    bool smoke = false;
    std::string display;  ///< the X server for the real-window runs; none skips them
};

const char* const Usage =
    "usage: quire-bench --folder DIR [--runs N] [--smoke] [--display :N]\n"
    "  writes its sources into DIR, measures each figure N times and prints the medians;\n"
    "  --smoke uses small sources and checks no budget; --display names the X server.\n";

Options parse(int argc, char** argv)
{
    Options options;
    // Each row gives a flag, whether a value follows it, and the handler that stores it. The
    // handlers capture options by reference, so it must be declared first.
    readBenchFlags(argc, argv,
                   {{"--folder", true, [&](const std::string& v) { options.folder = v; }},
                    {"--runs", true, [&](const std::string& v) { options.runs = std::stoi(v); }},
                    {"--display", true, [&](const std::string& v) { options.display = v; }},
                    {"--smoke", false, [&](const std::string&) { options.smoke = true; }}},
                   Usage);
    // Zero runs would leave no samples to take a median of, so --runs 0 ends here like a missing
    // folder: main prints the usage text and exits with 2.
    if (options.folder.empty() || options.runs < 1) throw std::invalid_argument(Usage);
    return options;
}

// Environment entries, as NAME=value, that make Qt use its X11 platform plugin on the chosen
// server.
std::vector<std::string> onScreen(const Options& options)
{
    return {"QT_QPA_PLATFORM=xcb", "DISPLAY=" + options.display};
}

/// The same book through `quire-press --convert`, the program beside this one, start to exit.
double timeCommandLine(const std::string& self, const std::string& source, const std::string& page)
{
    // Only the last part of self is replaced, so /build/quire-bench leads to /build/quire-press.
    const std::string program = (std::filesystem::path(self).parent_path() / "quire-press").string();
    const double seconds = runTimed({program, "--convert", "--quiet", "--force", "--page", page, source}).seconds;
    std::filesystem::remove(page);
    return seconds;
}

// Adds one sample to each of the source's figures. All measurements share one page path, so the
// order matters: the page is removed between steps because timePlainCopy needs its target absent.
void measureOnce(const Options& options, const std::string& self, const BenchSources& sources, SourceFigures& f)
{
    const std::string page = options.folder + "/page.html";
    const std::string source = f.source->path;
    const CoreFigures core = timeCoreBuild(source);
    f.coreSeconds.add(core.seconds);
    // Assigned rather than added as a sample: the table needs one size, and each run overwrites
    // the last.
    f.pageBytes = static_cast<double>(core.pageBytes);
    std::filesystem::remove(page);
    f.coreWriteSeconds.add(timeCoreBuild(source, page).seconds);
    f.copySeconds.add(timePlainCopy(source, page));
    std::filesystem::remove(page);
    // The test compares addresses, so it holds only while f.source points into this same sources
    // object. Other rows keep commandLineSeconds empty, and printTable leaves their line out.
    if (f.source == &sources.paragraphs) f.commandLineSeconds.add(timeCommandLine(self, source, page));

    f.offscreenSeconds.add(measureWindowRun(self, {source}, page, {"QT_QPA_PLATFORM=offscreen"}).go.front().seconds);
    // Without a display the screen, shown and peak samples stay empty and print as "-"; benchmark
    // returns before any budget would read them.
    if (options.display.empty()) return;
    const WindowRunFigures x = measureWindowRun(self, {source}, page, onScreen(options));
    f.screenSeconds.add(x.go.front().seconds);
    f.shownSeconds.add(x.shownSeconds);
    f.peakAboveIdle.add(x.go.front().peakAboveIdleBytes);
}

// The tenth first as the window's warm-up, then the tenth and the million in the warm window.
void measureWarmWindow(const Options& options, const std::string& self, const BenchSources& sources,
                       WarmWindowFigures& warm)
{
    if (options.display.empty()) return;
    const std::string& tenth = sources.paragraphsTenth.path;
    const WindowRunFigures x = measureWindowRun(self, {tenth, tenth, sources.paragraphs.path},
                                                options.folder + "/page.html", onScreen(options), true);
    // go[0] is the warm-up and is dropped. The ratio is taken within each run, so its worst value
    // can be reported: 0.05 s for the tenth and 0.40 s for the million give 0.40 / 0.50 = 0.8.
    warm.tenthSeconds.add(x.go[1].seconds);
    warm.millionSeconds.add(x.go[2].seconds);
    warm.ratios.add(x.go[2].seconds / (10 * x.go[1].seconds));
    warm.millionPumps.add(x.millionPumpsSeconds);
}

// A gigabyte's run in X takes seconds and a gigabyte of disk: once, for its memory.
SourceFigures measureGigabyte(const Options& options, const std::string& self, const BenchSource& gigabyte)
{
    // Only the X run fills this row, so its core, copy and offscreen cells print as "-".
    SourceFigures f;
    f.source = &gigabyte;
    const WindowRunFigures x = measureWindowRun(self, {gigabyte.path}, options.folder + "/page.html", onScreen(options));
    f.screenSeconds.add(x.go.front().seconds);
    f.shownSeconds.add(x.shownSeconds);
    f.peakAboveIdle.add(x.go.front().peakAboveIdleBytes);
    f.pageBytes = x.go.front().pageBytes;
    return f;
}

int benchmark(const Options& options)
{
    // The link gives the running binary's absolute path, whatever the working directory or
    // argv[0].
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    // The figures keep pointers into sources, and budgetsFor finds rows by those addresses, so it
    // must stay in place until the budgets are printed.
    const BenchSources sources = writeBenchSources(options.folder, options.smoke ? SourceScale::Smoke : SourceScale::Full);
    std::vector<SourceFigures> figures;
    for (const BenchSource* source : sources.all()) {
        SourceFigures f;
        f.source = source;
        figures.push_back(f);
    }

    std::cout << "Quire Press benchmark" << (options.smoke ? " (smoke)" : "") << ": medians of " << options.runs
              << " runs; load average before " << loadAverage() << "\n";
    WarmWindowFigures warm;
    // Each round measures every source once, so a passing load on the machine is spread over the
    // sources instead of falling on all runs of one.
    for (int run = 0; run < options.runs; ++run) {
        for (SourceFigures& f : figures) measureOnce(options, self, sources, f);
        measureWarmWindow(options, self, sources, warm);
    }
    if (!sources.gigabyte.path.empty() && !options.display.empty())
        figures.push_back(measureGigabyte(options, self, sources.gigabyte));
    printTable(std::cout, figures, warm);
    std::cout << "load average after " << loadAverage() << "\n";

    if (options.smoke) {
        std::cout << "smoke run: the budgets are checked on full runs only\n";
        return 0;
    }
    // A full run without X still prints its table, but returns 1 because its budgets went
    // unchecked.
    if (options.display.empty()) {
        std::cout << "no X server: the budgets need the real-window runs (--display)\n";
        return 1;
    }
    return printBudgets(std::cout, budgetsFor(sources, figures, warm)) ? 0 : 1;
}

}  // namespace

// Exit codes: 0 for budgets kept or a smoke run, 1 for a budget missed or unchecked, 2 for an
// exception.
int main(int argc, char** argv)
{
    try {
        // A window run needs its flag, two values and at least one more argument, hence five with
        // the program name. Anything shorter leaves first empty and goes to parse.
        const std::string first = argc >= 5 ? argv[1] : "";
        if (first == WindowRunFlag || first == PumpingWindowRunFlag)
            return windowRunMain(argc, argv, argv[2], std::stoll(argv[3]), {argv + 4, argv + argc},
                                 first == PumpingWindowRunFlag);
        return benchmark(parse(argc, argv));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
}
