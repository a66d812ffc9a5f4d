/*
 * Gives each test a private folder on disk and plain POSIX helpers to fill, list and read it. The
 * constructor makes the folder and the destructor removes it with its contents, so paths taken
 * from it are good only while the object lives. Setup errors throw, while a file that cannot be
 * opened for reading is recorded as a test failure.
 */
#include "tests/reliability/scratch_folder.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace quire::reliability {

ScratchFolder::ScratchFolder()
{
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkdtemp replaces the X's in this very string, so afterwards
    // it holds the real name.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/quire-reliability-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder: " + pattern);
    // Links in the base path are resolved, so the stored path is absolute and free of them.
    path_ = std::filesystem::canonical(pattern).string();
}

ScratchFolder::~ScratchFolder()
{
    // The error_code form reports a failed removal without throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> ScratchFolder::names(const std::string& folder) const
{
    std::vector<std::string> found;
    DIR* dir = ::opendir((folder.empty() ? path_ : *this / folder).c_str());
    if (dir == nullptr) return found;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") found.push_back(name);
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end());
    return found;
}

void writeFile(const std::string& path, const std::string& bytes, mode_t mode)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) throw std::runtime_error("cannot create " + path);
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes, so the loop resumes at the first byte not yet
        // written.
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written <= 0) {
            ::close(fd);
            throw std::runtime_error("cannot write " + path);
        }
        done += static_cast<std::size_t>(written);
    }
    ::fchmod(fd, mode);
    ::close(fd);
}

std::string readFile(const std::string& path)
{
    std::string bytes;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        ADD_FAILURE() << "cannot open " << path;
        return bytes;
    }
    char buffer[1 << 16];
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(got));
    ::close(fd);
    return bytes;
}

}  // namespace quire::reliability
