// The benchmark of `quire-press --convert`: one novel from the process's start to its exit
// against the core build alone, 64 novels at once on every processor against the one-book
// rate and against Debian's txt2html, and the peak memory of that batch. Then reading:
// sources in UTF-8 and windows-1251, each against a cp of the same file in the same run,
// what the code-page detector and the search for text a browser would hide add, the novel
// taken as plain text, and the least any run can take: this program itself
// reading the windows-1251 novel whole and writing a page of its page's length through the
// same file services, with no conversion at all.
#include "bench/bench_command_line.h"
#include "bench/bench_sources.h"
#include "bench/core_measure.h"
#include "bench/report.h"
#include "bench/samples.h"
#include "bench/stopwatch.h"
#include "bench/timed_command.h"
#include "core/book_markup.h"
#include "platform/posix/posix_text_files.h"
#include "platform/source_decoding.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace quire::bench;

constexpr int Books = 64;
constexpr double Megabyte = 1e6;

struct Options {
    std::string folder;
    std::string program;
    int runs = 5;
    bool smoke = false;
    int txt2htmlBooks = 8;  ///< books txt2html converts, one after another; its time is scaled to all
};

/// The first argument that makes this program read a source and write a page, nothing else.
constexpr const char* ReadAndWriteFlag = "--read-and-write";

const char* const Usage =
    "usage: quire-cli-bench --folder DIR --program QUIRE-PRESS [--runs N] [--smoke] [--txt2html-books K]\n"
    "  writes a novel and 64 copies into DIR and times quire-press --convert on them, N times;\n"
    "  txt2html converts K of the copies one after another (8 unless told; 64 for all of them).\n";

Options parse(int argc, char** argv)
{
    Options options;
    readBenchFlags(argc, argv,
                   {{"--folder", true, [&](const std::string& v) { options.folder = v; }},
                    {"--program", true, [&](const std::string& v) { options.program = v; }},
                    {"--runs", true, [&](const std::string& v) { options.runs = std::stoi(v); }},
                    {"--txt2html-books", true, [&](const std::string& v) { options.txt2htmlBooks = std::stoi(v); }},
                    {"--smoke", false, [&](const std::string&) { options.smoke = true; }}},
                   Usage);
    if (options.folder.empty() || options.program.empty() || options.runs < 1 || options.txt2htmlBooks < 1 ||
        options.txt2htmlBooks > Books)
        throw std::invalid_argument(Usage);
    return options;
}

std::string pageOf(const std::string& source)
{
    return source.substr(0, source.size() - 4) + ".html";
}

/// The copies of the novel the batch converts, as hard links: the same bytes, 64 names.
std::vector<std::string> copiesOf(const BenchSource& novel, const std::string& folder)
{
    std::vector<std::string> copies;
    for (int book = 0; book < Books; ++book) {
        char name[32];
        std::snprintf(name, sizeof name, "/copy-%02d.txt", book);
        copies.push_back(folder + name);
        std::filesystem::create_hard_link(novel.path, copies.back());
    }
    return copies;
}

void removePages(const std::vector<std::string>& sources)
{
    for (const std::string& source : sources) std::filesystem::remove(pageOf(source));
}

struct Figures {
    Samples core;     ///< the core build alone, in memory
    Samples oneBook;  ///< quire-press --convert of the novel, start to exit
    Samples batch;    ///< the 64 copies with -j processors, start to exit
    Samples batchPeakBytes;
    double txt2htmlSeconds = 0;  ///< txt2html over all the copies, one after another (scaled)
};

/// A figure and the one it is held against, one right after the other in every run: a
/// conversion and a cp of its source, or a novel in one code page and the same in another.
struct PairedFigures {
    Samples measured;
    Samples against;
    /// The figure as a multiple of the one it is held against, medians.
    double ratio() const { return measured.median() / against.median(); }
};

