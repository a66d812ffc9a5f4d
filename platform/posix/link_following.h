#pragma once
// Which file a path leads to. Every link on the way, the folders' as well as the last name's,
// is followed by hand, one name at a time from a folder held open, so that the page can be
// written beside its real file and no name can be swapped for a link between the look and
// the use; a link is followed only where the kernel's fs.protected_symlinks would follow it,
// whatever that switch says on this machine, so that a link planted in a shared folder
// cannot aim a read or a write elsewhere.
#include <string>

namespace quire {

/// A path's last name and the folder it lies in, that folder held open (by O_PATH).
class FollowedPath {
public:
    FollowedPath() = default;
    ~FollowedPath();
    FollowedPath(FollowedPath&& other) noexcept;
    FollowedPath& operator=(FollowedPath&& other) noexcept;
    FollowedPath(const FollowedPath&) = delete;
    FollowedPath& operator=(const FollowedPath&) = delete;

    int folder() const { return folder_; }
    /// The last name in the folder: no link, or nothing there (yet); "", "." or ".." as given.
    const std::string& name() const { return name_; }
    /// The whole path with its links followed, for messages; the path as given when it had none.
    const std::string& path() const { return path_; }
    /// True when the path's own last name was a link.
    bool lastWasLink() const { return lastWasLink_; }

private:
    friend FollowedPath followLinks(const std::string& path);
    int folder_ = -1;
    std::string name_;
    std::string path_;
    bool lastWasLink_ = false;
};

/// Follows the path's links. In a world-writable sticky folder only a link owned by this user
/// or by the folder's owner is followed; any other raises 70, and 75 is raised after 40
/// links. A folder on the way that is not there, or not a folder, raises 76.
FollowedPath followLinks(const std::string& path);

}  // namespace quire
