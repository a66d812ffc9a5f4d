#include "platform/posix/posix_text_files.h"

#include "platform/path_parts.h"
#include "platform/runtime_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <mutex>
#include <string>

namespace quire {
namespace {

bool isFolder(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

[[noreturn]] void raise(int errnoValue, const std::string& path)
{
    throw RuntimeError(errorNumberFor(errnoValue, path));
}

// The file a write to this path lands in: a symbolic link is followed to its target, so
// the link stays and the target gets the page.
std::string resolveLinks(const std::string& path)
{
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        char target[PATH_MAX];
        const ssize_t length = ::readlink(current.c_str(), target, sizeof target - 1);
        if (length < 0) return current;
        std::string next(target, static_cast<std::size_t>(length));
        if (next.empty() || next[0] != '/') next = folderOf(current) + "/" + next;
        current = next;
    }
    throw RuntimeError(error_number::PathFileAccessError);
}

void writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            throw RuntimeError(errorNumberFor(errno, {}));
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// A hidden name beside the page for the page in the making. The page's own name is cut
// where needed, so that a page whose name is as long as a folder allows can still be written.
std::string temporaryBeside(const std::string& target)
{
    constexpr std::string_view Hidden = ".", Unique = ".XXXXXX";
    const std::string_view name = nameOf(target);
    const std::size_t room = NAME_MAX - Hidden.size() - Unique.size();
    return folderOf(target) + "/" + std::string(Hidden) + std::string(name.substr(0, room)) + std::string(Unique);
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

}  // namespace

int errorNumberFor(int errnoValue, const std::string& path)
{
    switch (errnoValue) {
    case ENOENT: return path.empty() || isFolder(folderOf(path)) ? error_number::FileNotFound : error_number::PathNotFound;
    case ENOTDIR: return error_number::PathNotFound;
    case EISDIR: case ELOOP: case EROFS: case ETXTBSY: case EBUSY: return error_number::PathFileAccessError;
    case EACCES: case EPERM: return error_number::PermissionDenied;
    case ENOSPC: case EFBIG: case EDQUOT: return error_number::DiskFull;
    case ENAMETOOLONG: case EINVAL: case EILSEQ: return error_number::BadFileName;
    case EMFILE: case ENFILE: return error_number::TooManyFiles;
    case ENOMEM: return error_number::OutOfMemory;
    default: return error_number::DeviceIoError;
    }
}

PosixTextFiles::~PosixTextFiles()
{
    for (auto& [number, file] : open_) {
        if (file.output) discard(file);
        else ::close(file.fd);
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
    const int fd = opened(number).fd;
    std::string text(static_cast<std::size_t>(count), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t got = ::read(fd, text.data() + done, text.size() - done);
        if (got < 0) {
            if (errno == EINTR) continue;
            raise(errno, {});
        }
        if (got == 0) break;  // the file shrank since its length was taken
        done += static_cast<std::size_t>(got);
    }
    text.resize(done);
    return text;
}

void PosixTextFiles::openOutput(int number, const std::string& path)
{
    if (open_.count(number)) throw RuntimeError(error_number::FileAlreadyOpen);
    if (path.empty()) throw RuntimeError(error_number::BadFileName);
    const std::string target = resolveLinks(path);
    if (!target.empty() && target.back() == '/') throw RuntimeError(error_number::PathFileAccessError);
    struct stat existing {};
    const bool replaces = ::stat(target.c_str(), &existing) == 0;
    if (!replaces && errno != ENOENT) raise(errno, target);
    // Renaming over a folder, a device or a pipe would put a file where none was.
    if (replaces && !S_ISREG(existing.st_mode)) throw RuntimeError(error_number::PathFileAccessError);
    // A page the user may not write stays as it is, as it would if it were opened in place.
    if (replaces && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) raise(errno, target);
    const std::string folder = folderOf(target);
    if (!isFolder(folder)) throw RuntimeError(error_number::PathNotFound);

    std::string temporary = temporaryBeside(target);
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) raise(errno, temporary);
    const mode_t mode = replaces ? (existing.st_mode & 07777) : (0666 & ~currentUmask());
    if (::fchmod(fd, mode) != 0 || (replaces && ::geteuid() == 0 && ::fchown(fd, existing.st_uid, existing.st_gid) != 0)) {
        const int error = errno;
        ::close(fd);
        ::unlink(temporary.c_str());
        raise(error, temporary);
    }
    Open file;
    file.fd = fd;
    file.output = true;
    file.target = target;
    file.temporary = temporary;
    open_[number] = std::move(file);
}

void PosixTextFiles::writeLine(int number, std::string_view text)
{
    Open& file = opened(number);
    try {
        writeAll(file.fd, text);
        writeAll(file.fd, "\r\n");
    } catch (...) {
        file.failed = true;
        throw;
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
    } else if (file.failed) {
        discard(file);
    } else {
        commit(file);
    }
}

void PosixTextFiles::discard(Open& file)
{
    ::close(file.fd);
    ::unlink(file.temporary.c_str());
}

void PosixTextFiles::commit(Open& file)
{
    if (::fsync(file.fd) != 0) {
        const int error = errno;
        discard(file);
        raise(error, {});
    }
    if (::close(file.fd) != 0) {
        const int error = errno;
        ::unlink(file.temporary.c_str());
        raise(error, {});
    }
    if (::rename(file.temporary.c_str(), file.target.c_str()) != 0) {
        const int error = errno;
        ::unlink(file.temporary.c_str());
        raise(error, file.target);
    }
    const int folder = ::open(folderOf(file.target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

bool PosixTextFiles::exists(const std::string& path)
{
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

}  // namespace quire
