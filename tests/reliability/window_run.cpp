/*
 * Assembles a live window from real and scripted services, then drives it through its own widgets
 * and judges whether it has come to rest. A test prepares files in the scratch folder and may
 * schedule an action with atPass before clicking GO. The run then calls the pump, which posts that
 * action at the chosen pass.
 */
#include "tests/reliability/window_run.h"

#include <QApplication>
#include <QLineEdit>
#include <QMetaObject>
#include <QTest>


namespace quire::reliability {

void ActingEventPump::pump()
{
    // Counted before the comparison, so passes number from 1 and the initial pass of 0 matches
    // none. The count is not reset between runs.
    ++count;
    // Queued rather than called directly, so the action arrives from inside Qt's event processing,
    // as a user's click does.
    if (count == pass_ && action_) QMetaObject::invokeMethod(qApp, action_, Qt::QueuedConnection);
    real_.pump();
}

void ActingEventPump::atPass(int pass, std::function<void()> action)
{
    pass_ = pass;
    action_ = std::move(action);
}

namespace {

/// Points the program folder at the path and hands it on, for the toolkit's initialiser.
ScriptedProgramFolder& folderAt(ScriptedProgramFolder& programFolder, const std::string& path)
{
    programFolder.folder = path;
    return programFolder;
}

}  // namespace

// The toolkit takes addresses of members declared before it, and the form is declared last so that
// it is destroyed first. The folder's path is set while the toolkit is built, before the form can
// ask for it.
WindowRun::WindowRun(ProgramEnd* end, TextFiles* otherFiles)
    : toolkit(scripted.toolkit({
          .eventPump = &pump,
          .programFolder = &folderAt(scripted.programFolder, folder.path()),
          .programEnd = end,
          .textFiles = otherFiles ? otherFiles : &files,
      })),
      form(std::make_unique<Form1>(toolkit))
{
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) ADD_FAILURE() << "the window never showed";
}

void WindowRun::fillIn(const model::Fields& f)
{
    const auto utf8 = [](const std::string& text) { return QString::fromStdString(text); };
    form->Text5->setText(utf8(f.title));
    form->Text4->setText(utf8(f.author));
    // Goes through the line edit, so a face that is not in the list can be entered.
    form->Combo1->lineEdit()->setText(utf8(f.face));
    form->Text7->setText(utf8(f.authorSize));
    form->Text8->setText(utf8(f.titleSize));
    form->Text9->setText(utf8(f.bodySize));
    form->Text6->setText(utf8(f.headingColour));
    form->Text12->setText(utf8(f.textColour));
    form->Text1->setText(utf8(f.indent));
    form->Text11->setText(utf8(f.picture));
}

void WindowRun::click(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

testing::AssertionResult WindowRun::idle() const
{
    for (const ControlRow& row : Form1::design()) {
        if (row.run == DuringRun::Locked && !row.in(*form)->isEnabled())
            return testing::AssertionFailure() << row.name << " is still disabled";
        if (row.run == DuringRun::Stop && row.in(*form)->isEnabled())
            return testing::AssertionFailure() << "Stop is still enabled";
    }
    // At rest the run has Stopped set and LinesLeft at 1, not 0.
    if (!form->runState().Stopped || form->runState().LinesLeft != 1) return testing::AssertionFailure() << "the run is not idle";
    return testing::AssertionSuccess();
}

}  // namespace quire::reliability
