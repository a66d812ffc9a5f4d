// The disk fills up while the page is written: the page that was there stays byte for
// byte, no temporary file is left behind, the user is told, and the next run works.
#include "tests/reliability/page_compare.h"
#include "tests/reliability/real_files_run.h"
#include "tests/reliability/small_disk.h"
#include "tests/support/file_size_limit.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <gtest/gtest.h>

#include <optional>

namespace quire::reliability {
namespace {

constexpr std::size_t DiskBytes = 64 * 1024;

enum class Filling { SmallTmpfs, FileSizeLimit };

/// How the case is named in the test's name.
const char* nameOf(Filling filling) { return filling == Filling::SmallTmpfs ? "SmallTmpfs" : "FileSizeLimit"; }
void PrintTo(Filling filling, std::ostream* out) { *out << nameOf(filling); }

/// A source whose page is several times the small disk.
std::string bigSource()
{
    std::string source;
    while (source.size() < 4 * DiskBytes) source += "Строка, которая не поместится на маленький диск.\r\n";
    return source;
}

class FullDisk : public testing::TestWithParam<Filling> {};

TEST_P(FullDisk, KeepsPreviousPageAndLetsTheNextRunWrite)
{
    RealFilesRun r;
    const std::string disk = r.folder / "disk";
    ::mkdir(disk.c_str(), 0755);
    std::optional<SmallDisk> tmpfs;
    if (GetParam() == Filling::SmallTmpfs) {
        tmpfs.emplace(disk, DiskBytes);
        if (!tmpfs->mounted()) GTEST_SKIP() << "no tmpfs here (" << tmpfs->whyNot() << "); the file-size limit stands in";
    }
    const std::string yesterday = "<html>\r\nthe page of yesterday\r\n</html>\r\n";
    r.window.output = disk + "/page.html";
    writeFile(r.window.output, yesterday, 0640);
    writeFile(r.window.source, bigSource());
    std::optional<test_support::FileSizeLimit> limit;
    if (GetParam() == Filling::FileSizeLimit) limit.emplace(DiskBytes);

    // While the failure is shown, the page in the making must hold no disk space or name.
    struct statvfs beforeRun {};
    ::statvfs(disk.c_str(), &beforeRun);
    std::optional<struct statvfs> atMessage;
    std::vector<std::string> namesAtMessage;
    r.scripted.messageBox.onShow = [&](const ScriptedMessageBox::Call& call) {
        if (call.style != message_style::WarningOk) return;
        atMessage.emplace();
        ::statvfs(disk.c_str(), &*atMessage);
        namesAtMessage = entriesIn(disk);
    };
    r.scripted.messageBox.answers = {button_code::Yes};
    r.go();
    r.scripted.messageBox.onShow = nullptr;

    ASSERT_EQ(r.prompts().size(), 2u);
    ASSERT_TRUE(atMessage);
    EXPECT_EQ(namesAtMessage, std::vector<std::string>{"page.html"}) << "a temporary file was there during the message";
    if (tmpfs) {
        EXPECT_EQ(atMessage->f_bfree, beforeRun.f_bfree) << "the page in the making still filled the disk";
    }
    EXPECT_EQ(r.prompts()[1], failureMessage(error_number::DiskFull));
    EXPECT_TRUE(sameBytes(readFile(r.window.output), yesterday));
    struct stat info {};
    ASSERT_EQ(::stat(r.window.output.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(entriesIn(r.folder / "disk"), std::vector<std::string>{"page.html"}) << "a temporary file was left";
    EXPECT_TRUE(r.idle());

    const std::string small = "Короткая страница.\r\nОна поместится.";
    writeFile(r.window.source, small);
    r.scripted.messageBox.answers = {button_code::Yes};
    r.go();

    EXPECT_EQ(r.prompts().size(), 3u) << testing::PrintToString(r.prompts());
    EXPECT_TRUE(sameBytes(readFile(r.window.output), model::pageFile({}, small)));
    EXPECT_EQ(entriesIn(r.folder / "disk"), std::vector<std::string>{"page.html"});
    EXPECT_TRUE(r.idle());
}

INSTANTIATE_TEST_SUITE_P(MidWrite, FullDisk, testing::Values(Filling::SmallTmpfs, Filling::FileSizeLimit),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

}  // namespace
}  // namespace quire::reliability
