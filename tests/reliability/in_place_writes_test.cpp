// Pages that a rename cannot replace: a page with several names (a rename would split them)
// and a page the user may write in a folder that takes no new names from them (read-only,
// append-only, or sticky and someone else's). The page is written over in place: every name
// shows the new page, the file stays the same file with its mode, and nothing else appears.
#include "tests/reliability/child_run.h"
#include "tests/reliability/page_compare.h"
#include "tests/reliability/real_files_run.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>

namespace quire::reliability {
namespace {

constexpr const char* Source = "Первая строка новой страницы.\r\nВторая.";

/// Yesterday's page, longer than today's, so that its tail must go.
std::string yesterday()
{
    std::string page;
    while (page.size() < 20'000) page += "<p>a longer page of yesterday</p>\r\n";
    return page;
}

enum class Shelf { HardLinks, ReadOnlyFolder, AppendOnlyFolder, StickyFolderOfAnother };

struct InPlacePage {
    const char* name;
    Shelf shelf;
};
void PrintTo(const InPlacePage& c, std::ostream* out) { *out << c.name; }

/// Sets or clears the append-only flag of the folder; the reason when that cannot be done.
std::string setAppendOnly(const std::string& folder, bool on)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int flags = 0;
    std::string why;
    if (fd < 0 || ::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) why = std::strerror(errno);
    flags = on ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
    if (why.empty() && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0) why = std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return why;
}

class InPlacePages : public testing::TestWithParam<InPlacePage> {
protected:
    void TearDown() override
    {
        if (appendOnly_) setAppendOnly(shelf_, false);  // or the folder could not be removed
    }
    std::string shelf_;
    bool appendOnly_ = false;
};

TEST_P(InPlacePages, AreWrittenOverNamesModeKept)
{
    const Shelf kind = GetParam().shelf;
    const bool root = ::geteuid() == 0;
    // The folders that refuse new names refuse root nothing but the append-only flag.
    const bool asNobody = root && (kind == Shelf::ReadOnlyFolder || kind == Shelf::StickyFolderOfAnother);
    if (!root && (kind == Shelf::AppendOnlyFolder || kind == Shelf::StickyFolderOfAnother))
        GTEST_SKIP() << "needs root to lay out the folder";
    test_support::TempFolder folder;
    ::chmod(folder.path().c_str(), 0755);
    shelf_ = folder / "shelf";
    ASSERT_EQ(::mkdir(shelf_.c_str(), 0755), 0);
    writeFile(folder / "input.txt", Source);
    const std::string page = shelf_ + "/page.html";
    writeFile(page, yesterday(), 0666);
    std::vector<std::string> names{"page.html"};
    if (kind == Shelf::HardLinks) {
        ASSERT_EQ(::link(page.c_str(), (shelf_ + "/other.html").c_str()), 0);
        names.insert(names.begin(), "other.html");
    }
    if (kind == Shelf::ReadOnlyFolder) ::chmod(shelf_.c_str(), 0555);
    if (kind == Shelf::StickyFolderOfAnother) ::chmod(shelf_.c_str(), 01777);
    if (kind == Shelf::AppendOnlyFolder) {
        if (const std::string why = setAppendOnly(shelf_, true); !why.empty())
            GTEST_SKIP() << "the file system keeps no append-only flag here (" << why << ")";
        appendOnly_ = true;
    }
    struct stat before {};
    ASSERT_EQ(::stat(page.c_str(), &before), 0);

    const ChildEnd end = runInChild([&] { return goOnce(folder / "input.txt", page, {button_code::Yes}); },
                                    asNobody ? std::optional<uid_t>(nobodyUser()) : std::nullopt);

    ASSERT_TRUE(end.exited) << testing::PrintToString(end);
    EXPECT_EQ(end.prompts, std::vector<std::string>{"Файл " + page + " уже существует!\r\nЗаменить его?"});
    for (const std::string& name : names)
        EXPECT_TRUE(sameBytes(readFile(shelf_ + "/" + name), model::pageFile({}, Source))) << name;
    struct stat after {};
    ASSERT_EQ(::stat(page.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the page is another file now";
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(entriesIn(shelf_), names) << "a temporary file was left";
}

INSTANTIATE_TEST_SUITE_P(NoRename, InPlacePages,
                         testing::Values(InPlacePage{"HardLinks", Shelf::HardLinks},
                                         InPlacePage{"ReadOnlyFolder", Shelf::ReadOnlyFolder},
                                         InPlacePage{"AppendOnlyFolder", Shelf::AppendOnlyFolder},
                                         InPlacePage{"StickyFolderOfAnother", Shelf::StickyFolderOfAnother}),
                         [](const auto& info) { return std::string(info.param.name); });

class AppendOnlyFolders : public InPlacePages {};

// A new page needs no rename: the unnamed page takes its name at once, and nothing is left.
TEST_F(AppendOnlyFolders, TakeANewPageWithNothingLeftBeside)
{
    test_support::TempFolder folder;
    shelf_ = folder / "shelf";
    ASSERT_EQ(::mkdir(shelf_.c_str(), 0755), 0);
    writeFile(folder / "input.txt", Source);
    if (const std::string why = setAppendOnly(shelf_, true); !why.empty())
        GTEST_SKIP() << "the file system keeps no append-only flag here (" << why << ")";
    appendOnly_ = true;

    EXPECT_EQ(goOnce(folder / "input.txt", shelf_ + "/page.html", {}), std::vector<std::string>{});

    EXPECT_TRUE(sameBytes(readFile(shelf_ + "/page.html"), model::pageFile({}, Source)));
    EXPECT_EQ(entriesIn(shelf_), std::vector<std::string>{"page.html"});
}

}  // namespace
}  // namespace quire::reliability
