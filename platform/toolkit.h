#pragma once
// Every toolkit service the window and the conversion run take, handed over as one bundle.
#include "platform/beeper.h"
#include "platform/colour_dialog.h"
#include "platform/event_pump.h"
#include "platform/message_box.h"
#include "platform/number_services.h"
#include "platform/open_file_dialog.h"
#include "platform/program_end.h"
#include "platform/program_folder.h"
#include "platform/shell.h"
#include "platform/text_files.h"

#include <type_traits>

namespace quire {

struct Toolkit {
    MessageBox& messageBox;
    EventPump& eventPump;
    Beeper& beeper;
    ProgramFolder& programFolder;
    ProgramEnd& programEnd;
    TextFiles& textFiles;
    NumberServices& numbers;
    ColourDialog& colourDialog;
    OpenFileDialog& openFileDialog;
    Shell& shell;
};

/// Services to take the place of some of a set's, for runs that mix real and scripted ones.
struct ServiceSwaps {
    MessageBox* messageBox = nullptr;
    EventPump* eventPump = nullptr;
    Beeper* beeper = nullptr;
    ProgramFolder* programFolder = nullptr;
    ProgramEnd* programEnd = nullptr;
    TextFiles* textFiles = nullptr;
    NumberServices* numbers = nullptr;
    ColourDialog* colourDialog = nullptr;
    OpenFileDialog* openFileDialog = nullptr;
    Shell* shell = nullptr;
};

namespace toolkit_detail {
template <typename Service>
Service& swapped(Service* swap, std::type_identity_t<Service>& own)
{
    return swap ? *swap : own;
}
}  // namespace toolkit_detail

/// The bundle of a set of services (a struct holding all ten under the bundle's names), each
/// one that the swaps name taken from there instead.
template <typename Services>
Toolkit bundleOf(Services& services, const ServiceSwaps& swaps = {})
{
    using toolkit_detail::swapped;
    return Toolkit{
        .messageBox = swapped(swaps.messageBox, services.messageBox),
        .eventPump = swapped(swaps.eventPump, services.eventPump),
        .beeper = swapped(swaps.beeper, services.beeper),
        .programFolder = swapped(swaps.programFolder, services.programFolder),
        .programEnd = swapped(swaps.programEnd, services.programEnd),
        .textFiles = swapped(swaps.textFiles, services.textFiles),
        .numbers = swapped(swaps.numbers, services.numbers),
        .colourDialog = swapped(swaps.colourDialog, services.colourDialog),
        .openFileDialog = swapped(swaps.openFileDialog, services.openFileDialog),
        .shell = swapped(swaps.shell, services.shell),
    };
}

}  // namespace quire
