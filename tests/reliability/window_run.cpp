#include "tests/reliability/window_run.h"

#include <QApplication>
#include <QMetaObject>
#include <QTest>

#include <initializer_list>

namespace quire::reliability {

void ActingEventPump::pump()
{
    ++count;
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

WindowRun::WindowRun(ProgramEnd* end)
    : toolkit{scripted.messageBox,
              pump,
              scripted.beeper,
              folderAt(scripted.programFolder, folder.path()),
              end ? *end : scripted.programEnd,
              files,
              scripted.numbers,
              scripted.colorDialog,
              scripted.openFileDialog,
              scripted.shell},
      form(std::make_unique<Form1>(toolkit))
{
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) ADD_FAILURE() << "the window never showed";
}

void WindowRun::click(QPushButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

std::vector<std::string> WindowRun::prompts() const
{
    std::vector<std::string> shown;
    for (const auto& call : scripted.messageBox.calls) shown.push_back(call.prompt);
    return shown;
}

testing::AssertionResult WindowRun::idle() const
{
    const Form1& f = *form;
    for (QWidget* control : std::initializer_list<QWidget*>{
             f.Command1, f.Command2, f.Command4, f.Command5, f.Command6, f.Command7, f.Command8, f.Command9,
             f.Command10, f.Text1, f.Text2, f.Text3, f.Text4, f.Text5, f.Text6, f.Text7, f.Text8, f.Text9, f.Text11,
             f.Text12, f.Combo1})
        if (!control->isEnabled()) return testing::AssertionFailure() << "a control is still disabled";
    if (f.Command3->isEnabled()) return testing::AssertionFailure() << "Stop is still enabled";
    if (!form->state().Stopped || form->state().LinesLeft != 1) return testing::AssertionFailure() << "the run is not idle";
    return testing::AssertionSuccess();
}

}  // namespace quire::reliability
