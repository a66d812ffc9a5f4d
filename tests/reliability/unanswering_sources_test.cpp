// A source that never answers cannot hold a batch: Ctrl-C or SIGTERM ends `quire-press
// --convert` at once while a worker waits on standard input that its writer holds open, or on
// a regular file whose read the file system holds, alone or beside a book already done, with
// the usual status 130, the waiting book reported as interrupted, the finished page whole and
// nothing half written left behind.
#include "cli/convert_main.h"
#include "tests/reliability/file_bytes.h"
#include "tests/reliability/page_compare.h"
#include "tests/reliability/page_model.h"
#include "tests/support/convert_command.h"
#include "tests/support/held_file_system.h"
#include "tests/support/sleeping_threads.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait_until.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace quire::reliability {
namespace {

using test_support::ConvertCommand;
using test_support::ConvertResult;
using test_support::HeldFileSystem;
using test_support::TempFolder;
using test_support::waitUntil;

constexpr const char* Source = "Первая строка.\r\nВторая строка.";
// What the held file would give, were its read ever answered: a few hundred bytes of a book.
constexpr const char* HeldBook =
    "Глава первая.\r\nДождь шёл третий день, и дорога к станции совсем раскисла.\r\n"
    "Никто уже не ждал поезда, но самовар на вокзале всё равно ставили каждое утро.\r\n"
    "Глава вторая.\r\nК вечеру ветер стих, и над рекой поднялся густой белый туман.";

struct HeldSourceRun {
    const char* name;
    std::vector<const char*> arguments;  ///< after --convert
    bool bookBeside;                      ///< book.txt is converted too, and done before the signal
    int signal;
};
void PrintTo(const HeldSourceRun& c, std::ostream* out) { *out << c.name; }

/// The run's arguments after --convert.
QStringList argumentsOf(const HeldSourceRun& c)
{
    QStringList arguments;
    for (const char* argument : c.arguments) arguments << argument;
    return arguments;
}

/// Signals the command, whose held source waits already, once the book beside it is done, and
/// checks that the batch ended at once: status 130, the held source reported as interrupted,
/// the done page whole, and nothing in the folder but book.txt, its page and the others.
void expectTheSignalEndsTheBatch(ConvertCommand& command, const HeldSourceRun& c, const TempFolder& folder,
                                 const std::string& heldSource, std::vector<std::string> others = {})
{
    if (c.bookBeside) {
        ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(folder / "book.html"); }));
    }

    ASSERT_EQ(::kill(static_cast<pid_t>(command.pid()), c.signal), 0);
    const ConvertResult result = command.finish();

    ASSERT_TRUE(result.ended) << result.errors;
    EXPECT_EQ(result.exitCode, exit_status::Interrupted);
    EXPECT_EQ(result.output, "");
    EXPECT_NE(result.errors.find("quire-press: " + heldSource + ": Конвертация прервана!\n"), std::string::npos)
        << result.errors;
    EXPECT_NE(result.errors.find(c.bookBeside ? "1 written, 0 skipped, 0 failed, interrupted"
                                              : "0 written, 0 skipped, 0 failed, interrupted"),
              std::string::npos)
        << result.errors;
    std::vector<std::string> entries = std::move(others);
    entries.push_back("book.txt");
    if (c.bookBeside) {
        EXPECT_TRUE(sameBytes(readFile(folder / "book.html"), model::pageFile({}, Source)));
        entries.push_back("book.html");
    }
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entriesIn(folder.path()), entries);
}

class HeldStandardInput : public testing::TestWithParam<HeldSourceRun> {};

TEST_P(HeldStandardInput, EndsTheBatchAtOnce)
{
    TempFolder folder;
    writeFile(folder / "book.txt", Source);
    // Standard input stays open, and empty, for as long as the command lives.
    ConvertCommand command(folder.path(), argumentsOf(GetParam()));
    ASSERT_TRUE(waitUntil([&] { return test_support::asleepReadingStandardInput(command.pid()); }));
    expectTheSignalEndsTheBatch(command, GetParam(), folder, "-");
}

INSTANTIATE_TEST_SUITE_P(
    Batch, HeldStandardInput,
    testing::Values(HeldSourceRun{"AloneSIGINT", {"-"}, false, SIGINT},
                    HeldSourceRun{"OneJobBesideADoneBookSIGINT", {"-j", "1", "book.txt", "-"}, true, SIGINT},
                    HeldSourceRun{"TwoJobsBesideADoneBookSIGINT", {"-j", "2", "book.txt", "-"}, true, SIGINT},
                    HeldSourceRun{"TwoJobsBesideADoneBookSIGTERM", {"-j", "2", "book.txt", "-"}, true, SIGTERM},
                    HeldSourceRun{"TwoJobsHeldInputFirstSIGINT", {"-j", "2", "-", "book.txt"}, true, SIGINT}),
    [](const auto& info) { return std::string(info.param.name); });

// A regular file whose read the test's own file system holds, as a hung network file system
// holds it; its page would go beside book.txt, where the folder's entries would show it.
constexpr const char* HeldFile = "mount/held.txt";

class HeldRegularFile : public testing::TestWithParam<HeldSourceRun> {};

TEST_P(HeldRegularFile, EndsTheBatchAtOnce)
{
    TempFolder folder;
    writeFile(folder / "book.txt", Source);
    std::filesystem::create_directory(folder / "mount");
    const HeldFileSystem held(folder / "mount", "held.txt", HeldBook);
    if (!held.missing().empty()) GTEST_SKIP() << held.missing();
    ConvertCommand command(folder.path(), QStringList{"--page-dir", "."} + argumentsOf(GetParam()));
    ASSERT_TRUE(waitUntil([&] { return held.holdsARead(); }));
    expectTheSignalEndsTheBatch(command, GetParam(), folder, HeldFile, {"mount"});
}

INSTANTIATE_TEST_SUITE_P(
    Batch, HeldRegularFile,
    testing::Values(HeldSourceRun{"AloneSIGINT", {HeldFile}, false, SIGINT},
                    HeldSourceRun{"AloneSIGTERM", {HeldFile}, false, SIGTERM},
                    HeldSourceRun{"OneJobBesideADoneBookSIGINT", {"-j", "1", "book.txt", HeldFile}, true, SIGINT},
                    HeldSourceRun{"TwoJobsBesideADoneBookSIGINT", {"-j", "2", "book.txt", HeldFile}, true, SIGINT},
                    HeldSourceRun{"TwoJobsBesideADoneBookSIGTERM", {"-j", "2", "book.txt", HeldFile}, true, SIGTERM},
                    HeldSourceRun{"TwoJobsHeldFileFirstSIGINT", {"-j", "2", HeldFile, "book.txt"}, true, SIGINT},
                    HeldSourceRun{"TwoJobsHeldFileFirstSIGTERM", {"-j", "2", HeldFile, "book.txt"}, true, SIGTERM}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quire::reliability
