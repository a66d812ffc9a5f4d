// Sources and pages in places that are not plain files on a plain disk, and a start without
// a temporary folder: each ends as the Troubleshooting section of the README says.
#include "doors/exit_status.h"
#include "tests/reliability/file_bytes.h"
#include "tests/support/convert_command.h"
#include "tests/support/program_run.h"
#include "tests/support/sleeping_threads.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait_until.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace quire::reliability {
namespace {

using test_support::ConvertResult;
using test_support::TempFolder;

constexpr const char* NotAFile = "Ошибка доступа к пути или файлу Error 75";

TEST(OddPlaces, ASocketAsTheSourceIsNoRegularFile)
{
    TempFolder folder;
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = folder / "book.txt";
    ASSERT_LT(path.size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);

    const ConvertResult result = test_support::convert(folder.path(), {"--quiet", "book.txt"});
    ::close(listener);

    EXPECT_EQ(result.exitCode, exit_status::SomeNotWritten);
    EXPECT_EQ(result.errors, std::string("quire-press: book.txt: ") + NotAFile + "\n");
}

// The mount is the test's own, in a namespace of its own (unshare), so that no user's disk
// and no privilege of the machine's is needed.
TEST(OddPlaces, APageOnAReadOnlyMountIsAnAccessError)
{
    if (test_support::runProgram("unshare", {"-rm", "true"}).exitCode != 0)
        GTEST_SKIP() << "this system gives no mount namespace to the tests (unshare -rm)";
    TempFolder folder;
    writeFile(folder / "book.txt", "Строка.\r\n");
    ASSERT_EQ(::mkdir((folder / "shelf").c_str(), 0755), 0);
    // The program is the line's first argument, so that no path of the build stands in it.
    const QString line = "mount -t tmpfs -o ro none shelf && exec \"$1\" --convert --quiet --page-dir shelf book.txt";

    QProcess process;
    process.setWorkingDirectory(QString::fromStdString(folder.path()));
    process.setProcessEnvironment(test_support::environmentWithoutDisplay());
    process.start("unshare", {"-rm", "sh", "-c", line, "sh", QStringLiteral(QUIRE_PROGRAM)});
    ASSERT_TRUE(process.waitForFinished(120000));

    EXPECT_EQ(process.exitCode(), exit_status::SomeNotWritten);
    EXPECT_EQ(process.readAllStandardError().toStdString(), std::string("quire-press: book.txt: ") + NotAFile + "\n");
}

// As root through su or sudo, with TMPDIR naming a folder that is not there: the window
// names a runtime folder in /tmp before Qt looks, where Qt would warn and make /runtime-root.
TEST(OddPlaces, AWindowWithoutATemporaryFolderStartsWithoutAWarning)
{
    TempFolder folder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("XDG_RUNTIME_DIR");
    environment.insert("TMPDIR", QString::fromStdString(folder / "gone"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess window;
    window.setProcessEnvironment(environment);
    window.start(QStringLiteral(QUIRE_PROGRAM), {});
    ASSERT_TRUE(window.waitForStarted());
    // Once the window waits for events, what it printed is all it prints at its start.
    bool ended = false;
    const bool waited = test_support::waitUntil([&] {
        ended = window.waitForFinished(0);
        return ended || test_support::asleepInItsEventLoop(window.processId());
    });
    window.kill();
    window.waitForFinished();
    const QByteArray errors = window.readAllStandardError();

    EXPECT_TRUE(waited) << "the window never came to its event loop";
    EXPECT_FALSE(ended) << errors.toStdString();
    EXPECT_FALSE(errors.contains("XDG_RUNTIME_DIR")) << errors.toStdString();
}

}  // namespace
}  // namespace quire::reliability
