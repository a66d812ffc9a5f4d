// Names that would drive the terminal: a source or page whose name holds escape sequences
// (a new title, a colour, the cursor moved up over a line and the line cleared) reaches
// standard error only quoted, $'...' as a shell reads it back, in every message, in a usage
// error and in the progress bar. Names without control characters are the other suites'.
#include "doors/exit_status.h"
#include "tests/reliability/file_bytes.h"
#include "tests/support/byte_command.h"
#include "tests/support/convert_command.h"
#include "tests/support/locale_variables.h"
#include "tests/support/temp_folder.h"
#include "tests/support/terminal_command.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quire::reliability {
namespace {

using test_support::ConvertResult;
using test_support::TempFolder;

constexpr const char* Source = "Первая строка.\r\nВторая строка.";
constexpr const char* Hint = "\nTry 'quire-press --convert --help'.\n";

struct HostileName {
    const char* name;
    std::string stem;    ///< the book is STEM.txt, its page STEM.html
    std::string quoted;  ///< what the terminal shows of STEM, quotes and all
};
void PrintTo(const HostileName& c, std::ostream* out) { *out << c.name; }

const HostileName Names[] = {
    {"Retitles", "\033]0;PWNED\a\033[31mbook", "\\033]0;PWNED\\a\\033[31mbook"},
    {"LineAbove", "\033[1A\033[2Kbook", "\\033[1A\\033[2Kbook"},
    {"EightBitCsi", "\u009b31mbook", "\\302\\23331mbook"},
    {"LineEndQuote", "it's\nbook", "it\\'s\\nbook"},
};

std::string quoted(const HostileName& c, const char* extension)
{
    return "$'" + c.quoted + extension + "'";
}

QStringList arguments(const std::vector<std::string>& words)
{
    QStringList list;
    for (const std::string& word : words) list << QString::fromStdString(word);
    return list;
}

/// Every escape sequence in the text must be the bar's own erase of its line.
testing::AssertionResult escapesOnlyTheBarsOwn(const std::string& text)
{
    const std::string erase = "\r\033[K";
    for (std::size_t at = text.find('\033'); at != std::string::npos; at = text.find('\033', at + 1))
        if (at == 0 || text.compare(at - 1, erase.size(), erase) != 0)
            return testing::AssertionFailure() << "a raw escape at byte " << at << " of " << testing::PrintToString(text);
    return testing::AssertionSuccess();
}

class HostileNames : public testing::TestWithParam<HostileName> {};

TEST_P(HostileNames, QuotedForAMissingSource)
{
    TempFolder folder;
    const ConvertResult result = test_support::convert(folder.path(), arguments({"--quiet", GetParam().stem + ".txt"}));

    EXPECT_EQ(result.exitCode, exit_status::SomeNotWritten);
    EXPECT_EQ(result.errors, "quire-press: " + quoted(GetParam(), ".txt") + ": Файл не найден!\n");
}

TEST_P(HostileNames, QuotedInTheOverwriteQuestion)
{
    TempFolder folder;
    writeFile(folder / (GetParam().stem + ".txt"), Source);
    writeFile(folder / (GetParam().stem + ".html"), "yesterday\r\n");
    const ConvertResult result = test_support::convert(folder.path(), arguments({"--quiet", GetParam().stem + ".txt"}));

    EXPECT_EQ(result.exitCode, exit_status::SomeNotWritten);
    EXPECT_EQ(result.errors, "quire-press: " + quoted(GetParam(), ".txt") + ": Файл " + quoted(GetParam(), ".html") +
                                 " уже существует: не заменён (заменить: --force)\n");
}

TEST_P(HostileNames, QuotedInAUsageError)
{
    TempFolder folder;
    const std::string book = GetParam().stem + ".txt";
    const ConvertResult result = test_support::convert(folder.path(), arguments({"--quiet", book, book}));

    EXPECT_EQ(result.exitCode, exit_status::UsageError);
    EXPECT_EQ(result.errors, "quire-press: " + quoted(GetParam(), ".txt") + " and " + quoted(GetParam(), ".txt") +
                                 " would write one page, " + quoted(GetParam(), ".html") + Hint);
}

// The window's door refuses an option it does not know by name, the name quoted.
TEST_P(HostileNames, QuotedByTheWindowDoor)
{
    TempFolder folder;
    const test_support::ByteRun run = test_support::runWithBytes(QUIRE_PROGRAM, {"--" + GetParam().stem}, folder.path(),
                                                                 test_support::inLocale("C.UTF-8"));

    EXPECT_EQ(run.exitCode, exit_status::UsageError);
    EXPECT_TRUE(run.errors.starts_with("quire-press: unknown option '$'--" + GetParam().quoted + "''\n"))
        << testing::PrintToString(run.errors);
}

// The bar names the book in progress. The book is held there by the lock on its page: a
// page with a second name is written in place, under the lock, which the test holds.
TEST_P(HostileNames, QuotedInTheProgressBar)
{
    TempFolder folder;
    const std::string book = GetParam().stem + ".txt";
    writeFile(folder / book, Source);
    writeFile(folder / "page.html", "yesterday\r\n");
    ASSERT_EQ(::link((folder / "page.html").c_str(), (folder / "other.html").c_str()), 0);
    const int held = ::open((folder / "page.html").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    test_support::OnATerminal run(QUIRE_PROGRAM, folder.path(), {"--convert", "--force", "--page", "page.html", book},
                                  test_support::inLocale("C.UTF-8"));
    // A whole bar has been drawn once the next draw begins.
    const bool drawn = run.readUntil("left --:--") && run.readUntil("\r\033[K[");
    ::close(held);
    const int status = run.finish();

    ASSERT_TRUE(drawn) << testing::PrintToString(run.shown());
    EXPECT_EQ(status, exit_status::AllWritten) << run.shown();
    EXPECT_NE(run.shown().find("left --:--  " + quoted(GetParam(), ".txt")), std::string::npos) << run.shown();
    EXPECT_TRUE(escapesOnlyTheBarsOwn(run.shown()));
}

INSTANTIATE_TEST_SUITE_P(Named, HostileNames, testing::ValuesIn(Names),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quire::reliability
