// Replacing a page that is reached through symbolic links, or that carries mode bits and an
// owner of its own: the links stay as they were, the file they lead to gets the new page,
// and the page keeps its mode and owner.
#include "tests/reliability/page_compare.h"
#include "tests/reliability/real_files_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace quire::reliability {
namespace {

constexpr const char* Source = "Глава первая.\r\nГлава вторая.\r\n";
constexpr const char* Yesterday = "old page\r\n";

/// What a symbolic link holds, or a marker when the path is none.
std::string linkText(const std::string& path)
{
    // readlink writes no terminating null, so the returned length alone marks where the text ends.
    // A link text of more than 4096 bytes would come back cut to that size.
    char target[4096];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
    return length < 0 ? std::string("(not a link)") : std::string(target, static_cast<std::size_t>(length));
}

// One layout of links and the file they should lead to. Paths are relative to the run's temporary
// folder, and a page that exists beforehand also means that one question is expected.
struct LinkedPage {
    const char* name;
    // The links are made in order of name, so one may be created before the thing it points to;
    // symlink accepts a target that is not there.
    std::map<std::string, std::string> links;  ///< link name in the folder to what it holds
    std::string output;                        ///< the path the window names, in the folder
    std::string target;                        ///< the file that must receive the page
    bool targetExists;
};

void PrintTo(const LinkedPage& c, std::ostream* out) { *out << c.name; }

class LinkedPages : public testing::TestWithParam<LinkedPage> {};

TEST_P(LinkedPages, GoToTargetLinksUntouched)
{
    const LinkedPage& c = GetParam();
    RealFilesRun r;
    // "pages" has to come before "pages/deeper", since mkdir creates just the last part of a path.
    for (const char* folder : {"pages", "elsewhere", "pages/deeper"}) ::mkdir((r.folder / folder).c_str(), 0755);
    for (const auto& [name, holds] : c.links) {
        // A leading slash stands for the temporary folder, whose path is known only at run time:
        // "/elsewhere/book.html" gets that path put in front. Other texts go into the link
        // unchanged and are resolved from the link's own folder. The text must not be empty,
        // because front() is called on it.
        const std::string text = holds.front() == '/' ? r.folder.path() + holds : holds;
        ASSERT_EQ(::symlink(text.c_str(), (r.folder / name).c_str()), 0) << name;
    }
    if (c.targetExists) writeFile(r.folder / c.target, Yesterday);
    writeFile(r.window.source, Source);
    r.window.output = r.folder / c.output;
    // With no page at the target no question is expected, so no answer is queued.
    if (c.targetExists) r.scripted.messageBox.answers = {button_code::Yes};

    r.go();

    EXPECT_EQ(r.prompts().size(), c.targetExists ? 1u : 0u) << testing::PrintToString(r.prompts());
    if (c.targetExists) {
        // A page path that is itself a link replaces another file, which the question names too.
        const bool pathIsLink = c.links.count(c.output) > 0;
        // The question names the path as the window holds it, not the resolved one. In
        // LinkedFolder the output is "shelf/book.html" while the link is "shelf", so the lookup
        // finds nothing and the extra line is not expected.
        std::string question = "Файл " + r.window.output + " уже существует!\r\nЗаменить его?";
        if (pathIsLink) question += "\r\nЭто ссылка: будет заменён файл " + r.folder / c.target;
        EXPECT_EQ(r.prompts().front(), question);
    }
    // Read by the target's own path: a run that put the page in the link's place would leave the
    // old text, or no file, here.
    EXPECT_TRUE(sameBytes(readFile(r.folder / c.target), model::pageFile({}, Source)));
    for (const auto& [name, holds] : c.links) {
        const std::string text = holds.front() == '/' ? r.folder.path() + holds : holds;
        EXPECT_EQ(linkText(r.folder / name), text) << name;
    }
    for (const char* folder : {"", "pages", "elsewhere", "pages/deeper"})
        for (const std::string& name : entriesIn(r.folder / folder)) EXPECT_NE(name.front(), '.') << "left in " << folder;
    EXPECT_TRUE(r.idle());
}

// In the chain, page.html leads to pages/deeper/hop, whose "../../" counts from pages/deeper and
// so climbs back to the temporary folder before entering elsewhere.
INSTANTIATE_TEST_SUITE_P(
    Symlinks, LinkedPages,
    testing::Values(LinkedPage{"RelativeLink", {{"page.html", "pages/book.html"}}, "page.html", "pages/book.html", true},
                    LinkedPage{"AbsoluteLinkToAnotherFolder",
                               {{"page.html", "/elsewhere/book.html"}},
                               "page.html",
                               "elsewhere/book.html",
                               true},
                    LinkedPage{"ChainOfLinksWithParentSteps",
                               {{"page.html", "pages/deeper/hop"}, {"pages/deeper/hop", "../../elsewhere/book.html"}},
                               "page.html",
                               "elsewhere/book.html",
                               true},
                    LinkedPage{"LinkedFolder", {{"shelf", "pages/deeper"}}, "shelf/book.html", "pages/deeper/book.html", true},
                    LinkedPage{"LinkToAPageNotYetWritten",
                               {{"page.html", "elsewhere/new.html"}},
                               "page.html",
                               "elsewhere/new.html",
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LinkedPages, ALinkThatLeadsToItselfIsReportedAndLeftAlone)
{
    RealFilesRun r;
    // The text is resolved in the link's own folder, so the link names itself and following it can
    // never reach a file.
    ASSERT_EQ(::symlink("page.html", (r.folder / "page.html").c_str()), 0);
    writeFile(r.window.source, Source);
    r.window.output = r.folder / "page.html";

    r.go();

    // The failure is the only prompt: no question about replacing comes before it.
    ASSERT_EQ(r.prompts().size(), 1u);
    EXPECT_EQ(r.prompts()[0], failureMessage(error_number::PathFileAccessError));
    EXPECT_EQ(linkText(r.window.output), "page.html");
    EXPECT_TRUE(r.idle());
}

class PageModes : public testing::TestWithParam<mode_t> {};

TEST_P(PageModes, AreKeptWithTheOwnerWhenThePageIsReplaced)
{
    RealFilesRun r;
    writeFile(r.window.source, Source);
    writeFile(r.window.output, Yesterday, GetParam());
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(r.window.output.c_str(), 1234, 2345), 0);
    }
    // Unlike the mode given when a file is created, chmod is not filtered by the umask, so the
    // page starts with exactly the bits under test.
    ASSERT_EQ(::chmod(r.window.output.c_str(), GetParam()), 0);  // chown drops set-id bits
    r.scripted.messageBox.answers = {button_code::Yes};

    r.go();

    // For example, 0444 has no 0200 bit, so without root the run must end in the error and leave
    // the old text.
    if (!root && (GetParam() & S_IWUSR) == 0) {  // a page its owner may not write is kept
        EXPECT_EQ(r.prompts().back(), failureMessage(error_number::PermissionDenied));
        EXPECT_EQ(readFile(r.window.output), Yesterday);
        return;
    }
    EXPECT_TRUE(sameBytes(readFile(r.window.output), model::pageFile({}, Source)));
    struct stat info {};
    ASSERT_EQ(::stat(r.window.output.c_str(), &info), 0);
    // The mask drops the file type but keeps the set-id and sticky bits along with the
    // permissions.
    EXPECT_EQ(info.st_mode & 07777, GetParam());
    if (root) {
        EXPECT_EQ(info.st_uid, 1234u);
        EXPECT_EQ(info.st_gid, 2345u);
    }
    EXPECT_EQ(entriesIn(r.folder.path()), (std::vector<std::string>{"input.txt", "output.html"}));
}

INSTANTIATE_TEST_SUITE_P(UnusualModes, PageModes,
                         testing::Values(0600, 0604, 0640, 0400, 0444, 0755, 0000, 02644, 01666, 02755, 04755, 06775),
                         [](const auto& info) {
                             // Four octal digits and the null fit in the eight bytes; the zero
                             // padding turns mode 0 into "Mode0000".
                             char octal[8];
                             std::snprintf(octal, sizeof octal, "%04o", static_cast<unsigned>(info.param));
                             return std::string("Mode") + octal;
                         });

TEST(NewPages, TakeTheModeThatTheUmaskLeaves)
{
    // Each mask gets a fresh folder, so the page is new every time and no earlier mode can be
    // carried over.
    for (const mode_t mask : {022, 077, 002}) {
        RealFilesRun r;
        writeFile(r.window.source, Source);
        // The umask belongs to the whole process, so it is changed for the run alone and put back
        // before any assertion can leave the test.
        const mode_t previous = ::umask(mask);
        r.go();
        ::umask(previous);
        struct stat info {};
        ASSERT_EQ(::stat(r.window.output.c_str(), &info), 0);
        // Mask 022 gives 0644, 077 gives 0600 and 002 gives 0664.
        EXPECT_EQ(info.st_mode & 07777, 0666 & ~mask) << std::oct << mask;
    }
}

}  // namespace
}  // namespace quire::reliability
