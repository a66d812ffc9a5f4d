// The pages of `quire-press --convert` facing a batch that names one page twice, a source
// that is its own page, other programs that make or write the page while a run is under
// way, kills in the middle of a replacing batch and limits on memory and threads: no page
// is replaced without consent, mixed with another writer's or left behind in pieces, and
// each failure is the book's own, reported and counted.
#include "cli/convert_main.h"
#include "tests/reliability/file_bytes.h"
#include "tests/reliability/page_compare.h"
#include "tests/reliability/page_model.h"
#include "tests/support/convert_command.h"
#include "tests/support/held_input.h"
#include "tests/support/lock_waiter.h"
#include "tests/support/reachable_program.h"
#include "tests/support/temp_folder.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QProcess>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace quire::reliability {
namespace {

using test_support::ConvertCommand;
using test_support::ConvertResult;
using test_support::ReachableProgram;
using test_support::convert;
using test_support::TempFolder;

constexpr const char* Source = "Первая строка.\r\nВторая строка.";
constexpr const char* Theirs = "the page another program made\r\n";

/// A source of about that many bytes, every line of it made of the letter.
std::string bigSource(std::size_t bytes, char letter)
{
    const std::string line = std::string(70, letter) + "\r\n";
    std::string source;
    source.reserve(bytes + line.size());
    while (source.size() < bytes) source += line;
    return source;
}

QStringList arguments(const std::vector<std::string>& words)
{
    QStringList list;
    for (const std::string& word : words) list << QString::fromStdString(word);
    return list;
}

std::size_t hiddenFilesIn(const std::string& folder)
{
    const std::vector<std::string> names = entriesIn(folder);
    return static_cast<std::size_t>(std::count_if(names.begin(), names.end(), [](const std::string& n) { return n[0] == '.'; }));
}

// ---- A batch whose sources share a page ----

struct PageClash {
    const char* name;
    std::vector<std::string> files;      ///< the sources laid out first, with folders
    std::vector<std::string> arguments;  ///< after --convert --quiet -j N
    std::string first, second, page;     ///< what the usage error names
};
void PrintTo(const PageClash& c, std::ostream* out) { *out << c.name; }

class PageClashes : public testing::TestWithParam<std::tuple<PageClash, int>> {};

// A usage error naming both, before any page is written, whatever -j is.
TEST_P(PageClashes, AreUsageErrors)
{
    const auto& [c, jobs] = GetParam();
    TempFolder folder;
    for (const std::string& file : c.files) {
        if (file.back() == '/') {
            ASSERT_EQ(::mkdir((folder / file).c_str(), 0755), 0);
        } else {
            writeFile(folder / file, Source);
        }
    }
    const std::vector<std::string> before = entriesIn(folder.path());

    std::vector<std::string> words{"--quiet", "-j", std::to_string(jobs)};
    words.insert(words.end(), c.arguments.begin(), c.arguments.end());
    const ConvertResult result = convert(folder.path(), arguments(words));

    EXPECT_EQ(result.exitCode, exit_status::UsageError);
    EXPECT_EQ(result.errors, "quire-press: " + c.first + " and " + c.second + " would write one page, " + c.page +
                                 "\nTry 'quire-press --convert --help'.\n");
    EXPECT_EQ(entriesIn(folder.path()), before) << "a page was written";
}

INSTANTIATE_TEST_SUITE_P(
    Batch, PageClashes,
    testing::Combine(
        testing::Values(PageClash{"TxtAndMd", {"a.txt", "a.md"}, {"a.txt", "a.md"}, "a.txt", "a.md", "a.html"},
                        PageClash{"SourceTwice", {"a.txt"}, {"a.txt", "b.txt", "a.txt"}, "a.txt", "a.txt", "a.html"},
                        PageClash{"TwoSpellings", {"a.txt"}, {"a.txt", "./a.txt"}, "a.txt", "./a.txt",
                                  "./a.html"},
                        PageClash{"PageDirOfTwo", {"x/", "y/", "out/", "x/b.txt", "y/b.txt"},
                                  {"--page-dir", "out", "x/b.txt", "y/b.txt"}, "x/b.txt", "y/b.txt", "out/b.html"}),
        testing::Values(1, 4)),
    [](const auto& info) { return std::string(std::get<0>(info.param).name) + "_j" + std::to_string(std::get<1>(info.param)); });

// ---- A source that is its page ----

enum class SameFile { SamePath, SymbolicLink, HardLink };
struct SourceAsPage {
    const char* name;
    SameFile how;
};
void PrintTo(const SourceAsPage& c, std::ostream* out) { *out << c.name; }

class SourcesThatAreTheirPage : public testing::TestWithParam<SourceAsPage> {};

TEST_P(SourcesThatAreTheirPage, RefusedEvenForcedBookKept)
{
    TempFolder folder;
    writeFile(folder / "book.txt", Source);
    std::string page = "book.txt";
    if (GetParam().how == SameFile::SymbolicLink) {
        ASSERT_EQ(::symlink("book.txt", (folder / (page = "link.html")).c_str()), 0);
    } else if (GetParam().how == SameFile::HardLink) {
        ASSERT_EQ(::link((folder / "book.txt").c_str(), (folder / (page = "hard.html")).c_str()), 0);
    }

    const ConvertResult result = convert(folder.path(), arguments({"--quiet", "--force", "--page", page, "book.txt"}));

    EXPECT_EQ(result.exitCode, exit_status::SomeNotWritten);
    EXPECT_EQ(result.errors, "quire-press: book.txt: Страница не может заменить свой исходный файл!\n");
    EXPECT_EQ(readFile(folder / "book.txt"), Source);
}

INSTANTIATE_TEST_SUITE_P(ByAnyName, SourcesThatAreTheirPage,
                         testing::Values(SourceAsPage{"SamePath", SameFile::SamePath},
                                         SourceAsPage{"SymbolicLink", SameFile::SymbolicLink},
                                         SourceAsPage{"HardLink", SameFile::HardLink}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Page names for Linux files ----

struct PageName {
    const char* name;
    std::vector<std::string> arguments;  ///< after --convert --quiet
    std::string source, page;            ///< relative to the test's folder
};
void PrintTo(const PageName& c, std::ostream* out) { *out << c.name; }

class PageNames : public testing::TestWithParam<PageName> {};

// The last extension is replaced, or the page goes where -o or --page-dir send it.
TEST_P(PageNames, AreTheSourcesWithHtml)
{
    const PageName& c = GetParam();
    TempFolder folder;
    for (const char* sub : {"dir.d", "out"}) ASSERT_EQ(::mkdir((folder / sub).c_str(), 0755), 0);
    writeFile(folder / c.source, Source);

    std::vector<std::string> words{"--quiet"};
    words.insert(words.end(), c.arguments.begin(), c.arguments.end());
    const ConvertResult result = convert(folder.path(), arguments(words));

    EXPECT_EQ(result.exitCode, exit_status::AllWritten) << result.errors;
    EXPECT_TRUE(sameBytes(readFile(folder / c.page), model::pageFile({}, Source)));
}

INSTANTIATE_TEST_SUITE_P(
    FromTheCommandLine, PageNames,
    testing::Values(PageName{"Markdown", {"a.md"}, "a.md", "a.html"},
                    PageName{"NoExtension", {"chapter1"}, "chapter1", "chapter1.html"},
                    PageName{"LongExtension", {"notes.text"}, "notes.text", "notes.html"},
                    PageName{"DotInTheFolderOnly", {"dir.d/ab"}, "dir.d/ab", "dir.d/ab.html"},
                    PageName{"TxtUnchanged", {"book.txt"}, "book.txt", "book.html"},
                    PageName{"ShortPageOption", {"-o", "named.html", "book.txt"}, "book.txt", "named.html"},
                    PageName{"ShortPageJoined", {"-onamed.html", "book.txt"}, "book.txt", "named.html"},
                    PageName{"PageDir", {"--page-dir=out", "dir.d/ab"}, "dir.d/ab", "out/ab.html"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PageDirs, ThatDoNotExistAreAUsageError)
{
    TempFolder folder;
    writeFile(folder / "a.txt", Source);
    writeFile(folder / "file", "");

    for (const char* dir : {"missing", "file"}) {
        const ConvertResult result = convert(folder.path(), arguments({"--page-dir", dir, "a.txt"}));
        EXPECT_EQ(result.exitCode, exit_status::UsageError) << dir;
        EXPECT_EQ(result.errors, std::string("quire-press: --page-dir: no folder ") + dir +
                                     "\nTry 'quire-press --convert --help'.\n");
    }
    EXPECT_EQ(entriesIn(folder.path()), (std::vector<std::string>{"a.txt", "file"}));
}

// ---- Other programs at the page while a run is under way ----

/// Bytes the process has read so far, from its line "rchar:" in /proc; 0 once it is gone.
std::uint64_t bytesRead(qint64 process)
{
    std::ifstream io("/proc/" + std::to_string(process) + "/io");
    for (std::string line; std::getline(io, line);)
        if (line.rfind("rchar:", 0) == 0) return std::stoull(line.substr(6));
    return 0;
}

// A page that another program makes after the run has found none, and before the run's
// page takes the name, is not the run's to replace: whoever is first keeps the name. The
// other program strikes once the run has read its source, when the check is at hand.
TEST(PagesMadeMidRun, StayAndTheBookIsSkipped)
{
    TempFolder folder;
    const std::string source = bigSource(16u << 20, 'a');
    writeFile(folder / "book.txt", source);
    const std::string ours = model::pageFile({}, source);
    std::mt19937 random(20261220);
    int theirsFirst = 0;

    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        ::unlink((folder / "book.html").c_str());
        ConvertCommand command(folder.path(), {"book.txt"});
        command.feed({});
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (bytesRead(command.pid()) < source.size() && std::chrono::steady_clock::now() < deadline) {}
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 20'000));
        const int fd = ::open((folder / "book.html").c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0) {
            ASSERT_EQ(::write(fd, Theirs, std::strlen(Theirs)), static_cast<ssize_t>(std::strlen(Theirs)));
            ::close(fd);
        }
        const ConvertResult result = command.finish();

        const std::string page = readFile(folder / "book.html");
        if (fd >= 0) {
            ++theirsFirst;
            EXPECT_EQ(page, Theirs) << "replaced without consent";
            EXPECT_EQ(result.exitCode, exit_status::SomeNotWritten);
            EXPECT_TRUE(result.errors.find("0 written, 1 skipped, 0 failed") != std::string::npos) << result.errors;
        } else {
            EXPECT_TRUE(sameBytes(page, ours));
            EXPECT_EQ(result.exitCode, exit_status::AllWritten) << result.errors;
        }
        EXPECT_EQ(hiddenFilesIn(folder.path()), 0u);
    }
    std::cout << "their page came first in " << theirsFirst << " of 20 rounds\n";
}

/// Yesterday's page with a second name, so that it is written over in place.
void layOutHardLinkedPage(const TempFolder& folder)
{
    writeFile(folder / "page.html", "yesterday\r\n");
    ASSERT_EQ(::link((folder / "page.html").c_str(), (folder / "other.html").c_str()), 0);
}

// Two writers over one page that must be written in place: the second waits for the first,
// and the page is the whole of one of them, never a mixture.
TEST(TwoWritersOnAHardLinkedPage, LeaveOneWholePage)
{
    TempFolder folder;
    layOutHardLinkedPage(folder);
    const std::string first = bigSource(6u << 20, 'a'), second = bigSource(4u << 20, 'b');
    writeFile(folder / "a.txt", first);
    writeFile(folder / "b.txt", second);
    const std::string firstPage = model::pageFile({}, first), secondPage = model::pageFile({}, second);

    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        ConvertCommand one(folder.path(), {"--quiet", "--force", "--page", "page.html", "a.txt"});
        ConvertCommand two(folder.path(), {"--quiet", "--force", "--page", "page.html", "b.txt"});
        one.feed({});
        two.feed({});
        EXPECT_EQ(one.finish().exitCode, 0);
        EXPECT_EQ(two.finish().exitCode, 0);

        const std::string page = readFile(folder / "page.html");
        EXPECT_TRUE(page == firstPage || page == secondPage) << "a mixed page of " << page.size() << " bytes";
        EXPECT_EQ(readFile(folder / "other.html"), page);
    }
}

TEST(InPlaceWrites, WaitForTheLockOfAnotherWriter)
{
    TempFolder folder;
    layOutHardLinkedPage(folder);
    writeFile(folder / "a.txt", Source);
    const int held = ::open((folder / "page.html").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    ConvertCommand command(folder.path(), {"--quiet", "--force", "--page", "page.html", "a.txt"});
    command.feed({});
    ASSERT_TRUE(test_support::waitUntilWaitingForALock(command.pid()));
    EXPECT_EQ(readFile(folder / "page.html"), "yesterday\r\n") << "written under another writer's lock";
    ::close(held);
    const ConvertResult result = command.finish();

    EXPECT_EQ(result.exitCode, 0) << result.errors;
    EXPECT_TRUE(sameBytes(readFile(folder / "page.html"), model::pageFile({}, Source)));
}

/// Pages begun in a folder: each page in the making is a hidden file, made afresh.
class PagesBegun {
public:
    /// Counts from now.
    explicit PagesBegun(const std::string& folder) : watch_(::inotify_init1(IN_CLOEXEC))
    {
        ::inotify_add_watch(watch_, folder.c_str(), IN_CREATE);
    }
    ~PagesBegun() { ::close(watch_); }
    PagesBegun(const PagesBegun&) = delete;
    PagesBegun& operator=(const PagesBegun&) = delete;

    /// Waits, a minute at most, until that many pages have begun; false when they never did.
    bool waitFor(int count)
    {
        alignas(inotify_event) char events[4096];
        pollfd ready{.fd = watch_, .events = POLLIN, .revents = 0};
        while (begun_ < count) {
            if (::poll(&ready, 1, 60'000) != 1) return false;
            const ssize_t got = ::read(watch_, events, sizeof events);
            if (got <= 0) return false;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                if (event->len > 0 && event->name[0] == '.') ++begun_;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return true;
    }

private:
    int watch_;
    int begun_ = 0;
};

// Runs killed at any moment of a batch that replaces its pages may leave a named page in
// the making; the next run into the folder removes every one whose writer is gone.
TEST(KillsDuringAReplacingBatch, LeaveNothingOnceTheNextRunIsDone)
{
    TempFolder folder, pipes;
    std::vector<std::string> words{"--quiet", "--force", "-j", "8"};
    // Many small books, so that a kill often finds one between its two names.
    constexpr int Books = 400;
    for (int book = 0; book < Books; ++book) {
        const std::string name = "book" + std::to_string(book) + ".txt";
        writeFile(folder / name, bigSource(16u << 10, static_cast<char>('a' + book % 26)));
        words.push_back(name);
    }
    ASSERT_EQ(convert(folder.path(), arguments(words)).exitCode, 0);
    std::mt19937 random(1220);
    std::size_t left = 0;

    // Each kill comes once a chosen number of pages has begun, while a last book on standard
    // input, held open, keeps the batch from ending before it: the kills spread over the
    // batch's own course, however fast it goes.
    for (int kill = 0; kill < 25; ++kill) {
        test_support::HeldInput input(pipes / "input");
        PagesBegun begun(folder.path());
        ConvertCommand command(folder.path(), arguments(words) << "-", input.path());
        ASSERT_TRUE(begun.waitFor(1 + static_cast<int>(random() % Books)));
        ::kill(static_cast<pid_t>(command.pid()), SIGKILL);
        command.finish();
        left = std::max(left, hiddenFilesIn(folder.path()));
    }
    std::cout << "hidden files after the kills: at most " << left << ", now " << hiddenFilesIn(folder.path()) << "\n";
    const ConvertResult normal = convert(folder.path(), arguments(words));

    EXPECT_EQ(normal.exitCode, 0) << normal.errors;
    EXPECT_EQ(hiddenFilesIn(folder.path()), 0u);
    EXPECT_EQ(entriesIn(folder.path()).size(), 2u * Books);
}

// ---- Limits on memory and threads ----

/// A shell line of `quire-press --convert` run by bash in the folder after the limit
/// (`ulimit -v 262144`), as the user when one is named. The line names the program as a user
/// would: a copy of it comes first on the PATH.
ConvertResult convertUnderLimit(const std::string& folder, const std::string& limit, const std::string& line,
                                const char* user = nullptr)
{
    const ReachableProgram program;
    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(folder));
    process.setProcessEnvironment(test_support::environmentWithoutDisplay());
    // The copy's folder is bash's first argument, so that no shell line holds a path; a limit
    // that cannot be set runs nothing.
    const QStringList bash{"-c", QString::fromStdString("PATH=\"$1:$PATH\" && " + limit + " && " + line), "bash",
                           QString::fromStdString(program.folder())};
    if (user) {
        process.start("runuser", QStringList{"-u", user, "--", "bash"} + bash);
    } else {
        process.start("bash", bash);
    }
    ConvertResult result;
    result.ended = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.errors = process.readAllStandardError().toStdString();
    return result;
}

class ResourceLimits : public testing::Test {
protected:
    void SetUp() override
    {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "AddressSanitizer reserves more address space than the limits leave";
#endif
    }
};

TEST_F(ResourceLimits, TooLittleMemoryForTheSourceFailsTheBookInTheWindowsWords)
{
    TempFolder folder;
    const ConvertResult result = convertUnderLimit(
        folder.path(), "ulimit -v 262144", "head -c 600M /dev/zero | quire-press --convert --quiet - > /dev/null");

    ASSERT_TRUE(result.ended);
    EXPECT_EQ(result.exitCode, exit_status::SomeNotWritten) << result.errors;
    EXPECT_EQ(result.errors, "quire-press: -: Недостаточно памяти Error 7\n");
}

// Under an address-space limit the stacks of the threads are far larger than a small book's
// memory, and the limit leaves room for so many of them and for the books in flight: the room
// decides how many threads start, never whether a book finds its memory. Every thread takes
// the one arena: glibc would give each thread that asks one of its own, 64 MB of address
// space each while they can be had, and which threads got one would decide what is left.
constexpr long StackKiB = 64 << 10;
constexpr long ThreadsThatFit = 4;
constexpr long RoomForBooksKiB = 32 << 10;

std::string addressSpaceLimitOf(long kib)
{
    return "export MALLOC_ARENA_MAX=1 && ulimit -s " + std::to_string(StackKiB) +
           " && ulimit -v " + std::to_string(kib);
}

/// The address space of a process converting one book on its one thread, found by halving
/// (what the program maps, its libraries first, is the system's business), and room beside it
/// for ThreadsThatFit threads and the books in flight.
std::string addressSpaceLimit()
{
    TempFolder folder;
    writeFile(folder / "b.txt", Source);
    const auto fits = [&](long kib) {
        const std::string line = "quire-press --convert --quiet --force -j 1 b.txt";
        return convertUnderLimit(folder.path(), addressSpaceLimitOf(kib), line).exitCode == exit_status::AllWritten;
    };
    long tooLittle = 0, enough = 1 << 20;
    EXPECT_TRUE(fits(enough)) << "one book does not convert in a gigabyte";
    while (enough - tooLittle > 1024) {
        const long middle = (tooLittle + enough) / 2;
        (fits(middle) ? enough : tooLittle) = middle;
    }
    return addressSpaceLimitOf(enough + ThreadsThatFit * StackKiB + RoomForBooksKiB);
}

enum class Limit { AddressSpace, Processes };
struct ThreadLimit {
    const char* name;
    Limit limit;
    bool asNobody;       ///< the process limit counts the user's processes, and binds root not at all
    bool oneBookTooBig;  ///< among the books one larger than the whole address space
};
void PrintTo(const ThreadLimit& c, std::ostream* out) { *out << c.name; }

class ThreadLimits : public testing::TestWithParam<ThreadLimit> {
protected:
    void SetUp() override
    {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "AddressSanitizer reserves more address space than the limits leave";
#endif
    }
};

// Threads that cannot start leave their books to those that did, and a book that finds too
// little memory fails alone while the books after it are written.
TEST_P(ThreadLimits, LeaveTheBooksToFewerThreads)
{
    const ThreadLimit& c = GetParam();
    if (c.asNobody && ::geteuid() != 0) GTEST_SKIP() << "needs root, to run as nobody";
    const std::string limit = c.limit == Limit::Processes ? "ulimit -u 24" : addressSpaceLimit();
    TempFolder folder;
    ::chmod(folder.path().c_str(), 0777);
    std::string books;
    for (int book = 0; book < 300; ++book) {
        const std::string name = "b" + std::to_string(book) + ".txt";
        writeFile(folder / name, Source);
        books += " " + name;
        if (book == 100 && c.oneBookTooBig) {
            // Sparse: four gigabytes on the disk cost nothing, in memory more than the limit.
            writeFile(folder / "huge.txt", "");
            ASSERT_EQ(::truncate((folder / "huge.txt").c_str(), off_t{4} << 30), 0);
            books += " huge.txt";
        }
    }
    const ConvertResult result = convertUnderLimit(folder.path(), limit, "quire-press --convert -j 300" + books,
                                                   c.asNobody ? "nobody" : nullptr);

    ASSERT_TRUE(result.ended);
    EXPECT_EQ(result.exitCode, c.oneBookTooBig ? exit_status::SomeNotWritten : exit_status::AllWritten)
        << result.errors;
    const std::string failure = c.oneBookTooBig ? "quire-press: huge.txt: Недостаточно памяти Error 7\n" : "";
    EXPECT_TRUE(result.errors.starts_with(failure + "quire-press: 300 written, 0 skipped, " +
                                          (c.oneBookTooBig ? "1" : "0") + " failed"))
        << result.errors;
    EXPECT_EQ(entriesIn(folder.path()).size(), c.oneBookTooBig ? 601u : 600u);
    EXPECT_EQ(hiddenFilesIn(folder.path()), 0u);
}

INSTANTIATE_TEST_SUITE_P(Limits, ThreadLimits,
                         testing::Values(ThreadLimit{"AddressSpace", Limit::AddressSpace, false, false},
                                         ThreadLimit{"OneBookOutOfMemory", Limit::AddressSpace, false, true},
                                         ThreadLimit{"Processes", Limit::Processes, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DescriptorLimit {
    const char* name;
    int descriptors;           ///< ulimit -n; standard input, output and error take three
    const char* encoding;      ///< --source-encoding
    bool written;              ///< every page written, else every book failed
};
void PrintTo(const DescriptorLimit& c, std::ostream* out) { *out << c.name; }

class DescriptorLimits : public testing::TestWithParam<DescriptorLimit> {
protected:
    void SetUp() override
    {
#if defined(__SANITIZE_ADDRESS__)
        GTEST_SKIP() << "the sanitizers need descriptors of their own: UndefinedBehaviorSanitizer tests memory "
                        "through a pipe, and without one reports a thrown error's vptr as invalid";
#endif
    }
};

// Books that find no file descriptor left while others hold theirs run again with fewer
// books at once, as books share the threads that started; a book that cannot open even
// alone fails with the error for too many files, not another's words.
TEST_P(DescriptorLimits, LowerBooksAtOnceOrFailTruly)
{
    const DescriptorLimit& c = GetParam();
    TempFolder folder;
    std::string books;
    constexpr int Books = 50;
    for (int book = 0; book < Books; ++book) {
        const std::string name = "b" + std::to_string(book) + ".txt";
        writeFile(folder / name, Source);
        books += " " + name;
    }
    // Whatever the test's own runner left open would count against the limit.
    const std::string onlyTheStandardThree =
        "for fd in /proc/$$/fd/*; do n=${fd##*/}; if [ \"$n\" -gt 2 ]; then eval \"exec $n>&-\"; fi; done";
    const ConvertResult result =
        convertUnderLimit(folder.path(), onlyTheStandardThree + "; ulimit -n " + std::to_string(c.descriptors),
                          "quire-press --convert --quiet -j 8 --source-encoding=" + std::string(c.encoding) + books);

    ASSERT_TRUE(result.ended);
    if (c.written) {
        EXPECT_EQ(result.exitCode, exit_status::AllWritten) << result.errors;
        EXPECT_EQ(result.errors, "");
        EXPECT_EQ(entriesIn(folder.path()).size(), 2u * Books);
    } else {
        EXPECT_EQ(result.exitCode, exit_status::SomeNotWritten);
        // The books end in any order.
        std::vector<std::string> lines, expected;
        std::istringstream in(result.errors);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        for (int book = 0; book < Books; ++book)
            expected.push_back("quire-press: b" + std::to_string(book) + ".txt: Слишком много файлов Error 67");
        std::sort(lines.begin(), lines.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(entriesIn(folder.path()).size(), static_cast<std::size_t>(Books));
    }
    EXPECT_EQ(hiddenFilesIn(folder.path()), 0u);
}

INSTANTIATE_TEST_SUITE_P(Limits, DescriptorLimits,
                         testing::Values(DescriptorLimit{"TenForEight", 10, "auto", true},
                                         DescriptorLimit{"TenForEightKoi8r", 10, "KOI8-R", true},
                                         DescriptorLimit{"OneLeft", 4, "auto", false},
                                         DescriptorLimit{"OneLeftKoi8r", 4, "KOI8-R", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quire::reliability
