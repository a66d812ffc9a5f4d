#include "platform/posix/link_following.h"

#include "platform/path_parts.h"
#include "platform/runtime_error.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace quire {
namespace {

constexpr int MostLinks = 40;  // the kernel's own limit on links in one lookup

/// True when the kernel would follow the link that lies in the folder, as protected_symlinks asks.
bool mayFollow(const struct stat& link, const struct stat& folder)
{
    constexpr mode_t Shared = S_ISVTX | S_IWOTH;
    return link.st_uid == ::geteuid() || (folder.st_mode & Shared) != Shared || link.st_uid == folder.st_uid;
}

}  // namespace

std::string followPageLinks(const std::string& path)
{
    std::string current = path;
    for (int hops = 0; hops < MostLinks; ++hops) {
        struct stat link {};
        if (::lstat(current.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return current;
        const std::string folder = folderOf(current);
        struct stat folderInfo {};
        if (::stat(folder.c_str(), &folderInfo) != 0) return current;
        if (!mayFollow(link, folderInfo)) throw RuntimeError(error_number::PermissionDenied);
        char target[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), target, sizeof target - 1);
        if (length <= 0) return current;
        std::string next(target, static_cast<std::size_t>(length));
        current = next[0] == '/' ? next : folder + "/" + next;
    }
    throw RuntimeError(error_number::PathFileAccessError);
}

}  // namespace quire
