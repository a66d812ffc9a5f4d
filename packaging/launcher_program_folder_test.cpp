// The window finds its help and its default paths in the program's folder. Started through
// the launcher on the PATH, a link, the program must still find the window program beside
// its real file, and the window's folder must be the real one beside the help, not the
// link's: both are read from /proc/self/exe, never from the name the program was started by.
// The probe stands in for the window program and prints the folder it sees.
#include "tests/support/program_run.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <QProcessEnvironment>

#include <filesystem>

namespace quire {
namespace {

namespace fs = std::filesystem;
using test_support::runProgram;

struct Start {
    const char* how;
    const char* shellCommand;  ///< run by sh in the install's root, with its bin on the PATH
};

TEST(LauncherProgramFolder, IsTheProgramsOwnFolderHoweverItIsStarted)
{
    test_support::TempFolder scratch;
    // An install as the package lays it out, below a folder whose name needs care.
    const fs::path root = fs::path(scratch.path()) / "Мои программы";
    const fs::path folder = root / "lib/quire-press";
    fs::create_directories(folder);
    fs::create_directories(root / "bin");
    fs::create_directories(root / "home/bin");
    fs::copy_file(QUIRE_PROGRAM, folder / "quire-press");
    fs::copy_file(QUIRE_PROBE, folder / "quire-press-window");
    fs::create_symlink("../lib/quire-press/quire-press", root / "bin/quire-press");
    fs::create_symlink(root / "bin/quire-press", root / "home/bin/qp");

    const Start starts[] = {
        {"by name on the PATH, as the menu entry's Exec", "exec quire-press"},
        {"through the link by its path", "exec bin/quire-press"},
        {"through a link to the link", "exec home/bin/qp"},
        {"the program itself", "exec lib/quire-press/quire-press"},
        {"the window program itself", "exec lib/quire-press/quire-press-window"},
    };
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PATH", QString::fromStdString((root / "bin").string()) + ":/usr/bin:/bin");
    for (const Start& start : starts) {
        SCOPED_TRACE(start.how);
        const auto run = runProgram("/bin/sh", {"-c", QString("cd \"$0\" && %1").arg(start.shellCommand),
                                                QString::fromStdString(root.string())},
                                    environment);
        ASSERT_TRUE(run.succeeded()) << run.errors.toStdString();
        EXPECT_EQ(run.output.toStdString(), fs::canonical(folder).string() + "\n");
    }
}

}  // namespace
}  // namespace quire
