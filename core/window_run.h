#pragma once
// The run as the main window drives it: GO, Stop and the close guard, and the listener that
// shows the run on the window (status, caption, locking, Stop, the closing beep). It knows
// the window only through RunWindow, so it holds no widget.
#include "core/conversion_run.h"
#include "core/countdown_caption.h"
#include "core/run_listener.h"
#include "core/run_window.h"
#include "platform/beeper.h"
#include "platform/message_box.h"
#include "platform/program_end.h"
#include "platform/toolkit.h"

#include <optional>

namespace quire {

namespace run_text {
inline constexpr const char* IdleCaption = "Quire™";
inline constexpr const char* Waiting = "Ожидайте...";
inline constexpr const char* Done = "Готово...";
inline constexpr const char* CloseQuestion = "Конвертация не завершена!\r\nОстановить и выйти?";
}  // namespace run_text

class WindowRun : private RunListener {
public:
    WindowRun(RunWindow& window, const Toolkit& toolkit);

    /// GO: locks the window and runs the conversion of what it holds.
    void Command1_Click();
    /// Stop: asks the run to end at the top of its next pass and says so.
    void Command3_Click();
    /// Close guard: during a run asks whether to stop and exit; Cancel true keeps the window.
    void Form_Unload(bool& Cancel);
    /// The run's variables.
    const RunState& state() const { return run_.state(); }

private:
    void started(std::int64_t bytes, std::int64_t lines) override;
    void advanced(std::int64_t linesLeft) override;
    void finished(const RunOutcome& outcome) override;

    RunWindow& window_;
    MessageBox& messageBox_;
    Beeper& beeper_;
    ProgramEnd& programEnd_;
    ConversionRun run_;
    std::optional<CountdownCaption> caption_;  ///< the caption of the run under way
};

}  // namespace quire
