// The real shell service against a fake opener: what argument a target becomes, and which
// calls start nothing at all.
#include "platform/qt/qt_shell.h"

#include "tests/support/fake_opener.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QUrl>
#include <QtGlobal>

#include <filesystem>

namespace quire {
namespace {

using test_support::FakeDesktop;
using test_support::FakeOpener;

// Reads the argument back as a desktop program would: QUrl undoes the percent-encoding and drops
// the scheme. The path passes through QString on the way, so this serves UTF-8 paths alone; the
// test of a path that is no UTF-8 decodes the bytes itself.
std::string decodedLocalFile(const std::string& argument)
{
    return QUrl(QString::fromStdString(argument)).toLocalFile().toStdString();
}

TEST(QtShell, HandsAHostileAddressOverAsOneExactArgument)
{
    FakeOpener opener;
    QtShell shell(opener.program());
    // Each form of command substitution in the address has its own trace file: "$(...)" would make
    // "pwned", the backticks "pwned2".
    const std::string trap = opener.folder() / "pwned";
    const std::string address = "https://example.com/a b?q='x\"y';$(touch " + trap + ")`touch " + trap + "2` && -rf | sh";

    EXPECT_GT(shell.ShellExecuteA(nullptr, "open", address, "", "", SW_SHOWMAXIMIZED), 32);

    const auto calls = opener.everyCall();
    ASSERT_EQ(calls.size(), 1u);
    // One element equal to the whole address shows that the space split nothing and that an
    // address, unlike a local path, goes through without percent-encoding.
    EXPECT_EQ(calls[0].arguments, std::vector<std::string>{address});
    EXPECT_FALSE(opener.folder().names().count("pwned"));
    EXPECT_FALSE(opener.folder().names().count("pwned2"));
}

TEST(QtShell, HandsALocalDocumentOverAsAnEncodedFileUrlOfItsExactPath)
{
    FakeOpener opener;
    QtShell shell(opener.program());
    // The name gathers what a URL or a shell could misread: "#" and "?", a space, quotes and a
    // command substitution, beside Cyrillic letters that take two bytes each.
    const std::string path = opener.folder().write("справка #1? it's \"ok\"; $(touch pwned) -rf.chm", "x");

    EXPECT_GT(shell.ShellExecuteA(nullptr, "open", path, "", "", SW_SHOWMAXIMIZED), 32);

    const auto calls = opener.everyCall();
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].arguments.size(), 1u);
    const std::string& argument = calls[0].arguments[0];
    // The third slash is the path's own first one, so it also shows that the path is absolute.
    EXPECT_TRUE(argument.starts_with("file:///")) << argument;
    // xdg-open ends a file URL at a raw "#" or "?".
    EXPECT_EQ(argument.find_first_of("#? \""), std::string::npos) << argument;
    EXPECT_EQ(decodedLocalFile(argument), path);
    EXPECT_FALSE(opener.folder().names().count("pwned"));
}

// The help in a program folder whose name is no UTF-8: the URL carries the folder's bytes,
// which Qt's own file names would have turned into replacement characters.
TEST(QtShell, HandsADocumentWhosePathIsNoUtf8OverByItsBytes)
{
    FakeOpener opener;
    QtShell shell(opener.program());
    // The bytes FF and FE occur nowhere in UTF-8, so Qt's decoding and encoding of this name does
    // not give it back.
    const std::string folder = opener.folder() / "bad\xFF\xFE folder";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    opener.folder().write("bad\xFF\xFE folder/help.chm", "x");

    // The folder does two jobs here: its bytes are joined with "help.chm" for the URL, but as a
    // starting folder it is dropped, because qtFileName finds no QString for it. The call must
    // succeed all the same.
    EXPECT_GT(shell.ShellExecuteA(nullptr, "open", "help.chm", "", folder, SW_SHOWMAXIMIZED), 32);

    const auto calls = opener.everyCall();
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].arguments.size(), 1u);
    const std::string& argument = calls[0].arguments[0];
    EXPECT_TRUE(argument.starts_with("file:///")) << argument;
    EXPECT_EQ(QByteArray::fromPercentEncoding(QByteArray::fromStdString(argument.substr(7))).toStdString(),
              folder + "/help.chm");
}

TEST(QtShell, ResolvesARelativeDocumentInTheDirectorySoALeadingDashIsNoOption)
{
    FakeOpener opener;
    QtShell shell(opener.program());
    const std::string path = opener.folder().write("-help.chm", "x");

    EXPECT_GT(shell.ShellExecuteA(nullptr, "open", "-help.chm", "", opener.folder().path(), SW_SHOWMAXIMIZED), 32);

    const auto calls = opener.everyCall();
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].arguments.size(), 1u);
    EXPECT_NE(calls[0].arguments[0].front(), '-');
    EXPECT_EQ(decodedLocalFile(calls[0].arguments[0]), path);
    // The same directory is also where the opener is started.
    EXPECT_EQ(calls[0].folder, opener.folder().path());
}

