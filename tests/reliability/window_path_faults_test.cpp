// Through the real window: a missing or odd source or page is reported in one message, and
// the window comes back idle, every field usable, GO working and the close box free.
#include "tests/reliability/page_compare.h"
#include "tests/reliability/page_model.h"
#include "tests/reliability/small_disk.h"
#include "tests/support/file_size_limit.h"
#include "tests/reliability/window_run.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace quire::reliability {
namespace {

constexpr const char* Source = "Строка.\r\nЕщё строка.";

struct WindowFault {
    const char* name;
    std::string source, output;  ///< names in the scratch folder
    int error;                   ///< 53 for the file-not-found message
};

void PrintTo(const WindowFault& c, std::ostream* out) { *out << c.name; }

class WindowFaults : public testing::TestWithParam<WindowFault> {};

TEST_P(WindowFaults, LeaveTheWindowIdleAndUsable)
{
    const WindowFault& c = GetParam();
    WindowRun w;
    writeFile(w.folder / "input.txt", Source);
    ::mkdir((w.folder / "folder").c_str(), 0755);
    w.form->Text2->setText(QString::fromStdString(w.folder / c.source));
    w.form->Text3->setText(QString::fromStdString(w.folder / c.output));

    WindowRun::click(w.form->Command1);

    const std::string expected = c.error == error_number::FileNotFound
                                     ? "Файл не найден!\r\n" + (w.folder / c.source)
                                     : errorDescription(c.error) + " Error " + std::to_string(c.error);
    EXPECT_EQ(w.prompts(), std::vector<std::string>{expected});
    EXPECT_EQ(entriesIn(w.folder.path()), (std::vector<std::string>{"folder", "input.txt"})) << "something was written";
    EXPECT_TRUE(w.idle());

    w.form->Text2->setText(QString::fromStdString(w.folder / "input.txt"));
    w.form->Text3->setText(QString::fromStdString(w.folder / "page.html"));
    WindowRun::click(w.form->Command1);
    EXPECT_EQ(w.prompts().size(), 1u);
    EXPECT_TRUE(sameBytes(readFile(w.folder / "page.html"), model::pageFile({}, Source)));

    EXPECT_TRUE(w.form->close()) << "the close box was refused";
    EXPECT_EQ(w.prompts().size(), 1u) << "closing asked a question";
}

INSTANTIATE_TEST_SUITE_P(
    ThroughTheWindow, WindowFaults,
    testing::Values(WindowFault{"SourceMissing", "нет.txt", "page.html", error_number::FileNotFound},
                    WindowFault{"SourceFolderMissing", "нет/input.txt", "page.html", error_number::PathNotFound},
                    WindowFault{"SourceIsAFolder", "folder", "page.html", error_number::PathFileAccessError},
                    WindowFault{"OutputFolderMissing", "input.txt", "нет/page.html", error_number::PathNotFound},
                    WindowFault{"OutputIsAFolder", "input.txt", "folder", error_number::PathFileAccessError}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowFaults, AFullDiskKeepsTheOldPageAndTheWindowUsable)
{
    WindowRun w;
    std::string big;
    while (big.size() < 256 * 1024) big += "Строка, которой не хватит места.\r\n";
    writeFile(w.folder / "input.txt", big);
    const std::string yesterday = "<html>yesterday</html>\r\n";
    writeFile(w.folder / "output.html", yesterday);
    {
        const test_support::FileSizeLimit shortDisk(64 * 1024);
        w.scripted.messageBox.answers = {button_code::Yes};
        WindowRun::click(w.form->Command1);
    }

    EXPECT_EQ(w.prompts().back(), errorDescription(error_number::DiskFull) + " Error 61");
    EXPECT_TRUE(sameBytes(readFile(w.folder / "output.html"), yesterday));
    EXPECT_EQ(entriesIn(w.folder.path()), (std::vector<std::string>{"input.txt", "output.html"}));
    EXPECT_TRUE(w.idle());

    w.scripted.messageBox.answers = {button_code::Yes};
    WindowRun::click(w.form->Command1);
    EXPECT_TRUE(sameBytes(readFile(w.folder / "output.html"), model::pageFile({}, big)));
}

}  // namespace
}  // namespace quire::reliability
