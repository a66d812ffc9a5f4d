#pragma once
// A window for tests of the run: fields as plain texts, every call recorded, lock and
// unlock with the window's own rules.
#include "core/design_fields.h"
#include "core/run_window.h"

#include <optional>
#include <string>
#include <vector>

namespace quire {

class ScriptedRunWindow : public RunWindow {
public:
    RunRequest request() const override
    {
        return RunRequest{.sourcePath = source,
                          .pagePath = output,
                          .fields = fields,
                          .backgroundAttr = backgroundAttr,
                          .sourceEncoding = encoding,
                          .plainText = plainText};
    }
    void setStatusCaption(const std::string& text) override { status = text; }
    void setCaption(std::string_view text) override { captions.emplace_back(text); }
    void setStopEnabled(bool enabled) override { stopEnabled = enabled; }
    void LockControls() override
    {
        locked = true;
        events.push_back("lock");
    }
    void sourceRead(const SourceReading& read) override { reading = read; }
    void pageWritten(const RunOutcome& outcome) override { written = outcome; }
    void UnlockControls() override
    {
        locked = false;
        stopEnabled = false;
        events.push_back("unlock");
    }

    /// The design values of the page fields.
    FieldTexts fields = designFieldTexts();
    std::string backgroundAttr = backgroundAttribute(DesignPictureName);
    std::string source = "/books/input.txt";
    std::string output = "/books/output.html";
    std::string status;
    std::vector<std::string> captions;
    std::vector<std::string> events;
    bool stopEnabled = false;
    bool locked = false;
    std::string encoding{AutomaticEncoding};  ///< the encoding the request names
    SourceReading reading;                    ///< what the run last told it read
    bool plainText = false;                   ///< the request takes the book as plain text
    std::optional<RunOutcome> written;        ///< the outcome of the last run that wrote its page
};

}  // namespace quire
