#pragma once
// The toolkit services a conversion run takes. The window hands over its whole Toolkit; the
// terminal, which has no dialogs, shell or regional numbers to offer, hands over only these.
#include "platform/event_pump.h"
#include "platform/message_box.h"
#include "platform/text_files.h"
#include "platform/toolkit.h"

namespace quire {

struct RunServices {
    MessageBox& messageBox;  ///< the overwrite question and the failure message
    EventPump& eventPump;    ///< pumped once a pass
    TextFiles& textFiles;    ///< the source and the page, under file number 1

    RunServices(MessageBox& box, EventPump& pump, TextFiles& files) : messageBox(box), eventPump(pump), textFiles(files)
    {
    }
    /// The run's share of a window's services; implicit, so a window hands over its Toolkit as it is.
    RunServices(const Toolkit& toolkit)  // NOLINT(google-explicit-constructor)
        : RunServices(toolkit.messageBox, toolkit.eventPump, toolkit.textFiles)
    {
    }
};

}  // namespace quire
