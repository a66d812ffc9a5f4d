// Books side by side (-j): each book's failure stays its own, an interrupt begins no further
// book and leaves no page half written, the bar on a terminal, and the README's ways of
// converting a whole library (xargs, GNU parallel) work as written.
#include "cli/convert_main.h"
#include "tests/reliability/file_bytes.h"
#include "tests/reliability/page_compare.h"
#include "tests/reliability/page_model.h"
#include "tests/support/convert_command.h"
#include "tests/support/held_input.h"
#include "tests/support/reachable_program.h"
#include "tests/support/temp_folder.h"

#include <signal.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace quire::cli {
namespace {

using reliability::entriesIn;
using reliability::readFile;
using reliability::sameBytes;
using reliability::writeFile;
using test_support::ConvertResult;
using test_support::HeldInput;
using test_support::mentions;
using test_support::TempFolder;

std::string bookText(int number)
{
    std::string text;
    for (int paragraph = 0; paragraph < 50 + number; ++paragraph)
        text += "Книга " + std::to_string(number) + ", абзац " + std::to_string(paragraph) + ".\r\n";
    return text + "Конец.";
}

bool isHidden(const std::string& name) { return !name.empty() && name[0] == '.'; }

TEST(Batch, EachBooksFailureStandsAloneAndTheOthersGoOn)
{
    TempFolder folder;
    QStringList sources;
    for (int book = 0; book < 8; ++book) {
        writeFile(folder / ("book-" + std::to_string(book) + ".txt"), bookText(book));
        sources << QString::fromStdString("book-" + std::to_string(book) + ".txt");
    }
    ASSERT_EQ(::mkdir((folder / "shelf.txt").c_str(), 0755), 0);
    writeFile(folder / "kept.txt", bookText(99));
    writeFile(folder / "kept.html", "old page");
    sources.insert(2, "missing-1.txt");
    sources.insert(5, "shelf.txt");
    sources.insert(7, "kept.txt");
    sources << "missing-2.txt";

    const ConvertResult result = test_support::convert(folder.path(), QStringList{"-j", "4"} + sources);

    ASSERT_TRUE(result.ended);
    EXPECT_EQ(result.exitCode, exit_status::SomeNotWritten);
    for (int book = 0; book < 8; ++book)
        EXPECT_TRUE(sameBytes(readFile(folder / ("book-" + std::to_string(book) + ".html")),
                              model::pageFile({}, bookText(book))))
            << book;
    EXPECT_EQ(readFile(folder / "kept.html"), "old page");
    for (const char* line : {"quire-press: missing-1.txt: Файл не найден!\n", "quire-press: missing-2.txt: Файл не найден!\n",
                             "quire-press: shelf.txt: Ошибка доступа к пути или файлу Error 75\n",
                             "quire-press: kept.txt: Файл kept.html уже существует: не заменён (заменить: --force)\n",
                             "quire-press: 8 written, 1 skipped, 3 failed in "})
        EXPECT_TRUE(mentions(result.errors, line)) << line << "\n" << result.errors;
    for (const std::string& name : entriesIn(folder.path())) EXPECT_FALSE(isHidden(name)) << name;
}

class Interrupt : public testing::TestWithParam<int> {};

// With one thread the batch goes book by book, so the book on standard input, which the
// test holds back, is where the signal finds it: the books before it are written, it ends
// unbegun, and the books after it never begin.
TEST_P(Interrupt, BeginsNoFurtherBookAndLeavesNoPartialPage)
{
    TempFolder folder;
    HeldInput input(folder / "input");
    const auto name = [](int book, const char* extension) { return "book-" + std::to_string(book) + extension; };
    QStringList sources;
    for (int book = 1; book <= 5; ++book) {
        writeFile(folder / name(book, ".txt"), bookText(book));
        sources << QString::fromStdString(name(book, ".txt"));
    }
    sources.insert(2, "-");

    test_support::ConvertCommand command(folder.path(), QStringList{"-j", "1"} + sources, input.path());
    input.write("Абзац, которому нет конца");
    ASSERT_TRUE(input.waitUntilAwaitedBy(command.pid()));
    // The input stays open: the signal alone ends the read.
    ASSERT_EQ(::kill(static_cast<pid_t>(command.pid()), GetParam()), 0);
    const ConvertResult result = command.finish();

    ASSERT_TRUE(result.ended) << result.errors;
    EXPECT_EQ(result.exitCode, exit_status::Interrupted);
    EXPECT_EQ(result.output, "");
    EXPECT_TRUE(mentions(result.errors, "quire-press: -: Конвертация прервана!\n")) << result.errors;
    EXPECT_TRUE(mentions(result.errors, "2 written, 0 skipped, 0 failed, interrupted in ")) << result.errors;
    for (int book = 1; book <= 2; ++book)
        EXPECT_TRUE(sameBytes(readFile(folder / name(book, ".html")), model::pageFile({}, bookText(book)))) << book;
    for (int book = 3; book <= 5; ++book)
        EXPECT_FALSE(std::filesystem::exists(folder / name(book, ".html"))) << "begun after the signal: " << book;
    for (const std::string& entry : entriesIn(folder.path()))
        EXPECT_FALSE(isHidden(entry)) << "a page in the making was left: " << entry;
}

TEST_P(Interrupt, WhileStandardInputHoldsTextBackEndsTheBookUnbegun)
{
    TempFolder folder;
    HeldInput input(folder / "input");
    test_support::ConvertCommand command(folder.path(), {"-"}, input.path());
    input.write("Начало книги, которая так и не придёт целиком");
    ASSERT_TRUE(input.waitUntilAwaitedBy(command.pid()));
    // The input stays open: the signal alone ends the read.
    ASSERT_EQ(::kill(static_cast<pid_t>(command.pid()), GetParam()), 0);
    const ConvertResult result = command.finish();

    ASSERT_TRUE(result.ended) << result.errors;
    EXPECT_EQ(result.exitCode, exit_status::Interrupted);
    EXPECT_EQ(result.output, "");
    EXPECT_TRUE(result.errors.starts_with("quire-press: -: Конвертация прервана!\n")) << result.errors;
    EXPECT_TRUE(mentions(result.errors, "0 written, 0 skipped, 0 failed, interrupted")) << result.errors;
}

INSTANTIATE_TEST_SUITE_P(Batch, Interrupt, testing::Values(SIGINT, SIGTERM),
                         [](const auto& info) { return info.param == SIGINT ? "SIGINT" : "SIGTERM"; });

/// Starts a shell command line in the folder, a copy of the program first on the PATH.
void startShell(QProcess& process, const std::string& folder, const QString& line)
{
    static const test_support::ReachableProgram program;
    QProcessEnvironment environment = test_support::environmentWithoutDisplay();
    environment.insert("PATH", QString::fromStdString(program.folder()) + ":" + environment.value("PATH"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QString::fromStdString(folder));
    process.start("bash", {"-c", line});
}

/// Waits for the shell's end; what it printed, after what was read from it before.
ConvertResult finishShell(QProcess& process, const std::string& outputBefore = {})
{
    ConvertResult result;
    result.ended = process.waitForFinished(120000);
    result.exitCode = process.exitCode();
    result.output = outputBefore + process.readAllStandardOutput().toStdString();
    result.errors = process.readAllStandardError().toStdString();
    return result;
}

/// Runs a shell command line in the folder to its end.
ConvertResult shell(const std::string& folder, const QString& line)
{
    QProcess process;
    startShell(process, folder, line);
    return finishShell(process);
}

std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(Batch, DrawsOneProgressBarOnATerminalAtMostTenTimesASecond)
{
    TempFolder folder;
    // A pass a paragraph: a bar drawn after every pass would be drawn millions of times.
    std::string large;
    for (int paragraph = 0; paragraph < 1'000'000; ++paragraph) large += "a\r\n";
    for (int book = 0; book < 6; ++book) writeFile(folder / ("book-" + std::to_string(book) + ".txt"), large);
    // The last book comes on standard input, held open until the bar has been drawn that
    // often: the batch lasts as long as the test chooses, however fast the books go.
    HeldInput input(folder / "input");
    constexpr std::size_t DrawsAwaited = 5;
    constexpr const char* Erase = "\r\033[K";
    const std::string draw = std::string(Erase) + "[";

    // script(1) gives the program a terminal; its standard error comes out on script's output.
    const auto start = std::chrono::steady_clock::now();
    QProcess process;
    startShell(process, folder.path(),
               "script -qec 'quire-press --convert -j 1 --indent= book-*.txt - <input >input.html' /dev/null");
    input.write("Последняя книга");
    std::string output;
    while (occurrences(output, draw) < DrawsAwaited && process.waitForReadyRead(60000))
        output += process.readAllStandardOutput().toStdString();
    input.close();
    const ConvertResult shown = finishShell(process, output);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const ConvertResult quiet =
        shell(folder.path(), "script -qec 'quire-press --convert --force --quiet book-*.txt' /dev/null");

    ASSERT_EQ(shown.exitCode, 0) << shown.output;
    const std::size_t draws = occurrences(shown.output, draw);
    EXPECT_GE(draws, DrawsAwaited) << shown.output;
    EXPECT_LE(static_cast<double>(draws), 10 * seconds + 1) << seconds << " s";
    EXPECT_TRUE(mentions(shown.output, " books ")) << shown.output;
    // The bar is taken away before the summary, which stands on a line of its own.
    EXPECT_TRUE(mentions(shown.output, std::string(Erase) + "quire-press: 7 written, 0 skipped, 0 failed in "))
        << shown.output;
    EXPECT_EQ(quiet.exitCode, 0) << quiet.output;
    EXPECT_EQ(quiet.output, "");
}

class LibraryRecipes : public testing::TestWithParam<const char*> {};

TEST_P(LibraryRecipes, ConvertEveryBookOfAFolderTree)
{
    TempFolder folder;
    const std::vector<std::string> books{"Толстой/Война и мир.txt", "Толстой/Анна Каренина.txt", "Chekhov/The Steppe.txt",
                                         "Chekhov/it's \"quoted\".txt", "loose.txt"};
    ASSERT_EQ(::mkdir((folder / "Толстой").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((folder / "Chekhov").c_str(), 0755), 0);
    for (std::size_t i = 0; i < books.size(); ++i) writeFile(folder / books[i], bookText(static_cast<int>(i)));

    const ConvertResult result = shell(folder.path(), GetParam());

    ASSERT_TRUE(result.ended);
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    for (std::size_t i = 0; i < books.size(); ++i) {
        const std::string page = books[i].substr(0, books[i].size() - 4) + ".html";
        EXPECT_TRUE(sameBytes(readFile(folder / page), model::pageFile({}, bookText(static_cast<int>(i))))) << page;
    }
}

INSTANTIATE_TEST_SUITE_P(Batch, LibraryRecipes,
                         testing::Values("find . -name '*.txt' -print0 | xargs -0 quire-press --convert",
                                         // ":" is this machine: the same line spreads over others with more --sshlogin.
                                         "find . -name '*.txt' -print0 | parallel -0 --will-cite --sshlogin : "
                                         "--trc {.}.html quire-press --convert --quiet {}"),
                         [](const auto& info) { return info.index == 0 ? "XargsOnThisMachine" : "GnuParallel"; });

}  // namespace
}  // namespace quire::cli
