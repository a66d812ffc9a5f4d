#pragma once
// A file's name on its way to the terminal. A name is bytes the user's files chose: one that
// holds a control character would, written as it is, retitle the terminal, recolour it or
// move its cursor over the lines above. Every name either door prints goes through here.
#include "doors/locale_code_set.h"

#include <string>
#include <string_view>

namespace quire {

/// The name, in UTF-8 for the terminal's writes: as it is when it holds no control character;
/// otherwise quoted as a shell reads it back, as `ls --quoting-style=shell-escape` does:
/// $'book\033[31m.txt'. A name is bytes in the locale's code set: outside UTF-8 each of its
/// characters is read in the code set, and a byte the code set has no character for is
/// quoted too, since the terminal could not show it.
std::string terminalName(std::string_view name, const LocaleCodeSet& codeSet = environmentCodeSet());

/// The bytes of the control character (C0, DEL, or C1 written in UTF-8) that begins at that
/// byte of the text; 0 for none.
std::size_t controlCharacterAt(std::string_view text, std::size_t at);

/// True when the text holds a control character: C0, DEL, or C1 written in UTF-8.
bool holdsControlCharacter(std::string_view text);

}  // namespace quire
