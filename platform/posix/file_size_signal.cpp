/*
 * Sets one process-wide signal disposition.
 */
#include "platform/posix/file_size_signal.h"

#include <csignal>

namespace quire {

void ignoreFileSizeSignal()
{
    // Child processes inherit this, even across exec.
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace quire
