#include "platform/posix/writable_folder.h"

#include <unistd.h>

namespace quire {

bool userMayCreateFilesIn(const std::string& folder)
{
    // Creating a file needs the folder's write and search rights both.
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace quire
