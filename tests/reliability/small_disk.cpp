#include "tests/reliability/small_disk.h"

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>

namespace quire::reliability {

SmallDisk::SmallDisk(const std::string& folder, std::size_t bytes) : folder_(folder)
{
    // A namespace of our own keeps the mount out of everyone else's sight, and the
    // kernel drops it when the process ends, however the test ends.
    if (::unshare(CLONE_NEWNS) != 0) {
        whyNot_ = std::string("unshare: ") + std::strerror(errno);
        return;
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        whyNot_ = std::string("making mounts private: ") + std::strerror(errno);
        return;
    }
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
        whyNot_ = std::string("mount: ") + std::strerror(errno);
        return;
    }
    mounted_ = true;
}

SmallDisk::~SmallDisk()
{
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
}

}  // namespace quire::reliability
