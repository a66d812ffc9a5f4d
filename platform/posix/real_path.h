#pragma once
// A path with every link, "." and ".." resolved, as the kernel finds the file.
#include <string>

namespace quire {

/// The file's absolute path with its links followed; empty when the path leads nowhere.
/// No buffer bounds it: the C library allocates what the path needs.
std::string realPath(const std::string& path);

}  // namespace quire
