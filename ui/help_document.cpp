/*
 * Turns the program's folder into one help path, asking the desktop first.
 */
#include "ui/help_document.h"

#include <filesystem>

namespace quire {

std::string helpDocument(Shell& shell, const std::string& programFolder)
{
    const std::string compiled = programFolder + "/help.chm";
    std::string viewer;
    if (shell.FindExecutableA(compiled, "", viewer) > 32) return compiled;
    // From /usr/lib/quire-press this gives /usr/share/doc/quire-press/html/index.html.
    return (std::filesystem::path(programFolder) / HtmlHelpFromProgramFolder).lexically_normal().string();
}

}  // namespace quire
