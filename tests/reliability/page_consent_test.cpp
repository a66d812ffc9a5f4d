// What the real file services keep for the user around a page's write: a page that another
// program makes while the run writes a new one stays, where none was and where the user
// agreed to replace the one that was there (a second `--force` run, or `--convert` while the
// window counts down); the set-user and set-group bits of a
// replaced page survive an ordinary user's write, renamed or in place; and a temporary file
// is removed by a later write only when it is this program's, this user's and its writer is
// gone.
#include "platform/path_parts.h"
#include "tests/reliability/child_run.h"
#include "tests/reliability/page_compare.h"
#include "tests/reliability/real_files_run.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>

namespace quire::reliability {
namespace {

constexpr const char* Source = "Первая строка.\r\nВторая.";
constexpr const char* Theirs = "the page another program made\r\n";

/// When another program puts its page at the name: while the overwrite question is open
/// (just after the run looked whether a page is there), or once the run has opened its new one.
enum class Moment { WhileAsked, AfterTheOpen };

/// The real files, with another program putting its own page at the name at that moment, as a
/// writer that renames its page into place does.
class PageMakingFiles : public PosixTextFiles {
public:
    PageMakingFiles(std::string page, Moment moment) : page_(std::move(page)), moment_(moment) {}
    bool exists(const std::string& path) override
    {
        const bool found = PosixTextFiles::exists(path);
        if (moment_ == Moment::WhileAsked) makePage();
        return found;
    }
    void openNewOutput(int number, const std::string& path) override
    {
        PosixTextFiles::openNewOutput(number, path);
        if (moment_ == Moment::AfterTheOpen) makePage();
    }
    void openOutput(int number, const std::string& path) override
    {
        PosixTextFiles::openOutput(number, path);
        if (moment_ == Moment::AfterTheOpen) makePage();
    }

private:
    void makePage()
    {
        const std::string theirs = folderOf(page_) + "/their-page.tmp";
        writeFile(theirs, Theirs);
        ASSERT_EQ(::rename(theirs.c_str(), page_.c_str()), 0);
    }
    std::string page_;
    Moment moment_;
};

TEST(NewPages, MadeByAnotherProgramDuringTheWriteStay)
{
    test_support::TempFolder folder;
    writeFile(folder / "input.txt", Source);
    PageMakingFiles files(folder / "output.html", Moment::AfterTheOpen);

    const std::vector<std::string> prompts = goOnce(folder / "input.txt", folder / "output.html", {}, &files);

    EXPECT_EQ(prompts, std::vector<std::string>{failureMessage(error_number::FileAlreadyExists)});
    EXPECT_EQ(readFile(folder / "output.html"), Theirs);
    EXPECT_EQ(entriesIn(folder.path()), (std::vector<std::string>{"input.txt", "output.html"}));
}

enum class Write { RenamedIntoPlace, WrittenInPlace };
struct AgreedPage {
    const char* name;
    Write write;
    Moment moment;
};
void PrintTo(const AgreedPage& c, std::ostream* out) { *out << c.name; }

class AgreedPages : public testing::TestWithParam<AgreedPage> {};

// Yes agreed to replace yesterday's page, not the one another writer put at its name since.
TEST_P(AgreedPages, MadeByAnotherProgramAfterYesStay)
{
    test_support::TempFolder folder;
    const std::string page = folder / "output.html";
    writeFile(folder / "input.txt", Source);
    writeFile(page, "yesterday\r\n");
    std::vector<std::string> entries{"input.txt", "output.html"};
    if (GetParam().write == Write::WrittenInPlace) {
        ASSERT_EQ(::link(page.c_str(), (folder / "other.html").c_str()), 0);
        entries.insert(entries.begin() + 1, "other.html");
    }
    PageMakingFiles files(page, GetParam().moment);

    const std::vector<std::string> prompts = goOnce(folder / "input.txt", page, {button_code::Yes}, &files);

    EXPECT_EQ(prompts, (std::vector<std::string>{"Файл " + page + " уже существует!\r\nЗаменить его?",
                                                 failureMessage(error_number::FileAlreadyExists)}));
    EXPECT_EQ(readFile(page), Theirs);
    if (GetParam().write == Write::WrittenInPlace) {
        EXPECT_EQ(readFile(folder / "other.html"), "yesterday\r\n");
    }
    EXPECT_EQ(entriesIn(folder.path()), entries);
}

INSTANTIATE_TEST_SUITE_P(Writes, AgreedPages,
                         testing::Values(AgreedPage{"RenamedAfterTheOpen", Write::RenamedIntoPlace, Moment::AfterTheOpen},
                                         AgreedPage{"InPlaceAfterTheOpen", Write::WrittenInPlace, Moment::AfterTheOpen},
                                         AgreedPage{"RenamedWhileAsked", Write::RenamedIntoPlace, Moment::WhileAsked},
                                         AgreedPage{"InPlaceWhileAsked", Write::WrittenInPlace, Moment::WhileAsked}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SetIdPage {
    const char* name;
    Write write;
};
void PrintTo(const SetIdPage& c, std::ostream* out) { *out << c.name; }

class SetIdPages : public testing::TestWithParam<SetIdPage> {};

// The kernel clears both bits on a write by a user without CAP_FSETID: the mode is set
// once the last byte is written.
TEST_P(SetIdPages, KeepTheirBitsForAnOrdinaryUser)
{
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to run as nobody";
    const uid_t nobody = nobodyUser();
    const passwd* entry = ::getpwuid(nobody);
    ASSERT_NE(entry, nullptr);
    test_support::TempFolder folder;
    ::chmod(folder.path().c_str(), 0755);
    const std::string shelf = folder / "shelf", page = shelf + "/page.html";
    ASSERT_EQ(::mkdir(shelf.c_str(), 0755), 0);
    ASSERT_EQ(::chown(shelf.c_str(), nobody, entry->pw_gid), 0);
    writeFile(folder / "input.txt", Source);
    writeFile(page, "yesterday\r\n");
    ASSERT_EQ(::chown(page.c_str(), nobody, entry->pw_gid), 0);
    ASSERT_EQ(::chmod(page.c_str(), 06754), 0);
    if (GetParam().write == Write::WrittenInPlace) {
        ASSERT_EQ(::link(page.c_str(), (shelf + "/other.html").c_str()), 0);
    }

    const ChildEnd end = runInChild([&] { return goOnce(folder / "input.txt", page, {button_code::Yes}); }, nobody);

    ASSERT_TRUE(end.exited) << testing::PrintToString(end);
    EXPECT_EQ(end.prompts, std::vector<std::string>{"Файл " + page + " уже существует!\r\nЗаменить его?"});
    EXPECT_TRUE(sameBytes(readFile(page), model::pageFile({}, Source)));
    struct stat after {};
    ASSERT_EQ(::stat(page.c_str(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 06754u) << std::oct << (after.st_mode & 07777);
    EXPECT_EQ(after.st_uid, nobody);
}

INSTANTIATE_TEST_SUITE_P(BothWrites, SetIdPages,
                         testing::Values(SetIdPage{"RenamedIntoPlace", Write::RenamedIntoPlace},
                                         SetIdPage{"WrittenInPlace", Write::WrittenInPlace}),
                         [](const auto& info) { return std::string(info.param.name); });

std::string firstLine(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

/// A temporary name as a writer of this boot (or the one given), process and start leaves it.
std::string leftoverName(long pid, const std::string& start, std::string boot = {})
{
    if (boot.empty()) boot = firstLine("/proc/sys/kernel/random/boot_id").substr(0, 8);
    return ".page.html.quire-" + boot + "-" + std::to_string(pid) + "-" + start + "-Ab12Cd";
}

/// This process's start after boot in clock ticks, as /proc gives it.
std::string startOfThisProcess()
{
    const std::string line = firstLine("/proc/self/stat");
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    for (int i = 3; i <= 22; ++i) fields >> field;
    return field;
}

/// The id of a process that has ended.
long endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

struct Leftover {
    const char* name;
    std::function<std::string()> file;  ///< the name it has in the page's folder
    bool removed;
    bool ofAnotherUser = false;
};
void PrintTo(const Leftover& c, std::ostream* out) { *out << c.name; }

class Leftovers : public testing::TestWithParam<Leftover> {};

// The next write removes a temporary file only when it is ours and its writer is gone.
TEST_P(Leftovers, GoOnlyWithTheirWriter)
{
    const Leftover& c = GetParam();
    if (c.ofAnotherUser && ::geteuid() != 0) GTEST_SKIP() << "needs root, to give a file another owner";
    test_support::TempFolder folder;
    writeFile(folder / "input.txt", Source);
    const std::string name = c.file();
    writeFile(folder / name, "a page in the making\r\n");
    if (c.ofAnotherUser) {
        ASSERT_EQ(::chown((folder / name).c_str(), 4321, 4321), 0);
    }

    const ChildEnd end = runInChild([&] { return goOnce(folder / "input.txt", folder / "page.html", {}); });

    ASSERT_TRUE(end.exited) << testing::PrintToString(end);
    EXPECT_TRUE(sameBytes(readFile(folder / "page.html"), model::pageFile({}, Source)));
    std::vector<std::string> expected{"input.txt", "page.html"};
    if (!c.removed) expected.push_back(name);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entriesIn(folder.path()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Folder, Leftovers,
    testing::Values(
        Leftover{"OfAnEndedWriter", [] { return leftoverName(endedProcess(), "12345"); }, true},
        Leftover{"OfAnEarlierBoot", [] { return leftoverName(::getpid(), startOfThisProcess(), "0badb007"); }, true},
        Leftover{"OfAReusedId", [] { return leftoverName(::getpid(), "1"); }, true},
        Leftover{"OfALiveWriter", [] { return leftoverName(::getpid(), startOfThisProcess()); }, false},
        Leftover{"OfAnotherUser", [] { return leftoverName(endedProcess(), "12345"); }, false, true},
        Leftover{"OfAnotherProgram", [] { return std::string(".page.html.Ab12Cd"); }, false},
        Leftover{"NotHidden", [] { return leftoverName(endedProcess(), "12345").substr(1); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quire::reliability
