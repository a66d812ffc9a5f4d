#pragma once
// The progress bar of a batch on standard error: one line over the whole batch (books done
// of all, megabytes done, a book in progress, the time left), redrawn by a thread of its own
// at most ten times a second, and taken away at the end. Its words and numbers are in the
// language of the messages; the time left shows once the pace so far can tell it.
#include "cli/batch_progress.h"
#include "cli/terminal.h"
#include "cli/terminal_texts.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace quire::cli {

/// The bar's line for the figures after this many seconds, cut to the terminal's columns.
std::string progressLine(const ProgressFigures& figures, double seconds, Language language, int columns);

class ProgressBar {
public:
    /// Starts redrawing the batch's progress on the terminal.
    ProgressBar(Terminal& terminal, const BatchProgress& progress, Language language);
    /// Stops redrawing and takes the bar away.
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    /// The time between two draws: ten a second at most.
    static constexpr std::chrono::milliseconds Interval{100};

private:
    void redraw();
    Terminal& terminal_;
    const BatchProgress& progress_;
    Language language_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace quire::cli
