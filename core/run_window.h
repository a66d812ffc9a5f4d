#pragma once
// What the main window shows of a run and hands to it. Texts are UTF-8, as the window holds them.
#include "core/run_outcome.h"
#include "core/run_request.h"
#include "platform/source_decoding.h"

#include <string>
#include <string_view>

namespace quire {

class RunWindow {
public:
    virtual ~RunWindow() = default;
    /// Text2, Text3, the page fields and BackgroundAttr as they stand now.
    virtual RunRequest request() const = 0;
    /// Label3: the run status.
    virtual void setStatusCaption(const std::string& caption) = 0;
    /// The window's title-bar caption.
    virtual void setCaption(std::string_view caption) = 0;
    /// Command3: the Stop button.
    virtual void setStopEnabled(bool enabled) = 0;
    /// Disables the editing controls for a run.
    virtual void LockControls() = 0;
    /// Enables them again and disables Stop.
    virtual void UnlockControls() = 0;
    /// The page is written, whole, at the outcome's path; a window may lead its user to it
    /// and tell what else the outcome says of the page.
    virtual void pageWritten(const RunOutcome& outcome) { static_cast<void>(outcome); }
    /// What the run read the source as, once a run has read it.
    virtual void sourceRead(const SourceReading& reading) { static_cast<void>(reading); }
};

}  // namespace quire
