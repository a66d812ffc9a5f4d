#pragma once
// A path's folder and name, split at its last "/", as the file services and the file
// dialog judge them.
#include <string>
#include <string_view>

namespace quire {

/// Everything before the last "/": "." for a bare name, "/" for a name at the root.
inline std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

/// Everything after the last "/": the whole path when it has none.
inline std::string_view nameOf(std::string_view path)
{
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace quire
