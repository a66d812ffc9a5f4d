#include "fuzz/page_run_check.h"

#include "core/book_markup.h"
#include "core/design_fields.h"
#include "core/line_breaks.h"
#include "core/page_format.h"
#include "core/window_run.h"
#include "platform/source_decoding.h"
#include "tests/reliability/page_model.h"
#include "tests/reliability/scripted_window_fields.h"
#include "tests/support/scripted/scripted_toolkit.h"
#include "tests/support/scripted_run_window.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace quire::fuzz {
namespace {

constexpr const char* SourcePath = "/books/input.txt";
constexpr const char* PagePath = "/books/output.html";
constexpr const char* Yesterday = "the page that was there";

/// True when the spelled-out source must give the page plain text gives: its code page keeps
/// "&", "<" and ">" as they are, and it spells out no reference that its decoding would
/// write, which plain text takes for the decoding's own (book_markup.h).
bool spellingShowsThePlainPage(std::string_view source, const SourceReading& reading)
{
    const std::string_view codePage = reading.encoding;
    const bool wide = codePage.starts_with("UTF-16") || codePage.starts_with("UTF-32");
    return !wide && (readAsWindows1251(reading) || source.find("&#") == std::string_view::npos);
}

class Input {
public:
    explicit Input(std::string_view bytes) : rest_(bytes) {}
    /// The next byte, 0 once the input is used up.
    std::uint8_t byte()
    {
        if (rest_.empty()) return 0;
        const auto value = static_cast<std::uint8_t>(rest_.front());
        rest_.remove_prefix(1);
        return value;
    }
    /// A field: a length byte and that many bytes, or fewer where the input ends.
    std::string field()
    {
        // The length byte comes off first: as two arguments of one call, the order of the
        // two reads would be the compiler's choice.
        const std::size_t wanted = byte();
        const std::size_t length = std::min(wanted, rest_.size());
        std::string text(rest_.substr(0, length));
        rest_.remove_prefix(length);
        return text;
    }
    /// Whatever is left.
    std::string rest() const { return std::string(rest_); }

private:
    std::string_view rest_;
};

}  // namespace

std::optional<std::string_view> pageRunDisagreement(std::string_view bytes)
{
    Input input(bytes);
    const std::uint8_t flags = input.byte();
    const bool pageExists = flags & 1, answerYes = flags & 2, shortDisk = flags & 4, plainText = flags & 8,
               named = flags & 16;
    const std::size_t stopAt = input.byte();
    const std::size_t room = std::size_t{input.byte()} * 16;
    const std::string encoding =
        named ? std::string(ListedEncodings[input.byte() % ListedEncodings.size()]) : std::string(AutomaticEncoding);
    FieldTexts texts;
    std::string picture;
    for (const PageFieldRow& row : PageFieldTable) (row.member ? texts.*row.member : picture) = input.field();
    const model::Fields fields = reliability::modelFields(texts, picture);
    const std::string source = input.rest();

    ScriptedToolkit kit;
    ScriptedRunWindow window;
    kit.textFiles.folders.insert("/books");
    kit.textFiles.files[SourcePath] = source;
    if (pageExists) kit.textFiles.files[PagePath] = Yesterday;
    if (shortDisk) kit.textFiles.diskSpace = room;
    if (pageExists) kit.messageBox.answers.push_back(answerYes ? button_code::Yes : button_code::No);
    window.source = SourcePath;
    window.encoding = encoding;
    window.output = PagePath;
    window.plainText = plainText;
    reliability::putFields(window, fields);
    WindowRun run(window, kit.toolkit());
    kit.eventPump.onPump = [&](int pump) {
        if (static_cast<std::size_t>(pump) == stopAt) run.Command3_Click();
    };

    run.Command1_Click();

    // Which 8-bit code page a source is in is the detector's call; the model reads it as told.
    const std::string& codePage = window.reading.encoding;
    const model::Reading reading = named ? model::Reading::Named : model::Reading::Automatic;
    if (named && codePage != encoding) return "the encoding read";
    const bool modelled = !plainText || spellingShowsThePlainPage(source, window.reading);
    const std::string page = model::pageFile(fields, plainText ? model::spelledOut(source) : source, codePage, reading);
    const std::string text = model::sourceText(source, codePage, reading);
    if (window.reading.strayBytes != model::strayBytes(source, codePage, reading)) return "the stray bytes counted";
    // The length of the page plain text writes, as the run reserves it.
    const std::size_t textBytes =
        text.size() + (plainText ? plainTextGrowth({text, !readAsWindows1251(window.reading)}) : 0);
    const std::size_t passes = model::passes(text);
    const bool asked = pageExists, declined = pageExists && !answerYes;
    // The page's room is taken before the countdown: a page the disk cannot hold ends the run there.
    const PageFields inCodePage = inPageCodePage(window.fields, backgroundAttribute(fields.picture));
    const std::size_t pageBytes = pageLength(textBytes, countLineBreaks(text), inCodePage) + 2;
    const bool diskFull = !declined && shortDisk && pageBytes > room;
    const bool stopped = !declined && !diskFull && stopAt != 0 && stopAt <= passes;
    const bool written = !declined && !diskFull && (!stopped || stopAt == passes);

    std::vector<std::string> messages;
    if (asked) messages.push_back("Файл " + std::string(PagePath) + " уже существует!\r\nЗаменить его?");
    if (stopped) messages.push_back("Конвертация прервана!");
    if (diskFull) messages.push_back(std::string(errorDescription(error_number::DiskFull)) + " Error 61");
    if (kit.messageBox.calls.size() != messages.size()) return "the messages shown";
    for (std::size_t i = 0; i < messages.size(); ++i)
        if (kit.messageBox.calls[i].prompt != messages[i]) return "a message";

    const auto onDisk = kit.textFiles.files.find(PagePath);
    const bool hasPage = onDisk != kit.textFiles.files.end();
    if (written && !diskFull) {
        if (!hasPage || (modelled && onDisk->second != page)) return "the page written";
        if (onDisk->second.size() != pageBytes) return "the page's length";
    } else if (pageExists) {
        if (!hasPage || onDisk->second != Yesterday) return "the page kept";
    } else if (hasPage) {
        return "no page";
    }

    const std::size_t passesRun = declined || diskFull ? 0 : stopped ? stopAt : passes;
    if (static_cast<std::size_t>(kit.eventPump.count) != passesRun) return "the passes made";
    if (window.captions.size() != passesRun + (diskFull ? 0 : 1)) return "the captions";
    for (std::size_t i = 0; i < passesRun; ++i)
        if (window.captions[i] != "0 - " + std::to_string(passes - 1 - i)) return "the countdown";
    if (!diskFull && window.captions.back() != "Quire™") return "the idle caption";
    if (kit.beeper.count != (diskFull ? 0 : 1)) return "the beep";

    // The page's length is worked out ahead to reserve its room on the disk; it must be exact.
    if (modelled && pageBytes != page.size()) return "the page's length";

    const RunState& s = run.state();
    if (window.locked || window.stopEnabled || !s.Stopped || s.LinesLeft != 1) return "back to idle";
    if (!s.SourceText.empty() || !s.PageHtml.empty()) return "the texts freed";
    return std::nullopt;
}

}  // namespace quire::fuzz
