#pragma once
// A file's name on its way to the terminal. A name is bytes the user's files chose: one that
// holds a control character would, written as it is, retitle the terminal, recolour it or
// move its cursor over the lines above. Every name the command line prints goes through here.
#include <string>
#include <string_view>

namespace quire::cli {

/// The name as it is when it holds no control character; otherwise quoted as a shell reads it
/// back, as `ls --quoting-style=shell-escape` does: $'book\033[31m.txt'.
std::string terminalName(std::string_view name);

/// True when the text holds a control character: C0, DEL, or C1 written in UTF-8.
bool holdsControlCharacter(std::string_view text);

}  // namespace quire::cli
