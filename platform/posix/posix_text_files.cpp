#include "platform/posix/posix_text_files.h"

#include "platform/large_buffer.h"
#include "platform/path_parts.h"
#include "platform/posix/descriptors.h"
#include "platform/posix/link_following.h"
#include "platform/posix/real_path.h"
#include "platform/posix/temporary_names.h"
#include "platform/runtime_error.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <string>
#include <utility>

namespace quire {
namespace {

// A page of a hundred megabytes takes the disk a good part of a second. Each piece is sent
// to the disk as soon as it is in the cache, while the next one is copied, so that the sync
// that ends the page waits for little more than the last piece.
constexpr std::size_t WritePiece = 8u << 20;

[[noreturn]] void raise(int errnoValue, const std::string& path)
{
    throw RuntimeError(errorNumberFor(errnoValue, path));
}

// umask can only be read by setting it: two threads doing so at once could leave it at 0.
mode_t currentUmask()
{
    static std::mutex reading;
    const std::lock_guard lock(reading);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The page's folder, held open so that every later step names files relative to it: the
// temporary name then never makes a path longer than the page's own. A folder the user may
// search but not list is held as it was found, and is then not synced.
int openFolder(const FollowedPath& page)
{
    const int fd = ::openat(page.folder(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) return fd;
    if (errno == EACCES) {
        if (const int held = ::fcntl(page.folder(), F_DUPFD_CLOEXEC, 0); held >= 0) return held;
    }
    raise(errno, page.path());
}

/// True when a rename in the folder can put a new file in the page's place: the folder
/// takes new names, lets its names go (append-only folders do not), and, when sticky, lets
/// this user replace the page.
bool renameCanReplace(int folder, const struct stat& page)
{
    if (::faccessat(folder, ".", W_OK, AT_EACCESS) != 0) return false;
    int flags = 0;
    if (::ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0 && (flags & (FS_APPEND_FL | FS_IMMUTABLE_FL))) return false;
    struct stat info {};
    if (::fstat(folder, &info) != 0) return false;
    const uid_t user = ::geteuid();
    return !(info.st_mode & S_ISVTX) || user == 0 || user == page.st_uid || user == info.st_uid;
}

/// Gives an unnamed file a name in the folder; false with errno set when that fails.
bool linkUnnamed(int fd, int folder, const std::string& name)
{
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), folder, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    if (errno != ENOENT) return false;
    return ::linkat(fd, "", folder, name.c_str(), AT_EMPTY_PATH) == 0;  // no /proc
}

/// Makes room for a page of that many bytes before a byte of the old one is overwritten: a
/// page the file-size limit or the disk cannot take fails here, with the old page whole.
void reserveRoom(int fd, off_t bytes)
{
    rlimit limit {};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        static_cast<rlim_t>(bytes) > limit.rlim_cur)
        throw RuntimeError(error_number::DiskFull);
    if (bytes > 0 && ::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, bytes) != 0 && errno != EOPNOTSUPP && errno != ENOSYS)
        raise(errno, {});
}

/// An unnamed file to build an in-place page in: in the page's folder where it takes one,
/// else in the temporary folder, else in memory, since such a folder often takes no new files.
int openStaging(int folder)
{
    int fd = ::openat(folder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    const char* temporary = std::getenv("TMPDIR");
    fd = ::open(temporary && *temporary ? temporary : "/tmp", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0) return fd;
    fd = ::memfd_create("quire-page", MFD_CLOEXEC);
    if (fd < 0) raise(errno, {});
    return fd;
}

/// The file the path names, links followed, looked up relative to its folder like a write,
/// so that a path longer than the system takes whole is judged as the write will find it;
/// false when there is no such file, and any other failure raised.
bool statRelative(const std::string& path, struct stat& info)
{
    const int folder = ::open(folderOf(path).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return false;
        raise(errno, path);
    }
    const std::string name(nameOf(path));
    const int found = ::fstatat(folder, name.empty() ? "." : name.c_str(), &info, 0);
    const int error = errno;
    ::close(folder);
    if (found == 0) return true;
    if (error == ENOENT || error == ENOTDIR) return false;
    raise(error, path);
}

}  // namespace

PosixTextFiles::~PosixTextFiles()
{
    for (auto& [number, file] : open_) {
        if (!file.output) {
            ::close(file.fd);
            continue;
        }
        drop(file);
        ::close(file.folder);
    }
}

PosixTextFiles::Open& PosixTextFiles::opened(int number)
{
    const auto it = open_.find(number);
    if (it == open_.end()) throw RuntimeError(error_number::BadFileName);
    return it->second;
}

void PosixTextFiles::openInput(int number, const std::string& path)
{
    if (open_.count(number)) throw RuntimeError(error_number::FileAlreadyOpen);
    if (path.empty()) throw RuntimeError(error_number::BadFileName);
    // Non-blocking, so that a named pipe cannot hang the window in open(); only a regular
    // file is read, and its reads block again.
    // A link planted in a shared folder must not hand the run another user's file.
    const FollowedPath source = followLinks(path);
    const std::string& name = source.name().empty() ? std::string(".") : source.name();
    const int fd = ::openat(source.folder(), name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) raise(errno, path);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || ::fcntl(fd, F_SETFL, 0) != 0) {
        ::close(fd);
        throw RuntimeError(error_number::PathFileAccessError);
    }
    Open file;
    file.fd = fd;
    open_[number] = std::move(file);
}

