#pragma once
// A code page of one byte a character read straight into windows-1251, through one table of
// its 256 bytes made from glibc's own: the way its book costs little more than a windows-1251
// one, which passes untouched. Any name iconv knows gives such a table when the code page is
// one of these; a new one needs nothing here.
#include "platform/cp1251_table.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quire {

class ByteCodePage {
public:
    /// The table of the code page iconv knows by the name; none when the name is unknown or
    /// its code page is not one byte a character (a byte that begins a longer sequence, one
    /// that gives two characters or none until the next byte comes).
    static std::optional<ByteCodePage> named(std::string_view name);

    /// Puts the text, in this code page, into windows-1251 in its own buffer: a character the
    /// code page lacks becomes "&#N;", a byte the code page does not allow "&#65533;". With
    /// blocks, 32 bytes go at once where the processor has AVX2, up to the first block with a
    /// byte that becomes a reference; without, a byte at a time.
    void convertInPlace(std::string& text, bool blocks = true) const;

private:
    ByteCodePage() = default;

    /// What a byte becomes when that is one byte of windows-1251, or above 0xFF when longer.
    std::array<std::uint16_t, 256> single_{};
    /// What each byte becomes, and how long that is.
    std::array<std::array<char, LongestReference>, 256> written_{};
    std::array<std::uint8_t, 256> lengths_{};
    /// Each byte from 0x80 as one byte of windows-1251, 0 where it becomes a reference.
    std::array<unsigned char, 128> upper_{};
    /// True when the code page's bytes below 0x80 are ASCII, which blocks pass as they are.
    bool asciiStays_ = false;
};

/// True when the processor converts blocks of a code page of one byte a character (AVX2).
bool byteBlocksAvailable();

}  // namespace quire
