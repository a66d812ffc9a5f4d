#include "core/conversion_run.h"

#include "core/countdown_caption.h"
#include "core/line_breaks.h"
#include "platform/ansi_code_page.h"
#include "platform/posix/huge_pages.h"

#include <new>

namespace quire {
namespace {

constexpr int FileNumber = 1;

}  // namespace

ConversionRun::ConversionRun(RunWindow& window, const RunServices& services) : window_(window), toolkit_(services) {}

void ConversionRun::Command1_Click()
{
    try {
        convert();
    } catch (const RuntimeError& error) {
        fail(error);
    } catch (const std::bad_alloc&) {
        fail(RuntimeError(error_number::OutOfMemory));
    }
}

void ConversionRun::convert()
{
    WindowState& s = window_.state();
    window_.LockControls();

    TextFiles& files = toolkit_.textFiles;
    files.openInput(FileNumber, window_.sourcePath());
    const std::int64_t length = files.length(FileNumber);
    s.SourceText = sourceToAnsi(files.read(FileNumber, length));
    files.close(FileNumber);

    const std::string outputPath = window_.outputPath();
    // Replacing the source by its own page would lose the book.
    if (files.sameFile(window_.sourcePath(), outputPath)) return refuse(run_text::SourceIsPage + window_.sourcePath());
    const bool replaceAgreed = FileExists(outputPath);
    if (replaceAgreed) {
        s.PromptText = "Файл " + outputPath + " уже существует!\r\nЗаменить его?";
        // Through a link the page lands in another file: the question names that one too.
        const std::string target = files.linkTarget(outputPath);
        if (!target.empty()) s.PromptText += run_text::LinkedPage + target;
        s.PromptAnswer = toolkit_.messageBox.show(s.PromptText, message_style::WarningYesNo, run_text::Title);
        if (s.PromptAnswer != button_code::Yes) {
            finishRun();
            return;
        }
    }

    s.Stopped = false;
    window_.setStatusCaption(run_text::Waiting);
    const LineBreakCount breaks = countLineBreaks(s.SourceText);
    s.LinesLeft += breaks.total;
    window_.setStopEnabled(true);

    const PageFields fields = pageFields();
    s.PageHtml.clear();
    reserveInHugePages(s.PageHtml, pageLength(s.SourceText.size(), breaks, fields));
    if (buildPage(fields)) writePage(outputPath, replaceAgreed);
    s.Stopped = true;
    finishRun();
}

bool ConversionRun::buildPage(const PageFields& fields)
{
    WindowState& s = window_.state();
    const std::string_view source = s.SourceText;
    s.ScanPos = 1;
    appendPageHeader(s.PageHtml, fields);
    CountdownCaption caption(s.LinesLeft);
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
        caption.decrement();
        window_.setCaption(caption.text());
    } while (s.BreakPos != 0);
    return true;
}

void ConversionRun::writePage(const std::string& path, bool replaceAgreed)
{
    TextFiles& files = toolkit_.textFiles;
    if (replaceAgreed)
        files.openOutput(FileNumber, path);
    else
        files.openNewOutput(FileNumber, path);
    files.writeLine(FileNumber, window_.state().PageHtml);
    files.close(FileNumber);
}

void ConversionRun::finishRun()
{
    WindowState& s = window_.state();
    window_.setStatusCaption(run_text::Done);
    window_.setCaption(run_text::IdleCaption);
    s.LinesLeft = 1;
    window_.UnlockControls();
    toolkit_.beeper.beep();
}

void ConversionRun::fail(const RuntimeError& error)
{
    refuse(error.number() == error_number::FileNotFound ? "Файл не найден!\r\n" + window_.sourcePath()
                                                         : errorMessage(error.number()));
}

void ConversionRun::refuse(const std::string& message)
{
    toolkit_.messageBox.show(message, message_style::WarningOk, run_text::Title);
    toolkit_.textFiles.close(FileNumber);
    window_.UnlockControls();
    WindowState& s = window_.state();
    s.Stopped = true;
    s.LinesLeft = 1;
}

void ConversionRun::Command3_Click()
{
    window_.state().Stopped = true;
    toolkit_.messageBox.show(run_text::Interrupted, message_style::WarningOk, run_text::Title);
}

void ConversionRun::Form_Unload(bool& Cancel)
{
    if (window_.state().Stopped) return;
    const int answer = toolkit_.messageBox.show(run_text::CloseQuestion, message_style::WarningYesNo, run_text::Title);
    if (answer == button_code::Yes) toolkit_.programEnd.end();
    Cancel = true;
}

bool ConversionRun::FileExists(const std::string& path)
{
    return toolkit_.textFiles.exists(path);
}

PageFields ConversionRun::pageFields() const
{
    return inPageCodePage(window_.fieldTexts(), window_.state().BackgroundAttr);
}

}  // namespace quire
