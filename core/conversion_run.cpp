#include "core/conversion_run.h"

#include "core/book_markup.h"
#include "core/line_breaks.h"
#include "platform/source_decoding.h"

#include <algorithm>
#include <new>

namespace quire {
namespace {

constexpr int FileNumber = 1;
// The page goes to its file whenever this much of it is built: the run then holds the source
// and this buffer, whatever the book's length, and the buffer's memory is reused instead of
// being handed out and cleared afresh by the kernel for every megabyte of the page.
constexpr std::size_t PageBuffer = 1u << 20;
constexpr std::int64_t LineEndBytes = 2;
// Plain text goes into the page this much of the book at a time: up to five times as many
// bytes, which the page's buffer takes without growing far past its size.
constexpr std::size_t PlainTextPiece = PageBuffer / 8;

/// The line (from 1) of the first text a browser would hide, when the search found any.
std::optional<std::int64_t> hiddenTextLine(const BookText& book, const HiddenTextSearch& search)
{
    if (search.found() == std::string_view::npos) return std::nullopt;
    const std::string_view before = book.text.substr(0, search.found());
    return static_cast<std::int64_t>(std::count(before.begin(), before.end(), '\n')) + 1;
}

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
        fail(request, error.number(), outcome);
    } catch (const std::bad_alloc&) {
        // What the run holds goes back first, and the message was made before the run: telling
        // of the lack asks for no memory, so that a book on one thread of a batch fails alone.
        state_.releaseRunTexts();
        fail(request, error_number::OutOfMemory, outcome);
    }
    listener.finished(outcome);
    return outcome;
}

void ConversionRun::build(const RunRequest& request, RunListener& listener, RunOutcome& outcome)
{
    RunState& s = state_;

    TextFiles& files = toolkit_.textFiles;
    std::string sourceBytes;
    // Nothing else touches the files while the source is read, and no page exists yet.
    reading_ = true;
    try {
        toolkit_.eventPump.pumpWhile([&] {
            files.openInput(FileNumber, request.sourcePath);
            sourceBytes = files.read(FileNumber, files.length(FileNumber));
            files.close(FileNumber);
        });
    } catch (...) {
        reading_ = false;
        throw;
    }
    reading_ = false;
    DecodedSource decoded = decodeSource(std::move(sourceBytes), request.sourceEncoding);
    s.SourceText = std::move(decoded.text);
    endLinesAtLoneCarriageReturns(s.SourceText);
    outcome.reading = decoded.reading;

    // Replacing the source by its own page would lose the book.
    if (files.sameFile(request.sourcePath, request.pagePath)) {
        refuse(RunEnd::Refused, run_text::SourceIsPage + request.sourcePath, outcome);
        return;
    }
    const bool replaceAgreed = FileExists(request.pagePath);
    if (replaceAgreed) {
        std::string PromptText = "Файл " + request.pagePath + run_text::PageExists;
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
    const PageFields fields = inPageCodePage(request.fields, request.backgroundAttr);
    const BookText book{s.SourceText, !readAsWindows1251(decoded.reading)};
    BookPass pass;
    if (request.plainText)
        pass.plainText = book;
    else
        pass.hiddenText.emplace(book);
    // A page that cannot be written (a folder that refuses it, a full disk, a file-size
    // limit) is told before the countdown, and nothing of it is written.
    const std::size_t textBytes = s.SourceText.size() + (pass.plainText ? plainTextGrowth(book) : 0);
    const std::size_t pageBytes = pageLength(textBytes, breaks, fields);
    openPage(request.pagePath, replaceAgreed, static_cast<std::int64_t>(pageBytes) + LineEndBytes);
    listener.started(static_cast<std::int64_t>(s.SourceText.size()), s.LinesLeft);

    s.PageHtml.clear();
    // A small book's page takes only its own room: many books at once share little memory.
    s.PageHtml.reserve(std::min(pageBytes, PageBuffer + PageBuffer / 4));
    if (buildPage(fields, pass, listener)) {
        files.writeLine(FileNumber, s.PageHtml);
        files.close(FileNumber);
        if (pass.hiddenText) outcome.hiddenTextLine = hiddenTextLine(book, *pass.hiddenText);
    } else {
        files.discard(FileNumber);
        outcome.end = RunEnd::Stopped;
    }
    s.Stopped = true;
    becomeIdle();
}

bool ConversionRun::buildPage(const PageFields& fields, BookPass& pass, RunListener& listener)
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
            if (s.BreakPos != s.ScanPos) {
                appendParagraphPiece(s.PageHtml, pageText(start, end.start, pass), fields);
                sendFullBuffer();
            }
            s.ScanPos = static_cast<std::int64_t>(end.next) + 1;
        } else {
            appendPageTail(s.PageHtml, pageText(std::min(start, source.size()), source.size(), pass), fields);
        }
        s.LinesLeft -= 1;
        listener.advanced(s.LinesLeft);
    } while (s.BreakPos != 0);
    return true;
}

