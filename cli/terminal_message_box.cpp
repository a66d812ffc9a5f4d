#include "cli/terminal_message_box.h"

#include "core/conversion_run.h"

#include <string_view>

namespace quire::cli {
namespace {

constexpr std::string_view LineBreak = "\r\n";

void replace(std::string& text, std::string_view piece, std::string_view by)
{
    const std::size_t at = text.find(piece);
    if (at != std::string::npos) text.replace(at, piece.size(), by);
}

}  // namespace

std::string keptPageStatement(const std::string& question)
{
    std::string statement = question;
    replace(statement, run_text::PageExists, " уже существует: не заменён (заменить: --force)");
    replace(statement, run_text::LinkedPage, "; это ссылка, --force заменит файл ");
    return statement;
}

TerminalMessageBox::TerminalMessageBox(Terminal& terminal, std::string source, bool replacePages)
    : terminal_(terminal), source_(std::move(source)), replacePages_(replacePages)
{
}

int TerminalMessageBox::show(const std::string& prompt, int style, const std::string&)
{
    if (style == message_style::WarningYesNo) {
        if (replacePages_) return button_code::Yes;
        terminal_.writeLine(messageLine(source_, keptPageStatement(prompt)));
        return button_code::No;
    }
    terminal_.writeLine(messageLine(source_, prompt));
    return button_code::Ok;
}

std::string messageLine(const std::string& source, const std::string& prompt)
{
    std::string line = "quire-press: " + source + ":";
    std::string_view rest = prompt;
    while (true) {
        const std::size_t end = rest.find(LineBreak);
        const std::string_view part = rest.substr(0, end);
        if (part != source) line.append(" ").append(part);
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + LineBreak.size());
    }
    return line + "\n";
}

}  // namespace quire::cli
