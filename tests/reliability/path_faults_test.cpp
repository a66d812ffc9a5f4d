// A source or an output that is not where the fields say, or is a folder: the run says so
// plainly, writes nothing, and leaves the window ready for the next press of GO.
#include "tests/reliability/page_compare.h"
#include "tests/reliability/real_files_run.h"
#include "tests/reliability/shared_cases.h"

#include <gtest/gtest.h>

namespace quire::reliability {
namespace {

constexpr const char* Source = "Первая строка.\r\nВторая.";

class PathFaults : public testing::TestWithParam<PathFault> {};

TEST_P(PathFaults, AreReportedNothingWrittenIdle)
{
    const PathFault& c = GetParam();
    RealFilesRun r;
    layOutFaultFolder(r.folder.path(), Source);
    r.window.source = r.folder / c.source;
    r.window.output = r.folder / c.output;

    r.go();

    ASSERT_EQ(r.scripted.messageBox.calls.size(), 1u);
    EXPECT_EQ(r.scripted.messageBox.calls[0].prompt, faultMessage(c, r.folder.path()));
    EXPECT_EQ(r.scripted.messageBox.calls[0].style, message_style::WarningOk);
    EXPECT_EQ(r.scripted.messageBox.calls[0].title, "Warning!");
    EXPECT_EQ(entriesIn(r.folder.path()), faultFolderNames()) << "something was written";
    EXPECT_EQ(entriesIn(r.folder / "folder"), std::vector<std::string>{});
    EXPECT_TRUE(r.idle());
    EXPECT_EQ(r.scripted.beeper.count, 0);

    // The same window runs again once the fields name a real source and page.
    r.window.source = r.folder / "input.txt";
    r.window.output = r.folder / "page.html";
    r.go();
    EXPECT_TRUE(sameBytes(readFile(r.folder / "page.html"), model::pageFile({}, Source)));
    EXPECT_EQ(r.scripted.messageBox.calls.size(), 1u);
    EXPECT_TRUE(r.idle());
}

INSTANTIATE_TEST_SUITE_P(Paths, PathFaults, testing::ValuesIn(pathFaults()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PathFaultMessages, NameTheErrorInWords)
{
    for (int number : {75, 76}) EXPECT_FALSE(errorDescription(number).empty()) << number;
    EXPECT_NE(errorDescription(75), errorDescription(76));
}

}  // namespace
}  // namespace quire::reliability
