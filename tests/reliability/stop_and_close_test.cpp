// Stop pressed, or the close box clicked, at every pass of a run: the page on disk is
// always either the one that was there or the complete new one, never a part. The same
// scenarios run through the real window in window_stop_and_close_test.cpp.
#include "platform/qt/qt_services.h"
#include "tests/reliability/old_page.h"
#include "tests/reliability/real_files_run.h"
#include "tests/reliability/shared_cases.h"

#include <gtest/gtest.h>

namespace quire::reliability {
namespace {

struct RunWithOldPage : RealFilesRun, FolderWithOldPage {
    RunWithOldPage() : FolderWithOldPage(folder.path()) { scripted.messageBox.answers = {button_code::Yes}; }

    /// At the scenario's pass, inside the event pump, presses Stop or asks the close guard.
    void actAt(const StopOrClose& c, WindowRun& on)
    {
        scripted.eventPump.onPump = [this, c, &on](int pumpNumber) {
            if (pumpNumber != c.pass) return;
            if (c.action == StopOrClose::Stop) {
                on.Command3_Click();
            } else {
                scripted.messageBox.answers.push_back(c.closeAnswer());
                on.Form_Unload(closeCancelled);
            }
        };
    }

    bool closeCancelled = false;
};

class StopAndClose : public testing::TestWithParam<StopOrClose> {};

TEST_P(StopAndClose, LeaveTheOldPageOrTheWholeNewOne)
{
    const StopOrClose& c = GetParam();
    RunWithOldPage r;
    r.actAt(c, r.run);

    if (c.endsTheProgram()) {
        EXPECT_THROW(r.go(), ProgramEnded);
        EXPECT_EQ(r.scripted.programEnd.count, 1);
    } else {
        r.go();
        EXPECT_EQ(r.scripted.programEnd.count, 0);
        EXPECT_EQ(r.window.status, "Готово...");
        EXPECT_EQ(r.scripted.beeper.count, 1);
        EXPECT_TRUE(r.idle());
    }

    EXPECT_EQ(r.prompts().back(), c.lastPrompt());
    EXPECT_EQ(r.scripted.eventPump.count, c.pumps());
    EXPECT_TRUE(c.writesTheNewPage() ? r.newPageWritten() : r.oldPageKept());
    EXPECT_TRUE(r.nothingElse());
    if (c.action == StopOrClose::CloseAnsweredNo) {
        EXPECT_TRUE(r.closeCancelled) << "the window closed";
    }
}

INSTANTIATE_TEST_SUITE_P(Small, StopAndClose, testing::ValuesIn(stopAndCloseScenarios()),
                         [](const auto& info) { return info.param.name; });

using StopAndCloseDeathTest = StopAndClose;

// The real End leaves the process on the spot, inside the pass.
TEST_P(StopAndCloseDeathTest, RealEndLeavesPageUntouched)
{
    RunWithOldPage r;
    ImmediateProgramEnd realEnd;
    WindowRun run(r.window, r.scripted.toolkit({.programEnd = &realEnd, .textFiles = &r.files}));
    r.actAt(GetParam(), run);

    r.expectTheRealEndToLeaveThePage([&] { run.Command1_Click(); });
}

INSTANTIATE_TEST_SUITE_P(Small, StopAndCloseDeathTest, testing::ValuesIn(stopAndCloseScenarios(true)),
                         [](const auto& info) { return info.param.name; });

TEST(StopAndCloseWhileIdle, AnsweringNoToTheOverwriteQuestionLeavesThePage)
{
    RunWithOldPage r;
    r.scripted.messageBox.answers = {button_code::No};

    r.go();

    EXPECT_EQ(r.scripted.eventPump.count, 0);
    EXPECT_TRUE(r.oldPageKept());
    EXPECT_TRUE(r.nothingElse());
    EXPECT_EQ(r.window.status, "Готово...");
    EXPECT_TRUE(r.idle());
}

}  // namespace
}  // namespace quire::reliability
