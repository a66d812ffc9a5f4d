#include "cli/standard_stream_files.h"

#include "cli/convert_options.h"
#include "cli/interrupt.h"
#include "platform/posix/posix_text_files.h"
#include "platform/runtime_error.h"

#include <unistd.h>

#include <cerrno>
#include <functional>

namespace quire::cli {
namespace {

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

// The run takes the length before it reads, so the stream is read to its end first.
std::optional<StandardInput> readStandardInput()
{
    StandardInput input;
    char buffer[1 << 16];
    while (true) {
        const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (got > 0) {
            input.bytes.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0) {
            return input;
        } else if (errno != EINTR) {
            input.error = errorNumberFor(errno, {});
            return input;
        } else if (interrupted()) {
            return std::nullopt;
        }
    }
}

StandardStreamFiles::StandardStreamFiles(TextFiles& files, StandardInput input) : files_(files), input_(std::move(input)) {}

void StandardStreamFiles::openInput(int number, const std::string& path)
{
    if (path != StandardStream) return files_.openInput(number, path);
    if (input_.error != 0) throw RuntimeError(input_.error);
    inputNumber_ = number;
}

std::int64_t StandardStreamFiles::length(int number)
{
    if (number != inputNumber_) return files_.length(number);
    return static_cast<std::int64_t>(input_.bytes.size());
}

std::string StandardStreamFiles::read(int number, std::int64_t count)
{
    if (number != inputNumber_) return files_.read(number, count);
    // Handed over whole, so that the book is not held twice.
    std::string bytes = std::move(input_.bytes);
    bytes.resize(std::min(bytes.size(), static_cast<std::size_t>(count)));
    input_.bytes.clear();
    return bytes;
}

void StandardStreamFiles::openOutput(int number, const std::string& path)
{
    pageOpened_ = true;
    if (path != StandardStream) return files_.openOutput(number, path);
    outputNumber_ = number;
}

void StandardStreamFiles::openNewOutput(int number, const std::string& path)
{
    pageOpened_ = true;
    if (path == StandardStream) {
        outputNumber_ = number;
        return;
    }
    noteAppearedPage([&] { files_.openNewOutput(number, path); });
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
        input_.bytes.clear();
    } else if (number == outputNumber_) {
        outputNumber_ = 0;
    } else {
        noteAppearedPage([&] { files_.close(number); });
    }
}

void StandardStreamFiles::noteAppearedPage(const std::function<void()>& step)
{
    try {
        step();
    } catch (const RuntimeError& error) {
        pageAppeared_ = error.number() == error_number::FileAlreadyExists;
        throw;
    }
}

bool StandardStreamFiles::exists(const std::string& path)
{
    return path != StandardStream && files_.exists(path);
}

bool StandardStreamFiles::sameFile(const std::string& first, const std::string& second)
{
    return first != StandardStream && second != StandardStream && files_.sameFile(first, second);
}

}  // namespace quire::cli
