#pragma once
// A fresh folder of its own for each test, with the few file operations the tests need;
// removed with everything in it when the test ends.
#include <sys/types.h>

#include <string>
#include <vector>

namespace quire::reliability {

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    /// The folder's absolute path.
    const std::string& path() const { return path_; }
    /// The absolute path of an entry inside the folder.
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    /// The entries of a folder below it (or of itself), sorted, "." and ".." left out.
    std::vector<std::string> names(const std::string& folder = "") const;

private:
    std::string path_;
};

/// Writes the bytes as the whole file, creating it with the mode.
void writeFile(const std::string& path, const std::string& bytes, mode_t mode = 0644);
/// Every byte of the file; fails the test when it cannot be read.
std::string readFile(const std::string& path);

}  // namespace quire::reliability
