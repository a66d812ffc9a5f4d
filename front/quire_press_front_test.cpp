// The program on the PATH from the outside: a conversion never loads the window toolkit, and
// where the window program beside it is missing or cannot run, it says so in one line with
// the status a shell gives, in the locale's language.
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace quire {
namespace {

namespace fs = std::filesystem;
using test_support::runProgram;

QProcessEnvironment inLocale(const char* locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", locale);
    return environment;
}

TEST(QuirePressFront, ConvertsWithoutLoadingTheWindowToolkit)
{
    test_support::TempFolder folder;
    const std::string source = folder.path() + "/book.txt";
    std::ofstream(source) << "One\r\nTwo\r\n";
    QProcessEnvironment environment = inLocale("C.UTF-8");
    environment.insert("LD_DEBUG", "libs");  // the loader names every library it loads, on stderr
    const auto run = runProgram(QUIRE_PROGRAM, {"--convert", "--quiet", QString::fromStdString(source)}, environment);
    ASSERT_TRUE(run.succeeded()) << run.errors.toStdString();
    EXPECT_TRUE(fs::exists(folder.path() + "/book.html"));
    // The check sees the loader's report at all: the C library is always in it.
    EXPECT_TRUE(run.errors.contains("libc.so.6")) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains("libQt6")) << run.errors.toStdString();
}

TEST(QuirePressFront, SaysWhyTheWindowProgramDoesNotStart)
{
    struct Case {
        const char* what;
        bool windowProgramThere;  ///< there, but not executable
        const char* locale;
        const char* line;  ///< after the program's path
        int status;
    };
    const Case cases[] = {
        {"missing", false, "C.UTF-8", "quire-press: cannot start the window: %1: No such file or directory\n", 127},
        {"missing, Russian", false, "ru_RU.UTF-8", "quire-press: окно не запускается: %1: No such file or directory\n", 127},
        {"not executable", true, "C.UTF-8", "quire-press: cannot start the window: %1: Permission denied\n", 126},
        {"not executable, Russian", true, "ru_RU.UTF-8", "quire-press: окно не запускается: %1: Permission denied\n", 126},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test_support::TempFolder folder;
        const fs::path program = fs::path(folder.path()) / "quire-press";
        fs::copy_file(QUIRE_PROGRAM, program);
        const fs::path window = fs::path(folder.path()) / "quire-press-window";
        if (c.windowProgramThere) {
            fs::copy_file(QUIRE_WINDOW_PROGRAM, window);
            fs::permissions(window, fs::perms::owner_read | fs::perms::owner_write);
        }
        // No execute bit at all, which stops even root.
        const auto run = runProgram(QString::fromStdString(program.string()), {"book.txt"}, inLocale(c.locale));
        ASSERT_TRUE(run.ended) << run.errors.toStdString();
        EXPECT_EQ(run.exitCode, c.status);
        EXPECT_TRUE(run.output.isEmpty());
        EXPECT_EQ(QString::fromUtf8(run.errors), QString::fromUtf8(c.line).arg(QString::fromStdString(window.string())));
    }
}

}  // namespace
}  // namespace quire
