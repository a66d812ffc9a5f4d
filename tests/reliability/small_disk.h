#pragma once
// A disk too small for the page: a tmpfs mounted in a mount namespace of this test process
// alone. It needs root and a kernel that allows it, and it vanishes with the process; where
// it cannot be had, a file-size limit on the process (tests/support) stands in.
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

}  // namespace quire::reliability