struct ReadingFigures {
    PairedFigures novelUtf8;
    PairedFigures novelWindows1251;
    PairedFigures paragraphsUtf8;
    PairedFigures readAndWrite;  ///< the windows-1251 novel read whole and a page's bytes written, no conversion
    PairedFigures novelKoi8r;    ///< the KOI8-R novel against the windows-1251 novel, both converted
    Samples novelNamed;  ///< the windows-1251 novel with --source-encoding=windows-1251: no detection
    Samples detection;   ///< reading the windows-1251 novel's bytes in memory, the detector's whole work
    Samples hiddenText;  ///< the search of the windows-1251 novel for text a browser would hide, in memory
    Samples novelPlain;  ///< the windows-1251 novel with --plain-text
};

/// Searches the book, as a run that takes it as markup does, for text a browser would hide;
/// timed in memory, as the detector is. The novel has none, so the search goes through it all.
double timeHiddenTextSearch(const std::string& text)
{
    const Stopwatch stopwatch;
    const std::size_t found = quire::firstHiddenText({text, false});
    const double seconds = stopwatch.seconds();
    if (found != std::string::npos) throw std::runtime_error("the novel holds text a browser would hide");
    return seconds;
}

/// Reads the bytes as a run does with no encoding named: for a windows-1251 book, the
/// UTF-8 check that fails and the detector, and nothing else. Timed in memory, since the
/// fraction of a millisecond it takes drowns in a process's start and its page faults.
double timeDetection(const std::string& bytes)
{
    std::string copy = bytes;
    const Stopwatch stopwatch;
    const quire::DecodedSource read = quire::decodeSource(std::move(copy), quire::AutomaticEncoding);
    const double seconds = stopwatch.seconds();
    if (read.text.size() != bytes.size()) throw std::runtime_error("the windows-1251 novel was not read as it is");
    return seconds;
}

/// Times a cp of the source into a file that is not there yet, and removes the copy.
void timeCopy(const Options& options, const BenchSource& source, Samples& copy)
{
    const std::string copied = options.folder + "/copy.txt";
    copy.add(runTimed({"cp", source.path, copied}).seconds);
    std::filesystem::remove(copied);
}

/// Times `quire-press --convert` of the source (with the extra options) and, when copy is
/// given, a cp of the same file before it. Each writes a file that is not there yet: the
/// last run's page is removed first, as the copy is, so that neither pays for freeing the
/// other's old file.
void timeConversion(const Options& options, const BenchSource& source, Samples& convert, Samples* copy,
                    const std::vector<std::string>& extra = {})
{
    if (copy != nullptr) timeCopy(options, source, *copy);
    std::filesystem::remove(pageOf(source.path));
    std::vector<std::string> command{options.program, "--convert", "--quiet", "--force"};
    command.insert(command.end(), extra.begin(), extra.end());
    command.push_back(source.path);
    convert.add(runTimed(command).seconds);
}

/// The child's side of ReadAndWriteFlag: the source read whole, then pageBytes of it, over
/// and over, written as a new page through an unnamed file, as a run's files are.
int readAndWrite(const std::string& source, const std::string& page, std::uint64_t pageBytes)
{
    quire::PosixTextFiles files;
    files.openInput(1, source);
    const std::string bytes = files.read(1, files.length(1));
    files.close(1);
    if (bytes.empty()) throw std::runtime_error("nothing to write: " + source);
    files.openNewOutput(1, page);
    files.reserve(1, static_cast<std::int64_t>(pageBytes));
    for (std::uint64_t written = 0; written < pageBytes;) {
        const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size(), pageBytes - written));
        files.write(1, {bytes.data(), piece});
        written += piece;
    }
    files.close(1);
    return 0;
}

/// Times this program reading the source and writing its page's length, after a cp of the source.
void timeReadAndWrite(const Options& options, const BenchSource& source, PairedFigures& figures)
{
    const std::string page = options.folder + "/read-and-write.html";
    timeCopy(options, source, figures.against);
    const auto pageBytes = std::filesystem::file_size(pageOf(source.path));
    figures.measured.add(
        runTimed({std::filesystem::read_symlink("/proc/self/exe").string(), ReadAndWriteFlag, source.path, page,
                  std::to_string(pageBytes)})
            .seconds);
    std::filesystem::remove(page);
}

