#pragma once
// The folder a path names its file in, as the file services judge "path not found".
#include <string>

namespace quire {

/// Everything before the last "/": "." for a bare name, "/" for a name at the root.
inline std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace quire
