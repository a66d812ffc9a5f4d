#pragma once
// The run's window for one book on a terminal: its fields are the options, its paths the
// source and the page, and its caption, which the run steps once a paragraph, feeds the
// progress bar instead of a title bar. There are no controls to lock.
#include "cli/batch_progress.h"
#include "cli/convert_options.h"
#include "core/run_window.h"

namespace quire::cli {

class TerminalRunWindow : public RunWindow {
public:
    TerminalRunWindow(const ConvertOptions& options, std::string source, std::string page, BatchProgress::Slot& progress);

    WindowState& state() override { return state_; }
    FieldTexts fieldTexts() const override { return options_.fields; }
    std::string sourcePath() const override { return source_; }
    std::string outputPath() const override { return page_; }
    std::string sourceEncoding() const override { return options_.sourceEncoding; }
    /// "Ожидайте..." and "Готово..." say nothing the bar and the messages do not.
    void setStatusCaption(const std::string&) override {}
    void setCaption(std::string_view) override
    {
        progress_.position.store(state_.ScanPos - 1, std::memory_order_relaxed);
    }
    /// Stop comes on once the text is read: its length is what the caption counts through.
    void setStopEnabled(bool enabled) override;
    void LockControls() override {}
    /// Frees the book's text and page, as the window does, before the thread takes the next book.
    void UnlockControls() override;

private:
    const ConvertOptions& options_;
    std::string source_;
    std::string page_;
    BatchProgress::Slot& progress_;
    WindowState state_;
};

}  // namespace quire::cli
