#include "cli/book_run.h"

#include "cli/interrupt.h"
#include "cli/standard_stream_files.h"
#include "cli/terminal_message_box.h"
#include "cli/terminal_run_window.h"
#include "core/conversion_run.h"
#include "core/page_path.h"
#include "platform/immediate_program_end.h"
#include "platform/path_parts.h"
#include "platform/posix/posix_text_files.h"
#include "platform/runtime_error.h"

#include <functional>
#include <new>

namespace quire::cli {
namespace {

/// The pump of a run on a terminal: there are no window events, only the interrupt, which
/// it hands to the run as a press of Stop, once.
class InterruptPump : public EventPump {
public:
    explicit InterruptPump(std::function<void()> pressStop) : pressStop_(std::move(pressStop)) {}
    void pump() override
    {
        if (pressed_ || !interrupted()) return;
        pressed_ = true;
        pressStop_();
    }
    bool pressed() const { return pressed_; }

private:
    std::function<void()> pressStop_;
    bool pressed_ = false;
};

/// A terminal does not beep at the end of every book of a batch.
class SilentBeeper : public Beeper {
public:
    void beep() override {}
};

}  // namespace

std::string pagePathFor(const ConvertOptions& options, const std::string& source)
{
    if (options.page) return *options.page;
    if (source == StandardStream) return StandardStream;
    const std::string beside = pagePathReplacingExtension(source);
    if (options.pageDir) return *options.pageDir + "/" + std::string(nameOf(beside));
    return beside;
}

namespace {

BookOutcome convertBookOrThrow(const ConvertOptions& options, const std::string& source, Terminal& terminal,
                               BatchProgress::Slot& progress)
{
    StandardInput input;
    if (source == StandardStream) {
        std::optional<StandardInput> read = readStandardInput();
        if (!read) {
            // Ctrl-C while a terminal or a pipe still held the text back: nothing was begun.
            terminal.writeLine(messageLine(source, run_text::Interrupted));
            return BookOutcome::Interrupted;
        }
        input = std::move(*read);
    }
    PosixTextFiles posixFiles;
    StandardStreamFiles files(posixFiles, std::move(input));
    TerminalMessageBox messageBox(terminal, source, options.force);
    TerminalRunWindow window(options, source, pagePathFor(options, source), progress);
    SilentBeeper beeper;
    ImmediateProgramEnd end;
    ConversionRun* running = nullptr;
    InterruptPump pump([&running] { running->Command3_Click(); });
    ConversionRun run(window, RunServices(messageBox, pump, beeper, end, files));
    running = &run;

    run.Command1_Click();

    // A page that another program made after the question is kept, as a No would keep it.
    if (messageBox.declinedReplace() || files.pageAppeared()) return BookOutcome::Skipped;
    // A press of Stop leaves its own notice; any other notice is a failure.
    if (messageBox.notices() > (pump.pressed() ? 1 : 0)) return BookOutcome::Failed;
    if (pump.pressed() && !files.pageOpened()) return BookOutcome::Interrupted;
    return BookOutcome::Written;
}

}  // namespace

BookOutcome convertBook(const ConvertOptions& options, const std::string& source, Terminal& terminal,
                        BatchProgress::Slot& progress)
{
    // A book that finds too little memory fails alone, in the window's words, and the
    // others go on.
    try {
        return convertBookOrThrow(options, source, terminal, progress);
    } catch (const std::bad_alloc&) {
        terminal.writeLine(messageLine(source, errorMessage(error_number::OutOfMemory)));
        return BookOutcome::Failed;
    }
}

}  // namespace quire::cli
