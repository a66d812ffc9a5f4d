#pragma once
// The program's texts are UTF-8 but count characters, not bytes, as the window's texts do.
#include <cstddef>
#include <string_view>

namespace quire {

/// Characters (code points) in a UTF-8 text; a stray continuation byte goes with the one before.
std::size_t characterCount(std::string_view text);
/// UTF-16 code units of a UTF-8 text, as a Qt text box counts its characters: a character
/// beyond U+FFFF (four bytes) counts two.
std::size_t utf16Length(std::string_view text);
/// The text without its last `count` characters; empty when it holds no more than that.
std::string_view withoutLastCharacters(std::string_view text, std::size_t count);
/// The text up to its first NUL character; all of it when it holds none.
std::string_view beforeFirstNul(std::string_view text);

}  // namespace quire
