#include "platform/utf8_to_cp1251.h"

#include "platform/runtime_error.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace quire {
namespace {

// Every character windows-1251 holds lies below U+2123 (the trade mark sign is its last).
constexpr char32_t TableEnd = 0x2123;
constexpr char32_t ReplacementCharacter = 0xFFFD;
// The most one step of the conversion writes: a block of 16 ASCII bytes, or the longest
// reference, "&#1114111;".
constexpr std::size_t Slack = 16;

/// windows-1251's byte for each code point below TableEnd, 0 where the code page has none
/// (U+0000 itself is ASCII and never looked up). Made from glibc's own table of the code
/// page, read back one byte at a time, so it cannot drift from what iconv decodes; glibc's
/// encoder agrees with it everywhere but the tag characters, which it silently drops.
class Cp1251Table {
public:
    Cp1251Table()
    {
        iconv_t cd = iconv_open("UTF-32LE", "CP1251");
        if (cd == reinterpret_cast<iconv_t>(-1)) throw RuntimeError(error_number::OutOfMemory);
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            char in = static_cast<char>(byte);
            char* inPtr = &in;
            std::size_t inLeft = 1;
            char32_t code = 0;
            char* outPtr = reinterpret_cast<char*>(&code);
            std::size_t outLeft = sizeof code;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1) && code < TableEnd)
                bytes_[code] = static_cast<unsigned char>(byte);
        }
        iconv_close(cd);
    }
    /// The code point's byte; 0 when the code page lacks it.
    unsigned char byteOf(char32_t code) const { return code < TableEnd ? bytes_[code] : 0; }
    /// The same for a code point of a two-byte sequence, below U+0800.
    unsigned char byteOfTwoByte(unsigned code) const { return bytes_[code & 0x7FF]; }

private:
    std::array<unsigned char, TableEnd> bytes_{};
};

const Cp1251Table& table()
{
    static const Cp1251Table made;
    return made;
}

/// Writes "&#N;" at out and returns its end.
char* writeReference(char* out, char32_t code)
{
    char digits[8];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + code % 10);
        code /= 10;
    } while (code != 0);
    *out++ = '&';
    *out++ = '#';
    while (count > 0) *out++ = digits[--count];
    *out++ = ';';
    return out;
}

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

/// The code point of the multi-byte sequence at p and its length; length 0 when the
/// sequence is not valid UTF-8 (overlong, a surrogate, beyond U+10FFFF, cut short).
struct Decoded {
    char32_t code;
    std::size_t length;
};

Decoded decodeSequence(const unsigned char* p, const unsigned char* end)
{
    const unsigned char lead = p[0];
    const std::ptrdiff_t left = end - p;
    if (lead >= 0xC2 && lead <= 0xDF) {
        if (left < 2 || !isContinuation(p[1])) return {0, 0};
        return {static_cast<char32_t>((lead & 0x1F) << 6 | (p[1] & 0x3F)), 2};
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3 || !isContinuation(p[1]) || !isContinuation(p[2])) return {0, 0};
        const auto code = static_cast<char32_t>((lead & 0x0F) << 12 | (p[1] & 0x3F) << 6 | (p[2] & 0x3F));
        if (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF)) return {0, 0};
        return {code, 3};
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4 || !isContinuation(p[1]) || !isContinuation(p[2]) || !isContinuation(p[3])) return {0, 0};
        const auto code =
            static_cast<char32_t>((lead & 0x07) << 18 | (p[1] & 0x3F) << 12 | (p[2] & 0x3F) << 6 | (p[3] & 0x3F));
        if (code < 0x10000 || code > 0x10FFFF) return {0, 0};
        return {code, 4};
    }
    return {0, 0};
}

}  // namespace

Utf8ToCp1251::Utf8ToCp1251(std::size_t expected)
    : room_(std::make_unique_for_overwrite<char[]>(expected + Slack)), size_(expected + Slack)
{
}

char* Utf8ToCp1251::grow(char* written)
{
    used_ = static_cast<std::size_t>(written - room_.get());
    const std::size_t size = std::max(size_ * 2, used_ + 2 * Slack);
    auto larger = std::make_unique_for_overwrite<char[]>(size);
    std::memcpy(larger.get(), room_.get(), used_);
    room_ = std::move(larger);
    size_ = size;
    return room_.get() + used_;
}

bool Utf8ToCp1251::append(std::string_view utf8, InvalidUtf8 invalid)
{
    const Cp1251Table& cp1251 = table();
    auto p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto end = p + utf8.size();
    char* o = room_.get() + used_;
    // Every step below writes at most Slack bytes; room is checked once a step. The limit
    // is kept here, since a write through o may alias the members as far as the compiler knows.
    char* limit = room_.get() + size_ - Slack;
    const auto roomFor = [&] {
        if (o > limit) {
            o = grow(o);
            limit = room_.get() + size_ - Slack;
        }
    };
    bool valid = true;
    while (p < end) {
        roomFor();
        // Books are mostly ASCII even in Russian (spaces, digits, punctuation, markup): a
        // block is copied whole, and the ASCII bytes before the first other one are kept.
#if defined(__SSE2__)
        if (end - p >= 16) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o), block);
            const auto high = static_cast<unsigned>(_mm_movemask_epi8(block));
            const std::size_t ascii = high == 0 ? 16 : static_cast<std::size_t>(__builtin_ctz(high));
            o += ascii;
            p += ascii;
            if (high == 0) continue;
        }
#else
        if (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            if ((word & 0x8080808080808080u) == 0) {
                std::memcpy(o, p, 8);
                o += 8;
                p += 8;
                continue;
            }
        }
#endif
        while (p < end && *p < 0x80) *o++ = static_cast<char>(*p++);
        // A word of Russian is a run of two-byte letters: they are taken in a loop of their own.
        while (end - p >= 2) {
            const unsigned lead = p[0], next = p[1];
            if (lead - 0xC2u > 0xDFu - 0xC2u || !isContinuation(static_cast<unsigned char>(next))) break;
            roomFor();
            const unsigned char byte = cp1251.byteOfTwoByte((lead & 0x1F) << 6 | (next & 0x3F));
            if (byte != 0) *o++ = static_cast<char>(byte);
            else o = writeReference(o, (lead & 0x1F) << 6 | (next & 0x3F));
            p += 2;
        }
        if (p == end || *p < 0x80) continue;
        roomFor();
        const Decoded decoded = decodeSequence(p, end);
        if (decoded.length == 0) {
            if (invalid == InvalidUtf8::Stop) {
                valid = false;
                break;
            }
            o = writeReference(o, ReplacementCharacter);
            ++p;
            continue;
        }
        const unsigned char byte = cp1251.byteOf(decoded.code);
        if (byte != 0) *o++ = static_cast<char>(byte);
        else o = writeReference(o, decoded.code);
        p += decoded.length;
    }
    used_ = static_cast<std::size_t>(o - room_.get());
    return valid;
}

}  // namespace quire
