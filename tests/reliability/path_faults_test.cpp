// A source or an output that is not where the fields say, or is a folder: the run says so
// plainly, writes nothing, and leaves the window ready for the next press of GO.
#include "tests/reliability/page_compare.h"
#include "tests/reliability/real_files_run.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <functional>

namespace quire::reliability {
namespace {

constexpr const char* Source = "Первая строка.\r\nВторая.";

struct PathFault {
    const char* name;
    /// Points the window at the faulty path inside the folder.
    std::function<void(RealFilesRun&)> arrange;
    /// The message the run must show.
    std::function<std::string(const RealFilesRun&)> message;
};

void PrintTo(const PathFault& c, std::ostream* out) { *out << c.name; }

class PathFaults : public testing::TestWithParam<PathFault> {};

TEST_P(PathFaults, AreReportedWithNothingWrittenAndTheWindowIdle)
{
    RealFilesRun r;
    writeFile(r.folder / "input.txt", Source);
    GetParam().arrange(r);
    const auto before = entriesIn(r.folder.path());

    r.go();

    ASSERT_EQ(r.scripted.messageBox.calls.size(), 1u);
    EXPECT_EQ(r.scripted.messageBox.calls[0].prompt, GetParam().message(r));
    EXPECT_EQ(r.scripted.messageBox.calls[0].style, message_style::WarningOk);
    EXPECT_EQ(r.scripted.messageBox.calls[0].title, "Warning!");
    EXPECT_EQ(entriesIn(r.folder.path()), before) << "something was written";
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

std::string notFound(const RealFilesRun& r) { return "Файл не найден!\r\n" + r.window.source; }
std::string error(int number, const RealFilesRun&) { return failureMessage(number); }
using std::placeholders::_1;

INSTANTIATE_TEST_SUITE_P(
    SourceAndOutput, PathFaults,
    testing::Values(
        PathFault{"SourceMissing", [](RealFilesRun& r) { r.window.source = r.folder / "нет такого.txt"; }, notFound},
        PathFault{"SourceFolderMissing",
                  [](RealFilesRun& r) { r.window.source = r.folder / "нет папки/input.txt"; },
                  std::bind(error, 76, _1)},
        PathFault{"SourcePassesThroughAFile",
                  [](RealFilesRun& r) { r.window.source = r.folder / "input.txt/input.txt"; },
                  std::bind(error, 76, _1)},
        PathFault{"SourceIsAFolder",
                  [](RealFilesRun& r) {
                      ::mkdir((r.folder / "book").c_str(), 0755);
                      r.window.source = r.folder / "book";
                  },
                  std::bind(error, 75, _1)},
        PathFault{"OutputFolderMissing",
                  [](RealFilesRun& r) { r.window.output = r.folder / "нет папки/output.html"; },
                  std::bind(error, 76, _1)},
        PathFault{"OutputIsAFolder",
                  [](RealFilesRun& r) {
                      ::mkdir((r.folder / "output.html").c_str(), 0755);
                      r.window.output = r.folder / "output.html";
                  },
                  std::bind(error, 75, _1)},
        PathFault{"OutputIsALinkToAFolder",
                  [](RealFilesRun& r) {
                      ::mkdir((r.folder / "pages").c_str(), 0755);
                      ::symlink("pages", (r.folder / "output.html").c_str());
                  },
                  std::bind(error, 75, _1)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PathFaultMessages, NameTheErrorInWords)
{
    for (int number : {75, 76}) EXPECT_FALSE(errorDescription(number).empty()) << number;
    EXPECT_NE(errorDescription(75), errorDescription(76));
}

}  // namespace
}  // namespace quire::reliability
