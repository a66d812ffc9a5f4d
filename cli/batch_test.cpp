// Books side by side (-j): each book's failure stays its own, an interrupt stops every run at
// its next paragraph and leaves no page half written, and the README's ways of converting a
// whole library (xargs, GNU parallel) work as written.
#include "cli/convert_main.h"
#include "tests/reliability/file_bytes.h"
#include "tests/reliability/page_compare.h"
#include "tests/reliability/page_model.h"
#include "tests/support/convert_command.h"
#include "tests/support/temp_folder.h"

#include <signal.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace quire::cli {
namespace {

using reliability::entriesIn;
using reliability::readFile;
using reliability::sameBytes;
using reliability::writeFile;
using test_support::ConvertResult;
using test_support::TempFolder;

bool mentions(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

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

TEST_P(Interrupt, StopsEveryBookAtItsNextParagraphLeavingNoPartialPage)
{
    TempFolder folder;
    // Empty lines make a pass each and almost no page, so a run spends its time in its passes.
    std::string large;
    for (int line = 0; line < 4'000'000; ++line) large += "\r\n";
    writeFile(folder / "first.txt", bookText(1));
    QStringList sources{"first.txt"};
    constexpr int LargeBooks = 8;
    for (int book = 0; book < LargeBooks; ++book) {
        writeFile(folder / ("large-" + std::to_string(book) + ".txt"), large);
        sources << QString::fromStdString("large-" + std::to_string(book) + ".txt");
    }
    model::Fields noIndent;
    noIndent.indent = "";

    test_support::ConvertCommand command(folder.path(), QStringList{"-j", "2", "--indent="} + sources);
    command.feed({});
    // The first book is done at once; the large ones are under way when the signal comes.
    for (int wait = 0; wait < 30'000 && !std::filesystem::exists(folder / "first.html"); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(::kill(static_cast<pid_t>(command.pid()), GetParam()), 0);
    const ConvertResult result = command.finish();

    ASSERT_TRUE(result.ended) << result.errors;
    EXPECT_EQ(result.exitCode, exit_status::Interrupted);
    // A run caught in its passes says so; one caught between books or writing its page says nothing.
    EXPECT_TRUE(mentions(result.errors, ", interrupted in ")) << result.errors;
    EXPECT_TRUE(sameBytes(readFile(folder / "first.html"), model::pageFile(noIndent, bookText(1))));
    // A page that is there is whole; most of the large books never began.
    const std::string largePage = model::pageFile(noIndent, large);
    int written = 0;
    for (const std::string& name : entriesIn(folder.path())) {
        EXPECT_FALSE(isHidden(name)) << "a page in the making was left: " << name;
        if (!name.starts_with("large-") || !name.ends_with(".html")) continue;
        ++written;
        EXPECT_TRUE(sameBytes(readFile(folder / name), largePage)) << name;
    }
    EXPECT_LT(written, LargeBooks - 2);
}

/// True once the process catches the signal (its bit in SigCgt of /proc/PID/status).
bool catches(qint64 pid, int signal)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("SigCgt:")) return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
    return false;
}

TEST_P(Interrupt, WhileStandardInputHoldsTheTextBackEndsTheBookUnbegun)
{
    TempFolder folder;
    test_support::ConvertCommand command(folder.path(), {"-"});
    for (int wait = 0; wait < 30'000 && !catches(command.pid(), GetParam()); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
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

/// Runs a shell command line in the folder, the program's path in $QUIRE_PRESS.
ConvertResult shell(const std::string& folder, const QString& line);

std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

TEST(Batch, DrawsOneProgressBarOnATerminalAtMostTenTimesASecond)
{
    TempFolder folder;
    std::string large;
    for (int paragraph = 0; paragraph < 1'000'000; ++paragraph) large += "a\r\n";
    for (int book = 0; book < 6; ++book) writeFile(folder / ("book-" + std::to_string(book) + ".txt"), large);
    constexpr const char* Erase = "\r\033[K";

    // script(1) gives the program a terminal; its standard error comes out on script's output.
    const auto start = std::chrono::steady_clock::now();
    const ConvertResult shown = shell(folder.path(), "script -qec '\"$QUIRE_PRESS\" --convert -j 1 --indent= book-*.txt' /dev/null");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const ConvertResult quiet =
        shell(folder.path(), "script -qec '\"$QUIRE_PRESS\" --convert --force --quiet book-*.txt' /dev/null");

    ASSERT_EQ(shown.exitCode, 0) << shown.output;
    const std::size_t draws = occurrences(shown.output, std::string(Erase) + "[");
    EXPECT_GE(draws, 1u) << shown.output;
    EXPECT_LE(static_cast<double>(draws), 10 * seconds + 1) << seconds << " s";
    EXPECT_TRUE(mentions(shown.output, " books ")) << shown.output;
    // The bar is taken away before the summary, which stands on a line of its own.
    EXPECT_TRUE(mentions(shown.output, std::string(Erase) + "quire-press: 6 written, 0 skipped, 0 failed in "))
        << shown.output;
    EXPECT_EQ(quiet.exitCode, 0) << quiet.output;
    EXPECT_EQ(quiet.output, "");
}

/// Runs a shell command line in the folder, the program's path in $QUIRE_PRESS.
ConvertResult shell(const std::string& folder, const QString& line)
{
    QProcess process;
    QProcessEnvironment environment = test_support::environmentWithoutDisplay();
    environment.insert("QUIRE_PRESS", QStringLiteral(QUIRE_PROGRAM));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QString::fromStdString(folder));
    process.start("bash", {"-c", line});
    ConvertResult result;
    result.ended = process.waitForFinished(120000);
    result.exitCode = process.exitCode();
    result.output = process.readAllStandardOutput().toStdString();
    result.errors = process.readAllStandardError().toStdString();
    return result;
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
                         testing::Values("find . -name '*.txt' -print0 | xargs -0 \"$QUIRE_PRESS\" --convert",
                                         // ":" is this machine: the same line spreads over others with more --sshlogin.
                                         "find . -name '*.txt' -print0 | parallel -0 --will-cite --sshlogin : "
                                         "--trc {.}.html \"$QUIRE_PRESS\" --convert --quiet {}"),
                         [](const auto& info) { return info.index == 0 ? "XargsOnThisMachine" : "GnuParallel"; });

}  // namespace
}  // namespace quire::cli
