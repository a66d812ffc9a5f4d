#include "platform/byte_alone.h"

#include <cerrno>
#include <cstddef>

namespace quire {

ByteAlone decodeByteAlone(iconv_t cd, unsigned char byte)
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
    // waiting for its accent, a shift into another set).
    if (outLeft != 0) return {ByteAlone::NotAlone};
    return {ByteAlone::Character, code};
}

}  // namespace quire
