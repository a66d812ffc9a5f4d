#pragma once
// Every scripted service in one place, handed out as a Toolkit.
#include "platform/toolkit.h"
#include "tests/support/scripted/scripted_dialogs.h"
#include "tests/support/scripted/scripted_message_box.h"
#include "tests/support/scripted/scripted_services.h"
#include "tests/support/scripted/scripted_text_files.h"

namespace quire {

struct ScriptedToolkit {
    ScriptedMessageBox messageBox;
    ScriptedEventPump eventPump;
    ScriptedBeeper beeper;
    ScriptedProgramFolder programFolder;
    ScriptedProgramEnd programEnd;
    ScriptedTextFiles textFiles;
    ScriptedNumberServices numbers;
    ScriptedColourDialog colourDialog;
    ScriptedOpenFileDialog openFileDialog;
    ScriptedShell shell;

    /// The bundle the window and the run take, with real services swapped in where a test needs them.
    Toolkit toolkit(const ServiceSwaps& swaps = {}) { return bundleOf(*this, swaps); }
};

}  // namespace quire
