#pragma once
// One UTF-8 sequence read as the conversion into windows-1251 reads it, for that conversion,
// for the count that tells damaged UTF-8 from 8-bit text, for the detector's look at valid
// UTF-8 and for the bytes of a path shown as a Qt text.
#include <cstddef>

namespace quire {

inline bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

/// The code point of the multi-byte sequence at p and its length; length 0 when the
/// sequence is not valid UTF-8 (overlong, a surrogate, beyond U+10FFFF, cut short).
struct Utf8Sequence {
    char32_t code;
    std::size_t length;
};

/// How many bytes make the sequence a byte leads, 2 to 4; 0 for a byte that leads none
/// (ASCII, a continuation, C0, C1, F5 and above).
inline std::size_t utf8SequenceLength(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

inline Utf8Sequence decodeUtf8Sequence(const unsigned char* p, const unsigned char* end)
{
    const unsigned char lead = p[0];
    const std::ptrdiff_t left = end - p;
    switch (utf8SequenceLength(lead)) {
    case 2:
        if (left < 2 || !isContinuation(p[1])) return {0, 0};
        return {static_cast<char32_t>((lead & 0x1F) << 6 | (p[1] & 0x3F)), 2};
    case 3: {
        if (left < 3 || !isContinuation(p[1]) || !isContinuation(p[2])) return {0, 0};
        const auto code = static_cast<char32_t>((lead & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F));
        if (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF)) return {0, 0};
        return {code, 3};
    }
    case 4: {
        if (left < 4 || !isContinuation(p[1]) || !isContinuation(p[2]) || !isContinuation(p[3])) return {0, 0};
        const auto code =
            static_cast<char32_t>((lead & 0x07) << 18 | (p[1] & 0x3F) << 12 | (p[2] & 0x3F) << 6 | (p[3] & 0x3F));
        if (code < 0x10000 || code > 0x10FFFF) return {0, 0};
        return {code, 4};
    }
    }
    return {0, 0};
}

}  // namespace quire
