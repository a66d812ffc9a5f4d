// The window's keys: Return and keypad Enter click a focused command button as Space does,
// F1 opens the help from anywhere in the window, Ctrl+Q closes it through the close guard,
// Esc presses Stop during a run, Ctrl+O, or Return on "Готово..." reached by Tab, opens the
// written page, the focus goes straight to Stop while a run goes and comes back after it,
// and wherever it is a ring shows it.
#include "ui/form1.h"

#include "tests/support/form1_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>

namespace quire {
namespace {

// The scripted text files are keyed by path, so an entry under Source is the book a run reads, and
// an entry under Page shows that the run got as far as writing.
constexpr const char* Source = "/opt/quire/input.txt";
constexpr const char* Page = "/opt/quire/output.html";

class Form1KeyboardTest : public test_support::Form1Fixture {
protected:
    void SetUp() override
    {
        // Without an application for .chm the help falls back to the HTML contents, and the checks
        // for help.chm would fail.
        services.shell.applications[".chm"] = "xchm.desktop";
        showActive();
    }

    // Command3, the Stop button, is left out: while no run goes it is disabled, and a disabled
    // button takes neither the focus nor a click.
    std::vector<QPushButton*> idleButtons() const
    {
        return {form.Command1, form.Command2, form.Command4, form.Command5, form.Command6,
                form.Command7, form.Command8, form.Command9, form.Command10};
    }

    /// What the help picture hands the shell.
    std::string helpPictureTarget()
    {
        const QPoint middle = form.Image2->rect().center();
        QTest::mouseClick(form.Image2, Qt::LeftButton, Qt::NoModifier, middle);
        // at(0) throws if the picture opened nothing, which fails the test here. The calls are
        // cleared afterwards, so the caller counts its own from zero.
        const std::string target = services.shell.calls.at(0).file;
        services.shell.calls.clear();
        return target;
    }
};

TEST_F(Form1KeyboardTest, ReturnAndKeypadEnterClickAFocusedButtonAsSpaceDoes)
{
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // Keypad Enter carries KeypadModifier, the one modifier that ReturnClicksButton lets through.
    // Space bypasses that filter and is handled by the button itself, which makes it the measure
    // for the other two.
    const Key keys[] = {{"Return", Qt::Key_Return, Qt::NoModifier},
                        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier},
                        {"Space", Qt::Key_Space, Qt::NoModifier}};
    const std::vector<QPushButton*> buttons = idleButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        QPushButton* button = buttons[i];
        for (const Key& key : keys) {
            SCOPED_TRACE("button " + std::to_string(i) + ", " + key.name);
            // The focus is set again for each key, because the click before may have moved it: GO,
            // for one, starts a run that sends the focus away and back.
            button->setFocus();
            // A new spy for each key counts that key's clicks alone. A count of 2 would mean that
            // both the filter and the button had acted on the same press.
            QSignalSpy clicks(button, &QPushButton::clicked);
            QTest::keyClick(button, key.key, key.modifiers);
            EXPECT_EQ(clicks.size(), 1);
        }
    }
}

TEST_F(Form1KeyboardTest, AHeldReturnsRepeatsAndCtrlReturnClickNothing)
{
    form.Command7->setFocus();
    QSignalSpy clicks(form.Command7, &QPushButton::clicked);

    // QTest::keyClick sends a first press, so the repeat is built by hand, its last argument
    // marking it as one. The filter consumes it without clicking. Ctrl+Return takes the other
    // path: the filter lets it pass because of the modifier, and the button does nothing with it.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(form.Command7, &repeat);
    QTest::keyClick(form.Command7, Qt::Key_Return, Qt::ControlModifier);

    EXPECT_EQ(clicks.size(), 0);
    EXPECT_EQ(form.Text7->text(), QStringLiteral("4"));
}

TEST_F(Form1KeyboardTest, ReturnOnGoWritesThePage)
{
    services.textFiles.files[Source] = "One\r\nTwo";
    ASSERT_EQ(QApplication::focusWidget(), form.Command1);

    // The filter calls click(), which returns when the run is over, so the results can be checked
    // at once without waiting for events.
    QTest::keyClick(form.Command1, Qt::Key_Return);

    EXPECT_TRUE(services.textFiles.files.count(Page));
    EXPECT_EQ(services.beeper.count, 1);
}

TEST_F(Form1KeyboardTest, F1AnywhereInTheWindowOpensTheHelpAsTheHelpPictureDoes)
{
    const std::string help = helpPictureTarget();
    EXPECT_EQ(help, "/opt/quire/help.chm");
    for (QWidget* control : std::initializer_list<QWidget*>{form.Command1, form.Text4, form.Text7, form.Combo1,
                                                             form.Command10, form.Text1}) {
        SCOPED_TRACE(control->metaObject()->className());
        services.shell.calls.clear();
        control->setFocus();

        // The key goes to whatever widget holds the focus now, as a real key press would, and that
        // need not be the control named in the list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);

        ASSERT_EQ(services.shell.calls.size(), 1u);
        EXPECT_EQ(services.shell.calls[0].file, help);
        // 3 is the value of SW_SHOWMAXIMIZED, which ShellOpen passes for every target.
        EXPECT_EQ(services.shell.calls[0].showCommand, 3);
    }
}

