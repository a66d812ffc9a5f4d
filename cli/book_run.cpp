#include "cli/book_run.h"

#include "cli/interrupt.h"
#include "cli/standard_stream_files.h"
#include "cli/terminal_message_box.h"
#include "cli/worker_census.h"
#include "core/conversion_run.h"
#include "core/page_path.h"
#include "doors/reading_texts.h"
#include "platform/path_parts.h"
#include "platform/posix/posix_text_files.h"
#include "platform/runtime_error.h"

#include <new>

namespace quire::cli {
namespace {

/// A terminal has no window events to handle between two paragraphs.
class NoEvents : public EventPump {
public:
    void pump() override {}
};

/// Watches one book's run: feeds the progress bar after every pass, and turns an interrupt
/// into a stop of the run, once, with the notice the window's Stop gives.
class BookListener : public RunListener {
public:
    BookListener(ConversionRun& run, BatchProgress::Slot& progress, Terminal& terminal, const std::string& source)
        : run_(run), progress_(progress), terminal_(terminal), source_(source)
    {
    }

    void started(std::int64_t, std::int64_t lines) override
    {
        lines_ = lines;
        progress_.length.store(lines, std::memory_order_relaxed);
    }
    void advanced(std::int64_t linesLeft) override
    {
        progress_.position.store(lines_ - linesLeft, std::memory_order_relaxed);
        if (stopAsked_ || !interrupted()) return;
        stopAsked_ = true;
        run_.requestStop();
        writeMessageLine(terminal_, source_, run_text::Interrupted);
    }
    void finished(const RunOutcome& outcome) override
    {
        // Stray bytes in a UTF-8 book were a typing slip or a pasted line: a user may want to look.
        if (outcome.end == RunEnd::Written && outcome.reading && outcome.reading->strayBytes != 0)
            terminal_.writeLine(messageLine(source_, run_text::StrayBytes + std::to_string(outcome.reading->strayBytes)));
    }

private:
    ConversionRun& run_;
    BatchProgress::Slot& progress_;
    Terminal& terminal_;
    const std::string& source_;
    std::int64_t lines_ = 0;
    bool stopAsked_ = false;
};

/// What a page written as the book has it tells of text a browser would hide, in the
/// words of the run's messages.
std::string hiddenTextNote(std::int64_t line)
{
    return run_text::hiddenTextAt(line) + " (показать весь текст: --plain-text)";
}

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

std::optional<RunEnd> convertBookOrThrow(const ConvertOptions& options, Language language, const std::string& source,
                                         Terminal& terminal, BatchProgress::Slot& progress, bool mayPutBack)
{
    StandardInput input;
    if (source == StandardStream) {
        std::optional<StandardInput> read;
        {
            const SourceWait wait;
            read = readStandardInput();
        }
        if (!read) {
            // Ctrl-C while a terminal or a pipe still held the text back: nothing was begun.
            writeMessageLine(terminal, source, run_text::Interrupted);
            return RunEnd::Stopped;
        }
        input = std::move(*read);
    }
    PosixTextFiles posixFiles;
    StandardStreamFiles files(posixFiles, std::move(input));
    const std::string page = pagePathFor(options, source);
    // Where the page leads is only a name for the messages to quote here; a link that may not
    // be followed, or no descriptor to follow it with, is the run's to meet and tell.
    std::string target;
    try {
        target = posixFiles.linkTarget(page);
    } catch (const RuntimeError&) {
    }
    TerminalMessageBox messageBox(terminal, source, {page, target}, options.force);
    // A book that may run again keeps its lines until it is known whether it will.
    if (mayPutBack) messageBox.holdLines();
    NoEvents pump;
    ConversionRun run(RunServices(messageBox, pump, files));
    BookListener listener(run, progress, terminal, source);
    const RunRequest request{.sourcePath = source,
                             .pagePath = page,
                             .fields = options.fields,
                             .backgroundAttr = backgroundAttribute(options.picture),
                             .sourceEncoding = options.sourceEncoding,
                             .plainText = options.plainText};
    const RunOutcome outcome = run.convert(request, listener);
    if (mayPutBack && outcome.end == RunEnd::Failed && outcome.errorNumber == error_number::TooManyFiles)
        return std::nullopt;
    messageBox.writeHeldLines();
    if (options.verbose && outcome.reading) terminal.writeLine(messageLine(source, readingText(language, *outcome.reading)));
    if (outcome.end == RunEnd::Written && outcome.hiddenTextLine && !options.quiet)
        terminal.writeLine(messageLine(source, hiddenTextNote(*outcome.hiddenTextLine)));
    return outcome.end;
}

}  // namespace

std::optional<RunEnd> convertBook(const ConvertOptions& options, Language language, const std::string& source,
                                  Terminal& terminal, BatchProgress::Slot& progress, bool mayPutBack)
{
    // A book that finds too little memory fails alone, in the window's words, and the
    // others go on: saying so asks for no memory, or the lack would end the whole batch.
    try {
        // Standard input, read once, cannot be read for a second run.
        return convertBookOrThrow(options, language, source, terminal, progress, mayPutBack && source != StandardStream);
    } catch (const std::bad_alloc&) {
        writeMessageLine(terminal, source, outOfMemoryMessage());
        return RunEnd::Failed;
    }
}

}  // namespace quire::cli
