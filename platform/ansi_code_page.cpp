#include "platform/ansi_code_page.h"

#include "platform/runtime_error.h"

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

namespace quire {
namespace {

class Utf8ToCp1251 {
public:
    Utf8ToCp1251() : cd_(iconv_open("CP1251", "UTF-8"))
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw RuntimeError(error_number::OutOfMemory);
    }
    ~Utf8ToCp1251() { iconv_close(cd_); }
    Utf8ToCp1251(const Utf8ToCp1251&) = delete;
    Utf8ToCp1251& operator=(const Utf8ToCp1251&) = delete;

    iconv_t handle() const { return cd_; }

private:
    iconv_t cd_;
};

// Length of the UTF-8 sequence at p (1 to 4), or 0 when it is not a valid one.
std::size_t sequenceLength(const unsigned char* p, const unsigned char* end)
{
    const unsigned char lead = p[0];
    std::size_t length;
    std::uint32_t min;
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) length = 2, min = 0x80;
    else if (lead >= 0xE0 && lead <= 0xEF) length = 3, min = 0x800;
    else if (lead >= 0xF0 && lead <= 0xF4) length = 4, min = 0x10000;
    else return 0;
    if (static_cast<std::size_t>(end - p) < length) return 0;
    std::uint32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        code = (code << 6) | (p[i] & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

std::uint32_t codePoint(const unsigned char* p, std::size_t length)
{
    if (length == 1) return p[0];
    std::uint32_t code = p[0] & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) code = (code << 6) | (p[i] & 0x3F);
    return code;
}

bool isValidUtf8WithNonAscii(std::string_view text)
{
    auto p = reinterpret_cast<const unsigned char*>(text.data());
    const auto end = p + text.size();
    bool nonAscii = false;
    while (p < end) {
        // Books are mostly ASCII even in Russian (spaces, digits, punctuation, markup):
        // step over such runs eight bytes at a time.
        std::uint64_t word;
        if (end - p >= 8 && (std::memcpy(&word, p, 8), (word & 0x8080808080808080u) == 0)) {
            p += 8;
            continue;
        }
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const std::size_t length = sequenceLength(p, end);
        if (length == 0) return false;
        nonAscii = true;
        p += length;
    }
    return nonAscii;
}

// Converts valid UTF-8; each character that windows-1251 lacks, and each invalid byte,
// becomes a numeric character reference so that nothing is lost or silently replaced.
std::string convert(std::string_view utf8)
{
    Utf8ToCp1251 converter;
    std::string out;
    out.reserve(utf8.size());
    char buffer[16384];
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(converter.handle(), &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
        auto p = reinterpret_cast<const unsigned char*>(in);
        const std::size_t length = sequenceLength(p, p + inLeft);
        const std::uint32_t code = length == 0 ? 0xFFFD : codePoint(p, length);
        out += "&#" + std::to_string(code) + ';';
        const std::size_t skip = length == 0 ? 1 : length;
        in += skip;
        inLeft -= skip;
    }
    return out;
}

}  // namespace

std::string toAnsi(std::string_view utf8)
{
    bool ascii = true;
    for (unsigned char c : utf8) ascii = ascii && c < 0x80;
    if (ascii) return std::string(utf8);
    return convert(utf8);
}

std::string sourceToAnsi(std::string bytes)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    const bool marked = std::string_view(bytes).substr(0, 3) == ByteOrderMark;
    const std::string_view body = marked ? std::string_view(bytes).substr(3) : std::string_view(bytes);
    if (marked || isValidUtf8WithNonAscii(body)) return convert(body);
    return bytes;
}

}  // namespace quire