ReadingFigures measureReading(const Options& options, const EncodedSources& sources)
{
    ReadingFigures f;
    for (int run = 0; run < options.runs; ++run) {
        timeConversion(options, sources.novelUtf8, f.novelUtf8.measured, &f.novelUtf8.against);
        timeConversion(options, sources.novelWindows1251, f.novelWindows1251.measured, &f.novelWindows1251.against);
        timeConversion(options, sources.novelWindows1251, f.novelNamed, nullptr, {"--source-encoding=windows-1251"});
        timeConversion(options, sources.novelWindows1251, f.novelPlain, nullptr, {"--plain-text"});
        timeConversion(options, sources.paragraphsUtf8, f.paragraphsUtf8.measured, &f.paragraphsUtf8.against);
        timeReadAndWrite(options, sources.novelWindows1251, f.readAndWrite);
        timeConversion(options, sources.novelWindows1251, f.novelKoi8r.against, nullptr);
        timeConversion(options, sources.novelKoi8r, f.novelKoi8r.measured, nullptr);
    }
    const std::string novel = contentOf(sources.novelWindows1251.path);
    for (int run = 0; run < options.runs; ++run) {
        f.detection.add(timeDetection(novel));
        f.hiddenText.add(timeHiddenTextSearch(novel));
    }
    return f;
}

void printReading(const EncodedSources& sources, const ReadingFigures& f)
{
    std::printf("%-34s %9s %9s %7s\n", "reading, quire-press vs cp", "convert", "cp", "ratio");
    const auto row = [](const BenchSource& source, const PairedFigures& pair) {
        char label[64];
        std::snprintf(label, sizeof label, "%s (%.1f MB)", source.name.c_str(), static_cast<double>(source.bytes) / Megabyte);
        std::printf("%-34s %8.3fs %8.3fs %7.2f\n", label, pair.measured.median(), pair.against.median(), pair.ratio());
    };
    row(sources.novelUtf8, f.novelUtf8);
    row(sources.novelWindows1251, f.novelWindows1251);
    row(sources.paragraphsUtf8, f.paragraphsUtf8);
    std::printf("%-34s %8.3fs\n", "novel 1251, named: no detection", f.novelNamed.median());
    std::printf("%-34s %8.3fs %8.3fs %7.2f\n", "novel 1251, read + write only", f.readAndWrite.measured.median(),
                f.readAndWrite.against.median(), f.readAndWrite.ratio());
    std::printf("%-34s %8.3fs %8.3fs %7.2f\n", "novel KOI8-R vs novel 1251", f.novelKoi8r.measured.median(),
                f.novelKoi8r.against.median(), f.novelKoi8r.ratio());
    std::printf("%-34s %8.5fs\n", "  its detection, in memory", f.detection.median());
    std::printf("%-34s %8.5fs\n", "  its hidden-text search, in memory", f.hiddenText.median());
    std::printf("%-34s %8.3fs\n", "novel 1251, --plain-text", f.novelPlain.median());
}

std::vector<Budget> readingBudgets(const ReadingFigures& f)
{
    return {
        {"UTF-8 novel vs cp", f.novelUtf8.ratio(), 2.5, "x"},
        {"1M UTF-8 paragraphs vs cp", f.paragraphsUtf8.ratio(), 3.5, "x"},
        {"windows-1251 novel vs cp", f.novelWindows1251.ratio(), 1.3, "x"},
        {"KOI8-R novel vs windows-1251 novel", f.novelKoi8r.ratio(), 1.25, "x"},
        {"detection on the windows-1251 novel", (f.novelNamed.median() + f.detection.median()) / f.novelNamed.median(),
         1.05, "x"},
        {"hidden-text search, the same novel", (f.novelNamed.median() + f.hiddenText.median()) / f.novelNamed.median(),
         1.05, "x"},
    };
}

double txt2htmlOver(const std::vector<std::string>& copies, int books, const std::string& folder)
{
    double seconds = 0;
    for (int book = 0; book < books; ++book)
        seconds += runTimed({"txt2html", "--infile", copies[static_cast<std::size_t>(book)], "--outfile",
                             folder + "/txt2html.html"})
                       .seconds;
    return seconds * Books / books;
}

