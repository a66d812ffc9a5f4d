#include "platform/byte_code_page.h"

#include "platform/cp1251_table.h"

#include <iconv.h>

#include <cerrno>
#include <cstring>

namespace quire {
namespace {

/// What one byte alone decodes to.
struct ByteAlone {
    enum { Character, Invalid, NotAlone } kind;
    char32_t code = 0;
};

ByteAlone decodeAlone(iconv_t cd, unsigned char byte)
{
    char in = static_cast<char>(byte);
    char* inPtr = &in;
    std::size_t inLeft = 1;
    char32_t code = 0;
    char* outPtr = reinterpret_cast<char*>(&code);
    std::size_t outLeft = sizeof code;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1))
        return {errno == EILSEQ ? ByteAlone::Invalid : ByteAlone::NotAlone};
    // A byte taken without a character written is held for what follows (a base letter
    // waiting for its accent, a shift into another set): such a code page is no table.
    if (outLeft != 0) return {ByteAlone::NotAlone};
    return {ByteAlone::Character, code};
}

}  // namespace

std::optional<ByteCodePage> ByteCodePage::named(std::string_view name)
{
    const iconv_t cd = iconv_open("UTF-32LE", std::string(name).c_str());
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    const Cp1251Table& cp1251 = cp1251Table();
    ByteCodePage page;
    for (unsigned byte = 0; byte < 256; ++byte) {
        const ByteAlone alone = decodeAlone(cd, static_cast<unsigned char>(byte));
        if (alone.kind == ByteAlone::NotAlone) {
            iconv_close(cd);
            return std::nullopt;
        }
        const char32_t code = alone.kind == ByteAlone::Invalid ? ReplacementCharacter : alone.code;
        const unsigned char inCp1251 = code < 0x80 ? static_cast<unsigned char>(code) : cp1251.byteOf(code);
        char* const written = page.written_[byte].data();
        if (code < 0x80 || inCp1251 != 0) {
            written[0] = static_cast<char>(inCp1251);
            page.lengths_[byte] = 1;
            page.single_[byte] = inCp1251;
        } else {
            page.lengths_[byte] = static_cast<std::uint8_t>(writeReference(written, code) - written);
            page.single_[byte] = 0x100;
        }
    }
    iconv_close(cd);
    return page;
}

void ByteCodePage::convertInPlace(std::string& text) const
{
    auto* const bytes = reinterpret_cast<unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t at = 0;
    // Up to the first byte that becomes a reference, each becomes one byte where it stands.
    for (; at < size; ++at) {
        const std::uint16_t single = single_[bytes[at]];
        if (single > 0xFF) break;
        bytes[at] = static_cast<unsigned char>(single);
    }
    if (at == size) return;
    // The rest grows: its length is counted, and it is written from its end, so that nothing
    // is overwritten before it is read.
    std::size_t grown = size;
    for (std::size_t i = at; i < size; ++i) grown += lengths_[bytes[i]] - 1u;
    text.resize(grown);
    char* const out = text.data();
    std::size_t end = grown;
    for (std::size_t i = size; i-- > at;) {
        const unsigned char byte = static_cast<unsigned char>(out[i]);
        end -= lengths_[byte];
        std::memcpy(out + end, written_[byte].data(), lengths_[byte]);
    }
}

}  // namespace quire
