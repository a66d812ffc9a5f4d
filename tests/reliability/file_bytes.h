#pragma once
// The few file operations the suite needs beyond its temporary folder: files with a chosen
// mode, every byte of a file, and what a folder holds.
#include <sys/types.h>

#include <string>
#include <vector>

namespace quire::reliability {

/// Writes the bytes as the whole file, creating it with the mode.
void writeFile(const std::string& path, const std::string& bytes, mode_t mode = 0644);
/// Every byte of the file; fails the test when it cannot be read.
std::string readFile(const std::string& path);
/// The names in the folder, sorted, hidden ones included, "." and ".." left out.
std::vector<std::string> entriesIn(const std::string& folder);

}  // namespace quire::reliability