int benchmark(const Options& options)
{
    const int processors = static_cast<int>(std::thread::hardware_concurrency());
    const BenchSource novel = writeNovel(options.folder, options.smoke ? SourceScale::Smoke : SourceScale::Full);
    const std::vector<std::string> copies = copiesOf(novel, options.folder);
    std::vector<std::string> batchCommand{options.program, "--convert", "--quiet", "-j", std::to_string(processors)};
    batchCommand.insert(batchCommand.end(), copies.begin(), copies.end());

    std::cout << "quire-press --convert benchmark" << (options.smoke ? " (smoke)" : "") << ": medians of "
              << options.runs << " runs in " << options.folder << "; " << processors << " processors, load average "
              << loadAverage() << "\n";
    Figures f;
    for (int run = 0; run < options.runs; ++run) {
        f.core.add(timeCoreBuild(novel.path).seconds);
        removePages({novel.path});
        f.oneBook.add(runTimed({options.program, "--convert", "--quiet", novel.path}).seconds);
        removePages(copies);
        const CommandFigures batch = runTimed(batchCommand);
        f.batch.add(batch.seconds);
        f.batchPeakBytes.add(static_cast<double>(batch.peakBytes));
    }
    const double pageBytes = static_cast<double>(std::filesystem::file_size(pageOf(novel.path)));
    const EncodedSources encoded = writeEncodedSources(options.folder, options.smoke ? SourceScale::Smoke : SourceScale::Full);
    const ReadingFigures reading = measureReading(options, encoded);
    const bool withTxt2html = !options.smoke && ::access("/usr/bin/txt2html", X_OK) == 0;
    if (withTxt2html) f.txt2htmlSeconds = txt2htmlOver(copies, options.txt2htmlBooks, options.folder);

    std::printf("%-34s %10s\n", "figure", "median");
    std::printf("%-34s %9.2f MB\n", "novel", static_cast<double>(novel.bytes) / Megabyte);
    std::printf("%-34s %9.2f MB\n", "its page", pageBytes / Megabyte);
    std::printf("%-34s %9.3f s\n", "core build, in memory", f.core.median());
    std::printf("%-34s %9.3f s\n", "one novel, start to exit", f.oneBook.median());
    std::printf("%-34s %9.3f s\n", "64 novels, -j processors", f.batch.median());
    std::printf("%-34s %9.1f books/s\n", "  its rate", Books / f.batch.median());
    std::printf("%-34s %9.1f books/s\n", "  one novel's rate x processors", processors / f.oneBook.median());
    std::printf("%-34s %9.1f MB\n", "  its peak memory", f.batchPeakBytes.median() / Megabyte);
    if (withTxt2html)
        std::printf("%-34s %9.3f s (%d of %d books timed)\n", "txt2html, 64 novels in a row", f.txt2htmlSeconds,
                    options.txt2htmlBooks, Books);
    printReading(encoded, reading);
    std::cout.flush();

    if (options.smoke) {
        std::cout << "smoke run: the budgets are checked on full runs only\n";
        return 0;
    }
    if (!withTxt2html) {
        std::cout << "txt2html is missing (scripts/setup installs it): its budget cannot be checked\n";
        return 1;
    }
    std::vector<Budget> budgets{
        {"one novel vs 1.3 x core + 30 ms", f.oneBook.median(), 1.3 * f.core.median() + 0.030, "s"},
        {"64 novels vs 0.6 x processors x one", f.batch.median(), Books * f.oneBook.median() / (0.6 * processors), "s"},
        {"64 novels vs txt2html / 500", f.batch.median(), f.txt2htmlSeconds / 500, "s"},
        {"batch peak vs N x (source + page) + 32", f.batchPeakBytes.median() / Megabyte,
         (processors * (static_cast<double>(novel.bytes) + pageBytes) + 32 * Megabyte) / Megabyte, "MB"},
    };
    const std::vector<Budget> readingLimits = readingBudgets(reading);
    budgets.insert(budgets.end(), readingLimits.begin(), readingLimits.end());
    return printBudgets(std::cout, budgets) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        if (argc == 5 && std::string(argv[1]) == ReadAndWriteFlag)
            return readAndWrite(argv[2], argv[3], std::stoull(argv[4]));
        return benchmark(parse(argc, argv));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 2;
    }
}
