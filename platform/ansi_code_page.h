#pragma once
// The program's 8-bit code page, windows-1251: the window's texts on their way into the page.
// Sources take the same road through source_decoding.h.
#include <string>
#include <string_view>

namespace quire {

/// UTF-8 text in windows-1251; a character the code page cannot hold becomes "&#N;".
std::string toAnsi(std::string_view utf8);

}  // namespace quire
