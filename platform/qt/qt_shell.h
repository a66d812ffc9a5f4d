#pragma once
// ShellExecuteA on the desktop's own opener.
#include "platform/shell.h"

namespace quire {

class QtShell : public Shell {
public:
    std::int32_t ShellExecuteA(HWND owner, const std::string& operation, const std::string& file,
                               const std::string& parameters, const std::string& directory,
                               std::int32_t showCommand) override;
};

}  // namespace quire
