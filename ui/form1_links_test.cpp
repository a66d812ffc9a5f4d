// The help picture, the logo and the link label: the shell call each click makes, which help
// opens on which desktop, what the window shows when no help opens, and clicks in the middle
// of a run.
#include "ui/form1.h"

#include "core/settings.h"
#include "platform/qt/qt_shell.h"
#include "tests/support/fake_opener.h"
#include "tests/support/scripted/scripted_toolkit.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include <gmock/gmock.h>

#include <filesystem>

namespace quire {
namespace {

using ::testing::ElementsAre;
using test_support::FakeDesktop;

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
        kit.shell.applications[".chm"] = "xchm.desktop";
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

TEST_F(LinksTest, WithoutAnApplicationForTheHelpFileTheHtmlContentsOpenInItsPlace)
{
    kit.shell.applications.clear();
    kit.programFolder.folder = "/usr/lib/quire-press";

    click(form.Image2);

    ASSERT_EQ(kit.shell.calls.size(), 1u);
    EXPECT_EQ(kit.shell.calls[0].file, "/usr/share/doc/quire-press/html/index.html");
    EXPECT_EQ(kit.shell.calls[0].showCommand, 3);
}

/// The real shell service on a fake desktop: xdg-open and xdg-mime on the PATH.
struct RealShell {
    FakeDesktop opener;
    QtShell shell;
};

/// The window with the real shell, its program folder laid out as the package lays it out in
/// the fake desktop's folder. RealShell comes first so that it exists before the window takes it.
class RealShellLinksTest : protected RealShell, public LinksTest {
protected:
    RealShellLinksTest() : LinksTest(shell, programFolder()) {}

    std::string programFolder() const
    {
        const std::string folder = opener.folder() / "usr/lib/quire-press";
        std::filesystem::create_directories(folder);
        return folder;
    }
    std::string htmlContents() const
    {
        std::filesystem::create_directories(opener.folder() / "usr/share/doc/quire-press/html");
        return opener.folder().write("usr/share/doc/quire-press/html/index.html", "<html>");
    }
    std::string compiledHelp() const { return opener.folder().write("usr/lib/quire-press/help.chm", "ITSF"); }
    void installChmViewer() const { opener.setDefault("application/vnd.ms-htmlhelp", "xchm.desktop"); }

    /// The local files the opener was handed by every start so far.
    std::vector<std::string> openedFiles()
    {
        std::vector<std::string> files;
        for (const auto& call : opener.everyCall())
            for (const std::string& argument : call.arguments)
                files.push_back(QUrl(QString::fromStdString(argument)).toLocalFile().toStdString());
        return files;
    }
};

/// Everything of the window a user could see change, and whatever else opened.
std::vector<std::string> lookOf(Form1& form, const ScriptedToolkit& kit)
{
    std::vector<std::string> look{form.caption(), form.windowTitle().toStdString(),
                                  "messages " + std::to_string(kit.messageBox.calls.size()),
                                  "beeps " + std::to_string(kit.beeper.count),
                                  "windows " + std::to_string(QApplication::topLevelWidgets().size()),
                                  "stopped " + std::to_string(form.runState().Stopped)};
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

TEST_F(RealShellLinksTest, MissingHelpFileChangesNothingInWindowWhichStaysUsable)
{
    const std::vector<std::string> before = lookOf(form, kit);

    click(form.Image2);
    QApplication::processEvents();

    EXPECT_EQ(lookOf(form, kit), before);
    EXPECT_TRUE(opener.everyCall().empty());

    kit.textFiles.files[form.sourcePath()] = "One\r\nTwo";
    form.Command1->click();
    EXPECT_TRUE(kit.textFiles.files.count(form.outputPath()));
}

TEST_F(RealShellLinksTest, HelpPictureHandsTheHelpFileBesideTheProgramToTheOpener)
{
    const std::string help = compiledHelp();
    installChmViewer();

    click(form.Image2);

    EXPECT_THAT(openedFiles(), ElementsAre(help));
}

/// A desktop: whether it has a CHM viewer and which of the two helps are installed.
struct HelpDesktop {
    const char* name;
    bool viewer, compiled, html;
    const char* opens;  // "chm", "html" or nothing
};

class HelpOnDesktopTest : public RealShellLinksTest, public ::testing::WithParamInterface<HelpDesktop> {};

TEST_P(HelpOnDesktopTest, OpensChmElseHtml)
{
    const HelpDesktop& desktop = GetParam();
    if (desktop.viewer) installChmViewer();
    const std::string compiled = desktop.compiled ? compiledHelp() : "";
    const std::string html = desktop.html ? htmlContents() : "";
    std::vector<std::string> expected;
    if (desktop.opens) expected.push_back(std::string(desktop.opens) == "chm" ? compiled : html);
    const std::vector<std::string> before = lookOf(form, kit);

    click(form.Image2);

    EXPECT_EQ(openedFiles(), expected);
    EXPECT_EQ(lookOf(form, kit), before) << "the window shows nothing either way";
}

INSTANTIATE_TEST_SUITE_P(Desktops, HelpOnDesktopTest,
                         ::testing::Values(HelpDesktop{"ViewerAndBothHelps", true, true, true, "chm"},
                                           HelpDesktop{"ViewerWithoutHtmlPages", true, true, false, "chm"},
                                           HelpDesktop{"NoViewer", false, true, true, "html"},
                                           HelpDesktop{"ViewerButNoHelpFile", true, false, true, "html"},
                                           HelpDesktop{"NoViewerNoHtmlPages", false, true, false, nullptr},
                                           HelpDesktop{"NoHelpAtAll", false, false, false, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinksTest, ClickDuringARunIsAnsweredAtThatPumpAndPageIsStillWrittenInFull)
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
        EXPECT_TRUE(form.runState().Stopped);
        EXPECT_TRUE(form.Command1->isEnabled());
    }
}

}  // namespace
}  // namespace quire
