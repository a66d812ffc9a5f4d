#pragma once
// A named pipe that a program started by the test reads as its standard input: the test
// writes to it and closes it when it has seen what it waits for, so the program reads, and a
// book on standard input stays unfinished, exactly as long as the test chooses, however fast
// the program and the machine are.
#include "tests/support/sleeping_threads.h"
#include "tests/support/wait_until.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace quire::test_support {

class HeldInput {
public:
    /// Makes the pipe at the path and holds it open for writing.
    explicit HeldInput(std::string path) : path_(std::move(path))
    {
        if (::mkfifo(path_.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed: " + path_);
        // A reader of its own first, so that neither this open nor the program's blocks,
        // and what is written waits in the pipe until the program opens it.
        reader_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        writer_ = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
        if (reader_ < 0 || writer_ < 0) throw std::runtime_error("cannot open the pipe " + path_);
    }
    ~HeldInput()
    {
        close();
        ::close(reader_);
        ::unlink(path_.c_str());
    }
    HeldInput(const HeldInput&) = delete;
    HeldInput& operator=(const HeldInput&) = delete;

    /// The pipe's path, for a program's standard input.
    const std::string& path() const { return path_; }

    /// Puts the bytes into the pipe (at most a pipe's room, 64 KiB, before anyone reads).
    void write(const std::string& bytes)
    {
        if (::write(writer_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            throw std::runtime_error("cannot write to the pipe " + path_);
    }

    /// Waits, a minute at most, until the process has taken everything written so far (write
    /// something first) and waits for more in a read of its standard input, where a signal
    /// interrupts the read. False when it never came to that. Keep the pipe open after such a
    /// signal: an end of input that is there before the process wakes is read as the end.
    bool waitUntilAwaitedBy(std::int64_t process) const
    {
        return waitUntil([&] { return taken() && asleepReadingStandardInput(process); });
    }

    /// Ends the input: the program reads to its end.
    void close()
    {
        if (writer_ >= 0) ::close(writer_);
        writer_ = -1;
    }

private:
    bool taken() const
    {
        int waiting = 0;
        return ::ioctl(writer_, FIONREAD, &waiting) == 0 && waiting == 0;
    }
    std::string path_;
    int reader_ = -1;
    int writer_ = -1;
};

}  // namespace quire::test_support
