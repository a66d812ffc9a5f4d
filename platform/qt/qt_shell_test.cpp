#include "platform/qt/qt_shell.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QUrl>
#include <QtGlobal>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace quire {
namespace {

/// One start of the fake opener: its working folder and its arguments.
struct OpenerCall {
    std::string folder;
    std::vector<std::string> arguments;
};

/// A stand-in for xdg-open in a temporary folder: a script that writes one record per start
/// (its working folder, then each argument, NUL-ended) and does nothing else.
class FakeOpener {
public:
    FakeOpener()
    {
        const std::string script = "#!/bin/sh\n"
                                    "record='" + folder() + "/call.'$$\n"
                                    "{ printf '%s\\0' \"$PWD\"; for a in \"$@\"; do printf '%s\\0' \"$a\"; done; }"
                                    " > \"$record.part\" && mv \"$record.part\" \"$record\"\n";
        std::ofstream(program()) << script;
        std::filesystem::permissions(program(), std::filesystem::perms::owner_all);
    }
    std::string folder() const { return dir_.path().toStdString(); }
    std::string program() const { return folder() + "/opener"; }

    /// The calls recorded once at least `count` have come in, or after a few seconds.
    std::vector<OpenerCall> waitForCalls(std::size_t count) const
    {
        std::vector<OpenerCall> calls;
        for (int tries = 0; tries < 200; ++tries) {
            calls = recordedCalls();
            if (calls.size() >= count) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return calls;
    }

    /// A file in the folder, created empty; its absolute path.
    std::string createFile(const std::string& name) const
    {
        const std::string path = folder() + "/" + name;
        std::ofstream(path).put('x');
        return path;
    }

    bool exists(const std::string& name) const { return std::filesystem::exists(folder() + "/" + name); }

    /// The calls recorded so far.
    std::vector<OpenerCall> recordedCalls() const
    {
        std::vector<OpenerCall> calls;
        for (const auto& entry : std::filesystem::directory_iterator(folder())) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("call.", 0) != 0 || name.ends_with(".part")) continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            OpenerCall call;
            std::size_t start = 0;
            for (std::size_t end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1) {
                if (call.folder.empty()) call.folder = bytes.substr(start, end - start);
                else call.arguments.push_back(bytes.substr(start, end - start));
            }
            calls.push_back(call);
        }
        return calls;
    }

private:
    QTemporaryDir dir_;
};

std::string decodedLocalFile(const std::string& argument)
{
    return QUrl(QString::fromStdString(argument)).toLocalFile().toStdString();
}

TEST(QtShell, HandsAHostileAddressOverAsOneExactArgument)
{
    FakeOpener opener;
    QtShell shell(opener.program());
    const std::string address = "https://example.com/a b?q='x\"y';$(touch " + opener.folder() + "/pwned)`touch " +
                                opener.folder() + "/pwned2` && echo -rf | sh";

    EXPECT_GT(shell.ShellExecuteA(nullptr, "open", address, "", "", SW_SHOWMAXIMIZED), 32);

    const auto calls = opener.waitForCalls(1);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].arguments, std::vector<std::string>{address});
    EXPECT_FALSE(opener.exists("pwned"));
    EXPECT_FALSE(opener.exists("pwned2"));
}

TEST(QtShell, HandsALocalDocumentOverAsAnEncodedFileUrlOfItsExactPath)
{
    FakeOpener opener;
    QtShell shell(opener.program());
    const std::string path = opener.createFile("справка #1? it's \"ok\"; $(touch pwned) -rf.chm");

    EXPECT_GT(shell.ShellExecuteA(nullptr, "open", path, "", "", SW_SHOWMAXIMIZED), 32);

    const auto calls = opener.waitForCalls(1);
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].arguments.size(), 1u);
    const std::string& argument = calls[0].arguments[0];
    EXPECT_TRUE(argument.starts_with("file:///")) << argument;
    // xdg-open ends a file URL at a raw "#" or "?", and splits nothing else.
    EXPECT_EQ(argument.find_first_of("#? \""), std::string::npos) << argument;
    EXPECT_EQ(decodedLocalFile(argument), path);
    EXPECT_FALSE(opener.exists("pwned"));
}

TEST(QtShell, ResolvesARelativeDocumentInTheDirectorySoALeadingDashIsNoOption)
{
    FakeOpener opener;
    QtShell shell(opener.program());
    const std::string path = opener.createFile("-help.chm");

    EXPECT_GT(shell.ShellExecuteA(nullptr, "open", "-help.chm", "", opener.folder(), SW_SHOWMAXIMIZED), 32);

    const auto calls = opener.waitForCalls(1);
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].arguments.size(), 1u);
    EXPECT_NE(calls[0].arguments[0].front(), '-');
    EXPECT_EQ(decodedLocalFile(calls[0].arguments[0]), path);
    EXPECT_EQ(calls[0].folder, opener.folder());
}

int qtMessages = 0;
void countQtMessage(QtMsgType, const QMessageLogContext&, const QString&) { ++qtMessages; }

TEST(QtShell, RefusesWithAFailureCodeAndStartsNothingSaysNothing)
{
    FakeOpener opener;
    QtShell shell(opener.program());
    QtShell noOpener(opener.folder() + "/no-such-opener");
    const std::string help = opener.createFile("help.chm");
    struct Case {
        const char* why;
        Shell& shell;
        std::string operation, file;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"missing document", shell, "open", opener.folder() + "/missing/help.chm", shell_result::FileNotFound},
        {"empty target", shell, "open", "", shell_result::FileNotFound},
        {"operation it has no opener for", shell, "print", help, shell_result::NoAssociation},
        {"opener not installed", noOpener, "open", help, shell_result::NoAssociation},
    };

    qtMessages = 0;
    const QtMessageHandler previous = qInstallMessageHandler(countQtMessage);
    for (const Case& c : cases)
        EXPECT_EQ(c.shell.ShellExecuteA(nullptr, c.operation, c.file, "", "", SW_SHOWMAXIMIZED), c.expected) << c.why;
    qInstallMessageHandler(previous);
    EXPECT_EQ(qtMessages, 0);

    // A call that does start, made last: once it is recorded, any refused call that had
    // started the opener would be recorded as well.
    ASSERT_GT(shell.ShellExecuteA(nullptr, "open", help, "", "", SW_SHOWMAXIMIZED), 32);
    opener.waitForCalls(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const auto calls = opener.recordedCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(decodedLocalFile(calls[0].arguments.at(0)), help);
}

}  // namespace
}  // namespace quire
