// The built program from the outside: --help and --version answer on standard output with no
// display at all, a command line it cannot take is refused with status 2, and without a
// display the program says so in one line and ends with status 1 instead of aborting.
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

namespace quire {
namespace {

using test_support::runProgram;

// An environment with no display of any kind, as over ssh or in a service.
QProcessEnvironment withoutDisplay(const QString& platform)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.insert("WAYLAND_DISPLAY", "quire-test-no-such-wayland-socket");
    environment.insert("QT_QPA_PLATFORM", platform);
    // The help speaks the locale's language; the cases read the English one.
    environment.insert("LC_ALL", "C.UTF-8");
    return environment;
}

TEST(QuirePressProgram, AnswersWithoutAWindowOrRefusesOnItsOwnStreams)
{
    struct Case {
        QStringList arguments;
        int status;
        std::string out, errors;  ///< the beginning of each stream; an empty one must stay empty
    };
    const Case cases[] = {
        {{"--help"}, 0, "Usage: quire-press [FILE]\n", ""},
        {{"--version"}, 0, "quire-press " QUIRE_VERSION "\n", ""},
        {{"a.txt", "b.txt"}, 2, "", "quire-press: one file at most, but 2 were given\nUsage: quire-press [FILE]\n"},
        {{"--verbose"}, 2, "", "quire-press: unknown option '--verbose'\nUsage: quire-press [FILE]\n"},
    };
    for (const Case& c : cases) {
        const std::string given = c.arguments.join(' ').toStdString();
        const auto run = runProgram(QUIRE_PROGRAM, c.arguments, withoutDisplay("xcb"));
        ASSERT_TRUE(run.ended) << given << ": " << run.errors.toStdString();
        EXPECT_EQ(run.exitCode, c.status) << given;
        EXPECT_TRUE(run.output.startsWith(QByteArray::fromStdString(c.out))) << given << ": " << run.output.toStdString();
        EXPECT_EQ(run.output.isEmpty(), c.out.empty()) << given;
        EXPECT_EQ(run.errors.toStdString().substr(0, c.errors.size()), c.errors) << given;
        EXPECT_EQ(run.errors.isEmpty(), c.errors.empty()) << given << ": " << run.errors.toStdString();
    }
}

TEST(QuirePressProgram, SaysInOneLineThatThereIsNoDisplayAndEndsWithStatusOne)
{
    for (const QString& platform : {QStringLiteral("xcb"), QStringLiteral("wayland")}) {
        for (const QStringList& arguments : {QStringList(), QStringList{"/books/novel.txt"}}) {
            SCOPED_TRACE(platform.toStdString() + " " + arguments.join(' ').toStdString());
            const auto run = runProgram(QUIRE_PROGRAM, arguments, withoutDisplay(platform));
            ASSERT_TRUE(run.ended) << run.errors.toStdString();
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_TRUE(run.output.isEmpty());
            EXPECT_TRUE(run.errors.startsWith("quire-press: no display to open the window on")) << run.errors.toStdString();
            EXPECT_EQ(run.errors.count('\n'), 1) << run.errors.toStdString();
            EXPECT_TRUE(run.errors.endsWith('\n'));
        }
    }
}

TEST(QuirePressProgram, StartsWithoutARuntimeFolderWithoutAWarning)
{
    // As root through su or sudo: no XDG_RUNTIME_DIR, and the fallback not made yet.
    const test_support::TempFolder temporary;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    environment.insert("TMPDIR", QString::fromStdString(temporary.path()));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // The window stays open: what it printed by then is all it prints at its start.
    const auto run = runProgram(QUIRE_PROGRAM, {}, environment, 3000);
    EXPECT_FALSE(run.ended) << run.errors.toStdString();
    EXPECT_FALSE(run.errors.contains("XDG_RUNTIME_DIR")) << run.errors.toStdString();
}

}  // namespace
}  // namespace quire
