#pragma once
// The user's documents folder, as the desktop names it.
#include <string>

namespace quire {

/// The XDG documents folder (~/Documents, or whatever user-dirs.dirs names) when it exists,
/// else the home folder; UTF-8, without a trailing separator.
std::string documentsFolder();

}  // namespace quire
