#pragma once
// Caps the size of any file this process writes, as a nearly full disk would. The process
// first takes the program's own disposition of SIGXFSZ, through the call that every front
// end makes at its start, so that a write past the cap fails part way with EFBIG just as it
// fails in the program. That the built program makes that call is checked on the program.
#include "platform/posix/file_size_signal.h"

#include <sys/resource.h>

#include <cstddef>

namespace quire::test_support {

class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes)
    {
        ignoreFileSizeSignal();
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit capped = saved_;
        capped.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &capped);
    }
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &saved_); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
};

}  // namespace quire::test_support
