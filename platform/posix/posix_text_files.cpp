#include "platform/posix/posix_text_files.h"

#include "platform/large_buffer.h"
#include "platform/path_parts.h"
#include "platform/posix/descriptors.h"
#include "platform/posix/link_following.h"
#include "platform/runtime_error.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>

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
// search but not list is held by its path alone, and is then not synced.
int openFolder(const std::string& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 && errno == EACCES) fd = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) return fd;
    if (errno == ENOENT || errno == ENOTDIR) throw RuntimeError(error_number::PathNotFound);
    raise(errno, folder);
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

// A hidden name beside the page for the page in the making. The page's own name is cut
// where needed, so that a page whose name is as long as a folder allows can still be written.
std::string temporaryName(std::string_view page)
{
    constexpr std::string_view Letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 generator{std::random_device{}()};  // pages may be written on several threads
    std::string name = "." + std::string(page.substr(0, NAME_MAX - 8)) + ".";
    for (int i = 0; i < 6; ++i) name += Letters[generator() % Letters.size()];
    return name;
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
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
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
    if (open_.count(number)) throw RuntimeError(error_number::FileAlreadyOpen);
    if (path.empty()) throw RuntimeError(error_number::BadFileName);
    Open file;
    file.output = true;
    file.target = followPageLinks(path);
    file.name = std::string(nameOf(file.target));
    if (file.name.empty()) throw RuntimeError(error_number::PathFileAccessError);
    file.folder = openFolder(folderOf(file.target));
    try {
        struct stat existing {};
        file.replaces = ::fstatat(file.folder, file.name.c_str(), &existing, AT_SYMLINK_NOFOLLOW) == 0;
        if (!file.replaces && errno != ENOENT) raise(errno, file.target);
        // Renaming over a folder, a device or a pipe would put a file where none was.
        if (file.replaces && !S_ISREG(existing.st_mode)) throw RuntimeError(error_number::PathFileAccessError);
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
    // The owner first: a change of owner clears the set-user and set-group bits.
    const mode_t mode = existing ? (existing->st_mode & 07777) : (0666 & ~currentUmask());
    if ((existing && ::geteuid() == 0 && ::fchown(fd, existing->st_uid, existing->st_gid) != 0) || ::fchmod(fd, mode) != 0) {
        const int error = errno;
        drop(file);
        raise(error, file.target);
    }
}

void PosixTextFiles::openInPlace(Open& file, const struct stat& existing)
{
    const int fd = ::openat(file.folder, file.name.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) raise(errno, file.target);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_dev != existing.st_dev ||
        info.st_ino != existing.st_ino) {
        ::close(fd);
        throw RuntimeError(error_number::PathFileAccessError);  // the page was swapped meanwhile
    }
    file.fd = fd;
    file.inPlace = true;
}

void PosixTextFiles::writeLine(int number, std::string_view text)
{
    Open& file = opened(number);
    if (file.failed) throw RuntimeError(error_number::DeviceIoError);
    try {
        // The page is complete before it goes over the old one: only a page that fits is written.
        if (file.inPlace) reserveRoom(file.fd, file.written + static_cast<off_t>(text.size() + 2));
        write(file, text);
        write(file, "\r\n");
    } catch (...) {
        // The temporary file goes at once, before the failure is shown: it holds disk space.
        file.failed = true;
        drop(file);
        throw;
    }
}

void PosixTextFiles::write(Open& file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const std::string_view piece = bytes.substr(0, WritePiece);
        if (const int error = writeAll(file.fd, piece)) raise(error, {});
        bytes.remove_prefix(piece.size());
        // Only a start: a failure shows in the sync that ends the page.
        ::sync_file_range(file.fd, file.written, static_cast<off_t>(piece.size()), SYNC_FILE_RANGE_WRITE);
        file.written += static_cast<off_t>(piece.size());
    }
}

void PosixTextFiles::close(int number)
{
    const auto it = open_.find(number);
    if (it == open_.end()) return;
    Open file = it->second;
    open_.erase(it);
    if (!file.output) {
        ::close(file.fd);
        return;
    }
    try {
        if (file.failed) drop(file);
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
    if (!file.temporary.empty()) ::unlinkat(file.folder, file.temporary.c_str(), 0);
    file.temporary.clear();
}

void PosixTextFiles::commit(Open& file)
{
    const auto fail = [&](int error, const std::string& path) {
        drop(file);
        raise(error, path);
    };
    if (::fsync(file.fd) != 0) fail(errno, {});
    if (file.unnamed) {
        // A new page takes its name straight away; a page that is there is replaced by a
        // rename, so the unnamed file gets a temporary name only now, at the very end.
        if (!file.replaces && linkUnnamed(file.fd, file.folder, file.name)) {
            file.unnamed = false;
        } else if (!file.replaces && errno != EEXIST) {
            fail(errno, file.target);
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
    if (!file.temporary.empty() && ::renameat(file.folder, file.temporary.c_str(), file.folder, file.name.c_str()) != 0)
        fail(errno, file.target);
    file.temporary.clear();
    ::fsync(file.folder);
}

void PosixTextFiles::finishInPlace(Open& file)
{
    // What is left of a longer old page goes; then the page is on disk before close returns.
    const int error = ::ftruncate(file.fd, file.written) != 0 || ::fsync(file.fd) != 0 ? errno : 0;
    ::close(file.fd);
    file.fd = -1;
    if (error != 0) raise(error, {});
}

bool PosixTextFiles::exists(const std::string& path)
{
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

std::string PosixTextFiles::linkTarget(const std::string& path)
{
    const std::string target = followPageLinks(path);
    if (target == path) return {};
    char whole[PATH_MAX];
    return ::realpath(target.c_str(), whole) ? std::string(whole) : target;
}

}  // namespace quire
