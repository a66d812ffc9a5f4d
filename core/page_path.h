#pragma once
// Where the page of a source goes when nobody names it: beside the source. Browse, whose
// dialog lists only ".txt" files, gives ".html" in place of the path's last four characters,
// whatever they are; a file handed over any other way (the command line, "Open with", a
// drop) has its last extension replaced, or ".html" added when its name has none. Both
// give "book.html" for "book.txt".
#include <string>
#include <string_view>

namespace quire {

/// The page path Browse proposes: the source's last four characters (not bytes) give way to ".html".
std::string pagePathBeside(std::string_view sourcePath);

/// The page path beside any other source: its name's last extension, if it has one after
/// its first character, gives way to ".html", else ".html" is added ("chapter1" gives
/// "chapter1.html", "dir.d/ab" gives "dir.d/ab.html", ".notes" gives ".notes.html").
std::string pagePathReplacingExtension(std::string_view sourcePath);

}  // namespace quire
