// Page fields given on the command line in bytes the locale cannot read, or a size the
// window's box could not hold: each is a usage error naming its option, before any page is
// written, where it used to reach the page changed ("\xff" as &#65533;, 😀 as a reference).
#include "doors/exit_status.h"
#include "tests/reliability/file_bytes.h"
#include "tests/support/byte_command.h"
#include "tests/support/locale_variables.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quire::reliability {
namespace {

using test_support::TempFolder;

struct BadOption {
    const char* name;
    std::string argument;  ///< one argument, the option and its value joined by '='
    const char* locale;
    std::string problem;   ///< the usage error's first line after "quire-press: "
};
void PrintTo(const BadOption& c, std::ostream* out) { *out << c.name; }

const std::string NotUtf8 = ": the text is not valid in the locale's encoding";

class BadOptionTexts : public testing::TestWithParam<BadOption> {};

TEST_P(BadOptionTexts, AreUsageErrorsNamingTheOption)
{
    TempFolder folder;
    writeFile(folder / "book.txt", "Строка.\r\n");
    const test_support::ByteRun result =
        test_support::runWithBytes(QUIRE_PROGRAM, {"--convert", "--quiet", GetParam().argument, "book.txt"},
                                   folder.path(), test_support::inLocale(GetParam().locale));

    EXPECT_EQ(result.exitCode, exit_status::UsageError);
    const bool russian = std::string(GetParam().locale).starts_with("ru");
    EXPECT_EQ(result.errors, "quire-press: " + GetParam().problem + "\n" +
                                 (russian ? "Справка: quire-press --convert --help\n"
                                          : "Try 'quire-press --convert --help'.\n"));
    EXPECT_EQ(entriesIn(folder.path()), std::vector<std::string>{"book.txt"}) << "a page was written";
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, BadOptionTexts,
    testing::Values(BadOption{"ByteFF", "--author=\xff", "C.UTF-8", "--author" + NotUtf8},
                    BadOption{"OverlongSlash", "--title=a\xc0\xaf", "C.UTF-8", "--title" + NotUtf8},
                    BadOption{"Surrogate", "--face=\xed\xa0\x80", "C.UTF-8", "--face" + NotUtf8},
                    BadOption{"CutOffLetter", "--background=\xd0", "C.UTF-8", "--background" + NotUtf8},
                    BadOption{"InTheCLocale", "--author=\xff", "C", "--author" + NotUtf8},
                    BadOption{"InRussian", "--author=\xff", "ru_RU.UTF-8", "--author: текст не в кодировке локали"},
                    BadOption{"SizeBeyondFfff", "--author-size=\xf0\x9f\x98\x80", "C.UTF-8",
                              "--author-size=\xf0\x9f\x98\x80: a size field holds one character"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quire::reliability
