#include "cli/terminal_message_box.h"

#include "doors/door_texts.h"

#include <string_view>

namespace quire::cli {
namespace {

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
        terminal_.writeLine(messageLine(source_, prompt + " " + std::string(No)));
        return button_code::No;
    }
    terminal_.writeLine(messageLine(source_, prompt));
    return button_code::Ok;
}

std::string messageLine(const std::string& source, const std::string& prompt)
{
    std::string line = MessagePrefix + source + ":";
    std::string_view rest = prompt;
    while (true) {
        const std::size_t end = rest.find(MessageLineBreak);
        const std::string_view part = rest.substr(0, end);
        if (part != source) line.append(" ").append(part);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + MessageLineBreak.size());
    }
    return line + "\n";
}

}  // namespace quire::cli
