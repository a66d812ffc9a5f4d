/*
 * Walks a path one name at a time while the folder reached so far is held open by an O_PATH
 * descriptor, so a name is looked up from that descriptor and not from the path's start. The names
 * wait in a queue: a folder replaces the one held, a link's target is split and put back at the
 * queue's front, and the last name ends the walk. The result owns the folder's descriptor and
 * hands it on by move, so a throw halfway still closes it.
 */
#include "platform/posix/link_following.h"

#include "platform/posix/descriptors.h"
#include "platform/runtime_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <deque>
#include <utility>

namespace quire {
namespace {

constexpr int MostLinks = 40;  // the kernel's own limit on links in one lookup

/// True when the kernel would follow the link that lies in the folder, as protected_symlinks asks.
bool mayFollow(const struct stat& link, const struct stat& folder)
{
    constexpr mode_t Shared = S_ISVTX | S_IWOTH;
    // Both bits must be set to restrict a link: in a 1777 folder the owner is checked, in a 0755
    // or 0777 one the link is followed.
    return link.st_uid == ::geteuid() || (folder.st_mode & Shared) != Shared || link.st_uid == folder.st_uid;
}

/// The path's names in order; the last is the one after the last "/", empty when it ends there.
std::deque<std::string> namesOf(const std::string& path)
{
    std::deque<std::string> names;
    std::size_t from = 0;
    // "a//b" gives "a", "", "b"; the walk skips the empty name.
    for (std::size_t slash; (slash = path.find('/', from)) != std::string::npos; from = slash + 1)
        names.push_back(path.substr(from, slash - from));
    names.push_back(path.substr(from));
    return names;
}

[[noreturn]] void raiseOnTheWay(int errnoValue)
{
    // With no path to look at, errorNumberFor would turn ENOENT into FileNotFound, though here a
    // folder is what is missing.
    if (errnoValue == ENOENT || errnoValue == ENOTDIR) throw RuntimeError(error_number::PathNotFound);
    throw RuntimeError(errorNumberFor(errnoValue, {}));
}

}  // namespace

FollowedPath::~FollowedPath()
{
    if (folder_ >= 0) ::close(folder_);
}

// The source is left with -1, so its destructor does not close the descriptor taken over.
FollowedPath::FollowedPath(FollowedPath&& other) noexcept
    : folder_(std::exchange(other.folder_, -1)), name_(std::move(other.name_)), path_(std::move(other.path_)),
      lastWasLink_(other.lastWasLink_)
{
}

FollowedPath& FollowedPath::operator=(FollowedPath&& other) noexcept
{
    if (this != &other) {
        if (folder_ >= 0) ::close(folder_);
        folder_ = std::exchange(other.folder_, -1);
        name_ = std::move(other.name_);
        path_ = std::move(other.path_);
        lastWasLink_ = other.lastWasLink_;
    }
    return *this;
}

FollowedPath followLinks(const std::string& path)
{
    FollowedPath found;
    const auto openRoot = [&](bool absolute) {
        const int root = ::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (root < 0) raiseOnTheWay(errno);
        if (found.folder_ >= 0) ::close(found.folder_);
        found.folder_ = root;
    };
    const bool absolute = !path.empty() && path[0] == '/';
    openRoot(absolute);
    std::string walked = absolute ? "" : ".";  // the folder held, by folders that are no links
    std::deque<std::string> names = namesOf(absolute ? path.substr(1) : path);
    bool followedAny = false;
    const auto finish = [&](std::string name) {
        // Built before name is moved from on the next line.
        found.path_ = followedAny ? (walked.empty() ? "/" : walked + "/") + name : path;
        found.name_ = std::move(name);
        // The move is needed: found is captured by reference and cannot be copied.
        return std::move(found);
    };
    for (int links = 0;;) {
        const bool last = names.size() == 1;
        std::string name = std::move(names.front());
        names.pop_front();
        const bool here = name.empty() || name == ".";
        if (last && (here || name == "..")) return finish(std::move(name));
        if (here) continue;
        if (name == "..") {
            const int up = ::openat(found.folder_, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (up < 0) raiseOnTheWay(errno);
            ::close(found.folder_);
            found.folder_ = up;
            // Appended, not shortened: "./a" becomes "./a/..", which names the same folder.
            walked += "/..";
            continue;
        }
        // The name is opened as itself, a link included, and judged by what was opened: what
        // is looked at is what is used, whatever is renamed in the folder meanwhile.
        const int entry = ::openat(found.folder_, name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
        // A missing last name is a result, not a failure, so a caller can create it in the held
        // folder.
        if (entry < 0 && last && errno == ENOENT) return finish(std::move(name));
        if (entry < 0) raiseOnTheWay(errno);
        struct stat info {};
        if (::fstat(entry, &info) != 0) {
            // Saved first, since close may change errno.
            const int error = errno;
            ::close(entry);
            raiseOnTheWay(error);
        }
        if (S_ISLNK(info.st_mode)) {
            struct stat folder {};
            const bool allowed = ::fstat(found.folder_, &folder) == 0 && mayFollow(info, folder);
            char target[PATH_MAX];
            // The empty name reads the link already opened by entry, not whatever bears its name
            // now.
            const ssize_t length = allowed ? ::readlinkat(entry, "", target, sizeof target) : 0;
            ::close(entry);
            if (!allowed) throw RuntimeError(error_number::PermissionDenied);
            // The 40th link is still followed, the 41st raises. An empty target is refused here
            // too, before next[0] is read.
            if (length <= 0 || ++links > MostLinks) throw RuntimeError(error_number::PathFileAccessError);
            const std::string next(target, static_cast<std::size_t>(length));
            const bool fromRoot = next[0] == '/';
            std::deque<std::string> more = namesOf(fromRoot ? next.substr(1) : next);
            // With "l/c" and l leading to "x/y", the queue becomes x, y, c. A relative target
            // starts from the folder still held, the link's own.
            names.insert(names.begin(), more.begin(), more.end());
            if (fromRoot) {
                openRoot(true);
                walked.clear();
            }
            followedAny = true;
            if (last) found.lastWasLink_ = true;
            continue;
        }
        if (last) {
            ::close(entry);
            return finish(std::move(name));
        }
        if (!S_ISDIR(info.st_mode)) {
            ::close(entry);
            throw RuntimeError(error_number::PathNotFound);
        }
        ::close(found.folder_);
        // The descriptor now belongs to found, so entry is not closed on this path.
        found.folder_ = entry;
        walked += "/" + name;
    }
}

}  // namespace quire
