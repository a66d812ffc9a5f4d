#pragma once
// Which help the help picture and F1 open: the compiled help beside the program where the
// desktop has an application for it, else the same help's HTML pages in the browser.
#include "platform/shell.h"

#include <string>

namespace quire {

/// The HTML contents page as the package installs it, relative to the program's folder
/// (lib/quire-press beside share/doc/quire-press under one prefix).
inline constexpr const char* HtmlHelpFromProgramFolder = "../../share/doc/quire-press/html/index.html";

/// help.chm in the program's folder when the desktop can open it, else the HTML contents page.
std::string helpDocument(Shell& shell, const std::string& programFolder);

}  // namespace quire
