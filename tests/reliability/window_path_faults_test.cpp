// Through the real window: a missing or odd source or page is reported in one message, and
// the window comes back idle, every field usable, GO working and the close box free.
#include "tests/reliability/page_compare.h"
#include "tests/reliability/page_model.h"
#include "tests/reliability/shared_cases.h"
#include "tests/reliability/window_run.h"
#include "tests/support/file_size_limit.h"

#include <gtest/gtest.h>

namespace quire::reliability {
namespace {

constexpr const char* Source = "Строка.\r\nЕщё строка.";

// Fixture without state of its own: each parameter is one path fault, and each case builds its own
// window and folder.
class WindowFaults : public testing::TestWithParam<PathFault> {};

TEST_P(WindowFaults, LeaveTheWindowIdleAndUsable)
{
    const PathFault& c = GetParam();
    WindowRun w;
    layOutFaultFolder(w.folder.path(), Source);
    w.form->Text2->setText(QString::fromStdString(w.folder / c.source));
    w.form->Text3->setText(QString::fromStdString(w.folder / c.output));

    WindowRun::click(w.form->Command1);

    // Comparing the whole list makes a silent failure or a second message fail as well.
    EXPECT_EQ(w.prompts(), std::vector<std::string>{faultMessage(c, w.folder.path())});
    EXPECT_EQ(entriesIn(w.folder.path()), faultFolderNames()) << "something was written";
    EXPECT_TRUE(w.idle());

    // The same window runs again, to show that the fault left nothing behind. The prompt count
    // still being 1 means this run added no message, not even a question about replacing
    // page.html.
    w.form->Text2->setText(QString::fromStdString(w.folder / "input.txt"));
    w.form->Text3->setText(QString::fromStdString(w.folder / "page.html"));
    WindowRun::click(w.form->Command1);
    EXPECT_EQ(w.prompts().size(), 1u);
    EXPECT_TRUE(sameBytes(readFile(w.folder / "page.html"), model::pageFile({}, Source)));

    EXPECT_TRUE(w.form->close()) << "the close box was refused";
    EXPECT_EQ(w.prompts().size(), 1u) << "closing asked a question";
}

INSTANTIATE_TEST_SUITE_P(Window, WindowFaults, testing::ValuesIn(pathFaults()),
                         [](const auto& info) { return std::string(info.param.name); });

// The shared name does not clash with the parameterised suite, which is registered as
// Window/WindowFaults.
TEST(WindowFaults, AFullDiskKeepsTheOldPageAndTheWindowUsable)
{
    WindowRun w;
    // Each line is 60 bytes in UTF-8, so the loop stops at 4370 lines, 262200 bytes. Even at one
    // byte a character that is 148580, well over the 65536 allowed below.
    std::string big;
    while (big.size() < 256 * 1024) big += "Строка, которой не хватит места.\r\n";
    writeFile(w.folder / "input.txt", big);
    const std::string yesterday = "<html>yesterday</html>\r\n";
    writeFile(w.folder / "output.html", yesterday);
    {
        // Set only after both files are laid out, since input.txt alone exceeds it, and confined
        // to this block so that the last run can write its page whole.
        const test_support::FileSizeLimit shortDisk(64 * 1024);
        w.scripted.messageBox.answers = {button_code::Yes};
        WindowRun::click(w.form->Command1);
    }

    // Only the last prompt is compared, as the question about replacing output.html comes before
    // it.
    EXPECT_EQ(w.prompts().back(), std::string(errorDescription(error_number::DiskFull)) + " Error 61");
    EXPECT_TRUE(sameBytes(readFile(w.folder / "output.html"), yesterday));
    // A partly written file left beside the page would show up here.
    EXPECT_EQ(entriesIn(w.folder.path()), (std::vector<std::string>{"input.txt", "output.html"}));
    EXPECT_TRUE(w.idle());

    // The old page survived, so this run has to replace it too.
    w.scripted.messageBox.answers = {button_code::Yes};
    WindowRun::click(w.form->Command1);
    EXPECT_TRUE(sameBytes(readFile(w.folder / "output.html"), model::pageFile({}, big)));
}

}  // namespace
}  // namespace quire::reliability
