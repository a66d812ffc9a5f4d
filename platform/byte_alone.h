#pragma once
// What one byte of an 8-bit code page decodes to on its own, asked of iconv: the code
// page's tables are read back from glibc's a byte at a time, so that they cannot drift from
// what iconv decodes.
#include <iconv.h>

namespace quire {

/// What one byte alone decodes to.
struct ByteAlone {
    enum { Character, Invalid, NotAlone } kind;
    char32_t code = 0;
};

/// Decodes the byte alone through cd, a converter into UTF-32LE, from a fresh shift state.
ByteAlone decodeByteAlone(iconv_t cd, unsigned char byte);

}  // namespace quire
