// `quire-press --convert` through the real program, with no display: where the pages go,
// what the terminal says in the window's words, the exit statuses, help and version.
#include "cli/convert_main.h"
#include "tests/reliability/file_bytes.h"
#include "tests/reliability/page_compare.h"
#include "tests/reliability/page_model.h"
#include "tests/support/convert_command.h"
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quire::cli {
namespace {

using reliability::entriesIn;
using reliability::readFile;
using reliability::sameBytes;
using reliability::writeFile;
using test_support::convert;
using test_support::ConvertResult;
using test_support::mentions;
using test_support::TempFolder;

// The text has CR LF line ends and no line end after its last line, while OtherSource has bare LF
// and a final one, so the two cover both habits.
constexpr const char* Source = "Первый абзац.\r\nВторой абзац.\r\nКонец.";
// With line ends as Linux writes them.
constexpr const char* OtherSource = "Another book.\n\nIts end.\n";

// Covers three kinds of name in one run: a plain one, one inside a subfolder with Cyrillic letters
// and a space, and one given through the folder's own path. Each page is expected beside its own
// source, not together in the folder the program was started from.
TEST(ConvertCommand, PutsEachPageBesideItsSourceItsExtensionReplaced)
{
    TempFolder folder;
    ASSERT_EQ(::mkdir((folder / "Мои книги").c_str(), 0755), 0);
    writeFile(folder / "a.txt", Source);
    writeFile(folder / "Мои книги/Война.txt", OtherSource);
    writeFile(folder / "notes.text", Source);

    const ConvertResult result = convert(folder.path(), {"a.txt", "Мои книги/Война.txt", QString::fromStdString(folder / "notes.text")});

    // An exit code means something only for a process that ended, so the test stops here if it did
    // not.
    ASSERT_TRUE(result.ended);
    EXPECT_EQ(result.exitCode, exit_status::AllWritten) << result.errors;
    // The expected bytes come from the page model with default fields, not from a stored page, so
    // this also checks that the design values apply when no field option is given.
    EXPECT_TRUE(sameBytes(readFile(folder / "a.html"), model::pageFile({}, Source)));
    EXPECT_TRUE(sameBytes(readFile(folder / "Мои книги/Война.html"), model::pageFile({}, OtherSource)));
    // The last extension goes, however long.
    EXPECT_TRUE(sameBytes(readFile(folder / "notes.html"), model::pageFile({}, Source)));
    // The pages went to files, and messages and the summary go to standard error, so standard
    // output has to stay empty.
    EXPECT_EQ(result.output, "");
    // The elapsed time differs from run to run, so the line is checked from both ends and the
    // seconds between them are left open.
    EXPECT_TRUE(result.errors.starts_with("quire-press: 3 written, 0 skipped, 0 failed in ")) << result.errors;
    EXPECT_TRUE(result.errors.ends_with(" s\n")) << result.errors;
    // One line end means the summary is the whole of it: no message for a book, and no progress
    // bar, which is drawn only on a terminal.
    EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
}

// The good source stands between two bad ones, so the run has to go on after a failure. One
// written and two failed give SomeNotWritten, because a single skipped or failed book is enough
// for that status.
TEST(ConvertCommand, AMissingSourceFailsAloneInTheWindowsWords)
{
    TempFolder folder;
    writeFile(folder / "a.txt", Source);
    // A folder with a book's extension exists but cannot be read as a book, so it takes another
    // error path than the missing name does.
    ASSERT_EQ(::mkdir((folder / "folder.txt").c_str(), 0755), 0);

    const ConvertResult result = convert(folder.path(), {"missing.txt", "a.txt", "folder.txt"});

    EXPECT_EQ(result.exitCode, exit_status::SomeNotWritten);
    // The message about a book is expected in Russian although the summary of the same run is in
    // English: the window's wording is kept here whatever the language of the environment.
    EXPECT_TRUE(mentions(result.errors, "quire-press: missing.txt: Файл не найден!\n")) << result.errors;
    EXPECT_TRUE(mentions(result.errors, "quire-press: folder.txt: Ошибка доступа к пути или файлу Error 75\n"))
        << result.errors;
    EXPECT_TRUE(mentions(result.errors, "quire-press: 1 written, 0 skipped, 2 failed in ")) << result.errors;
    // The exact listing shows that neither failed source left a page or a partly written file
    // behind.
    EXPECT_EQ(entriesIn(folder.path()), (std::vector<std::string>{"a.html", "a.txt", "folder.txt"}));
}

// A book's markup stays markup, and the book that holds some a browser would hide is told
// of, once, unless quiet; taken as plain text, it is shown whole and nothing is said.
TEST(ConvertCommand, HiddenTextIsToldOfAndPlainTextShowsItWhole)
{
    TempFolder folder;
    const std::string marked = "Глава\r\nTeam <deity@lists.debian.org> &amp; <i>AT&T</i>";
    writeFile(folder / "a.txt", marked);
    // Here the less-than sign is followed by a space and the ampersand begins no entity, so the
    // book is expected to pass without a message.
    writeFile(folder / "b.txt", "a < b, AT&T");
    const std::string told = "quire-press: a.txt: В строке 2 есть текст, который браузер примет за разметку HTML и "
                             "скроет (показать весь текст: --plain-text)\n";

    const ConvertResult markup = convert(folder.path(), {"a.txt", "b.txt"});
    // A book with hidden text still counts as written; the message is a notice and leaves the exit
    // status alone.
    EXPECT_EQ(markup.exitCode, exit_status::AllWritten);
    EXPECT_TRUE(sameBytes(readFile(folder / "a.html"), model::pageFile({}, marked)));
    // Only the beginning is compared, because the summary line follows the notice.
    EXPECT_TRUE(markup.errors.starts_with(told)) << markup.errors;
    EXPECT_FALSE(mentions(markup.errors, "b.txt")) << markup.errors;

    // The first run has already made a.html, so without --force this run would skip the book
    // instead of converting it again.
    const ConvertResult quiet = convert(folder.path(), {"-q", "--force", "a.txt"});
    EXPECT_EQ(quiet.errors, "");

    const ConvertResult plain = convert(folder.path(), {"--plain-text", "--force", "a.txt"});
    EXPECT_EQ(plain.exitCode, exit_status::AllWritten);
    EXPECT_FALSE(mentions(plain.errors, "a.txt")) << plain.errors;
    EXPECT_TRUE(mentions(readFile(folder / "a.html"), "Team &lt;deity@lists.debian.org&gt; &amp;amp; &lt;i&gt;AT&amp;T&lt;/i&gt;"));
}

// Runs the same source twice over an existing page. A skipped book gives SomeNotWritten although
// nothing failed, so a script can tell that a page is not fresh.
TEST(ConvertCommand, AnExistingPageIsSkippedUnlessForced)
{
    TempFolder folder;
    writeFile(folder / "a.txt", Source);
    writeFile(folder / "a.html", "old page");

    const ConvertResult kept = convert(folder.path(), {"a.txt"});
    EXPECT_EQ(kept.exitCode, exit_status::SomeNotWritten);
    EXPECT_TRUE(mentions(kept.errors, "quire-press: a.txt: Файл a.html уже существует: не заменён (заменить: --force)\n")) << kept.errors;
    EXPECT_TRUE(mentions(kept.errors, "0 written, 1 skipped, 0 failed")) << kept.errors;
    // The old text has to survive unchanged: being skipped means that the page was not even
    // emptied.
    EXPECT_EQ(readFile(folder / "a.html"), "old page");

    const ConvertResult replaced = convert(folder.path(), {"--force", "a.txt"});
    EXPECT_EQ(replaced.exitCode, exit_status::AllWritten) << replaced.errors;
    EXPECT_FALSE(mentions(replaced.errors, "существует")) << replaced.errors;
    EXPECT_TRUE(sameBytes(readFile(folder / "a.html"), model::pageFile({}, Source)));
    // After the replacement the folder holds the source and the page alone, with no temporary file
    // or backup of the old page.
    EXPECT_EQ(entriesIn(folder.path()), (std::vector<std::string>{"a.html", "a.txt"}));
}

// One combination of where the book comes from and where its page goes.
struct StreamCase {
    const char* name;
    QStringList arguments;
    bool fed;                  ///< the source comes on standard input
    const char* pageFile;      ///< where the page lands; null for standard output
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StreamCase. It makes a failure show the case's name instead of the raw bytes of the struct.
void PrintTo(const StreamCase& c, std::ostream* out) { *out << c.name; }

class StandardStreams : public testing::TestWithParam<StreamCase> {};

// Each case uses the same book and expects the same page bytes, so the route alone differs between
// them.
TEST_P(StandardStreams, CarrySourceAndThePage)
{
    const StreamCase& c = GetParam();
    TempFolder folder;
    writeFile(folder / "a.txt", Source);

    // The command is driven step by step here because the book has to be fed to standard input
    // between the start and the wait for the end.
    test_support::ConvertCommand command(folder.path(), c.arguments);
    // A case that reads a file is fed an empty array, so any text from standard input that found
    // its way into the page could not come from here.
    command.feed(c.fed ? QByteArray(Source) : QByteArray());
    const ConvertResult result = command.finish();

    EXPECT_EQ(result.exitCode, exit_status::AllWritten) << result.errors;
    const std::string expected = model::pageFile({}, Source);
    if (c.pageFile == nullptr) {
        // The comparison is of the whole output, so a message or summary printed among the page's
        // bytes would fail it.
        EXPECT_TRUE(sameBytes(result.output, expected));
    } else {
        EXPECT_EQ(result.output, "");
        EXPECT_TRUE(sameBytes(readFile(folder / c.pageFile), expected));
    }
}

// With "-" alone the page goes to standard output without being asked to; --page overrides that.
// The page option is spelled both joined by an equals sign and as a separate argument, before and
// after the source. The last function turns each case's name into part of the test's name, so
// names have to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    ConvertCommand, StandardStreams,
    testing::Values(StreamCase{"InputToOutput", {"-"}, true, nullptr},
                    StreamCase{"InputToAFile", {"--page", "from-input.html", "-"}, true, "from-input.html"},
                    StreamCase{"AFileToOutput", {"--page=-", "a.txt"}, false, nullptr},
                    StreamCase{"AFileToAnotherPage", {"a.txt", "--page", "другая.html"}, false, "другая.html"}),
    [](const auto& info) { return std::string(info.param.name); });

// A command line to be refused, with a fragment of the message it should produce.
struct UsageCase {
    const char* name;
    QStringList arguments;
    const char* says;  ///< part of what standard error says
};

void PrintTo(const UsageCase& c, std::ostream* out) { *out << c.name; }

class UsageErrors : public testing::TestWithParam<UsageCase> {};

// Both books exist and could be converted, so the unchanged listing at the end proves that the
// arguments were refused before any page was begun, and not that there was nothing to do.
TEST_P(UsageErrors, ExitWith2ConvertNothing)
{
    TempFolder folder;
    writeFile(folder / "a.txt", Source);
    writeFile(folder / "b.txt", Source);

    const ConvertResult result = convert(folder.path(), GetParam().arguments);

    EXPECT_EQ(result.exitCode, exit_status::UsageError);
    EXPECT_TRUE(mentions(result.errors, GetParam().says)) << result.errors;
    // Each usage error is expected to end by pointing to the help, whatever its kind.
    EXPECT_TRUE(mentions(result.errors, "Try 'quire-press --convert --help'.")) << result.errors;
    EXPECT_EQ(entriesIn(folder.path()), (std::vector<std::string>{"a.txt", "b.txt"}));
}

// The names and values in the messages come from the argument kept in UsageError. For
// --body-size=12 that is the whole argument, for --colour=red just the name before the equals
// sign, and for -jmany the text after the letter. Neither source in StandardInputTwice waits for
// input, since the arguments are refused first.
INSTANTIATE_TEST_SUITE_P(
    ConvertCommand, UsageErrors,
    testing::Values(UsageCase{"NoSource", {"--force"}, "no source file named"},
                    UsageCase{"UnknownOption", {"--colour=red", "a.txt"}, "unknown option --colour"},
                    UsageCase{"MissingValue", {"a.txt", "--title"}, "option --title needs a value"},
                    UsageCase{"SizeOfTwoCharacters", {"--body-size=12", "a.txt"}, "--body-size=12: a size field holds one character"},
                    UsageCase{"NoJobs", {"-j", "0", "a.txt"}, "not \"0\""},
                    UsageCase{"JobsNotANumber", {"-jmany", "a.txt"}, "not \"many\""},
                    UsageCase{"OnePageForTwoSources", {"--page", "p.html", "a.txt", "b.txt"}, "--page names the page of one source only"},
                    UsageCase{"StandardInputTwice", {"-", "-"}, "standard input (-) is read once only"},
                    UsageCase{"UnknownEncoding", {"--source-encoding=koi9", "a.txt"}, "unknown encoding \"koi9\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Help is chosen by the environment's language, while the version text takes no language. Both
// must read the same whether the program is entered through --convert or as the window.
TEST(ConvertCommand, HelpAndVersionAreTheProgramsForBothDoors)
{
    TempFolder folder;
    QProcessEnvironment russian = test_support::environmentWithoutDisplay();
    russian.insert("LANG", "ru_RU.UTF-8");
    QProcessEnvironment overridden = russian;
    // LC_ALL takes precedence over LANG, so this environment must give English help although LANG
    // still asks for Russian.
    overridden.insert("LC_ALL", "en_GB.UTF-8");

    const ConvertResult inRussian = convert(folder.path(), {"--help"}, russian);
    // With no environment passed, the helper's default applies, and English is expected from it.
    const ConvertResult inEnglish = convert(folder.path(), {"--help"});
    const ConvertResult byLcAll = convert(folder.path(), {"-h"}, overridden);
    const ConvertResult version = convert(folder.path(), {"--version"});

    EXPECT_EQ(inRussian.exitCode, 0);
    EXPECT_TRUE(inRussian.output.starts_with("Использование: quire-press [ФАЙЛ]\n         или: quire-press --convert"))
        << inRussian.output;
    EXPECT_TRUE(inEnglish.output.starts_with("Usage: quire-press [FILE]\n  or:  quire-press --convert")) << inEnglish.output;
    EXPECT_TRUE(byLcAll.output.starts_with("Usage: ")) << byLcAll.output;
    // Guards the two help texts against drifting apart: an option listed here has to be mentioned
    // in both languages. A new option needs its name added to this list to be covered.
    for (const char* option : {"--author", "--title", "--face", "--author-size", "--title-size", "--body-size",
                               "--heading-colour", "--text-colour", "--background", "--indent", "--page", "--page-dir", "-o",
                               "--source-encoding", "--plain-text", "--force",
                               "--jobs", "--quiet"}) {
        EXPECT_TRUE(mentions(inRussian.output, option)) << option;
        EXPECT_TRUE(mentions(inEnglish.output, option)) << option;
    }
    EXPECT_EQ(version.exitCode, 0);
    // The version macro is joined to the neighbouring literals at compile time, so the build has
    // to define it as a quoted string.
    EXPECT_EQ(version.output, "quire-press " QUIRE_VERSION "\n");

    // Run without --convert but in the same Russian environment as inRussian, since the two
    // outputs are compared byte for byte below. The version can be compared with a run in another
    // environment because it is not translated.
    const test_support::ProgramRun windowHelp = test_support::runProgram(QUIRE_PROGRAM, {"--help"}, russian);
    const test_support::ProgramRun windowVersion = test_support::runProgram(QUIRE_PROGRAM, {"--version"}, russian);
    EXPECT_EQ(windowHelp.output.toStdString(), inRussian.output);
    EXPECT_EQ(windowVersion.output.toStdString(), version.output);
}

// Forcing the xcb platform without a display would stop a Qt window application at its start. A
// finished page therefore shows that the conversion ran without creating one.
TEST(ConvertCommand, NeedsNoDisplayEvenWhereTheWindowWouldAskForX)
{
    TempFolder folder;
    writeFile(folder / "a.txt", Source);
    QProcessEnvironment environment = test_support::environmentWithoutDisplay();
    environment.insert("QT_QPA_PLATFORM", "xcb");

    const ConvertResult result = convert(folder.path(), {"--quiet", "a.txt"}, environment);

    EXPECT_EQ(result.exitCode, exit_status::AllWritten) << result.errors;
    // Quiet drops the summary and the book gave no cause for a message, so even a warning from the
    // toolkit would show up here.
    EXPECT_EQ(result.errors, "");
    EXPECT_TRUE(sameBytes(readFile(folder / "a.html"), model::pageFile({}, Source)));
}

// The comparison is exact: the failed book is still reported, the written one is not mentioned and
// no summary follows. Quiet does not change the exit status either.
TEST(ConvertCommand, QuietKeepsTheMessagesAndDropsTheSummary)
{
    TempFolder folder;
    writeFile(folder / "a.txt", Source);

    const ConvertResult result = convert(folder.path(), {"-q", "a.txt", "missing.txt"});

    EXPECT_EQ(result.exitCode, exit_status::SomeNotWritten);
    EXPECT_EQ(result.errors, "quire-press: missing.txt: Файл не найден!\n");
}

}  // namespace
}  // namespace quire::cli
