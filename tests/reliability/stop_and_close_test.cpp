// Stop pressed, or the close box clicked, at every pass of a run: the page on disk is
// always either the one that was there or the complete new one, never a part.
#include "platform/qt/qt_services.h"
#include "tests/reliability/old_page.h"
#include "tests/reliability/real_files_run.h"
#include "tests/reliability/shared_cases.h"

#include <gtest/gtest.h>

namespace quire::reliability {
namespace {

struct RunWithOldPage : RealFilesRun, FolderWithOldPage {
    RunWithOldPage() : FolderWithOldPage(folder.path()) { scripted.messageBox.answers = {button_code::Yes}; }
    /// Runs the action inside the event pump of the given pass.
    void atPass(int pass, std::function<void()> action)
    {
        scripted.eventPump.onPump = [=](int pumpNumber) {
            if (pumpNumber == pass) action();
        };
    }
};

class AtEveryPass : public testing::TestWithParam<int> {};

TEST_P(AtEveryPass, StopWritesTheWholePageOnTheLastPassAndNothingBefore)
{
    RunWithOldPage r;
    r.atPass(GetParam(), [&] { r.run.Command3_Click(); });

    r.go();

    EXPECT_EQ(r.prompts().back(), "Конвертация прервана!");
    EXPECT_EQ(r.scripted.eventPump.count, GetParam());
    EXPECT_TRUE(GetParam() == FourPasses ? r.newPageWritten() : r.oldPageKept());
    EXPECT_TRUE(r.nothingElse());
    EXPECT_EQ(r.window.status, "Готово...");
    EXPECT_EQ(r.scripted.beeper.count, 1);
    EXPECT_TRUE(r.idle());
}

TEST_P(AtEveryPass, CloseAnsweredNoLetsTheRunFinish)
{
    RunWithOldPage r;
    bool cancel = false;
    r.atPass(GetParam(), [&] {
        r.scripted.messageBox.answers.push_back(button_code::No);
        r.run.Form_Unload(cancel);
    });

    r.go();

    EXPECT_TRUE(cancel) << "the window closed";
    EXPECT_EQ(r.prompts().back(), "Конвертация не завершена!\r\nОстановить и выйти?");
    EXPECT_EQ(r.scripted.eventPump.count, FourPasses);
    EXPECT_TRUE(r.newPageWritten());
    EXPECT_TRUE(r.nothingElse());
    EXPECT_TRUE(r.idle());
}

TEST_P(AtEveryPass, CloseAnsweredYesEndsTheProgramWithThePageUntouched)
{
    RunWithOldPage r;
    r.atPass(GetParam(), [&] {
        bool cancel = false;
        r.scripted.messageBox.answers.push_back(button_code::Yes);
        r.run.Form_Unload(cancel);
    });

    EXPECT_THROW(r.go(), ProgramEnded);

    EXPECT_EQ(r.scripted.programEnd.count, 1);
    EXPECT_TRUE(r.oldPageKept());
    EXPECT_TRUE(r.nothingElse());
}

using AtEveryPassDeathTest = AtEveryPass;

// The real End leaves the process on the spot. The death test forks, so the child runs in
// this test's folder, and what the disk holds after it is gone is all that counts.
TEST_P(AtEveryPassDeathTest, TheRealEndLeavesThePageUntouched)
{
    RunWithOldPage r;
    ImmediateProgramEnd realEnd;
    ConversionRun run(r.window, r.scripted.toolkit({.programEnd = &realEnd, .textFiles = &r.files}));
    r.atPass(GetParam(), [&] {
        bool cancel = false;
        r.scripted.messageBox.answers.push_back(button_code::Yes);
        run.Form_Unload(cancel);
    });

    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(run.Command1_Click(), testing::ExitedWithCode(0), "");

    EXPECT_TRUE(r.oldPageKept());
    EXPECT_TRUE(r.nothingElse());
}

INSTANTIATE_TEST_SUITE_P(OfASmallSource, AtEveryPass, testing::Range(1, FourPasses + 1));
INSTANTIATE_TEST_SUITE_P(OfASmallSource, AtEveryPassDeathTest, testing::Range(1, FourPasses + 1));

TEST(StopAndClose, AnsweringNoToTheOverwriteQuestionLeavesThePage)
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
