/*
 * Serialises all output to one descriptor through a single mutex, so that lines and the bar never
 * interleave. A line erases the bar if one is shown and holds the lock until its last piece is
 * written; the bar returns with the next draw.
 */
#include "cli/terminal.h"

#include "platform/posix/descriptors.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

namespace quire::cli {
namespace {

// Back to the line's start, and clear it to its end.
constexpr std::string_view EraseLine = "\r\033[K";
constexpr int DefaultWidth = 80;

}  // namespace

Terminal::Terminal(int fd, const LocaleCodeSet& codeSet) : fd_(fd), codeSet_(codeSet), isTerminal_(::isatty(fd) == 1) {}

int Terminal::width() const
{
    struct winsize size {};
    if (::ioctl(fd_, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return DefaultWidth;
    return size.ws_col;
}

void Terminal::writeLine(std::string_view line)
{
    const std::string shown = codeSet_.fromUtf8(line);
    TerminalLine(*this) << shown;
}

void Terminal::drawBar(std::string_view bar)
{
    // Converted before the lock and the erase: if memory runs out here, the bar already on screen
    // stays as it was.
    const std::string shown = codeSet_.fromUtf8(bar);
    const std::lock_guard lock(mutex_);
    write(EraseLine);
    write(shown);
    barShown_ = true;
}

void Terminal::clearBar()
{
    const std::lock_guard lock(mutex_);
    eraseBar();
}

// The caller must hold the mutex; it is not recursive, so this cannot take it again.
void Terminal::eraseBar()
{
    if (!barShown_) return;
    write(EraseLine);
    barShown_ = false;
}

// Standard error has nowhere to report its own failure: what cannot be written is dropped.
void Terminal::write(std::string_view bytes)
{
    writeAll(fd_, bytes);
}

TerminalLine::TerminalLine(Terminal& terminal) : terminal_(terminal), lock_(terminal.mutex_)
{
    terminal_.eraseBar();
}

TerminalLine::~TerminalLine()
{
    // The lock is a member, released only after this body, so the last piece is still written
    // under it.
    flush();
}

TerminalLine& TerminalLine::operator<<(std::string_view piece)
{
    while (!piece.empty()) {
        // Flushes only when more text follows a full buffer, so a line of exactly PIPE_BUF bytes
        // still goes in one write.
        if (used_ == sizeof buffer_) flush();
        const std::size_t taken = std::min(piece.size(), sizeof buffer_ - used_);
        piece.copy(buffer_ + used_, taken);
        used_ += taken;
        piece.remove_prefix(taken);
    }
    return *this;
}

void TerminalLine::flush()
{
    if (used_ == 0) return;
    terminal_.write(std::string_view(buffer_, used_));
    used_ = 0;
}

}  // namespace quire::cli
