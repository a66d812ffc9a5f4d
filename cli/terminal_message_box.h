#pragma once
// The run's message box on a terminal, for one book. Each message is one line on standard
// error in the window's words, after the program's name and the source:
// "quire-press: book.txt: Файл не найден!". There is nobody to answer the overwrite
// question, so --force answers it Yes and its absence No.
#include "cli/terminal.h"
#include "platform/message_box.h"

#include <string>
#include <string_view>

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

/// Writes the message's line: its lines joined by spaces after "quire-press: SOURCE: ", a line
/// that only repeats the source left out, then the answer when there is one, and the line end.
/// It asks for no memory, so that a book that found too little can still say so.
void writeMessageLine(Terminal& terminal, std::string_view source, std::string_view prompt,
                      std::string_view answer = {});

}  // namespace quire::cli