void ConversionRun::openPage(const std::string& path, bool replaceAgreed, std::int64_t bytes)
{
    TextFiles& files = toolkit_.textFiles;
    if (replaceAgreed)
        files.openOutput(FileNumber, path);
    else
        files.openNewOutput(FileNumber, path);
    files.reserve(FileNumber, bytes);
}

std::string_view ConversionRun::pageText(std::size_t start, std::size_t end, BookPass& pass)
{
    if (pass.hiddenText) pass.hiddenText->searchThrough(end);
    if (!pass.plainText) return sendIfLong(std::string_view(state_.SourceText).substr(start, end - start));
    for (std::size_t at = start; at < end;) {
        at = appendPlainText(state_.PageHtml, *pass.plainText, at, std::min(end, at + PlainTextPiece));
        sendFullBuffer();
    }
    return {};
}

std::string_view ConversionRun::sendIfLong(std::string_view text)
{
    if (text.size() < PageBuffer) return text;
    sendBuffer();
    toolkit_.textFiles.write(FileNumber, text);
    return {};
}

void ConversionRun::sendFullBuffer()
{
    if (state_.PageHtml.size() >= PageBuffer) sendBuffer();
}

void ConversionRun::sendBuffer()
{
    toolkit_.textFiles.write(FileNumber, state_.PageHtml);
    state_.PageHtml.clear();
}

void ConversionRun::becomeIdle()
{
    state_.LinesLeft = 1;
    state_.releaseRunTexts();
}

void ConversionRun::fail(const RunRequest& request, int errorNumber, RunOutcome& outcome)
{
    // A page that another program made after the check is theirs: it was kept, and says so.
    const RunEnd end = errorNumber == error_number::FileAlreadyExists ? RunEnd::PageAppeared : RunEnd::Failed;
    if (errorNumber == error_number::FileNotFound) {
        refuse(end, "Файл не найден!\r\n" + request.sourcePath, outcome);
    } else if (errorNumber == error_number::OutOfMemory) {
        refuse(end, outOfMemoryMessage(), outcome);
    } else {
        refuse(end, errorMessage(errorNumber), outcome);
    }
    outcome.errorNumber = errorNumber;
    outcome.errorText = errorDescription(errorNumber);
}

void ConversionRun::refuse(RunEnd end, const std::string& message, RunOutcome& outcome)
{
    toolkit_.messageBox.show(message, message_style::WarningOk, run_text::Title);
    // Whatever of the page was sent stays unnamed: the page is as it was.
    toolkit_.textFiles.discard(FileNumber);
    state_.Stopped = true;
    becomeIdle();
    outcome.end = end;
}

void ConversionRun::abandonPage()
{
    if (reading_) return;  // the read's own thread has the source, and there is no page yet
    toolkit_.textFiles.discard(FileNumber);
}

bool ConversionRun::FileExists(const std::string& path)
{
    return toolkit_.textFiles.exists(path);
}

}  // namespace quire
