#pragma once
// Standard error as the books of a batch share it: whole lines from any thread, never
// mixed, and the progress bar's one line drawn in place below them. The program's texts are
// UTF-8; the terminal gets them in its locale's code set.
#include "doors/locale_code_set.h"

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
    void write(std::string_view bytes);
    void eraseBar();
    int fd_;
    const LocaleCodeSet& codeSet_;
    bool isTerminal_;
    bool barShown_ = false;
    std::mutex mutex_;
};

}  // namespace quire::cli
