#pragma once
// The run's message box on a terminal, for one book. Each message is one line on standard
// error in the window's words, after the program's name and the source:
// "quire-press: book.txt: Файл не найден!". There is nobody to answer the overwrite
// question, so --force answers it Yes and its absence No, which the line states as done, with
// the option that would have replaced the page. A name that holds a control character is
// quoted wherever it stands in the line (doors/terminal_name.h).
#include "cli/terminal.h"
#include "platform/message_box.h"

#include <string>
#include <string_view>
#include <vector>

namespace quire::cli {

class TerminalMessageBox : public MessageBox {
public:
    /// The names are the other paths the book's messages may hold: its page, where it leads.
    TerminalMessageBox(Terminal& terminal, std::string source, std::vector<std::string> names, bool replacePages);
    int show(const std::string& prompt, int style, const std::string& title) override;
    /// Keeps the lines from now on instead of writing them.
    void holdLines() { holding_ = true; }
    /// Writes the lines kept, and the next ones straight away.
    void writeHeldLines();

private:
    void say(std::string line);
    Terminal& terminal_;
    std::string source_;
    std::vector<std::string> names_;
    bool replacePages_;
    bool holding_ = false;
    std::vector<std::string> held_;
};

/// The overwrite question as the terminal that answered it No states it: "Файл a.html уже
/// существует: не заменён (заменить: --force)", and through a link the file --force replaces.
std::string keptPageStatement(const std::string& question);

/// The message's line: its lines joined by spaces after "quire-press: SOURCE: ", a line that
/// only repeats the source left out, the line end included; the source and the names quoted
/// where they hold a control character, and a line that still holds one quoted whole.
std::string messageLine(const std::string& source, const std::string& prompt,
                        const std::vector<std::string>& names = {});

/// Writes the message's line as messageLine makes it, but asking for no memory, for a book
/// that found too little: the source's control characters show as "?", the names in the
/// message stand as they are, and the line is not recoded.
void writeMessageLine(Terminal& terminal, std::string_view source, std::string_view prompt);

}  // namespace quire::cli