std::int64_t PosixTextFiles::length(int number)
{
    struct stat info {};
    if (::fstat(opened(number).fd, &info) != 0) raise(errno, {});
    return static_cast<std::int64_t>(info.st_size);
}

std::string PosixTextFiles::read(int number, std::int64_t count)
{
    // The reported length is the room; a file that grew, or one whose length the system does
    // not know, as in /proc, is still taken until its end.
    std::string text;
    reserveLargeBuffer(text, static_cast<std::size_t>(count));
    if (const int error = readAll(opened(number).fd, text)) raise(error, {});
    return text;
}

void PosixTextFiles::openOutput(int number, const std::string& path)
{
    openPage(number, path, false);
}

void PosixTextFiles::openNewOutput(int number, const std::string& path)
{
    openPage(number, path, true);
}

void PosixTextFiles::openPage(int number, const std::string& path, bool mustBeNew)
{
    if (open_.count(number)) throw RuntimeError(error_number::FileAlreadyOpen);
    if (path.empty()) throw RuntimeError(error_number::BadFileName);
    Open file;
    file.output = true;
    file.mustBeNew = mustBeNew;
    const FollowedPath page = followLinks(path);
    file.target = page.path();
    file.name = page.name();
    if (file.name.empty() || file.name == "." || file.name == "..") throw RuntimeError(error_number::PathFileAccessError);
    file.folder = openFolder(page);
    try {
        removeLeftovers(file.folder);
        struct stat existing {};
        file.replaces = ::fstatat(file.folder, file.name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
        if (!file.replaces && errno != ENOENT) raise(errno, file.target);
        file.agreedDevice = existing.st_dev;
        file.agreedInode = existing.st_ino;
        // Renaming over a folder, a device or a pipe would put a file where none was.
        if (file.replaces && !S_ISREG(existing.st_mode)) throw RuntimeError(error_number::PathFileAccessError);
        // Nobody was asked about this page: it came after the question.
        if (file.replaces && mustBeNew) throw RuntimeError(error_number::FileAlreadyExists);
        // The user agreed to replace the file the question was about, not one put in its place since.
        if (const auto asked = lookedAt_.find(path); !mustBeNew && asked != lookedAt_.end()) {
            const std::pair<dev_t, ino_t> agreed = asked->second;
            lookedAt_.erase(asked);
            if (!file.replaces || agreed != std::pair(existing.st_dev, existing.st_ino))
                throw RuntimeError(error_number::FileAlreadyExists);
        }
        // A page the user may not write stays as it is, as it would if it were opened in place.
        if (file.replaces && ::faccessat(file.folder, file.name.c_str(), W_OK, AT_EACCESS) != 0)
            raise(errno, file.target);
        // A rename would split a page with several names from its others, and some folders
        // refuse one: such a page is written over in place.
        if (file.replaces && (existing.st_nlink > 1 || !renameCanReplace(file.folder, existing)))
            openInPlace(file, existing);
        else
            openTemporary(file, file.replaces ? &existing : nullptr);
    } catch (...) {
        ::close(file.folder);
        throw;
    }
    open_[number] = std::move(file);
}

void PosixTextFiles::openTemporary(Open& file, const struct stat* existing)
{
    int fd = ::openat(file.folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    file.unnamed = fd >= 0;
    // No unnamed files here (an older kernel or a file system without them): a named one.
    for (int tries = 0; fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EEXIST) && tries < 100; ++tries) {
        std::string name = temporaryName(file.name);
        fd = ::openat(file.folder, name.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0) file.temporary = std::move(name);
    }
    if (fd < 0) {
        // A folder that takes no new files may still let the user write the page itself.
        if (existing && (errno == EACCES || errno == EPERM)) return openInPlace(file, *existing);
        raise(errno, file.target);
    }
    file.fd = fd;
    // The mode waits for the last write: a write by a user without CAP_FSETID clears the
    // set-user and set-group bits.
    file.mode = existing ? (existing->st_mode & 07777) : (0666 & ~currentUmask());
    file.ownerKept = existing && ::geteuid() == 0;
    if (existing) {
        file.owner = existing->st_uid;
        file.group = existing->st_gid;
    }
}

void PosixTextFiles::setMode(Open& file)
{
    // The owner first: a change of owner clears the set-user and set-group bits.
    if ((file.ownerKept && ::fchown(file.fd, file.owner, file.group) != 0) || ::fchmod(file.fd, file.mode) != 0) {
        const int error = errno;
        drop(file);
        raise(error, file.target);
    }
}

void PosixTextFiles::openInPlace(Open& file, const struct stat& existing)
{
    // Opened now, so that a page the user may not write is refused before the run begins.
    const int page = ::openat(file.folder, file.name.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (page < 0) raise(errno, file.target);
    struct stat info {};
    if (::fstat(page, &info) != 0 || !S_ISREG(info.st_mode) || info.st_dev != existing.st_dev ||
        info.st_ino != existing.st_ino) {
        ::close(page);
        throw RuntimeError(error_number::PathFileAccessError);  // the page was swapped meanwhile
    }
    try {
        file.fd = openStaging(file.folder);
    } catch (...) {
        ::close(page);
        throw;
    }
    file.page = page;
    file.inPlace = true;
    file.mode = info.st_mode & 07777;
}

void PosixTextFiles::reserve(int number, std::int64_t bytes)
{
    Open& file = opened(number);
    try {
        reserveRoom(file.fd, static_cast<off_t>(bytes));
        // The page itself, too: a page that cannot grow to its new length is refused now.
        if (file.inPlace) reserveRoom(file.page, static_cast<off_t>(bytes));
    } catch (...) {
        file.failed = true;
        drop(file);
        throw;
    }
}

void PosixTextFiles::write(int number, std::string_view text)
{
    send(opened(number), text, false);
}

void PosixTextFiles::writeLine(int number, std::string_view text)
{
    send(opened(number), text, true);
}

void PosixTextFiles::send(Open& file, std::string_view text, bool lineEnd)
{
    if (file.failed) throw RuntimeError(error_number::DeviceIoError);
    try {
        writePieces(file, text);
        if (lineEnd) writePieces(file, CrLf);
    } catch (...) {
        // The temporary file goes at once, before the failure is shown: it holds disk space.
        file.failed = true;
        drop(file);
        throw;
    }
}

void PosixTextFiles::writePieces(Open& file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const std::string_view piece = bytes.substr(0, WritePiece);
        if (const int error = writeAll(file.fd, piece)) raise(error, {});
        bytes.remove_prefix(piece.size());
        // Only a start: a failure shows in the sync that ends the page.
        if (!file.inPlace) ::sync_file_range(file.fd, file.written, static_cast<off_t>(piece.size()), SYNC_FILE_RANGE_WRITE);
        file.written += static_cast<off_t>(piece.size());
    }
}

void PosixTextFiles::close(int number)
{
    end(number, true);
}

void PosixTextFiles::discard(int number)
{
    end(number, false);
}

void PosixTextFiles::end(int number, bool keepPage)
{
    const auto it = open_.find(number);
    if (it == open_.end()) return;
    // Moved, not copied: a run that found too little memory still drops its page.
    Open file = std::move(it->second);
    open_.erase(it);
    if (!file.output) {
        ::close(file.fd);
        return;
    }
    try {
        if (!keepPage || file.failed) drop(file);
        else if (file.inPlace) finishInPlace(file);
        else commit(file);
    } catch (...) {
        ::close(file.folder);
        throw;
    }
    ::close(file.folder);
}

void PosixTextFiles::drop(Open& file)
{
    if (file.fd >= 0) ::close(file.fd);
    file.fd = -1;
    if (file.page >= 0) ::close(file.page);
    file.page = -1;
    if (!file.temporary.empty()) ::unlinkat(file.folder, file.temporary.c_str(), 0);
    file.temporary.clear();
}

void PosixTextFiles::commit(Open& file)
{
    const auto fail = [&](int error, const std::string& path) {
        drop(file);
        raise(error, path);
    };
    setMode(file);
    if (::fsync(file.fd) != 0) fail(errno, {});
    if (file.unnamed) {
        // A new page takes its name straight away; a page that is there is replaced by a
        // rename, so the unnamed file gets a temporary name only now, at the very end.
        if (!file.replaces && linkUnnamed(file.fd, file.folder, file.name)) {
            file.unnamed = false;
        } else if (!file.replaces) {
            fail(errno, file.target);  // EEXIST: another program made the page meanwhile, and it stays
        } else {
            std::string name = temporaryName(file.name);
            while (!linkUnnamed(file.fd, file.folder, name)) {
                if (errno != EEXIST) fail(errno, file.target);
                name = temporaryName(file.name);
            }
            file.temporary = std::move(name);
        }
    }
    if (::close(file.fd) != 0) {
        file.fd = -1;
        fail(errno, {});
    }
    file.fd = -1;
    if (!file.temporary.empty()) {
        // A new page takes its name by a link, which, unlike a rename, keeps a page that
        // another program made meanwhile; a replacing one only while the name still holds
        // the page the user agreed to.
        if (file.replaces && !holdsAgreedPage(file)) fail(EEXIST, file.target);
        const bool placed = file.replaces ? ::renameat(file.folder, file.temporary.c_str(), file.folder, file.name.c_str()) == 0
                                          : ::linkat(file.folder, file.temporary.c_str(), file.folder, file.name.c_str(), 0) == 0;
        if (!placed) fail(errno, file.target);
        if (!file.replaces) ::unlinkat(file.folder, file.temporary.c_str(), 0);
    }
    file.temporary.clear();
    ::fsync(file.folder);
}

bool PosixTextFiles::holdsAgreedPage(const Open& file)
{
    struct stat named {};
    return ::fstatat(file.folder, file.name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == file.agreedDevice &&
           named.st_ino == file.agreedInode;
}

void PosixTextFiles::finishInPlace(Open& file)
{
    const auto fail = [&](int error) {
        drop(file);
        raise(error, file.target);
    };
    // A second writer of the page, in this program's window or on its command line, waits
    // here until the first has synced and closed: two copies over one file would mix.
    while (::flock(file.page, LOCK_EX) != 0)
        if (errno != EINTR) fail(errno);
    if (!holdsAgreedPage(file)) fail(EEXIST);  // another writer's page took the name meanwhile: it stays
    struct stat info {};
    // Only a page that fits is copied over the old one.
    try {
        reserveRoom(file.page, file.written);
    } catch (...) {
        drop(file);
        throw;
    }
    off_t from = 0;
    while (from < file.written) {
        const ssize_t sent = ::sendfile(file.page, file.fd, &from, static_cast<std::size_t>(file.written - from));
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) fail(sent < 0 ? errno : EIO);
    }
    // What is left of a longer old page goes; the write cleared the set-id bits of a user
    // without CAP_FSETID, which the owner may put back (anyone else keeps the kernel's rule);
    // then the page is on disk before close returns, and the lock goes with the close.
    if (::ftruncate(file.page, file.written) != 0 || ::fstat(file.page, &info) != 0) fail(errno);
    if ((info.st_mode & 07777) != file.mode && info.st_uid == ::geteuid()) ::fchmod(file.page, file.mode);
    if (::fsync(file.page) != 0) fail(errno);
    drop(file);
}

bool PosixTextFiles::exists(const std::string& path)
{
    struct stat info {};
    const bool found = !path.empty() && statRelative(path, info) && !S_ISDIR(info.st_mode);
    if (found)
        lookedAt_[path] = {info.st_dev, info.st_ino};
    else
        lookedAt_.erase(path);
    return found;
}

bool PosixTextFiles::sameFile(const std::string& first, const std::string& second)
{
    struct stat one {};
    struct stat other {};
    return !first.empty() && !second.empty() && statRelative(first, one) && statRelative(second, other) &&
           one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

std::string PosixTextFiles::linkTarget(const std::string& path)
{
    const FollowedPath page = followLinks(path);
    if (!page.lastWasLink()) return {};
    const std::string whole = realPath(page.path());
    return whole.empty() ? page.path() : whole;
}

}  // namespace quire
