#pragma once
// The program's 8-bit code page, windows-1251, and the move between it and UTF-8.
#include <string>
#include <string_view>

namespace quire {

/// UTF-8 text in windows-1251; a character the code page cannot hold becomes "&#N;".
std::string toAnsi(std::string_view utf8);
/// A source file's bytes as windows-1251 text: a source that is valid UTF-8 throughout and
/// holds a non-ASCII byte or begins with a byte-order mark is re-encoded (mark dropped);
/// anything else passes untouched.
std::string sourceToAnsi(std::string bytes);

}  // namespace quire
