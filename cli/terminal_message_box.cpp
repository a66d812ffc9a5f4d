#include "cli/terminal_message_box.h"

#include "core/conversion_run.h"
#include "doors/door_texts.h"
#include "doors/terminal_name.h"

#include <algorithm>
#include <string_view>

namespace quire::cli {
namespace {

void replace(std::string& text, std::string_view piece, std::string_view by)
{
    const std::size_t at = text.find(piece);
    if (at != std::string::npos) text.replace(at, piece.size(), by);
}

// A name shown otherwise than its bytes holds a control character, or bytes of a code set
// other than UTF-8, which the program's own words never hold: only a name can match it.
// The longest first, so that a name inside another is not quoted half way.
std::string withNamesQuoted(std::string part, std::vector<std::string> names)
{
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (const std::string& name : names) {
        const std::string quoted = terminalName(name);
        if (quoted == name) continue;
        for (std::size_t at = part.find(name); at != std::string::npos; at = part.find(name, at + quoted.size()))
            part.replace(at, name.size(), quoted);
    }
    // A name the box was not told of still reaches the terminal only quoted.
    return holdsControlCharacter(part) ? terminalName(part) : part;
}

/// Hands each line of the prompt to take, but a line that only repeats the source; asks for
/// no memory of its own.
template <typename Take>
void forEachLineShown(std::string_view prompt, std::string_view source, Take take)
{
    while (true) {
        const std::size_t end = prompt.find(MessageLineBreak);
        const std::string_view part = prompt.substr(0, end);
        if (part != source) take(part);
        if (end == std::string_view::npos) return;
        prompt.remove_prefix(end + MessageLineBreak.size());
    }
}

}  // namespace

std::string keptPageStatement(const std::string& question)
{
    std::string statement = question;
    replace(statement, run_text::PageExists, " уже существует: не заменён (заменить: --force)");
    replace(statement, run_text::LinkedPage, "; это ссылка, --force заменит файл ");
    return statement;
}

TerminalMessageBox::TerminalMessageBox(Terminal& terminal, std::string source, std::vector<std::string> names,
                                       bool replacePages)
    : terminal_(terminal), source_(std::move(source)), names_(std::move(names)), replacePages_(replacePages)
{
}

int TerminalMessageBox::show(const std::string& prompt, int style, const std::string&)
{
    if (style == message_style::WarningYesNo) {
        if (replacePages_) return button_code::Yes;
        say(messageLine(source_, keptPageStatement(prompt), names_));
        return button_code::No;
    }
    say(messageLine(source_, prompt, names_));
    return button_code::Ok;
}

void TerminalMessageBox::say(std::string line)
{
    if (holding_) {
        held_.push_back(std::move(line));
        return;
    }
    terminal_.writeLine(line);
}

void TerminalMessageBox::writeHeldLines()
{
    holding_ = false;
    for (const std::string& line : held_) terminal_.writeLine(line);
    held_.clear();
}

std::string messageLine(const std::string& source, const std::string& prompt, const std::vector<std::string>& names)
{
    std::vector<std::string> all = names;
    all.push_back(source);
    std::string line = MessagePrefix + terminalName(source) + ":";
    forEachLineShown(prompt, source,
                     [&](std::string_view part) { line.append(" ").append(withNamesQuoted(std::string(part), all)); });
    return line + "\n";
}

void writeMessageLine(Terminal& terminal, std::string_view source, std::string_view prompt)
{
    TerminalLine line(terminal);
    // Byte by byte, a control character as "?": quoting the name would take memory.
    const auto writeName = [&](std::string_view name) {
        for (std::size_t at = 0; at < name.size(); ++at) {
            const std::size_t control = controlCharacterAt(name, at);
            line << (control != 0 ? std::string_view("?") : name.substr(at, 1));
            at += control != 0 ? control - 1 : 0;
        }
    };
    line << MessagePrefix;
    writeName(source);
    line << ":";
    forEachLineShown(prompt, source, [&](std::string_view part) { line << " " << part; });
    line << "\n";
}

}  // namespace quire::cli
