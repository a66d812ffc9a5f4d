// Through the real window and Qt's own event pump: Stop clicked, or the window closed, at
// every pass of a run. The page on disk is the old one or the whole new one, never a part.
// The scenarios are those of stop_and_close_test.cpp, which runs them on the run alone.
#include "tests/reliability/old_page.h"
#include "tests/reliability/shared_cases.h"
#include "tests/reliability/window_run.h"

#include <QWindow>

#include <gtest/gtest.h>

namespace quire::reliability {
namespace {

struct WindowWithOldPage : WindowRun, FolderWithOldPage {
    explicit WindowWithOldPage(ProgramEnd* end = nullptr) : WindowRun(end), FolderWithOldPage(folder.path())
    {
        scripted.messageBox.answers = {button_code::Yes};
    }

    /// At the scenario's pass, clicks Stop or the close box (the window system asks the window to close).
    void actAt(const StopOrClose& c)
    {
        pump.atPass(c.pass, [this, c] {
            if (c.action == StopOrClose::Stop) {
                WindowRun::click(form->Command3);
            } else {
                scripted.messageBox.answers.push_back(c.closeAnswer());
                form->windowHandle()->close();
            }
        });
    }
};

// A scripted End would throw through Qt's event loop, so the scenarios that end the program
// run only with the real End, below.
class WindowStopAndClose : public testing::TestWithParam<StopOrClose> {};

TEST_P(WindowStopAndClose, LeaveOldOrWholeNewPageWindowIdle)
{
    const StopOrClose& c = GetParam();
    WindowWithOldPage w;
    w.actAt(c);

    WindowRun::click(w.form->Command1);

    EXPECT_EQ(w.prompts().back(), c.lastPrompt()) << "the click was not taken";
    EXPECT_EQ(w.pump.count, c.pumps());
    EXPECT_TRUE(c.writesTheNewPage() ? w.newPageWritten() : w.oldPageKept());
    EXPECT_TRUE(w.nothingElse());
    EXPECT_TRUE(w.form->isVisible()) << "the window closed";
    EXPECT_EQ(w.form->Label3->caption(), QString::fromUtf8("Готово..."));
    EXPECT_EQ(w.form->caption(), "Quire™");
    EXPECT_TRUE(w.idle());
}

INSTANTIATE_TEST_SUITE_P(Small, WindowStopAndClose, testing::ValuesIn(stopAndCloseScenarios(false)),
                         [](const auto& info) { return info.param.name; });

using WindowStopAndCloseDeathTest = WindowStopAndClose;

// The real End leaves the process on the spot, inside the close box's handler.
TEST_P(WindowStopAndCloseDeathTest, RealEndLeavesPageAsIs)
{
    ImmediateProgramEnd realEnd;
    WindowWithOldPage w(&realEnd);
    w.actAt(GetParam());

    w.expectTheRealEndToLeaveThePage([&] { WindowRun::click(w.form->Command1); });
}

INSTANTIATE_TEST_SUITE_P(Small, WindowStopAndCloseDeathTest, testing::ValuesIn(stopAndCloseScenarios(true)),
                         [](const auto& info) { return info.param.name; });

TEST(WindowWhileIdle, TheCloseBoxClosesWithoutAQuestion)
{
    WindowRun w;
    w.form->windowHandle()->close();
    EXPECT_FALSE(w.form->isVisible());
    EXPECT_EQ(w.prompts(), std::vector<std::string>{});
}

}  // namespace
}  // namespace quire::reliability
