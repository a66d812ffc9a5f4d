#pragma once
// A conversion run on the real file services in a scratch folder; the window and the
// other toolkit services are scripted, so a test can answer, stop and close at will.
#include "core/window_run.h"
#include "platform/posix/posix_text_files.h"
#include "tests/reliability/file_bytes.h"
#include "tests/reliability/page_model.h"
#include "tests/support/scripted/scripted_toolkit.h"
#include "tests/support/scripted_run_window.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace quire::reliability {

struct RealFilesRun {
    RealFilesRun();

    /// Puts the model's fields into the window, BackgroundAttr as the window would build it.
    void setFields(const model::Fields& fields);
    /// Presses GO.
    void go() { run.Command1_Click(); }
    /// The prompts of every message box shown so far.
    std::vector<std::string> prompts() const { return scripted.messageBox.prompts(); }
    /// Success when the window is back to idle: unlocked, Stop off, Stopped, countdown at 1, texts freed.
    testing::AssertionResult idle();

    test_support::TempFolder folder;
    ScriptedToolkit scripted;
    PosixTextFiles files;
    ScriptedRunWindow window;
    Toolkit toolkit;
    WindowRun run;
};

/// GO once from the source to the page on the real files (or on the files given), with the
/// answers queued for the questions; it makes no folder of its own. The prompts shown.
std::vector<std::string> goOnce(const std::string& source, const std::string& page, std::deque<int> answers,
                                TextFiles* files = nullptr);

/// The message a failed run shows for an error other than a missing source.
std::string failureMessage(int errorNumber);

}  // namespace quire::reliability
