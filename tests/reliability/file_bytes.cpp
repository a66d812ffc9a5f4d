/*
 * Thin wrappers over POSIX calls that share no state and differ in how they report a path they
 * cannot open: writing throws, reading records a test failure and returns an empty string, listing
 * returns an empty list.
 */
#include "tests/reliability/file_bytes.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace quire::reliability {

void writeFile(const std::string& path, const std::string& bytes, mode_t mode)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) throw std::runtime_error("cannot create " + path);
    std::size_t done = 0;
    // One write may take fewer bytes than offered, so each pass resumes at done; empty input skips
    // the loop and leaves an empty file.
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written <= 0) {
            ::close(fd);
            throw std::runtime_error("cannot write " + path);
        }
        done += static_cast<std::size_t>(written);
    }
    ::fchmod(fd, mode);  // the umask had its say at creation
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
    // Appending by count keeps zero bytes in the text.
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<std::size_t>(got));
    ::close(fd);
    return bytes;
}

std::vector<std::string> entriesIn(const std::string& folder)
{
    std::vector<std::string> found;
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return found;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") found.push_back(name);
    }
    ::closedir(dir);
    // readdir promises no order; sorting lets tests compare with a literal list.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace quire::reliability
