#pragma once
// Where the page of a source goes when nobody names it: beside the source, the source's path
// with ".html" in place of its last four characters, whatever they are. Browse, a file handed
// to the window and the command line all name pages this way.
#include <string>
#include <string_view>

namespace quire {

/// The page path beside a source: its last four characters (not bytes) give way to ".html".
std::string pagePathBeside(std::string_view sourcePath);

}  // namespace quire
