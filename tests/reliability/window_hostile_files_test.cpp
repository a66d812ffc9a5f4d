// Through the real window: the files a hostile or merely unusual world lays out (a link
// planted in a shared folder, a page with two names, a mark in front of a windows-1251 book,
// a source in /proc, a page path as long as the system allows and one longer than a whole
// path may be, a page that is the source) give the page, or the refusal, that the run
// gives, and the window comes back idle.
#include "platform/path_parts.h"
#include "tests/reliability/page_compare.h"
#include "tests/reliability/page_model.h"
#include "tests/reliability/real_files_run.h"
#include "tests/reliability/shared_cases.h"
#include "tests/reliability/window_run.h"
#include "tests/support/lock_waiter.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <map>

namespace quire::reliability {
namespace {

constexpr const char* Source = "Глава первая.\r\nГлава вторая.";
constexpr const char* Yesterday = "<html>yesterday</html>\r\n";

/// What a case lays out in the folder, and what must hold once GO has run.
struct Layout {
    std::string source, page;                   ///< the paths typed into Text2 and Text3
    std::vector<std::string> prompts;           ///< every message shown
    std::map<std::string, std::string> after;  ///< files and the bytes they must hold
};

struct HostileFiles {
    const char* name;
    bool needsRoot;
    std::function<Layout(const std::string& folder)> layOut;
};
void PrintTo(const HostileFiles& c, std::ostream* out) { *out << c.name; }

std::string question(const std::string& page) { return "Файл " + page + " уже существует!\r\nЗаменить его?"; }

/// A shared sticky folder holding a link, owned by the user given, to a page elsewhere.
Layout linkInASharedFolder(const std::string& folder, uid_t linkOwner)
{
    ::mkdir((folder + "/shared").c_str(), 0755);
    ::chmod((folder + "/shared").c_str(), 01777);
    ::mkdir((folder + "/elsewhere").c_str(), 0755);
    Layout l{folder + "/input.txt", folder + "/shared/page.html", {}, {}};
    const std::string target = folder + "/elsewhere/book.html";
    writeFile(l.source, Source);
    writeFile(target, Yesterday);
    ::symlink(target.c_str(), l.page.c_str());
    ::lchown(l.page.c_str(), linkOwner, linkOwner);
    const bool followed = linkOwner == ::geteuid();
    l.prompts = {followed ? question(l.page) + "\r\nЭто ссылка: будет заменён файл " + target
                          : failureMessage(error_number::PermissionDenied)};
    l.after = {{target, followed ? model::pageFile({}, Source) : Yesterday}};
    return l;
}

/// Writes the file by its name in its folder, for paths longer than the system takes whole.
void writeInFolder(const std::string& path, const std::string& bytes)
{
    const int folder = ::open(folderOf(path).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    const std::string name(nameOf(path));
    const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    EXPECT_GE(fd, 0) << "cannot lay out " << name;
    if (fd >= 0) {
        EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        ::close(fd);
    }
    ::close(folder);
}

/// The source as the page, by the same path or by another name of the same file.
Layout sourceAsPage(const std::string& folder, const std::function<std::string(const std::string&)>& pageFor)
{
    Layout l{folder + "/input.txt", {}, {}, {}};
    writeFile(l.source, Source);
    l.page = pageFor(l.source);
    l.prompts = {"Страница не может заменить свой исходный файл!\r\n" + l.source};
    l.after = {{l.source, Source}};
    return l;
}

const std::vector<HostileFiles>& hostileFiles()
{
    static const std::vector<HostileFiles> cases{
        {"LinkPlantedInASharedFolder", true, [](const std::string& f) { return linkInASharedFolder(f, 4321); }},
        {"OwnLinkInASharedFolder", false, [](const std::string& f) { return linkInASharedFolder(f, ::geteuid()); }},
        {"PageWithTwoNames", false,
         [](const std::string& f) {
             Layout l{f + "/input.txt", f + "/page.html", {question(f + "/page.html")}, {}};
             writeFile(l.source, Source);
             writeFile(l.page, Yesterday);
             ::link(l.page.c_str(), (f + "/other.html").c_str());
             l.after = {{l.page, model::pageFile({}, Source)}, {f + "/other.html", model::pageFile({}, Source)}};
             return l;
         }},
        {"MarkThenWindows1251Book", false,
         [](const std::string& f) {
             const std::string bytes = "\xEF\xBB\xBF\xCA\xED\xE8\xE3\xE0.\r\n\xD2\xEE\xEC.";
             Layout l{f + "/input.txt", f + "/page.html", {}, {}};
             writeFile(l.source, bytes);
             l.after = {{l.page, model::pageFile({}, bytes)}};
             return l;
         }},
        {"SourceInProc", false,
         [](const std::string& f) {
             Layout l{"/proc/version", f + "/page.html", {}, {}};
             l.after = {{l.page, model::pageFile({}, readFile(l.source))}};
             return l;
         }},
        {"PagePathOf4090Bytes", false,
         [](const std::string& f) {
             Layout l{f + "/input.txt", pagePathOfLength(f, 4090), {}, {}};
             writeFile(l.source, Source);
             l.after = {{l.page, model::pageFile({}, Source)}};
             return l;
         }},
        // The question is asked however long the page path: its test looks from the folder.
        {"OldPageAt4290B", false,
         [](const std::string& f) {
             Layout l{f + "/input.txt", pagePathOfLength(f, 4290), {}, {}};
             writeFile(l.source, Source);
             writeInFolder(l.page, Yesterday);
             l.prompts = {question(l.page)};
             return l;
         }},
        {"SourceIsPage", false, [](const std::string& f) { return sourceAsPage(f, [](const std::string& s) { return s; }); }},
        {"PageHardLinked", false,
         [](const std::string& f) {
             return sourceAsPage(f, [&f](const std::string& s) {
                 ::link(s.c_str(), (f + "/page.html").c_str());
                 return f + "/page.html";
             });
         }},
        {"SourceLinkShared", true,
         [](const std::string& f) {
             ::mkdir((f + "/shared").c_str(), 0755);
             ::chmod((f + "/shared").c_str(), 01777);
             Layout l{f + "/shared/book.txt", f + "/page.html", {failureMessage(error_number::PermissionDenied)}, {}};
             writeFile(f + "/own.txt", Source, 0600);
             ::symlink((f + "/own.txt").c_str(), l.source.c_str());
             ::lchown(l.source.c_str(), 4321, 4321);
             return l;
         }},
    };
    return cases;
}

class WindowHostileFiles : public testing::TestWithParam<HostileFiles> {};

TEST_P(WindowHostileFiles, GivePageOrARefusal)
{
    if (GetParam().needsRoot && ::geteuid() != 0) GTEST_SKIP() << "needs root, to give a link another owner";
    WindowRun w;
    const Layout l = GetParam().layOut(w.folder.path());
    w.form->Text2->setText(QString::fromStdString(l.source));
    w.form->Text3->setText(QString::fromStdString(l.page));
    w.scripted.messageBox.answers = {button_code::Yes};

    WindowRun::click(w.form->Command1);

    EXPECT_EQ(w.prompts(), l.prompts);
    for (const auto& [path, bytes] : l.after) EXPECT_TRUE(sameBytes(readFile(path), bytes)) << path;
    EXPECT_TRUE(w.idle());
}

// GO over a page that another writer holds in place (a --convert, another window) waits
// for it, and then writes the whole page.
TEST(WindowInPlaceWrites, WaitForTheLockOfAnotherWriter)
{
    WindowRun w;
    const std::string page = w.folder / "page.html";
    writeFile(w.folder / "input.txt", Source);
    writeFile(page, Yesterday);
    ASSERT_EQ(::link(page.c_str(), (w.folder / "other.html").c_str()), 0);
    const int held = ::open(page.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    std::string seenWhileHeld;
    bool waitedFor = false;
    std::thread otherWriter([&] {
        waitedFor = test_support::waitUntilWaitingForALock(::getpid());
        seenWhileHeld = readFile(page);
        ::close(held);
    });
    w.form->Text2->setText(QString::fromStdString(w.folder / "input.txt"));
    w.form->Text3->setText(QString::fromStdString(page));
    w.scripted.messageBox.answers = {button_code::Yes};

    WindowRun::click(w.form->Command1);
    otherWriter.join();

    EXPECT_TRUE(waitedFor) << "the window never waited for the lock";
    EXPECT_EQ(seenWhileHeld, Yesterday) << "written under another writer's lock";
    EXPECT_TRUE(sameBytes(readFile(page), model::pageFile({}, Source)));
    EXPECT_TRUE(sameBytes(readFile(w.folder / "other.html"), model::pageFile({}, Source)));
    EXPECT_TRUE(w.idle());
}

INSTANTIATE_TEST_SUITE_P(Window, WindowHostileFiles, testing::ValuesIn(hostileFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quire::reliability