TEST_F(Form1KeyboardTest, F1DuringARunOpensTheHelpAndTheRunGoesOn)
{
    services.textFiles.files[Source] = "A\r\nB\r\nC";
    // The callback runs inside the run, at its numbered pump, so the key arrives while GO's
    // click() is still on the stack. By the second pump the run is well under way.
    services.eventPump.onPump = [&](int pump) {
        if (pump == 2) QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    };

    form.Command1->click();

    ASSERT_EQ(services.shell.calls.size(), 1u);
    EXPECT_EQ(services.shell.calls[0].file, "/opt/quire/help.chm");
    EXPECT_TRUE(services.textFiles.files.count(Page));
}

TEST_F(Form1KeyboardTest, DuringARunTheFocusIsOnStopSoSpaceStopsIt)
{
    services.textFiles.files[Source] = "A\r\nB\r\nC";
    std::vector<QWidget*> focusAtPumps;
    services.eventPump.onPump = [&](int pump) {
        // The focus is noted before the key is sent, so entry 0 shows where the run itself had put
        // it, not where Stop's click left it.
        focusAtPumps.push_back(QApplication::focusWidget());
        if (pump == 1) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    };

    QTest::keyClick(form.Command1, Qt::Key_Space);

    ASSERT_FALSE(focusAtPumps.empty());
    EXPECT_EQ(focusAtPumps[0], form.Command3);
    ASSERT_EQ(services.messageBox.calls.size(), 1u);
    EXPECT_EQ(services.messageBox.calls[0].prompt, "Конвертация прервана!");
    EXPECT_FALSE(services.textFiles.files.count(Page));
    EXPECT_EQ(QApplication::focusWidget(), form.Command1) << "back on GO once the run has ended";
}

TEST_F(Form1KeyboardTest, AfterARunTheFocusGoesBackToWhereItWasOrElseToGo)
{
    struct Case {
        const char* run;
        const char* source;  // none: the source is missing and the run fails
        QWidget* focusedBefore;
        QWidget* focusedAfter;
    };
    const Case cases[] = {
        {"finished, from GO", "One\r\nTwo", form.Command1, form.Command1},
        {"finished, from the author field", "One\r\nTwo", form.Text4, form.Text4},
        {"finished, from a small button", "One\r\nTwo", form.Command7, form.Command7},
        {"failed, from GO", nullptr, form.Command1, form.Command1},
        {"failed, from the indent field", nullptr, form.Text1, form.Text1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        // Each row starts without files. Otherwise the first failing row would still find the
        // "One\r\nTwo" of the row before it, and its run would succeed.
        services.textFiles.files.clear();
        if (c.source) services.textFiles.files[Source] = c.source;
        c.focusedBefore->setFocus();

        // click() starts the run without giving GO the focus, so the control focused above is the
        // one focusAfterRun has to return to.
        form.Command1->click();

        EXPECT_EQ(QApplication::focusWidget(), c.focusedAfter);
    }
}

TEST_F(Form1KeyboardTest, AtGoTheFocusGoesToStopThroughNoEditingControl)
{
    services.textFiles.files[Source] = "A\r\nB\r\nC";
    std::vector<QWidget*> path;
    // The recorder holds a reference to the local path, so the connection must end before the test
    // does. Cutting it at the first pump also keeps the focus's return after the run out of the
    // path.
    const auto record = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) { path.push_back(now); });
    services.eventPump.onPump = [&](int pump) {
        if (pump == 1) QObject::disconnect(record);
    };

    QTest::keyClick(form.Command1, Qt::Key_Space);

    // At most one step between GO and Stop, and that one the window itself, which takes no keys.
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), form.Command3);
    // The longest allowed path is the window, then Stop. focusForRun moves the focus to the window
    // first, since Qt would pass it on to the next control when the focused one is disabled.
    EXPECT_LE(path.size(), 2u);
    for (QWidget* step : path) EXPECT_TRUE(step == &form || step == form.Command3) << step->metaObject()->className();
}

