#pragma once
// Two ways to make a page not fit: a small tmpfs mounted in a mount namespace of this test
// process alone (it needs root and a kernel that allows it, and vanishes with the process),
// and a file-size limit on the process, which any machine allows.
#include <sys/resource.h>

#include <cstddef>
#include <string>

namespace quire::reliability {

/// A tmpfs of a few kilobytes mounted on a folder for as long as it lives.
class SmallDisk {
public:
    /// Mounts it on the folder, which must exist; mounted() tells whether that worked.
    SmallDisk(const std::string& folder, std::size_t bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    /// True when the tmpfs is in place; otherwise why not is in whyNot().
    bool mounted() const { return mounted_; }
    /// What refused the mount.
    const std::string& whyNot() const { return whyNot_; }

private:
    std::string folder_;
    bool mounted_ = false;
    std::string whyNot_;
};

/// While it lives, no file this process writes may grow past the limit: the write fails with EFBIG.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace quire::reliability
