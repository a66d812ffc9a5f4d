// Through the real window: a source whose read does not answer (a hung network file system,
// /proc/kmsg; here a pipe the test holds) leaves the window live. It repaints while the read
// waits, and the close box and Ctrl+Q ask whether to stop and leave, as during the
// rest of a run: No lets the run go on to its whole page, Yes ends the program with no page.
#include "platform/immediate_program_end.h"
#include "tests/reliability/page_compare.h"
#include "tests/reliability/page_model.h"
#include "tests/reliability/window_run.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <utility>

namespace quire::reliability {
namespace {

constexpr const char* Source = "Глава первая.\r\nГлава вторая.";

/// The real files, with the source's read held until the test lets go of a pipe. The read
/// first posts the test's action to the window's thread, where it runs only if the window
/// handles its events while the read waits.
class HeldSourceFiles : public PosixTextFiles {
public:
    HeldSourceFiles()
    {
        if (::pipe2(held_, O_CLOEXEC) != 0) ADD_FAILURE() << "no pipe to hold the read with";
    }
    ~HeldSourceFiles() override
    {
        release();
        ::close(held_[0]);
    }
    HeldSourceFiles(const HeldSourceFiles&) = delete;
    HeldSourceFiles& operator=(const HeldSourceFiles&) = delete;

    std::string read(int number, std::int64_t count) override
    {
        waiting = true;
        QMetaObject::invokeMethod(qApp, whileWaiting, Qt::QueuedConnection);
        // Until the test lets go; the bound only ends the wait of a window that is not live.
        pollfd released{.fd = held_[0], .events = POLLIN, .revents = 0};
        ::poll(&released, 1, 60'000);
        waiting = false;
        return PosixTextFiles::read(number, count);
    }
    /// Lets the read go on.
    void release()
    {
        if (held_[1] >= 0) ::close(held_[1]);
        held_[1] = -1;
    }

    std::function<void()> whileWaiting;
    std::atomic<bool> waiting{false};

private:
    int held_[2] = {-1, -1};
};

enum class Closing { None, CloseBox, CtrlQ };
struct HeldRead {
    const char* name;
    Closing closing;
    int answer;  ///< to the close guard's question
};
void PrintTo(const HeldRead& c, std::ostream* out) { *out << c.name; }

/// Runs the action once, after the next paint of the widget that it watches.
class AfterNextPaint : public QObject {
public:
    AfterNextPaint(QWidget& widget, std::function<void()> action) : action_(std::move(action))
    {
        widget.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && action_)
            QMetaObject::invokeMethod(qApp, std::exchange(action_, {}), Qt::QueuedConnection);
        return false;
    }

private:
    std::function<void()> action_;
};

struct WindowOnAHeldSource {
    explicit WindowOnAHeldSource(const HeldRead& c, ProgramEnd* end = nullptr) : w(end, &files)
    {
        writeFile(w.folder / "input.txt", Source);
        w.form->Text2->setText(QString::fromStdString(w.folder / "input.txt"));
        w.form->Text3->setText(QString::fromStdString(w.folder / "page.html"));
        // While the read waits, the window is asked to repaint, and once it has, to close.
        files.whileWaiting = [this, c] {
            repaint.emplace(*w.form, [this, c] { actWhileWaiting(c); });
            w.form->update();
        };
    }

    void actWhileWaiting(const HeldRead& c)
    {
        liveWhileWaiting = files.waiting;
        if (liveWhileWaiting && c.closing != Closing::None) {
            w.scripted.messageBox.answers.push_back(c.answer);
            if (c.closing == Closing::CloseBox) {
                w.form->windowHandle()->close();
            } else {
                QWidget* focus = QApplication::focusWidget();
                QTest::keyClick(focus ? focus : w.form.get(), Qt::Key_Q, Qt::ControlModifier);
            }
        }
        files.release();
    }

    HeldSourceFiles files;
    WindowRun w;
    std::optional<AfterNextPaint> repaint;
    bool liveWhileWaiting = false;  ///< the window repainted while the read still waited
};

class WindowHeldSource : public testing::TestWithParam<HeldRead> {};

TEST_P(WindowHeldSource, KeepsWindowLiveAndTheRunGoesOn)
{
    const HeldRead& c = GetParam();
    WindowOnAHeldSource h(c);

    WindowRun::click(h.w.form->Command1);

    EXPECT_TRUE(h.liveWhileWaiting) << "the window did not repaint while the read waited";
    EXPECT_EQ(h.w.prompts(), c.closing == Closing::None ? std::vector<std::string>{}
                                                        : std::vector<std::string>{run_text::CloseQuestion});
    EXPECT_TRUE(sameBytes(readFile(h.w.folder / "page.html"), model::pageFile({}, Source)));
    EXPECT_TRUE(h.w.form->isVisible()) << "the window closed";
    EXPECT_TRUE(h.w.idle());
}

INSTANTIATE_TEST_SUITE_P(Window, WindowHeldSource,
                         testing::Values(HeldRead{"Repaints", Closing::None, 0},
                                         HeldRead{"CloseBoxAnsweredNo", Closing::CloseBox, button_code::No},
                                         HeldRead{"CtrlQAnsweredNo", Closing::CtrlQ, button_code::No}),
                         [](const auto& info) { return std::string(info.param.name); });

using WindowHeldSourceDeathTest = WindowHeldSource;

// The real End leaves the process from inside the close guard, with the read still waiting.
TEST_P(WindowHeldSourceDeathTest, YesEndsWithNoPage)
{
    ImmediateProgramEnd realEnd;
    WindowOnAHeldSource h(GetParam(), &realEnd);
    GTEST_FLAG_SET(death_test_style, "fast");

    EXPECT_EXIT(WindowRun::click(h.w.form->Command1), testing::ExitedWithCode(0), "");

    EXPECT_EQ(entriesIn(h.w.folder.path()), std::vector<std::string>{"input.txt"});
}

INSTANTIATE_TEST_SUITE_P(Window, WindowHeldSourceDeathTest,
                         testing::Values(HeldRead{"CloseBoxAnsweredYes", Closing::CloseBox, button_code::Yes},
                                         HeldRead{"CtrlQAnsweredYes", Closing::CtrlQ, button_code::Yes}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quire::reliability
