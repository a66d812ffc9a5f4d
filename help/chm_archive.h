#pragma once
// Reads a compiled HTML help file back: its directory of names and the files it stores
// uncompressed. The compressed pages themselves stay unread; their names and sizes are enough
// to tell that the help holds them.
#include <cstdint>
#include <map>
#include <string>

namespace quire::chm {

/// One name in the directory.
struct Entry {
    std::uint64_t section = 0;  ///< 0 uncompressed, 1 compressed
    std::uint64_t offset = 0;   ///< within its section's content
    std::uint64_t length = 0;   ///< bytes when uncompressed
};

class Archive {
public:
    /// Takes the file's bytes; throws std::runtime_error when they are no well-formed help file.
    explicit Archive(std::string bytes);
    /// Every name, "/index.html", "/#SYSTEM" and the like, with its place.
    const std::map<std::string, Entry>& entries() const { return entries_; }
    /// The bytes of a file kept in the uncompressed section; throws when it is not there.
    std::string uncompressed(const std::string& name) const;

private:
    void readDirectory(std::uint64_t offset, std::uint64_t length);

    std::string bytes_;
    std::uint64_t contentOffset_ = 0;
    std::map<std::string, Entry> entries_;
};

/// The #SYSTEM file's records by code: 2 the first page, 3 the title, 4 the language and flags.
std::map<std::uint16_t, std::string> systemRecords(const std::string& system);

}  // namespace quire::chm