TEST_F(Form1KeyboardTest, CtrlQClosesTheWindowThroughTheCloseGuard)
{
    struct Case {
        const char* when;
        std::deque<int> answers;  ///< to the close guard's question, asked only during a run (a Yes ends the program)
        bool closed;
    };
    const Case cases[] = {
        {"idle", {}, true},
        {"during a run, answered No", {button_code::No}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        // The idle row closes the window, so it has to be shown and made active again before the
        // next row can send keys.
        showActive();
        services.messageBox.calls.clear();
        services.messageBox.answers = c.answers;
        services.textFiles.files.clear();
        services.textFiles.files[Source] = "A\r\nB\r\nC";
        services.eventPump.onPump = [&](int pump) {
            if (pump == 1) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
        };

        // No scripted answer means the idle row: the key is sent directly and the pump callback is
        // not reached. The other row starts a run, and the callback sends the key at pump 1.
        if (c.answers.empty())
            QTest::keyClick(form.Command1, Qt::Key_Q, Qt::ControlModifier);
        else
            form.Command1->click();

        EXPECT_EQ(form.isVisible(), !c.closed);
        // One question is expected for each scripted answer: none when idle, one during a run. A
        // second message, such as the one for an interrupted run, would show that No had not let
        // the run go on.
        EXPECT_EQ(services.messageBox.calls.size(), c.answers.size());
        if (!c.answers.empty()) {
            EXPECT_EQ(services.messageBox.calls[0].prompt, run_text::CloseQuestion);
        }
    }
}

TEST_F(Form1KeyboardTest, EscDuringARunPressesStopAndIdleDoesNothing)
{
    services.textFiles.files[Source] = "A\r\nB\r\nC";
    // The shortcut fires when idle too, but its handler finds Stop disabled and clicks nothing.
    QTest::keyClick(form.Text4, Qt::Key_Escape);
    EXPECT_TRUE(services.messageBox.calls.empty());

    services.eventPump.onPump = [&](int pump) {
        if (pump == 1) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    };
    form.Command1->click();

    ASSERT_EQ(services.messageBox.calls.size(), 1u);
    EXPECT_EQ(services.messageBox.calls[0].prompt, run_text::Interrupted);
    EXPECT_FALSE(services.textFiles.files.count(Page)) << "stopped before the last paragraph";
}

TEST_F(Form1KeyboardTest, TheKeyboardAloneOpensTheWrittenPage)
{
    services.textFiles.files[Source] = "One\r\nTwo";
    // Label3_Click does nothing while writtenPage_ is empty, so the shell gets no call before the
    // first page.
    QTest::keyClick(form.Command1, Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(services.shell.calls.empty()) << "no page yet";

    QTest::keyClick(form.Command1, Qt::Key_Return);
    ASSERT_TRUE(services.textFiles.files.count(Page));

    // Ctrl+O from wherever the focus is.
    for (QWidget* control : std::initializer_list<QWidget*>{form.Command1, form.Text4, form.Combo1}) {
        control->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_O, Qt::ControlModifier);
    }
    // Tab from the last control before it reaches the link; Return and Space open the page.
    while (QApplication::focusWidget() != form.Label3) {
        // The loop starts from Combo1, the last control focused above. Its two checks keep it from
        // running for ever: one catches a Tab that moves nothing, the other a full round back to
        // GO.
        QWidget* before = QApplication::focusWidget();
        QTest::keyClick(before, Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), before) << "Tab is stuck";
        if (QApplication::focusWidget() == form.Command1) FAIL() << "Tab went round without reaching the link";
    }
    QTest::keyClick(form.Label3, Qt::Key_Return);
    QTest::keyClick(form.Label3, Qt::Key_Space);

    // Three calls come from Ctrl+O, one for each control, and two from Return and Space on the
    // link.
    ASSERT_EQ(services.shell.calls.size(), 5u);
    for (const auto& call : services.shell.calls) EXPECT_EQ(call.file, Page);
}

// The share of a control's pixels in the highlight colour.
double highlightShare(QWidget& control)
{
    const QImage shot = control.grab().toImage();
    // The colour is taken from the Active group by name, so the same shade is compared whether or
    // not the control has the focus.
    const QRgb highlight = control.palette().color(QPalette::Active, QPalette::Highlight).rgb();
    int matching = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) matching += shot.pixel(x, y) == highlight;
    // The cast keeps the division from being a whole-number one, which would give 0 for any
    // partial match. For a nine by nine image with a two-pixel ring, 81 - 25 = 56 pixels match, a
    // share of about 0.69.
    return static_cast<double>(matching) / (shot.width() * shot.height());
}

TEST_F(Form1KeyboardTest, FocusedControlWearsARingFromTheStartAndOnSmallButtons)
{
    // GO has the focus as the window first shows, before any Tab.
    ASSERT_EQ(QApplication::focusWidget(), form.Command1);
    EXPECT_GT(highlightShare(*form.Command1), 0.05);
    for (QWidget* control : std::initializer_list<QWidget*>{form.Command7, form.Command4, form.Text4}) {
        SCOPED_TRACE(control->metaObject()->className());
        // A control may show some highlight colour without the focus, so the ring is measured as a
        // gain: from a share of 0.02 it has to rise above 0.07.
        const double unfocused = highlightShare(*control);
        control->setFocus();
        // A nine-pixel button: a two-pixel ring all round is most of it.
        EXPECT_GT(highlightShare(*control), unfocused + 0.05);
    }
    // The focus is on Text4 by now, so GO has to fall below the same bound it exceeded at the
    // start.
    EXPECT_LT(highlightShare(*form.Command1), 0.05) << "the ring left with the focus";
}

}  // namespace
}  // namespace quire
