/*
 * Parses a help file held wholly in memory, turning its directory into a map from name to place
 * and copying out files on request. The constructor checks the outer header and walks the
 * directory's linked listing chunks to fill the map, which the later lookups use. Reading goes
 * through a bounds-checked cursor, and a broken rule ends in the same kind of runtime error. The
 * record splitter at the end is separate: it takes the bytes of a file already copied out.
 */
#include "help/chm_archive.h"

#include <cstring>
#include <stdexcept>
#include <utility>

namespace quire::chm {
namespace {

[[noreturn]] void malformed(const std::string& what)
{
    throw std::runtime_error("not a well-formed help file: " + what);
}

/// Little-endian reads that refuse to run past the end.
class Reader {
public:
    // Keeps a reference to the bytes, so the string must outlive the reader. The start may lie
    // past the end; the first read then throws.
    Reader(const std::string& bytes, std::uint64_t at) : bytes_(bytes), at_(at) {}

    std::uint64_t number(int size)
    {
        need(static_cast<std::uint64_t>(size));
        std::uint64_t value = 0;
        // Goes from the last byte down to the first, so bytes 34 12 (hex) give 0x1234.
        for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes_[at_ + i]);
        at_ += static_cast<std::uint64_t>(size);
        return value;
    }
    /// A directory number: seven bits a byte, most significant first, the top bit set on all but the last.
    std::uint64_t encoded()
    {
        std::uint64_t value = 0;
        // Nine bytes of seven bits make 63 bits, which still fit the result. For example, 81 05
        // (hex) gives 1 * 128 + 5 = 133.
        for (int used = 0; used < 9; ++used) {
            need(1);
            const auto byte = static_cast<unsigned char>(bytes_[at_++]);
            value = (value << 7) | (byte & 0x7F);
            if (!(byte & 0x80)) return value;
        }
        malformed("directory number too long");
    }
    std::string text(std::uint64_t length)
    {
        need(length);
        std::string result = bytes_.substr(at_, length);
        at_ += length;
        return result;
    }
    std::uint64_t at() const { return at_; }

private:
    void need(std::uint64_t count) const
    {
        // Compares with what is left instead of adding to the position, since a huge length from
        // the file could wrap the sum. With 10 bytes and the position at 8, a count of 3 exceeds
        // the 2 left and throws.
        if (at_ > bytes_.size() || count > bytes_.size() - at_) malformed("truncated");
    }
    const std::string& bytes_;
    std::uint64_t at_;
};

void expectSignature(const std::string& bytes, std::uint64_t at, const char* signature)
{
    // The position is tested first because compare throws std::out_of_range, which is no
    // runtime_error, for a start past the end. A signature cut short simply compares unequal.
    if (at > bytes.size() || bytes.compare(at, std::strlen(signature), signature) != 0)
        malformed(std::string("no ") + signature + " signature");
}

}  // namespace

Archive::Archive(std::string bytes) : bytes_(std::move(bytes))
{
    expectSignature(bytes_, 0, "ITSF");
    Reader header(bytes_, 4);
    const std::uint64_t version = header.number(4);
    if (version != 3) malformed("ITSF version " + std::to_string(version));
    // Three consecutive eight-byte numbers from 0x48: directory offset, directory length and
    // content offset.
    Reader sections(bytes_, 0x48);  // the second header section is the directory
    const std::uint64_t directoryOffset = sections.number(8);
    const std::uint64_t directoryLength = sections.number(8);
    contentOffset_ = sections.number(8);
    readDirectory(directoryOffset, directoryLength);
}

void Archive::readDirectory(std::uint64_t offset, std::uint64_t length)
{
    expectSignature(bytes_, offset, "ITSP");
    Reader header(bytes_, offset + 8);
    const std::uint64_t headerLength = header.number(4);
    header.number(4);
    const std::uint64_t chunkSize = header.number(4);
    Reader chunks(bytes_, offset + 0x20);
    std::uint64_t chunk = chunks.number(4);  // the first listing chunk
    chunks.number(4);
    chunks.number(4);
    const std::uint64_t chunkCount = chunks.number(4);
    // The lower bound of 0x14 covers a chunk's signature and four numbers, and keeps the
    // subtraction in the free space check below from wrapping.
    if (chunkSize < 0x14 || headerLength + chunkCount * chunkSize > length) malformed("directory size");

    for (std::uint64_t visited = 0; chunk != 0xFFFFFFFF; ++visited) {
        // Counting visits ends a chain that loops back on itself, which the index check alone
        // would let run forever.
        if (chunk >= chunkCount || visited >= chunkCount) malformed("listing chunks out of order");
        const std::uint64_t start = offset + headerLength + chunk * chunkSize;
        expectSignature(bytes_, start, "PMGL");
        Reader listing(bytes_, start + 4);
        const std::uint64_t freeSpace = listing.number(4);
        listing.number(4);
        listing.number(4);
        const std::uint64_t next = listing.number(4);
        if (freeSpace > chunkSize - 0x14) malformed("listing chunk free space");
        // Entries fill the chunk from the front and the free space lies at its end: a 0x1000 chunk
        // with 0x100 free is read up to 0xF00.
        const std::uint64_t end = start + chunkSize - freeSpace;
        while (listing.at() < end) {
            const std::string name = listing.text(listing.encoded());
            Entry entry;
            entry.section = listing.encoded();
            entry.offset = listing.encoded();
            entry.length = listing.encoded();
            // A name listed twice keeps its last place.
            entries_[name] = entry;
        }
        chunk = next;
    }
}

std::string Archive::uncompressed(const std::string& name) const
{
    const auto found = entries_.find(name);
    if (found == entries_.end() || found->second.section != 0) malformed(name + " is not stored uncompressed");
    // Entry offsets count from the content offset, not from the file's start. Neither was checked
    // while the directory was read; the reader checks the range here.
    Reader content(bytes_, contentOffset_ + found->second.offset);
    return content.text(found->second.length);
}

std::map<std::uint16_t, std::string> systemRecords(const std::string& system)
{
    std::map<std::uint16_t, std::string> records;
    Reader reader(system, 4);  // after the version
    // Each record is a two-byte code, a two-byte length and that many bytes. Input of four bytes
    // or fewer gives an empty map, a record cut short throws, and a repeated code keeps the last
    // text.
    while (reader.at() < system.size()) {
        const auto code = static_cast<std::uint16_t>(reader.number(2));
        records[code] = reader.text(reader.number(2));
    }
    return records;
}

}  // namespace quire::chm
