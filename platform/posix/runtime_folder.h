#pragma once
// The user's runtime folder (XDG_RUNTIME_DIR) for a process that was started without one, as
// root through su or sudo is: the toolkit would warn on every start and fall back to a
// folder of its own making. The program names the folder a login session would have given,
// or the toolkit's own fallback, before the toolkit starts, and only where it is safe: a
// real folder that only this user may enter.
#include <string>

namespace quire {

/// Leaves a set XDG_RUNTIME_DIR alone; otherwise sets it to /run/user/UID when that is the
/// user's private folder, else to TEMP/runtime-USER, created with mode 0700 when missing,
/// TEMP being the temporary folder given, else temporaryFolderFrom(TMPDIR).
/// A candidate that is a link, someone else's, or open to others is not taken. Returns the
/// folder now named, or an empty text when there is none.
std::string provideRuntimeFolder(const std::string& sessionFolders = "/run/user",
                                 const std::string& temporaryFolder = "");

/// The temporary folder TMPDIR names when it names a folder, else the standard one. Qt would
/// take a TMPDIR that names nothing as the empty path, and make its runtime folder at the
/// root of the disk: /runtime-root.
std::string temporaryFolderFrom(const char* tmpdir, const std::string& standard = "/tmp");

}  // namespace quire
