// The help picture, the logo and the link label: the shell call each click makes, what the
// window shows when the help file is missing, and clicks in the middle of a run.
#include "ui/form1.h"

#include "core/settings.h"
#include "platform/qt/qt_shell.h"
#include "tests/support/fake_opener.h"
#include "tests/support/scripted/scripted_toolkit.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

namespace quire {
namespace {

using ::testing::ElementsAre;
using test_support::FakeOpener;

const std::string HomePage = settings::HomePageAddress;

/// Queues a left-button click at the middle of the control, as the window system would.
void postClick(QWidget* control)
{
    const QPointF middle = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(middle);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QCoreApplication::postEvent(control, new QMouseEvent(type, middle, global, Qt::LeftButton, held, Qt::NoModifier));
    }
}

/// Clicks the control and lets the window handle the click.
void click(QWidget* control)
{
    postClick(control);
    QApplication::processEvents();
}

/// The window on scripted services and the given shell, shown offscreen.
class LinksTest : public ::testing::Test {
protected:
    LinksTest(Shell& shell, const std::string& programFolder) : toolkit{start(shell, programFolder)}
    {
        kit.textFiles.folders.insert(programFolder);
        form.show();
        QApplication::processEvents();
    }
    LinksTest() : LinksTest(kit.shell, "/opt/quire") {}

    struct Link {
        const char* name;
        QWidget* control;
        std::string target;
    };
    std::vector<Link> links()
    {
        return {{"help picture", form.Image2, kit.programFolder.folder + "/help.chm"},
                {"link label", form.Label4, HomePage},
                {"logo", form.Image1, HomePage}};
    }

    ScriptedToolkit kit;
    Toolkit toolkit;
    Form1 form{toolkit};

private:
    // Runs before the window starts, so that its default paths lie in that folder.
    Toolkit start(Shell& shell, const std::string& programFolder)
    {
        kit.programFolder.folder = programFolder;
        return kit.toolkit({.shell = &shell});
    }
};

TEST_F(LinksTest, EachLinkAsksTheShellToOpenItsTargetMaximisedForTheWindow)
{
    for (const Link& link : links()) {
        SCOPED_TRACE(link.name);
        kit.shell.calls.clear();

        click(link.control);

        ASSERT_EQ(kit.shell.calls.size(), 1u);
        const ScriptedShell::Call& call = kit.shell.calls[0];
        EXPECT_EQ(call.owner, form.hWnd());
        EXPECT_EQ(call.operation, "open");
        EXPECT_EQ(call.file, link.target);
        EXPECT_EQ(call.parameters, "");
        EXPECT_EQ(call.directory, "");
        EXPECT_EQ(call.showCommand, 3);
    }
    // The label shows the very address that it and the logo open.
    EXPECT_EQ(form.Label4->caption().toStdString(), HomePage);
}

TEST_F(LinksTest, HelpFileIsLookedForInTheProgramFolderAsItIsNow)
{
    kit.programFolder.folder = "/home/anna/Quire Press";

    click(form.Image2);

    ASSERT_EQ(kit.shell.calls.size(), 1u);
    EXPECT_EQ(kit.shell.calls[0].file, "/home/anna/Quire Press/help.chm");
}

/// The real shell service, its opener a fake one in a temporary folder.
struct RealShell {
    FakeOpener opener;
    QtShell shell{opener.program()};
};

/// The window with the real shell, the opener's folder as the program folder. RealShell comes
/// first so that it exists before the window takes it.
class RealShellLinksTest : protected RealShell, public LinksTest {
protected:
    RealShellLinksTest() : LinksTest(shell, opener.folder().path()) {}
};

/// Everything of the window a user could see change, and whatever else opened.
std::vector<std::string> lookOf(Form1& form, const ScriptedToolkit& kit)
{
    std::vector<std::string> look{form.caption(), form.windowTitle().toStdString(),
                                  "messages " + std::to_string(kit.messageBox.calls.size()),
                                  "beeps " + std::to_string(kit.beeper.count),
                                  "windows " + std::to_string(QApplication::topLevelWidgets().size()),
                                  "stopped " + std::to_string(form.state().Stopped)};
    for (QWidget* child : form.findChildren<QWidget*>()) {
        std::string entry = child->metaObject()->className();
        entry += child->isEnabled() ? " enabled" : " disabled";
        entry += child->isVisible() ? " visible " : " hidden ";
        if (auto* label = qobject_cast<QLabel*>(child)) entry += label->text().toStdString();
        if (auto* edit = qobject_cast<QLineEdit*>(child)) entry += edit->text().toStdString();
        look.push_back(entry);
    }
    return look;
}

TEST_F(RealShellLinksTest, MissingHelpFileChangesNothingInTheWindowWhichStaysUsable)
{
    const std::vector<std::string> before = lookOf(form, kit);

    click(form.Image2);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    QApplication::processEvents();

    EXPECT_EQ(lookOf(form, kit), before);
    EXPECT_TRUE(opener.calls().empty());

    kit.textFiles.files[form.sourcePath()] = "One\r\nTwo";
    form.Command1->click();
    EXPECT_TRUE(kit.textFiles.files.count(form.outputPath()));
}

TEST_F(RealShellLinksTest, HelpPictureHandsTheHelpFileBesideTheProgramToTheOpener)
{
    const std::string help = opener.folder().write("help.chm", "ITSF");

    click(form.Image2);

    const auto calls = opener.waitForCalls(1);
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].arguments.size(), 1u);
    EXPECT_EQ(QUrl(QString::fromStdString(calls[0].arguments[0])).toLocalFile().toStdString(), help);
}

TEST_F(LinksTest, ClickDuringARunIsAnsweredAtThatPumpAndThePageIsStillWrittenInFull)
{
    const std::string source = "One\r\nTwo\r\n\r\nThree";
    kit.textFiles.files[form.sourcePath()] = source;
    form.Command1->click();
    const std::string undisturbedPage = kit.textFiles.files.at(form.outputPath());

    for (const Link& link : links()) {
        SCOPED_TRACE(link.name);
        kit.textFiles.files = {{form.sourcePath(), source}};
        kit.shell.calls.clear();
        std::vector<std::size_t> shellCallsAfterPump;
        kit.eventPump.count = 0;
        kit.eventPump.onPump = [&](int pump) {
            if (pump == 2) postClick(link.control);
            QApplication::processEvents();  // what the real pump does
            shellCallsAfterPump.push_back(kit.shell.calls.size());
        };

        form.Command1->click();

        EXPECT_THAT(shellCallsAfterPump, ElementsAre(0, 1, 1, 1));
        ASSERT_EQ(kit.shell.calls.size(), 1u);
        EXPECT_EQ(kit.shell.calls[0].file, link.target);
        EXPECT_EQ(kit.textFiles.files.at(form.outputPath()), undisturbedPage);
        EXPECT_TRUE(kit.messageBox.calls.empty());
        EXPECT_EQ(form.caption(), "Quire™");
        EXPECT_TRUE(form.state().Stopped);
        EXPECT_TRUE(form.Command1->isEnabled());
    }
}

}  // namespace
}  // namespace quire
