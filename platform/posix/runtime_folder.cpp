#include "platform/posix/runtime_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace quire {
namespace {

// Private to this user: a folder, not a link to one, owned by the user and closed to others.
bool isPrivateFolder(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

std::string userName()
{
    if (const passwd* entry = ::getpwuid(::geteuid())) return entry->pw_name;
    return std::to_string(::geteuid());
}

// The toolkit's own fallback, so that a program started both ways finds the same folder.
std::string fallbackFolder(const std::string& temporaryFolder)
{
    const std::string temporary = temporaryFolder.empty() ? temporaryFolderFrom(std::getenv("TMPDIR")) : temporaryFolder;
    return temporary + "/runtime-" + userName();
}

}  // namespace

std::string temporaryFolderFrom(const char* tmpdir, const std::string& standard)
{
    struct stat info {};
    if (tmpdir == nullptr || *tmpdir == '\0' || ::stat(tmpdir, &info) != 0 || !S_ISDIR(info.st_mode)) return standard;
    return tmpdir;
}

std::string provideRuntimeFolder(const std::string& sessionFolders, const std::string& temporaryFolder)
{
    if (const char* set = std::getenv("XDG_RUNTIME_DIR"); set && *set) return set;
    std::string folder = sessionFolders + "/" + std::to_string(::geteuid());
    if (!isPrivateFolder(folder)) {
        folder = fallbackFolder(temporaryFolder);
        ::mkdir(folder.c_str(), 0700);  // an existing one is judged below like a new one
        if (!isPrivateFolder(folder)) return {};
    }
    ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    return folder;
}

}  // namespace quire
