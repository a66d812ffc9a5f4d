#pragma once
// Every scripted service in one place, handed out as a Toolkit.
#include "platform/scripted/scripted_dialogs.h"
#include "platform/scripted/scripted_message_box.h"
#include "platform/scripted/scripted_services.h"
#include "platform/scripted/scripted_text_files.h"
#include "platform/toolkit.h"

namespace quire {

struct ScriptedToolkit {
    ScriptedMessageBox messageBox;
    ScriptedEventPump eventPump;
    ScriptedBeeper beeper;
    ScriptedProgramFolder programFolder;
    ScriptedProgramEnd programEnd;
    ScriptedTextFiles textFiles;
    ScriptedNumberServices numbers;
    ScriptedColorDialog colorDialog;
    ScriptedOpenFileDialog openFileDialog;
    ScriptedShell shell;

    /// The bundle the window and the run take, with real services swapped in where a test needs them.
    Toolkit toolkit(const ServiceSwaps& swaps = {}) { return bundleOf(*this, swaps); }
};

}  // namespace quire
