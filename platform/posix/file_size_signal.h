#pragma once
// A write past the file-size limit (ulimit -f, a service's LimitFSIZE) raises SIGXFSZ, which
// ends a process by default in the middle of the write. Every front end of the program
// calls this first, so that such a write fails with EFBIG and is reported like a full disk.
namespace quire {

/// Ignores SIGXFSZ for the rest of the process.
void ignoreFileSizeSignal();

}  // namespace quire
