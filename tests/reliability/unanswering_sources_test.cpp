// A source that never answers cannot hold a batch: Ctrl-C or SIGTERM ends `quire-press
// --convert` at once while a worker waits on standard input that its writer holds open, alone
// or beside a book already done, with the usual status 130, the waiting book reported as
// interrupted, the finished page whole and nothing half written left behind.
#include "cli/convert_main.h"
#include "tests/reliability/file_bytes.h"
#include "tests/reliability/page_compare.h"
#include "tests/reliability/page_model.h"
#include "tests/support/convert_command.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait_until.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace quire::reliability {
namespace {

using test_support::ConvertCommand;
using test_support::ConvertResult;
using test_support::TempFolder;
using test_support::waitUntil;

constexpr const char* Source = "Первая строка.\r\nВторая строка.";

/// True when a thread of the process sleeps in a read of its standard input.
bool readsStandardInput(qint64 pid)
{
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream syscall(task.path() / "syscall");
        long number = -1;
        std::string fd;
        if (syscall >> number >> fd && number == SYS_read && fd == "0x0") return true;
    }
    return false;
}

struct HeldInput {
    const char* name;
    std::vector<const char*> arguments;  ///< after --convert
    bool bookBeside;                      ///< book.txt is converted too, and done before the signal
    int signal;
};
void PrintTo(const HeldInput& c, std::ostream* out) { *out << c.name; }

class HeldStandardInput : public testing::TestWithParam<HeldInput> {};

TEST_P(HeldStandardInput, EndsTheBatchAtOnce)
{
    const HeldInput& c = GetParam();
    TempFolder folder;
    writeFile(folder / "book.txt", Source);
    QStringList arguments;
    for (const char* argument : c.arguments) arguments << argument;
    // Standard input stays open, and empty, for as long as the command lives.
    ConvertCommand command(folder.path(), arguments);
    ASSERT_TRUE(waitUntil([&] { return readsStandardInput(command.pid()); }));
    if (c.bookBeside) {
        ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(folder / "book.html"); }));
    }

    ASSERT_EQ(::kill(static_cast<pid_t>(command.pid()), c.signal), 0);
    const ConvertResult result = command.finish();

    ASSERT_TRUE(result.ended) << result.errors;
    EXPECT_EQ(result.exitCode, exit_status::Interrupted);
    EXPECT_EQ(result.output, "");
    EXPECT_NE(result.errors.find("quire-press: -: Конвертация прервана!\n"), std::string::npos) << result.errors;
    EXPECT_NE(result.errors.find(c.bookBeside ? "1 written, 0 skipped, 0 failed, interrupted"
                                              : "0 written, 0 skipped, 0 failed, interrupted"),
              std::string::npos)
        << result.errors;
    std::vector<std::string> entries{"book.txt"};
    if (c.bookBeside) {
        EXPECT_TRUE(sameBytes(readFile(folder / "book.html"), model::pageFile({}, Source)));
        entries.insert(entries.begin(), "book.html");
    }
    EXPECT_EQ(entriesIn(folder.path()), entries);
}

INSTANTIATE_TEST_SUITE_P(
    Batch, HeldStandardInput,
    testing::Values(HeldInput{"AloneSIGINT", {"-"}, false, SIGINT},
                    HeldInput{"OneJobBesideADoneBookSIGINT", {"-j", "1", "book.txt", "-"}, true, SIGINT},
                    HeldInput{"TwoJobsBesideADoneBookSIGINT", {"-j", "2", "book.txt", "-"}, true, SIGINT},
                    HeldInput{"TwoJobsBesideADoneBookSIGTERM", {"-j", "2", "book.txt", "-"}, true, SIGTERM},
                    HeldInput{"TwoJobsHeldInputFirstSIGINT", {"-j", "2", "-", "book.txt"}, true, SIGINT}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quire::reliability
