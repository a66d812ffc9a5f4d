#pragma once
// A terminal for the command line's tests whose standard error is kept in memory.
#include "cli/terminal.h"

#include <sys/mman.h>
#include <unistd.h>

#include <string>

namespace quire::test_support {

class MemoryTerminal {
public:
    MemoryTerminal() = default;
    ~MemoryTerminal() { ::close(fd_); }
    MemoryTerminal(const MemoryTerminal&) = delete;
    MemoryTerminal& operator=(const MemoryTerminal&) = delete;

    /// Everything written so far.
    std::string written() const
    {
        std::string text;
        char buffer[4096];
        for (ssize_t got; (got = ::pread(fd_, buffer, sizeof buffer, static_cast<off_t>(text.size()))) > 0;)
            text.append(buffer, static_cast<std::size_t>(got));
        return text;
    }

private:
    int fd_ = ::memfd_create("standard-error", MFD_CLOEXEC);

public:
    cli::Terminal terminal{fd_};
};

}  // namespace quire::test_support
