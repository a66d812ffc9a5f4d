/*
 * Hands one book's text length to its progress slot and frees the book's texts when the run
 * unlocks the window.
 */
#include "cli/terminal_run_window.h"

namespace quire::cli {

TerminalRunWindow::TerminalRunWindow(const ConvertOptions& options, std::string source, std::string page,
                                     BatchProgress::Slot& progress)
    : options_(options), source_(std::move(source)), page_(std::move(page)), progress_(progress)
{
    state_.start(options.picture);
}

void TerminalRunWindow::setStopEnabled(bool enabled)
{
    // Disabling Stop leaves the stored length as it was.
    if (enabled) progress_.length.store(static_cast<std::int64_t>(state_.SourceText.size()), std::memory_order_relaxed);
}

void TerminalRunWindow::UnlockControls()
{
    state_.releaseRunTexts();
}

}  // namespace quire::cli
