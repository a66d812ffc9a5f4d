#include "platform/posix/descriptors.h"

#include "platform/path_parts.h"
#include "platform/runtime_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace quire {
namespace {

bool isFolder(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

int writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return errno;
        // A descriptor that takes nothing would be asked for ever.
        if (written == 0) return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int readAll(int fd, std::string& text, bool (*stopWaiting)())
{
    // The room reserved comes in one piece; whatever follows it (a file that grew, one whose
    // length the system does not know, as in /proc, or a stream) comes through a small
    // buffer, so that the end of a file that fits is found without growing the text.
    std::size_t done = text.size();
    text.resize(text.capacity());
    char more[65536];
    for (;;) {
        const bool room = done < text.size();
        const ssize_t got = room ? ::read(fd, text.data() + done, text.size() - done) : ::read(fd, more, sizeof more);
        if (got < 0) {
            const int error = errno;
            if (error == EINTR && !(stopWaiting && stopWaiting())) continue;
            text.resize(done);
            return error;
        }
        if (got == 0) break;
        if (!room) {
            text.append(more, static_cast<std::size_t>(got));
            text.resize(text.capacity());
        }
        done += static_cast<std::size_t>(got);
    }
    text.resize(done);
    return 0;
}

int conversionOpenErrorNumber(int errnoValue)
{
    if (errnoValue == EMFILE || errnoValue == ENFILE) return error_number::TooManyFiles;
    // The module's file: when no descriptor can be had now, that is why it was not opened.
    const int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (probe < 0) return errno == EMFILE || errno == ENFILE ? error_number::TooManyFiles : error_number::OutOfMemory;
    ::close(probe);
    return error_number::OutOfMemory;
}

int errorNumberFor(int errnoValue, const std::string& path)
{
    switch (errnoValue) {
    case ENOENT: return path.empty() || isFolder(folderOf(path)) ? error_number::FileNotFound : error_number::PathNotFound;
    case ENOTDIR: return error_number::PathNotFound;
    // ENXIO: a socket, or a device with nothing behind it: no file to read either way.
    case EISDIR: case ELOOP: case EROFS: case ETXTBSY: case EBUSY: case ENXIO: return error_number::PathFileAccessError;
    case EACCES: case EPERM: return error_number::PermissionDenied;
    case ENOSPC: case EFBIG: case EDQUOT: return error_number::DiskFull;
    case EEXIST: return error_number::FileAlreadyExists;
    case ENAMETOOLONG: case EINVAL: case EILSEQ: return error_number::BadFileName;
    case EMFILE: case ENFILE: return error_number::TooManyFiles;
    case ENOMEM: return error_number::OutOfMemory;
    default: return error_number::DeviceIoError;
    }
}

iconv_t openKnownConverter(const char* to, const char* from)
{
    int number = error_number::OutOfMemory;
    for (int attempt = 0; attempt < 2 && number == error_number::OutOfMemory; ++attempt) {
        const iconv_t cd = iconv_open(to, from);
        if (cd != reinterpret_cast<iconv_t>(-1)) return cd;
        number = conversionOpenErrorNumber(errno);
    }
    throw RuntimeError(number);
}

}  // namespace quire
