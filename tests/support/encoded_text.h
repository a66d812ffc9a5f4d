#pragma once
// UTF-8 text in another encoding, for the tests that hand a program a book, a name or an
// argument as a user of that encoding would have them.
#include <iconv.h>

#include <stdexcept>
#include <string>

namespace quire::test_support {

/// UTF-8 text in another encoding, as glibc's iconv writes it (a //TRANSLIT suffix lets it
/// stand in for what the encoding lacks); throws when it cannot write the whole text.
inline std::string encoded(const std::string& utf8, const char* encoding)
{
    const iconv_t cd = iconv_open(encoding, "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::invalid_argument(encoding);
    std::string out(utf8.size() * 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size(), outLeft = out.size();
    char* outPtr = out.data();
    const std::size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (result == static_cast<std::size_t>(-1)) throw std::invalid_argument(std::string("not all in ") + encoding);
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace quire::test_support
