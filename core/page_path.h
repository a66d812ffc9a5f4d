#pragma once
// Where the page of a source goes when nobody names it: beside the source, the name's last
// extension replaced by ".html". Every way a source reaches the window (Browse, the command
// line, "Open with", a drop) and the command line's own pages take this one rule, so that
// "book.txt" gives "book.html" whichever way it came.
#include <string>
#include <string_view>

namespace quire {

/// The page path beside a source: its name's last extension, if it has one after its first
/// character, gives way to ".html", else ".html" is added ("chapter1" gives
/// "chapter1.html", "dir.d/ab" gives "dir.d/ab.html", ".notes" gives ".notes.html").
std::string pagePathReplacingExtension(std::string_view sourcePath);

}  // namespace quire
