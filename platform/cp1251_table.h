#pragma once
// windows-1251 as the page's conversions know it: the code page's byte for each character it
// holds, and the numeric character reference, "&#N;", that stands for any other.
#include <array>
#include <cstddef>
#include <string_view>

namespace quire {

// Every character windows-1251 holds lies below U+2123 (the trade mark sign is its last).
inline constexpr char32_t Cp1251TableEnd = 0x2123;
inline constexpr char32_t ReplacementCharacter = 0xFFFD;
/// The longest reference, "&#1114111;".
inline constexpr std::size_t LongestReference = 10;

/// windows-1251's byte for each code point below Cp1251TableEnd, 0 where the code page has none
/// (U+0000 itself is ASCII and never looked up). Made from glibc's own table of the code
/// page, read back one byte at a time, so it cannot drift from what iconv decodes; glibc's
/// encoder agrees with it everywhere but the tag characters, which it silently drops.
class Cp1251Table {
public:
    Cp1251Table();
    /// The code point's byte; 0 when the code page lacks it.
    unsigned char byteOf(char32_t code) const { return code < Cp1251TableEnd ? bytes_[code] : 0; }
    /// The same for a code point of a two-byte sequence, below U+0800.
    unsigned char byteOfTwoByte(unsigned code) const { return bytes_[code & 0x7FF]; }
    /// The UTF-8 a byte of the code page came from; only bytes the table gives are asked for.
    std::string_view utf8Of(unsigned char byte) const { return {utf8_[byte].data(), utf8Lengths_[byte]}; }

private:
    /// Keeps the UTF-8 of each code point the code page holds, for the way back.
    void rememberUtf8(unsigned char byte, char32_t code);

    std::array<unsigned char, Cp1251TableEnd> bytes_{};
    std::array<std::array<char, 3>, 256> utf8_{};
    std::array<unsigned char, 256> utf8Lengths_{};
};

/// The one table, made at first use.
const Cp1251Table& cp1251Table();

/// Writes "&#N;" at out and returns its end.
char* writeReference(char* out, char32_t code);

}  // namespace quire
