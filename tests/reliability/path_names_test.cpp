// Paths are taken as the user gave them: Cyrillic letters, spaces, quotes, a leading dash,
// names as long as the file system allows; the source is read and the page written there.
#include "platform/path_parts.h"
#include "tests/reliability/page_compare.h"
#include "tests/reliability/real_files_run.h"
#include "tests/reliability/shared_cases.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

namespace quire::reliability {
namespace {

constexpr const char* Source = "Текст из файла с необычным именем.\r\nВторая строка.";

class UnusualPaths : public testing::TestWithParam<UnusualPath> {};

TEST_P(UnusualPaths, AreReadAndWrittenAsGiven)
{
    const UnusualPath& c = GetParam();
    RealFilesRun r;
    const std::string folder = c.folder.empty() ? r.folder.path() : r.folder / c.folder;
    if (!c.folder.empty()) {
        ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    }
    r.window.source = folder + "/" + c.source;
    r.window.output = folder + "/" + c.page;

    r.window.source += ".missing";
    r.go();
    EXPECT_EQ(r.prompts(), std::vector<std::string>{"Файл не найден!\r\n" + r.window.source});
    r.window.source.resize(r.window.source.size() - 8);

    writeFile(r.window.source, Source);
    r.go();
    EXPECT_EQ(r.prompts().size(), 1u) << testing::PrintToString(r.prompts());
    EXPECT_TRUE(sameBytes(readFile(r.window.output), model::pageFile({}, Source)));

    r.scripted.messageBox.answers = {button_code::Yes};
    r.go();
    EXPECT_EQ(r.prompts().back(), "Файл " + r.window.output + " уже существует!\r\nЗаменить его?");
    std::vector<std::string> expected{c.page, c.source};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entriesIn(r.folder / c.folder), expected) << "written elsewhere";
    EXPECT_TRUE(r.idle());
}

INSTANTIATE_TEST_SUITE_P(Unusual, UnusualPaths, testing::ValuesIn(unusualPaths()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UnusualPaths, RelativePathsWithALeadingDashAreNamesInTheCurrentFolder)
{
    RealFilesRun r;
    char previous[PATH_MAX];
    ASSERT_NE(::getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(::chdir(r.folder.path().c_str()), 0);
    r.window.source = "-n";
    r.window.output = "--output=page.html";
    writeFile(r.folder / "-n", Source);

    r.go();

    ASSERT_EQ(::chdir(previous), 0);
    EXPECT_EQ(r.prompts(), std::vector<std::string>{});
    EXPECT_TRUE(sameBytes(readFile(r.folder / "--output=page.html"), model::pageFile({}, Source)));
    EXPECT_EQ(entriesIn(r.folder.path()), (std::vector<std::string>{"--output=page.html", "-n"}));
}

// A page path of 4,090 bytes is legal (the limit is 4,095): the page in the making is named
// relative to its folder, so its longer name never makes a path the system would refuse.
TEST(LongPaths, APagePathOf4090BytesIsWrittenAndReplaced)
{
    constexpr std::size_t PathBytes = 4090;
    RealFilesRun r;
    writeFile(r.window.source, Source);
    r.window.output = pagePathOfLength(r.folder.path(), PathBytes);
    const std::string folder = folderOf(r.window.output);
    ASSERT_EQ(r.window.output.size(), PathBytes);

    r.go();
    r.scripted.messageBox.answers = {button_code::Yes};
    r.go();

    EXPECT_EQ(r.prompts(), std::vector<std::string>{"Файл " + r.window.output + " уже существует!\r\nЗаменить его?"});
    EXPECT_TRUE(sameBytes(readFile(r.window.output), model::pageFile({}, Source)));
    EXPECT_EQ(entriesIn(folder), std::vector<std::string>{std::string(nameOf(r.window.output))});
    EXPECT_TRUE(r.idle());
}

}  // namespace
}  // namespace quire::reliability
