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
#ifdef __AVX2__
#include <immintrin.h>
#endif

namespace quire {
namespace {

// Every character windows-1251 holds lies below U+2123 (the trade mark sign is its last).
constexpr char32_t TableEnd = 0x2123;
constexpr char32_t ReplacementCharacter = 0xFFFD;
// The longest piece one character can add: "&#1114111;".
constexpr std::size_t MostPerCharacter = 10;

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

/// The length of the run of ASCII bytes at p, looked at a block at a time; a tail shorter
/// than a block is left to the caller's byte loop.
std::size_t asciiRun(const unsigned char* p, const unsigned char* end)
{
    const unsigned char* const start = p;
#if defined(__AVX2__)
    while (end - p >= 32) {
        const __m256i chunk = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const unsigned mask = static_cast<unsigned>(_mm256_movemask_epi8(chunk));
        if (mask != 0) return static_cast<std::size_t>(p - start) + static_cast<std::size_t>(__builtin_ctz(mask));
        p += 32;
    }
#elif defined(__SSE2__)
    while (end - p >= 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(chunk));
        if (mask != 0) return static_cast<std::size_t>(p - start) + static_cast<std::size_t>(__builtin_ctz(mask));
        p += 16;
    }
#else
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        if ((word & 0x8080808080808080u) != 0) break;
        p += 8;
    }
#endif
    while (p < end && *p < 0x80) ++p;
    return static_cast<std::size_t>(p - start);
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
    : room_(std::make_unique_for_overwrite<char[]>(expected + MostPerCharacter)), size_(expected + MostPerCharacter)
{
}

char* Utf8ToCp1251::room(std::size_t count)
{
    if (size_ - used_ < count) {
        const std::size_t size = std::max(size_ * 2, used_ + count);
        auto larger = std::make_unique_for_overwrite<char[]>(size);
        std::memcpy(larger.get(), room_.get(), used_);
        room_ = std::move(larger);
        size_ = size;
    }
    return room_.get() + used_;
}

bool Utf8ToCp1251::append(std::string_view utf8, InvalidUtf8 invalid)
{
    const Cp1251Table& cp1251 = table();
    auto p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto end = p + utf8.size();
    while (p < end) {
        const std::size_t ascii = asciiRun(p, end);
        if (ascii > 0) {
            char* o = room(ascii);
            std::memcpy(o, p, ascii);
            wrote(o + ascii);
            p += ascii;
            if (p == end) break;
        }
        // Russian text is mostly runs of two-byte letters: take them in a loop of their own.
        while (end - p >= 2 && p[0] >= 0xC2 && p[0] <= 0xDF && isContinuation(p[1])) {
            char* o = room(MostPerCharacter);
            const auto code = static_cast<char32_t>((p[0] & 0x1F) << 6 | (p[1] & 0x3F));
            const unsigned char byte = cp1251.byteOf(code);
            if (byte != 0) *o++ = static_cast<char>(byte);
            else o = writeReference(o, code);
            wrote(o);
            p += 2;
        }
        if (p == end || *p < 0x80) continue;
        const Decoded decoded = decodeSequence(p, end);
        char* o = room(MostPerCharacter);
        if (decoded.length == 0) {
            if (invalid == InvalidUtf8::Stop) return false;
            wrote(writeReference(o, ReplacementCharacter));
            ++p;
            continue;
        }
        const unsigned char byte = cp1251.byteOf(decoded.code);
        if (byte != 0) *o++ = static_cast<char>(byte);
        else o = writeReference(o, decoded.code);
        wrote(o);
        p += decoded.length;
    }
    return true;
}

}  // namespace quire
