/*
 * Runs conversions on real files behind a scripted window and scripted message boxes. A
 * RealFilesRun keeps one window through several presses of GO, while goOnce builds everything
 * afresh, presses once and hands back only the prompts. Answers to questions have to be queued
 * before GO is pressed.
 */
#include "tests/reliability/real_files_run.h"

#include "tests/reliability/scripted_window_fields.h"

namespace quire::reliability {

RealFilesRun::RealFilesRun() : toolkit(scripted.toolkit({.textFiles = &files})), run(window, toolkit)
{
    window.source = folder / "input.txt";
    window.output = folder / "output.html";
}

void RealFilesRun::setFields(const model::Fields& f)
{
    putFields(window, f);
}

testing::AssertionResult RealFilesRun::idle()
{
    const RunState& s = run.state();
    if (window.locked) return testing::AssertionFailure() << "the fields are still locked";
    if (window.stopEnabled) return testing::AssertionFailure() << "Stop is still enabled";
    if (!s.Stopped) return testing::AssertionFailure() << "Stopped is false";
    if (s.LinesLeft != 1) return testing::AssertionFailure() << "LinesLeft is " << s.LinesLeft;
    if (!s.SourceText.empty() || !s.PageHtml.empty()) return testing::AssertionFailure() << "the texts were kept";
    // Closing is tried for real: an idle window lets Form_Unload through with cancel still false
    // and no new message box. The boxes are counted beforehand because those of earlier runs stay
    // in the list.
    bool cancel = false;
    const std::size_t shown = scripted.messageBox.calls.size();
    run.Form_Unload(cancel);
    if (cancel || scripted.messageBox.calls.size() != shown)
        return testing::AssertionFailure() << "closing the window asks or is refused";
    return testing::AssertionSuccess();
}

std::vector<std::string> goOnce(const std::string& source, const std::string& page, std::deque<int> answers,
                                TextFiles* files)
{
    ScriptedToolkit scripted;
    PosixTextFiles realFiles;
    ScriptedRunWindow window;
    window.source = source;
    window.output = page;
    scripted.messageBox.answers = std::move(answers);
    // Without files from the caller the local PosixTextFiles serves the run, which ends before
    // that object goes.
    WindowRun(window, scripted.toolkit({.textFiles = files ? files : &realFiles})).Command1_Click();
    return scripted.messageBox.prompts();
}

std::string failureMessage(int errorNumber)
{
    return std::string(errorDescription(errorNumber)) + " Error " + std::to_string(errorNumber);
}

}  // namespace quire::reliability
