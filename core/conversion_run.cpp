#include "core/conversion_run.h"

#include "core/line_breaks.h"
#include "platform/large_buffer.h"
#include "platform/source_decoding.h"

#include <new>

namespace quire {
namespace {

constexpr int FileNumber = 1;

}  // namespace

ConversionRun::ConversionRun(const RunServices& services) : toolkit_(services) {}

RunOutcome ConversionRun::convert(const RunRequest& request, RunListener& listener)
{
    RunOutcome outcome;
    outcome.end = RunEnd::Written;
    outcome.pagePath = request.pagePath;
    try {
        build(request, listener, outcome);
    } catch (const RuntimeError& error) {
        fail(request, error, outcome);
    } catch (const std::bad_alloc&) {
        fail(request, RuntimeError(error_number::OutOfMemory), outcome);
    }
    listener.finished(outcome);
    return outcome;
}

void ConversionRun::build(const RunRequest& request, RunListener& listener, RunOutcome& outcome)
{
    RunState& s = state_;

    TextFiles& files = toolkit_.textFiles;
    files.openInput(FileNumber, request.sourcePath);
    const std::int64_t length = files.length(FileNumber);
    DecodedSource decoded = decodeSource(files.read(FileNumber, length), request.sourceEncoding);
    files.close(FileNumber);
    s.SourceText = std::move(decoded.text);
    endLinesAtLoneCarriageReturns(s.SourceText);
    outcome.reading = decoded.reading;

    if (FileExists(request.pagePath)) {
        std::string PromptText = "Файл " + request.pagePath + " уже существует!\r\nЗаменить его?";
        // Through a link the page lands in another file: the question names that one too.
        const std::string target = files.linkTarget(request.pagePath);
        if (!target.empty()) PromptText += run_text::LinkedPage + target;
        const int PromptAnswer = toolkit_.messageBox.show(PromptText, message_style::WarningYesNo, run_text::Title);
        if (PromptAnswer != button_code::Yes) {
            becomeIdle();
            outcome.end = RunEnd::Declined;
            return;
        }
    }

    s.Stopped = false;
    const LineBreakCount breaks = countLineBreaks(s.SourceText);
    s.LinesLeft += breaks.total;
    listener.started(static_cast<std::int64_t>(s.SourceText.size()), s.LinesLeft);

    const PageFields fields = inPageCodePage(request.fields, request.backgroundAttr);
    s.PageHtml.clear();
    reserveLargeBuffer(s.PageHtml, pageLength(s.SourceText.size(), breaks, fields));
    if (buildPage(fields, listener))
        writePage(request.pagePath);
    else
        outcome.end = RunEnd::Stopped;
    s.Stopped = true;
    becomeIdle();
}

bool ConversionRun::buildPage(const PageFields& fields, RunListener& listener)
{
    RunState& s = state_;
    const std::string_view source = s.SourceText;
    s.ScanPos = 1;
    appendPageHeader(s.PageHtml, fields);
    do {
        if (s.Stopped) return false;
        toolkit_.eventPump.pump();
        const std::size_t start = static_cast<std::size_t>(s.ScanPos - 1);
        const LineEnd end = findLineEnd(source, start);
        s.BreakPos = end.start == std::string_view::npos ? 0 : static_cast<std::int64_t>(end.start) + 1;
        if (s.BreakPos != 0) {
            if (s.BreakPos != s.ScanPos) appendParagraphPiece(s.PageHtml, source.substr(start, end.start - start), fields);
            s.ScanPos = static_cast<std::int64_t>(end.next) + 1;
        } else {
            appendPageTail(s.PageHtml, source.substr(std::min(start, source.size())), fields);
        }
        s.LinesLeft -= 1;
        listener.advanced(s.LinesLeft);
    } while (s.BreakPos != 0);
    return true;
}

void ConversionRun::writePage(const std::string& path)
{
    TextFiles& files = toolkit_.textFiles;
    files.openOutput(FileNumber, path);
    files.writeLine(FileNumber, state_.PageHtml);
    files.close(FileNumber);
}

void ConversionRun::becomeIdle()
{
    state_.LinesLeft = 1;
    state_.releaseRunTexts();
}

void ConversionRun::fail(const RunRequest& request, const RuntimeError& error, RunOutcome& outcome)
{
    const std::string message = error.number() == error_number::FileNotFound
                                    ? "Файл не найден!\r\n" + request.sourcePath
                                    : error.description() + " Error " + std::to_string(error.number());
    toolkit_.messageBox.show(message, message_style::WarningOk, run_text::Title);
    toolkit_.textFiles.close(FileNumber);
    state_.Stopped = true;
    becomeIdle();
    outcome.end = RunEnd::Failed;
    outcome.errorNumber = error.number();
    outcome.errorText = error.description();
}

bool ConversionRun::FileExists(const std::string& path)
{
    return toolkit_.textFiles.exists(path);
}

}  // namespace quire
