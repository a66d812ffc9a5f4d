#pragma once
// Opens a document or an address with the application the desktop associates with it.
#include "platform/window_handle.h"

#include <cstdint>
#include <string>

namespace quire {

class Shell {
public:
    virtual ~Shell() = default;
    /// Opens the file or address; the result is a success or failure code that callers may ignore.
    virtual std::int32_t ShellExecuteA(HWND owner, const std::string& operation, const std::string& file,
                                       const std::string& parameters, const std::string& directory,
                                       std::int32_t showCommand) = 0;
};

}  // namespace quire
