#pragma once
// Text files by number, one byte a character; failures raise RuntimeError.
#include <cstdint>
#include <string>
#include <string_view>

namespace quire {

/// What ends a line of a text file, the page's lines among them: CR LF.
inline constexpr std::string_view CrLf = "\r\n";

class TextFiles {
public:
    virtual ~TextFiles() = default;
    /// Opens an existing file for reading under the number.
    virtual void openInput(int number, const std::string& path) = 0;
    /// Length in bytes of the file open under the number.
    virtual std::int64_t length(int number) = 0;
    /// Reads the file open for input to its end; count, its length, is read in one piece first.
    virtual std::string read(int number, std::int64_t count) = 0;
    /// Opens a page for writing; the file at the path is replaced only when close succeeds.
    virtual void openOutput(int number, const std::string& path) = 0;
    /// Opens a page that must be new: a file at the path, there already or appearing before
    /// close, is kept and the write raises 58.
    virtual void openNewOutput(int number, const std::string& path) = 0;
    /// Makes room for a page of that many bytes in the output open under the number before a
    /// byte of it is written: a page that the disk or the file-size limit cannot take fails here.
    virtual void reserve(int number, std::int64_t bytes) = 0;
    /// Writes the text as it stands, no line end added.
    virtual void write(int number, std::string_view text) = 0;
    /// Writes the text followed by CR LF.
    virtual void writeLine(int number, std::string_view text) = 0;
    /// Closes the number (an output is committed here); a number that is not open is left alone.
    virtual void close(int number) = 0;
    /// Closes the number without committing: an output is dropped and the page stays as it was.
    virtual void discard(int number) = 0;
    /// True when the path names an existing entry that is not a folder, hidden files included.
    virtual bool exists(const std::string& path) = 0;
    /// True when both paths name one existing file (the same device and inode), links followed.
    virtual bool sameFile(const std::string& first, const std::string& second) = 0;
    /// The file that a page written to the path replaces when the path is a symbolic link to
    /// it, empty when the path is no link; a link that may not be followed raises 70. Files
    /// that know no links have none to tell.
    virtual std::string linkTarget(const std::string& /*path*/) { return {}; }
};

}  // namespace quire
