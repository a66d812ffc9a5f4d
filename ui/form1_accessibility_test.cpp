// What a screen reader is told of the window: a frame named by its caption (the countdown
// included), controls named by their role, links it can press that still take no focus,
// the steppers' next click, and "Готово..." as a link to the written page once there is one.
#include "ui/form1.h"

#include "core/conversion_run.h"
#include "core/settings.h"
#include "tests/support/form1_fixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCursor>
#include <QTest>

#include <gmock/gmock.h>

#include <deque>

namespace quire {
namespace {

// Drives the window through button clicks and reads it back through Qt's accessibility interfaces,
// as a screen reader would. A click on GO returns only when the run has ended, so the checks
// follow straight after it; what must be seen or done during a run goes into the event pump's
// callback. Effects outside the window, such as pages written, shell calls and message boxes, are
// read from the fixture's services.
constexpr const char* Source = "/opt/quire/input.txt";
constexpr const char* Page = "/opt/quire/output.html";

// Qt caches the interface and owns it, so callers must not delete it. The other helpers use the
// result unchecked and so need a control that has one.
QAccessibleInterface* accessible(QObject* control)
{
    return QAccessible::queryAccessibleInterface(control);
}

QString nameOf(QObject* control)
{
    return accessible(control)->text(QAccessible::Name);
}

// A control without an action interface and one whose list is empty both come back as an empty
// list, so an empty result means nothing to press.
QStringList actionsOf(QObject* control)
{
    QAccessibleActionInterface* actions = accessible(control)->actionInterface();
    return actions ? actions->actionNames() : QStringList();
}

// Needs a control that has an action interface, since the pointer is used unchecked. The tests
// read the shell's calls right afterwards, so they count on the action taking effect before
// doAction returns.
void press(QObject* control)
{
    accessible(control)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

class Form1AccessibilityTest : public test_support::Form1Fixture {
protected:
    // The three-line source gives GO something to convert, and the .chm entry gives the shell an
    // application for the help file that Image2 opens.
    void SetUp() override
    {
        services.textFiles.files[Source] = "One\r\nTwo\r\nThree";
        services.shell.applications[".chm"] = "xchm.desktop";
        showActive();
    }
};

TEST_F(Form1AccessibilityTest, WindowIsAFrameNamedByItsCaptionCountdownIncluded)
{
    EXPECT_EQ(accessible(&form)->role(), QAccessible::Window);
    EXPECT_EQ(nameOf(&form), QStringLiteral("Quire™"));

    std::vector<QString> duringRun;
    // This runs while the click() below is still on the stack, so it sees the countdown; by the
    // time click() returns the run is over.
    services.eventPump.onPump = [&](int) {
        QTest::qWait(40);  // past the title bar's shortest gap, so each pass shows
        duringRun.push_back(nameOf(&form));
    };
    form.Command1->click();

    // Contains asks that the caption turned up at some pass, without fixing which pass or how many
    // there were.
    EXPECT_THAT(duringRun, ::testing::Contains(QStringLiteral("0 - 2")));
    // The idle caption follows within the title bar's gap, and the name with it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return nameOf(&form) == QStringLiteral("Quire™"); }, 1000)) << nameOf(&form).toStdString();
}

TEST_F(Form1AccessibilityTest, ControlsAreNamedByTheirRole)
{
    struct Case {
        QWidget* control;
        QAccessible::Role role;
        const char* name;
    };
    const Case cases[] = {
        {form.Combo1, QAccessible::ComboBox, "Шрифт"},
        {form.Command1, QAccessible::Button, "GO"},
        {form.Command3, QAccessible::Button, "Stop"},
        {form.Label4, QAccessible::Link, settings::HomePageAddress},
        {form.Label8, QAccessible::StaticText, "Font Face"},
        {form.Label3, QAccessible::StaticText, "Состояние"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(accessible(c.control)->role(), c.role);
        EXPECT_EQ(nameOf(c.control).toStdString(), c.name);
    }
    // The font list's value is the face it holds, and a screen reader can open its list.
    EXPECT_EQ(accessible(form.Combo1)->text(QAccessible::Value), QStringLiteral("Verdana"));
    EXPECT_THAT(actionsOf(form.Combo1), ::testing::Contains(QAccessibleActionInterface::showMenuAction()));
}

TEST_F(Form1AccessibilityTest, TheLinkLabelHasAPressActionAndTakesNoFocus)
{
    EXPECT_THAT(actionsOf(form.Label4), ::testing::ElementsAre(QAccessibleActionInterface::pressAction()));
    EXPECT_FALSE(accessible(form.Label4)->state().focusable);
    EXPECT_EQ(form.Label4->focusPolicy(), Qt::NoFocus);

    press(form.Label4);

    ASSERT_EQ(services.shell.calls.size(), 1u);
    EXPECT_EQ(services.shell.calls[0].file, settings::HomePageAddress);
    for (QWidget* plain : {form.Label1, form.Label2, form.Label5, form.Label6, form.Label7, form.Label8})
        EXPECT_TRUE(actionsOf(plain).isEmpty()) << nameOf(plain).toStdString();
}

TEST_F(Form1AccessibilityTest, TheHelpPictureAndTheLogoArePictures)
{
    // A press does what a click does: the help, and the home page.
    for (QWidget* picture : {form.Image2, form.Image1}) {
        EXPECT_EQ(accessible(picture)->role(), QAccessible::Graphic);
        EXPECT_FALSE(accessible(picture)->state().focusable);
        press(picture);
    }
    // Image2 is pressed first, so the help file is call 0 and the home page call 1; the size check
    // stops the test before a short list is indexed.
    ASSERT_EQ(services.shell.calls.size(), 2u);
    EXPECT_EQ(services.shell.calls[0].file, "/opt/quire/help.chm");
    EXPECT_EQ(services.shell.calls[1].file, settings::HomePageAddress);
}

TEST_F(Form1AccessibilityTest, EachStepperSaysWhatItsNextClickGives)
{
    struct Case {
        const char* given;
        TextBox* field;
        QString text;
        QPushButton* stepper;
        const char* description;
    };
    const QString nbsp = QStringLiteral("&nbsp;");
    const Case cases[] = {
        {"author size 4", form.Text7, "4", form.Command7, "Следующий щелчок: размер 5"},
        {"title size 6", form.Text8, "6", form.Command8, "Следующий щелчок: размер 7"},
        {"body size 7", form.Text9, "7", form.Command9, "Следующий щелчок: размер 1, после 7 снова 1"},
        {"body size no number", form.Text9, "x", form.Command9, "В поле не число: щелчок его не изменит"},
        {"four spaces", form.Text1, nbsp.repeated(4), form.Command6, "Следующий щелчок добавит ещё один пробел"},
        {"five spaces", form.Text1, nbsp.repeated(5), form.Command6, "Следующий щелчок очистит отступ"},
        {"no indent", form.Text1, "", form.Command6, "Следующий щелчок добавит ещё один пробел"},
        {"a picture", form.Text11, "bgr.jpg", form.Command10, "Следующий щелчок уберёт картинку фона"},
        {"no picture", form.Text11, "", form.Command10, "Следующий щелчок вернёт картинку фона bgr.jpg"},
    };
    // All cases run on one form, so a field keeps its text until a later case sets it. For the
    // indent the length decides: four runs are 24 characters and another may follow, five are 30
    // and the next click empties the field.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        c.field->setText(c.text);
        EXPECT_EQ(accessible(c.stepper)->text(QAccessible::Description).toStdString(), c.description);
    }

    // A click moves the description on with the field: 7 is followed by 1, and 1 by 2.
    form.Text7->setText(QStringLiteral("7"));
    // The click writes 8 and then 1, so the description has to follow the last write, not the
    // first.
    form.Command7->click();
    EXPECT_EQ(form.Text7->text(), QStringLiteral("1"));
    EXPECT_EQ(accessible(form.Command7)->text(QAccessible::Description).toStdString(), "Следующий щелчок: размер 2");
}

TEST_F(Form1AccessibilityTest, DoneLeadsToTheWrittenPageUntilTheNextRunStarts)
{
    EXPECT_TRUE(actionsOf(form.Label3).isEmpty());
    form.Command1->click();

    ASSERT_TRUE(services.textFiles.files.count(Page));
    EXPECT_EQ(form.Label3->captionUtf8(), run_text::Done) << "the caption stays as it is";
    EXPECT_EQ(form.Label3->toolTip().toStdString(), std::string(Page) + "\nCtrl+O — открыть страницу");
    EXPECT_EQ(form.Label3->cursor().shape(), form.Label4->cursor().shape());
    EXPECT_EQ(accessible(form.Label3)->role(), QAccessible::Link);
    EXPECT_EQ(accessible(form.Label3)->text(QAccessible::Description).toStdString(), "Открыть страницу: Ctrl+O");
    EXPECT_EQ(form.Label3->focusPolicy(), Qt::TabFocus) << "the keyboard reaches the link";

    // A click opens the page, and so does a screen reader's press.
    QTest::mouseClick(form.Label3, Qt::LeftButton, Qt::NoModifier, form.Label3->rect().center());
    press(form.Label3);
    ASSERT_EQ(services.shell.calls.size(), 2u);
    for (const auto& call : services.shell.calls) {
        EXPECT_EQ(call.file, Page);
        EXPECT_EQ(call.operation, "open");
    }

    // The next run begins as a plain label, and one that writes no page leaves it so.
    services.shell.calls.clear();
    // The page from the first run is still in the file store, so it is the new run, not a vanished
    // page, that turns the label plain. The message box count of one covers both runs, so neither
    // asked about overwriting.
    services.textFiles.files.erase(Source);
    form.Command1->click();
    ASSERT_EQ(services.messageBox.calls.size(), 1u) << "the missing source";
    EXPECT_TRUE(form.Label3->toolTip().isEmpty());
    EXPECT_TRUE(accessible(form.Label3)->text(QAccessible::Description).isEmpty());
    EXPECT_EQ(form.Label3->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(form.Label3->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(accessible(form.Label3)->role(), QAccessible::StaticText);
    EXPECT_TRUE(actionsOf(form.Label3).isEmpty());
    QTest::mouseClick(form.Label3, Qt::LeftButton, Qt::NoModifier, form.Label3->rect().center());
    EXPECT_TRUE(services.shell.calls.empty());
}

TEST_F(Form1AccessibilityTest, ARunThatWritesNoPageMakesNoLink)
{
    struct Case {
        const char* run;
        std::deque<int> answers;
        bool stop;
    };
    const Case cases[] = {
        {"stopped", {}, true},
        {"declined the overwrite", {button_code::No}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        // Starts each case without a page, so only the case with a scripted answer has one to
        // overwrite and a question to be asked.
        services.textFiles.files.erase(Page);
        if (!c.answers.empty()) services.textFiles.files[Page] = "old page";
        services.messageBox.answers = c.answers;
        // Set afresh for each case, as it refers to the loop's c. Stop is clicked from inside the
        // pump, while GO's click is still running.
        services.eventPump.onPump = [&](int pump) {
            if (c.stop && pump == 1) form.Command3->click();
        };

        form.Command1->click();

        // Both cases end with the same caption as a finished run, so the caption cannot tell
        // whether a page was written; the link has to depend on the write itself.
        EXPECT_EQ(form.Label3->captionUtf8(), run_text::Done);
        EXPECT_TRUE(actionsOf(form.Label3).isEmpty());
        EXPECT_TRUE(form.Label3->toolTip().isEmpty());
    }
}

}  // namespace
}  // namespace quire
