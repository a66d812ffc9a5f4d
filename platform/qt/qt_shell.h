#pragma once
// ShellExecuteA on the desktop's own opener, xdg-open, started without a shell so that no
// character of the target can become a command. It has nowhere to put the owner window or
// the show command: xdg-open takes the target alone, and the application it starts places
// its own window. FindExecutableA asks xdg-mime for the default application of the
// document's type, as xdg-open itself would choose it.
#include "platform/shell.h"

#include <string>

namespace quire {

class QtShell : public Shell {
public:
    /// Opens through the given opener and asks the given type query: the desktop's own
    /// programs, found on the PATH, unless a test names others.
    explicit QtShell(std::string opener = "xdg-open", std::string typeQuery = "xdg-mime");
    /// Hands one target to the opener and returns at once, without waiting for what it starts;
    /// parameters are not used, as for any document.
    std::int32_t ShellExecuteA(HWND owner, const std::string& operation, const std::string& file,
                               const std::string& parameters, const std::string& directory,
                               std::int32_t showCommand) override;
    /// Names the desktop file of the type's default application (`xchm.desktop`); waits for
    /// the answer a few seconds at most.
    std::int32_t FindExecutableA(const std::string& file, const std::string& directory,
                                 std::string& application) override;

private:
    std::string opener_;
    std::string typeQuery_;
};

}  // namespace quire
