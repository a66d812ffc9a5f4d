#pragma once
// Reading and writing a file descriptor whole, over short transfers and interrupted calls,
// and what a failed system call means as a run-time error number. The file services, the
// standard streams and the terminal all go through these.
#include <iconv.h>

#include <string>
#include <string_view>

namespace quire {

/// Writes every byte to the descriptor; 0, or the errno of the write that failed.
int writeAll(int fd, std::string_view bytes);

/// Reads the descriptor to its end onto text, filling the room reserved there first; 0, or
/// the errno of the read that failed. An interrupted read is made again unless stopWaiting
/// says to give up, which ends the read with EINTR.
int readAll(int fd, std::string& text, bool (*stopWaiting)() = nullptr);

/// The run-time error number for a failed system call's errno, given the path it was about.
int errorNumberFor(int errnoValue, const std::string& path);

/// The run-time error number for an iconv_open of a known code page that failed: glibc's
/// iconv loads the code page's module from a file, and says EINVAL where it could not.
int conversionOpenErrorNumber(int errnoValue);

/// Opens iconv's converter between two code pages it knows, or raises the run-time error for
/// the failure. A failure met while a descriptor can be had is tried once more: in a batch,
/// another thread may have closed one between the failure and the look.
iconv_t openKnownConverter(const char* to, const char* from);

}  // namespace quire
