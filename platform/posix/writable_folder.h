#pragma once
// Whether a folder takes new files from this process's user.
#include <string>

namespace quire {

/// True when the process's real user may create files in the folder, as the kernel judges
/// it: mode bits, access lists and a read-only mount all count.
bool userMayCreateFilesIn(const std::string& folder);

}  // namespace quire
