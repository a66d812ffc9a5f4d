#pragma once
// The real services of the running program, handed out as a Toolkit.
#include "platform/posix/posix_text_files.h"
#include "platform/qt/qt_colour_dialog.h"
#include "platform/qt/qt_event_pump.h"
#include "platform/qt/qt_open_file_dialog.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_shell.h"
#include "platform/toolkit.h"

namespace quire {

struct QtToolkit {
    QtMessageBox messageBox;
    QtEventPump eventPump;
    QtBeeper beeper;
    QtProgramFolder programFolder;
    ImmediateProgramEnd programEnd;
    PosixTextFiles textFiles;
    QtNumberServices numbers;
    QtColourDialog colourDialog;
    QtOpenFileDialog openFileDialog;
    QtShell shell;

    /// The bundle the window and the run take.
    Toolkit toolkit() { return bundleOf(*this); }
};

}  // namespace quire
