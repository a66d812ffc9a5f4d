/*
 * Fills both directions of the windows-1251 mapping in one pass over a converter: code point to
 * byte, and byte to UTF-8. The shared table is built once and then only read. Characters outside
 * it can be written as decimal references.
 */
#include "platform/cp1251_table.h"

#include "platform/byte_alone.h"
#include "platform/posix/descriptors.h"

#include <iconv.h>

namespace quire {

Cp1251Table::Cp1251Table()
{
    // Opening loads glibc's table, a file: a process out of descriptors fails here.
    const iconv_t cd = openKnownConverter("UTF-32LE", "CP1251");
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        const ByteAlone alone = decodeByteAlone(cd, static_cast<unsigned char>(byte));
        if (alone.kind == ByteAlone::Character && alone.code < Cp1251TableEnd) {
            bytes_[alone.code] = static_cast<unsigned char>(byte);
            rememberUtf8(static_cast<unsigned char>(byte), alone.code);
        }
    }
    // ASCII is entered only for the way back: bytes_ stays 0 below 0x80, so byteOf('A') gives 0.
    for (char32_t ascii = 0; ascii < 0x80; ++ascii) rememberUtf8(static_cast<unsigned char>(ascii), ascii);
    iconv_close(cd);
}

void Cp1251Table::rememberUtf8(unsigned char byte, char32_t code)
{
    char* out = utf8_[byte].data();
    if (code < 0x80) out[0] = static_cast<char>(code), utf8Lengths_[byte] = 1;
    else if (code < 0x800) {
        out[0] = static_cast<char>(0xC0 | code >> 6);
        out[1] = static_cast<char>(0x80 | (code & 0x3F));
        utf8Lengths_[byte] = 2;
    } else {
        // Three bytes are enough, as codes stay below Cp1251TableEnd: U+20AC becomes E2 82 AC.
        out[0] = static_cast<char>(0xE0 | code >> 12);
        out[1] = static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out[2] = static_cast<char>(0x80 | (code & 0x3F));
        utf8Lengths_[byte] = 3;
    }
}

const Cp1251Table& cp1251Table()
{
    static const Cp1251Table made;
    return made;
}

char* writeReference(char* out, char32_t code)
{
    // Digits come out lowest first and are written in reverse: 8364 is stored as 4, 6, 3, 8.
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

}  // namespace quire
