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

struct Utf8Check {
    bool valid = true;      ///< every byte belongs to a valid UTF-8 sequence
    bool nonAscii = false;  ///< at least one of them is not ASCII
};

Utf8Check checkUtf8(std::string_view text)
{
    auto p = reinterpret_cast<const unsigned char*>(text.data());
    const auto end = p + text.size();
    Utf8Check check;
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
        if (length == 0) return {false, check.nonAscii};
        check.nonAscii = true;
        p += length;
    }
    return check;
}

// Converts the valid UTF-8 from the offset on and writes it over the text from its start;
// each character that windows-1251 lacks, and each invalid byte, becomes a numeric character
// reference so that nothing is lost or silently replaced. A windows-1251 byte never takes
// more room than the sequence it stands for, so the output stays behind the input and a
// source is never held twice; only a reference can outgrow its character, and from the
// first one that would overtake the input, the rest goes beside the text.
std::string convertInPlace(std::string text, std::size_t offset)
{
    Utf8ToCp1251 converter;
    char* const start = text.data();
    char* in = start + offset;
    std::size_t inLeft = text.size() - offset;
    std::size_t written = 0;
    std::string overtaken;
    const auto put = [&](const char* bytes, std::size_t count) {
        if (overtaken.empty() && written + count <= static_cast<std::size_t>(in - start)) {
            std::memcpy(start + written, bytes, count);
            written += count;
        } else {
            overtaken.append(bytes, count);
        }
    };
    char buffer[16384];
    while (inLeft > 0) {
        char* outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t result = iconv(converter.handle(), &in, &inLeft, &outPtr, &outLeft);
        put(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (result != static_cast<std::size_t>(-1) || errno == E2BIG) continue;
        auto p = reinterpret_cast<const unsigned char*>(in);
        const std::size_t length = sequenceLength(p, p + inLeft);
        const std::uint32_t code = length == 0 ? 0xFFFD : codePoint(p, length);
        const std::size_t skip = length == 0 ? 1 : length;
        in += skip;
        inLeft -= skip;
        const std::string reference = "&#" + std::to_string(code) + ';';
        put(reference.data(), reference.size());
    }
    text.resize(written);
    text += overtaken;
    return text;
}

}  // namespace

std::string toAnsi(std::string_view utf8)
{
    bool ascii = true;
    for (unsigned char c : utf8) ascii = ascii && c < 0x80;
    if (ascii) return std::string(utf8);
    return convertInPlace(std::string(utf8), 0);
}

std::string sourceToAnsi(std::string bytes)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    const bool marked = std::string_view(bytes).substr(0, 3) == ByteOrderMark;
    const std::string_view body = marked ? std::string_view(bytes).substr(3) : std::string_view(bytes);
    // A mark in front of a body that is not UTF-8 (a windows-1251 book saved behind one)
    // says nothing about the body: the bytes pass, mark and all.
    const Utf8Check check = checkUtf8(body);
    if (check.valid && (marked || check.nonAscii))
        return convertInPlace(std::move(bytes), marked ? ByteOrderMark.size() : 0);
    return bytes;
}

}  // namespace quire
