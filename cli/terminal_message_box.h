#pragma once
// The run's message box on a terminal, for one book. Each message is one line on standard
// error in the window's words, after the program's name and the source:
// "quire-press: book.txt: Файл не найден!". There is nobody to answer the overwrite
// question, so --force answers it Yes and its absence No, which the line states as done, with
// the option that would have replaced the page.
#include "cli/terminal.h"
#include "platform/message_box.h"

#include <string>

namespace quire::cli {

class TerminalMessageBox : public MessageBox {
public:
    TerminalMessageBox(Terminal& terminal, std::string source, bool replacePages);
    int show(const std::string& prompt, int style, const std::string& title) override;

private:
    Terminal& terminal_;
    std::string source_;
    bool replacePages_;
};

/// The overwrite question as the terminal that answered it No states it: "Файл a.html уже
/// существует: не заменён (заменить: --force)", and through a link the file --force replaces.
std::string keptPageStatement(const std::string& question);

/// The message's line: its lines joined by spaces after "quire-press: SOURCE: ", a line that
/// only repeats the source left out, the line end included.
std::string messageLine(const std::string& source, const std::string& prompt);

}  // namespace quire::cli
