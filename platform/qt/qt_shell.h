#pragma once
// ShellExecuteA on the desktop's own opener, xdg-open, started without a shell so that no
// character of the target can become a command. It has nowhere to put the owner window or
// the show command: xdg-open takes the target alone, and the application it starts places
// its own window.
#include "platform/shell.h"

#include <string>

namespace quire {

class QtShell : public Shell {
public:
    /// Opens through the given opener program: the desktop's own unless a test names another.
    explicit QtShell(std::string opener = "xdg-open");
    /// Hands one target to the opener and returns at once, without waiting for what it starts;
    /// parameters are not used, as for any document.
    std::int32_t ShellExecuteA(HWND owner, const std::string& operation, const std::string& file,
                               const std::string& parameters, const std::string& directory,
                               std::int32_t showCommand) override;

private:
    std::string opener_;
};

}  // namespace quire
