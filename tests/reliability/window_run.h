#pragma once
// The real main window on the real file services and Qt's real event pump, in a scratch
// folder that stands for the program's folder. Only the message boxes are scripted (and End,
// unless a test hands in the real one), so that no test opens a modal dialog.
#include "platform/posix/posix_text_files.h"
#include "platform/qt/qt_event_pump.h"
#include "platform/qt/qt_services.h"
#include "tests/reliability/file_bytes.h"
#include "tests/reliability/page_model.h"
#include "tests/support/scripted/scripted_toolkit.h"
#include "tests/support/temp_folder.h"
#include "ui/form1.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quire::reliability {

/// Qt's event pump, with something the test does posted just before a chosen pass's pump.
class ActingEventPump : public EventPump {
public:
    /// Runs the action if this is its pass, then Qt's pump, which delivers it.
    void pump() override;
    /// Qt's own: the source is read while the window handles its events.
    void pumpWhile(const std::function<void()>& work) override { real_.pumpWhile(work); }
    /// Before the pump of that pass, posts the action so that the pump itself delivers it.
    void atPass(int pass, std::function<void()> action);
    int count = 0;

private:
    QtEventPump real_;
    int pass_ = 0;
    std::function<void()> action_;
};

struct WindowRun {
    /// A shown window on the scratch folder; End is the scripted one and the files are the real
    /// ones in `files` unless others are given.
    explicit WindowRun(ProgramEnd* end = nullptr, TextFiles* otherFiles = nullptr);

    /// Types the model's fields into the window's controls.
    void fillIn(const model::Fields& fields);
    /// Clicks a button with the mouse, as the user would.
    static void click(QPushButton* button);
    /// The prompts of every message box shown so far.
    std::vector<std::string> prompts() const { return scripted.messageBox.prompts(); }
    /// Success when every editing control is enabled, Stop disabled, and the run idle.
    testing::AssertionResult idle() const;

    test_support::TempFolder folder;
    ScriptedToolkit scripted;
    PosixTextFiles files;
    ActingEventPump pump;
    Toolkit toolkit;
    std::unique_ptr<Form1> form;
};

}  // namespace quire::reliability
