// Fuzzes the conversion run end to end: random fields and a random source go through GO,
// with the overwrite answer, a Stop at some pass and a short disk drawn from the input too,
// and every outcome is held against the independent model of the page, the page's length
// worked out ahead included.
//
// Input layout: flags (bit 0: a page exists already, bit 1: the answer to replacing it is
// Yes, bit 2: the disk is short), the pass at which Stop is pressed (0: never), the disk's
// room in units of 16 bytes, then the page fields each as a length byte and that many bytes,
// in the order of the page field table (author, title, face, the three sizes, the two
// colours, background picture, indent), and the rest of the input is the source file.
#include "core/design_fields.h"
#include "core/line_breaks.h"
#include "core/page_format.h"
#include "core/window_run.h"
#include "tests/reliability/page_model.h"
#include "tests/reliability/scripted_window_fields.h"
#include "tests/support/scripted/scripted_toolkit.h"
#include "tests/support/scripted_run_window.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace quire;

constexpr const char* SourcePath = "/books/input.txt";
constexpr const char* PagePath = "/books/output.html";
constexpr const char* Yesterday = "the page that was there";

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}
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
        const std::size_t length = std::min<std::size_t>(byte(), rest_.size());
        std::string text(rest_.substr(0, length));
        rest_.remove_prefix(length);
        return text;
    }
    /// Whatever is left.
    std::string rest() const { return std::string(rest_); }

private:
    std::string_view rest_;
};

/// Stops the fuzzer with the disagreement, which libFuzzer then keeps as a crash input.
[[noreturn]] void fault(const char* what)
{
    std::fprintf(stderr, "the run disagrees with the model: %s\n", what);
    std::abort();
}

/// A fault unless it holds.
void require(bool holds, const char* what)
{
    if (!holds) fault(what);
}

/// The passes a run makes over the text: one for each line end (an LF, with or without a CR
/// before it) and one for the last segment.
std::size_t passesOf(const std::string& text)
{
    std::size_t lineEnds = 0;
    for (char c : text) lineEnds += c == '\n';
    return lineEnds + 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    const std::uint8_t flags = input.byte();
    const bool pageExists = flags & 1, answerYes = flags & 2, shortDisk = flags & 4;
    const std::size_t stopAt = input.byte();
    const std::size_t room = std::size_t{input.byte()} * 16;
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
    window.output = PagePath;
    reliability::putFields(window, fields);
    WindowRun run(window, kit.toolkit());
    kit.eventPump.onPump = [&](int pump) {
        if (static_cast<std::size_t>(pump) == stopAt) run.Command3_Click();
    };

    run.Command1_Click();

    const std::string page = model::pageFile(fields, source);
    const std::size_t passes = passesOf(model::sourceText(source));
    const bool asked = pageExists, declined = pageExists && !answerYes;
    // The page's room is taken before the countdown: a page the disk cannot hold ends the run there.
    const bool diskFull = !declined && shortDisk && page.size() > room;
    const bool stopped = !declined && !diskFull && stopAt != 0 && stopAt <= passes;
    const bool written = !declined && !diskFull && (!stopped || stopAt == passes);

    std::vector<std::string> messages;
    if (asked) messages.push_back("Файл " + std::string(PagePath) + " уже существует!\r\nЗаменить его?");
    if (stopped) messages.push_back("Конвертация прервана!");
    if (diskFull) messages.push_back(errorDescription(error_number::DiskFull) + " Error 61");
    require(kit.messageBox.calls.size() == messages.size(), "the messages shown");
    for (std::size_t i = 0; i < messages.size(); ++i) require(kit.messageBox.calls[i].prompt == messages[i], "a message");

    const auto onDisk = kit.textFiles.files.find(PagePath);
    if (written && !diskFull) {
        require(onDisk != kit.textFiles.files.end() && onDisk->second == page, "the page written");
    } else if (pageExists) {
        require(onDisk != kit.textFiles.files.end() && onDisk->second == Yesterday, "the page kept");
    } else {
        require(onDisk == kit.textFiles.files.end(), "no page");
    }

    const std::size_t passesRun = declined || diskFull ? 0 : stopped ? stopAt : passes;
    require(static_cast<std::size_t>(kit.eventPump.count) == passesRun, "the passes made");
    require(window.captions.size() == passesRun + (diskFull ? 0 : 1), "the captions");
    for (std::size_t i = 0; i < passesRun; ++i)
        require(window.captions[i] == "0 - " + std::to_string(passes - 1 - i), "the countdown");
    if (!diskFull) require(window.captions.back() == "Quire™", "the idle caption");
    require(kit.beeper.count == (diskFull ? 0 : 1), "the beep");

    // The page's length is worked out ahead to reserve its room on the disk; it must be exact.
    const std::string text = model::sourceText(source);
    const PageFields inCodePage = inPageCodePage(window.fields, backgroundAttribute(fields.picture));
    require(pageLength(text.size(), countLineBreaks(text), inCodePage) + 2 == page.size(), "the page's length");

    const RunState& s = run.state();
    require(!window.locked && !window.stopEnabled && s.Stopped && s.LinesLeft == 1, "back to idle");
    require(s.SourceText.empty() && s.PageHtml.empty(), "the texts freed");
    return 0;
}
