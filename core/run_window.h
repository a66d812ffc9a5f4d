#pragma once
// What the conversion run uses of the main window. Texts are UTF-8, as the window holds them.
#include "core/page_format.h"
#include "core/window_state.h"
#include "platform/source_decoding.h"

#include <string>
#include <string_view>

namespace quire {


class RunWindow {
public:
    virtual ~RunWindow() = default;
    /// The window's variables.
    virtual WindowState& state() = 0;
    /// The texts of the page fields.
    virtual FieldTexts fieldTexts() const = 0;
    /// Text2: the source file path.
    virtual std::string sourcePath() const = 0;
    /// Text3: the page file path.
    virtual std::string outputPath() const = 0;
    /// Label3: the run status.
    virtual void setStatusCaption(const std::string& caption) = 0;
    /// The window's title-bar caption.
    virtual void setCaption(std::string_view caption) = 0;
    /// Command3: the Stop button.
    virtual void setStopEnabled(bool enabled) = 0;
    /// Disables the editing controls for a run.
    virtual void LockControls() = 0;
    /// Enables them again, disables Stop and empties SourceText and PageHtml.
    virtual void UnlockControls() = 0;
    /// The encoding the source is to be read in; AutomaticEncoding lets the source tell.
    virtual std::string sourceEncoding() const { return std::string(AutomaticEncoding); }
    /// Tells what the run read the source as, once it has read it.
    virtual void sourceRead(const SourceReading& reading) { static_cast<void>(reading); }
};

}  // namespace quire
