#pragma once
// The toolkit services a conversion run takes. The window hands over its whole Toolkit; the
// terminal, which has no dialogs, shell or regional numbers to offer, hands over only these.
#include "platform/beeper.h"
#include "platform/event_pump.h"
#include "platform/message_box.h"
#include "platform/program_end.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"

namespace quire {

struct RunServices {
    MessageBox& messageBox;
    EventPump& eventPump;
    Beeper& beeper;
    ProgramEnd& programEnd;
    TextFiles& textFiles;

    RunServices(MessageBox& box, EventPump& pump, Beeper& beep, ProgramEnd& end, TextFiles& files)
        : messageBox(box), eventPump(pump), beeper(beep), programEnd(end), textFiles(files)
    {
    }
    /// The run's share of a window's services; implicit, so a window hands over its Toolkit as it is.
    RunServices(const Toolkit& toolkit)  // NOLINT(google-explicit-constructor)
        : RunServices(toolkit.messageBox, toolkit.eventPump, toolkit.beeper, toolkit.programEnd, toolkit.textFiles)
    {
    }
};

}  // namespace quire
