#pragma once
// Every toolkit service the window and the conversion run take, handed over as one bundle.
#include "platform/beeper.h"
#include "platform/color_dialog.h"
#include "platform/event_pump.h"
#include "platform/message_box.h"
#include "platform/number_services.h"
#include "platform/open_file_dialog.h"
#include "platform/program_end.h"
#include "platform/program_folder.h"
#include "platform/shell.h"
#include "platform/text_files.h"

namespace quire {

struct Toolkit {
    MessageBox& messageBox;
    EventPump& eventPump;
    Beeper& beeper;
    ProgramFolder& programFolder;
    ProgramEnd& programEnd;
    TextFiles& textFiles;
    NumberServices& numbers;
    ColorDialog& colorDialog;
    OpenFileDialog& openFileDialog;
    Shell& shell;
};

}  // namespace quire
