// The command line on a terminal whose locale is not UTF-8 (ru_RU.KOI8-R): the help of both
// doors, every message, a usage error and the progress bar come in the terminal's own code
// set, as the same command writes them in UTF-8 under ru_RU.UTF-8, converted; what the user
// types there is read in it too, names as the bytes they are and the page fields as text.
#include "doors/exit_status.h"
#include "tests/reliability/file_bytes.h"
#include "tests/reliability/page_compare.h"
#include "tests/reliability/page_model.h"
#include "tests/support/byte_command.h"
#include "tests/support/encoded_text.h"
#include "tests/support/locale_variables.h"
#include "tests/support/temp_folder.h"
#include "tests/support/terminal_command.h"

#include <fcntl.h>
#include <locale.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quire::reliability {
namespace {

using test_support::inLocale;
using test_support::TempFolder;

constexpr const char* Koi8rLocale = "ru_RU.KOI8-R";
constexpr const char* Utf8Locale = "ru_RU.UTF-8";

/// UTF-8 text in KOI8-R, as glibc transliterates it.
std::string koi8r(const std::string& utf8) { return test_support::encoded(utf8, "KOI8-R//TRANSLIT"); }

class InKoi8r : public testing::Test {
protected:
    void SetUp() override
    {
        const locale_t locale = ::newlocale(LC_CTYPE_MASK, Koi8rLocale, static_cast<locale_t>(nullptr));
        if (locale == static_cast<locale_t>(nullptr))
            GTEST_SKIP() << "the locale " << Koi8rLocale << " is not generated (scripts/setup --tests makes it)";
        ::freelocale(locale);
    }
    TempFolder folder;
};

struct SameWords {
    const char* name;
    std::vector<std::string> arguments;  ///< in UTF-8; in KOI8-R for the KOI8-R run
    bool onStandardOutput;
    int status;
};
void PrintTo(const SameWords& c, std::ostream* out) { *out << c.name; }

class WordsInKoi8r : public InKoi8r, public testing::WithParamInterface<SameWords> {};

TEST_P(WordsInKoi8r, AreTheUtf8WordsConverted)
{
    const SameWords& c = GetParam();
    // The same files under both spellings of their names, for the two runs.
    for (const std::string& name : {std::string("есть"), koi8r("есть")}) {
        writeFile(folder / (name + ".txt"), "Строка.\r\n");
        writeFile(folder / (name + ".html"), "yesterday\r\n");
    }
    std::vector<std::string> inKoi8r;
    for (const std::string& argument : c.arguments) inKoi8r.push_back(koi8r(argument));

    const test_support::ByteRun utf8 = test_support::runWithBytes(QUIRE_PROGRAM, c.arguments, folder.path(), inLocale(Utf8Locale));
    const test_support::ByteRun ours = test_support::runWithBytes(QUIRE_PROGRAM, inKoi8r, folder.path(), inLocale(Koi8rLocale));

    EXPECT_EQ(ours.exitCode, c.status) << ours.errors;
    const std::string& words = c.onStandardOutput ? utf8.output : utf8.errors;
    ASSERT_FALSE(words.empty()) << "nothing to compare";
    EXPECT_EQ(c.onStandardOutput ? ours.output : ours.errors, koi8r(words));
}

INSTANTIATE_TEST_SUITE_P(
    Terminal, WordsInKoi8r,
    testing::Values(SameWords{"ConvertHelp", {"--convert", "--help"}, true, exit_status::AllWritten},
                    SameWords{"WindowHelp", {"--help"}, true, exit_status::AllWritten},
                    SameWords{"MissingSource", {"--convert", "--quiet", "нет.txt"}, false, exit_status::SomeNotWritten},
                    SameWords{"PageExists", {"--convert", "--quiet", "есть.txt"}, false, exit_status::SomeNotWritten},
                    SameWords{"UsageError", {"--convert", "--страница", "есть.txt"}, false, exit_status::UsageError}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InKoi8r, AFieldTypedThereIsItsText)
{
    writeFile(folder / "book.txt", "Строка.\r\n");
    const test_support::ByteRun run = test_support::runWithBytes(
        QUIRE_PROGRAM, {"--convert", "--quiet", "--author=" + koi8r("Толстой"), "book.txt"}, folder.path(), inLocale(Koi8rLocale));

    ASSERT_EQ(run.exitCode, exit_status::AllWritten) << run.errors;
    model::Fields fields;
    fields.author = "Толстой";
    EXPECT_TRUE(sameBytes(readFile(folder / "book.html"), model::pageFile(fields, "Строка.\r\n")));
}

// The book is held in the bar by the lock on its page, which the test holds: a page with a
// second name is written in place, under that lock.
TEST_F(InKoi8r, TheProgressBarIsInKoi8r)
{
    const std::string book = koi8r("книга.txt");
    writeFile(folder / book, "Строка.\r\n");
    writeFile(folder / "page.html", "yesterday\r\n");
    ASSERT_EQ(::link((folder / "page.html").c_str(), (folder / "other.html").c_str()), 0);
    const int held = ::open((folder / "page.html").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    test_support::OnATerminal run(QUIRE_PROGRAM, folder.path(), {"--convert", "--force", "--page", "page.html", book},
                                  inLocale(Koi8rLocale));
    const std::string bar = koi8r("книг  0,0/0,0 МБ  осталось --:--  ") + book;
    const bool drawn = run.readUntil(bar);
    ::close(held);
    const int status = run.finish();

    EXPECT_TRUE(drawn) << testing::PrintToString(run.shown());
    EXPECT_EQ(status, exit_status::AllWritten);
    EXPECT_EQ(run.shown().find("книг"), std::string::npos) << "UTF-8 on a KOI8-R terminal";
}

}  // namespace
}  // namespace quire::reliability
