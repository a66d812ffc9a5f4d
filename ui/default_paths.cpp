/*
 * Joins two fixed file names to one folder, chosen by whether writable() holds.
 */
#include "ui/default_paths.h"

namespace quire {

DefaultPaths defaultPaths(const ProgramFolder& programFolder)
{
    const std::string folder = programFolder.writable() ? programFolder.path() : programFolder.documents();
    return {folder + "/input.txt", folder + "/output.html"};
}

}  // namespace quire
