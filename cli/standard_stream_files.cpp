/*
 * Routes each call by path when a file is opened and by number afterwards: the number that "-" was
 * opened under is served from memory, any other goes to the wrapped file services. Standard input
 * is read to its end before the object is built, and its text is handed out by the first read.
 * Output text gathers in one string that close sends and discard drops, so nothing reaches
 * standard output before close.
 */
#include "cli/standard_stream_files.h"

#include "cli/convert_options.h"
#include "cli/interrupt.h"
#include "cli/worker_census.h"
#include "platform/posix/descriptors.h"
#include "platform/runtime_error.h"

#include <unistd.h>

#include <cerrno>

namespace quire::cli {
namespace {

void writeOut(std::string_view bytes)
{
    if (const int error = writeAll(STDOUT_FILENO, bytes)) throw RuntimeError(errorNumberFor(error, {}));
}

}  // namespace

// The run takes the length before it reads, so the stream is read to its end first.
std::optional<StandardInput> readStandardInput()
{
    StandardInput input;
    // An interrupt gives no result at all, while any other failure is kept in the result for
    // openInput to throw, so it surfaces as a failure to open the source.
    const int error = readAll(STDIN_FILENO, input.bytes, interrupted);
    if (error == EINTR) return std::nullopt;
    if (error != 0) input.error = errorNumberFor(error, {});
    return input;
}

StandardStreamFiles::StandardStreamFiles(TextFiles& files, StandardInput input) : files_(files), input_(std::move(input)) {}

void StandardStreamFiles::openInput(int number, const std::string& path)
{
    if (path != StandardStream) {
        const SourceWait wait;  // a hung network file system may hold the open itself
        return files_.openInput(number, path);
    }
    // Thrown before the number is noted, so a failed open leaves standard input closed.
    if (input_.error != 0) throw RuntimeError(input_.error);
    inputNumber_ = number;
}

std::int64_t StandardStreamFiles::length(int number)
{
    // Since 0 marks "not open", a real file's number must not be 0, or it would be taken for
    // standard input here.
    if (number != inputNumber_) return files_.length(number);
    return static_cast<std::int64_t>(input_.bytes.size());
}

std::string StandardStreamFiles::read(int number, std::int64_t count)
{
    if (number != inputNumber_) {
        const SourceWait wait;
        return files_.read(number, count);
    }
    // Handed over whole, so that the book is not held twice.
    std::string bytes = std::move(input_.bytes);
    // A count beyond the text gives all of it, never padding; text beyond the count is dropped.
    bytes.resize(std::min(bytes.size(), static_cast<std::size_t>(count)));
    // A moved-from string has no promised content. Clearing it makes a later length 0 and a later
    // read empty, so the length has to be asked for first.
    input_.bytes.clear();
    return bytes;
}

void StandardStreamFiles::openOutput(int number, const std::string& path)
{
    if (path != StandardStream) return files_.openOutput(number, path);
    outputNumber_ = number;
}

void StandardStreamFiles::openNewOutput(int number, const std::string& path)
{
    if (path != StandardStream) return files_.openNewOutput(number, path);
    outputNumber_ = number;
}

void StandardStreamFiles::reserve(int number, std::int64_t bytes)
{
    if (number != outputNumber_) files_.reserve(number, bytes);
}

void StandardStreamFiles::write(int number, std::string_view text)
{
    if (number != outputNumber_) return files_.write(number, text);
    pendingOutput_.append(text);
}

void StandardStreamFiles::writeLine(int number, std::string_view text)
{
    if (number != outputNumber_) return files_.writeLine(number, text);
    pendingOutput_.append(text).append(CrLf);
}

void StandardStreamFiles::close(int number)
{
    if (number == inputNumber_) {
        inputNumber_ = 0;
        input_.bytes.clear();
    } else if (number == outputNumber_) {
        outputNumber_ = 0;
        // The number and the held page are reset before the write, which may throw, so a failed
        // write leaves no text behind to be sent again or mixed into the next page.
        const std::string page = std::move(pendingOutput_);
        pendingOutput_.clear();
        writeOut(page);
    } else {
        files_.close(number);
    }
}

void StandardStreamFiles::discard(int number)
{
    // Input has nothing to undo, so dropping it is the same as closing it.
    if (number == inputNumber_) return close(number);
    if (number != outputNumber_) return files_.discard(number);
    outputNumber_ = 0;
    pendingOutput_.clear();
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