// Qt takes a plain function as its message handler, so the count has to live outside the test; the
// test sets it to zero before it listens.
int qtMessages = 0;
void countQtMessage(QtMsgType, const QMessageLogContext&, const QString&) { ++qtMessages; }

TEST(QtShell, RefusesWithAFailureCodeStartingNothingAndSayingNothing)
{
    FakeOpener opener;
    QtShell shell(opener.program());
    QtShell noOpener(opener.folder() / "no-such-opener");
    const std::string help = opener.folder().write("help.chm", "x");
    struct Case {
        const char* why;
        // A reference, so that each row picks its shell; both shells are declared before the table
        // and outlive it.
        Shell& shell;
        std::string operation, file;
        std::int32_t expected;
    };
    // Each row fails for one reason only. "print" is tried on a document that exists, so the
    // operation alone refuses it. The empty target has to be caught before it is made absolute:
    // joined to the current folder it would name that folder, which exists and would be opened.
    const Case cases[] = {
        {"missing document", shell, "open", opener.folder() / "missing/help.chm", shell_result::FileNotFound},
        {"empty target", shell, "open", "", shell_result::FileNotFound},
        {"operation it has no opener for", shell, "print", help, shell_result::NoAssociation},
        {"opener not installed", noOpener, "open", help, shell_result::NoAssociation},
    };

    qtMessages = 0;
    // The handler serves the whole process, so the previous one is put back right after the loop.
    // The checks inside are EXPECTs, which do not leave the test early and skip that.
    const QtMessageHandler previous = qInstallMessageHandler(countQtMessage);
    for (const Case& c : cases)
        EXPECT_EQ(c.shell.ShellExecuteA(nullptr, c.operation, c.file, "", "", SW_SHOWMAXIMIZED), c.expected) << c.why;
    qInstallMessageHandler(previous);
    EXPECT_EQ(qtMessages, 0);

    EXPECT_TRUE(opener.everyCall().empty());
    // The same opener does start for a call it takes.
    ASSERT_GT(shell.ShellExecuteA(nullptr, "open", help, "", "", SW_SHOWMAXIMIZED), 32);
    const auto calls = opener.everyCall();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(decodedLocalFile(calls[0].arguments.at(0)), help);
}

TEST(QtShell, FindsTheDesktopsDefaultApplicationForTheDocumentsType)
{
    FakeDesktop desktop;
    desktop.setDefault("application/vnd.ms-htmlhelp", "xchm.desktop");
    const std::string help = desktop.folder().write("help.chm", "ITSF");
    const std::string page = desktop.folder().write("index.html", "<html>");
    QtShell shell;  // xdg-open and xdg-mime from the PATH
    struct Case {
        const char* why;
        std::string file, directory;
        std::int32_t expected;
        std::string application;
    };
    // The failing rows expect an empty name because FindExecutableA writes `application` only on
    // success. The folder is refused here although ShellExecuteA would open one: this question
    // takes regular files alone. The page has a type, but no default was set for it.
    const Case cases[] = {
        {"a type with a default", help, "", shell_result::Found, "xchm.desktop"},
        {"relative to the directory", "help.chm", desktop.folder().path(), shell_result::Found, "xchm.desktop"},
        {"a type without one", page, "", shell_result::NoAssociation, ""},
        {"missing document", desktop.folder() / "missing.chm", "", shell_result::FileNotFound, ""},
        {"a folder", desktop.folder().path(), "", shell_result::FileNotFound, ""},
        {"empty name", "", "", shell_result::FileNotFound, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Made anew for each row, so that a name found by an earlier row cannot pass for this
        // one's.
        std::string application;
        EXPECT_EQ(shell.FindExecutableA(c.file, c.directory, application), c.expected);
        EXPECT_EQ(application, c.application);
    }
    EXPECT_TRUE(desktop.everyCall().empty()) << "a question opens nothing";
}

TEST(QtShell, FindsNoApplicationWhereTheTypeQueryIsMissingOrFails)
{
    FakeOpener opener;
    const std::string help = opener.folder().write("help.chm", "ITSF");
    // This query prints a believable name and then exits with 3, so the test holds only while the
    // exit code is looked at before the output.
    const std::string failing = opener.folder().write("failing-query", "#!/bin/sh\necho xchm.desktop\nexit 3\n");
    // Without the execute permission the script could not start, and this case would merely repeat
    // that of the missing program.
    std::filesystem::permissions(failing, std::filesystem::perms::owner_all);
    for (const std::string& query : {opener.folder() / "no-such-query", failing}) {
        SCOPED_TRACE(query);
        std::string application;
        // A program that never starts makes waitForFinished return false, while the failing script
        // finishes and is refused by its exit code; both ways end in the same result.
        EXPECT_EQ(QtShell(opener.program(), query).FindExecutableA(help, "", application), shell_result::NoAssociation);
        EXPECT_EQ(application, "");
    }
}

}  // namespace
}  // namespace quire
