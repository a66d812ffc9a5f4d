// Through the real window and Qt's own event pump: Stop clicked, or the window closed, at
// every pass of a run. The page on disk is the old one or the whole new one, never a part.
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
    /// The close box: the window system asks the window to close.
    void closeBox() { form->windowHandle()->close(); }
};

class WindowAtEveryPass : public testing::TestWithParam<int> {};

TEST_P(WindowAtEveryPass, StopClickedWritesTheWholePageOnTheLastPassAndNothingBefore)
{
    WindowWithOldPage w;
    w.pump.atPass(GetParam(), [&] { WindowRun::click(w.form->Command3); });

    WindowRun::click(w.form->Command1);

    EXPECT_EQ(w.prompts().back(), "Конвертация прервана!") << "the click on Stop was not taken";
    EXPECT_EQ(w.pump.count, GetParam());
    EXPECT_TRUE(GetParam() == FourPasses ? w.newPageWritten() : w.oldPageKept());
    EXPECT_TRUE(w.nothingElse());
    EXPECT_EQ(w.form->Label3->caption(), QString::fromUtf8("Готово..."));
    EXPECT_EQ(w.form->caption(), "Quire™");
    EXPECT_TRUE(w.idle());
}

TEST_P(WindowAtEveryPass, CloseBoxAnsweredNoKeepsTheWindowAndTheRunFinishes)
{
    WindowWithOldPage w;
    w.pump.atPass(GetParam(), [&] {
        w.scripted.messageBox.answers.push_back(button_code::No);
        w.closeBox();
    });

    WindowRun::click(w.form->Command1);

    EXPECT_EQ(w.prompts().back(), "Конвертация не завершена!\r\nОстановить и выйти?");
    EXPECT_TRUE(w.form->isVisible()) << "the window closed";
    EXPECT_EQ(w.pump.count, FourPasses);
    EXPECT_TRUE(w.newPageWritten());
    EXPECT_TRUE(w.nothingElse());
    EXPECT_TRUE(w.idle());
}

using WindowAtEveryPassDeathTest = WindowAtEveryPass;

// The real End: the forked child runs in this test's folder and ends inside the close box's
// handler; the disk must hold the old page and nothing else once it is gone.
TEST_P(WindowAtEveryPassDeathTest, CloseBoxAnsweredYesEndsTheProgramWithThePageUntouched)
{
    ImmediateProgramEnd realEnd;
    WindowWithOldPage w(&realEnd);
    w.pump.atPass(GetParam(), [&] {
        w.scripted.messageBox.answers.push_back(button_code::Yes);
        w.closeBox();
    });

    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(WindowRun::click(w.form->Command1), testing::ExitedWithCode(0), "");

    EXPECT_TRUE(w.oldPageKept());
    EXPECT_TRUE(w.nothingElse());
}

INSTANTIATE_TEST_SUITE_P(OfASmallSource, WindowAtEveryPass, testing::Range(1, FourPasses + 1));
INSTANTIATE_TEST_SUITE_P(OfASmallSource, WindowAtEveryPassDeathTest, testing::Range(1, FourPasses + 1));

TEST(WindowWhileIdle, TheCloseBoxClosesWithoutAQuestion)
{
    WindowRun w;
    w.form->windowHandle()->close();
    EXPECT_FALSE(w.form->isVisible());
    EXPECT_EQ(w.prompts(), std::vector<std::string>{});
}

}  // namespace
}  // namespace quire::reliability
