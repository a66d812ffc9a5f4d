#pragma once
// What the conversion run uses of the main window. Texts are UTF-8, as the window holds them.
#include "core/page_format.h"
#include "core/window_state.h"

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
    /// The page is written, whole, at this path; a window may lead its user to it.
    virtual void pageWritten(const std::string& path) { static_cast<void>(path); }
};

}  // namespace quire
