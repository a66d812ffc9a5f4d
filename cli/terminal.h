#pragma once
// Standard error as the books of a batch share it: whole lines from any thread, never
// mixed, and the progress bar's one line drawn in place below them. The program's texts are
// UTF-8; the terminal gets them in its locale's code set.
#include "doors/locale_code_set.h"

#include <climits>
#include <cstddef>
#include <mutex>
#include <string_view>

namespace quire::cli {

class Terminal {
public:
    /// The terminal on this descriptor (standard error), in the code set.
    explicit Terminal(int fd, const LocaleCodeSet& codeSet = environmentCodeSet());
    /// True when the descriptor is a terminal, where a progress bar can be drawn.
    bool isTerminal() const { return isTerminal_; }
    /// Columns of the terminal; 80 when it does not say.
    int width() const;
    /// Writes a line (its line end included), clearing the bar first; the next draw puts it back.
    void writeLine(std::string_view line);
    /// Draws the bar's line in place of the one drawn before.
    void drawBar(std::string_view bar);
    /// Takes the bar away.
    void clearBar();

private:
    friend class TerminalLine;
    void write(std::string_view bytes);
    void eraseBar();
    int fd_;
    const LocaleCodeSet& codeSet_;
    bool isTerminal_;
    bool barShown_ = false;
    std::mutex mutex_;
};

/// One line for the terminal, written as it is gathered from pieces through a buffer of fixed
/// size, so that telling of a book that found too little memory asks for none. While it is
/// gathered no other line is written; a line that fits the buffer goes in one write, which a
/// pipe keeps whole among other writers' lines.
class TerminalLine {
public:
    explicit TerminalLine(Terminal& terminal);
    /// Writes what is still gathered.
    ~TerminalLine();
    TerminalLine(const TerminalLine&) = delete;
    TerminalLine& operator=(const TerminalLine&) = delete;

    TerminalLine& operator<<(std::string_view piece);

private:
    void flush();
    Terminal& terminal_;
    std::lock_guard<std::mutex> lock_;
    char buffer_[PIPE_BUF];
    std::size_t used_ = 0;
};

}  // namespace quire::cli
