#include "core/window_run.h"

namespace quire {

WindowRun::WindowRun(RunWindow& window, const Toolkit& toolkit)
    : window_(window),
      messageBox_(toolkit.messageBox),
      beeper_(toolkit.beeper),
      programEnd_(toolkit.programEnd),
      run_(toolkit)
{
}

void WindowRun::Command1_Click()
{
    window_.LockControls();
    run_.convert(window_.request(), *this);
}

void WindowRun::started(std::int64_t, std::int64_t lines)
{
    window_.setStatusCaption(run_text::Waiting);
    caption_.emplace(lines);
    window_.setStopEnabled(true);
}

// The caption counts down in step with the run's LinesLeft, without writing the number afresh.
void WindowRun::advanced(std::int64_t)
{
    caption_->decrement();
    window_.setCaption(caption_->text());
}

void WindowRun::finished(const RunOutcome& outcome)
{
    caption_.reset();
    if (outcome.reading) window_.sourceRead(*outcome.reading);
    // A failure or a refusal has had its message; the status and the caption stay as they were.
    if (endedWithMessage(outcome.end)) {
        window_.UnlockControls();
        return;
    }
    if (outcome.end == RunEnd::Written) window_.pageWritten(outcome);
    window_.setStatusCaption(run_text::Done);
    window_.setCaption(run_text::IdleCaption);
    window_.UnlockControls();
    beeper_.beep();
}

void WindowRun::Command3_Click()
{
    run_.requestStop();
    messageBox_.show(run_text::Interrupted, message_style::WarningOk, run_text::Title);
}

void WindowRun::Form_Unload(bool& Cancel)
{
    // A source that is still being read may never answer: closing then ends the run too.
    if (run_.state().Stopped && !run_.reading()) return;
    const int answer = messageBox_.show(run_text::CloseQuestion, message_style::WarningYesNo, run_text::Title);
    if (answer == button_code::Yes) {
        run_.requestStop();
        run_.abandonPage();
        programEnd_.end();
    }
    Cancel = true;
}

}  // namespace quire
