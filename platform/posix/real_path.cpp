/*
 * Wraps realpath, whose malloc'd result is freed even when copying it into the string throws.
 */
#include "platform/posix/real_path.h"

#include <cstdlib>
#include <memory>

namespace quire {

std::string realPath(const std::string& path)
{
    const std::unique_ptr<char, decltype(&std::free)> whole(::realpath(path.c_str(), nullptr), &std::free);
    return whole ? std::string(whole.get()) : std::string();
}

}  // namespace quire
