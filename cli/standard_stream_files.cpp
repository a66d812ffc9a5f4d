#include "cli/standard_stream_files.h"

#include "cli/convert_options.h"
#include "cli/interrupt.h"
#include "platform/posix/posix_text_files.h"
#include "platform/runtime_error.h"

#include <unistd.h>

#include <cerrno>

namespace quire::cli {
namespace {

// The run takes the length before it reads, so a stream is read to its end when opened.
// A Ctrl-C while a terminal or a pipe holds the read back gives up on the book.
std::string readToEnd(int fd)
{
    std::string bytes;
    char buffer[1 << 16];
    while (true) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got > 0) {
            bytes.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0) {
            return bytes;
        } else if (errno != EINTR || interrupted()) {
            throw RuntimeError(errorNumberFor(errno == EINTR ? EIO : errno, {}));
        }
    }
}

void writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) throw RuntimeError(errorNumberFor(errno, {}));
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace

StandardStreamFiles::StandardStreamFiles(TextFiles& files) : files_(files) {}

void StandardStreamFiles::openInput(int number, const std::string& path)
{
    if (path != StandardStream) return files_.openInput(number, path);
    input_ = readToEnd(STDIN_FILENO);
    inputNumber_ = number;
}

std::int64_t StandardStreamFiles::length(int number)
{
    if (number != inputNumber_) return files_.length(number);
    return static_cast<std::int64_t>(input_.size());
}

std::string StandardStreamFiles::read(int number, std::int64_t count)
{
    if (number != inputNumber_) return files_.read(number, count);
    // Handed over whole, so that the book is not held twice.
    std::string bytes = std::move(input_);
    bytes.resize(std::min(bytes.size(), static_cast<std::size_t>(count)));
    input_.clear();
    return bytes;
}

void StandardStreamFiles::openOutput(int number, const std::string& path)
{
    pageOpened_ = true;
    if (path != StandardStream) return files_.openOutput(number, path);
    outputNumber_ = number;
}

void StandardStreamFiles::writeLine(int number, std::string_view text)
{
    if (number != outputNumber_) return files_.writeLine(number, text);
    writeAll(STDOUT_FILENO, text);
    writeAll(STDOUT_FILENO, "\r\n");
}

void StandardStreamFiles::close(int number)
{
    if (number == inputNumber_) {
        inputNumber_ = 0;
        input_.clear();
    } else if (number == outputNumber_) {
        outputNumber_ = 0;
    } else {
        files_.close(number);
    }
}

bool StandardStreamFiles::exists(const std::string& path)
{
    return path != StandardStream && files_.exists(path);
}

}  // namespace quire::cli
