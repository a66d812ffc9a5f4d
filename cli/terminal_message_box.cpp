#include "cli/terminal_message_box.h"

#include <string_view>

namespace quire::cli {
namespace {

constexpr std::string_view LineBreak = "\r\n";
/// The No the terminal answers the overwrite question with, as the window's button says it.
constexpr std::string_view No = "Нет";

}  // namespace

TerminalMessageBox::TerminalMessageBox(Terminal& terminal, std::string source, bool replacePages)
    : terminal_(terminal), source_(std::move(source)), replacePages_(replacePages)
{
}

int TerminalMessageBox::show(const std::string& prompt, int style, const std::string&)
{
    if (style == message_style::WarningYesNo) {
        if (replacePages_) return button_code::Yes;
        writeMessageLine(terminal_, source_, prompt, No);
        return button_code::No;
    }
    writeMessageLine(terminal_, source_, prompt);
    return button_code::Ok;
}

void writeMessageLine(Terminal& terminal, std::string_view source, std::string_view prompt, std::string_view answer)
{
    TerminalLine line(terminal);
    line << "quire-press: " << source << ":";
    while (true) {
        const std::size_t end = prompt.find(LineBreak);
        const std::string_view part = prompt.substr(0, end);
        if (part != source) line << " " << part;
        if (end == std::string_view::npos) break;
        prompt.remove_prefix(end + LineBreak.size());
    }
    if (!answer.empty()) line << " " << answer;
    line << "\n";
}

}  // namespace quire::cli
